// The XML spreadsheet formats: Excel 2003 XML on its own, and the zipped .xlsx and .ods.
// All of them go through the guarded XML reader of the feeds (no DTD, no external entity,
// no network) and are read as a stream, so that memory follows the cells kept, not the
// size of the file.

#include "spreadsheet.h"
#include "xmlio/xml_reader.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <memory>
#include <unordered_map>
#include <utility>

namespace castrel {

namespace {

// Cuts off a namespace prefix, so "ss:Index" and "Index" both give "Index" and the handlers do not
// depend on the prefix a program chose. The result points into the argument and lives no longer
// than its bytes.
std::string_view localName(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Returns the value of the first attribute with this local name, whatever its prefix. A missing
// attribute and an empty one both give an empty view, so callers cannot tell them apart.
std::string_view attribute(const XmlAttribute *attributes, std::size_t count,
                           std::string_view local)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (localName(attributes[i].name) == local)
            return attributes[i].value;
    }
    return {};
}

// A positive decimal number; 0 for anything else.
std::size_t positiveNumber(std::string_view text)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a", "-1", an empty text and a number too large for size_t
    // all give 0. Callers take 0 as "not given", which works because the indexes and counts read
    // this way start at 1.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

// Reads with a point as decimal sign, whatever the locale. Blanks around the number, a leading "+"
// or trailing characters give no number instead of a partial one.
std::optional<double> decimalNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan"; isfinite keeps them from becoming cell numbers.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "2024-03-01", "2024-03-01T10:30:00" and with fractions of a second, as a serial.
std::optional<double> isoDateSerial(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    // Reads a field of fixed width and fails when the text ends inside it or when the field is not
    // used up, so "3-" is not taken for month 3.
    const auto number = [&](std::size_t pos, std::size_t length, int &out) {
        if (pos + length > text.size())
            return false;
        const auto [end, error] =
            std::from_chars(text.data() + pos, text.data() + pos + length, out);
        return error == std::errc() && end == text.data() + pos + length;
    };
    // The order of the tests matters: the length is checked before text[4] and text[7] are
    // touched, and the first field has already refused an empty text.
    if (!number(0, 4, year) || text.size() < 10 || text[4] != '-' || !number(5, 2, month) ||
        text[7] != '-' || !number(8, 2, day))
        return std::nullopt;
    if (text.size() > 10) {
        if (text[10] != 'T' && text[10] != ' ')
            return std::nullopt;
        // Minutes are required once a time begins, seconds are not: "2024-03-01T10:30" has 16
        // characters and leaves second at 0.
        if (!number(11, 2, hour) || text.size() < 16 || text[13] != ':' || !number(14, 2, minute))
            return std::nullopt;
        if (text.size() > 16) {
            if (text[16] != ':')
                return std::nullopt;
            std::string_view rest = text.substr(17);
            // A zone is cut off and not applied, so the clock time stays as written: "15.5Z" gives
            // zone 4 and 15.5 seconds. Without a zone, npos takes the whole rest. A sign at the
            // very start leaves an empty text, which decimalNumber refuses.
            const std::size_t zone = rest.find_first_of("Z+-");
            const auto value = decimalNumber(rest.substr(0, zone));
            if (!value)
                return std::nullopt;
            second = *value;
        }
    }
    // Seconds up to just below 61 pass, which leaves room for a leap second. The day is compared
    // with 31 whatever the month, so "2024-02-30" gets through to SerialFromParts.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second >= 61)
        return std::nullopt;
    return SerialFromParts(year, month, day, hour, minute, second);
}

// "PT01H02M03S", the OpenDocument time of day, as a fraction of a day.
std::optional<double> isoDurationDays(std::string_view text)
{
    if (text.substr(0, 2) != "PT")
        return std::nullopt;
    double seconds = 0;
    std::size_t pos = 2;
    // Each round takes one number and the unit letter after it. For "PT01H02M03S" the sum is 3600
    // + 120 + 3 = 3723 seconds, about 0.0431 of a day. Hours are not capped, so "PT36H" gives 1.5;
    // digits without a unit after them make the whole text invalid.
    while (pos < text.size()) {
        const std::size_t unit = text.find_first_of("HMS", pos);
        if (unit == std::string_view::npos)
            return std::nullopt;
        const auto value = decimalNumber(text.substr(pos, unit - pos));
        if (!value)
            return std::nullopt;
        seconds += *value * (text[unit] == 'H' ? 3600 : text[unit] == 'M' ? 60 : 1);
        pos = unit + 1;
    }
    return seconds / 86400.0;
}

// Writes the shortest digits that read back as the same double, with a point whatever the locale:
// 0.1 becomes "0.1", not a long binary expansion. Such a form fits well within 32 characters.
std::string formatNumber(double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Turns a malformed document into an ESheetError naming the part. Any other result passes, so a
// handler may end the reading early and still have its cells used.
void checkRead(XmlReadResult result, std::string_view part)
{
    if (result == XmlReadResult::Malformed)
        throw ESheetError(SheetErrorCode::InvalidXml, {std::string(part)});
}

// Collects character data into one cell's text with the size limit checked as it grows.
class CellText
{
public:
    // Keeps a reference to the builder, used for the size check alone; the builder must outlive
    // this object.
    explicit CellText(const SheetBuilder &builder) : m_builder(builder) {}
    void Append(std::string_view text)
    {
        // Checked before the append, so that an oversized piece is refused without first being
        // copied into the cell.
        m_builder.CheckCellSize(m_text.size() + text.size());
        m_text.append(text);
    }
    // exchange leaves an empty string behind, which a plain move does not promise; the next cell
    // can start from it.
    std::string Take() { return std::exchange(m_text, {}); }
    void Clear() { m_text.clear(); }
    bool Empty() const { return m_text.empty(); }

private:
    const SheetBuilder &m_builder;
    std::string m_text;
};

// Element stack of a handler: which elements are open, by the kind that matters. Asked on
// every piece of text, so the open kinds are counted, not searched.
template <typename Kind> class ElementStack
{
public:
    // Every element that is opened must be pushed, the unimportant ones as Other, because
    // EndElement carries no name and relies on Pop to tell what was closed.
    void Push(Kind kind)
    {
        m_kinds.push_back(kind);
        ++m_open[static_cast<std::size_t>(kind)];
    }
    // The stack must not be empty: a Pop belongs to an earlier Push.
    Kind Pop()
    {
        const Kind kind = m_kinds.back();
        m_kinds.pop_back();
        --m_open[static_cast<std::size_t>(kind)];
        return kind;
    }
    // True for an element at any depth, not just the innermost one, so text in a formatting
    // element within a cell still counts as inside the cell.
    bool Inside(Kind kind) const { return m_open[static_cast<std::size_t>(kind)] > 0; }

private:
    std::vector<Kind> m_kinds;
    // Indexed by the value of Kind, so an enumeration used here may have at most 8 values,
    // numbered from 0.
    std::array<std::size_t, 8> m_open{};
};

// ---------------------------------------------------------------------------------------
// Excel 2003 XML

class SpreadsheetMLHandler : public XmlEventHandler
{
public:
    explicit SpreadsheetMLHandler(const SheetLimits &limits) : m_builder(limits), m_text(m_builder)
    {}

    void StartElement(std::string_view name, const XmlAttribute *attributes,
                      std::size_t count) override
    {
        const std::string_view local = localName(name);
        Kind kind = Kind::Other;
        // Nested elements are pushed as Other without looking at their names. Otherwise an inner
        // element called "Data" would clear the text collected so far.
        if (m_elements.Inside(Kind::Data)) {
            // formatted text inside a cell: only its characters count
        } else if (local == "Worksheet") {
            // The element is not pushed on this path, so the stack no longer matches the document;
            // the handler counts on no further events after StopReading.
            if (++m_worksheets > 1) {
                StopReading(); // the first table is the one imported
                return;
            }
        } else if (local == "Row" && m_worksheets == 1) {
            // Index counts from 1 and may jump ahead: Index 5 gives row 4, and a following row
            // without Index gets 5.
            const std::size_t index = positiveNumber(attribute(attributes, count, "Index"));
            m_row = index > 0 ? index - 1 : m_row + 1;
            m_builder.StartRow(m_row);
            m_column = 0;
            kind = Kind::Row;
        } else if (local == "Cell" && m_elements.Inside(Kind::Row)) {
            // Without an Index the cell takes the column the previous cell left in m_column. The
            // merge width is only remembered here, since the cell must first be stored at its own
            // column.
            const std::size_t index = positiveNumber(attribute(attributes, count, "Index"));
            if (index > 0)
                m_column = index - 1;
            m_mergeAcross = positiveNumber(attribute(attributes, count, "MergeAcross"));
            // Reset here because a cell without a Data element is stored too, and must not carry
            // over the previous cell's content.
            m_cell = SheetCell{};
            kind = Kind::Cell;
        } else if (local == "Data" && m_elements.Inside(Kind::Cell)) {
            // Kept for EndElement, which gets no attributes but needs the type to interpret the
            // finished text.
            m_type = std::string(attribute(attributes, count, "Type"));
            m_text.Clear();
            kind = Kind::Data;
        }
        m_elements.Push(kind);
    }

    void EndElement() override
    {
        switch (m_elements.Pop()) {
        case Kind::Data:
            // The text is kept as written even if it does not parse; the cell then just has no
            // number. A DateTime of "2024-03-01T00:00:00" gets the number 45352.
            m_cell.text = m_text.Take();
            if (m_type == "Number")
                m_cell.number = decimalNumber(m_cell.text);
            else if (m_type == "DateTime")
                m_cell.number = isoDateSerial(m_cell.text);
            else if (m_type == "Boolean")
                m_cell.number = m_cell.text == "1" ? 1.0 : 0.0;
            break;
        case Kind::Cell:
            m_builder.SetCell(m_column, std::move(m_cell));
            // Steps over the columns the merged cell covers: at column 0 with MergeAcross 2 the
            // next cell lands in column 3.
            m_column += 1 + m_mergeAcross;
            break;
        case Kind::Row:
        case Kind::Other:
            break;
        }
    }

    void Characters(std::string_view text) override
    {
        // Drops the white space between elements and keeps what stands inside Data, including text
        // within nested formatting.
        if (m_elements.Inside(Kind::Data))
            m_text.Append(text);
    }
    void ProcessingInstruction(std::string_view, std::string_view) override {}

    SheetData Finish() { return m_builder.Finish(); }

private:
    enum class Kind { Other, Row, Cell, Data };
    // Must be declared before m_text, which is constructed with a reference to it.
    SheetBuilder m_builder;
    CellText m_text;
    ElementStack<Kind> m_elements;
    int m_worksheets = 0;
    // One before the first row: the unsigned value wraps, so m_row + 1 gives 0 for a first row
    // without an Index.
    std::size_t m_row = static_cast<std::size_t>(-1);
    std::size_t m_column = 0;
    std::size_t m_mergeAcross = 0;
    std::string m_type;
    SheetCell m_cell;
};

// ---------------------------------------------------------------------------------------
// Zip archives

struct ZipDeleter
{
    // Discarding frees the archive without writing anything back, which fits an archive opened
    // just for reading.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipDeleter>;

// Closes an open part. This has to happen before the archive it came from is discarded.
struct ZipFileDeleter
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// Opens an archive over the caller's bytes and raises the given code when that fails. The bytes
// are not copied, so they must stay in place as long as the returned pointer is in use.
ZipPtr openZip(std::string_view bytes, SheetErrorCode broken)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which still belongs to the caller.
    zip_source_t *source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        throw ESheetError(broken, {});
    }
    // ZIP_CHECKCONS adds stricter consistency checks, so an archive whose directory and entries
    // disagree is refused here and not in the middle of a read.
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // The archive takes over the source only when opening succeeds; after a failure it must be
        // freed here, and after a success it must not be.
        zip_source_free(source);
        zip_error_fini(&error);
        throw ESheetError(broken, {});
    }
    zip_error_fini(&error);
    return ZipPtr(archive);
}

// One part of a zipped spreadsheet as the XML reader's source, cut off at the limit.
class ZipPartSource : public XmlSource
{
public:
    ZipPartSource(zip_t *archive, zip_int64_t index, std::string name, std::uint64_t limit)
        : m_name(std::move(name)), m_limit(limit)
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Refuses a part whose stated size is over the limit before unpacking anything. A size
        // that is missing or understated is caught by the count in Read.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
            (stat.valid & ZIP_STAT_SIZE) && stat.size > m_limit)
            tooLarge();
        m_file.reset(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
        if (!m_file)
            broken();
    }

    std::size_t Read(char *buffer, std::size_t size) override
    {
        // Gives 0 at the end of the part; a negative value is an error and must be sorted out
        // before the cast to an unsigned type.
        const zip_int64_t read = zip_fread(m_file.get(), buffer, size);
        if (read < 0)
            broken();
        // The sizes in the archive's directory are the packer's word; the bytes that
        // actually come out are counted.
        m_total += static_cast<std::uint64_t>(read);
        // A part of exactly the limit still passes. The block that crosses it is refused before
        // the XML reader gets to see it.
        if (m_total > m_limit)
            tooLarge();
        return static_cast<std::size_t>(read);
    }

private:
    [[noreturn]] void tooLarge() const
    {
        // The shift turns bytes into whole megabytes: the default limit of 512ull << 20 is shown
        // as "512 MB".
        throw ESheetError(SheetErrorCode::UnpackedTooLarge,
                          {m_name, std::to_string(m_limit >> 20) + " MB"});
    }
    [[noreturn]] void broken() const { throw ESheetError(SheetErrorCode::CannotUnpack, {m_name}); }

    std::unique_ptr<zip_file_t, ZipFileDeleter> m_file;
    std::string m_name;
    std::uint64_t m_limit;
    std::uint64_t m_total = 0;
};

// Gives a negative index when there is no such part. The name is the full path inside the archive,
// and upper and lower case must match.
zip_int64_t findPart(zip_t *archive, const std::string &name)
{
    return zip_name_locate(archive, name.c_str(), ZIP_FL_ENC_GUESS);
}

// Reads one part of the archive with a handler; false when the part is missing.
bool readPart(zip_t *archive, const std::string &name, XmlEventHandler &handler,
              const SheetLimits &limits)
{
    // A missing part is reported by the return value so that the caller can decide whether it
    // matters; a damaged, oversized or malformed one raises ESheetError.
    const zip_int64_t index = findPart(archive, name);
    if (index < 0)
        return false;
    ZipPartSource source(archive, index, name, limits.maxPartBytes);
    checkRead(ReadXml(source, handler, 256 * 1024), name);
    return true;
}

// ---------------------------------------------------------------------------------------
// .xlsx

// Records the first sheet's relation id, or the targets of the relations.
class WorkbookHandler : public XmlEventHandler
{
public:
    void StartElement(std::string_view name, const XmlAttribute *attributes,
                      std::size_t count) override
    {
        const std::string_view local = localName(name);
        // The test for an empty id makes the first sheet that has one win, in the order of the
        // workbook.
        if (local == "sheet" && firstSheetId.empty()) {
            for (std::size_t i = 0; i < count; ++i) {
                // r:id, under whatever prefix the relationships namespace has
                if (attributes[i].name.size() > 3 &&
                    attributes[i].name.substr(attributes[i].name.size() - 3) == ":id")
                    firstSheetId = std::string(attributes[i].value);
            }
        } else if (local == "Relationship" && targets.size() < 10000) {
            // Of several relations with the same Id, emplace keeps the first. The cap on the count
            // bounds the memory a long list can take.
            targets.emplace(std::string(attribute(attributes, count, "Id")),
                            std::string(attribute(attributes, count, "Target")));
        }
    }
    void EndElement() override {}
    void Characters(std::string_view) override {}
    void ProcessingInstruction(std::string_view, std::string_view) override {}

    std::string firstSheetId;
    std::unordered_map<std::string, std::string> targets;
};

// Follows the workbook's own order of sheets, since part names need not reflect it: the id of the
// first sheet is looked up among the relations. If either part is missing, or the id leads
// nowhere, the usual name is tried, and ReadXlsx reports it if that part does not exist either.
std::string firstWorksheetPart(zip_t *archive, const SheetLimits &limits)
{
    const std::string fallback = "xl/worksheets/sheet1.xml";
    WorkbookHandler workbook;
    WorkbookHandler relations;
    if (!readPart(archive, "xl/workbook.xml", workbook, limits) ||
        !readPart(archive, "xl/_rels/workbook.xml.rels", relations, limits))
        return fallback;
    const auto found = relations.targets.find(workbook.firstSheetId);
    if (found == relations.targets.end() || found->second.empty())
        return fallback;
    const std::string &target = found->second;
    // A target with a leading slash counts from the root of the archive, others from "xl/":
    // "/xl/worksheets/sheet2.xml" and "worksheets/sheet2.xml" name the same part.
    return target[0] == '/' ? target.substr(1) : "xl/" + target;
}

// The texts of <si> items: the <t> elements inside, without phonetic hints (<rPh>).
class SharedStringsHandler : public XmlEventHandler
{
public:
    SharedStringsHandler(const SheetLimits &limits, const SheetBuilder &builder)
        : m_limits(limits), m_text(builder)
    {}

    void StartElement(std::string_view name, const XmlAttribute *, std::size_t) override
    {
        const std::string_view local = localName(name);
        Kind kind = Kind::Other;
        if (local == "si") {
            kind = Kind::Item;
            m_text.Clear();
        } else if (local == "rPh") {
            kind = Kind::Phonetic;
        } else if (local == "t") {
            kind = Kind::Text;
        }
        m_elements.Push(kind);
    }
    void EndElement() override
    {
        // Each item that ends adds exactly one entry, even an empty one, because cells refer to
        // texts by position and skipping one would shift all later ones. Formatted items hold
        // several text runs, which m_text has joined by now.
        if (m_elements.Pop() != Kind::Item)
            return;
        // Each entry costs memory even when it is empty: a packed file of a few kilobytes
        // could otherwise ask for gigabytes.
        if (strings.size() >= m_limits.maxRows * 16)
            throw ESheetError(SheetErrorCode::TooManyTexts, {});
        std::string text = m_text.Take();
        m_bytes += text.size();
        if (m_bytes > m_limits.maxTotalTextBytes)
            throw ESheetError(SheetErrorCode::TooMuchText,
                              {std::to_string(m_limits.maxTotalTextBytes >> 20) + " MB"});
        strings.push_back(std::move(text));
    }
    void Characters(std::string_view text) override
    {
        // A phonetic hint holds a text element of its own, so both kinds are open there and the
        // second test is needed to leave it out.
        if (m_elements.Inside(Kind::Text) && !m_elements.Inside(Kind::Phonetic))
            m_text.Append(text);
    }
    void ProcessingInstruction(std::string_view, std::string_view) override {}

    std::vector<std::string> strings;

private:
    enum class Kind { Other, Item, Text, Phonetic };
    const SheetLimits &m_limits;
    CellText m_text;
    ElementStack<Kind> m_elements;
    std::size_t m_bytes = 0;
};

// "BC12" to the 0-based column 54; npos when the reference has no letters.
std::size_t columnOfReference(std::string_view reference, std::size_t maxColumns)
{
    std::size_t column = 0;
    std::size_t letters = 0;
    for (const char c : reference) {
        if (c < 'A' || c > 'Z')
            break;
        // Base 26 with digits from 1 to 26: for "BC12", B gives 2, C gives 2 * 26 + 3 = 55, and
        // the digit ends the loop; less 1 that is column 54.
        column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
        // Stopping early keeps a long run of letters from overflowing. maxColumns is the first
        // 0-based index out of range: at 1024, "AMJ" is 1023 and still fits.
        if (++letters > 4 || column > maxColumns + 1)
            return maxColumns; // beyond the limit; SetCell says so if it holds anything
    }
    return letters == 0 ? std::string_view::npos : column - 1;
}

class WorksheetHandler : public XmlEventHandler
{
public:
    // The shared texts are held by reference, so they must be complete before the sheet is read
    // and must outlive the handler.
    WorksheetHandler(const SheetLimits &limits, const std::vector<std::string> &strings)
        : m_limits(limits), m_builder(limits), m_text(m_builder), m_strings(strings)
    {}

    void StartElement(std::string_view name, const XmlAttribute *attributes,
                      std::size_t count) override
    {
        const std::string_view local = localName(name);
        Kind kind = Kind::Other;
        if (local == "row") {
            const std::size_t index = positiveNumber(attribute(attributes, count, "r"));
            m_row = index > 0 ? index - 1 : m_row + 1;
            m_builder.StartRow(m_row);
            // One before the first column, so that a first cell without a reference wraps round to
            // column 0.
            m_column = static_cast<std::size_t>(-1);
            kind = Kind::Row;
        } else if (local == "c" && m_elements.Inside(Kind::Row)) {
            const std::size_t column =
                columnOfReference(attribute(attributes, count, "r"), m_limits.maxColumns);
            // A cell without a usable reference goes right after the one before it; one with a
            // reference may leave a gap.
            m_column = column != std::string_view::npos ? column : m_column + 1;
            m_type = std::string(attribute(attributes, count, "t"));
            m_text.Clear();
            m_value.clear();
            kind = Kind::Cell;
        } else if (local == "v" && m_elements.Inside(Kind::Cell)) {
            // Only the value element is collected; a formula beside it is pushed as Other and its
            // characters are dropped.
            kind = Kind::Value;
        } else if (local == "rPh") {
            kind = Kind::Phonetic;
        } else if (local == "t" && m_elements.Inside(Kind::Cell)) {
            kind = Kind::InlineText;
        }
        m_elements.Push(kind);
    }

    void EndElement() override
    {
        if (m_elements.Pop() != Kind::Cell)
            return;
        SheetCell cell;
        // Has to come before the next branch, where an empty index would raise MissingSharedText.
        if (m_type == "s" && m_value.empty()) {
            // a formatted cell without content
        } else if (m_type == "s") {
            const auto index = positiveNumberOrZero(m_value);
            // The index comes from the file and is checked against the list before use; a file
            // without shared texts fails here at its first such cell.
            if (!index || *index >= m_strings.size())
                throw ESheetError(SheetErrorCode::MissingSharedText, {});
            // Copied, not moved, since many cells may refer to the same text.
            cell.text = m_strings[*index];
        } else if (m_type == "inlineStr") {
            cell.text = m_text.Take();
        } else if (m_type == "str" || m_type == "e") {
            // Results of formulas and error values such as "#DIV/0!" stay text without a number.
            cell.text = m_value;
        } else if (m_type == "b") {
            cell.text = m_value;
            cell.number = m_value == "1" ? 1.0 : 0.0;
        } else if (m_type == "d") {
            cell.text = m_value;
            cell.number = isoDateSerial(m_value);
        } else {
            // Cells with no type or another one land here. A number is written afresh, so a stored
            // "0.10000000000000001" shows as "0.1"; what does not parse is kept as text, and a
            // missing value leaves the cell empty.
            cell.number = decimalNumber(m_value);
            cell.text = cell.number ? formatNumber(*cell.number) : m_value;
        }
        m_builder.SetCell(m_column, std::move(cell));
    }

    void Characters(std::string_view text) override
    {
        // Must come first: the text inside a phonetic hint of an inline string would otherwise
        // also count as InlineText.
        if (m_elements.Inside(Kind::Phonetic))
            return;
        if (m_elements.Inside(Kind::Value)) {
            m_builder.CheckCellSize(m_value.size() + text.size());
            m_value.append(text);
        } else if (m_elements.Inside(Kind::InlineText)) {
            m_text.Append(text);
        }
    }
    void ProcessingInstruction(std::string_view, std::string_view) override {}

    SheetData Finish() { return m_builder.Finish(); }

private:
    enum class Kind { Other, Row, Cell, Value, InlineText, Phonetic };

    // Unlike positiveNumber, tells a valid 0 from an unreadable text, because 0 is the index of
    // the first shared text.
    static std::optional<std::size_t> positiveNumberOrZero(std::string_view text)
    {
        std::size_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return value;
    }

    const SheetLimits &m_limits;
    SheetBuilder m_builder;
    CellText m_text;
    const std::vector<std::string> &m_strings;
    ElementStack<Kind> m_elements;
    std::size_t m_row = static_cast<std::size_t>(-1);
    std::size_t m_column = 0;
    std::string m_type;
    std::string m_value;
};

// ---------------------------------------------------------------------------------------
// .ods

class OdsContentHandler : public XmlEventHandler
{
public:
    explicit OdsContentHandler(const SheetLimits &limits)
        : m_limits(limits), m_builder(limits), m_text(m_builder)
    {}

    void StartElement(std::string_view name, const XmlAttribute *attributes,
                      std::size_t count) override
    {
        const std::string_view local = localName(name);
        Kind kind = Kind::Other;
        if (m_elements.Inside(Kind::Annotation)) {
            // a comment on a cell is not its content
        } else if (local == "table" && name.substr(0, 6) == "table:") {
            if (++m_tables > 1) {
                StopReading(); // the first table is the one imported
                return;
            }
            kind = Kind::Table;
        } else if (local == "table-row" && m_elements.Inside(Kind::Table)) {
            // A missing count reads as 0 and is raised to 1. The upper bound, one more than the
            // permitted rows, still runs into the limit but keeps the loop in EndElement and the
            // sum in m_row small.
            m_rowRepeat = std::clamp<std::size_t>(
                positiveNumber(attribute(attributes, count, "number-rows-repeated")), 1,
                m_limits.maxRows + 1);
            m_rowCells.clear();
            m_column = 0;
            kind = Kind::Row;
        } else if ((local == "table-cell" || local == "covered-table-cell") &&
                   m_elements.Inside(Kind::Row)) {
            m_cellRepeat = std::clamp<std::size_t>(
                positiveNumber(attribute(attributes, count, "number-columns-repeated")), 1,
                m_limits.maxColumns + 1);
            m_cell = SheetCell{};
            m_paragraphs = 0;
            m_text.Clear();
            const std::string_view type = attribute(attributes, count, "value-type");
            // The number comes from the attribute and the text from the paragraphs, so a cell can
            // show "12,50 €" and hold 12.5.
            if (type == "float" || type == "percentage" || type == "currency")
                m_cell.number = decimalNumber(attribute(attributes, count, "value"));
            else if (type == "date")
                m_cell.number = isoDateSerial(attribute(attributes, count, "date-value"));
            else if (type == "time")
                m_cell.number = isoDurationDays(attribute(attributes, count, "time-value"));
            else if (type == "boolean")
                m_cell.number = attribute(attributes, count, "boolean-value") == "true" ? 1 : 0;
            kind = Kind::Cell;
        } else if (local == "annotation") {
            kind = Kind::Annotation;
        } else if (local == "p" && m_elements.Inside(Kind::Cell)) {
            // A line break goes between paragraphs, not before the first: "a" and "b" become
            // "a\nb".
            if (m_paragraphs++ > 0)
                m_text.Append("\n");
            kind = Kind::Paragraph;
        } else if (m_elements.Inside(Kind::Paragraph)) {
            if (local == "s") {
                // Runs of blanks are stored as an element with a count, 1 if none is given. The
                // clamp bounds the string built here, while one byte over the limit is still
                // enough for the check in Append.
                const std::size_t spaces =
                    std::clamp<std::size_t>(positiveNumber(attribute(attributes, count, "c")), 1,
                                            m_limits.maxCellBytes + 1);
                m_text.Append(std::string(spaces, ' '));
            } else if (local == "tab") {
                m_text.Append("\t");
            } else if (local == "line-break") {
                m_text.Append("\n");
            }
        }
        m_elements.Push(kind);
    }

    void EndElement() override
    {
        switch (m_elements.Pop()) {
        case Kind::Cell:
            m_cell.text = m_text.Take();
            // Empty cells just move the column on, since rows are often filled up with a long
            // repeated empty cell. The column may pass the limit this way; that is an error only
            // if a cell with content follows.
            if (m_cell.IsEmpty()) {
                m_column += m_cellRepeat;
            } else {
                for (std::size_t i = 0; i < m_cellRepeat; ++i) {
                    if (m_column >= m_limits.maxColumns)
                        tooManyColumns();
                    m_rowCells.emplace_back(m_column++, m_cell);
                }
            }
            break;
        case Kind::Row:
            // Sheets end in a row repeated to the last of a million; empty rows are
            // only counted.
            if (m_rowCells.empty()) {
                m_row += m_rowRepeat;
                break;
            }
            // The cells were gathered first because the whole row must be known before it can be
            // repeated. They are copied into the builder, as the next repetition needs them again.
            for (std::size_t i = 0; i < m_rowRepeat; ++i) {
                m_builder.StartRow(m_row++);
                for (const auto &[column, cell] : m_rowCells)
                    m_builder.SetCell(column, cell);
            }
            break;
        default:
            break;
        }
    }

    void Characters(std::string_view text) override
    {
        // The second test leaves out a comment that is anchored inside a paragraph, where both
        // kinds are open.
        if (m_elements.Inside(Kind::Paragraph) && !m_elements.Inside(Kind::Annotation))
            m_text.Append(text);
    }
    void ProcessingInstruction(std::string_view, std::string_view) override {}

    SheetData Finish() { return m_builder.Finish(); }

private:
    enum class Kind { Other, Table, Row, Cell, Paragraph, Annotation };

    [[noreturn]] void tooManyColumns() const
    {
        throw ESheetError(SheetErrorCode::TooManyColumns, {std::to_string(m_limits.maxColumns)});
    }

    const SheetLimits &m_limits;
    SheetBuilder m_builder;
    CellText m_text;
    ElementStack<Kind> m_elements;
    int m_tables = 0;
    // The index of the next row to store, not of the current one as in the other handlers, hence
    // the start at 0.
    std::size_t m_row = 0;
    std::size_t m_column = 0;
    std::size_t m_rowRepeat = 1;
    std::size_t m_cellRepeat = 1;
    std::size_t m_paragraphs = 0;
    SheetCell m_cell;
    std::vector<std::pair<std::size_t, SheetCell>> m_rowCells;
};

} // namespace

SheetData ReadSpreadsheetML(std::string_view xml, const SheetLimits &limits)
{
    SpreadsheetMLHandler handler(limits);
    // The result is checked before Finish, so a malformed document raises an error and does not
    // yield the rows read up to that point.
    checkRead(ReadXml(xml, handler), "die XML-Kalkulationstabelle");
    return handler.Finish();
}

SheetData ReadSpreadsheetML(std::istream &in, const std::string &fileName,
                            const SheetLimits &limits)
{
    // A file of the size the caller checked, read as the XML reader asks for it.
    class StreamSource : public XmlSource
    {
    public:
        StreamSource(std::istream &in, const std::string &fileName) : m_in(in), m_fileName(fileName)
        {}
        std::size_t Read(char *buffer, std::size_t size) override
        {
            m_in.read(buffer, static_cast<std::streamsize>(size));
            // Reaching the end sets the fail and eof bits and is no error; only bad means the
            // system could not read. The last block is short, and the one after it gives 0 bytes,
            // which ends the document.
            if (m_in.bad())
                throw ESheetError(SheetErrorCode::FileRead, {m_fileName});
            return static_cast<std::size_t>(m_in.gcount());
        }

    private:
        std::istream &m_in;
        const std::string &m_fileName;
    };
    StreamSource source(in, fileName);
    SpreadsheetMLHandler handler(limits);
    checkRead(ReadXml(source, handler, 1u << 20), "die XML-Kalkulationstabelle");
    return handler.Finish();
}

SheetData ReadXlsx(std::string_view zipBytes, const SheetLimits &limits)
{
    const ZipPtr archive = openZip(zipBytes, SheetErrorCode::BrokenXlsx);
    // Receives no cells; it only lends its cell size check to the shared texts, which are read
    // before the sheet's own builder exists.
    SheetBuilder budget(limits);
    SharedStringsHandler shared(limits, budget);
    // The result is ignored on purpose: a workbook without shared texts need not have this part,
    // and the list then stays empty.
    readPart(archive.get(), "xl/sharedStrings.xml", shared, limits);
    const std::string sheet = firstWorksheetPart(archive.get(), limits);
    WorksheetHandler handler(limits, shared.strings);
    if (!readPart(archive.get(), sheet, handler, limits))
        throw ESheetError(SheetErrorCode::NoWorksheet, {sheet});
    return handler.Finish();
}

SheetData ReadOds(std::string_view zipBytes, const SheetLimits &limits)
{
    const ZipPtr archive = openZip(zipBytes, SheetErrorCode::BrokenOds);
    OdsContentHandler handler(limits);
    // Every table of an OpenDocument spreadsheet is in this one part, so no lookup of the first
    // sheet is needed; the handler stops at the second table.
    if (!readPart(archive.get(), "content.xml", handler, limits))
        throw ESheetError(SheetErrorCode::NoOdsContent, {});
    return handler.Finish();
}

} // namespace castrel
