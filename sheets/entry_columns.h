// Entries as spreadsheet rows: the entry fields a column can hold, the guess of a table's
// columns from its header row, and the conversion of rows into entries and back.
#pragma once

#include "model/feed_model.h"
#include "spreadsheet.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// The entry field a spreadsheet column is read into.
enum class EntryField {
    None, ///< the column is not imported
    Title,
    Link,
    Description,
    Date,
    GUID,
    PermaLink,
    EnclosureURL,
    EnclosureSize,
    EnclosureType,
    Duration,
    Categories,
    Author,
    Comments,
    SourceName,
    SourceURL,
    PodcastAuthor,
    Subtitle,
    Summary,
    Keywords,
    Explicit,
    Block,
    EpisodeTitle, ///< the entry's title for Apple (itunes:title)
    Episode,
    Season,
    EpisodeType,
    EpisodeImage,
    ContentEncoded, ///< the full show notes as HTML
};

/// Every field but None, in the order of exported columns.
const std::vector<EntryField> &AllEntryFields();
/// The field of a command-line name, or nullopt.
std::optional<EntryField> EntryFieldFromKey(std::string_view key);
/// The column header of an exported table ("Titel", "Enclosure-URL" ...).
std::string_view EntryFieldHeader(EntryField field);
/// The field a header names, in German or English ("Datum", "pubDate", "Größe (Bytes)" ...).
EntryField GuessEntryField(std::string_view header);

/// Which field each column of a table goes into.
struct ColumnMapping
{
    std::vector<EntryField> columns;
    /// The first row names the columns and is not imported.
    bool firstRowIsHeader = false;

    EntryField FieldOf(std::size_t column) const
    {
        return column < columns.size() ? columns[column] : EntryField::None;
    }
};

/// Guesses the mapping from the first row: each header names at most one field and each
/// field takes the first column that names it. When no header is recognised, the first row
/// is taken as data and nothing is mapped.
ColumnMapping GuessColumnMapping(const SheetData &sheet);

/// Why a row was left out.
enum class RowProblemKind {
    NoTitleOrDescription, ///< an entry needs one of them
    BadDate,
    BadSize,
    BadFlag,
    BadDuration,
    BadNumber, ///< an episode or season number
};

struct RowProblem
{
    std::size_t row = 0; ///< 1-based, as the spreadsheet numbers it
    RowProblemKind kind = RowProblemKind::NoTitleOrDescription;
    EntryField field = EntryField::None;
    std::string value;

    /// "Zeile 5: „31.02.2024“ ist kein Datum."
    std::string Message() const;
};

struct RowConversion
{
    std::vector<std::unique_ptr<TFeedItem>> items;
    /// The sheet row (1-based) of each item.
    std::vector<std::size_t> itemRows;
    std::vector<RowProblem> problems;
};

/// Converts the rows below the header into entries; rows without any content are passed
/// over silently, rows that do not convert are reported and left out.
RowConversion ConvertRows(const SheetData &sheet, const ColumnMapping &mapping);

/// One cell's value converted for a field, or the problem; used by the mapping preview.
/// Dates come back as model dates (local time), sizes as bytes.
struct FieldValue
{
    std::string text;
    TDateTime date = 0;
    bool flag = false;
    std::optional<RowProblemKind> problem;
};
FieldValue ConvertCell(const SheetCell &cell, EntryField field);

/// A date text in the usual German or ISO forms, or an internet date; 0 when it is none.
TDateTime ParseSheetDate(std::string_view text);
/// A date written as its spreadsheet serial ("45369.39583", "45369,5"), as a CSV file keeps
/// a date cell; nullopt when it is none. Only serials of five digits and more (from May
/// 1927 on) count, so that a bare year is never taken for a day of 1905.
std::optional<double> ParseSheetSerial(std::string_view text);
/// A size in bytes: digits (with thousands separators) or a number with a unit (KB, MB,
/// GB, TB, factor 1024). nullopt when it is none.
std::optional<std::string> ParseSheetSize(std::string_view text);

/// The cells of one entry in the order of AllEntryFields(). Dates as numbers (serials).
SheetRow EntryToRow(const TFeedItem &item);
/// The header row of an export.
SheetRow HeaderRow();

} // namespace castrel
