// Reading spreadsheets of every format, their hostile forms, the column guess, the
// conversion of rows into entries and the export read back.

#include "model/feed_dates.h"
#include "sheets/entry_columns.h"
#include "sheets/sheet_writer.h"
#include "sheets/spreadsheet.h"
#include "tests/support/test_support.h"
#include "xmlio/progress.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <tuple>

#include <unistd.h>

using namespace castrel;
namespace fs = std::filesystem;

namespace {

// Gives one directory per process: the pid in the name keeps test runs that go on at the same time
// apart. Within a process the tests share it, so the files they put there need different names.
fs::path scratchDir()
{
    const fs::path dir =
        fs::temp_directory_path() / ("castrel-sheet-test-" + std::to_string(::getpid()));
    // Does nothing when the directory is already there, so the helper may be called as often as
    // needed.
    fs::create_directories(dir);
    return dir;
}

// Reads in binary mode so that line ends and zero bytes come through unchanged. A file that cannot
// be opened gives an empty string rather than an error.
std::string readBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Owns the part contents while makeZip builds an archive. It holds pointers to strings, not the
// strings themselves: when the vector grows, the strings stay where they are, and the addresses
// already handed to libzip remain valid even for short texts stored inside the string object.
std::vector<std::unique_ptr<std::string>> s_buffers;

// A zip archive made of the given parts, in this order, deflated.
std::string makeZip(const std::vector<std::pair<std::string, std::string>> &parts)
{
    // The name is the same for each call. That works because the bytes are read back and the file
    // is removed before the function returns, but two threads could not build archives at the same
    // time.
    const fs::path path = scratchDir() / "fixture.zip";
    fs::remove(path);
    int error = 0;
    zip_t *archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const auto &[name, content] : parts) {
        // the buffer must live until zip_close: keep copies
        auto *copy = new std::string(content);
        // The last argument, 0, tells libzip not to free the buffer. It does not copy it either,
        // so ownership stays with s_buffers.
        zip_source_t *source = zip_source_buffer(archive, copy->data(), copy->size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
        EXPECT_GE(index, 0);
        // OpenDocument wants the mimetype entry stored without compression and placed first. The
        // storing happens here; the placing is up to the caller's order of parts.
        if (name == "mimetype")
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        s_buffers.emplace_back(copy);
    }
    // libzip reads the sources and writes the file in zip_close, not when the parts are added. The
    // buffers may therefore be cleared after this call and no earlier.
    EXPECT_EQ(zip_close(archive), 0);
    s_buffers.clear();
    std::string bytes = readBytes(path);
    fs::remove(path);
    return bytes;
}

const char *const kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)";

// Wraps a worksheet in a workbook that is laid out to mislead. The first table, "Plan", points to
// rId7 and so to plan.xml, while sheet1.xml belongs to the second table and the relationships list
// it first. A reader that goes by file name or by relationship order ends up with "falsche
// Tabelle".
std::string xlsx(const std::string &sheet, const std::string &shared = {})
{
    std::vector<std::pair<std::string, std::string>> parts = {
        {"[Content_Types].xml", kContentTypes},
        {"xl/workbook.xml",
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Plan" sheetId="1" r:id="rId7"/><sheet name="Alt" sheetId="2" r:id="rId8"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId8" Type="worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId7" Type="worksheet" Target="worksheets/plan.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>falsche "
                                     "Tabelle</t></is></c></row></sheetData></worksheet>"},
        {"xl/worksheets/plan.xml", sheet},
    };
    // With no shared strings given, the archive has no sharedStrings.xml at all, which a workbook
    // with nothing but inline strings or numbers may do.
    if (!shared.empty())
        parts.emplace_back("xl/sharedStrings.xml", shared);
    return makeZip(parts);
}

// Puts the given rows into the first of two tables; the second holds a text that must not show up
// in a result. The rows go in as they are, without escaping, so callers write finished XML.
std::string ods(const std::string &tableRows)
{
    return makeZip({
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
        {"content.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet><table:table table:name="Plan">)" +
             tableRows +
             R"(</table:table><table:table table:name="Zwei"><table:table-row><table:table-cell office:value-type="string"><text:p>falsche Tabelle</text:p></table:table-cell></table:table-row></table:table></office:spreadsheet></office:body></office:document-content>)"},
    });
}

// The namespace is bound both as default and as ss, so rows may write Data or ss:Data and mean the
// same element. The second worksheet again carries the text of the wrong table. Broken rows are
// passed through, which the hostile cases use.
std::string spreadsheetML(const std::string &rows)
{
    return R"(<?xml version="1.0"?>
<?mso-application progid="Excel.Sheet"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet" xmlns:html="http://www.w3.org/TR/REC-html40">
 <Worksheet ss:Name="Plan"><Table>)" +
           rows + R"(</Table></Worksheet>
 <Worksheet ss:Name="Zwei"><Table><Row><Cell><Data ss:Type="String">falsche Tabelle</Data></Cell></Row></Table></Worksheet>
</Workbook>)";
}

// Widens each byte to a 16-bit unit by adding a zero byte, which is right for ASCII alone. Callers
// append other characters as raw bytes between two calls, and ask for the BOM in the first call
// only.
std::string utf16(const std::string &ascii, bool littleEndian, bool bom)
{
    std::string out;
    if (bom)
        out += littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : ascii) {
        // The braces pick the constructor that takes a list of characters, giving two bytes. With
        // round brackets the first value would be taken as a repeat count.
        out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return out;
}

// The texts of a table, row by row, for comparisons.
std::vector<std::vector<std::string>> texts(const SheetData &sheet)
{
    // Keeps the length of each row as the reader left it and drops the cells' numbers, so a test
    // that cares about numbers has to look at the cells themselves.
    std::vector<std::vector<std::string>> out;
    for (const SheetRow &row : sheet.rows) {
        out.emplace_back();
        for (const SheetCell &cell : row)
            out.back().push_back(cell.text);
    }
    return out;
}

using Table = std::vector<std::vector<std::string>>;

// ---------------------------------------------------------------------------------------

struct FormatCase
{
    // Also becomes the test's name through caseName, so two names must still differ once their
    // punctuation is replaced by "_".
    const char *name;
    // A function instead of the finished bytes: the case list is built when the tests are
    // registered, and the archives need not be made until a case runs.
    std::function<std::string()> bytes;
    SheetFormat format;
    Table expected;
    /// Column 1 of row 2 holds this serial date; 0 when the format has no numbers.
    double dateSerial;
};

// 1 March 2024 10:30 as a serial
const double kSerial = 45352 + 10.5 / 24;

// Describes one and the same table in each format. The expectations start from one common table
// and differ just where a format keeps another text for the date or the size. The byte functions
// capture nothing, since they are called after this function has returned.
std::vector<FormatCase> formatCases()
{
    // The date cell is empty here because the CSV cases have no date; the short third row is
    // padded to three columns.
    const Table plain = {{"Titel", "Datum", "Größe"},
                         {"Folge 1: Äpfel & Birnen", "", "1234"},
                         {"Zwei\nZeilen", "", ""}};
    // Works on a copy, so the common table stays as it is for the CSV cases that follow.
    const auto withDate = [&](std::string dateText) {
        Table t = plain;
        t[1][1] = std::move(dateText);
        return t;
    };
    return {
        {"SpreadsheetML",
         [] {
             // The date's text stays in its ISO form while its number becomes the serial. The last
             // row has its text in HTML markup with a character reference for the line break; the
             // tags must vanish and the text be joined to "Zwei\nZeilen".
             return spreadsheetML(
                 R"(<Row><Cell><Data ss:Type="String">Titel</Data></Cell><Cell><Data ss:Type="String">Datum</Data></Cell><Cell><Data ss:Type="String">Größe</Data></Cell></Row>
<Row><Cell><Data ss:Type="String">Folge 1: Äpfel &amp; Birnen</Data></Cell><Cell ss:StyleID="d"><Data ss:Type="DateTime">2024-03-01T10:30:00.000</Data></Cell><Cell><Data ss:Type="Number">1234</Data></Cell></Row>
<Row><Cell><ss:Data ss:Type="String" xmlns="http://www.w3.org/TR/REC-html40"><B>Zwei</B>&#10;Zeilen</ss:Data></Cell></Row>)");
         },
         SheetFormat::SpreadsheetML, withDate("2024-03-01T10:30:00.000"), kSerial},
        {"xlsx shared and inline strings",
         [] {
             // The third shared string consists of two runs that must be joined, followed by
             // phonetic text in rPh that must be left out. Row 3 has no cell B3, so C3 has to be
             // placed by its reference, and C3 itself has a string type but no value and reads as
             // empty. The date is 45352.4375, as 10.5 / 24 = 0.4375.
             return xlsx(
                 R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>Größe</t></is></c></row>
<row r="2"><c r="A2" t="s"><v>2</v></c><c r="B2" s="3"><v>45352.4375</v></c><c r="C2"><v>1234</v></c></row>
<row r="3"><c r="A3" t="s"><v>3</v></c><c r="C3" t="s" s="1"/></row>
</sheetData></worksheet>)",
                 R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="4"><si><t>Titel</t></si><si><t>Datum</t></si><si><r><t>Folge 1: </t></r><r><rPr><b/></rPr><t>Äpfel &amp; Birnen</t></r><rPh><t>ふりがな</t></rPh></si><si><t xml:space="preserve">Zwei
Zeilen</t></si></sst>)");
         },
         SheetFormat::Xlsx, withDate("45352.4375"), kSerial},
        {"ods with repeats, spaces and a comment",
         [] {
             // The comment "Notiz" lies inside the cell but is not part of its text, text:s stands
             // for a space, and two paragraphs are joined by a line break. The last row element
             // repeats an empty row 1048573 times, which with the three rows above makes 1048576,
             // and must add nothing.
             return ods(
                 R"(<table:table-column table:number-columns-repeated="3"/>
<table:table-row><table:table-cell office:value-type="string"><text:p>Titel</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Datum</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>Größe</text:p></table:table-cell><table:table-cell table:number-columns-repeated="16380"/></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><office:annotation><text:p>Notiz</text:p></office:annotation><text:p>Folge 1:<text:s/><text:span>Äpfel</text:span> &amp; Birnen</text:p></table:table-cell><table:table-cell office:value-type="date" office:date-value="2024-03-01T10:30:00"><text:p>01.03.24 10:30</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="1234"><text:p>1.234</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>Zwei</text:p><text:p>Zeilen</text:p></table:table-cell></table:table-row>
<table:table-row table:number-rows-repeated="1048573"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>)");
         },
         SheetFormat::Ods,
         [&] {
             // An .ods cell keeps its displayed text beside its value. The text is therefore
             // "1.234" with a German thousands point, while the number, checked separately in the
             // test, is 1234.
             Table t = withDate("01.03.24 10:30");
             t[1][2] = "1.234";
             return t;
         }(),
         kSerial},
        {"csv UTF-8 with BOM and semicolons",
         [] {
             // The line break inside the quoted field is CR LF in the file, yet the expected text
             // has a bare LF: the reader evens out line ends within a cell too.
             return std::string("\xEF\xBB\xBFTitel;Datum;Größe\r\nFolge 1: Äpfel & "
                                "Birnen;;1234\r\n\"Zwei\r\nZeilen\";;\r\n");
         },
         SheetFormat::Csv, plain, 0},
        {"csv UTF-8 without BOM, commas and quotes",
         [] {
             return std::string(
                 "Titel,Datum,Größe\n\"Folge 1: Äpfel & Birnen\",,1234\n\"Zwei\nZeilen\",,\n");
         },
         SheetFormat::Csv, plain, 0},
        {"csv Windows-1252 with tabs",
         [] {
             // F6, DF and C4 are "ö", "ß" and "Ä" in Windows-1252 and do not form valid UTF-8
             // here. The literal is split after DF because the following "e" would otherwise be
             // read as a further hex digit.
             return std::string("Titel\tDatum\tGr\xF6\xDF"
                                "e\nFolge 1: \xC4pfel & Birnen\t\t1234\n\"Zwei\nZeilen\"\t\t\n");
         },
         SheetFormat::Csv, plain, 0},
        {"csv UTF-16 LE with BOM",
         [] {
             // The umlauts are added by hand as little-endian units, F6 00 and DF 00. The explicit
             // lengths are needed because the zero bytes would end a plain C string.
             std::string s = utf16("Titel;Datum;Gr", true, true);
             s += std::string("\xF6\0\xDF\0", 4);
             s += utf16("e\r\nFolge 1: ", true, false);
             s += std::string("\xC4\0", 2);
             s += utf16("pfel & Birnen;;1234\r\n\"Zwei\nZeilen\";;\r\n", true, false);
             return s;
         },
         SheetFormat::Csv, plain, 0},
        {"csv UTF-16 BE without BOM",
         [] {
             // With no BOM, the encoding can be told only from the bytes: a zero before each ASCII
             // character means big-endian.
             std::string s = utf16("Titel;Datum;Gr", false, false);
             s += std::string("\0\xF6\0\xDF", 4);
             s += utf16("e\nFolge 1: ", false, false);
             s += std::string("\0\xC4", 2);
             s += utf16("pfel & Birnen;;1234\n\"Zwei\nZeilen\";;\n", false, false);
             return s;
         },
         SheetFormat::Csv, plain, 0},
    };
}

// The case's name as a test name: letters and digits, the rest "_".
template <typename Case> std::string caseName(const ::testing::TestParamInfo<Case> &test)
{
    // GoogleTest accepts letters, digits and underscores in parameter names. "csv UTF-16 LE with
    // BOM", for example, becomes "csv_UTF_16_LE_with_BOM".
    std::string name = test.param.name;
    for (char &ch : name) {
        // The cast matters: isalnum is undefined for negative values, and a plain char above 127
        // may be negative.
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}

// GoogleTest finds this function through the namespace of the struct and uses it in its messages.
// Without it a failing case would be printed as a dump of the struct's raw bytes.
void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.name;
}

class SheetFormats : public ::testing::TestWithParam<FormatCase>
{
};

// Takes a file through the whole import: the format is recognised, texts and numbers are compared,
// then the columns are guessed and the rows converted. From there on the expectations are the same
// for all formats, whatever the cells' texts looked like.
TEST_P(SheetFormats, ReadsTheFirstTable)
{
    const FormatCase &c = GetParam();
    const SheetReadResult result = ReadSpreadsheet(c.bytes());
    EXPECT_EQ(result.format, c.format);
    Table expected = c.expected;
    Table actual = texts(result.data);
    // trailing empty cells are not kept; compare padded
    for (auto &row : actual)
        row.resize(3);
    EXPECT_EQ(actual, expected);
    // The CSV cases carry 0 here, and their size is checked by its text alone.
    if (c.dateSerial != 0) {
        // An assertion that ends the test, because the next line dereferences the number.
        ASSERT_TRUE(result.data.rows[1][1].number.has_value());
        // 1e-9 of a day is less than a tenth of a millisecond, enough room for rounding in the
        // fraction and no more.
        EXPECT_NEAR(*result.data.rows[1][1].number, c.dateSerial, 1e-9);
        ASSERT_TRUE(result.data.rows[1][2].number.has_value());
        EXPECT_EQ(*result.data.rows[1][2].number, 1234);
    }
    // The whole table goes through the guess and the conversion alike.
    const ColumnMapping mapping = GuessColumnMapping(result.data);
    EXPECT_TRUE(mapping.firstRowIsHeader);
    const RowConversion rows = ConvertRows(result.data, mapping);
    // Three rows in the table, of which the header is not an entry.
    ASSERT_EQ(rows.items.size(), 2u);
    EXPECT_TRUE(rows.problems.empty());
    EXPECT_EQ(rows.items[0]->Title, "Folge 1: Äpfel & Birnen");
    // For the .ods case the cell's text is "1.234", so the plain digits have to come out whichever
    // way the format spells the size.
    EXPECT_EQ(rows.items[0]->EnclosureSize, "1234");
    EXPECT_EQ(rows.items[1]->Title, "Zwei\nZeilen");
}

INSTANTIATE_TEST_SUITE_P(All, SheetFormats, ::testing::ValuesIn(formatCases()),
                         caseName<FormatCase>);

// Encoding and separator go in and come out. Set values are obeyed; Detect and 0 ask for a guess,
// and the reader writes what it found back into the variables.
TEST(Csv, EncodingAndSeparatorCanBeOverridden)
{
    const std::string bytes = "a|b;c\n\xE4|x;y\n";
    CsvEncoding encoding = CsvEncoding::Latin1;
    char separator = '|';
    const SheetData data = ReadCsv(bytes, encoding, separator, {});
    EXPECT_EQ(texts(data), (Table{{"a", "b;c"}, {"ä", "x;y"}}));

    // The same bytes again, now with both values reset. E4 followed by "|" is not valid UTF-8, so
    // Windows-1252 is reported, and the semicolon is chosen over the bar that the first call was
    // told to use.
    encoding = CsvEncoding::Detect;
    separator = 0;
    ReadCsv(bytes, encoding, separator, {});
    EXPECT_EQ(encoding, CsvEncoding::Windows1252);
    EXPECT_EQ(separator, ';');
}

TEST(Csv, DetectsTheSeparatorThatSplitsEveryLineAlike)
{
    // The semicolon stands inside quotes and does not count as a separator.
    EXPECT_EQ(DetectCsvSeparator("Titel,Datum\n\"a; b\",1.1.2024\n"), ',');
    // Decimal commas occur in the data lines but not in the header. Commas would split the lines
    // into 1, 2 and 2 fields, semicolons into 2 each, so the semicolon wins.
    EXPECT_EQ(DetectCsvSeparator("Titel;Datum\n1,5;2\n3,5;4\n"), ';');
    EXPECT_EQ(DetectCsvSeparator("Titel\tDatum\nx\ty\n"), '\t');
    // No candidate occurs at all, and the semicolon is the fallback.
    EXPECT_EQ(DetectCsvSeparator("nur eine Spalte\n"), ';');
}

// The counterpart of the guard that CsvText writes. The apostrophe goes when a formula character
// such as "=" or "-" follows; in "'abc" it is part of the text and stays.
TEST(Csv, FormulaGuardIsTakenOff)
{
    CsvEncoding encoding = CsvEncoding::Detect;
    char separator = 0;
    const SheetData data = ReadCsv("'=1+1;'-x;'abc\n", encoding, separator, {});
    EXPECT_EQ(texts(data), (Table{{"=1+1", "-x", "'abc"}}));
}

// ---------------------------------------------------------------------------------------
// Hostile and broken files

struct HostileCase
{
    const char *name;
    std::function<std::string()> bytes;
    // A piece of the error text. It ties the case to the reason it is meant to fail for, so a file
    // refused for another reason does not pass.
    const char *messagePart;
};

// Lowers the limits so that small inputs are enough to exceed them. The sizes in hostileCases are
// chosen against these values, and one expected message quotes the 4 MB, so a change here has to
// be followed there.
SheetLimits smallLimits()
{
    SheetLimits limits;
    limits.maxPartBytes = 4u << 20;
    // 65536 bytes. The oversized cells of 102400 bytes exceed it, while the 61440 bytes per cell
    // in the case about total text stay below it.
    limits.maxCellBytes = 64 * 1024;
    limits.maxRows = 1000;
    limits.maxTotalTextBytes = 1u << 20;
    return limits;
}

std::vector<HostileCase> hostileCases()
{
    return {
        {"zip bomb: a sheet that unpacks beyond the limit",
         [] {
             // 32 MB of spaces deflate to a tiny archive, so the size of the file gives no
             // warning; the limit of 4 MB has to bite while the part is being unpacked.
             return xlsx("<worksheet><sheetData>" + std::string(32u << 20, ' ') +
                         "</sheetData></worksheet>");
         },
         "entpackt größer als 4 MB"},
        {"xlsx cell larger than a cell may be",
         [] {
             return xlsx("<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>" +
                         std::string(100 * 1024, 'x') +
                         "</t></is></c></row></sheetData></worksheet>");
         },
         "Eine Zelle der Tabelle ist größer"},
        {"csv cell larger than a cell may be",
         [] { return "\"" + std::string(100 * 1024, 'x') + "\"\n"; }, "Eine Zelle der Tabelle"},
        {"a million csv rows",
         [] {
             // Two bytes per row make 2 MB in all, less than the limit for a part, so it is the
             // number of rows that stops the read.
             std::string s;
             for (int i = 0; i < 1000000; ++i)
                 s += "a\n";
             return s;
         },
         "mehr als 1000 Zeilen"},
        {"xlsx row far down",
         [] {
             // A single row element that claims row number 1000000. The limit has to apply to the
             // position, not to the count of elements, or the gap above would be filled with empty
             // rows.
             return xlsx("<worksheet><sheetData><row r=\"1000000\"><c "
                         "t=\"inlineStr\"><is><t>x</t></is></c></row></sheetData></worksheet>");
         },
         "mehr als 1000 Zeilen"},
        {"ods row repeated a million times",
         [] {
             // The repeated row has content and so counts a million times, unlike the empty
             // repeats in EmptyRepeatsCostNothing.
             return ods(
                 R"(<table:table-row table:number-rows-repeated="1000000"><table:table-cell office:value-type="string"><text:p>x</text:p></table:table-cell></table:table-row>)");
         },
         "mehr als 1000 Zeilen"},
        {"spreadsheetML cell far right",
         [] {
             // smallLimits sets nothing for columns, so the reader's own default has to refuse
             // column 99999.
             return spreadsheetML(
                 R"(<Row><Cell ss:Index="99999"><Data ss:Type="String">x</Data></Cell></Row>)");
         },
         "Spalten"},
        {"text beyond the total budget",
         [] {
             // Each cell is within its own limit, but 20 times 61440 bytes are 1228800, more than
             // the total of 1048576. The sum passes it at the 18th cell.
             std::string rows;
             const std::string cell(60 * 1024, 'y');
             for (int i = 0; i < 20; ++i)
                 rows += R"(<Row><Cell><Data ss:Type="String">)" + cell + "</Data></Cell></Row>";
             return spreadsheetML(rows);
         },
         "MB Text"},
        {"many empty shared strings",
         [] {
             // Empty strings use up none of the text budget, so their number needs a bound of its
             // own.
             std::string shared = "<sst>";
             for (int i = 0; i < 20000; ++i)
                 shared += "<si/>";
             return xlsx("<worksheet/>", shared + "</sst>");
         },
         "mehr Texte"},
        {"broken xlsx XML", [] { return xlsx("<worksheet><sheetData><row><c><v>1</v></row>"); },
         "kein gültiges XML"},
        {"broken SpreadsheetML",
         [] { return spreadsheetML("<Row><Cell><Data ss:Type=\"String\">x</Cell>"); },
         "kein gültiges XML"},
        {"not a zip at all", [] { return std::string("PK\x03\x04 kaputt", 11); }, "keine gültige"},
        {"xlsx without a worksheet",
         [] {
             return makeZip({{"[Content_Types].xml", kContentTypes}});
         },
         "keine Tabelle"},
        {"shared string that does not exist",
         [] {
             // The table of shared strings has one entry, index 0. Index 7 must lead to an error
             // and not to a read past the end.
             return xlsx(
                 "<worksheet><sheetData><row><c t=\"s\"><v>7</v></c></row></sheetData></worksheet>",
                 "<sst><si><t>a</t></si></sst>");
         },
         "verweist auf einen Text"},
        {"ods without content",
         [] {
             return makeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}});
         },
         "content.xml fehlt"},
    };
}

void PrintTo(const HostileCase &c, std::ostream *os)
{
    *os << c.name;
}

class HostileSheets : public ::testing::TestWithParam<HostileCase>
{
};

// Passes when the reader throws ESheetError with the expected text. An exception of another type
// escapes the handler and GoogleTest counts it as a failure, so errors from the libraries below
// must be turned into ESheetError.
TEST_P(HostileSheets, EndInAClearMessage)
{
    SheetReadOptions options;
    options.limits = smallLimits();
    try {
        ReadSpreadsheet(GetParam().bytes(), options);
        FAIL() << "no error";
    } catch (const ESheetError &e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().messagePart), std::string::npos)
            << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(All, HostileSheets, ::testing::ValuesIn(hostileCases()),
                         caseName<HostileCase>);

// Declares an external entity that names a file with a known word and uses it in a cell. Either
// outcome is accepted, a refused file or a read one, as long as the word appears in no cell.
TEST(HostileSheets, EntitiesNeverReachLocalFiles)
{
    const fs::path secret = scratchDir() / "secret.txt";
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before the reader could open it.
    std::ofstream(secret) << "GEHEIM";
    const std::string xml = R"(<?xml version="1.0"?>
<!DOCTYPE Workbook [<!ENTITY e SYSTEM "file://)" +
                            secret.string() +
                            R"(">]>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"><Worksheet><Table><Row><Cell><Data ss:Type="String">a&e;b</Data></Cell></Row></Table></Worksheet></Workbook>)";
    try {
        const SheetReadResult result = ReadSpreadsheet(xml);
        for (const SheetRow &row : result.data.rows) {
            for (const SheetCell &cell : row)
                EXPECT_EQ(cell.text.find("GEHEIM"), std::string::npos);
        }
    } catch (const ESheetError &) {
        // refusing the file is as good
    }
}

// One filled cell, then 16383 empty columns and 1048575 empty rows. Taken literally that is far
// beyond any sensible number of cells, yet the result is a table with a single cell: empty repeats
// at the end are dropped instead of stored.
TEST(HostileSheets, EmptyRepeatsCostNothing)
{
    // The usual end of an .ods table: the rest of the sheet's rows and columns, empty.
    const SheetReadResult result = ReadSpreadsheet(ods(
        R"(<table:table-row><table:table-cell office:value-type="string"><text:p>x</text:p></table:table-cell><table:table-cell table:number-columns-repeated="16383"/></table:table-row><table:table-row table:number-rows-repeated="1048575"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>)"));
    EXPECT_EQ(texts(result.data), (Table{{"x"}}));
}

// ---------------------------------------------------------------------------------------
// Guessing and converting

TEST(ColumnGuess, KnowsGermanAndEnglishHeaders)
{
    // Several pairs sit close together on purpose. "Autor" and "itunes:author" are different
    // fields, as are "Episode" and "Episodentitel", and "Shownotes" changes its field when
    // "(HTML)" follows. "Veröffentlicht am" is pinned as not recognised.
    const std::vector<std::pair<const char *, EntryField>> cases = {
        {"Titel", EntryField::Title},
        {"TITLE", EntryField::Title},
        {"Überschrift", EntryField::Title},
        {"Link", EntryField::Link},
        {"URL", EntryField::Link},
        {"Beschreibung", EntryField::Description},
        {"Shownotes", EntryField::Description},
        {"Datum", EntryField::Date},
        {"pubDate", EntryField::Date},
        {"Veröffentlicht am", EntryField::None},
        {"Veröffentlichungsdatum", EntryField::Date},
        {"GUID", EntryField::GUID},
        {"Enclosure URL", EntryField::EnclosureURL},
        {"Audiodatei", EntryField::EnclosureURL},
        {"Größe (Bytes)", EntryField::EnclosureSize},
        {"File size", EntryField::EnclosureSize},
        {"MIME-Type", EntryField::EnclosureType},
        {"Dauer", EntryField::Duration},
        {"Kategorien", EntryField::Categories},
        {"Tags", EntryField::Categories},
        {"Autor", EntryField::Author},
        {"itunes:author", EntryField::PodcastAuthor},
        {"Untertitel", EntryField::Subtitle},
        {"Explicit", EntryField::Explicit},
        {"Episode", EntryField::Episode},
        {"Folge Nr.", EntryField::Episode},
        {"Staffel", EntryField::Season},
        {"itunes:season", EntryField::Season},
        {"Episode Type", EntryField::EpisodeType},
        {"itunes:title", EntryField::EpisodeTitle},
        {"Episodentitel", EntryField::Title},
        {"Folgenbild", EntryField::EpisodeImage},
        {"content:encoded", EntryField::ContentEncoded},
        {"Shownotes (HTML)", EntryField::ContentEncoded},
        {"", EntryField::None},
    };
    for (const auto &[header, field] : cases)
        EXPECT_EQ(GuessEntryField(header), field) << header;
    // The headers the export writes must be guessed back to their own fields. ExportRoundTrip
    // depends on it, so a new field needs a header that the guess understands.
    for (const EntryField field : AllEntryFields())
        EXPECT_EQ(GuessEntryField(EntryFieldHeader(field)), field) << EntryFieldHeader(field);
}

TEST(ColumnGuess, FirstColumnWinsAndDataRowsAreNoHeader)
{
    SheetData sheet;
    // A cell is its text and an optional number; the empty braces mean that there is no number.
    sheet.rows = {{{"Titel", {}}, {"Name", {}}, {"Datum", {}}}, {{"a", {}}, {"b", {}}, {"c", {}}}};
    ColumnMapping mapping = GuessColumnMapping(sheet);
    EXPECT_TRUE(mapping.firstRowIsHeader);
    // "Name" ends up as None: a later column does not take a field that an earlier one already
    // has.
    EXPECT_EQ(mapping.columns,
              (std::vector<EntryField>{EntryField::Title, EntryField::None, EntryField::Date}));

    // Neither cell is a known header, so the first row counts as data and would be converted like
    // the others.
    sheet.rows = {{{"Folge 12", {}}, {"12", 12.0}}};
    mapping = GuessColumnMapping(sheet);
    EXPECT_FALSE(mapping.firstRowIsHeader);
}

TEST(SheetValues, DatesInGermanIsoAndInternetForms)
{
    // Pins the zone, since texts with an offset are converted to local time and the expected
    // values would otherwise depend on the machine.
    const test::ScopedTimeZone zone("Europe/Berlin");
    const double march1 = SerialFromParts(2024, 3, 1, 0, 0, 0);
    const double july1 = SerialFromParts(2024, 7, 1, 0, 0, 0);
    // Expected values are serial days in local time, and 0 stands for a text that is no date.
    // 10:30:15, for example, is 37815 seconds, or 37815 / 86400 of a day. Impossible dates such as
    // 31.02.2024 are refused, not rolled over into March.
    const std::vector<std::pair<const char *, double>> cases = {
        {"2024-03-01", march1},
        {"2024-03-01 10:30", march1 + 10.5 / 24},
        {"2024-03-01T10:30:15", march1 + (10.5 * 3600 + 15) / 86400},
        {"2024-03-01T09:30:00Z", march1 + 10.5 / 24},
        {"2024-03-01T10:30:00+01:00", march1 + 10.5 / 24},
        {"01.03.2024", march1},
        {"1.3.2024 10:30", march1 + 10.5 / 24},
        {"01.03.24", march1},
        {"01.03.2024 10:30:15 Uhr", march1 + (10.5 * 3600 + 15) / 86400},
        {"Fri, 01 Mar 2024 10:30:00 +0100", march1 + 10.5 / 24},
        // A summer date keeps its hour whatever the season of the import.
        {"2024-07-01T08:30:00Z", july1 + 10.5 / 24},
        {"Mon, 01 Jul 2024 10:30:00 +0200", july1 + 10.5 / 24},
        {"31.02.2024", 0},
        {"2024-13-01", 0},
        {"morgen", 0},
        {"1.3.", 0},
        {"2024-03-01 25:00", 0},
    };
    // 1e-6 of a day is under a tenth of a second, so a result that is off by one second still
    // fails.
    for (const auto &[text, expected] : cases)
        EXPECT_NEAR(ParseSheetDate(text), expected, 1e-6) << text;
}

TEST(SheetValues, SerialDatesWrittenAsText)
{
    // What .xlsx keeps as a number, a CSV file keeps as its text: both import alike.
    const std::vector<std::pair<const char *, double>> cases = {
        {"45369.39583333334", 45369.39583333334},
        {"45369,5", 45369.5},
        {" 45369 ", 45369},
        {"2024", 0}, // a year, not a day of 1905
        {"45369.", 0},
        {"45369.5.1", 0},
        {"-45369", 0},
        {"99999999", 0},
    };
    for (const auto &[text, expected] : cases) {
        const FieldValue value = ConvertCell({text, {}}, EntryField::Date);
        EXPECT_NEAR(value.date, expected, 1e-9) << text;
        // Ties the two results together: a date of 0 comes with a problem, and any other date
        // without one.
        EXPECT_EQ(value.problem.has_value(), expected == 0) << text;
    }
    // The same value once more along the full path, from CSV text through the guessed column to
    // the entry's date.
    CsvEncoding encoding = CsvEncoding::Detect;
    char separator = 0;
    const SheetData sheet =
        ReadCsv("Titel;Datum\nFolge;45369.39583333334\n", encoding, separator, {});
    const RowConversion rows = ConvertRows(sheet, GuessColumnMapping(sheet));
    ASSERT_EQ(rows.items.size(), 1u);
    EXPECT_NEAR(rows.items[0]->pubDate, 45369.39583333334, 1e-9);
}

TEST(SheetValues, SizesInBytes)
{
    // Points and spaces group thousands only when three digits follow, so "1.234.567" is a size
    // and "12.34" is not. Units count in steps of 1024: 12.5 * 1048576 = 13107200. The 2 GiB case
    // does not fit into a signed 32-bit integer. An empty cell gives an empty size, which is not
    // the same as nullopt, the sign for an unreadable one.
    const std::vector<std::pair<const char *, std::optional<std::string>>> cases = {
        {"1234", "1234"},        {"1.234.567", "1234567"},  {"1 234 567", "1234567"},
        {"12,5 MB", "13107200"}, {"12.5 MB", "13107200"},   {"300 KB", "307200"},
        {"2 GiB", "2147483648"}, {"17 Bytes", "17"},        {"", ""},
        {"1,5", std::nullopt},   {"12.34", std::nullopt},   {"-5", std::nullopt},
        {"viel", std::nullopt},  {"5 Äpfel", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(ParseSheetSize(text), expected) << text;
}

TEST(SheetValues, CellsOfNumbersAndFlags)
{
    EXPECT_EQ(ConvertCell({"5", 5.0}, EntryField::EnclosureSize).text, "5");
    EXPECT_TRUE(ConvertCell({"1.5", 1.5}, EntryField::EnclosureSize).problem);
    // The number decides, not the rounded text "0,04". A fraction of a day is read as a time span:
    // 3723 / 86400 of a day is 1:02:03.
    EXPECT_EQ(ConvertCell({"0,04", 1.0 / 24 + 2.0 / 1440 + 3.0 / 86400}, EntryField::Duration).text,
              "1:02:03");
    // The same span as a whole number is taken as seconds and kept as written.
    EXPECT_EQ(ConvertCell({"3723", 3723.0}, EntryField::Duration).text, "3723");
    EXPECT_EQ(ConvertCell({"12:30", {}}, EntryField::Duration).text, "12:30");
    EXPECT_NEAR(ConvertCell({"45352", 45352.0}, EntryField::Date).date, 45352, 0);
    // As a number cell, a value below 1 is still a valid date and must not be mistaken for a
    // missing one.
    EXPECT_NEAR(ConvertCell({"0,5", 0.5}, EntryField::Date).date, 0.5, 0); // noon, 30.12.1899
    EXPECT_TRUE(ConvertCell({"-1e7", -1e7}, EntryField::Date).problem);
    EXPECT_TRUE(ConvertCell({"Ja", {}}, EntryField::Explicit).flag);
    EXPECT_FALSE(ConvertCell({"nein", {}}, EntryField::Explicit).flag);
    // A word that is neither yes nor no is reported instead of being silently read as false.
    EXPECT_EQ(ConvertCell({"vielleicht", {}}, EntryField::Explicit).problem,
              RowProblemKind::BadFlag);
    // Episode and season numbers: whole numbers only, as cells or as text.
    EXPECT_EQ(ConvertCell({"12", 12.0}, EntryField::Episode).text, "12");
    EXPECT_EQ(ConvertCell({" 3 ", {}}, EntryField::Season).text, "3");
    EXPECT_EQ(ConvertCell({"2.5", 2.5}, EntryField::Episode).problem, RowProblemKind::BadNumber);
    EXPECT_EQ(ConvertCell({"Folge 1", {}}, EntryField::Episode).problem, RowProblemKind::BadNumber);
    EXPECT_EQ(ConvertCell({"-1", -1.0}, EntryField::Season).problem, RowProblemKind::BadNumber);
}

TEST(SheetProgress, RowsAreReportedAndAListenerCanStopTheRead)
{
    // A type of its own, unrelated to std::exception, so catching it shows that the listener's own
    // exception came through the reader without being wrapped or swallowed.
    struct Stop
    {
    };
    std::string csv = "Titel\n";
    // With the header these are 3501 rows, and the three reports expected below fit one report per
    // 1000 rows.
    for (int i = 0; i < 3500; ++i)
        csv += "Folge " + std::to_string(i) + "\n";
    std::vector<std::uint64_t> reported;
    // Setting a listener returns the one before it, which is kept to be put back at the end.
    const ProgressListener before = SetProgressListener(
        [&reported](std::uint64_t done, std::uint64_t) { reported.push_back(done); });
    ReadSpreadsheet(csv);
    EXPECT_EQ(reported.size(), 3u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));

    SetProgressListener([](std::uint64_t, std::uint64_t) { throw Stop{}; });
    EXPECT_THROW(ReadSpreadsheet(csv), Stop);
    // Without this, reads in later tests of the same process would still call the listener that
    // throws.
    SetProgressListener(before);
}

TEST(RowConversion, ReportsRowsThatDoNotConvert)
{
    CsvEncoding encoding = CsvEncoding::Detect;
    char separator = 0;
    // Row numbers count from 1 with the header included. Row 2 is good, 3 has an impossible date,
    // 4 is empty, 5 has an unreadable size, 6 has neither title nor description, and 7 has a
    // description alone, which is enough.
    const SheetData sheet = ReadCsv("Titel;Datum;Größe;Kategorien;Beschreibung\n"
                                    "Gut;01.03.2024;1 MB;\"Technik; Politik=http://x/\";\n"
                                    "Falsches Datum;31.02.2024;;;\n"
                                    ";;;;\n"
                                    "Falsche Größe;;viel;;\n"
                                    ";01.03.2024;;;\n"
                                    ";;;;nur Text\n",
                                    encoding, separator, {});
    const RowConversion result = ConvertRows(sheet, GuessColumnMapping(sheet));
    ASSERT_EQ(result.items.size(), 2u);
    // itemRows runs parallel to items and names the sheet row of each. Row 4 appears neither here
    // nor among the problems: empty rows are skipped without a word.
    EXPECT_EQ(result.itemRows, (std::vector<std::size_t>{2, 7}));
    EXPECT_EQ(result.items[0]->Title, "Gut");
    EXPECT_EQ(result.items[0]->EnclosureSize, "1048576");
    // The quotes keep the semicolon inside one CSV field; the conversion then splits the field at
    // it and trims the blank.
    EXPECT_EQ(result.items[0]->Category, (CategoryList{"Technik", "Politik=http://x/"}));
    EXPECT_EQ(result.items[1]->Description, "nur Text");
    ASSERT_EQ(result.problems.size(), 3u);
    EXPECT_EQ(result.problems[0].Message(), "Zeile 3: „31.02.2024“ ist kein Datum.");
    EXPECT_EQ(result.problems[1].Message(), "Zeile 5: „viel“ ist keine Größe in Bytes.");
    EXPECT_EQ(result.problems[2].Message(), "Zeile 6: weder Titel noch Beschreibung.");
}

// ---------------------------------------------------------------------------------------
// Export read back

std::vector<std::unique_ptr<TFeedItem>> sampleEntries()
{
    // The first entry fills its fields with values that are awkward to export, the second has a
    // title alone and shows that unset fields come back unset. A field added to TFeedItem should
    // be set here and compared in expectSameEntry.
    std::vector<std::unique_ptr<TFeedItem>> items;
    auto a = std::make_unique<TFeedItem>();
    // Starts with "=", which the CSV export has to guard, and ends in a blank that must survive.
    a->Title = "=1+1 ist keine Formel ";
    // Separator, line break and quotes in one text, so that the CSV field needs quoting and
    // doubled quotes.
    a->Description = "<p>Zwei;\n\"Zeilen\"</p>";
    a->Link = "http://example.org/a";
    a->Author = "ich@example.org (Ich)";
    a->Comments = "http://example.org/a#c";
    a->GUID = "urn:a";
    a->GUIDIsPermaLink = true;
    a->EnclosureURL = "http://example.org/a.mp3";
    a->EnclosureSize = "123456789";
    a->EnclosureType = "audio/mpeg";
    a->SourceName = "Quelle";
    a->SourceURL = "http://example.org/q.xml";
    a->pubDate = SerialFromParts(2024, 3, 1, 10, 30, 15);
    // The equals signs belong to the category texts, one of them at the very end, and must come
    // back in place.
    a->Category = {"Technik=", "Politik=http://x/"};
    a->PodcastAuthor = "Äöü ß";
    a->PodcastBlock = true;
    a->PodcastDuration = "1:02:03";
    a->PodcastExplicit = true;
    a->PodcastKeywords = "a, b";
    a->PodcastSubtitle = " mit Leerzeichen ";
    // A leading minus calls for the same guard as "=".
    a->PodcastSummary = "-minus am Anfang";
    a->PodcastTitle = "Titel bei Apple";
    a->PodcastEpisode = "12";
    a->PodcastSeason = "3";
    a->PodcastEpisodeType = "bonus";
    a->PodcastImage = "http://example.org/a.jpg";
    a->ContentEncoded = "<p>Ganze <b>Shownotes</b></p>";
    items.push_back(std::move(a));
    auto b = std::make_unique<TFeedItem>();
    b->Title = "Nur ein Titel";
    items.push_back(std::move(b));
    return items;
}

// Compares field by field so that a failure names the field that was lost.
void expectSameEntry(const TFeedItem &a, const TFeedItem &b)
{
    EXPECT_EQ(a.Title, b.Title);
    EXPECT_EQ(a.Description, b.Description);
    EXPECT_EQ(a.Link, b.Link);
    EXPECT_EQ(a.Author, b.Author);
    EXPECT_EQ(a.Comments, b.Comments);
    EXPECT_EQ(a.GUID, b.GUID);
    EXPECT_EQ(a.GUIDIsPermaLink, b.GUIDIsPermaLink);
    EXPECT_EQ(a.EnclosureURL, b.EnclosureURL);
    EXPECT_EQ(a.EnclosureSize, b.EnclosureSize);
    EXPECT_EQ(a.EnclosureType, b.EnclosureType);
    EXPECT_EQ(a.SourceName, b.SourceName);
    EXPECT_EQ(a.SourceURL, b.SourceURL);
    // Allows a hundredth of a second, since the date passes through a decimal text in the file.
    EXPECT_NEAR(a.pubDate, b.pubDate, 1.0 / 86400 / 100);
    EXPECT_EQ(a.Category, b.Category);
    EXPECT_EQ(a.PodcastAuthor, b.PodcastAuthor);
    EXPECT_EQ(a.PodcastBlock, b.PodcastBlock);
    EXPECT_EQ(a.PodcastDuration, b.PodcastDuration);
    EXPECT_EQ(a.PodcastExplicit, b.PodcastExplicit);
    EXPECT_EQ(a.PodcastKeywords, b.PodcastKeywords);
    EXPECT_EQ(a.PodcastSubtitle, b.PodcastSubtitle);
    EXPECT_EQ(a.PodcastSummary, b.PodcastSummary);
    EXPECT_EQ(a.PodcastTitle, b.PodcastTitle);
    EXPECT_EQ(a.PodcastEpisode, b.PodcastEpisode);
    EXPECT_EQ(a.PodcastSeason, b.PodcastSeason);
    EXPECT_EQ(a.PodcastEpisodeType, b.PodcastEpisodeType);
    EXPECT_EQ(a.PodcastImage, b.PodcastImage);
    EXPECT_EQ(a.ContentEncoded, b.ContentEncoded);
}

class ExportRoundTrip : public ::testing::TestWithParam<const char *>
{
};

TEST_P(ExportRoundTrip, ReadsBackTheSameEntries)
{
    const auto items = sampleEntries();
    // Plain pointers for the export; the entries stay owned by items, which has to outlive the
    // call.
    std::vector<const TFeedItem *> pointers;
    for (const auto &item : items)
        pointers.push_back(item.get());
    // The extension comes from the test parameter and is what tells the export which format to
    // write.
    const fs::path file = scratchDir() / (std::string("export.") + GetParam());
    ExportEntries(file.string(), pointers);

    const SheetReadResult read = ReadSpreadsheetFile(file.string());
    const ColumnMapping mapping = GuessColumnMapping(read.data);
    // A column without a field would be dropped by the conversion, so each exported header has to
    // be recognised.
    for (const EntryField field : mapping.columns)
        EXPECT_NE(field, EntryField::None);
    const RowConversion back = ConvertRows(read.data, mapping);
    EXPECT_TRUE(back.problems.empty());
    // Ends the test on a different count, because the loop below indexes both lists together.
    ASSERT_EQ(back.items.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        expectSameEntry(*back.items[i], *items[i]);
    fs::remove(file);
}

// The upper-case extension is a case of its own: it must work like the lower-case one.
INSTANTIATE_TEST_SUITE_P(Formats, ExportRoundTrip, ::testing::Values("csv", "xlsx", "XLSX"));

// A part of a zip file as bytes.
std::string zipPart(const fs::path &file, const char *name)
{
    // Returns an empty string when the archive or the part cannot be opened, so callers have to
    // check for expected content before they draw conclusions from what is absent.
    int error = 0;
    zip_t *archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    std::string bytes;
    if (zip_file_t *part = zip_fopen(archive, name, 0)) {
        char buffer[4096];
        zip_int64_t got = 0;
        // zip_fread returns 0 at the end and a negative value on an error; both end the loop.
        while ((got = zip_fread(part, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
        zip_fclose(part);
    }
    zip_close(archive);
    return bytes;
}

// The editor runs in the user's locale; a German one must not reach the numbers of a file.
TEST(Export, XlsxNumbersIgnoreAGermanLocale)
{
    // Stays in force until the end of the test, so the export and the reading back both run under
    // the German locale.
    const test::ScopedGermanLocale german;
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is missing and localedef (Debian package locales) could "
                        "not build it";
    // Makes sure that the C library really writes "1,5" now. Otherwise the test would pass without
    // having tried anything.
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the locale does not write decimal commas";

    const auto items = sampleEntries();
    const fs::path file = scratchDir() / "deutsch.xlsx";
    ExportEntries(file.string(), {items[0].get(), items[1].get()});
    const std::string sheetXml = zipPart(file, "xl/worksheets/sheet1.xml");
    // Without a single number in the sheet, the search for commas below would find nothing and
    // prove nothing.
    ASSERT_NE(sheetXml.find("<v>"), std::string::npos);
    std::smatch comma;
    // Looks for a comma inside one value element; commas in ordinary texts elsewhere in the sheet
    // do not matter.
    EXPECT_FALSE(std::regex_search(sheetXml, comma, std::regex("<v>[^<]*,[^<]*</v>")))
        << comma.str();

    const SheetReadResult read = ReadSpreadsheetFile(file.string());
    const RowConversion back = ConvertRows(read.data, GuessColumnMapping(read.data));
    EXPECT_TRUE(back.problems.empty());
    ASSERT_EQ(back.items.size(), 2u);
    EXPECT_NEAR(back.items[0]->pubDate, items[0]->pubDate, 1.0 / 86400 / 100);
    fs::remove(file);
}

// A spreadsheet sums sizes and sorts by episode only over number cells; what is not a
// plain whole number stays text and comes back as it was.
TEST(Export, XlsxWritesNumericColumnsAsNumbers)
{
    std::vector<std::unique_ptr<TFeedItem>> items;
    // The first entry has whole numbers in all three places. In the second, "1:02:03" is not a
    // number, and "007" would lose its zeros if it were stored as one.
    for (const auto &[size, duration, episode] :
         {std::tuple{"24986239", "2712", "12"}, std::tuple{"1000", "1:02:03", "007"}}) {
        auto item = std::make_unique<TFeedItem>();
        item->Title = "4711"; // a text column keeps a number as text
        item->EnclosureSize = size;
        item->PodcastDuration = duration;
        item->PodcastEpisode = episode;
        item->PodcastSeason = "3";
        items.push_back(std::move(item));
    }
    const fs::path file = scratchDir() / "zahlen.xlsx";
    ExportEntries(file.string(), {items[0].get(), items[1].get()});
    const SheetReadResult read = ReadSpreadsheetFile(file.string());
    const ColumnMapping mapping = GuessColumnMapping(read.data);
    // Finds a cell by its field, so the test does not depend on the order of the export's columns.
    // Row 0 is the header and entries start at 1; at() turns a missing row or column into an
    // exception.
    auto cell = [&](std::size_t row, EntryField field) -> const SheetCell & {
        const auto column = static_cast<std::size_t>(
            std::find(mapping.columns.begin(), mapping.columns.end(), field) -
            mapping.columns.begin());
        return read.data.rows.at(row).at(column);
    };
    ASSERT_EQ(read.data.rows.size(), 3u);
    // Compares an optional with a plain value, so a cell without a number fails as well.
    EXPECT_EQ(cell(1, EntryField::EnclosureSize).number, 24986239.0);
    EXPECT_EQ(cell(1, EntryField::Duration).number, 2712.0);
    EXPECT_EQ(cell(1, EntryField::Episode).number, 12.0);
    EXPECT_EQ(cell(1, EntryField::Season).number, 3.0);
    EXPECT_EQ(cell(2, EntryField::EnclosureSize).number, 1000.0);
    EXPECT_FALSE(cell(2, EntryField::Duration).number);
    EXPECT_EQ(cell(2, EntryField::Duration).text, "1:02:03");
    EXPECT_FALSE(cell(2, EntryField::Episode).number);
    EXPECT_FALSE(cell(1, EntryField::Title).number);

    const RowConversion back = ConvertRows(read.data, mapping);
    EXPECT_TRUE(back.problems.empty());
    ASSERT_EQ(back.items.size(), 2u);
    // Number cells must also convert back to the very strings they came from, "24986239" and not a
    // form with a decimal point or an exponent.
    for (std::size_t i = 0; i < 2; ++i)
        expectSameEntry(*back.items[i], *items[i]);
    fs::remove(file);
}

TEST(Export, CsvGuardsFormulasAndQuotesWhatNeedsIt)
{
    SheetData sheet;
    sheet.rows = {{{"=A1", {}}, {"a;b", {}}, {"x\"y", {}}, {"plain", {}}}};
    // The whole text is pinned: a UTF-8 BOM first, an apostrophe before the formula, quotes around
    // the field with the separator, inner quotes doubled, no quotes where none are needed, and CR
    // LF at the end.
    EXPECT_EQ(CsvText(sheet), "\xEF\xBB\xBF'=A1;\"a;b\";\"x\"\"y\";plain\r\n");
}

TEST(Export, XlsxRefusesTextsThatACellCannotHold)
{
    auto item = std::make_unique<TFeedItem>();
    item->Title = "lang";
    // An Excel cell holds at most 32767 characters. The export has to refuse longer texts rather
    // than cut them.
    item->Description = std::string(40000, 'x');
    const fs::path file = scratchDir() / "long.xlsx";
    // Stands for an earlier export under the same name, so the test can tell whether the failed
    // one touched it.
    std::ofstream(file) << "alt";
    EXPECT_THROW(ExportEntries(file.string(), {item.get()}), ESheetError);
    EXPECT_EQ(readBytes(file), "alt"); // the old file stays
    fs::remove(file);
}

} // namespace
