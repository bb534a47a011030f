/*
 * Translates between spreadsheet rows and feed entries, in both directions. One static table ties
 * each field to its model member, key, header and known header names, and the lookups, the guesser
 * and the export read it. On import GuessColumnMapping proposes a field per column; ConvertRows
 * then has ConvertCell check each mapped cell and storeCell write it to the entry, and a row that
 * fails becomes a RowProblem instead. On export HeaderRow and EntryToRow walk the table in the
 * same order, so titles and cells line up, and the guesser recognises the written titles.
 */
#include "entry_columns.h"

#include "model/feed_dates.h"
#include "model/feed_fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <type_traits>
#include <variant>

namespace castrel {

namespace {

// One row of the field table. The model name must exist in the model's own field table, because
// memberOf uses the result of that lookup at once.
struct FieldInfo
{
    EntryField field;
    /// The entry field of the model it holds, by its name in the field table.
    const char *model;
    // Compared exactly by EntryFieldFromKey, so case and hyphens count.
    const char *key;
    // The column title of the export. Its normalized form must be among the names, or an exported
    // sheet would not be recognised on import.
    const char *header;
    /// Header names that mean the field, written as NormalizedHeader makes them.
    std::vector<const char *> names;
};

// The order of the rows is the order of the exported columns. It also settles ties: a name listed
// under two fields goes to the earlier one. A new field needs a row here, with a key of its own
// and names in lower-case letters and digits; "pub-date" would not match, since the hyphen is gone
// from the header by then.
const std::vector<FieldInfo> &fieldTable()
{
    static const std::vector<FieldInfo> table = {
        {EntryField::Title,
         "Title",
         "title",
         "Titel",
         {"titel", "title", "name", "ueberschrift", "episodentitel", "episodetitle", "headline"}},
        {EntryField::Link,
         "Link",
         "link",
         "Link",
         {"link", "url", "adresse", "webseite", "website", "weblink", "seite", "page", "address",
          "webadresse"}},
        {EntryField::Description,
         "Description",
         "description",
         "Beschreibung",
         {"beschreibung", "description", "inhalt", "content", "text", "shownotes", "notizen",
          "notes", "body", "teaser", "nachricht"}},
        {EntryField::Date,
         "pubDate",
         "date",
         "Datum",
         {"datum", "date", "pubdate", "veroeffentlicht", "veroeffentlichung",
          "veroeffentlichungsdatum", "published", "publishdate", "publisheddate", "publicationdate",
          "erscheinungsdatum", "datetime", "datumuhrzeit", "zeitpunkt"}},
        {EntryField::GUID, "GUID", "guid", "GUID", {"guid", "id", "uid", "uuid", "kennung"}},
        {EntryField::PermaLink,
         "GUIDIsPermaLink",
         "permalink",
         "GUID ist Permalink",
         {"guidistpermalink", "ispermalink", "permalink", "guidispermalink", "guidpermalink"}},
        {EntryField::EnclosureURL,
         "EnclosureURL",
         "enclosure",
         "Enclosure-URL",
         {"enclosureurl", "enclosure", "enclosureadresse", "mediaurl", "medienurl", "audiourl",
          "videourl", "fileurl", "dateiurl", "mediendatei", "datei", "file", "audio", "audiodatei",
          "mp3", "anhang", "attachment", "medienadresse", "dateiadresse"}},
        {EntryField::EnclosureSize,
         "EnclosureSize",
         "size",
         "Enclosure-Größe",
         {"enclosuregroesse", "enclosuresize", "enclosurelength", "groesse", "size", "dateigroesse",
          "filesize", "bytes", "laengeinbytes", "groesseinbytes", "sizeinbytes"}},
        {EntryField::EnclosureType,
         "EnclosureType",
         "type",
         "Enclosure-Typ",
         {"enclosuretyp", "enclosuretype", "typ", "type", "mimetype", "mimetyp", "mime", "dateityp",
          "medientyp", "contenttype", "filetype", "mediatype"}},
        {EntryField::Duration,
         "PodcastDuration",
         "duration",
         "Dauer",
         {"dauer", "duration", "laufzeit", "spielzeit", "spieldauer", "itunesduration", "laenge",
          "length"}},
        {EntryField::Categories,
         "Category",
         "categories",
         "Kategorien",
         {"kategorien", "kategorie", "categories", "category", "rubrik", "rubriken", "tags"}},
        {EntryField::Author,
         "Author",
         "author",
         "Autor",
         {"autor", "author", "verfasser", "autorin", "urheber", "creator"}},
        {EntryField::Comments,
         "Comments",
         "comments",
         "Kommentare",
         {"kommentare", "comments", "kommentarseite", "kommentarlink", "commentsurl",
          "kommentarurl"}},
        {EntryField::SourceName,
         "SourceName",
         "source",
         "Quelle",
         {"quelle", "source", "sourcename"}},
        {EntryField::SourceURL,
         "SourceURL",
         "source-url",
         "Quellen-URL",
         {"quellenurl", "quelleurl", "sourceurl", "quellenadresse"}},
        {EntryField::PodcastAuthor,
         "PodcastAuthor",
         "itunes-author",
         "iTunes-Autor",
         {"itunesautor", "itunesauthor", "podcastautor", "podcastauthor", "sprecher"}},
        {EntryField::Subtitle,
         "PodcastSubtitle",
         "subtitle",
         "Untertitel",
         {"untertitel", "subtitle", "itunessubtitle"}},
        {EntryField::Summary,
         "PodcastSummary",
         "summary",
         "Zusammenfassung",
         {"zusammenfassung", "summary", "itunessummary"}},
        {EntryField::Keywords,
         "PodcastKeywords",
         "keywords",
         "Schlüsselwörter",
         {"schluesselwoerter", "stichwoerter", "schlagwoerter", "keywords", "ituneskeywords"}},
        {EntryField::Explicit,
         "PodcastExplicit",
         "explicit",
         "Explizit",
         {"explizit", "explicit", "itunesexplicit"}},
        {EntryField::Block,
         "PodcastBlock",
         "block",
         "Gesperrt",
         {"gesperrt", "block", "blockiert", "itunesblock"}},
        {EntryField::EpisodeTitle,
         "PodcastTitle",
         "itunes-title",
         "Titel bei Apple",
         {"titelbeiapple", "appletitel", "appletitle", "itunestitel", "itunestitle"}},
        {EntryField::Episode,
         "PodcastEpisode",
         "episode",
         "Folge Nr.",
         {"folgenr", "folge", "folgennummer", "episode", "episodenr", "episodennummer",
          "episodenumber", "itunesepisode"}},
        {EntryField::Season,
         "PodcastSeason",
         "season",
         "Staffel",
         {"staffel", "staffelnr", "staffelnummer", "season", "seasonnumber", "itunesseason"}},
        {EntryField::EpisodeType,
         "PodcastEpisodeType",
         "episode-type",
         "Folgentyp",
         {"folgentyp", "episodentyp", "episodetype", "itunesepisodetype"}},
        {EntryField::EpisodeImage,
         "PodcastImage",
         "image",
         "Bild",
         {"bild", "image", "folgenbild", "episodenbild", "episodeimage", "cover", "itunesimage"}},
        {EntryField::ContentEncoded,
         "ContentEncoded",
         "content-encoded",
         "Shownotes (HTML)",
         {"shownoteshtml", "contentencoded", "htmlbeschreibung", "beschreibunghtml",
          "htmldescription", "descriptionhtml"}},
    };
    return table;
}

// Gives null for a field without a table row, such as None. EntryFieldHeader tests for that;
// memberOf relies on its callers.
const FieldInfo *infoOf(EntryField field)
{
    for (const FieldInfo &info : fieldTable()) {
        if (info.field == field)
            return &info;
    }
    return nullptr;
}

/// The member of the entry a column's field is, from the field table.
FeedMember<TFeedItem> memberOf(EntryField field)
{
    // The field must have a table row. ConvertRows skips None before it gets here, and EntryToRow
    // takes its fields from the table itself.
    return FindItemField(infoOf(field)->model)->member;
}

// Lower-case letters and digits only, German umlauts spelt out: "Größe" → "groesse".
std::string normalizedHeader(std::string_view header)
{
    // Capital and small umlauts map to the same letters, because the ASCII lower-casing further
    // down does not touch them. The pairs are UTF-8 bytes, so the header must be UTF-8 as well.
    static const std::array<std::pair<std::string_view, std::string_view>, 7> umlauts = {{
        {"\xC3\xA4", "ae"},
        {"\xC3\xB6", "oe"},
        {"\xC3\xBC", "ue"},
        {"\xC3\x84", "ae"},
        {"\xC3\x96", "oe"},
        {"\xC3\x9C", "ue"},
        {"\xC3\x9F", "ss"},
    }};
    std::string out;
    for (std::size_t i = 0; i < header.size();) {
        bool replaced = false;
        for (const auto &[from, to] : umlauts) {
            // Near the end of the header substr yields a shorter piece, which equals no pair, so
            // nothing is read past the end.
            if (header.substr(i, from.size()) == from) {
                out += to;
                i += from.size();
                replaced = true;
                break;
            }
        }
        if (replaced)
            continue;
        // Bytes that are neither letters nor digits are dropped here, so "Pub Date", "pub-date"
        // and "PubDate" all become "pubdate".
        const char c = header[i++];
        if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
    }
    return out;
}

// Returns a view into the caller's text, not a copy, so that text must outlive the result. Text
// made of blanks alone gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n\xA0");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Changes ASCII letters only and does not depend on the locale; the bytes of an umlaut pass
// through as they are. That is enough for the flag words and units compared with the result.
std::string lower(std::string_view text)
{
    std::string out(text);
    for (char &c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// A whole decimal number at the start of text; advances the position.
bool readInt(std::string_view text, std::size_t &pos, std::size_t minDigits, std::size_t maxDigits,
             int &out)
{
    // The scan stops at maxDigits and leaves further digits to the next reader: "12345" read with
    // a limit of 4 gives 1234 and leaves "5", on which the caller's separator check fails. With
    // too few digits neither pos nor out changes.
    std::size_t end = pos;
    while (end < text.size() && end - pos < maxDigits && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end - pos < minDigits)
        return false;
    // The result needs no check: the range holds digits alone, and no caller asks for more than 6,
    // which fits an int.
    std::from_chars(text.data() + pos, text.data() + end, out);
    pos = end;
    return true;
}

// Moves on only when the character matches, so it serves both for required separators, where the
// caller tests the result, and for optional ones, where it does not.
bool expect(std::string_view text, std::size_t &pos, char c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

bool validParts(int year, int month, int day, int hour, int minute, int second)
{
    DateTimeParts parts;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    parts.hour = hour;
    parts.minute = minute;
    parts.second = second;
    // The year is tested first, so IsValidDateTime sees only years from 1 to 9999.
    return year >= 1 && year <= 9999 && IsValidDateTime(parts);
}

// " 14:30" or " 14:30:15" or "T14:30:15.250" after a date; everything consumed or false.
bool readTime(std::string_view text, std::size_t &pos, int &hour, int &minute, double &second)
{
    // A date alone is complete: hour, minute and second keep the zeros the callers set, which
    // means midnight.
    if (pos == text.size())
        return true;
    if (text[pos] != ' ' && text[pos] != 'T')
        return false;
    ++pos;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    // The hour may have one digit, the minute needs two: "9:05" passes, "9:5" does not. Only digit
    // counts are checked here; the ranges are left to validParts.
    if (!readInt(text, pos, 1, 2, hour) || !expect(text, pos, ':') ||
        !readInt(text, pos, 2, 2, minute))
        return false;
    if (expect(text, pos, ':')) {
        int whole = 0;
        if (!readInt(text, pos, 2, 2, whole))
            return false;
        second = whole;
        if (expect(text, pos, '.') || expect(text, pos, ',')) {
            const std::size_t start = pos;
            int fraction = 0;
            if (!readInt(text, pos, 1, 6, fraction))
                return false;
            // The number of digits read gives the divisor, so leading zeros count: ".250" is
            // 250/1000 = 0.25 and ".05" is 5/100 = 0.05. A seventh digit stays unread and makes
            // the caller reject the text.
            second += fraction / std::pow(10.0, static_cast<double>(pos - start));
        }
    }
    if (text.substr(pos) == " Uhr")
        pos = text.size();
    // Text may still remain at this point. Both callers compare pos with the end and reject what
    // is left over.
    return true;
}

// "Z", "+01:00", "+0100" at the end: minutes east of UTC.
bool readZone(std::string_view text, std::size_t &pos, std::optional<int> &zone)
{
    if (pos == text.size())
        return true;
    // The letter counts only as the very last character.
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
        zone = 0;
        ++pos;
        return true;
    }
    if (text[pos] != '+' && text[pos] != '-')
        return false;
    // The sign is kept apart because it applies to hours and minutes alike: "-0330" gives -(3 * 60
    // + 30) = -210.
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int hours = 0, minutes = 0;
    if (!readInt(text, pos, 2, 2, hours))
        return false;
    // The colon is optional, so the result is ignored on purpose; "+01:00" and "+0100" both give
    // 60.
    expect(text, pos, ':');
    if (!readInt(text, pos, 2, 2, minutes) || hours > 14 || minutes > 59)
        return false;
    zone = sign * (hours * 60 + minutes);
    return pos == text.size();
}

TDateTime partsToDate(int year, int month, int day, int hour, int minute, double second,
                      std::optional<int> zone)
{
    // Parts that form no real date give 0, which means "no date" throughout the import. The second
    // is cut to a whole number for this test only; its fraction still goes into the value below.
    if (!validParts(year, month, day, hour, minute, static_cast<int>(second)))
        return 0;
    // Without a zone the parts stand as local time. With one, the offset is first taken off to
    // reach UTC: 12:00 at +02:00 less 120/1440 of a day is 10:00 UTC, which LocalFromUtc then
    // turns into local time.
    double value = SerialFromParts(year, month, day, hour, minute, second);
    if (zone) // local time as it was on that day, not with today's offset
        value = LocalFromUtc(value - *zone / 1440.0);
    return value;
}

TDateTime parseIsoDate(std::string_view text)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    std::optional<int> zone;
    if (!readInt(text, pos, 4, 4, year) || !expect(text, pos, '-') ||
        !readInt(text, pos, 1, 2, month) || !expect(text, pos, '-') ||
        !readInt(text, pos, 1, 2, day))
        return 0;
    // The search for a zone starts behind the date, or the hyphens of the date itself would be
    // taken for a minus sign. In "2024-03-05T14:30-02:00" pos is 10 and the cut falls at 16. Where
    // no zone is found, the cut is npos and the time part is the whole text.
    const std::size_t zoneStart = text.find_first_of("Z+", pos);
    const std::size_t minus = text.find('-', pos);
    const std::size_t cut = std::min(zoneStart, minus);
    std::string_view timePart = text.substr(0, cut);
    // timePart begins at the same character as text, so pos means the same place in both, and
    // readZone can go on from it in the full text.
    if (!readTime(timePart, pos, hour, minute, second) || pos != timePart.size())
        return 0;
    if (!readZone(text, pos, zone))
        return 0;
    return partsToDate(year, month, day, hour, minute, second, zone);
}

TDateTime parseGermanDate(std::string_view text)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    if (!readInt(text, pos, 1, 2, day) || !expect(text, pos, '.') ||
        !readInt(text, pos, 1, 2, month) || !expect(text, pos, '.'))
        return 0;
    const std::size_t yearStart = pos;
    // A year has two or four digits; the reader would also let three through, so they are refused
    // here.
    if (!readInt(text, pos, 2, 4, year) || pos - yearStart == 3)
        return 0;
    // "5.3.24" means 2024, 69 becomes 2069 and 70 becomes 1970.
    if (pos - yearStart == 2)
        year += year < 70 ? 2000 : 1900; // as spreadsheets read two-digit years
    if (!readTime(text, pos, hour, minute, second) || pos != text.size())
        return 0;
    return partsToDate(year, month, day, hour, minute, second, std::nullopt);
}

// Writes a whole number without exponent or decimals, as the model's text fields need it. The
// size, episode and season callers stay within 9.0e15, which is below 2^53, so a double holds the
// number exactly.
std::string integerText(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

// Blank text means no, while an unknown word gives nullopt, so that ConvertCell can report it
// instead of guessing.
std::optional<bool> parseFlag(std::string_view text)
{
    const std::string value = lower(trimmed(text));
    static const std::array<std::string_view, 8> yes = {"ja", "yes", "true", "wahr",
                                                        "1",  "x",   "j",    "y"};
    static const std::array<std::string_view, 6> no = {"", "nein", "no", "false", "falsch", "0"};
    if (std::find(yes.begin(), yes.end(), value) != yes.end())
        return true;
    if (std::find(no.begin(), no.end(), value) != no.end())
        return false;
    return std::nullopt;
}

// A fraction of a day as the "H:MM:SS" that podcast directories read.
std::string durationText(double days)
{
    // Rounding comes before the split, so that a carry reaches the minutes: 59.6 seconds become
    // "0:01:00", not "0:00:60". For 0.0625 of a day it is 5400 seconds, thus "1:30:00".
    const auto seconds = static_cast<long long>(std::llround(days * 86400.0));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return buffer;
}

// Writes local time to the whole second, in a form that parseIsoDate reads back.
std::string dateText(TDateTime value)
{
    const DateTimeParts p = DecodeDateTime(value);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    return buffer;
}

CategoryList splitCategories(std::string_view text)
{
    CategoryList categories;
    std::size_t start = 0;
    // After a separator at the very end start equals the size; that last piece is empty and is
    // dropped like other blank pieces. "News; Tech;" gives "News" and "Tech". A comma does not
    // separate, so "Kunst, Kultur" stays one category.
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of(";\n", start);
        const std::string_view part =
            trimmed(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (!part.empty())
            categories.emplace_back(part);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return categories;
}

} // namespace

const std::vector<EntryField> &AllEntryFields()
{
    // Built once from the table, so a field added there shows up here by itself. None has no row
    // and is not in the list.
    static const std::vector<EntryField> fields = [] {
        std::vector<EntryField> all;
        for (const FieldInfo &info : fieldTable())
            all.push_back(info.field);
        return all;
    }();
    return fields;
}

std::optional<EntryField> EntryFieldFromKey(std::string_view key)
{
    // Leaving a column out on purpose gives None; an unknown key gives nullopt, so the caller can
    // tell a typing error from a choice.
    if (key == "-" || key.empty())
        return EntryField::None;
    for (const FieldInfo &info : fieldTable()) {
        if (key == info.key)
            return info.field;
    }
    return std::nullopt;
}

std::string_view EntryFieldHeader(EntryField field)
{
    const FieldInfo *info = infoOf(field);
    // None has no table row and gives an empty text.
    return info ? info->header : "";
}

EntryField GuessEntryField(std::string_view header)
{
    // The whole normalized name must match; part of a name is not enough, or "Untertitel" would be
    // found under "titel".
    const auto lookup = [](const std::string &name) {
        for (const FieldInfo &info : fieldTable()) {
            for (const char *known : info.names) {
                if (name == known)
                    return info.field;
            }
        }
        return EntryField::None;
    };
    const std::string name = normalizedHeader(header);
    if (name.empty())
        return EntryField::None;
    // The full header goes first, because the note can matter: "Shownotes (HTML)" becomes
    // "shownoteshtml" and means ContentEncoded, while "shownotes" alone means Description.
    EntryField field = lookup(name);
    // "Größe (Bytes)", "Datum [TT.MM.JJJJ]": the words before the note.
    const std::size_t note = header.find_first_of("([");
    // "Größe (Bytes)" fails as "groessebytes" and is found as "groesse". A header that opens with
    // the bracket has no words before it and stays None.
    if (field == EntryField::None && note != std::string_view::npos && note > 0)
        field = lookup(normalizedHeader(header.substr(0, note)));
    return field;
}

ColumnMapping GuessColumnMapping(const SheetData &sheet)
{
    ColumnMapping mapping;
    // Each cell of the first row may write its own place below, so ColumnCount must be no less
    // than the length of that row.
    mapping.columns.assign(sheet.ColumnCount(), EntryField::None);
    if (sheet.rows.empty())
        return mapping;
    const SheetRow &header = sheet.rows.front();
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (header[c].number)
            continue; // a number is data, never a column name
        const EntryField field = GuessEntryField(header[c].text);
        // A field goes to the first column that names it. With "Datum" and "Date" side by side the
        // second stays None, so two columns do not overwrite each other in the entry.
        if (field == EntryField::None || std::find(mapping.columns.begin(), mapping.columns.end(),
                                                   field) != mapping.columns.end())
            continue;
        mapping.columns[c] = field;
        // One recognised name is enough to make the first row a header, which ConvertRows then
        // skips.
        mapping.firstRowIsHeader = true;
    }
    return mapping;
}

std::string RowProblem::Message() const
{
    // The row is already counted from 1, as ConvertRows stores it, and is printed unchanged.
    const std::string where = "Zeile " + std::to_string(row) + ": ";
    const std::string quoted = "\xE2\x80\x9E" + value + "\xE2\x80\x9C";
    switch (kind) {
    case RowProblemKind::NoTitleOrDescription:
        return where + "weder Titel noch Beschreibung.";
    case RowProblemKind::BadDate:
        return where + quoted + " ist kein Datum.";
    case RowProblemKind::BadSize:
        return where + quoted + " ist keine Größe in Bytes.";
    case RowProblemKind::BadFlag:
        return where + quoted + " ist weder Ja noch Nein.";
    case RowProblemKind::BadDuration:
        return where + quoted + " ist keine Dauer.";
    case RowProblemKind::BadNumber:
        return where + quoted + " ist keine ganze Zahl.";
    }
    // The switch has no default, so a compiler can warn when a kind is added without a text. Such
    // a kind would show just the row.
    return where;
}

TDateTime ParseSheetDate(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return 0;
    // Each parser gives 0 for text that is not in its form, and then the next one tries. Only text
    // with a letter goes on to RFC822ToDateTime, so a bare "45356" gives 0 here and is left to
    // ParseSheetSerial.
    if (TDateTime value = parseIsoDate(text); value != 0)
        return value;
    if (TDateTime value = parseGermanDate(text); value != 0)
        return value;
    // "Tue, 05 Mar 2024 10:00:00 +0100", as feeds write them
    if (text.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") !=
        std::string_view::npos)
        return RFC822ToDateTime(text);
    return 0;
}

std::optional<double> ParseSheetSerial(std::string_view text)
{
    text = trimmed(text);
    // The number of characters before the separator, or the whole length if there is none.
    const std::size_t whole = std::min(text.find_first_of(".,"), text.size());
    // Five to seven digits are required, so a lone year such as "2024" is not taken for a day
    // count. One separator may follow, but with digits behind it: "45356,5" passes, "45356." and
    // "1.234.567" do not.
    if (whole < 5 || whole > 7 || text.size() - whole == 1 ||
        text.substr(0, whole).find_first_not_of("0123456789") != std::string_view::npos ||
        (whole < text.size() &&
         text.substr(whole + 1).find_first_not_of("0123456789") != std::string_view::npos))
        return std::nullopt;
    // from_chars knows only the point as decimal separator, so a comma is replaced in a copy.
    std::string number(text);
    if (whole < number.size())
        number[whole] = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Day 2958465 is 31 December 9999, the last one the model takes.
    if (error != std::errc() || end != number.data() + number.size() || value >= 2958466)
        return std::nullopt;
    return value;
}

std::optional<std::string> ParseSheetSize(std::string_view text)
{
    // Three outcomes: an empty string for an empty cell, which is no error, the size in bytes as
    // digits, or nullopt for text that is no size.
    text = trimmed(text);
    if (text.empty())
        return std::string();
    // Split number and unit.
    std::size_t numberEnd = 0;
    // Blanks count as part of the number, since they can group digits. "12,5 MB" splits into
    // "12,5" and "mb" once both pieces are trimmed.
    while (numberEnd < text.size() &&
           std::string_view("0123456789.,' ").find(text[numberEnd]) != std::string_view::npos)
        ++numberEnd;
    std::string number(trimmed(text.substr(0, numberEnd)));
    const std::string unit = lower(trimmed(text.substr(numberEnd)));
    if (number.empty())
        return std::nullopt;
    static const std::array<std::pair<std::string_view, double>, 13> units = {{
        {"b", 1},
        {"byte", 1},
        {"bytes", 1},
        {"kb", 1024.0},
        {"kib", 1024.0},
        {"mb", 1024.0 * 1024},
        {"mib", 1024.0 * 1024},
        {"gb", 1024.0 * 1024 * 1024},
        {"gib", 1024.0 * 1024 * 1024},
        {"tb", 1024.0 * 1024 * 1024 * 1024},
        {"tib", 1024.0 * 1024 * 1024 * 1024},
        {"kilobytes", 1024.0},
        {"megabytes", 1024.0 * 1024},
    }};
    // Zero marks an unknown unit, so each factor in the table must be above 0.
    double factor = 0;
    if (unit.empty()) {
        factor = 1;
    } else {
        for (const auto &[name, value] : units) {
            if (unit == name)
                factor = value;
        }
        if (factor == 0)
            return std::nullopt;
    }
    // With a unit above bytes a single separator is a decimal one, so "1.234 MB" is a little over
    // one megabyte. "12,5 MB" gives 12.5 * 1048576 = 13107200.
    if (factor > 1) {
        // "12,5 MB" or "12.5 MB": one decimal separator
        std::replace(number.begin(), number.end(), ',', '.');
        // "1.234,5 MB" has two points after the replacement and is refused, as it cannot be read
        // without guessing.
        if (std::count(number.begin(), number.end(), '.') > 1 ||
            number.find_first_of("' ") != std::string::npos)
            return std::nullopt;
    } else if (number.find_first_not_of("0123456789") != std::string::npos) {
        // Bytes are whole: only digits in groups of three ("1.234.567", "1 234 567").
        const std::size_t first = number.find_first_of(".,' ");
        // Each group is a separator and three digits, four characters in all. "1.234.567" has 9
        // characters with the first separator at 1, and the remaining 8 divide by 4. "12.5" leaves
        // 2 and is refused, so a fraction of a byte does not turn into 125.
        if (first == 0 || first > 3 || (number.size() - first) % 4 != 0)
            return std::nullopt;
        for (std::size_t i = first; i < number.size(); i += 4) {
            // The separator must be the same throughout: "1.234,567" is refused.
            if (number[i] != number[first] ||
                number.substr(i + 1, 3).find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
        }
        const char separator = number[first];
        number.erase(std::remove(number.begin(), number.end(), separator), number.end());
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The limit keeps the result below 2^53, where a double still holds each whole number.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value) ||
        value * factor > 9.0e15)
        return std::nullopt;
    // A decimal number of a larger unit rarely meets a whole byte: "1,3 KB" is 1331.2 and becomes
    // "1331".
    return integerText(std::round(value * factor));
}

// Sets either a problem or the part of the result that suits the field: date, flag or text. That
// part must match the type of the model's member, because storeCell chooses by the type and would
// otherwise copy an unset value.
FieldValue ConvertCell(const SheetCell &cell, EntryField field)
{
    FieldValue result;
    switch (field) {
    case EntryField::Date:
        if (cell.number) {
            // A spreadsheet date: days since 30 December 1899, local time like the model.
            // The model takes any day from the year 1 to 9999; 0 is "no date" there.
            if (*cell.number != 0 && *cell.number >= -693593 && *cell.number < 2958466)
                result.date = *cell.number;
            else
                result.problem = RowProblemKind::BadDate;
        } else if (!trimmed(cell.text).empty()) {
            result.date = ParseSheetDate(cell.text);
            // A CSV file keeps a date cell as its serial number.
            if (result.date == 0)
                result.date = ParseSheetSerial(cell.text).value_or(0);
            if (result.date == 0)
                result.problem = RowProblemKind::BadDate;
        }
        return result;
    case EntryField::EnclosureSize:
        // A number cell has no unit and counts as bytes, so a fraction or a negative value is
        // refused; sizes such as "12,5 MB" come as text.
        if (cell.number) {
            if (*cell.number >= 0 && *cell.number < 9.0e15 &&
                *cell.number == std::floor(*cell.number))
                result.text = integerText(*cell.number);
            else
                result.problem = RowProblemKind::BadSize;
        } else if (auto size = ParseSheetSize(cell.text)) {
            result.text = *size;
        } else {
            result.problem = RowProblemKind::BadSize;
        }
        return result;
    case EntryField::Duration:
        // The size of the number tells its meaning. 0.0625 is a time cell and gives "1:30:00",
        // 5400 is seconds and stays "5400". A fraction above 1, such as 1.5, fits neither reading
        // and is refused; exactly 1 is one second.
        if (cell.number) {
            if (*cell.number < 0)
                result.problem = RowProblemKind::BadDuration;
            else if (*cell.number < 1 && *cell.number != 0)
                result.text = durationText(*cell.number); // a time of day cell
            else if (*cell.number == std::floor(*cell.number))
                result.text = integerText(*cell.number); // seconds
            else
                result.problem = RowProblemKind::BadDuration;
        } else {
            // Text is taken as written, without a check of its form.
            result.text = std::string(trimmed(cell.text));
        }
        return result;
    case EntryField::Episode:
    case EntryField::Season:
        // Directories sort by these: only a whole number is of use to them.
        if (cell.number) {
            if (*cell.number >= 0 && *cell.number < 9.0e15 &&
                *cell.number == std::floor(*cell.number))
                result.text = integerText(*cell.number);
            else
                result.problem = RowProblemKind::BadNumber;
        } else {
            // Only digits pass, so "12a" and "3.0" are refused. The digits are kept as text, with
            // leading zeros: "007" stays "007".
            const std::string_view digits = trimmed(cell.text);
            if (!digits.empty() && std::all_of(digits.begin(), digits.end(),
                                               [](char c) { return c >= '0' && c <= '9'; }))
                result.text = std::string(digits);
            else
                result.problem = RowProblemKind::BadNumber;
        }
        return result;
    case EntryField::PermaLink:
    case EntryField::Explicit:
    case EntryField::Block:
        if (cell.number) {
            // A number cell does not go through parseFlag: any value but 0 means yes, so 2 is yes
            // here although the text "2" is a problem.
            result.flag = *cell.number != 0;
        } else if (auto flag = parseFlag(cell.text)) {
            result.flag = *flag;
        } else {
            result.problem = RowProblemKind::BadFlag;
        }
        return result;
    case EntryField::Link:
    case EntryField::EnclosureURL:
    case EntryField::EnclosureType:
    case EntryField::Comments:
    case EntryField::SourceURL:
    case EntryField::EpisodeType:
    case EntryField::EpisodeImage:
        // addresses and types: a blank around them is never meant
        result.text = std::string(trimmed(cell.text));
        return result;
    // Free text such as a title or a description keeps its blanks and line breaks. Categories come
    // this way too and are trimmed piece by piece in splitCategories.
    default:
        result.text = cell.text;
        return result;
    }
}

namespace {

void storeCell(TFeedItem &item, EntryField field, const FieldValue &value)
{
    // The type of the member, not the field, decides which part of the value is taken, so a new
    // field of a known type needs no change here. A member of another type would be left untouched
    // without a compile error.
    std::visit(
        [&](auto member) {
            auto &target = item.*member;
            using Value = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<Value, std::string>)
                target = value.text;
            else if constexpr (std::is_same_v<Value, bool>)
                target = value.flag;
            else if constexpr (std::is_same_v<Value, TDateTime>)
                target = value.date;
            else if constexpr (std::is_same_v<Value, CategoryList>)
                target = splitCategories(value.text);
        },
        memberOf(field));
}

} // namespace

// A data row ends in one of three ways: as an entry, as one problem, or skipped because its mapped
// cells are all empty. A problem does not stop the run; the rows after it are still converted.
RowConversion ConvertRows(const SheetData &sheet, const ColumnMapping &mapping)
{
    RowConversion result;
    const std::size_t first = mapping.firstRowIsHeader ? 1 : 0;
    for (std::size_t r = first; r < sheet.rows.size(); ++r) {
        const SheetRow &row = sheet.rows[r];
        auto item = std::make_unique<TFeedItem>();
        bool hasContent = false;
        std::optional<RowProblem> problem;
        // The first problem in column order ends the row, so a row with a bad date and a bad size
        // reports just the one further left.
        for (std::size_t c = 0; c < row.size() && !problem; ++c) {
            const EntryField field = mapping.FieldOf(c);
            // An empty cell is not converted, so the member keeps the default of a new TFeedItem.
            // Cells in unmapped columns do not count as content.
            if (field == EntryField::None || row[c].IsEmpty())
                continue;
            hasContent = true;
            const FieldValue value = ConvertCell(row[c], field);
            if (value.problem) {
                // Rows are numbered from 1 with the header included, as a spreadsheet shows them:
                // below a header the first data row has r = 1 and is reported as 2.
                problem = RowProblem{r + 1, *value.problem, field, row[c].text};
                break;
            }
            storeCell(*item, field, value);
        }
        if (problem) {
            // The half-filled entry is dropped with its unique_ptr, so a faulty row leaves nothing
            // in the items.
            result.problems.push_back(*problem);
            continue;
        }
        if (!hasContent)
            continue;
        // Comes after the content test, so a blank row between entries is passed over and not
        // reported.
        if (item->Title.empty() && item->Description.empty()) {
            result.problems.push_back(
                RowProblem{r + 1, RowProblemKind::NoTitleOrDescription, EntryField::None, {}});
            continue;
        }
        // items and itemRows grow together: itemRows[i] is the sheet row of items[i]. Both must be
        // pushed in the same pass.
        result.items.push_back(std::move(item));
        result.itemRows.push_back(r + 1);
    }
    return result;
}

SheetRow HeaderRow()
{
    SheetRow row;
    for (const EntryField field : AllEntryFields())
        row.push_back(SheetCell{std::string(EntryFieldHeader(field)), std::nullopt});
    return row;
}

namespace {
// Columns a spreadsheet sums and sorts by number: their plain whole numbers go in as
// numbers. Anything else (a duration "1:02:03", a leading zero, a stray letter) stays text,
// so that what the entry holds comes back unchanged.
bool numericColumn(EntryField field)
{
    return field == EntryField::EnclosureSize || field == EntryField::Duration ||
           field == EntryField::Episode || field == EntryField::Season;
}

// Accepts just the texts that integerText would write again unchanged. "120" passes and returns as
// "120"; "007" would return as "7" and so stays text. The single "0" is allowed.
std::optional<double> plainWholeNumber(const std::string &text)
{
    // Up to 15 digits a spreadsheet's double holds exactly.
    if (text.empty() || text.size() > 15 || (text.size() > 1 && text.front() == '0') ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    double value = 0;
    for (const char digit : text)
        value = value * 10 + (digit - '0');
    return value;
}
} // namespace

SheetRow EntryToRow(const TFeedItem &item)
{
    SheetRow row;
    row.reserve(AllEntryFields().size());
    // Each field must add exactly one cell, even an empty one, or the cells after it would move
    // out from under their titles. A member type without a branch below would add none.
    for (const EntryField field : AllEntryFields()) {
        std::visit(
            [&](auto member) {
                const auto &value = item.*member;
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::string>) {
                    // The text goes in beside the number, so the cell still shows the entry's own
                    // value.
                    row.push_back(SheetCell{value, numericColumn(field) ? plainWholeNumber(value)
                                                                        : std::nullopt});
                } else if constexpr (std::is_same_v<Value, bool>) {
                    // Both words are among those parseFlag reads, so a flag survives the way out
                    // and back.
                    row.push_back(SheetCell{value ? "ja" : "nein", std::nullopt});
                } else if constexpr (std::is_same_v<Value, TDateTime>) {
                    // 0 means "no date" and leaves the cell blank. Otherwise the cell carries the
                    // serial number too, which ConvertCell prefers to the text.
                    row.push_back(value == 0 ? SheetCell{} : SheetCell{dateText(value), value});
                } else if constexpr (std::is_same_v<Value, CategoryList>) {
                    std::string joined;
                    // splitCategories cuts at the semicolon and trims the blank after it, which
                    // restores the list on import.
                    for (const std::string &category : value)
                        joined += (joined.empty() ? "" : "; ") + category;
                    row.push_back(SheetCell{joined, std::nullopt});
                }
            },
            memberOf(field));
    }
    return row;
}

} // namespace castrel
