// castrel-feed: the feed format engine on the command line, for people who script their
// feeds and for the tests that measure the engine.

#include "chapters_command.h"
#include "check_command.h"
#include "diff_command.h"
#include "exit_codes.h"
#include "feed_opening.h"
#include "model/feed_dates.h"
#include "model/feed_fields.h"
#include "model/feed_parser.h"
#include "sheet_commands.h"
#include "transfer_commands.h"
#include "xmlio/save_file.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace castrel;
using namespace castrel_feed;
using Json = nlohmann::ordered_json;

namespace {

const char *const kUnknownType = "Unbekannter Feed-Typ";

/// A failure the tool reports with its own exit status.
struct ExitError : std::runtime_error
{
    ExitError(int exitCode, const std::string &message)
        : std::runtime_error(message), code(exitCode)
    {}
    // main returns this as the exit status. The value kExitUsage also tells main that the message
    // already ends with a line break.
    int code;
};

// Declared ahead of its definition because the command table calls it, while its message is the
// help text that is built from that same table.
[[noreturn]] void usageError();
// Ends the command with status 3. It is raised wherever the parser hands back a negative slot, and
// by the type command after it has printed the type it found.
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
    // The match is exact, including case. Anything else gives no value, which switchType turns
    // into the usage error.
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
    // A type outside these four makes the type command end with status 3, even though its name was
    // printed.
    return type == TFeedType::xtRSS091 || type == TFeedType::xtRSS092 ||
           type == TFeedType::xtRSS20 || type == TFeedType::xtPodcast;
}

// The display texts of StrFeedType, back to the type.
std::optional<TFeedType> typeFromText(std::string_view text)
{
    // The loop relies on the enumerators running from 0 without gaps and on xtUnknown being the
    // last. A type added behind xtUnknown would be written by dump but not recognised by build.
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
    // Zero is the model's "no date". It becomes null here and dateFromJson turns null back into
    // zero, so a missing date survives dump and build.
    if (value == 0)
        return nullptr;
    const DateTimeParts p = DecodeDateTime(value); // rounded to the millisecond
    char buffer[32];
    // The form has 19 characters for a four-digit year, such as 2024-03-05T07:08:09, and carries
    // neither a zone nor milliseconds. dateFromJson accepts this same form, so the two must change
    // together.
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
    int consumed = 0;
    // %n stores how many characters were read and does not count towards the six conversions. It
    // is reached only when the last number has been read; consumed stays 0 otherwise.
    const bool matched = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &p.year, &p.month,
                                     &p.day, &p.hour, &p.minute, &p.second, &consumed) == 6;
    // The widths in the format are upper limits, so sscanf also takes 2024-3-5T7:8:9. That text
    // has 14 characters and fails the test for 19. Comparing consumed with the size refuses text
    // that follows the seconds, such as a zone.
    if (!matched || static_cast<std::size_t>(consumed) != text.size() || text.size() != 19 ||
        !IsValidDateTime(p))
        fail("Feld \"" + field + "\": \"" + text +
             "\" ist kein Datum der Form JJJJ-MM-TTTHH:MM:SS");
    return EncodeDateTime(p);
}

// ---------------------------------------------------------------------------------------
// The model's fields as JSON

// A Podcast Index tag as an object: its text and attributes by the names of the tag,
// only those that hold something; the tags inside by their element's local name.
template <typename Tag> Json tagToJson(const Tag &tag)
{
    using Form = podcastindex::TagForm<Tag>;
    Json object = Json::object();
    // Tags whose form has no text member drop this branch at compile time; with a null member
    // pointer the access inside it would have no meaning.
    if constexpr (Form::text != nullptr) {
        if (!(tag.*Form::text).empty())
            object[std::string(Form::textName)] = tag.*Form::text;
    }
    for (const auto &a : Form::attributes) {
        // An empty attribute is left out. Reading starts from a fresh tag, so a key that is
        // missing there comes back as the same empty string.
        if (!(tag.*a.member).empty())
            object[std::string(a.name)] = tag.*a.member;
    }
    return object;
}

// Declared before the specialisations because they call it for the lists inside a tag, while its
// own body calls tagToJson for each entry: the two recurse into each other.
template <typename Tag> Json tagsToJson(const std::vector<Tag> &tags);

// Specialised because the general form knows only text and attributes and would drop the
// recipients. A specialisation has to be declared before the first use that would instantiate the
// general template for the same type, so it stands ahead of tagsToJson's body and ToJson.
template <> Json tagToJson(const podcastindex::Value &tag)
{
    using Form = podcastindex::TagForm<podcastindex::Value>;
    Json object = Json::object();
    for (const auto &a : Form::attributes) {
        if (!(tag.*a.member).empty())
            object[std::string(a.name)] = tag.*a.member;
    }
    if (!tag.Recipients.empty())
        object["valueRecipient"] = tagsToJson(tag.Recipients);
    return object;
}

// Adds the two kinds of tags an alternate enclosure holds: its sources as a list, and its hash as
// a single object under "integrity". The reader further down expects exactly these shapes.
template <> Json tagToJson(const podcastindex::AlternateEnclosure &tag)
{
    using Form = podcastindex::TagForm<podcastindex::AlternateEnclosure>;
    Json object = Json::object();
    for (const auto &a : Form::attributes) {
        if (!(tag.*a.member).empty())
            object[std::string(a.name)] = tag.*a.member;
    }
    if (!tag.Sources.empty())
        object["source"] = tagsToJson(tag.Sources);
    // There is at most one hash, so emptiness is asked of the tag itself and no list is written
    // around it.
    if (!tag.Hash.IsEmpty())
        object["integrity"] = tagToJson(tag.Hash);
    return object;
}

template <typename Tag> Json tagsToJson(const std::vector<Tag> &tags)
{
    Json array = Json::array();
    for (const Tag &tag : tags)
        array.push_back(tagToJson(tag));
    return array;
}

// Conversions of one value, chosen by the member's type.
struct ToJson
{
    // For a member of exactly one of the listed types the plain overload wins over the templates
    // below. A new member type without an overload of its own would land in the template for tags
    // and need a TagForm.
    Json operator()(const std::string &v) const { return v; }
    Json operator()(bool v) const { return v; }
    Json operator()(TDateTime v) const { return dateToJson(v); }
    Json operator()(const CategoryList &v) const { return v; }
    Json operator()(const TSkipDays &v) const
    {
        Json days = Json::array();
        // The days come out in index order whatever order the feed named them in. They are written
        // as names, which FromJson reads back through StrToSkipDay.
        for (int d = 0; d < 7; ++d) {
            if (v.test(static_cast<std::size_t>(d)))
                days.push_back(SkipDayName(d));
        }
        return days;
    }
    Json operator()(const TSkipHours &v) const
    {
        Json hours = Json::array();
        // Bits 3 and 22 give [3, 22]. Hours are written as numbers and not as text, and FromJson
        // insists on that.
        for (int h = 0; h < 24; ++h) {
            if (v.test(static_cast<std::size_t>(h)))
                hours.push_back(h);
        }
        return hours;
    }
    template <typename Tag> Json operator()(const Tag &v) const { return tagToJson(v); }
    // More specialised than the template for a single tag, so a vector of tags is chosen here and
    // becomes a JSON list.
    template <typename Tag> Json operator()(const std::vector<Tag> &v) const
    {
        return tagsToJson(v);
    }
};

// Declared ahead because the readers of Value and AlternateEnclosure call it for the tags inside
// them, and it calls the tag readers in turn.
template <typename Tag>
void tagsFromJson(std::vector<Tag> &tags, const Json &value, const std::string &field);

// The members of a tag's object; tagsInside reads the tags inside it and says whether the
// key was one of them.
template <typename Tag, typename Inside>
void tagFromJson(Tag &tag, const Json &value, const std::string &field, Inside tagsInside)
{
    using Form = podcastindex::TagForm<Tag>;
    if (!value.is_object())
        fail("Feld \"" + field + "\": ein Objekt erwartet");
    // Reading replaces the tag as a whole: a member the object does not name ends up empty instead
    // of keeping an earlier value.
    tag = Tag{};
    for (const auto &[key, member] : value.items()) {
        // Stays null for a key that is neither the text nor an attribute of the tag. Only such a
        // key is offered to tagsInside, so the tag's own names take precedence.
        std::string *target = nullptr;
        if constexpr (Form::text != nullptr) {
            if (key == Form::textName)
                target = &(tag.*Form::text);
        }
        for (const auto &a : Form::attributes) {
            if (key == a.name)
                target = &(tag.*a.member);
        }
        if (target) {
            // Members of a tag are held as text and no number is converted: 60 has to be given as
            // "60". The path in the message grows with the depth, as in PodcastFundings[0].url.
            if (!member.is_string())
                fail("Feld \"" + field + "." + key + "\": Text erwartet");
            *target = member.template get<std::string>();
        } else if (!tagsInside(key, member, field + "." + key)) {
            // A key that nobody claims stops the build. Skipping it would let a mistyped name lose
            // its value unnoticed in the written feed.
            fail("Unbekanntes Feld \"" + key + "\" in \"" + field + "\"");
        }
    }
}

template <typename Tag> void tagFromJson(Tag &tag, const Json &value, const std::string &field)
{
    // For a tag that holds no other tags the callback claims nothing, so a key outside its form
    // ends in the error for unknown fields.
    tagFromJson(tag, value, field,
                [](const std::string &, const Json &, const std::string &) { return false; });
}

template <> void tagFromJson(podcastindex::Value &tag, const Json &value, const std::string &field)
{
    // The callback fills the same tag that the four-argument form is reading. That form resets the
    // tag before it walks the keys, so recipients put in here are not wiped afterwards.
    tagFromJson(tag, value, field,
                [&tag](const std::string &key, const Json &member, const std::string &where) {
                    if (key != "valueRecipient")
                        return false;
                    tagsFromJson(tag.Recipients, member, where);
                    return true;
                });
}

template <>
void tagFromJson(podcastindex::AlternateEnclosure &tag, const Json &value, const std::string &field)
{
    tagFromJson(tag, value, field,
                [&tag](const std::string &key, const Json &member, const std::string &where) {
                    // The shapes mirror tagToJson: "source" is a list, "integrity" one object. The
                    // longer path in where is handed on, so an error deep inside still names the
                    // whole way to it.
                    if (key == "source")
                        tagsFromJson(tag.Sources, member, where);
                    else if (key == "integrity")
                        tagFromJson(tag.Hash, member, where);
                    else
                        return false;
                    return true;
                });
}

template <typename Tag>
void tagsFromJson(std::vector<Tag> &tags, const Json &value, const std::string &field)
{
    if (!value.is_array())
        fail("Feld \"" + field + "\": eine Liste von Objekten erwartet");
    // The list from the JSON replaces what was there, it does not extend it. recordFromJson
    // depends on this when it holds back the older field names until the lists are read.
    tags.clear();
    for (const Json &entry : value) {
        // The entry is added first and then filled in place, so its index is size() - 1: the third
        // entry is reported as [2].
        tags.emplace_back();
        tagFromJson(tags.back(), entry, field + "[" + std::to_string(tags.size() - 1) + "]");
    }
}

// The counterpart of ToJson: the type of the member picks the call operator that checks the JSON
// value and stores it. It holds only references to the value and the field's name, so it must not
// outlive them; recordFromJson creates it for a single call.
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
        // Only JSON's own true and false count. Neither 0 and 1 nor the text "true" is converted.
        if (!value.is_boolean())
            wrongKind("true oder false");
        v = value.get<bool>();
    }
    void operator()(TDateTime &v) const { v = dateFromJson(value, field); }
    void operator()(CategoryList &v) const
    {
        if (!value.is_array())
            wrongKind("eine Liste von Texten");
        // The list is emptied before it is filled, so the JSON decides the whole list, and an
        // empty array leaves no category.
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
            // An entry that is no text takes the value -1 and so shares the error path of a name
            // that is no weekday. dump() shows the entry in the message as it stood in the JSON.
            const int day = entry.is_string() ? StrToSkipDay(entry.get<std::string>()) : -1;
            if (day < 0)
                fail("Feld \"" + field + "\": " + entry.dump() + " ist kein Wochentag");
            v.set(static_cast<std::size_t>(day));
        }
    }
    template <typename Tag> void operator()(Tag &v) const { tagFromJson(v, value, field); }
    // Preferred over the template for a single tag when the member is a vector, the same choice as
    // in ToJson.
    template <typename Tag> void operator()(std::vector<Tag> &v) const
    {
        tagsFromJson(v, value, field);
    }
    void operator()(TSkipHours &v) const
    {
        if (!value.is_array())
            wrongKind("eine Liste von Stunden (0 bis 23)");
        v.reset();
        for (const Json &entry : value) {
            // The kind is tested first, because && then keeps get from being called on text or
            // null. 7.0 is a floating-point number in JSON and is refused, as are -1 and 24.
            const bool valid = entry.is_number_integer() && entry.get<long long>() >= 0 &&
                               entry.get<long long>() <= 23;
            if (!valid)
                fail("Feld \"" + field + "\": " + entry.dump() + " ist keine Stunde von 0 bis 23");
            // The range check above keeps the index within the 24 hours. An hour named twice sets
            // the same bit again and does no harm.
            v.set(entry.get<std::size_t>());
        }
    }
};

// The kept parts of a record: one object per place, its members only where they hold
// something, the nodes as XML text one per line.
const char *const kKeptField = "KeptParts";

// Writes what keptFromJson reads. The element's path is put in unconditionally because reading
// refuses a place without it, while attributes, text and XML appear only where there are some.
Json keptToJson(const KeptPartList &kept)
{
    Json places = Json::array();
    for (const KeptPlace &place : kept.Places()) {
        Json object = Json::object();
        object["Element"] = place.Element;
        if (!place.Attributes.empty()) {
            Json attributes = Json::object();
            for (const KeptAttribute &a : place.Attributes)
                attributes[a.Name] = a.Value;
            object["Attributes"] = std::move(attributes);
        }
        if (!place.Text.empty())
            object["Text"] = place.Text;
        if (place.NodeCount() > 0) {
            std::string xml;
            // The line break goes between nodes, not after the last: two nodes are joined by one.
            // ParseKeptNodes takes the joined text apart again when a model is built.
            for (std::size_t i = 0; i < place.NodeCount(); ++i) {
                if (i > 0)
                    xml.push_back('\n');
                xml.append(place.Node(i));
            }
            object["XML"] = std::move(xml);
        }
        places.push_back(std::move(object));
    }
    return places;
}

std::string keptText(const Json &object, const char *member, const std::string &where)
{
    // A missing member counts as empty text, which matches keptToJson leaving empty ones out. The
    // test has to come first: operator[] on a constant JSON object must not be used with a key
    // that is not there.
    if (!object.contains(member))
        return {};
    if (!object[member].is_string())
        fail("Feld \"" + where + "." + member + "\": Text erwartet");
    return object[member].get<std::string>();
}

void keptFromJson(KeptPartList &kept, const Json &value, const std::string &where)
{
    const std::string field = where + "." + kKeptField;
    if (!value.is_array())
        fail("Feld \"" + field + "\": eine Liste von Objekten erwartet");
    // Places in the JSON replace those the record already had.
    kept.Clear();
    for (const Json &object : value) {
        if (!object.is_object())
            fail("Feld \"" + field + "\": eine Liste von Objekten erwartet");
        // All keys of the object are checked before the place is created, so a mistyped member is
        // reported instead of being dropped together with its content.
        for (const auto &[key, member] : object.items()) {
            if (key != "Element" && key != "Attributes" && key != "Text" && key != "XML")
                fail("Unbekanntes Feld \"" + key + "\" in \"" + field + "\"");
        }
        const std::string element = keptText(object, "Element", field);
        if (element.empty())
            fail("Feld \"" + field + ".Element\": der Pfad des Elements fehlt");
        KeptPlace &place = kept.Place(element);
        if (object.contains("Attributes")) {
            const Json &attributes = object["Attributes"];
            if (!attributes.is_object())
                fail("Feld \"" + field + ".Attributes\": ein Objekt von Texten erwartet");
            for (const auto &[name, text] : attributes.items()) {
                // The name will stand in a start tag, so it has to be a valid XML name, and its
                // value must be text.
                if (!IsXmlName(name) || !text.is_string())
                    fail("Feld \"" + field + ".Attributes\": \"" + name +
                         "\" ist kein Attribut mit Text");
                place.Attributes.push_back({name, text.get<std::string>()});
            }
        }
        place.Text = keptText(object, "Text", field);
        // Only the parser's std::invalid_argument is reworded here. When "XML" is not text,
        // keptText raises an ExitError, a std::runtime_error, which passes this handler and keeps
        // its own message.
        try {
            for (const std::string &node : ParseKeptNodes(keptText(object, "XML", field)))
                place.AddNode(node);
        } catch (const std::invalid_argument &) {
            fail("Feld \"" + field + ".XML\": kein wohlgeformtes XML");
        }
    }
    kept.Compact();
}

// Walks the field table, whose order becomes the order of the keys because Json keeps insertion
// order. std::visit unpacks the pointer to the member, and the member's type then selects the
// conversion in ToJson. Fields of the record are written even when empty, unlike the members of a
// tag. The same tables drive recordFromJson, so both directions share one set of names.
template <typename Record>
Json recordToJson(const Record &record, const std::vector<FeedField<Record>> &fields)
{
    Json object = Json::object();
    for (const FeedField<Record> &f : fields) {
        object[f.name] =
            std::visit([&](auto member) { return ToJson{}(record.*member); }, f.member);
    }
    // Only where something is kept: the JSON of a feed without such parts stays as it was.
    if (!record.KeptParts.Empty())
        object[kKeptField] = keptToJson(record.KeptParts);
    return object;
}

// The model's JSON form: 2 holds Podcast Index fundings and transcripts as lists; 1 (the
// form without "format") held the first of each in single-value fields.
constexpr int kModelFormat = 2;
const char *const kFormatField = "format";

// The single-value fields of the first model form, read into the first entry of the list
// that took their place: a script's model keeps building the feed it always built.
bool olderField(TFeed &record, const std::string &key, const Json &value, const std::string &where)
{
    // False tells recordFromJson that the key is no older name either, and it then reports an
    // unknown field.
    if (key != "PodcastFundingURL" && key != "PodcastFundingText")
        return false;
    if (!value.is_string())
        fail("Feld \"" + key + "\": Text erwartet");
    // The address and the text arrive in separate calls. An entry is added only when there is
    // none, so both end up in the same first entry.
    if (record.PodcastFundings.empty())
        record.PodcastFundings.emplace_back();
    podcastindex::Funding &first = record.PodcastFundings.front();
    const bool url = key == "PodcastFundingURL";
    std::string &target = url ? first.Url : first.Text;
    // The new list and the older field may both be present as long as they agree. If
    // PodcastFundings[0] already has another address, the build stops, since either choice would
    // silently discard one of them.
    if (!target.empty() && target != value.get<std::string>())
        fail("Feld \"" + key + "\" in \"" + where + "\" widerspricht PodcastFundings[0]");
    target = value.get<std::string>();
    std::cerr << "Hinweis: Feld \"" + key + "\" in \"" + where +
                     "\" ist ein älterer Name; gelesen als PodcastFundings[0]."
              << (url ? "url" : "text") << '\n';
    return true;
}

// The same for an item and its transcript; the type of the record decides which overload
// recordFromJson calls. The two names fill the address and the type of the first transcript.
bool olderField(TFeedItem &record, const std::string &key, const Json &value,
                const std::string &where)
{
    if (key != "PodcastTranscriptURL" && key != "PodcastTranscriptType")
        return false;
    if (!value.is_string())
        fail("Feld \"" + key + "\": Text erwartet");
    if (record.PodcastTranscripts.empty())
        record.PodcastTranscripts.emplace_back();
    podcastindex::Transcript &first = record.PodcastTranscripts.front();
    const bool url = key == "PodcastTranscriptURL";
    std::string &target = url ? first.Url : first.Type;
    // Equal values pass, and so does a first entry whose member is still empty; only two different
    // texts contradict each other.
    if (!target.empty() && target != value.get<std::string>())
        fail("Feld \"" + key + "\" in \"" + where + "\" widerspricht PodcastTranscripts[0]");
    target = value.get<std::string>();
    std::cerr << "Hinweis: Feld \"" + key + "\" in \"" + where +
                     "\" ist ein älterer Name; gelesen als PodcastTranscripts[0]."
              << (url ? "url" : "type") << '\n';
    return true;
}

// Reads one record, the channel or an item, by the keys that are present: a field the object does
// not name keeps the value the record came with. Kept parts are handled apart because they are not
// in the field table. An unknown key is an error in format 2 and is looked up among the older
// names in format 1.
template <typename Record>
void recordFromJson(Record &record, const Json &object,
                    const std::vector<FeedField<Record>> &fields, const std::string &where,
                    int format)
{
    if (!object.is_object())
        fail("\"" + where + "\" muss ein JSON-Objekt sein");
    // The older names wait for the lists: a model may name both, in any order.
    std::vector<std::pair<std::string, const Json *>> older;
    for (const auto &[key, value] : object.items()) {
        if (key == kKeptField) {
            keptFromJson(record.KeptParts, value, where);
            continue;
        }
        const FeedField<Record> *found = nullptr;
        for (const FeedField<Record> &f : fields) {
            if (key == f.name)
                found = &f;
        }
        if (!found) {
            // Only the first form may still use older names, so its unknown keys are set aside
            // here. The stored pointers lead into the object being read, which outlives this call.
            if (format < kModelFormat) {
                older.emplace_back(key, &value);
                continue;
            }
            fail("Unbekanntes Feld \"" + key + "\" in \"" + where + "\"");
        }
        // The pointer to the member held in the table picks the type, and with it the overload of
        // FromJson that checks and stores the value. The key goes along only for the error
        // messages.
        std::visit([&](auto member) { FromJson{value, key}(record.*member); }, found->member);
    }
    // Runs after the main loop because reading a list clears it: an older address stored before
    // "PodcastFundings" was read would be lost, and a contradiction between the two would go
    // unnoticed.
    for (const auto &[key, value] : older) {
        if (!olderField(record, key, *value, where))
            fail("Unbekanntes Feld \"" + key + "\" in \"" + where + "\"");
    }
}

// ---------------------------------------------------------------------------------------
// Commands

// The feeds of a command live until the process ends: a large feed's model is millions of
// small blocks, and freeing them one by one would cost a tenth of the run for memory that
// the end of the process gives back at once.
TFeedParser &parserOfTheRun()
{
    // Each call makes another parser, so a command calls this once and holds on to the reference.
    return *new TFeedParser; // NOLINT: deliberately never deleted
}

// What the file holds beyond what is read and written, told on standard error: a version
// that is saved as RSS 2.0, what reading mended, and where the reading of a malformed file
// ended.
TParser &openFeed(TFeedParser &parser, const std::string &fileName, bool listRepairs = true)
{
    // A negative slot means that the file was not taken as an RSS feed; the command then ends with
    // status 3. The feed returned below belongs to the parser, which therefore has to outlive the
    // reference.
    const int slot = parser.OpenFile(fileName);
    if (slot < 0)
        unknownType();
    TParser &feed = parser.Items(slot);
    TellReading(feed, fileName);
    // The repair command switches this off, because it prints the list itself and chooses the
    // stream for it.
    if (listRepairs)
        PrintRepairs(std::cerr, fileName, feed);
    return feed;
}

int commandType(const std::string &fileName)
{
    // Only the type is detected, no model is read. The name is printed before the type is judged,
    // so a script gets "Atom" on standard output and status 3 as well.
    const TFeedType type = DetectFeedType(ReadWholeFile(fileName));
    std::cout << StrFeedType(type) << '\n';
    if (!isRssType(type))
        unknownType();
    return kExitOk;
}

// Standard output in large pieces, failing loudly (a full disk behind a redirection).
class Output
{
public:
    // Text collects until the buffer holds at least 1,048,576 bytes and is then written in one go.
    // A piece is not split, so the buffer can grow beyond that by the length of the last piece.
    void Append(std::string_view text)
    {
        m_buffer.append(text);
        if (m_buffer.size() >= (1u << 20))
            Flush();
    }
    // There is no destructor that writes the rest, so whoever uses the class has to end with this
    // call. Otherwise the last part of the output is missing and a write error stays unseen.
    void Flush()
    {
        if (!m_buffer.empty() &&
            std::fwrite(m_buffer.data(), 1, m_buffer.size(), stdout) != m_buffer.size())
            fail("Die Ausgabe kann nicht geschrieben werden");
        m_buffer.clear();
        // stdio may hold the data back, so a failed write can show up only when it is flushed.
        // That makes this second check necessary even after a complete fwrite.
        if (std::fflush(stdout) != 0)
            fail("Die Ausgabe kann nicht geschrieben werden");
    }

private:
    std::string m_buffer;
};

// A value as dump(2) writes it inside the model at the given depth: JSON texts hold no
// raw line break, so every line after the first gets the depth's indentation.
std::string indentedJson(const Json &value, std::size_t depth)
{
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw in
    // the middle of the output. Umlauts are written as they are, since escaping to ASCII is off.
    const std::string text = value.dump(2, ' ', false, Json::error_handler_t::replace);
    const std::string indent(depth * 2, ' ');
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t start = 0;
    // Each round copies up to and including the line break and then adds the indentation. At depth
    // 1 an object with one member, dumped with 0, 2 and 0 leading spaces on its three lines, comes
    // out with 0, 4 and 2. The first line stays as it is because the caller has already written
    // the key or the indentation before it.
    for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
        out.append(text, start, lf + 1 - start).append(indent);
        start = lf + 1;
    }
    // What follows the last line break, or the whole text of a value that fits on one line.
    out.append(text, start);
    return out;
}

// The same text as the whole model's dump(2), written entry by entry: a large feed's
// JSON never sits in memory as a whole beside the model.
int commandDump(const std::string &fileName)
{
    TFeedParser &parser = parserOfTheRun();
    const TParser &feed = openFeed(parser, fileName);
    Output out;
    // The frame is written by hand and has to match what dump(2) would give: two spaces before the
    // keys of the model, four before each item.
    out.Append("{\n  \"format\": " + std::to_string(kModelFormat) + ",\n  \"type\": ");
    // Passing the text through Json adds the quotation marks and any escapes.
    out.Append(Json(feed.FeedInfos().StrFeedType()).dump());
    out.Append(",\n  \"channel\": ");
    out.Append(indentedJson(recordToJson(feed.FeedInfos(), ChannelFields()), 1));
    const TFeedItemClass &items = feed.FeedItems();
    if (items.Count() == 0) {
        // dump(2) writes an empty list as [] on one line, so it needs its own case.
        out.Append(",\n  \"items\": []\n}\n");
    } else {
        out.Append(",\n  \"items\": [");
        for (int i = 0; i < items.Count(); ++i) {
            // The separator goes in front of each entry, which leaves no comma behind the last
            // one.
            out.Append(i == 0 ? "\n    " : ",\n    ");
            out.Append(indentedJson(recordToJson(items.Items(i), ItemFields()), 2));
        }
        out.Append("\n  ]\n}\n");
    }
    out.Flush();
    // A feed that was read only up to an error is still dumped as valid JSON; the exit status
    // alone tells a script that it ends early.
    return feed.Incomplete() ? kExitIncomplete : kExitOk;
}

Json readJsonFile(const std::string &fileName)
{
    try {
        // Only exceptions of the JSON library are reworded with the name of the file; any other
        // passes through to main and is printed as it is.
        return Json::parse(ReadWholeFile(fileName));
    } catch (const Json::exception &e) {
        fail("Ungültiges JSON in \"" + fileName + "\": " + e.what());
    }
}

// Builds the feed in memory and saves it as the very last step, so that an error anywhere in the
// model leaves the output file untouched. The format has to be settled before the channel and the
// items are read, because it decides whether older field names are allowed, and the type before
// the feed is created.
int commandBuild(const std::string &modelFile, const std::string &outFile)
{
    const Json model = readJsonFile(modelFile);
    if (!model.is_object())
        fail("Das Modell muss ein JSON-Objekt sein");
    for (const auto &[key, value] : model.items()) {
        if (key != kFormatField && key != "type" && key != "channel" && key != "items")
            fail("Unbekanntes Feld \"" + key + "\"");
    }
    // Without the field the model is of the first form, written before it was named.
    int format = 1;
    if (model.contains(kFormatField)) {
        const Json &value = model[kFormatField];
        // The number must be a JSON integer of at least 1; "2" as text and 2.0 are refused. The
        // comparison uses long long, so a large number is compared before it is narrowed to int.
        if (!value.is_number_integer() || value.get<long long>() < 1)
            fail("Feld \"format\": " + value.dump() + " ist keine Formatnummer");
        // A model of a later form is refused outright instead of being read as far as its names
        // are known.
        if (value.get<long long>() > kModelFormat)
            fail("Das Modell hat das Format " + value.dump() +
                 "; dieses castrel-feed liest die Formate 1 bis " + std::to_string(kModelFormat) +
                 ". Nichts geschrieben.");
        format = value.get<int>();
    }
    TFeedType type = TFeedType::xtUnknown;
    if (model.contains("type")) {
        const Json &text = model["type"];
        // The type is named by its display text, as dump writes it: "RSS 2.0", not the rss20 of
        // the command line. A value that is no text takes the same error path as an unknown name.
        const auto named = text.is_string() ? typeFromText(text.get<std::string>()) : std::nullopt;
        if (!named)
            fail("Feld \"type\": " + text.dump() + " ist kein Feed-Typ");
        type = *named;
    }
    TFeedParser &parser = parserOfTheRun();
    const int slot = parser.NewFeed(type);
    if (slot < 0)
        unknownType();
    TParser &feed = parser.Items(slot);
    // The channel and the items are both optional; without them the feed stays as NewFeed made it.
    if (model.contains("channel"))
        recordFromJson(feed.FeedInfos(), model["channel"], ChannelFields(), "channel", format);
    if (model.contains("items")) {
        if (!model["items"].is_array())
            fail("\"items\" muss eine JSON-Liste sein");
        for (const Json &entry : model["items"]) {
            // The item is read completely on its own and then handed over to the feed, which owns
            // it from there on.
            auto item = std::make_unique<TFeedItem>();
            recordFromJson(*item, entry, ItemFields(), "items", format);
            feed.FeedItems().Add(std::move(item));
        }
    }
    // A kept attribute named like one the writer writes would be a second attribute of the
    // name, a kept place of an element that is not written would vanish: neither is written.
    const std::vector<std::string> leftOut = feed.KeptPartsLeftOut();
    if (!leftOut.empty()) {
        std::string message = "Diese bewahrten Teile würden nicht geschrieben (ein Attribut, das "
                              "Castrel selbst schreibt, oder ein Element, das nicht geschrieben "
                              "wird); nichts wurde geschrieben:";
        for (const std::string &place : leftOut)
            message.append("\n  ").append(place);
        fail(message);
    }
    // Written, they would leave a file that namespace-aware readers refuse or read without
    // the self link and the show notes.
    const std::vector<std::string> namespaceFaults = feed.KeptNamespaceFaults();
    if (!namespaceFaults.empty()) {
        std::string message = "Diese bewahrten Attribute ergäben kein Namensraum-wohlgeformtes "
                              "XML; nichts wurde geschrieben:";
        for (const std::string &place : namespaceFaults)
            message.append("\n  ").append(place);
        fail(message);
    }
    feed.SaveToFile(outFile);
    return kExitOk;
}

// A mended feed is not the file: it is written only when asked for.
void refuseUnasked(const TParser &feed, bool repair)
{
    // Passes when nothing was mended or when --repair was given; otherwise the exception ends the
    // command before it writes.
    if (feed.Repairs().empty() || repair)
        return;
    throw ExitError(kExitIncomplete, NothingWrittenRepaired(feed));
}

int commandRoundtrip(const std::string &inFile, const std::string &outFile,
                     std::optional<TFeedType> as, bool partial, bool repair)
{
    TFeedParser &parser = parserOfTheRun();
    const TParser &feed = openFeed(parser, inFile);
    // The two refusals are independent, so a file that was both mended and cut short needs
    // --repair and --partial. Without either switch the message about the repair comes first.
    refuseUnasked(feed, repair);
    if (feed.Incomplete() && !partial)
        throw ExitError(kExitIncomplete, kNothingWrittenIncomplete);
    // The parser is new and has opened just this feed, so it sits in slot 0. After the conversion
    // the feed is fetched from the slot again instead of using the reference taken before it.
    if (as)
        parser.Convert(0, *as);
    parser.Items(0).SaveToFile(outFile);
    return kExitOk;
}

// The feed with its faults mended, to a file (the list of repairs on standard output) or
// to standard output (the list on standard error).
int commandRepair(const std::string &inFile, const std::optional<std::string> &outFile,
                  bool partial)
{
    TFeedParser &parser = parserOfTheRun();
    // false keeps openFeed from printing the repairs, which would otherwise appear twice.
    TParser &feed = openFeed(parser, inFile, false);
    // Without an output file the feed itself goes to standard output, so the list has to use
    // standard error or it would end up in the middle of the XML.
    std::ostream &list = outFile ? std::cout : std::cerr;
    if (feed.Repairs().empty())
        list << inFile << ": nichts zu reparieren.\n";
    else
        PrintRepairs(list, inFile, feed);
    // Tested only after the list is printed: the user sees what was mended even when nothing is
    // written.
    if (feed.Incomplete() && !partial)
        throw ExitError(kExitIncomplete, kNothingWrittenIncomplete);
    if (outFile) {
        feed.SaveToFile(*outFile);
    } else {
        // The list is pushed out before the feed starts, as the feed goes through stdio and not
        // through this stream.
        list.flush();
        Output out;
        out.Append(feed.SaveToString());
        out.Flush();
    }
    return kExitOk;
}

int commandNew(TFeedType type, const std::string &outFile, bool force)
{
    // An empty feed in place of a written one loses all of it at a mistyped name.
    std::error_code error;
    // The overload with an error code does not throw when the path cannot be examined. The test is
    // skipped altogether with --force.
    if (!force && std::filesystem::exists(outFile, error))
        fail("\"" + outFile +
             "\" gibt es schon; nichts geschrieben. Mit --force wird die Datei "
             "durch den neuen, leeren Feed ersetzt.");
    // A local parser is enough here: the feed is empty, so the cost that parserOfTheRun avoids
    // does not arise.
    TFeedParser parser;
    const int slot = parser.NewFeed(type);
    if (slot < 0)
        unknownType();
    parser.Items(slot).SaveToFile(outFile);
    return kExitOk;
}

TFeedType switchType(const std::string &name)
{
    // Serves both "new" and --as, so the two accept the same names and answer a wrong one with the
    // help.
    const auto type = typeFromSwitch(name);
    if (!type)
        usageError();
    return *type;
}

// ---------------------------------------------------------------------------------------
// The one dispatcher: every command is found in this table and called through it.

/// The whole call, the command's name first.
using Call = std::vector<std::string>;

// One row of the command table. run is a plain function pointer, so a row can use a lambda only if
// it captures nothing; such a lambda checks the arguments and passes them on.
struct Command
{
    /// The name and the other names the command answers to.
    std::vector<std::string_view> names;
    /// Runs the command and returns the exit status; a call it does not take raises the
    /// usage error.
    int (*run)(const Call &call);
    /// The command's lines in the help, in the order of the table; null when another
    /// command's lines tell about it.
    const char *usage;
};

Call after(const Call &call, std::size_t first)
{
    // The words from position first onwards: {"diff", "a", "b"} with 1 gives {"a", "b"}. first may
    // not exceed the size, which holds for 1 because run dispatches only calls that have a name.
    return {call.begin() + static_cast<std::ptrdiff_t>(first), call.end()};
}

// Declared ahead because the table refers to it, while its text is assembled from the table.
int helpCommand(const Call &call);

// The table is built on the first call and then shared by run and usageText. A command added here
// can be called at once and shows up in the help at its place in the table.
const std::vector<Command> &commands()
{
    static const std::vector<Command> table = {
        {{"type"},
         [](const Call &call) {
             // The size includes the command's own name, so 2 stands for one argument.
             if (call.size() != 2)
                 usageError();
             return commandType(call[1]);
         },
         R"(  castrel-feed type DATEI
      gibt den erkannten Feed-Typ aus ("RSS 0.91", "RSS 0.92", "RSS 2.0", "Podcast",
      "Atom", "RDF" oder "Unbekannt")
)"},
        {{"dump"},
         [](const Call &call) {
             if (call.size() != 2)
                 usageError();
             return commandDump(call[1]);
         },
         R"(  castrel-feed dump DATEI
      gibt das gelesene Modell als JSON aus: {"format": 2, "type": ..., "channel": {...},
      "items": [...]}; was das Modell nicht kennt, steht unter "KeptParts" (Element,
      Attribute, XML); ein fehlerhafter Feed wird bis zum Fehler ausgegeben (Rückgabewert 6)
)"},
        {{"build"},
         [](const Call &call) {
             if (call.size() != 3)
                 usageError();
             return commandBuild(call[1], call[2]);
         },
         R"(  castrel-feed build MODELL.json AUSGABE
      baut ein Modell aus JSON derselben Form und schreibt es im Format seines "type";
      bewahrte Teile, die nicht geschrieben würden oder kein Namensraum-wohlgeformtes XML
      ergäben, verweigert es; ein Modell ohne "format" (Form 1) darf noch
      PodcastFundingURL/-Text und PodcastTranscriptURL/-Type nennen (Hinweis auf stderr)
)"},
        {{"roundtrip"},
         [](const Call &call) {
             // The two file names are required and come first; switches are looked for from
             // position 3 on and may come in any order.
             const std::size_t count = call.size();
             if (count < 3)
                 usageError();
             std::optional<TFeedType> as;
             bool partial = false;
             bool repair = false;
             for (std::size_t i = 3; i < count; ++i) {
                 // --as takes the next word along, hence the ++i, and needs one to be there. As
                 // the last word it falls through to the usage error, and so does a switch given
                 // twice, because each branch asks whether it was already set.
                 if (call[i] == "--as" && i + 1 < count && !as)
                     as = switchType(call[++i]);
                 else if (call[i] == "--partial" && !partial)
                     partial = true;
                 else if (call[i] == "--repair" && !repair)
                     repair = true;
                 else
                     usageError();
             }
             return commandRoundtrip(call[1], call[2], as, partial, repair);
         },
         R"(  castrel-feed roundtrip EINGABE AUSGABE [--as rss091|rss092|rss20|podcast] [--repair]
                     [--partial]
      liest EINGABE und schreibt sie im eigenen oder im angegebenen Format nach AUSGABE;
      eine beim Lesen reparierte EINGABE nur mit --repair (dann die reparierte Fassung),
      eine nur bis zu einem Fehler gelesene nur mit --partial (dann das bis dorthin Gelesene)
)"},
        {{"repair"},
         [](const Call &call) {
             std::optional<std::string> out;
             bool partial = false;
             if (call.size() < 2)
                 usageError();
             // The first word that does not begin with "--" is the output file. A second one, or
             // an unknown switch, ends in the usage error, so a mistyped switch is not taken for a
             // file name.
             for (std::size_t i = 2; i < call.size(); ++i) {
                 if (call[i] == "--partial" && !partial)
                     partial = true;
                 else if (!out && !call[i].starts_with("--"))
                     out = call[i];
                 else
                     usageError();
             }
             return commandRepair(call[1], out, partial);
         },
         R"(  castrel-feed repair EINGABE [AUSGABE] [--partial]
      repariert, was Feeds oft falsch haben (ein "&" ohne Verweis, HTML-Entities, verbotene
      Zeichen, vertippte oder fehlende End-Tags, Entities der eigenen DTD, eine nicht
      angegebene Kodierung), schreibt den Feed wohlgeformt nach AUSGABE (ohne AUSGABE auf die
      Standardausgabe) und listet jede Reparatur mit Zeile und Spalte auf (mit AUSGABE auf der
      Standardausgabe, sonst auf der Fehlerausgabe); eine Datei, die zu früh endet, nur mit
      --partial
)"},
        {{"new"},
         [](const Call &call) {
             // --force is accepted only as the fourth and last word. With any other fourth word
             // force stays false, and the test for three words then refuses the call.
             const bool force = call.size() == 4 && call[3] == "--force";
             if (call.size() != 3 && !force)
                 usageError();
             return commandNew(switchType(call[1]), call[2], force);
         },
         R"(  castrel-feed new rss091|rss092|rss20|podcast AUSGABE [--force]
      schreibt einen neuen, leeren Feed dieses Typs; eine bestehende AUSGABE ersetzt er nur
      mit --force
)"},
        {{"check"},
         [](const Call &call) {
             // An empty result means that the arguments were not understood; the table then
             // answers with the help, as for the other commands.
             if (const auto status = tool::RunCheckCommand(after(call, 1)))
                 return *status;
             usageError();
         },
         R"(  castrel-feed check DATEI [--profile rss|apple|podcastindex]... [--online] [--json]
      prüft den Feed und gibt je Befund eine Zeile aus (mit --json eine Liste von
      {"severity", "rule", "message", "where"}); ohne --profile alle Profile bei einem
      Podcast, sonst rss; --online fragt dazu Mediendateien und Bilder beim Server an,
      mit podcastindex auch Kapiteldateien und Transkripte
  castrel-feed check URL [dieselben Optionen] [--cacert DATEI]
      prüft den veröffentlichten Feed unter einer Adresse mit http:// oder https://;
      --cacert vertraut zusätzlich den Zertifikaten der Datei
)"},
        {{"diff"},
         [](const Call &call) { return RunDiffCommand(after(call, 1)); },
         R"(  castrel-feed diff ALT NEU [--json] [--cacert DATEI]
      zeigt, was sich für Hörer ändert, wenn NEU den Feed ALT ersetzt (Dateien oder Adressen
      mit http:// oder https://): neue und entfernte Folgen, geänderte GUIDs, Mediendateien
      und Daten, Änderungen der Sendung; riskante Zeilen mit "!"; --json gibt ein Objekt mit
      "added", "removed", "guidChanged", "enclosureChanged", "redated", "channel" und "risky"
      aus; Rückgabewert 0 ohne Unterschied, 1 mit Unterschieden, 4 mit riskanten
)"},
        {{"publish"},
         [](const Call &call) { return RunPublish(after(call, 1)); },
         R"(  castrel-feed publish DATEI URL [--key DATEI] [--known-hosts DATEI] [--cacert DATEI] [--active]
                       [--media-folder PFAD] [--media-url URL]
                       [--podcastindex] [--podcastindex-url URL] [--no-websub]
                       [--preview | --refuse-risky]
      lädt DATEI auf einen Server; URL ist ftp://, ftps:// (TLS) oder sftp://benutzer@host[:port]/pfad,
      die Datei auf dem Server wird erst ersetzt, wenn sie vollständig übertragen ist; ein Archiv
      daneben (Archive_DATEI) geht mit und ersetzt sein altes nur zusammen mit dem Feed;
      Kapiteldateien und Transkripte, die Einträge neben dem Feed nennen, gehen vorher in den
      Medienordner (--media-folder, sonst der Ordner des Feeds) und der Feed nennt sie unter
      dessen Web-Adresse (--media-url); danach werden die WebSub-Hubs benachrichtigt, die der
      Feed nennt (atom:link rel="hub", nicht mit --no-websub), mit --podcastindex auch Podcast
      Index (Adresse änderbar mit --podcastindex-url); das Ergebnis steht auf der Fehlerausgabe;
      vorher liest es die Datei auf dem Server und nennt auf der Fehlerausgabe, was sich für
      Hörer ändert; --preview zeigt das wie diff und lädt nichts hoch (Rückgabewert wie diff),
      --refuse-risky lädt nur hoch, wenn nichts Riskantes dabei ist (sonst Rückgabewert 4)
)"},
        {{"fetch"},
         [](const Call &call) { return RunFetch(after(call, 1)); },
         R"(  castrel-feed fetch URL AUSGABE [--key DATEI] [--known-hosts DATEI] [--cacert DATEI] [--active]
                     [--any]
      lädt eine Datei vom Server nach AUSGABE; URL auch http:// oder https:// (Weiterleitungen
      werden verfolgt, Proxy aus http_proxy/https_proxy, Abbruch nach 60 s ohne Daten); von
      http(s) wird AUSGABE nur durch einen vollständigen RSS-Feed ersetzt (sonst bleibt sie,
      Rückgabewert 3 oder 6), mit --any durch die Bytes, wie sie kamen
      Kennwort: Umgebungsvariable CASTREL_PASSWORD; SFTP-Schlüssel: --key; Serverschlüssel:
      --known-hosts (sonst ~/.ssh/known_hosts); FTPS-Zertifikat: --cacert (sonst das System)
)"},
        {{"import"},
         [](const Call &call) { return RunImportCommand(call); },
         CASTREL_SHEET_COMMANDS_USAGE},
        {{"export"}, [](const Call &call) { return RunExportCommand(call); }, nullptr},
        {{"chapters"},
         [](const Call &call) { return RunChaptersCommand(call); },
         CASTREL_CHAPTERS_COMMAND_USAGE},
        {{"--help", "-h", "help"},
         helpCommand,
         R"(  castrel-feed --help
      zeigt diese Hilfe
)"},
    };
    return table;
}

// The help: every command's lines in the order of the table, then the values and the exit
// statuses all commands share.
const std::string &usageText()
{
    // Assembled once, on first use, and kept until the process ends, so the reference returned
    // stays valid.
    static const std::string text = [] {
        std::string usage = "Aufruf:\n";
        for (const Command &command : commands()) {
            // A null entry must be skipped, because appending a null pointer to a string is
            // undefined. "export" has one, as the lines given with "import" cover it.
            if (command.usage)
                usage += command.usage;
        }
        // The raw string begins with a line break, which leaves an empty line between the commands
        // and the shared notes.
        usage += R"(
Datumswerte: "JJJJ-MM-TTTHH:MM:SS" in der lokalen Zeit (TZ) oder null für kein Datum.
Rückgabewert: 0 Erfolg, 1 Fehler (bei diff: die Feeds unterscheiden sich), 2 falscher
Aufruf, 3 kein RSS-Feed, 4 riskante Änderungen für Hörer (diff, publish --preview; publish
--refuse-risky hat nichts hochgeladen), 5 die Prüfung fand mindestens einen Fehler im Feed,
6 die Datei ist kein wohlgeformtes XML und wurde nur bis zu ihrem Fehler gelesen (roundtrip,
repair, import und export schreiben dann nichts, außer mit --partial; diff vergleicht
nichts; fetch: die Antwort kam nicht vollständig an) oder wurde repariert und roundtrip
oder import liefen ohne --repair (schreiben dann nichts).
)";
        return usage;
    }();
    return text;
}

[[noreturn]] void usageError()
{
    // The whole help is the message, so main prints it on standard error with status 2. Help that
    // was asked for goes to standard output with status 0.
    throw ExitError(kExitUsage, usageText());
}

int helpCommand(const Call &call)
{
    // Further words after the help command are refused, so "help dump" gives the usage error.
    if (call.size() != 1)
        usageError();
    std::cout << usageText();
    return kExitOk;
}

int run(const Call &call)
{
    if (call.empty())
        usageError();
    // Names are compared exactly and in the order of the table; the first match runs and its
    // result is the exit status. The command gets the whole call, its own name included, because a
    // row decides for itself how much to cut off.
    for (const Command &command : commands()) {
        for (const std::string_view name : command.names) {
            if (call[0] == name)
                return command.run(call);
        }
    }
    usageError();
}

} // namespace

int main(int argc, char **argv)
{
    tzset(); // the model's local time is the zone that TZ names
    try {
        // The program's own name is left out, so call[0] in run is the command.
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const ExitError &e) {
        std::cerr << e.what();
        // The usage text already ends with a line break; the other messages do not.
        if (e.code != kExitUsage)
            std::cerr << '\n';
        return e.code;
    } catch (const std::exception &e) {
        // Reached for errors without a status of their own, for instance from reading or saving a
        // file. This handler has to follow the one for ExitError, which is also a std::exception
        // and would lose its status here.
        std::cerr << e.what() << '\n';
        return kExitFailure;
    }
}
