// The tags today's podcast directories read: each new field read, written and read back,
// the forms Apple asks for, the namespaces, Apple's category list and the podcast GUID.

// GCC 12 at -O2 reports a false -Wrestrict for short literals assigned to strings in the
// inlined lambdas below (GCC bug 105329); it must be silenced before the headers.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "model/feed_fields.h"
#include "model/feed_parser.h"
#include "model/podcast_categories.h"
#include "model/podcast_guid.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>
#include <variant>

using namespace castrel;
using castrel::test::ScopedTimeZone;

namespace {

// An attribute or the text of a Podcast Index tag by its name in the file.
template <typename Tag> std::string &tagMember(Tag &tag, const std::string &name)
{
    using Form = podcastindex::TagForm<Tag>;
    // Decided at compile time: for a tag form whose text pointer is null the branch is dropped, so
    // the name can then only match an attribute.
    if constexpr (Form::text != nullptr) {
        if (name == Form::textName)
            return tag.*Form::text;
    }
    // Names are compared as the file spells them, so "PodcastFundings.url" arrives here as "url",
    // while the C++ member is Url.
    for (const auto &a : Form::attributes) {
        if (a.name == name)
            return tag.*a.member;
    }
    // Throwing makes a mistyped name in a case table fail the test instead of being compared as an
    // empty text.
    throw std::runtime_error("no member " + name);
}

// "PodcastFundings.url": a member of the first funding link or transcript, made when missing.
template <typename Record>
std::string *firstTagMember(Record &record, const std::vector<FeedField<Record>> &fields,
                            const std::string &name)
{
    // In "PodcastFundings.url" the dot is at index 15, so characters 0 to 14 name the field and
    // the text from 16 on names the tag member. A name without a dot gives null, which tells
    // fieldText and setField to look for a plain field.
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos)
        return nullptr;
    for (const FeedField<Record> &f : fields) {
        // Compares the part before the dot with the whole of f.name, so a field whose name is only
        // a prefix of it does not match.
        if (name.compare(0, dot, f.name) != 0)
            continue;
        // The lambda is compiled for each kind of member pointer the variant can hold. Its return
        // type is spelled out because one path yields a string pointer and the other nullptr,
        // which could not be deduced as one type.
        return std::visit(
            [&](auto member) -> std::string * {
                using Kind = std::remove_reference_t<decltype(record.*member)>;
                // Only the two tag lists have members to pick. For another kind of field null is
                // returned; the callers then search for the full dotted name and throw when no
                // field has it.
                if constexpr (std::is_same_v<Kind, std::vector<podcastindex::Funding>> ||
                              std::is_same_v<Kind, std::vector<podcastindex::Transcript>>) {
                    auto &tags = record.*member;
                    // front() on an empty vector is undefined, so a blank tag is added first. When
                    // reading, a missing tag therefore shows as empty text; when writing, it is
                    // the tag that gets filled.
                    if (tags.empty())
                        tags.emplace_back();
                    // The pointer leads into the vector's first element, so it holds only while
                    // the record lives and the list is not resized.
                    return &tagMember(tags.front(), name.substr(dot + 1));
                }
                return nullptr;
            },
            f.member);
    }
    return nullptr;
}

// A field by its model name, as text ("true"/"false" for flags).
template <typename Record>
std::string fieldText(const Record &record, const std::vector<FeedField<Record>> &fields,
                      const std::string &name)
{
    // firstTagMember may add a blank tag, so it works on a copy and the caller's record keeps its
    // list as it was. The result is returned by value, so nothing points into the copy afterwards.
    Record copy = record;
    if (const std::string *member = firstTagMember(copy, fields, name))
        return *member;
    for (const FeedField<Record> &f : fields) {
        if (name != f.name)
            continue;
        // get_if yields a pointer to the stored member pointer, or null when the field is of
        // another kind. The first star in ".**" belongs to the member access, the second
        // dereferences what get_if returned.
        if (auto text = std::get_if<std::string Record::*>(&f.member))
            return record.**text;
        if (auto flag = std::get_if<bool Record::*>(&f.member))
            return record.**flag ? "true" : "false";
    }
    // Also reached when the name exists but the field is neither a string nor a bool, such as a
    // tag list named without a dot.
    throw std::runtime_error("no text or flag field " + name);
}

// Counterpart of fieldText with the same names and texts, so one table value serves both. It
// changes the record itself, so a tag made by firstTagMember stays there and gets written.
template <typename Record>
void setField(Record &record, const std::vector<FeedField<Record>> &fields, const std::string &name,
              const std::string &value)
{
    if (std::string *member = firstTagMember(record, fields, name)) {
        *member = value;
        return;
    }
    for (const FeedField<Record> &f : fields) {
        if (name != f.name)
            continue;
        if (auto text = std::get_if<std::string Record::*>(&f.member)) {
            record.**text = value;
            return;
        }
        if (auto flag = std::get_if<bool Record::*>(&f.member)) {
            // Exactly "true" sets the flag and any other text clears it, which mirrors the two
            // words fieldText returns. The words a feed uses, such as "yes", do not belong here.
            record.**flag = value == "true";
            return;
        }
    }
    throw std::runtime_error("no text or flag field " + name);
}

// One row is used in both directions: markup is read and must give value, then value is set in a
// new feed and must produce markup, or written where that is given.
struct ElementCase
{
    // Chooses the level: true wraps the markup in an item and looks the field up in ItemFields(),
    // false leaves it in the channel and uses ChannelFields(). PodcastTitle exists at both.
    bool inItem;
    // Model name of the field, or list name, dot and tag member for the first funding link or
    // transcript.
    const char *field;
    // The value in fieldText's form, so a flag is "true" here even where the markup says yes.
    const char *value;
    const char *markup;            // as a feed carries it, and as the podcast writer writes it
    const char *written = nullptr; // when the writer's form differs from markup
};

// Only the itunes prefix is declared, yet the cases also use atom, content and podcast. The tests
// thus expect the reader to accept those prefixes without a declaration.
std::string feedText(bool inItem, const std::string &markup)
{
    const std::string channel = inItem ? "<item>" + markup + "</item>" : markup;
    return "<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" version=\"2.0\">"
           "<channel>" +
           channel + "</channel></rss>";
}

} // namespace

// Each row fills one parser with three feeds: index 0 is read from the hand-written markup, 1 is
// built from the value alone, 2 is read from what feed 1 wrote.
TEST(PodcastDirectories, EachNewElementIsReadWrittenAndReadBack)
{
    // Nested forms spell out the writer's layout, with CRLF line ends and two more blanks per
    // level, because they are searched for literally. Rows that set one half of a pair show what
    // the writer does with the other half: a funding text alone still gets url="", a subcategory
    // alone sits in a category with text="", and a locked owner without the flag is written with
    // "no".
    const ElementCase cases[] = {
        {false, "FeedURL", "http://x/feed.xml",
         "<atom:link href=\"http://x/feed.xml\" rel=\"self\" type=\"application/rss+xml\" />"},
        {false, "PodcastOwnerName", "Anna",
         "<itunes:owner>\r\n      <itunes:name>Anna</itunes:name>\r\n    </itunes:owner>"},
        {false, "PodcastOwnerEmail", "a@b.de",
         "<itunes:owner>\r\n      <itunes:email>a@b.de</itunes:email>\r\n    </itunes:owner>"},
        {false, "PodcastType", "serial", "<itunes:type>serial</itunes:type>"},
        {false, "PodcastTitle", "Show", "<itunes:title>Show</itunes:title>"},
        {false, "PodcastNewFeedURL", "http://neu",
         "<itunes:new-feed-url>http://neu</itunes:new-feed-url>"},
        {false, "PodcastComplete", "true", "<itunes:complete>yes</itunes:complete>"},
        {false, "PodcastGUID", "917393e3-1b1e-5cef-ace4-edaa54e1f810",
         "<podcast:guid>917393e3-1b1e-5cef-ace4-edaa54e1f810</podcast:guid>"},
        {false, "PodcastLocked", "true", "<podcast:locked>yes</podcast:locked>"},
        {false, "PodcastLockedOwner", "a@b.de",
         "<podcast:locked owner=\"a@b.de\">no</podcast:locked>"},
        {false, "PodcastFundings.url", "http://geld", "<podcast:funding url=\"http://geld\" />"},
        {false, "PodcastFundings.text", "Danke",
         "<podcast:funding url=\"\">Danke</podcast:funding>"},
        {false, "PodcastSubCategory", "Podcasting",
         "<itunes:category text=\"\">\r\n      <itunes:category text=\"Podcasting\" />\r\n"
         "    </itunes:category>"},
        {true, "ContentEncoded", "<p>Notizen</p>",
         "<content:encoded><![CDATA[<p>Notizen</p>]]></content:encoded>",
         "<content:encoded>\r\n        <![CDATA[<p>Notizen</p>]]>\r\n      </content:encoded>"},
        {true, "ContentEncoded", "Nur Text", "<content:encoded>Nur Text</content:encoded>"},
        {true, "PodcastTitle", "Folge", "<itunes:title>Folge</itunes:title>"},
        {true, "PodcastEpisode", "12", "<itunes:episode>12</itunes:episode>"},
        {true, "PodcastSeason", "3", "<itunes:season>3</itunes:season>"},
        {true, "PodcastEpisodeType", "bonus", "<itunes:episodeType>bonus</itunes:episodeType>"},
        {true, "PodcastImage", "http://x/1.jpg", "<itunes:image href=\"http://x/1.jpg\" />"},
        {true, "PodcastTranscripts.url", "http://x/1.vtt",
         "<podcast:transcript url=\"http://x/1.vtt\" type=\"\" />"},
        {true, "PodcastTranscripts.type", "text/vtt",
         "<podcast:transcript url=\"\" type=\"text/vtt\" />"},
        {true, "PodcastChaptersURL", "http://x/1.json",
         "<podcast:chapters url=\"http://x/1.json\" type=\"application/json+chapters\" />"},
    };
    // Declared outside the loop so that all rows are written and read under the same time zone.
    ScopedTimeZone utc(test::kUtc);
    for (const ElementCase &c : cases) {
        // The markup is part of the trace because the field name alone is ambiguous:
        // ContentEncoded and PodcastTitle each occur in two rows.
        SCOPED_TRACE(std::string(c.field) + " " + c.markup);
        // A fresh parser per row keeps the indexes 0, 1 and 2 below valid.
        TFeedParser parser;
        // OpenData returns the index of the feed it added. ASSERT is used so that a failed read
        // ends the test before Items(0) is touched.
        ASSERT_EQ(parser.OpenData(feedText(c.inItem, c.markup)), 0);
        TParser &read = parser.Items(0);
        if (c.inItem) {
            ASSERT_EQ(read.FeedItems().Count(), 1);
            EXPECT_EQ(fieldText(read.FeedItems().Items(0), ItemFields(), c.field), c.value);
        } else {
            EXPECT_EQ(fieldText(read.FeedInfos(), ChannelFields(), c.field), c.value);
        }

        ASSERT_EQ(parser.NewFeed(TFeedType::xtPodcast), 1);
        TParser &made = parser.Items(1);
        if (c.inItem) {
            // The entry has to exist before setField can fill it. It is then addressed as
            // Items(0), which relies on the new feed starting without entries.
            made.FeedItems().Add(std::make_unique<TFeedItem>());
            setField(made.FeedItems().Items(0), ItemFields(), c.field, c.value);
        } else {
            setField(made.FeedInfos(), ChannelFields(), c.field, c.value);
        }
        const std::string text = made.SaveToString();
        // A substring search is enough because the feed also holds elements the row does not care
        // about. The full text is printed on failure to show what was written instead.
        EXPECT_NE(text.find(c.written ? c.written : c.markup), std::string::npos) << text;

        // Reading the output again shows that the writer's own form is understood, even where it
        // differs from the input, as with the line breaks around the CDATA section.
        ASSERT_EQ(parser.OpenData(text), 2);
        TParser &again = parser.Items(2);
        if (c.inItem)
            EXPECT_EQ(fieldText(again.FeedItems().Items(0), ItemFields(), c.field), c.value);
        else
            EXPECT_EQ(fieldText(again.FeedInfos(), ChannelFields(), c.field), c.value);
    }
}

// Reading only: these inputs are variants the writer need not reproduce, so each row just compares
// one field, in fieldText's form, after a single read.
TEST(PodcastDirectories, ReadingEdgeCases)
{
    struct Case
    {
        bool inItem;
        const char *markup;
        const char *field;
        const char *expected;
    };
    // Where an element repeats, the first one that qualifies wins. The subcategory belongs to the
    // first outer category: Leisure without a nested one stays without, although Arts after it has
    // Books. Blanks are treated per field: show notes lose the ones around them, while the episode
    // number keeps them, so " 7 " is expected unchanged.
    const Case cases[] = {
        // Only the feed's own address is a field; the first one counts.
        {false, "<atom:link href=\"http://hub\" rel=\"hub\"/>", "FeedURL", ""},
        {false, "<atom:link href=\"http://a\"/>", "FeedURL", ""},
        {false,
         "<atom:link href=\"http://hub\" rel=\"hub\"/><atom:link href=\"http://s\" rel=\"self\"/>"
         "<atom:link href=\"http://t\" rel=\"self\"/>",
         "FeedURL", "http://s"},
        // Apple's flag words, old and new.
        {false, "<itunes:explicit>true</itunes:explicit>", "PodcastExplicit", "true"},
        {false, "<itunes:explicit>explicit</itunes:explicit>", "PodcastExplicit", "true"},
        {false, "<itunes:explicit>false</itunes:explicit>", "PodcastExplicit", "false"},
        {false, "<itunes:explicit>clean</itunes:explicit>", "PodcastExplicit", "false"},
        {true, "<itunes:explicit>true</itunes:explicit>", "PodcastExplicit", "true"},
        {false, "<itunes:complete>Yes</itunes:complete>", "PodcastComplete", "true"},
        {false, "<itunes:complete>no</itunes:complete>", "PodcastComplete", "false"},
        {false, "<podcast:locked owner=\"o@x\"> no </podcast:locked>", "PodcastLocked", "false"},
        {false, "<podcast:locked owner=\"o@x\">no</podcast:locked>", "PodcastLockedOwner", "o@x"},
        {false, "<podcast:locked>YES</podcast:locked>", "PodcastLocked", "true"},
        // The owner's name and address only inside itunes:owner.
        {false, "<itunes:name>lose</itunes:name>", "PodcastOwnerName", ""},
        {false,
         "<itunes:owner><itunes:email>e</itunes:email><itunes:name>n</itunes:name>"
         "</itunes:owner><itunes:owner><itunes:name>zwei</itunes:name></itunes:owner>",
         "PodcastOwnerName", "n"},
        // The category pair: the first nested category is the subcategory.
        {false,
         "<itunes:category text=\"Leisure\"><itunes:category text=\"Crafts\"/>"
         "<itunes:category text=\"Games\"/></itunes:category>",
         "PodcastSubCategory", "Crafts"},
        {false,
         "<itunes:category text=\"Leisure\"/><itunes:category text=\"Arts\">"
         "<itunes:category text=\"Books\"/></itunes:category>",
         "PodcastSubCategory", ""},
        {false,
         "<itunes:category text=\"Games &amp; Hobbies\"><itunes:category "
         "text=\"Video Games\"/></itunes:category>",
         "PodcastCategory", "Games & Hobbies"},
        // Show notes are trimmed like the description; their first element counts.
        {true,
         "<content:encoded>\n  <![CDATA[<p>x</p>]]>\n</content:encoded>"
         "<content:encoded>zwei</content:encoded>",
         "ContentEncoded", "<p>x</p>"},
        // An entry's artwork: the href, or a text as older files carry it.
        {true, "<itunes:image>http://text</itunes:image>", "PodcastImage", "http://text"},
        {true,
         "<podcast:transcript url=\"http://1.vtt\" type=\"text/vtt\"/>"
         "<podcast:transcript url=\"http://1.srt\" type=\"application/x-subrip\"/>",
         "PodcastTranscripts.type", "text/vtt"},
        {true, "<podcast:chapters url=\"http://c.json\" type=\"application/json+chapters\"/>",
         "PodcastChaptersURL", "http://c.json"},
        {true, "<itunes:episode> 7 </itunes:episode>", "PodcastEpisode", " 7 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.markup);
        TFeedParser parser;
        ASSERT_EQ(parser.OpenData(feedText(c.inItem, c.markup)), 0);
        TParser &feed = parser.Items(0);
        if (c.inItem)
            EXPECT_EQ(fieldText(feed.FeedItems().Items(0), ItemFields(), c.field), c.expected);
        else
            EXPECT_EQ(fieldText(feed.FeedInfos(), ChannelFields(), c.field), c.expected);
    }
}

// Each case writes one feed holding one entry and looks for a fragment. Fragments that run over
// several elements also fix their order, since nothing else may stand between them.
TEST(PodcastDirectories, WriterFormsAndNamespaces)
{
    struct Case
    {
        const char *name;
        TFeedType type;
        // Gets the channel record and the feed's only entry, so a row can set fields at either
        // level.
        std::function<void(TFeed &, TFeedItem &)> set;
        const char *fragment;
        // False turns the check round: the fragment must then occur nowhere in the whole text. The
        // default lets the other rows leave it out.
        bool present = true;
    };
    using T = TFeedType;
    const Case cases[] = {
        // The cover as Apple reads it, in the place the text form stood.
        {"channel cover as href", T::xtPodcast,
         [](auto &f, auto &) {
             f.PodcastImage = "http://x/c.jpg";
             // Set only to give the cover a following neighbour. The explicit element before it is
             // written as false without being set, so the fragment fixes the cover's place from
             // both sides.
             f.PodcastKeywords = "k";
         },
         "<itunes:explicit>false</itunes:explicit>\r\n"
         "    <itunes:image href=\"http://x/c.jpg\" />\r\n    <itunes:keywords>"},
        {"explicit channel", T::xtPodcast, [](auto &f, auto &) { f.PodcastExplicit = true; },
         "<itunes:explicit>true</itunes:explicit>"},
        {"no yes for explicit", T::xtPodcast,
         [](auto &f, auto &i) {
             // Both levels are set because the search covers the whole text, so a "yes" from the
             // channel or from the entry would fail the row.
             f.PodcastExplicit = true;
             i.PodcastExplicit = true;
         },
         "<itunes:explicit>yes", false},
        {"block stays yes", T::xtPodcast, [](auto &f, auto &) { f.PodcastBlock = true; },
         "<itunes:block>yes</itunes:block>"},
        {"category pair nested", T::xtPodcast,
         [](auto &f, auto &) {
             // The fragment ends with the start of the item, which also fixes the category pair as
             // the last element before the entries.
             f.PodcastCategory = "Leisure";
             f.PodcastSubCategory = "Crafts";
         },
         "<itunes:category text=\"Leisure\">\r\n      <itunes:category text=\"Crafts\" />\r\n"
         "    </itunes:category>\r\n    <item"},
        {"unlocked owner kept", T::xtPodcast, [](auto &f, auto &) { f.PodcastLockedOwner = "o@x"; },
         "<podcast:locked owner=\"o@x\">no</podcast:locked>"},
        {"locked with owner", T::xtPodcast,
         [](auto &f, auto &) {
             f.PodcastLocked = true;
             f.PodcastLockedOwner = "o@x";
         },
         "<podcast:locked owner=\"o@x\">yes</podcast:locked>"},
        {"channel order", T::xtPodcast,
         [](auto &f, auto &) {
             // The fragment runs without a gap from the author to the first item. It includes the
             // explicit element, which is written although the flag is not set here, and an owner
             // that holds only a name.
             f.PodcastAuthor = "a";
             f.PodcastOwnerName = "n";
             f.PodcastTitle = "t";
             f.PodcastType = "episodic";
             f.PodcastComplete = true;
             f.PodcastNewFeedURL = "u";
             f.PodcastGUID = "g";
             f.PodcastLocked = true;
             // With only the address set, the funding element has no text and is expected in its
             // self-closing form.
             f.PodcastFundings.emplace_back().Url = "f";
             f.PodcastCategory = "Arts";
         },
         "<itunes:author>a</itunes:author>\r\n    <itunes:owner>\r\n      <itunes:name>n"
         "</itunes:name>\r\n    </itunes:owner>\r\n    <itunes:title>t</itunes:title>\r\n"
         "    <itunes:type>episodic</itunes:type>\r\n    <itunes:complete>yes</itunes:complete>\r\n"
         "    <itunes:explicit>false</itunes:explicit>\r\n"
         "    <itunes:new-feed-url>u</itunes:new-feed-url>\r\n    "
         "<podcast:guid>g</podcast:guid>\r\n"
         "    <podcast:locked>yes</podcast:locked>\r\n    <podcast:funding url=\"f\" />\r\n"
         "    <itunes:category text=\"Arts\" />\r\n    <item"},
        {"entry order", T::xtPodcast,
         [](auto &, auto &i) {
             // The fragment runs from the description to the closing item tag, so the chapters
             // must be the last element of the entry.
             i.Description = "d";
             i.ContentEncoded = "<p>c</p>";
             i.Link = "l";
             i.PodcastAuthor = "a";
             i.PodcastTitle = "t";
             i.PodcastEpisodeType = "full";
             i.PodcastSeason = "2";
             i.PodcastEpisode = "5";
             i.PodcastExplicit = true;
             i.PodcastDuration = "60";
             i.PodcastImage = "b";
             i.PodcastKeywords = "k";
             // Only the address is given, and the type attribute is still expected, with an empty
             // value.
             i.PodcastTranscripts.emplace_back().Url = "tr";
             i.PodcastChaptersURL = "ch";
         },
         "<description>d</description>\r\n      <content:encoded>\r\n"
         "        <![CDATA[<p>c</p>]]>\r\n      </content:encoded>\r\n      <link>l</link>\r\n"
         "      <itunes:author>a</itunes:author>\r\n      <itunes:title>t</itunes:title>\r\n"
         "      <itunes:episodeType>full</itunes:episodeType>\r\n"
         "      <itunes:season>2</itunes:season>\r\n      <itunes:episode>5</itunes:episode>\r\n"
         "      <itunes:explicit>true</itunes:explicit>\r\n"
         "      <itunes:duration>60</itunes:duration>\r\n      <itunes:image href=\"b\" />\r\n"
         "      <itunes:keywords>k</itunes:keywords>\r\n"
         "      <podcast:transcript url=\"tr\" type=\"\" />\r\n"
         "      <podcast:chapters url=\"ch\" type=\"application/json+chapters\" />\r\n"
         "    </item>"},
        // Namespaces only where an element of theirs is written.
        {"podcast feed without new tags", T::xtPodcast, [](auto &, auto &) {},
         "<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" version=\"2.0\">"},
        {"every namespace", T::xtPodcast,
         [](auto &f, auto &i) {
             // One field for each optional namespace: the feed address needs atom, the show notes
             // need content and the chapters need podcast. The itunes namespace needs no field in
             // this format, as the row before shows.
             f.FeedURL = "http://x/feed.xml";
             i.ContentEncoded = "c";
             i.PodcastChaptersURL = "ch";
         },
         "<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" "
         "xmlns:atom=\"http://www.w3.org/2005/Atom\" "
         "xmlns:content=\"http://purl.org/rss/1.0/modules/content/\" "
         "xmlns:podcast=\"https://podcastindex.org/namespace/1.0\" version=\"2.0\">"},
        {"podcast namespace for a channel tag", T::xtPodcast,
         [](auto &f, auto &) { f.PodcastFundings.emplace_back().Text = "t"; },
         "xmlns:podcast=\"https://podcastindex.org/namespace/1.0\" version"},
        {"RSS 2.0 writes the feed address", T::xtRSS20,
         [](auto &f, auto &) {
             // The link is set so that the fragment can show the feed address directly after it.
             // Title and description stay empty and are still written, as self-closing elements.
             f.Link = "l";
             f.FeedURL = "http://x/feed.xml";
         },
         "<rss xmlns:atom=\"http://www.w3.org/2005/Atom\" version=\"2.0\">\r\n  <channel>\r\n"
         "    <title />\r\n    <link>l</link>\r\n    <atom:link href=\"http://x/feed.xml\" "
         "rel=\"self\" type=\"application/rss+xml\" />\r\n    <description />"},
        {"RSS 2.0 writes the show notes", T::xtRSS20,
         [](auto &, auto &i) { i.ContentEncoded = "<p>c</p>"; },
         "<rss xmlns:content=\"http://purl.org/rss/1.0/modules/content/\" version=\"2.0\">"},
        {"RSS 2.0 writes no podcast tags", T::xtRSS20,
         [](auto &f, auto &i) {
             // The row searches the whole text for "podcast", so the values must not contain that
             // word themselves.
             f.PodcastGUID = "g";
             f.PodcastOwnerEmail = "e";
             i.PodcastEpisode = "1";
             i.PodcastTranscripts.emplace_back().Url = "t";
         },
         "podcast", false},
        {"RSS 2.0 declares nothing unused", T::xtRSS20, [](auto &, auto &) {}, "xmlns", false},
        {"RSS 0.92 writes neither", T::xtRSS092,
         [](auto &f, auto &i) {
             // The same two fields add a namespace in RSS 2.0, so finding no "xmlns" at all shows
             // that this format leaves both out.
             f.FeedURL = "u";
             i.ContentEncoded = "c";
         },
         "xmlns", false},
    };
    ScopedTimeZone utc(test::kUtc);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TFeedParser parser;
        ASSERT_EQ(parser.NewFeed(c.type), 0);
        TParser &feed = parser.Items(0);
        auto entry = std::make_unique<TFeedItem>();
        // Taken before the move, because entry is null afterwards. The move passes on ownership
        // without moving the object, so the reference still names the entry the feed now holds.
        TFeedItem &item = *entry;
        feed.FeedItems().Add(std::move(entry));
        c.set(feed.FeedInfos(), item);
        const std::string text = feed.SaveToString();
        // Compares found with expected, so one line serves the rows that want the fragment and
        // those that forbid it.
        EXPECT_EQ(text.find(c.fragment) != std::string::npos, c.present) << text;
    }
}

TEST(PodcastDirectories, ExplicitFlagSurvivesWritingAndReading)
{
    // False is worth its own pass because it is written out as a word too, and that word must not
    // be read back as a set flag.
    for (const bool explicitContent : {false, true}) {
        TFeedParser parser;
        ASSERT_EQ(parser.NewFeed(TFeedType::xtPodcast), 0);
        parser.Items(0).FeedInfos().PodcastExplicit = explicitContent;
        auto entry = std::make_unique<TFeedItem>();
        entry->PodcastExplicit = explicitContent;
        parser.Items(0).FeedItems().Add(std::move(entry));
        // The argument is evaluated first, so feed 0 is completely written to text before the
        // parser adds feed 1.
        ASSERT_EQ(parser.OpenData(parser.Items(0).SaveToString()), 1);
        EXPECT_EQ(parser.Items(1).FeedInfos().PodcastExplicit, explicitContent);
        EXPECT_EQ(parser.Items(1).FeedItems().Items(0).PodcastExplicit, explicitContent);
    }
}

// A feed of today with every directory tag (the current-podcast fixture lacks a few).
TEST(PodcastDirectories, EveryDirectoryTagOfAFeed)
{
    ScopedTimeZone utc(test::kUtc);
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(test::readFile(test::dataPath("current-podcast/werkstattfunk.xml"))),
              0);
    // feed and f are used again after the second OpenData below, so this test relies on references
    // staying valid when the parser adds another feed.
    TParser &feed = parser.Items(0);
    const TFeed &f = feed.FeedInfos();
    EXPECT_EQ(f.FeedType, TFeedType::xtPodcast);
    EXPECT_EQ(f.FeedURL, "https://werkstattfunk.example/feed.xml");
    EXPECT_EQ(f.PodcastOwnerName, "Jana Beispiel");
    EXPECT_EQ(f.PodcastOwnerEmail, "jana@werkstattfunk.example");
    EXPECT_EQ(f.PodcastTitle, "Werkstattfunk – der Podcast");
    EXPECT_EQ(f.PodcastType, "serial");
    // False here and true for the first entry further down: the two flags are read separately, and
    // neither level takes over the other's value.
    EXPECT_FALSE(f.PodcastExplicit);
    EXPECT_EQ(f.PodcastImage, "https://werkstattfunk.example/cover-3000.jpg");
    EXPECT_EQ(f.PodcastCategory, "Leisure");
    EXPECT_EQ(f.PodcastSubCategory, "Crafts");
    // Ties the file to the category list: the pair that was read must also be a current one.
    EXPECT_TRUE(IsApplePodcastCategory(f.PodcastCategory, f.PodcastSubCategory));
    EXPECT_EQ(f.PodcastNewFeedURL, "https://werkstattfunk.example/feed.xml");
    EXPECT_TRUE(f.PodcastComplete);
    EXPECT_TRUE(f.PodcastLocked);
    EXPECT_EQ(f.PodcastLockedOwner, "jana@werkstattfunk.example");
    // The GUID in the file must equal the one computed from the feed's own address, which checks
    // reading and computing against each other.
    EXPECT_EQ(f.PodcastGUID, PodcastGuidForFeedUrl(f.FeedURL));
    ASSERT_EQ(f.PodcastFundings.size(), 1u);
    EXPECT_EQ(f.PodcastFundings[0].Url, "https://werkstattfunk.example/unterstuetzen");
    EXPECT_EQ(f.PodcastFundings[0].Text, "Unterstützen");
    // Asserted before the entries are used, since both Items(0) and Items(1) are read below.
    ASSERT_EQ(feed.FeedItems().Count(), 2);
    const TFeedItem &i = feed.FeedItems().Items(0);
    EXPECT_EQ(i.ContentEncoded,
              "<p>Vom <b>Putzhobel</b> bis zur Raubank.</p>\n<ul><li>Eisen schärfen</li></ul>");
    EXPECT_EQ(i.PodcastTitle, "Hobel");
    EXPECT_EQ(i.PodcastEpisode, "2");
    EXPECT_EQ(i.PodcastSeason, "1");
    EXPECT_EQ(i.PodcastEpisodeType, "full");
    EXPECT_TRUE(i.PodcastExplicit);
    EXPECT_EQ(i.PodcastImage, "https://werkstattfunk.example/2.jpg");
    ASSERT_FALSE(i.PodcastTranscripts.empty());
    EXPECT_EQ(i.PodcastTranscripts[0].Url, "https://werkstattfunk.example/2.vtt");
    EXPECT_EQ(i.PodcastTranscripts[0].Type, "text/vtt");
    EXPECT_EQ(i.PodcastChaptersURL, "https://werkstattfunk.example/2.json");
    EXPECT_EQ(feed.FeedItems().Items(1).PodcastEpisodeType, "trailer");

    // Written and read again, every field comes back.
    ASSERT_EQ(parser.OpenData(feed.SaveToString()), 1);
    TParser &again = parser.Items(1);
    // Going through the field table instead of naming members means that a field added to
    // ChannelFields() is checked here without a change to the test.
    for (const FeedField<TFeed> &field : ChannelFields()) {
        // The visitor compares each member with its own type's ==, so the tag lists are compared
        // element by element and their tag types need that operator.
        EXPECT_TRUE(std::visit([&](auto m) { return again.FeedInfos().*m == f.*m; }, field.member))
            << field.name;
    }
    // Entries are matched by position, so writing and reading must keep their order.
    for (int n = 0; n < feed.FeedItems().Count(); ++n) {
        const TFeedItem &before = feed.FeedItems().Items(n);
        const TFeedItem &after = again.FeedItems().Items(n);
        for (const FeedField<TFeedItem> &field : ItemFields()) {
            EXPECT_TRUE(std::visit([&](auto m) { return after.*m == before.*m; }, field.member))
                << field.name;
        }
    }
}

TEST(PodcastDirectories, AppleCategoryList)
{
    const auto &list = ApplePodcastCategories();
    EXPECT_EQ(list.size(), 19u);
    std::set<std::string_view> names;
    for (const PodcastCategoryInfo &category : list) {
        // insert() reports false in second when the name is already in the set, so a main category
        // listed twice fails with its name.
        EXPECT_TRUE(names.insert(category.name).second) << category.name;
        // The set drops repeats, so its size equals the vector's only when no subcategory occurs
        // twice. It is built anew for each category, so the same name under two of them would be
        // accepted.
        const std::set<std::string_view> subs(category.subcategories.begin(),
                                              category.subcategories.end());
        EXPECT_EQ(subs.size(), category.subcategories.size()) << category.name;
    }
    struct Pair
    {
        const char *category;
        const char *subcategory;
        bool current;
    };
    // An empty subcategory asks about the main category alone. Both names have to fit together:
    // Books is a subcategory of Arts and therefore fails under Leisure. Case counts, as "leisure"
    // shows, and an empty category is not current.
    const Pair pairs[] = {
        {"Technology", "", true},
        {"Leisure", "Crafts", true},
        {"Health & Fitness", "Mental Health", true},
        {"TV & Film", "After Shows", true},
        {"True Crime", "", true},
        {"Technology", "Podcasting", false}, // a subcategory of 2006
        {"Games & Hobbies", "", false},
        {"Science & Medicine", "Medicine", false},
        {"Leisure", "Books", false},
        {"leisure", "", false},
        {"", "", false},
    };
    for (const Pair &p : pairs)
        EXPECT_EQ(IsApplePodcastCategory(p.category, p.subcategory), p.current)
            << p.category << " / " << p.subcategory;
    // ASSERT, because the next line dereferences the result and the lookup returns null for an
    // unknown name.
    ASSERT_NE(FindApplePodcastCategory("Arts"), nullptr);
    EXPECT_EQ(FindApplePodcastCategory("Arts")->subcategories.front(), "Books");
    // The former list is there for reading, and none of its own names is current.
    for (const char *former : {"Games & Hobbies", "Government & Organizations", "Health",
                               "News & Politics", "Science & Medicine", "Sports & Recreation"}) {
        EXPECT_EQ(FindApplePodcastCategory(former), nullptr) << former;
        // Collects over the whole former list. Each name has to pass both halves: unknown to the
        // current lookup, yet present in the former list.
        bool listed = false;
        for (const PodcastCategoryInfo &category : FormerApplePodcastCategories())
            listed = listed || category.name == former;
        EXPECT_TRUE(listed) << former;
    }
}

TEST(PodcastGuid, Sha1KnownDigests)
{
    // The lengths are chosen around SHA-1's 64-byte blocks. Padding adds at least one marker byte
    // and an 8-byte length, so 56 + 1 + 8 = 65 bytes need a second block. A million bytes fill
    // exactly 15625 blocks, which leaves the padding a block of its own.
    const std::pair<std::string, const char *> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        // 56 bytes: the length no longer fits the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto &[input, expected] : cases) {
        std::string hex;
        for (const std::uint8_t byte : Sha1(input)) {
            static const char digits[] = "0123456789abcdef";
            // High half first, as digests are written: 0xda gives 0xda >> 4 = 13, "d", and then
            // 0xda & 15 = 10, "a". The byte is unsigned, so both indexes stay within 0 to 15.
            hex.push_back(digits[byte >> 4]);
            hex.push_back(digits[byte & 15]);
        }
        // Prints the length instead of the input, because one input is a million characters long.
        EXPECT_EQ(hex, expected) << input.size();
    }
}

TEST(PodcastGuid, ComputedFromTheFeedAddress)
{
    const char *const example = "917393e3-1b1e-5cef-ace4-edaa54e1f810";
    // The first four rows must give one and the same GUID: the scheme, blanks and line breaks at
    // the ends and trailing slashes do not count. An address with nothing left after that gives an
    // empty text, not the GUID of an empty name.
    const std::pair<const char *, const char *> cases[] = {
        {"mp3s.nashownotes.com/pc20rss.xml", example},
        {"https://mp3s.nashownotes.com/pc20rss.xml", example},
        {"http://mp3s.nashownotes.com/pc20rss.xml", example},
        {" https://mp3s.nashownotes.com/pc20rss.xml//\n", example},
        {"", ""},
        {"https://", ""},
    };
    for (const auto &[url, guid] : cases)
        EXPECT_EQ(PodcastGuidForFeedUrl(url), guid) << url;
    // Shows the name before it is hashed: the feed scheme is dropped like http and https, and so
    // is the slash at the end.
    EXPECT_EQ(PodcastGuidName("feed://x.org/a/"), "x.org/a");
    // A "://" further inside the address does not count as the end of a scheme, so "x.org/a" in
    // front of it must stay.
    EXPECT_EQ(PodcastGuidName("x.org/a://b"), "x.org/a://b");
}
