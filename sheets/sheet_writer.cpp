/*
 * Turns feed entries into a table and saves it as an .xlsx workbook or as CSV, depending on the
 * file name. ExportEntries is the way in: it builds the table, header row first, and passes it to
 * the workbook writer or to the CSV formatter. A workbook is built in a temporary file, closed,
 * read back as bytes and only then moved on. Both paths end in writeFile, which puts the finished
 * bytes in place of the target and turns errors of the file layer into ESheetError, so an export
 * that fails while the table is being formatted leaves the target untouched.
 */
#include "sheet_writer.h"

#include "entry_columns.h"
#include "xmlio/feed_error.h"
#include "xmlio/save_file.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>

#include <locale.h>
#include <unistd.h>

namespace castrel {

namespace {

// Looks for what ReadCsv would take for structure: separator, quote or line break. Blanks at
// either end call for quotes as well.
bool needsQuotes(const std::string &text)
{
    return text.find_first_of(";\"\r\n") != std::string::npos ||
           (!text.empty() && (text.front() == ' ' || text.back() == ' '));
}

// The same four characters stand in ReadCsv, which takes the apostrophe off again; change both
// together. Harmless text counts too: "-5 Grad" is written as "'-5 Grad".
bool looksLikeFormula(const std::string &text)
{
    return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
}

// A temporary file that is removed again, whatever happens.
class TempFile
{
public:
    TempFile()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "castrel-export-XXXXXX").string();
        // mkstemp creates the file and replaces the X's in the pattern with the actual name. The
        // descriptor is closed at once because the workbook library opens the file by its path.
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            throw ESheetError(SheetErrorCode::NoTemporaryFile, {});
        ::close(fd);
        m_path = pattern;
    }
    ~TempFile()
    {
        // With an error code, remove does not throw, which a destructor must not do while another
        // exception is under way.
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    // A copy would delete the same file a second time, possibly while the other object still uses
    // it.
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;
    const std::string &Path() const { return m_path; }

private:
    std::string m_path;
};

// libxlsxwriter writes numbers with printf, which follows LC_NUMERIC: in the editor, which
// runs in the user's locale, a German one would give date cells a decimal comma that no
// spreadsheet program reads. While it exists, this thread formats in the C locale.
class CNumericFormat
{
public:
    CNumericFormat() : m_c(::newlocale(LC_ALL_MASK, "C", nullptr))
    {
        // The C locale is built in: only a lack of memory fails here, and then the workbook
        // cannot be written either.
        if (!m_c)
            throw std::bad_alloc();
        m_previous = ::uselocale(m_c);
    }
    // The previous locale goes back into use first, since a locale must not be freed while the
    // thread still uses it.
    ~CNumericFormat()
    {
        ::uselocale(m_previous);
        ::freelocale(m_c);
    }
    CNumericFormat(const CNumericFormat &) = delete;
    CNumericFormat &operator=(const CNumericFormat &) = delete;

private:
    locale_t m_c;
    locale_t m_previous = nullptr;
};

// Closes the workbook when an exception leaves WriteXlsxFile early. The result is dropped here;
// the normal path closes by hand to see it.
struct WorkbookCloser
{
    void operator()(lxw_workbook *workbook) const { workbook_close(workbook); }
};

[[noreturn]] void xlsxFailed(const std::string &fileName, lxw_error error)
{
    throw ESheetError(SheetErrorCode::FileSaveReason, {fileName, lxw_strerror(error)});
}

// Saves the bytes in place of the file; a failure of the file layer becomes the sheet's
// error with the same message.
void writeFile(const std::string &fileName, const std::string &bytes)
{
    try {
        WriteFileAtomically(fileName, bytes);
    } catch (const EFeedError &e) {
        // Each file error maps to the sheet error with the matching placeholders. FileSaveReason
        // hands the arguments on unchanged, so they must be file name, then reason.
        if (e.code() == FeedErrorCode::FileWrite)
            throw ESheetError(SheetErrorCode::FileWrite, {fileName});
        if (e.code() == FeedErrorCode::FileSave)
            throw ESheetError(SheetErrorCode::FileSaveReason, e.arguments());
        // The template of Other is just "%1", so the original message comes through as it is.
        throw ESheetError(SheetErrorCode::Other, {e.what()});
    } catch (const std::exception &e) {
        throw ESheetError(SheetErrorCode::Other, {e.what()});
    }
}

constexpr std::size_t kXlsxMaxRows = 1048576;
constexpr std::size_t kXlsxMaxCellChars = 32767;

// Counts the bytes that do not continue a UTF-8 sequence, which gives characters instead of bytes:
// "Größe" has 7 bytes and counts as 5.
std::size_t utf8Length(const std::string &text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

std::string CsvText(const SheetData &sheet)
{
    std::string out = "\xEF\xBB\xBF";
    for (const SheetRow &row : sheet.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                out += ';';
            std::string text = row[c].text;
            // The apostrophe goes in before the test for quotes, so it ends up inside them: =A1;B
            // becomes "'=A1;B".
            if (looksLikeFormula(text))
                text.insert(0, 1, '\'');
            if (!needsQuotes(text)) {
                out += text;
                continue;
            }
            out += '"';
            for (const char ch : text) {
                if (ch == '"')
                    out += '"';
                out += ch;
            }
            out += '"';
        }
        out += "\r\n";
    }
    return out;
}

void WriteXlsxFile(const std::string &fileName, const SheetData &sheet,
                   const std::vector<bool> &dateColumns)
{
    if (sheet.rows.size() > kXlsxMaxRows)
        throw ESheetError(SheetErrorCode::XlsxTooManyRows, {});
    // Destruction runs backwards: the workbook is closed first, then the locale restored, and the
    // temporary file is removed last.
    const TempFile temp;
    {
        const CNumericFormat numbers;
        lxw_workbook_options options{};
        // In this mode a finished row cannot be reopened, so cells must be written row by row from
        // the top, as the loops below do.
        options.constant_memory = LXW_TRUE; // rows go to the disk as they are written
        std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(
            workbook_new_opt(temp.Path().c_str(), &options));
        if (!workbook)
            throw ESheetError(SheetErrorCode::FileCreate, {fileName});
        lxw_worksheet *worksheet = workbook_add_worksheet(workbook.get(), "Einträge");
        lxw_format *bold = workbook_add_format(workbook.get());
        format_set_bold(bold);
        lxw_format *date = workbook_add_format(workbook.get());
        format_set_num_format(date, "dd.mm.yyyy hh:mm:ss");
        if (!worksheet)
            throw ESheetError(SheetErrorCode::FileCreate, {fileName});
        for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
            const SheetRow &row = sheet.rows[r];
            for (std::size_t c = 0; c < row.size(); ++c) {
                const SheetCell &cell = row[c];
                if (cell.IsEmpty())
                    continue;
                const auto rowIndex = static_cast<lxw_row_t>(r);
                const auto columnIndex = static_cast<lxw_col_t>(c);
                lxw_error error = LXW_NO_ERROR;
                if (cell.number) {
                    const bool isDate = c < dateColumns.size() && dateColumns[c];
                    error = worksheet_write_number(worksheet, rowIndex, columnIndex, *cell.number,
                                                   isDate ? date : nullptr);
                } else {
                    if (utf8Length(cell.text) > kXlsxMaxCellChars)
                        throw ESheetError(SheetErrorCode::XlsxTextTooLong, {std::to_string(r + 1)});
                    // Always as text: a title beginning with "=" is never a formula here.
                    error = worksheet_write_string(worksheet, rowIndex, columnIndex,
                                                   cell.text.c_str(), r == 0 ? bold : nullptr);
                }
                if (error != LXW_NO_ERROR)
                    xlsxFailed(fileName, error);
            }
        }
        // workbook_close frees the workbook even when it fails. The pointer is released first, or
        // the deleter would close it a second time.
        lxw_workbook *raw = workbook.release();
        const lxw_error closed = workbook_close(raw);
        if (closed != LXW_NO_ERROR)
            xlsxFailed(fileName, closed);
    }
    // The file is complete only after the close above, hence the inner block that ends before this
    // read.
    std::ifstream in(temp.Path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in.good() && !in.eof())
        throw ESheetError(SheetErrorCode::FileSave, {fileName});
    writeFile(fileName, bytes.str());
}

SheetData EntriesToSheet(const std::vector<const TFeedItem *> &items)
{
    SheetData sheet;
    sheet.rows.reserve(items.size() + 1);
    sheet.rows.push_back(HeaderRow());
    for (const TFeedItem *item : items)
        sheet.rows.push_back(EntryToRow(*item));
    return sheet;
}

void ExportEntries(const std::string &fileName, const std::vector<const TFeedItem *> &items)
{
    const SheetData sheet = EntriesToSheet(items);
    std::string extension = std::filesystem::u8path(fileName).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".xlsx") {
        std::vector<bool> dateColumns;
        // Walks the fields in the same order as the exported columns, so that each flag lines up
        // with its column.
        for (const EntryField field : AllEntryFields())
            dateColumns.push_back(field == EntryField::Date);
        WriteXlsxFile(fileName, sheet, dateColumns);
        return;
    }
    writeFile(fileName, CsvText(sheet));
}

} // namespace castrel
