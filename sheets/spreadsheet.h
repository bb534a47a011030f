// Reading the first table of a spreadsheet file into rows of cells: Excel 2003 XML
// (SpreadsheetML), Office Open XML (.xlsx), OpenDocument (.ods) and CSV.
#pragma once

#include "xmlio/core_error.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// Why a spreadsheet cannot be read or written; the arguments are named beside.
enum class SheetErrorCode : std::uint8_t {
    Other,             ///< a text of its own: {text}
    TooManyRows,       ///< {the most rows read}
    TooManyColumns,    ///< {the most columns read}
    CellTooLarge,      ///< {the largest cell, "N MB"}
    TooMuchText,       ///< {the most text, "N MB"}
    FileTooLarge,      ///< {the largest file, "N MB"}
    MissingSharedText, ///< {}: a cell names a shared text the file does not hold
    InvalidXml,        ///< {part of the archive}
    UnpackedTooLarge,  ///< {part of the archive, the most it may unpack to, "N MB"}
    CannotUnpack,      ///< {part of the archive}
    BrokenXlsx,        ///< {}
    BrokenOds,         ///< {}
    NoWorksheet,       ///< {part of the archive the workbook names}
    NoOdsContent,      ///< {}
    TooManyTexts,      ///< {}
    FileOpen,          ///< {file name}
    FileRead,          ///< {file name}
    FileCreate,        ///< {file name}
    FileSave,          ///< {file name}
    FileSaveReason,    ///< {file name, reason of the library or the system}
    FileWrite,         ///< {file name}: a write failed without a reason of the system
    XlsxTextTooLong,   ///< {row number}
    XlsxTooManyRows,   ///< {}
    NoTemporaryFile,   ///< {}
};
inline constexpr SheetErrorCode kLastSheetErrorCode = SheetErrorCode::NoTemporaryFile;

/// A spreadsheet that cannot be read or written. what() is the German text shown to the user.
class ESheetError : public CoreError
{
public:
    ESheetError(SheetErrorCode code, std::vector<std::string> arguments);
    SheetErrorCode code() const { return static_cast<SheetErrorCode>(CoreError::code()); }
};

/// The German text of a code with "%1", "%2" for its arguments.
const char *SheetErrorTemplate(SheetErrorCode code);

/// One cell: its text as the sheet shows it, and its number when the sheet stored one.
/// Dates and times are numbers as spreadsheets keep them: days since 30 December 1899.
struct SheetCell
{
    std::string text;
    std::optional<double> number;

    bool IsEmpty() const { return text.empty() && !number; }
};

using SheetRow = std::vector<SheetCell>;

/// The cells of one table, row by row; rows may differ in length.
struct SheetData
{
    std::vector<SheetRow> rows;
    /// Empty rows at the end are not kept.
    std::size_t ColumnCount() const;
};

enum class SheetFormat { Detect, SpreadsheetML, Xlsx, Ods, Csv };

/// How the bytes of a CSV file are read.
enum class CsvEncoding { Detect, Utf8, Utf16LE, Utf16BE, Windows1252, Latin1 };

/// Limits that keep a hostile or broken file from taking unbounded memory or time.
struct SheetLimits
{
    /// Bytes of one file on disk, and of one part of a zipped file once unpacked.
    std::uint64_t maxPartBytes = 512ull << 20;
    std::size_t maxRows = 250000;
    std::size_t maxColumns = 1024;
    /// Bytes of one cell's text.
    std::size_t maxCellBytes = 1u << 20;
    /// Bytes of the text of all cells together.
    std::size_t maxTotalTextBytes = 256u << 20;
};

struct SheetReadOptions
{
    SheetFormat format = SheetFormat::Detect;
    CsvEncoding encoding = CsvEncoding::Detect;
    /// 0: detected from the first lines.
    char separator = 0;
    SheetLimits limits;
};

/// What was read and how, so that a dialog can show the detected choices.
struct SheetReadResult
{
    SheetData data;
    SheetFormat format = SheetFormat::Detect;
    CsvEncoding encoding = CsvEncoding::Detect; ///< CSV only
    char separator = 0;                         ///< CSV only
};

/// Reads the first table of a spreadsheet file (name in UTF-8). The format is taken from
/// the content, not from the name, unless the options name it. Raises ESheetError.
SheetReadResult ReadSpreadsheetFile(const std::string &fileName,
                                    const SheetReadOptions &options = {});
/// The same for bytes in memory.
SheetReadResult ReadSpreadsheet(std::string_view bytes, const SheetReadOptions &options = {});

/// The format of spreadsheet bytes by their content.
SheetFormat DetectSheetFormat(std::string_view bytes);

// The single formats, on bytes in memory. Each raises ESheetError.
SheetData ReadSpreadsheetML(std::string_view xml, const SheetLimits &limits);
/// The same from an open file, read piece by piece.
SheetData ReadSpreadsheetML(std::istream &in, const std::string &fileName,
                            const SheetLimits &limits);
SheetData ReadXlsx(std::string_view zipBytes, const SheetLimits &limits);
SheetData ReadOds(std::string_view zipBytes, const SheetLimits &limits);
/// Encoding and separator left at Detect/0 are detected and reported back.
SheetData ReadCsv(std::string_view bytes, CsvEncoding &encoding, char &separator,
                  const SheetLimits &limits);

/// CSV helpers, exposed for the import dialog and the tests.
CsvEncoding DetectCsvEncoding(std::string_view bytes);
std::string CsvBytesToUtf8(std::string_view bytes, CsvEncoding encoding);
/// Picks ";", ",", tab or "|" from the first lines of UTF-8 text (";" when nothing fits).
char DetectCsvSeparator(std::string_view utf8);

/// Days since 30 December 1899 of a calendar date and time; the spreadsheet serial form.
double SerialFromParts(int year, int month, int day, int hour, int minute, double second);

/// Collects the cells of a table while a reader walks it and enforces the limits. Every
/// thousand rows it tells this thread's progress listener (progress.h) the rows reached,
/// with a total of 0; a listener that throws ends the read with its exception.
class SheetBuilder
{
public:
    explicit SheetBuilder(const SheetLimits &limits) : m_limits(limits) {}

    /// Starts row index (0-based); rows skipped before it stay empty.
    void StartRow(std::size_t index);
    /// Puts a cell into the current row at column index (0-based).
    void SetCell(std::size_t column, SheetCell cell);
    /// Checks one cell's text size while it grows.
    void CheckCellSize(std::size_t bytes) const;
    std::size_t RowCount() const { return m_data.rows.size(); }
    SheetData Finish();

    [[noreturn]] void TooManyRows() const;

private:
    const SheetLimits &m_limits;
    SheetData m_data;
    std::size_t m_currentRow = 0;
    std::size_t m_typicalColumns = 0;
    std::size_t m_reportedRow = 0;
    std::size_t m_textBytes = 0;
};

} // namespace castrel
