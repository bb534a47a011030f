// Importing a spreadsheet of the generated feed's entries (every format: read, guess the
// columns, convert the rows), beside opening the feed itself from its file in the same
// run: the import of N rows should cost no more than opening a feed of N entries, which
// tools/bench-sheet-import.sh sets beside the editor's opening of that feed.
#include "model/feed_parser.h"
#include "sheets/entry_columns.h"
#include "sheets/sheet_writer.h"
#include "sheets/spreadsheet.h"
#include "xmlio/save_file.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using namespace castrel;

// The entry count is part of the name, so each benchmark size has a file of its own: 10000 gives
// feed-10000.xml in the directory of CASTREL_BENCH_DATA.
std::string feedPath(long entries)
{
    return std::string(CASTREL_BENCH_DATA) + "/feed-" + std::to_string(entries) + ".xml";
}

// The extension may itself contain a dot: "export.xlsx" gives sheet-10000.export.xlsx, a name
// apart from the sheet-10000.xlsx that the import benchmark reads.
std::string sheetPath(long entries, const char *extension)
{
    return std::string(CASTREL_BENCH_DATA) + "/sheet-" + std::to_string(entries) + "." + extension;
}

// Works byte by byte. UTF-8 sequences of several bytes pass through whole, because none of their
// bytes equals one of the ASCII characters in the switch.
std::string xmlEscaped(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        // A line break inside a cell goes out as a character reference, so it does not depend on
        // how a reader treats raw white space.
        case '\n':
            out += "&#10;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The same table as Excel 2003 XML: every cell a string but the date, a DateTime.
std::string spreadsheetML(const SheetData &sheet)
{
    std::string out =
        R"(<?xml version="1.0"?><Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"><Worksheet ss:Name="Einträge"><Table>)";
    for (const SheetRow &row : sheet.rows) {
        out += "<Row>";
        for (std::size_t c = 0; c < row.size(); ++c) {
            // An empty cell is left out, which works only because the cells that are written name
            // their column themselves.
            if (row[c].IsEmpty())
                continue;
            // ss:Index counts from 1: a filled cell at c = 2 after a skipped one is written with
            // index 3 and stays in the third column.
            out += "<Cell ss:Index=\"" + std::to_string(c + 1) + "\">";
            if (row[c].number) {
                // A cell with number set is taken for a date. Its text must be longer than ten
                // characters: position 10, right after a date such as 2008-02-05, becomes the T of
                // the ISO form.
                std::string iso = row[c].text;
                iso[10] = 'T';
                out += "<Data ss:Type=\"DateTime\">" + iso + ".000</Data>";
            } else {
                out += "<Data ss:Type=\"String\">" + xmlEscaped(row[c].text) + "</Data>";
            }
            out += "</Cell>";
        }
        out += "</Row>\n";
    }
    return out + "</Table></Worksheet></Workbook>\n";
}

// The same table as an OpenDocument spreadsheet.
void writeOds(const std::string &path, const SheetData &sheet)
{
    std::string content =
        R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet><table:table table:name="Einträge">)";
    for (const SheetRow &row : sheet.rows) {
        content += "<table:table-row>";
        for (const SheetCell &cell : row) {
            // Cells have no column number in this format, so an empty one must be written too, or
            // the rest of the row would move left.
            if (cell.IsEmpty()) {
                content += "<table:table-cell/>";
            } else if (cell.number) {
                std::string iso = cell.text;
                iso[10] = 'T';
                content += "<table:table-cell office:value-type=\"date\" office:date-value=\"" +
                           iso + "\"><text:p>" + cell.text + "</text:p></table:table-cell>";
            } else {
                content += "<table:table-cell office:value-type=\"string\"><text:p>" +
                           xmlEscaped(cell.text) + "</text:p></table:table-cell>";
            }
        }
        content += "</table:table-row>\n";
    }
    content += "</table:table></office:spreadsheet></office:body></office:document-content>";
    int error = 0;
    zip_t *archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    const std::string mimetype = "application/vnd.oasis.opendocument.spreadsheet";
    // An OpenDocument package is recognised by its mimetype entry, which has to come first and be
    // stored uncompressed. Hence the order of the two additions and ZIP_CM_STORE.
    const zip_int64_t index = zip_file_add(
        archive, "mimetype", zip_source_buffer(archive, mimetype.data(), mimetype.size(), 0), 0);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    zip_file_add(archive, "content.xml",
                 zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    // libzip reads the buffers only while closing, and it does not own them (the last source
    // argument is 0), so mimetype and content must live until here.
    zip_close(archive);
}

// Makes the four sheets of a generated feed once; false when the feed is missing.
bool makeSheets(long entries)
{
    // The ods sheet is written last, so its presence stands for all four. After a change of the
    // feed or of the exporters, delete it to have the sheets made anew.
    if (std::filesystem::exists(sheetPath(entries, "ods")))
        return true;
    if (!std::filesystem::exists(feedPath(entries)))
        return false;
    TFeedParser parser;
    const int slot = parser.OpenFile(feedPath(entries));
    const TFeedItemClass &items = parser.Items(slot).FeedItems();
    // The pointers lead into the parser's own entries, so the parser has to outlive the exports
    // below.
    std::vector<const TFeedItem *> pointers;
    for (int i = 0; i < items.Count(); ++i)
        pointers.push_back(&items.Items(i));
    ExportEntries(sheetPath(entries, "csv"), pointers);
    ExportEntries(sheetPath(entries, "xlsx"), pointers);
    const SheetData sheet = EntriesToSheet(pointers);
    WriteFileAtomically(sheetPath(entries, "xml"), spreadsheetML(sheet));
    writeOds(sheetPath(entries, "ods"), sheet);
    return true;
}

// makeSheets runs before the timed loop. Here it serves as the test for the feed, and it keeps the
// making of the sheets out of the measured time.
void BM_OpenFeedFile(benchmark::State &state)
{
    if (!makeSheets(state.range(0))) {
        state.SkipWithError("missing feed: run bench/generate.py or build bench_data");
        return;
    }
    for (auto _ : state) {
        // A new parser for each pass, so that no pass finds a feed already open; its construction
        // and destruction count as part of the opening.
        TFeedParser parser;
        benchmark::DoNotOptimize(parser.OpenFile(feedPath(state.range(0))));
    }
}

void importSheet(benchmark::State &state, const char *extension)
{
    if (!makeSheets(state.range(0))) {
        state.SkipWithError("missing feed: run bench/generate.py or build bench_data");
        return;
    }
    const std::string path = sheetPath(state.range(0), extension);
    for (auto _ : state) {
        const SheetReadResult sheet = ReadSpreadsheetFile(path);
        const RowConversion rows = ConvertRows(sheet.data, GuessColumnMapping(sheet.data));
        // An import that loses rows or reports problems would give a flattering figure, so it ends
        // the run with an error. SkipWithError does not leave the loop by itself, hence the break.
        if (static_cast<long>(rows.items.size()) != state.range(0) || !rows.problems.empty()) {
            state.SkipWithError("the sheet did not import completely");
            break;
        }
    }
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
}

// The benchmark macro wants a function of the state alone, so each format has a small wrapper that
// fixes the extension.
void BM_ImportXlsx(benchmark::State &state)
{
    importSheet(state, "xlsx");
}
void BM_ImportOds(benchmark::State &state)
{
    importSheet(state, "ods");
}
void BM_ImportSpreadsheetML(benchmark::State &state)
{
    importSheet(state, "xml");
}
void BM_ImportCsv(benchmark::State &state)
{
    importSheet(state, "csv");
}

// Opening the feed and collecting the entries happen outside the loop: only the building and
// writing of the workbook is timed.
void BM_ExportXlsx(benchmark::State &state)
{
    if (!makeSheets(state.range(0))) {
        state.SkipWithError("missing feed");
        return;
    }
    TFeedParser parser;
    const int slot = parser.OpenFile(feedPath(state.range(0)));
    const TFeedItemClass &items = parser.Items(slot).FeedItems();
    std::vector<const TFeedItem *> pointers;
    for (int i = 0; i < items.Count(); ++i)
        pointers.push_back(&items.Items(i));
    // A separate output name keeps the sheet that BM_ImportXlsx reads untouched. Each pass writes
    // to the same file, which is removed at the end.
    const std::string out = sheetPath(state.range(0), "export.xlsx");
    for (auto _ : state)
        ExportEntries(out, pointers);
    std::filesystem::remove(out);
}

// Three passes at each size, measured in wall-clock time, so that waiting for the disk counts as
// well as computing.
void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

BENCHMARK(BM_OpenFeedFile)->Apply(sizes);
BENCHMARK(BM_ImportXlsx)->Apply(sizes);
BENCHMARK(BM_ImportOds)->Apply(sizes);
BENCHMARK(BM_ImportSpreadsheetML)->Apply(sizes);
BENCHMARK(BM_ImportCsv)->Apply(sizes);
BENCHMARK(BM_ExportXlsx)->Apply(sizes);

} // namespace

BENCHMARK_MAIN();
