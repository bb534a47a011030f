/*
 * Turns a JSON chapters file into a ChaptersDocument and back, checks such a document for
 * mistakes, and converts chapter times between seconds and text. Reading is strict about JSON
 * types and throws EChaptersError, while CheckChapters collects findings about values that could
 * be read but make little sense. The document and each chapter carry the JSON they were read from
 * in their source field. Writing starts from that text and changes only what differs, so members
 * this code does not know survive a round trip, in their old order.
 */
#include "chapters.h"

#include "xmlio/feed_error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace castrel {

namespace {

using Json = nlohmann::ordered_json;

// Being noreturn, it lets callers use a value right after the check that raises, without a dummy
// return.
[[noreturn]] void raise(ChaptersErrorCode code, std::vector<std::string> arguments = {})
{
    throw EChaptersError(code, std::move(arguments));
}

/// Line and column (from 1) of a byte offset.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t offset)
{
    // An error at the end of the input may lie past the last byte.
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            // The line feed itself belongs to the line it ends; the byte after it is column 1 of
            // the next.
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes (10xxxxxx) are skipped, so the column counts characters:
            // after "ä", two bytes long, it has moved by one.
            ++column;
        }
    }
    return {line, column};
}

// ---------------------------------------------------------------------------------------
// Reading

/// Reads the members of an object by their JSON type; a member of another type is an error
/// that names it.
class MemberReader
{
public:
    // The chapter counts from 0, and -1 stands for the top level of the file; wrongType picks its
    // message by that. Only a reference to the object is kept, so the object must outlive the
    // reader.
    MemberReader(const Json &object, int chapter) : m_object(object), m_chapter(chapter) {}

    // An absent member gives nullopt, but a JSON null is present and not a string, so it raises
    // like any other wrong type. number and flag follow the same rule.
    std::optional<std::string> text(const char *key) const
    {
        const Json *value = find(key);
        if (!value)
            return std::nullopt;
        if (!value->is_string())
            wrongType(key);
        return value->get<std::string>();
    }
    std::optional<double> number(const char *key) const
    {
        const Json *value = find(key);
        if (!value)
            return std::nullopt;
        // Accepts integers and fractions alike: 12 and 12.0 both come back as the double 12.
        if (!value->is_number())
            wrongType(key);
        return value->get<double>();
    }
    std::optional<bool> flag(const char *key) const
    {
        const Json *value = find(key);
        if (!value)
            return std::nullopt;
        if (!value->is_boolean())
            wrongType(key);
        return value->get<bool>();
    }
    // Does not look at the type, for members such as "location" and "chapters" that the caller
    // checks itself. The pointer is valid until the object is changed.
    const Json *find(const char *key) const
    {
        const auto it = m_object.find(key);
        return it == m_object.end() ? nullptr : &*it;
    }
    [[noreturn]] void wrongType(const std::string &key) const
    {
        if (m_chapter < 0)
            raise(ChaptersErrorCode::WrongTopType, {key});
        // Messages count chapters from 1, the index from 0.
        raise(ChaptersErrorCode::WrongType, {std::to_string(m_chapter + 1), key});
    }

private:
    const Json &m_object;
    int m_chapter;
};

// Only the start time is required; every other absent member stays unset. The index serves the
// error messages alone.
Chapter readChapter(const Json &object, int index)
{
    if (!object.is_object())
        raise(ChaptersErrorCode::NotAChapter, {std::to_string(index + 1)});
    const MemberReader members(object, index);
    Chapter chapter;
    const auto start = members.number("startTime");
    if (!start)
        raise(ChaptersErrorCode::NoStartTime, {std::to_string(index + 1)});
    chapter.startTime = *start;
    chapter.title = members.text("title");
    chapter.img = members.text("img");
    chapter.url = members.text("url");
    chapter.toc = members.flag("toc");
    chapter.endTime = members.number("endTime");
    if (const Json *location = members.find("location")) {
        if (!location->is_object())
            members.wrongType("location");
        // Uses the same chapter index, so a wrong type inside the location is reported with the
        // number of its chapter.
        const MemberReader place(*location, index);
        ChapterLocation read;
        // A missing name or geo is no reading error: it becomes an empty string, which
        // CheckChapters reports later.
        read.name = place.text("name").value_or(std::string());
        read.geo = place.text("geo").value_or(std::string());
        read.osm = place.text("osm");
        chapter.location = std::move(read);
    }
    // Keeps the complete object, unknown members included, as the starting point for writeChapter.
    chapter.source = object.dump();
    return chapter;
}

// ---------------------------------------------------------------------------------------
// Writing

Json numberValue(double value)
{
    double whole = 0;
    // Whole seconds are written as 12 instead of 12.0. The bound lies just below 2^53 (about
    // 9.007e15), up to which a double holds every integer exactly, and well within int64, so the
    // cast cannot overflow.
    if (std::modf(value, &whole) == 0 && std::fabs(whole) < 9.0e15)
        return static_cast<std::int64_t>(whole);
    return value;
}

/// Sets a member of an object that started as the one read: a value equal to what was read
/// stays in its written form, a new member goes last, an unset one is removed.
class MemberWriter
{
public:
    // Works directly on the caller's object, which must outlive the writer.
    explicit MemberWriter(Json &object) : m_object(object) {}

    void text(const char *key, const std::optional<std::string> &value)
    {
        if (!value)
            return remove(key);
        const auto it = m_object.find(key);
        if (it != m_object.end() && it->is_string() && it->get<std::string>() == *value)
            return;
        // Assigning to an existing key keeps its place among the members; this also replaces a
        // value of another type.
        m_object[key] = *value;
    }
    void number(const char *key, const std::optional<double> &value)
    {
        if (!value)
            return remove(key);
        const auto it = m_object.find(key);
        // Without this comparison a 12.0 from the file would go through numberValue and be written
        // back as 12, changing a value nobody edited.
        if (it != m_object.end() && it->is_number() && it->get<double>() == *value)
            return;
        m_object[key] = numberValue(*value);
    }
    void flag(const char *key, const std::optional<bool> &value)
    {
        if (!value)
            return remove(key);
        // true and false have just one written form, so no comparison is needed.
        m_object[key] = *value;
    }
    // Erasing a key that is absent does nothing, so an unset value needs no check first.
    void remove(const char *key) { m_object.erase(key); }

private:
    Json &m_object;
};

// Gives the object as it was read, or an empty one for a chapter or document without a source.
// Parsing runs with exceptions off: text that is not JSON yields a discarded value, which is not
// an object, and so also ends in the empty one.
Json startingObject(const std::string &source)
{
    if (!source.empty()) {
        Json object = Json::parse(source, nullptr, false);
        if (object.is_object())
            return object;
    }
    return Json::object();
}

// Counterpart of readChapter. For a chapter without a source, the order of the calls below is the
// order of the members in the file.
Json writeChapter(const Chapter &chapter)
{
    Json object = startingObject(chapter.source);
    MemberWriter members(object);
    members.number("startTime", chapter.startTime);
    members.text("title", chapter.title);
    members.text("img", chapter.img);
    members.text("url", chapter.url);
    members.flag("toc", chapter.toc);
    members.number("endTime", chapter.endTime);
    if (chapter.location) {
        const auto read = object.find("location");
        // Starts from a copy of the location that was read, so that its unknown members are kept
        // as well.
        Json place = read != object.end() && read->is_object() ? *read : Json::object();
        MemberWriter placeMembers(place);
        // name and geo are plain strings, not optional ones, so both are written even when empty.
        placeMembers.text("name", chapter.location->name);
        placeMembers.text("geo", chapter.location->geo);
        placeMembers.text("osm", chapter.location->osm);
        object["location"] = std::move(place);
    } else {
        members.remove("location");
    }
    return object;
}

// With position 0, rfind tries the match at the start only, which makes it a prefix test.
bool isWebAddress(const std::string &text)
{
    return text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0;
}

} // namespace

// ---------------------------------------------------------------------------------------

const char *ChaptersErrorTemplate(ChaptersErrorCode code)
{
    // The raise calls must pass their arguments in the order of the placeholders: WrongType, for
    // example, gets the chapter number for %1 and the member's name for %2.
    switch (code) {
    case ChaptersErrorCode::JsonSyntax:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages", "Die Kapiteldatei ist kein gültiges JSON (Zeile %1, Spalte %2).");
    case ChaptersErrorCode::NotAnObject:
        return CASTREL_TRANSLATE_NOOP("CoreMessages", "Die Kapiteldatei enthält kein JSON-Objekt.");
    case ChaptersErrorCode::NoVersion:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Der Kapiteldatei fehlt die Versionsangabe \"version\".");
    case ChaptersErrorCode::NoChapterList:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Der Kapiteldatei fehlt die Kapitelliste \"chapters\".");
    case ChaptersErrorCode::NotAChapter:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Kapitel %1 der Kapiteldatei ist kein JSON-Objekt.");
    case ChaptersErrorCode::NoStartTime:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages",
            "Kapitel %1 der Kapiteldatei hat keine Startzeit \"startTime\" in Sekunden.");
    case ChaptersErrorCode::WrongType:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Kapitel %1 der Kapiteldatei: \"%2\" hat den falschen Typ.");
    case ChaptersErrorCode::WrongTopType:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Angabe \"%1\" der Kapiteldatei hat den falschen Typ.");
    case ChaptersErrorCode::InvalidText:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Kapitel enthalten Text, der kein gültiges UTF-8 ist.");
    case ChaptersErrorCode::MediaUnreadable:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Datei \"%1\" ist keine lesbare MP3-Datei.");
    case ChaptersErrorCode::NoMediaChapters:
        return CASTREL_TRANSLATE_NOOP(
            "CoreMessages", "Die Mediendatei \"%1\" enthält keine Kapitel (ID3-Kapitelrahmen).");
    case ChaptersErrorCode::TooDeep:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Kapiteldatei ist tiefer als %1 Ebenen verschachtelt.");
    case ChaptersErrorCode::NumberTooLarge:
        return CASTREL_TRANSLATE_NOOP("CoreMessages",
                                      "Die Kapiteldatei enthält eine Zahl, die zu groß ist.");
    }
    // For a code without a case above, the text is just the first argument.
    return "%1";
}

EChaptersError::EChaptersError(ChaptersErrorCode code, std::vector<std::string> arguments)
    : CoreError(ErrorDomain::Chapters, static_cast<int>(code), ChaptersErrorTemplate(code),
                std::move(arguments))
{}

// Throws EChaptersError for the first problem found and returns no partial document. The text is
// parsed as a whole first, then the top-level members are read, then the chapters in file order.
ChaptersDocument ReadChaptersJson(std::string_view text)
{
    // A chapters file nests four levels deep. Writing a value back walks it recursively,
    // so a file nested without end would exhaust the stack: it is refused while reading.
    constexpr int kMaxDepth = 64;
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json &) {
        // Only objects and arrays can nest further, so testing where they open is enough. The
        // exception thrown here is not one of the JSON library's and passes both handlers below.
        if (depth > kMaxDepth && (event == Json::parse_event_t::object_start ||
                                  event == Json::parse_event_t::array_start))
            raise(ChaptersErrorCode::TooDeep, {std::to_string(kMaxDepth)});
        // Returning false would drop the value from the result.
        return true;
    };
    Json root;
    try {
        root = Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const Json::parse_error &error) {
        // The offset counts from 1 and points past the offending byte.
        const auto [line, column] = lineAndColumn(text, error.byte > 0 ? error.byte - 1 : 0);
        raise(ChaptersErrorCode::JsonSyntax, {std::to_string(line), std::to_string(column)});
    } catch (const Json::out_of_range &) {
        // Valid JSON, but a number no double holds ("1e400"): nothing a chapters file needs.
        raise(ChaptersErrorCode::NumberTooLarge);
    }
    // Has to come before the members are read, as MemberReader expects an object.
    if (!root.is_object())
        raise(ChaptersErrorCode::NotAnObject);
    const MemberReader members(root, -1);
    ChaptersDocument document;
    // A version written as a number, such as 1.2, raises WrongTopType here; NoVersion is for a
    // file without the member.
    const auto version = members.text("version");
    if (!version)
        raise(ChaptersErrorCode::NoVersion);
    document.version = *version;
    document.author = members.text("author");
    document.title = members.text("title");
    document.podcastName = members.text("podcastName");
    document.description = members.text("description");
    document.fileName = members.text("fileName");
    document.waypoints = members.flag("waypoints");
    const Json *list = members.find("chapters");
    if (!list)
        raise(ChaptersErrorCode::NoChapterList);
    // An empty array passes; CheckChapters reports it.
    if (!list->is_array())
        members.wrongType("chapters");
    int index = 0;
    for (const Json &chapter : *list)
        document.chapters.push_back(readChapter(chapter, index++));
    // Each chapter carries its own source, so the list would only be stored twice. The erase must
    // follow the loop, because list points into root.
    root.erase("chapters");
    document.source = root.dump();
    return document;
}

// Counterpart of ReadChaptersJson. It does not run CheckChapters, so a document with findings is
// written as it is.
std::string WriteChaptersJson(const ChaptersDocument &document)
{
    Json root = startingObject(document.source);
    MemberWriter members(root);
    members.text("version", document.version);
    members.text("author", document.author);
    members.text("title", document.title);
    members.text("podcastName", document.podcastName);
    members.text("description", document.description);
    members.text("fileName", document.fileName);
    members.flag("waypoints", document.waypoints);
    Json list = Json::array();
    for (const Chapter &chapter : document.chapters)
        list.push_back(writeChapter(chapter));
    // The source was stored without the list, so "chapters" goes after the other members.
    root["chapters"] = std::move(list);
    try {
        // Indents by two blanks and leaves non-ASCII characters unescaped. The strict handler
        // throws type_error for text that is not valid UTF-8 instead of replacing or dropping
        // bytes.
        return root.dump(2, ' ', false, Json::error_handler_t::strict) + '\n';
    } catch (const Json::type_error &) {
        raise(ChaptersErrorCode::InvalidText);
    }
}

// One chapter can get several findings. An end that runs into the next chapter is reported only if
// that chapter does not start before this one, since a wrong order gets its own finding: with
// starts 0 and 60, an end of 70 is reported for the first.
std::vector<ChaptersFinding> CheckChapters(const ChaptersDocument &document)
{
    std::vector<ChaptersFinding> findings;
    const auto add = [&findings](int chapter, const char *text, const std::string &argument) {
        // Stores the template and its argument beside the filled-in text. The chapter counts from
        // 0, with -1 for the document as a whole, while the number in the text counts from 1.
        findings.push_back({chapter, text, argument, FillArguments(text, {argument})});
    };
    // The dot matters: "1.2.0" passes, "10.0" does not.
    if (document.version.rfind("1.", 0) != 0)
        add(-1,
            CASTREL_TRANSLATE_NOOP("CoreMessages",
                                   "Die Version \"%1\" ist keine Version 1 des Kapitelformats."),
            document.version);
    if (document.chapters.empty())
        add(-1, CASTREL_TRANSLATE_NOOP("CoreMessages", "Die Kapiteldatei enthält keine Kapitel."),
            std::string());
    // Lies below every start that reaches the comparison, as negative ones are caught before it,
    // so the first chapter is never reported as out of order.
    double previous = -1;
    for (std::size_t i = 0; i < document.chapters.size(); ++i) {
        const Chapter &chapter = document.chapters[i];
        const int index = static_cast<int>(i);
        const std::string number = std::to_string(i + 1);
        if (chapter.startTime < 0)
            add(index, CASTREL_TRANSLATE_NOOP("CoreMessages", "Kapitel %1 beginnt vor dem Anfang."),
                number);
        else if (chapter.startTime < previous)
            add(index,
                CASTREL_TRANSLATE_NOOP("CoreMessages",
                                       "Kapitel %1 beginnt vor dem Kapitel, das davor steht."),
                number);
        // Keeps the latest start so far, not the last one: with starts 0, 60, 30, 40 both 30 and
        // 40 are reported.
        previous = std::max(previous, chapter.startTime);
        // An end equal to the start counts as a mistake too; a chapter without an end time is
        // accepted.
        if (chapter.endTime && *chapter.endTime <= chapter.startTime)
            add(index,
                CASTREL_TRANSLATE_NOOP("CoreMessages",
                                       "Kapitel %1 endet nicht nach seinem Beginn."),
                number);
        // Players jump to the wrong chapter where one runs into the next.
        if (chapter.endTime && i + 1 < document.chapters.size() &&
            *chapter.endTime > document.chapters[i + 1].startTime &&
            document.chapters[i + 1].startTime >= chapter.startTime)
            add(index,
                CASTREL_TRANSLATE_NOOP("CoreMessages",
                                       "Kapitel %1 endet erst nach dem Beginn des nächsten."),
                number);
        // An absent image is fine, but an empty string is reported. The link below is treated the
        // same way.
        if (chapter.img && !isWebAddress(*chapter.img))
            add(index,
                CASTREL_TRANSLATE_NOOP(
                    "CoreMessages", "Das Bild von Kapitel %1 ist keine http- oder https-Adresse."),
                number);
        if (chapter.url && !isWebAddress(*chapter.url))
            add(index,
                CASTREL_TRANSLATE_NOOP(
                    "CoreMessages", "Der Link von Kapitel %1 ist keine http- oder https-Adresse."),
                number);
        if (chapter.location) {
            // Also catches a location that had no "name" member at all, because readChapter turns
            // that into an empty string.
            if (chapter.location->name.empty())
                add(index,
                    CASTREL_TRANSLATE_NOOP("CoreMessages",
                                           "Der Ort von Kapitel %1 hat keinen Namen."),
                    number);
            if (chapter.location->geo.rfind("geo:", 0) != 0)
                add(index,
                    CASTREL_TRANSLATE_NOOP("CoreMessages",
                                           "Der Ort von Kapitel %1 hat keine geo-URI (\"geo:…\")."),
                    number);
        }
    }
    return findings;
}

// Gives hh:mm:ss with up to three decimals, a form ParseChapterTime reads again. 3725.5 becomes
// "01:02:05.5"; hours are not capped, so 360000 gives "100:00:00".
std::string FormatChapterTime(double seconds)
{
    // Written as a negation so that NaN, for which every comparison is false, becomes 0 along with
    // negative values.
    if (!(seconds > 0))
        seconds = 0;
    // Rounding comes before the split, so that a carry reaches the minutes: 59.9996 is 60000 ms
    // and gives "00:01:00", not a 60 in the seconds.
    const auto millis = static_cast<std::int64_t>(std::llround(seconds * 1000));
    const std::int64_t whole = millis / 1000;
    const auto twoDigits = [](std::int64_t value) {
        std::string digits = std::to_string(value);
        return digits.size() < 2 ? '0' + digits : digits;
    };
    std::string text =
        twoDigits(whole / 3600) + ':' + twoDigits(whole / 60 % 60) + ':' + twoDigits(whole % 60);
    if (const std::int64_t fraction = millis % 1000) {
        // Adding 1000 and cutting off the first digit keeps leading zeros: 50 ms gives 1050, then
        // "050", and ".05" once the trailing zero is gone. The loop ends because the fraction is
        // not 0 and so has another digit.
        std::string digits = std::to_string(1000 + fraction).substr(1);
        while (digits.back() == '0')
            digits.pop_back();
        text += '.' + digits;
    }
    return text;
}

// Accepts seconds, minutes:seconds or hours:minutes:seconds, with a decimal point or comma;
// anything else gives nullopt.
std::optional<double> ParseChapterTime(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::string_view fraction;
    const std::size_t point = text.find_first_of(".,");
    if (point != std::string_view::npos) {
        // Everything after the first point or comma must be one to nine digits. This also refuses
        // "1.2.3" and a fraction before a colon, as in "1.5:30".
        fraction = text.substr(point + 1);
        if (fraction.empty() || fraction.size() > 9 ||
            !std::all_of(fraction.begin(), fraction.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        text = text.substr(0, point);
    }
    std::int64_t parts[3] = {0, 0, 0};
    int count = 0;
    while (true) {
        const std::size_t colon = text.find(':');
        const std::string_view part = text.substr(0, colon);
        // Refuses a fourth part and empty parts, as in ":30" or "5:". Nine digits per part keep
        // the sum below far from overflowing int64, even when multiplied by 3600.
        if (count == 3 || part.empty() || part.size() > 9 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        std::int64_t value = 0;
        const auto result = std::from_chars(part.data(), part.data() + part.size(), value);
        if (result.ec != std::errc() || result.ptr != part.data() + part.size())
            return std::nullopt;
        parts[count++] = value;
        if (colon == std::string_view::npos)
            break;
        text.remove_prefix(colon + 1);
    }
    // Below the first part, minutes and seconds stay under 60.
    for (int i = 1; i < count; ++i)
        if (parts[i] >= 60)
            return std::nullopt;
    std::int64_t seconds = 0;
    // Each round moves the sum up by one unit: "1:02:05" goes 1, 62, 3725.
    for (int i = 0; i < count; ++i)
        seconds = seconds * 60 + parts[i];
    // Read as one decimal number, so that "12.345" is the same value as 12.345 in a file.
    const std::string number = std::to_string(seconds) + '.' + std::string(fraction) + '0';
    double value = 0;
    // The text has digits on both sides of the point even without a fraction, as "90" became
    // "90.0". from_chars ignores the locale, so the point is read as one everywhere.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

} // namespace castrel
