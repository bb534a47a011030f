// Format detection, limits, file access and the CSV reader.

#include "spreadsheet.h"

#include "xmlio/progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace castrel {

// Texts with numbered placeholders; the arguments of a throw fill them by position. There is no
// default branch, so a compiler that checks switches over enums can point out a new code without a
// text.
const char *SheetErrorTemplate(SheetErrorCode code)
{
    switch (code) {
    case SheetErrorCode::Other:
        break;
    case SheetErrorCode::TooManyRows:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages",
            "Die Tabelle hat mehr als %1 Zeilen; so viele können nicht eingelesen werden.");
    case SheetErrorCode::TooManyColumns:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages",
            "Die Tabelle hat mehr als %1 Spalten; so viele können nicht eingelesen werden.");
    // In the size errors the placeholder takes a finished text with its unit, as megabytes() makes
    // it, while the row and column errors take a bare number.
    case SheetErrorCode::CellTooLarge:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages",
            "Eine Zelle der Tabelle ist größer als %1; die Datei wird nicht eingelesen.");
    case SheetErrorCode::TooMuchText:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages",
            "Die Tabelle enthält mehr als %1 Text; die Datei wird nicht eingelesen.");
    case SheetErrorCode::FileTooLarge:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages",
            "Die Datei ist größer als %1; so große Tabellen können nicht eingelesen werden.");
    case SheetErrorCode::MissingSharedText:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Tabelle ist beschädigt: Eine Zelle verweist auf einen "
                                      "Text, den es in der Datei nicht gibt.");
    case SheetErrorCode::InvalidXml:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Tabelle ist beschädigt: %1 ist kein gültiges XML.");
    // Takes two arguments: the part of the file first, then the size limit.
    case SheetErrorCode::UnpackedTooLarge:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages",
            "Die Tabelle ist beschädigt oder zu groß: %1 wäre entpackt größer als %2.");
    case SheetErrorCode::CannotUnpack:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Tabelle ist beschädigt: %1 kann nicht entpackt werden.");
    case SheetErrorCode::BrokenXlsx:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages",
            "Die Datei ist keine gültige Excel-Arbeitsmappe (.xlsx) oder ist beschädigt.");
    case SheetErrorCode::BrokenOds:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages",
            "Die Datei ist keine gültige OpenDocument-Tabelle (.ods) oder ist beschädigt.");
    case SheetErrorCode::NoWorksheet:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Excel-Arbeitsmappe enthält keine Tabelle (%1 fehlt).");
    case SheetErrorCode::NoOdsContent:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages", "Die OpenDocument-Tabelle enthält keinen Inhalt (content.xml fehlt).");
    case SheetErrorCode::TooManyTexts:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages", "Die Tabelle enthält mehr Texte, als eingelesen werden können.");
    case SheetErrorCode::FileOpen:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Datei \"%1\" kann nicht geöffnet werden.");
    case SheetErrorCode::FileRead:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Datei \"%1\" kann nicht gelesen werden.");
    case SheetErrorCode::FileCreate:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Datei \"%1\" kann nicht angelegt werden.");
    case SheetErrorCode::FileSave:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Datei \"%1\" kann nicht gespeichert werden.");
    case SheetErrorCode::FileSaveReason:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Datei \"%1\" kann nicht gespeichert werden: %2");
    case SheetErrorCode::FileWrite:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages", "Die Datei \"%1\" kann nicht gespeichert werden: Schreibfehler");
    // The limit is written out in the text and has to be changed together with kXlsxMaxCellChars
    // in sheet_writer.cpp. The argument is the 1-based row.
    case SheetErrorCode::XlsxTextTooLong:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Zeile %1: Ein Text ist länger als die 32.767 Zeichen, die "
                                      "eine Excel-Zelle fasst; bitte als CSV exportieren.");
    // Takes no argument; the number repeats kXlsxMaxRows in sheet_writer.cpp.
    case SheetErrorCode::XlsxTooManyRows:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages",
            "Eine Excel-Tabelle fasst höchstens 1.048.576 Zeilen; bitte als CSV exportieren.");
    case SheetErrorCode::NoTemporaryFile:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Es kann keine temporäre Datei angelegt werden.");
    }
    // Reached by Other: its single argument is the whole message.
    return "%1";
}

// Throwers give just the code and the arguments; the text follows from the code, so the two cannot
// disagree.
ESheetError::ESheetError(SheetErrorCode code, std::vector<std::string> arguments)
    : CoreError(ErrorDomain::Sheet, static_cast<int>(code), SheetErrorTemplate(code),
                std::move(arguments))
{}

namespace {

// The shift divides by 1,048,576 and rounds down: 67,108,864 bytes read "64 MB", and one and a
// half megabytes read "1 MB".
std::string megabytes(std::uint64_t bytes)
{
    return std::to_string(bytes >> 20) + " MB";
}

// substr stops at the end of the text, so a text shorter than the prefix, even an empty one,
// simply compares unequal.
bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

// The width of the widest row. Rows differ in length because SetCell extends a row just as far as
// its last filled cell; without rows the result is 0.
std::size_t SheetData::ColumnCount() const
{
    std::size_t count = 0;
    for (const SheetRow &row : rows)
        count = std::max(count, row.size());
    return count;
}

// ---------------------------------------------------------------------------------------
// SheetBuilder

void SheetBuilder::TooManyRows() const
{
    throw ESheetError(SheetErrorCode::TooManyRows, {std::to_string(m_limits.maxRows)});
}

// Sets the row that the following SetCell calls fill, so it has to come before them. The index is
// 0-based: with a limit of 10 rows, index 9 is the last one accepted.
void SheetBuilder::StartRow(std::size_t index)
{
    if (index >= m_limits.maxRows)
        TooManyRows();
    // Rows are made only once a cell with content arrives: sheets often describe a
    // million formatted but empty rows.
    m_currentRow = index;
    // Progress is reported at most once per 1000 rows: after a report at row 3000 the next comes
    // at 4000 or at the first later row. Rows may be skipped, so the test is for a distance and
    // not for a multiple.
    if (index >= m_reportedRow + 1000) {
        m_reportedRow = index;
        ReportProgress(index, 0);
    }
}

// Separate from SetCell so that a reader can stop while a cell is still growing, before a huge
// text has been collected in full.
void SheetBuilder::CheckCellSize(std::size_t bytes) const
{
    if (bytes > m_limits.maxCellBytes)
        throw ESheetError(SheetErrorCode::CellTooLarge, {megabytes(m_limits.maxCellBytes)});
}

// Puts a cell into the row chosen by StartRow. Empty cells return before any limit is tested, so
// formatted but empty columns far to the right neither raise an error nor widen the row.
void SheetBuilder::SetCell(std::size_t column, SheetCell cell)
{
    if (cell.IsEmpty())
        return;
    if (column >= m_limits.maxColumns)
        throw ESheetError(SheetErrorCode::TooManyColumns, {std::to_string(m_limits.maxColumns)});
    CheckCellSize(cell.text.size());
    // The sum only grows: a cell set twice counts with both texts.
    m_textBytes += cell.text.size();
    if (m_textBytes > m_limits.maxTotalTextBytes)
        throw ESheetError(SheetErrorCode::TooMuchText, {megabytes(m_limits.maxTotalTextBytes)});
    // Rows skipped since the last filled one are created empty here, so the index in the table
    // stays the row number of the sheet. After row 0, a cell in row 4 also creates rows 1 to 3.
    if (m_data.rows.size() <= m_currentRow)
        m_data.rows.resize(m_currentRow + 1);
    SheetRow &row = m_data.rows[m_currentRow];
    if (row.size() <= column) {
        // Rows of a table are mostly alike: one allocation per row instead of one per cell.
        if (row.empty())
            row.reserve(std::max(column + 1, m_typicalColumns));
        row.resize(column + 1);
        // Remembers the widest row so far as the size to reserve for the next new row.
        m_typicalColumns = std::max(m_typicalColumns, row.size());
    }
    row[column] = std::move(cell);
}

// Moves the table out, so the builder is not to be filled or asked again afterwards. Empty rows
// after the last filled one are not part of the table.
SheetData SheetBuilder::Finish()
{
    return std::move(m_data);
}

// ---------------------------------------------------------------------------------------
// Dates

double SerialFromParts(int year, int month, int day, int hour, int minute, double second)
{
    // Days from the civil calendar (proleptic Gregorian), counted from 1970-01-01.
    const int y = year - (month <= 2 ? 1 : 0);
    // Division in C++ rounds towards zero; taking 399 off a negative year first makes it round
    // down, so the year within the 400-year era stays between 0 and 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // Months count from March as 0 to February as 11, and January and February belong to the year
    // before. The leap day thus falls at the end of the year and shifts no other month.
    const int mp = (month + 9) % 12;
    // (153 * mp + 2) / 5 gives the days before the month, counted from March: 0 for March, 31 for
    // April, 61 for May. The day is not checked against the month: 30 February 2024 yields the
    // same serial as 1 March.
    const int doy = (153 * mp + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, 719468 the days from 1 March of year 0 to
    // 1970-01-01. For 18 March 2024: era 5, year 24 of the era, day 17 of the year, so doe = 8760
    // + 6 - 0 + 17 = 8783 and days1970 = 730485 + 8783 - 719468 = 19800.
    const long long days1970 = static_cast<long long>(era) * 146097 + doe - 719468;
    constexpr long long kDays1899To1970 = 25569;
    // Adding 25569 moves the count to the spreadsheet epoch, and the time becomes a fraction of a
    // day. 18 March 2024, 9:30 gives 19800 + 25569 = 45369, plus 34200 / 86400, about 45369.39583.
    return static_cast<double>(days1970 + kDays1899To1970) +
           (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

// ---------------------------------------------------------------------------------------
// Detection and dispatch

SheetFormat DetectSheetFormat(std::string_view bytes)
{
    // The signature of a ZIP archive, the container of both .xlsx and .ods.
    if (startsWith(bytes, "PK\x03\x04")) {
        // An OpenDocument file names its type in the first, stored entry "mimetype".
        if (bytes.substr(0, 200).find("application/vnd.oasis.opendocument.spreadsheet") !=
            std::string_view::npos)
            return SheetFormat::Ods;
        // Any other ZIP archive counts as a workbook here; its contents are not looked at for this
        // decision.
        return SheetFormat::Xlsx;
    }
    // Detection never looks beyond these 4096 bytes. ReadSpreadsheetFile relies on that when it
    // passes just the head of a file.
    std::string_view head = bytes.substr(0, 4096);
    if (startsWith(head, "\xEF\xBB\xBF"))
        head.remove_prefix(3);
    // The first character that is not blank must be "<". Otherwise a CSV file that mentions
    // "<Workbook" in a cell would be taken for XML. An empty or blank head leaves npos and falls
    // through to CSV.
    const std::size_t first = head.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && head[first] == '<' &&
        (head.find("urn:schemas-microsoft-com:office:spreadsheet") != std::string_view::npos ||
         head.find("<Workbook") != std::string_view::npos ||
         head.find("progid=\"Excel.Sheet\"") != std::string_view::npos))
        return SheetFormat::SpreadsheetML;
    // CSV has no signature, so everything unrecognised ends here, including an empty input.
    return SheetFormat::Csv;
}

// Reads a table already in memory. A format set in the options is taken without looking at the
// bytes; the result names the format that was used.
SheetReadResult ReadSpreadsheet(std::string_view bytes, const SheetReadOptions &options)
{
    if (bytes.size() > options.limits.maxPartBytes)
        throw ESheetError(SheetErrorCode::FileTooLarge, {megabytes(options.limits.maxPartBytes)});
    SheetReadResult result;
    result.format =
        options.format == SheetFormat::Detect ? DetectSheetFormat(bytes) : options.format;
    switch (result.format) {
    case SheetFormat::SpreadsheetML:
        result.data = ReadSpreadsheetML(bytes, options.limits);
        break;
    case SheetFormat::Xlsx:
        result.data = ReadXlsx(bytes, options.limits);
        break;
    case SheetFormat::Ods:
        result.data = ReadOds(bytes, options.limits);
        break;
    case SheetFormat::Csv:
    case SheetFormat::Detect:
        // DetectSheetFormat never returns Detect; the label completes the switch, and the result
        // then says CSV.
        result.format = SheetFormat::Csv;
        // ReadCsv takes both by reference and replaces "detect" with what it found. The caller can
        // thus read the encoding and separator actually used from the result.
        result.encoding = options.encoding;
        result.separator = options.separator;
        result.data = ReadCsv(bytes, result.encoding, result.separator, options.limits);
        break;
    }
    return result;
}

// Checks the size before anything is loaded, then reads the head to choose between streaming and
// loading the whole file.
SheetReadResult ReadSpreadsheetFile(const std::string &fileName, const SheetReadOptions &options)
{
    namespace fs = std::filesystem;
    const fs::path path = fs::u8path(fileName);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // A missing file shows up as an error from file_size; directories and devices are turned away
    // by the second test.
    if (error || !fs::is_regular_file(path, error))
        throw ESheetError(SheetErrorCode::FileOpen, {fileName});
    if (size > options.limits.maxPartBytes)
        throw ESheetError(SheetErrorCode::FileTooLarge, {megabytes(options.limits.maxPartBytes)});
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ESheetError(SheetErrorCode::FileOpen, {fileName});
    // An XML spreadsheet is read as a stream: it is by far the largest of the formats.
    std::string head(static_cast<std::size_t>(std::min<std::uintmax_t>(size, 4096)), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // The head gives the same answer as the whole file would, since detection is limited to the
    // first 4096 bytes.
    const SheetFormat format =
        options.format == SheetFormat::Detect ? DetectSheetFormat(head) : options.format;
    if (format == SheetFormat::SpreadsheetML) {
        in.seekg(0);
        SheetReadResult result;
        result.format = format;
        result.data = ReadSpreadsheetML(in, fileName, options.limits);
        return result;
    }
    // Back to the start, because the head has already been consumed. ReadSpreadsheet then repeats
    // the detection on the full bytes.
    in.seekg(0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Fewer bytes than the size said, for example because the file was shortened in between, count
    // as a read error; a truncated table is not passed on.
    if (static_cast<std::uint64_t>(in.gcount()) != size)
        throw ESheetError(SheetErrorCode::FileRead, {fileName});
    return ReadSpreadsheet(bytes, options);
}

// ---------------------------------------------------------------------------------------
// CSV: encodings

namespace {

// Windows-1252 at 0x80 to 0x9F; 0 where the code page leaves a byte undefined.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one code point in one to four bytes: the lead byte carries the length and the top bits,
// each further byte six bits. U+00E4 becomes C3 A4, U+20AC becomes E2 82 AC. Surrogates are not
// checked here, so callers must replace them first.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

// Length of the valid UTF-8 sequence at pos, or 0.
std::size_t utf8SequenceLength(std::string_view s, std::size_t pos)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
    // pos must lie inside the text, since the first byte is read without a check.
    const unsigned char lead = b(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    char32_t c = 0;
    // C0 and C1 are missing from the lead bytes because they could only encode ASCII in two bytes;
    // that settles overlong pairs, and the test below covers the longer forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this test also keeps the loop from
    // reading past the end.
    if (pos + length > s.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((b(i) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (b(i) & 0x3F);
    }
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    // F4 is a valid lead byte, yet F4 90 80 80 would give 0x110000, beyond the last code point.
    // UTF-16 surrogates are not characters in UTF-8 either.
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

bool isValidUtf8(std::string_view s)
{
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t length = utf8SequenceLength(s, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

// Expects the bytes without a byte-order mark; a mark left in would come out as U+FEFF at the
// start of the first cell.
std::string utf16ToUtf8(std::string_view bytes, bool littleEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) {
        const auto lo = static_cast<unsigned char>(bytes[i + (littleEndian ? 0 : 1)]);
        const auto hi = static_cast<unsigned char>(bytes[i + (littleEndian ? 1 : 0)]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        // A high surrogate needs two more bytes after its own. D83D DE00 combine to 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. The extra step of 2 skips the low half, and the loop
        // adds its own 2.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // A surrogate without its partner becomes U+FFFD, and the unit after it is read afresh, so
        // one damaged unit does not swallow its neighbour.
        appendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? kReplacement : u);
    }
    // A single byte left at the end is half a unit; it is shown as a replacement character instead
    // of being dropped silently.
    if (bytes.size() % 2 != 0)
        appendUtf8(out, kReplacement);
    return out;
}

} // namespace

// Goes from certain to likely: byte-order marks, then the pattern of zero bytes, then UTF-8
// validity. The zeros must be tested before UTF-8, because a zero byte is valid UTF-8 too. Latin1
// is never the answer; it has to be chosen explicitly.
CsvEncoding DetectCsvEncoding(std::string_view bytes)
{
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        return CsvEncoding::Utf8;
    if (startsWith(bytes, "\xFF\xFE"))
        return CsvEncoding::Utf16LE;
    if (startsWith(bytes, "\xFE\xFF"))
        return CsvEncoding::Utf16BE;
    // UTF-16 without a mark: text in Latin letters has a zero in every other byte.
    const std::string_view sample = bytes.substr(0, 4096);
    std::size_t evenZeros = 0, oddZeros = 0;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        if (sample[i] == '\0')
            ++((i % 2 == 0) ? evenZeros : oddZeros);
    }
    const std::size_t pairs = sample.size() / 2;
    // Little endian puts the zero high byte second, at odd positions. More than 30 % of the pairs
    // must have it there and fewer than 10 % at the other place: in a full sample of 2048 pairs,
    // at least 615 odd zeros and at most 204 even ones.
    if (pairs > 0 && oddZeros * 10 > pairs * 3 && evenZeros * 10 < pairs)
        return CsvEncoding::Utf16LE;
    if (pairs > 0 && evenZeros * 10 > pairs * 3 && oddZeros * 10 < pairs)
        return CsvEncoding::Utf16BE;
    // Checks all the bytes and not just the sample, since the first umlaut may come late in the
    // file. Pure ASCII counts as UTF-8.
    return isValidUtf8(bytes) ? CsvEncoding::Utf8 : CsvEncoding::Windows1252;
}

// A byte-order mark is removed only if it fits the encoding. Damaged input does not raise an
// error; it yields U+FFFD in the affected places.
std::string CsvBytesToUtf8(std::string_view bytes, CsvEncoding encoding)
{
    if (encoding == CsvEncoding::Detect)
        encoding = DetectCsvEncoding(bytes);
    std::string out;
    switch (encoding) {
    case CsvEncoding::Utf16LE:
        if (startsWith(bytes, "\xFF\xFE"))
            bytes.remove_prefix(2);
        return utf16ToUtf8(bytes, true);
    case CsvEncoding::Utf16BE:
        if (startsWith(bytes, "\xFE\xFF"))
            bytes.remove_prefix(2);
        return utf16ToUtf8(bytes, false);
    case CsvEncoding::Utf8:
    case CsvEncoding::Detect:
        if (startsWith(bytes, "\xEF\xBB\xBF"))
            bytes.remove_prefix(3);
        out.reserve(bytes.size());
        for (std::size_t pos = 0; pos < bytes.size();) {
            const std::size_t length = utf8SequenceLength(bytes, pos);
            if (length == 0) {
                // One replacement per bad byte, then a new try at the next one. "Größe" in
                // Windows-1252 read as UTF-8 gives "Gr", two replacement characters and "e".
                appendUtf8(out, kReplacement);
                ++pos;
            } else {
                out.append(bytes.substr(pos, length));
                pos += length;
            }
        }
        return out;
    case CsvEncoding::Windows1252:
    case CsvEncoding::Latin1:
        // Letters beyond ASCII grow to two bytes or more; the extra eighth is an estimate that
        // saves reallocations, not a limit.
        out.reserve(bytes.size() + bytes.size() / 8);
        for (const char ch : bytes) {
            const auto b = static_cast<unsigned char>(ch);
            char32_t c = b;
            // Only 0x80 to 0x9F differ between the two encodings: 0x80 is the euro sign in
            // Windows-1252 and a control character in Latin1. For the other bytes the value is
            // already the code point.
            if (encoding == CsvEncoding::Windows1252 && b >= 0x80 && b <= 0x9F)
                c = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : kReplacement;
            appendUtf8(out, c);
        }
        return out;
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// CSV: separator and fields

namespace {

// The order matters: on a full tie in DetectCsvSeparator the earlier candidate wins.
constexpr std::array<char, 4> kSeparators = {';', ',', '\t', '|'};

// Counts of each candidate per line over the first lines, quotes respected.
std::vector<std::array<std::size_t, kSeparators.size()>> separatorCounts(std::string_view text)
{
    // Starts with one line, so that the caller may use front() even for an empty text.
    std::vector<std::array<std::size_t, kSeparators.size()>> lines(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && lines.size() <= 30; ++i) {
        const char c = text[i];
        if (c == '"') {
            // A doubled quote inside a quoted field flips the state twice and so leaves it as it
            // was.
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else if (!quoted) {
            for (std::size_t k = 0; k < kSeparators.size(); ++k) {
                if (c == kSeparators[k])
                    ++lines.back()[k];
            }
        }
    }
    // A last line cut off by the sample, or the empty line after a final line break.
    if (lines.size() > 1)
        lines.pop_back();
    // At most 30 lines come back: the loop stops once the 31st has been opened, and that one is
    // removed again.
    return lines;
}

} // namespace

// For each candidate, counts how many lines have as many of it as the first line; the most
// agreement wins, then the higher count. With "Titel;Datum;Ort, Land" above "A;B;C", the semicolon
// agrees on 2 lines and the comma on 1.
char DetectCsvSeparator(std::string_view utf8)
{
    // The sample may end in the middle of a UTF-8 sequence without effect, because the search
    // compares ASCII characters only.
    const auto lines = separatorCounts(utf8.substr(0, 64 * 1024));
    char best = ';';
    std::size_t bestAgreeing = 0, bestCount = 0;
    for (std::size_t k = 0; k < kSeparators.size(); ++k) {
        const std::size_t count = lines.front()[k];
        // A candidate missing from the first line is out, however often it comes later. If none is
        // there, as in a table of one column, the semicolon stays.
        if (count == 0)
            continue;
        std::size_t agreeing = 0;
        for (const auto &line : lines) {
            if (line[k] == count)
                ++agreeing;
        }
        if (agreeing > bestAgreeing || (agreeing == bestAgreeing && count > bestCount)) {
            best = kSeparators[k];
            bestAgreeing = agreeing;
            bestCount = count;
        }
    }
    return best;
}

// Reads character by character and hands filled fields to a SheetBuilder. Encoding and separator
// are input and output: a value that asks for detection is replaced by the one found.
SheetData ReadCsv(std::string_view bytes, CsvEncoding &encoding, char &separator,
                  const SheetLimits &limits)
{
    if (encoding == CsvEncoding::Detect)
        encoding = DetectCsvEncoding(bytes);
    // Conversion comes before the search for the separator, which needs UTF-8; in UTF-16 the zero
    // bytes would get in the way.
    const std::string text = CsvBytesToUtf8(bytes, encoding);
    if (separator == 0)
        separator = DetectCsvSeparator(text);

    SheetBuilder builder(limits);
    std::size_t row = 0, column = 0;
    std::string field;
    bool quoted = false;    // inside quotes
    bool wasQuoted = false; // the field began with a quote
    bool rowHasContent = false;

    const auto endField = [&] {
        // Cells that a spreadsheet would run as formulas are written with a leading
        // apostrophe on export; it is not part of the value.
        if (field.size() >= 2 && field[0] == '\'' &&
            std::string_view("=+-@").find(field[1]) != std::string_view::npos)
            field.erase(0, 1);
        if (!field.empty()) {
            // The builder hears of a row at its first filled field. Empty lines still advance the
            // row counter, so later rows keep their number.
            if (!rowHasContent)
                builder.StartRow(row);
            rowHasContent = true;
            builder.SetCell(column, SheetCell{std::move(field), std::nullopt});
        }
        // After the move the string's content is unspecified; clearing it makes it empty for the
        // next field, and it does the same after an empty one.
        field.clear();
        wasQuoted = false;
        ++column;
    };
    const auto endRow = [&] {
        // The last field of a line has no separator after it, so it is closed here, before the row
        // number changes.
        endField();
        ++row;
        column = 0;
        rowHasContent = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // Two quotes stand for one, and the second is skipped: "a ""b""" in the file
                // becomes a "b".
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == '\r') {
                if (i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                // Line breaks inside quotes belong to the value and do not start a row. CR LF and
                // a lone CR are both stored as a single line feed.
                field += '\n';
            } else {
                field += c;
            }
            // Tested for each character, so that a quote never closed, which takes in the rest of
            // the file, stops at the cell limit. The comparison spares a call per character.
            if (field.size() > limits.maxCellBytes)
                builder.CheckCellSize(field.size());
            continue;
        }
        // A quote opens a quoted field only at its very beginning; later it is an ordinary
        // character, so 5" stays 5". Text after a closing quote is appended: "ab"c gives abc.
        if (c == '"' && field.empty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRow();
        } else {
            field += c;
            if (field.size() > limits.maxCellBytes)
                builder.CheckCellSize(field.size());
        }
    }
    // Closes a last line that has no line break at its end. After a final line break all three
    // conditions are false and no further field is made.
    if (!field.empty() || column > 0 || wasQuoted)
        endField();
    return builder.Finish();
}

} // namespace castrel
