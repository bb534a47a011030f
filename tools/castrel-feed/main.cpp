// castrel-feed: the feed format engine on the command line, for people who script their
// feeds and for the tests that measure the engine.

#include "feed_dates.h"
#include "feed_parser.h"
#include "save_file.h"
#include "sheet_commands.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

using namespace castrel;
using Json = nlohmann::ordered_json;

namespace {

// Runs one feed command per call and reports its outcome through text and exit status. main hands
// the arguments to run, which picks a command by its word and, for the feed commands, the number
// of arguments. dump and build translate a parser's feed to and from JSON by the two field tables,
// with ToJson and FromJson converting one value at a time. Errors found on the way travel as
// exceptions up to main, which prints them and returns the status an ExitError carries.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitUnknownType = 3;

const char *const kUnknownType = "Unbekannter Feed-Typ";

const char *const kUsage =
    R"(Aufruf:
  castrel-feed type DATEI
      gibt den erkannten Feed-Typ aus ("RSS 0.91", "RSS 0.92", "RSS 2.0", "Podcast",
      "Atom", "RDF" oder "Unbekannt")
  castrel-feed dump DATEI
      gibt das gelesene Modell als JSON aus: {"type": ..., "channel": {...}, "items": [...]}
  castrel-feed build MODELL.json AUSGABE
      baut ein Modell aus JSON derselben Form und schreibt es im Format seines "type"
  castrel-feed roundtrip EINGABE AUSGABE [--as rss091|rss092|rss20|podcast]
      liest EINGABE und schreibt sie im eigenen oder im angegebenen Format nach AUSGABE
  castrel-feed new rss091|rss092|rss20|podcast AUSGABE
      schreibt einen neuen, leeren Feed dieses Typs
)"
    CASTREL_SHEET_COMMANDS_USAGE
    R"(  castrel-feed --help
      zeigt diese Hilfe

Datumswerte: "JJJJ-MM-TTTHH:MM:SS" in der lokalen Zeit (TZ) oder null für kein Datum.
Rückgabewert: 0 Erfolg, 1 Fehler, 2 falscher Aufruf, 3 kein RSS-Feed.
)";

/// A failure the tool reports with its own exit status.
struct ExitError : std::runtime_error
{
    ExitError(int code, const std::string &message) : std::runtime_error(message), code(code) {}
    int code;
};

[[noreturn]] void usageError()
{
    throw ExitError(kExitUsage, kUsage);
}
[[noreturn]] void unknownType()
{
    throw ExitError(kExitUnknownType, kUnknownType);
}
[[noreturn]] void fail(const std::string &message)
{
    throw ExitError(kExitFailure, message);
}

// ---------------------------------------------------------------------------------------
// Feed types on the command line and in JSON

std::optional<TFeedType> typeFromSwitch(std::string_view name)
{
    if (name == "rss091")
        return TFeedType::xtRSS091;
    if (name == "rss092")
        return TFeedType::xtRSS092;
    if (name == "rss20")
        return TFeedType::xtRSS20;
    if (name == "podcast")
        return TFeedType::xtPodcast;
    return std::nullopt;
}

bool isRssType(TFeedType type)
{
    return type == TFeedType::xtRSS091 || type == TFeedType::xtRSS092 ||
           type == TFeedType::xtRSS20 || type == TFeedType::xtPodcast;
}

// The display texts of StrFeedType, back to the type.
std::optional<TFeedType> typeFromText(std::string_view text)
{
    // The loop needs the types to be numbered from 0 without gaps and xtUnknown to be the last
    // one. A type added behind xtUnknown would not be found here.
    for (int i = 0; i <= static_cast<int>(TFeedType::xtUnknown); ++i) {
        const auto type = static_cast<TFeedType>(i);
        if (StrFeedType(type) == text)
            return type;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------
// Dates

Json dateToJson(TDateTime value)
{
    // 0 stands for no date in the model and becomes null; dateFromJson turns null back into 0, so
    // a missing date survives dump and build.
    if (value == 0)
        return nullptr;
    const DateTimeParts p = DecodeDateTime(value); // rounded to the millisecond
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    return buffer;
}

TDateTime dateFromJson(const Json &value, const std::string &field)
{
    if (value.is_null())
        return 0;
    if (!value.is_string())
        fail("Feld \"" + field + "\": Datum als Text oder null erwartet");
    const std::string text = value.get<std::string>();
    DateTimeParts p;
    // %n stores how many characters were read and does not count towards the 6 of the result. It
    // is reached only if all six numbers matched.
    int consumed = 0;
    const bool matched = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &p.year, &p.month,
                                     &p.day, &p.hour, &p.minute, &p.second, &consumed) == 6;
    // sscanf also accepts shorter numbers and ignores what follows. Comparing consumed with the
    // size refuses trailing text, and the length of 19 demands leading zeros: 2024-1-05T10:00:00
    // matches completely but has 18 characters and is refused.
    if (!matched || static_cast<std::size_t>(consumed) != text.size() || text.size() != 19 ||
        !IsValidDateTime(p))
        fail("Feld \"" + field + "\": \"" + text +
             "\" ist kein Datum der Form JJJJ-MM-TTTHH:MM:SS");
    return EncodeDateTime(p);
}

// ---------------------------------------------------------------------------------------
// The fields of TFeed and TFeedItem under their model names, in declared order

template <typename Record>
using Member = std::variant<std::string Record::*, bool Record::*, TDateTime Record::*,
                            TCategoryList Record::*, TSkipDays Record::*, TSkipHours Record::*>;

// Ties a JSON key to a member of the record. The alternative held by the variant carries the
// member's type, and that picks the conversion in ToJson and FromJson.
template <typename Record> struct Field
{
    const char *name;
    Member<Record> member;
};

// dump writes the keys in this order, since ordered_json keeps the order of insertion, and build
// accepts these keys and no others for the channel. A member left out here is missing from the
// dump and cannot be set by build.
const std::vector<Field<TFeed>> kChannelFields = {
    {"StyleSheet", &TFeed::StyleSheet},
    {"Title", &TFeed::Title},
    {"Description", &TFeed::Description},
    {"Link", &TFeed::Link},
    {"Language", &TFeed::Language},
    {"ImageURL", &TFeed::ImageURL},
    {"ImageTitle", &TFeed::ImageTitle},
    {"ImageLink", &TFeed::ImageLink},
    {"ImageWidth", &TFeed::ImageWidth},
    {"ImageHeight", &TFeed::ImageHeight},
    {"ImageDescription", &TFeed::ImageDescription},
    {"Copyright", &TFeed::Copyright},
    {"managingEditor", &TFeed::managingEditor},
    {"webMaster", &TFeed::webMaster},
    {"Generator", &TFeed::Generator},
    {"pubDate", &TFeed::pubDate},
    {"lastBuildDate", &TFeed::lastBuildDate},
    {"Category", &TFeed::Category},
    {"SkipDays", &TFeed::SkipDays},
    {"SkipHours", &TFeed::SkipHours},
    {"PodcastAuthor", &TFeed::PodcastAuthor},
    {"PodcastBlock", &TFeed::PodcastBlock},
    {"PodcastCategory", &TFeed::PodcastCategory},
    {"PodcastImage", &TFeed::PodcastImage},
    {"PodcastExplicit", &TFeed::PodcastExplicit},
    {"PodcastKeywords", &TFeed::PodcastKeywords},
    {"PodcastSubtitle", &TFeed::PodcastSubtitle},
    {"PodcastSummary", &TFeed::PodcastSummary},
};

const std::vector<Field<TFeedItem>> kItemFields = {
    {"Title", &TFeedItem::Title},
    {"Description", &TFeedItem::Description},
    {"Link", &TFeedItem::Link},
    {"Author", &TFeedItem::Author},
    {"Comments", &TFeedItem::Comments},
    {"GUID", &TFeedItem::GUID},
    {"EnclosureURL", &TFeedItem::EnclosureURL},
    {"EnclosureSize", &TFeedItem::EnclosureSize},
    {"EnclosureType", &TFeedItem::EnclosureType},
    {"SourceName", &TFeedItem::SourceName},
    {"SourceURL", &TFeedItem::SourceURL},
    {"GUIDIsPermaLink", &TFeedItem::GUIDIsPermaLink},
    {"pubDate", &TFeedItem::pubDate},
    {"Category", &TFeedItem::Category},
    {"PodcastAuthor", &TFeedItem::PodcastAuthor},
    {"PodcastBlock", &TFeedItem::PodcastBlock},
    {"PodcastDuration", &TFeedItem::PodcastDuration},
    {"PodcastExplicit", &TFeedItem::PodcastExplicit},
    {"PodcastKeywords", &TFeedItem::PodcastKeywords},
    {"PodcastSubtitle", &TFeedItem::PodcastSubtitle},
    {"PodcastSummary", &TFeedItem::PodcastSummary},
};

// Conversions of one value, chosen by the member's type.
struct ToJson
{
    Json operator()(const std::string &v) const { return v; }
    Json operator()(bool v) const { return v; }
    Json operator()(TDateTime v) const { return dateToJson(v); }
    Json operator()(const TCategoryList &v) const { return v; }
    Json operator()(const TSkipDays &v) const
    {
        Json days = Json::array();
        for (int d = 0; d < 7; ++d) {
            if (v.test(static_cast<std::size_t>(d)))
                days.push_back(SkipDayName(d));
        }
        return days;
    }
    Json operator()(const TSkipHours &v) const
    {
        Json hours = Json::array();
        for (int h = 0; h < 24; ++h) {
            if (v.test(static_cast<std::size_t>(h)))
                hours.push_back(h);
        }
        return hours;
    }
};

// Holds references only, so it must not outlive the key and value it was made from; recordFromJson
// uses it as a temporary inside one call.
struct FromJson
{
    const Json &value;
    const std::string &field;

    [[noreturn]] void wrongKind(const char *expected) const
    {
        fail("Feld \"" + field + "\": " + expected + " erwartet");
    }
    void operator()(std::string &v) const
    {
        if (!value.is_string())
            wrongKind("Text");
        v = value.get<std::string>();
    }
    void operator()(bool &v) const
    {
        if (!value.is_boolean())
            wrongKind("true oder false");
        v = value.get<bool>();
    }
    void operator()(TDateTime &v) const { v = dateFromJson(value, field); }
    void operator()(TCategoryList &v) const
    {
        if (!value.is_array())
            wrongKind("eine Liste von Texten");
        // The list in the file replaces the one in the record; without clear the entries would be
        // added to whatever the record already holds.
        v.clear();
        for (const Json &entry : value) {
            if (!entry.is_string())
                wrongKind("eine Liste von Texten");
            v.push_back(entry.get<std::string>());
        }
    }
    void operator()(TSkipDays &v) const
    {
        if (!value.is_array())
            wrongKind("eine Liste englischer Wochentage");
        v.reset();
        for (const Json &entry : value) {
            // A value that is not a text is given -1, which the check below treats like an unknown
            // name, and the message shows the entry as JSON.
            const int day = entry.is_string() ? StrToSkipDay(entry.get<std::string>()) : -1;
            if (day < 0)
                fail("Feld \"" + field + "\": " + entry.dump() + " ist kein Wochentag");
            v.set(static_cast<std::size_t>(day));
        }
    }
    void operator()(TSkipHours &v) const
    {
        if (!value.is_array())
            wrongKind("eine Liste von Stunden (0 bis 23)");
        v.reset();
        for (const Json &entry : value) {
            // The type is checked first because get<long long> would also convert other numbers:
            // 5.5 would become 5 and pass. With the check 5.5 and 5.0 are refused, as are -1 and
            // 24.
            const bool valid = entry.is_number_integer() && entry.get<long long>() >= 0 &&
                               entry.get<long long>() <= 23;
            if (!valid)
                fail("Feld \"" + field + "\": " + entry.dump() + " ist keine Stunde von 0 bis 23");
            v.set(entry.get<std::size_t>());
        }
    }
};

template <typename Record>
Json recordToJson(const Record &record, const std::vector<Field<Record>> &fields)
{
    Json object = Json::object();
    for (const Field<Record> &f : fields) {
        object[f.name] =
            std::visit([&](auto member) { return ToJson{}(record.*member); }, f.member);
    }
    return object;
}

// Fields missing in the object keep the value the record already has. An unknown key is an error,
// so a misspelt name does not go unnoticed. Earlier keys are already stored when a later one
// fails; the exception then ends the command before anything is saved.
template <typename Record>
void recordFromJson(Record &record, const Json &object, const std::vector<Field<Record>> &fields,
                    const std::string &where)
{
    if (!object.is_object())
        fail("\"" + where + "\" muss ein JSON-Objekt sein");
    for (const auto &[key, value] : object.items()) {
        const Field<Record> *found = nullptr;
        for (const Field<Record> &f : fields) {
            if (key == f.name)
                found = &f;
        }
        if (!found)
            fail("Unbekanntes Feld \"" + key + "\" in \"" + where + "\"");
        std::visit([&](auto member) { FromJson{value, key}(record.*member); }, found->member);
    }
}

// ---------------------------------------------------------------------------------------
// Commands

TParser &openFeed(TFeedParser &parser, const std::string &fileName)
{
    // A negative slot means that the file was not taken as a feed, and the program ends with
    // status 3. The reference returned below belongs to parser, which must live as long as it is
    // used.
    const int slot = parser.OpenFile(fileName);
    if (slot < 0)
        unknownType();
    return parser.Items(slot);
}

int commandType(const std::string &fileName)
{
    const TFeedType type = DetectFeedType(ReadWholeFile(fileName));
    std::cout << StrFeedType(type) << '\n';
    // The name is printed first, so a script gets "Atom" on stdout and status 3 for a feed that is
    // recognised but is not RSS.
    if (!isRssType(type))
        unknownType();
    return kExitOk;
}

int commandDump(const std::string &fileName)
{
    TFeedParser parser;
    const TParser &feed = openFeed(parser, fileName);
    Json items = Json::array();
    for (int i = 0; i < feed.FeedItems().Count(); ++i)
        items.push_back(recordToJson(feed.FeedItems().Items(i), kItemFields));
    Json model = Json::object();
    model["type"] = feed.FeedInfos().StrFeedType();
    model["channel"] = recordToJson(feed.FeedInfos(), kChannelFields);
    model["items"] = std::move(items);
    std::cout << model.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    return kExitOk;
}

Json readJsonFile(const std::string &fileName)
{
    try {
        // Only syntax errors get the file name and the German text here; any other exception
        // passes through to main unchanged.
        return Json::parse(ReadWholeFile(fileName));
    } catch (const Json::parse_error &e) {
        fail("Ungültiges JSON in \"" + fileName + "\": " + e.what());
    }
}

int commandBuild(const std::string &modelFile, const std::string &outFile)
{
    const Json model = readJsonFile(modelFile);
    if (!model.is_object())
        fail("Das Modell muss ein JSON-Objekt sein");
    // The top level is checked by hand because no field table describes it. A misspelt "itmes" is
    // reported instead of giving a feed without items.
    for (const auto &[key, value] : model.items()) {
        if (key != "type" && key != "channel" && key != "items")
            fail("Unbekanntes Feld \"" + key + "\"");
    }
    // A model without "type" goes on with xtUnknown, so NewFeed decides whether there is a feed; a
    // negative slot ends with status 3.
    TFeedType type = TFeedType::xtUnknown;
    if (model.contains("type")) {
        const Json &text = model["type"];
        const auto named = text.is_string() ? typeFromText(text.get<std::string>()) : std::nullopt;
        if (!named)
            fail("Feld \"type\": " + text.dump() + " ist kein Feed-Typ");
        type = *named;
    }
    TFeedParser parser;
    const int slot = parser.NewFeed(type);
    if (slot < 0)
        unknownType();
    TParser &feed = parser.Items(slot);
    if (model.contains("channel"))
        recordFromJson(feed.FeedInfos(), model["channel"], kChannelFields, "channel");
    if (model.contains("items")) {
        if (!model["items"].is_array())
            fail("\"items\" muss eine JSON-Liste sein");
        for (const Json &entry : model["items"]) {
            auto item = std::make_unique<TFeedItem>();
            recordFromJson(*item, entry, kItemFields, "items");
            feed.FeedItems().Add(std::move(item));
        }
    }
    // Saving comes last: an error in the model's fields has ended the command by now, before the
    // output file is touched.
    feed.SaveToFile(outFile);
    return kExitOk;
}

int commandRoundtrip(const std::string &inFile, const std::string &outFile,
                     std::optional<TFeedType> as)
{
    TFeedParser parser;
    // The parser is new and holds just this feed, so the calls below use slot 0 and the returned
    // reference is not needed.
    openFeed(parser, inFile);
    if (as)
        parser.Convert(0, *as);
    parser.Items(0).SaveToFile(outFile);
    return kExitOk;
}

int commandNew(TFeedType type, const std::string &outFile)
{
    TFeedParser parser;
    const int slot = parser.NewFeed(type);
    if (slot < 0)
        unknownType();
    parser.Items(slot).SaveToFile(outFile);
    return kExitOk;
}

// Called while the arguments of the command are evaluated, so an unknown type name gives a usage
// error before a file is read or written.
TFeedType switchType(const std::string &name)
{
    const auto type = typeFromSwitch(name);
    if (!type)
        usageError();
    return *type;
}

int run(const std::vector<std::string> &args)
{
    if (args.empty())
        usageError();
    const std::string &command = args[0];
    const std::size_t count = args.size();
    if ((command == "--help" || command == "-h" || command == "help") && count == 1) {
        std::cout << kUsage;
        return kExitOk;
    }
    if (command == "type" && count == 2)
        return commandType(args[1]);
    if (command == "dump" && count == 2)
        return commandDump(args[1]);
    if (command == "build" && count == 3)
        return commandBuild(args[1], args[2]);
    if (command == "roundtrip" && count == 3)
        return commandRoundtrip(args[1], args[2], std::nullopt);
    if (command == "roundtrip" && count == 5 && args[3] == "--as")
        return commandRoundtrip(args[1], args[2], switchType(args[4]));
    if (command == "new" && count == 3)
        return commandNew(switchType(args[1]), args[2]);
    // The sheet commands receive all arguments, including the command word, and their number is
    // not checked here.
    if (command == "import")
        return RunImportCommand(args);
    if (command == "export")
        return RunExportCommand(args);
    // Reached by an unknown command and by a feed command with the wrong number of arguments,
    // since those conditions test both. It does not return, so run needs no value here.
    usageError();
}

} // namespace

int main(int argc, char **argv)
{
    tzset(); // the model's local time is the zone that TZ names
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const ExitError &e) {
        // ExitError must be caught before std::exception, from which it derives, or its status
        // would be lost. The usage text already ends with a line break, so none is added for it.
        std::cerr << e.what();
        if (e.code != kExitUsage)
            std::cerr << '\n';
        return e.code;
    } catch (const std::exception &e) {
        std::cerr << e.what() << '\n';
        return kExitFailure;
    }
}
