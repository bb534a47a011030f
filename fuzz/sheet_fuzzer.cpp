// libFuzzer target: any bytes go through the spreadsheet import (each format in turn, by
// the first byte), the column guess and the row conversion. Reading must never crash, hang
// or take unbounded memory; ESheetError is the allowed outcome for a file it refuses.
#include "sheets/entry_columns.h"
#include "sheets/spreadsheet.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static constexpr castrel::SheetFormat kFormats[] = {
        castrel::SheetFormat::Detect, castrel::SheetFormat::SpreadsheetML,
        castrel::SheetFormat::Xlsx, castrel::SheetFormat::Ods, castrel::SheetFormat::Csv};
    castrel::SheetReadOptions options;
    options.format = kFormats[data[0] % 5];
    // Small limits, so that the fuzzer reaches them.
    options.limits.maxPartBytes = 8u << 20;
    options.limits.maxRows = 5000;
    options.limits.maxColumns = 256;
    options.limits.maxCellBytes = 64 * 1024;
    options.limits.maxTotalTextBytes = 4u << 20;
    try {
        const castrel::SheetReadResult sheet = castrel::ReadSpreadsheet(
            std::string_view(reinterpret_cast<const char *>(data) + 1, size - 1), options);
        const castrel::RowConversion rows =
            castrel::ConvertRows(sheet.data, castrel::GuessColumnMapping(sheet.data));
        for (const castrel::RowProblem &problem : rows.problems)
            (void)problem.Message();
    } catch (const castrel::ESheetError &) {
    }
    return 0;
}
