// The Podcast Index tags beyond guid, locked and chapters: read into their fields, written
// back byte for byte in their order, edited, and kept where a feed cannot hold them.
#include "model/feed_fields.h"
#include "model/feed_parser.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>

using namespace castrel;
using namespace castrel::podcastindex;

namespace {

// Read anew from disk at each call. Its line ends have to be CRLF: the writer puts CRLF between
// elements even for input without line breaks, so a checkout that turned them into LF would fail
// the byte comparison below.
std::string fixture()
{
    return test::readFile(test::dataPath("podcast-index/every-tag.xml"));
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// Wraps channel markup in a root that is read as a podcast. The itunes declaration decides that:
// the plain RSS test at the end removes just this declaration from the fixture and gets xtRSS20.
// The wrapper has no line breaks, so CRLF and indentation in the expected texts come from the
// writer.
std::string podcastFeed(const std::string &channel)
{
    return "<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" "
           "xmlns:podcast=\"https://podcastindex.org/namespace/1.0\" version=\"2.0\"><channel>" +
           channel + "</channel></rss>";
}

// googletest builds a new object of this class for each test, so m_parser starts without feeds and
// slots count from 0 again. Feeds opened within one test stay side by side in it.
class PodcastIndexTags : public ::testing::Test
{
protected:
    // The reference points into m_parser. A second call adds a slot and leaves the first feed in
    // use: the edit test compares an entry of the first feed with one of the second after both
    // calls.
    TParser &open(const std::string &text)
    {
        const int slot = m_parser.OpenData(text);
        EXPECT_GE(slot, 0);
        return m_parser.Items(slot);
    }

    TFeedParser m_parser;
};

TEST_F(PodcastIndexTags, EveryTagOfTheChannelIsAField)
{
    TParser &feed = open(fixture());
    const TFeed &f = feed.FeedInfos();
    ASSERT_EQ(f.FeedType, TFeedType::xtPodcast);

    // Sizes are asserted, not merely expected, because the next lines index the vector: with too
    // few elements the test has to end here instead of reading past the end.
    ASSERT_EQ(f.PodcastFundings.size(), 2u);
    EXPECT_EQ(f.PodcastFundings[1].Url, "https://steady.example.com/werkstattfunk");
    EXPECT_EQ(f.PodcastFundings[1].Text, "Werde Mitglied");
    ASSERT_EQ(f.PodcastPersons.size(), 2u);
    // Comparing the whole record also pins the members that are empty, so a value that lands in
    // the wrong member fails too. The empty third member shows that no default is filled in.
    EXPECT_EQ(f.PodcastPersons[0],
              (Person{"Jana Beispiel", "host", "", "https://werkstatt.example.org/jana.jpg",
                      "https://werkstatt.example.org/jana"}));
    EXPECT_EQ(f.PodcastPersons[1].Group, "post-production");
    EXPECT_EQ(f.PodcastLocation,
              (Location{"Hamburg", "geo:53.5503,9.9930", "R62782", "DE", "creator"}));
    ASSERT_EQ(f.PodcastTrailers.size(), 2u);
    EXPECT_EQ(f.PodcastTrailers[1],
              (Trailer{"Staffel 2 kommt", "https://werkstatt.example.org/staffel-2.mp3",
                       "Sun, 01 Nov 2026 08:00:00 GMT", "2345678", "audio/mpeg", "2"}));
    EXPECT_EQ(f.PodcastLicense,
              (License{"cc-by-4.0", "https://creativecommons.org/licenses/by/4.0/"}));
    EXPECT_EQ(f.PodcastMedium, "podcast");
    ASSERT_EQ(f.PodcastTxts.size(), 2u);
    EXPECT_EQ(f.PodcastTxts[0], (Txt{"S6lpp-7ZCn8-dZfGc-OoyaG", "verify"}));
    // Empty because the tag has no purpose. One stated as empty would be a kept attribute, and the
    // check of KeptParts at the end finds nothing but the root.
    EXPECT_EQ(f.PodcastTxts[1].Purpose, "");
    EXPECT_EQ(f.PodcastValue.Type, "lightning");
    // Numbers stay text in the fields. Converted to a number, the trailing zeros would be lost and
    // the feed could not be written back byte for byte.
    EXPECT_EQ(f.PodcastValue.Suggested, "0.00000005000");
    ASSERT_EQ(f.PodcastValue.Recipients.size(), 3u);
    EXPECT_EQ(f.PodcastValue.Recipients[1].CustomKey, "696969");
    EXPECT_EQ(f.PodcastValue.Recipients[1].CustomValue, "eChoVKtO1KujpAA5HCoB");
    EXPECT_EQ(f.PodcastValue.Recipients[2].Fee, "true");
    EXPECT_EQ(f.PodcastUpdateFrequency,
              (UpdateFrequency{"Jede Woche", "false", "2026-10-01T08:00:00.000Z", "FREQ=WEEKLY"}));
    ASSERT_EQ(f.PodcastPodroll.size(), 2u);
    EXPECT_EQ(f.PodcastPodroll[1].FeedUrl, "https://hof.example.org/feed.xml");
    // Medium and FeedGuid are attributes of the remote item inside the publisher tag. The field
    // holds one such item directly, which is why a second one has to be kept, as
    // WhatAFieldCannotHoldStaysKept shows.
    EXPECT_EQ(f.PodcastPublisher.Medium, "publisher");
    EXPECT_EQ(f.PodcastPublisher.FeedGuid, "003af0a0-6a45-55cf-b765-68e3d349551a");
    // Nothing of them is kept beside the fields: only the root's namespace declaration.
    ASSERT_EQ(f.KeptParts.Places().size(), 1u);
    EXPECT_EQ(f.KeptParts.Places()[0].Element, "rss");
}

TEST_F(PodcastIndexTags, EveryTagOfAnEntryIsAField)
{
    TParser &feed = open(fixture());
    ASSERT_EQ(feed.FeedItems().Count(), 2);
    const TFeedItem &i = feed.FeedItems().Items(0);
    ASSERT_EQ(i.PodcastTranscripts.size(), 3u);
    EXPECT_EQ(i.PodcastTranscripts[0],
              (Transcript{"https://werkstatt.example.org/1.vtt", "text/vtt", "de", "captions"}));
    EXPECT_EQ(i.PodcastTranscripts[2].Language, "en");
    EXPECT_EQ(i.PodcastSeason, "1");
    EXPECT_EQ(i.PodcastSeasonName, "Handwerkzeug");
    EXPECT_EQ(i.PodcastEpisodeDisplay, "Folge eins");
    ASSERT_EQ(i.PodcastPersons.size(), 2u);
    EXPECT_EQ(i.PodcastPersons[1].Img, "https://werkstatt.example.org/paul.jpg");
    EXPECT_EQ(i.PodcastLocation.Osm, "R62422");
    ASSERT_EQ(i.PodcastSoundbites.size(), 2u);
    // Start and duration come first, the title last. The title is empty here, and "73.0" keeps its
    // zero because it is compared as text.
    EXPECT_EQ(i.PodcastSoundbites[0], (Soundbite{"73.0", "60.0", ""}));
    EXPECT_EQ(i.PodcastSoundbites[1].Title, "Der Putzhobel");
    ASSERT_EQ(i.PodcastAlternateEnclosures.size(), 2u);
    const AlternateEnclosure &opus = i.PodcastAlternateEnclosures[0];
    EXPECT_EQ(opus.Codecs, "opus");
    ASSERT_EQ(opus.Sources.size(), 2u);
    EXPECT_EQ(opus.Sources[1].ContentType, "audio/opus");
    EXPECT_EQ(opus.Hash.Type, "sri");
    EXPECT_EQ(i.PodcastAlternateEnclosures[1].Default, "true");
    // A child tag that is missing leaves a record whose members are empty, so IsEmpty is how the
    // model says that there is no integrity tag.
    EXPECT_TRUE(i.PodcastAlternateEnclosures[1].Hash.IsEmpty());
    ASSERT_EQ(i.PodcastValue.Recipients.size(), 2u);
    EXPECT_EQ(i.PodcastValue.Recipients[0].Address, "paul@werkstatt.example.org");
    EXPECT_EQ(i.PodcastLicense.Name, "cc-by-sa-4.0");
    ASSERT_EQ(i.PodcastTxts.size(), 1u);
    EXPECT_EQ(i.PodcastTxts[0].Purpose, "release");
    // A tag of the namespace without a field stays what it was.
    const KeptPlace *kept = i.KeptParts.Find("item");
    // Find returns null for a place where nothing was kept, so the pointer is asserted before its
    // use. Places are named by their path: "item" for the children of the entry itself,
    // "item/podcast:transcript" for what belongs to a tag inside it.
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->NodeCount(), 1u);
    EXPECT_TRUE(kept->Node(0).starts_with("<podcast:socialInteract "));

    // An attribute stated empty, and one the tag does not have, stay as read.
    const TFeedItem &second = feed.FeedItems().Items(1);
    ASSERT_EQ(second.PodcastTranscripts.size(), 1u);
    // The field alone cannot tell a missing language from one stated as empty, both read as "".
    // The kept attribute below carries the difference, and without it the second save would drop
    // the attribute.
    EXPECT_EQ(second.PodcastTranscripts[0].Language, "");
    ASSERT_NE(second.KeptParts.Find("item/podcast:transcript"), nullptr);
    EXPECT_EQ(second.KeptParts.Find("item/podcast:transcript")->Attributes,
              (std::vector<KeptAttribute>{{"language", ""}}));
    ASSERT_NE(second.KeptParts.Find("item/podcast:person"), nullptr);
    EXPECT_EQ(second.KeptParts.Find("item/podcast:person")->Attributes,
              (std::vector<KeptAttribute>{{"data-quelle", "hoster"}}));
}

// Three steps build on each other: the save equals the input, nothing was dropped on the way, and
// reading the result in a second slot and saving it again changes nothing.
TEST_F(PodcastIndexTags, AnUntouchedFeedIsWrittenBackByteForByte)
{
    const std::string text = fixture();
    TParser &feed = open(text);
    const std::string saved = feed.SaveToString();
    EXPECT_EQ(saved, text);
    EXPECT_TRUE(feed.KeptPartsLeftOut().empty());
    EXPECT_EQ(open(saved).SaveToString(), saved);
}

// Covers removing, clearing, changing and adding in a single save, since the tags around an edit
// must keep their order and their kept attributes.
TEST_F(PodcastIndexTags, EditedTagsAreWrittenInTheirPlace)
{
    TParser &feed = open(fixture());
    TFeed &f = feed.FeedInfos();
    // With the first funding gone, the second has to move up directly behind podcast:locked, which
    // the search across the line break checks.
    f.PodcastFundings.erase(f.PodcastFundings.begin());
    // An emptied record writes no tag at all, not one without attributes.
    f.PodcastLocation = {};
    f.PodcastValue.Recipients[0].Split = "85";
    f.PodcastPodroll.clear();
    TFeedItem &second = feed.FeedItems().Items(1);
    second.PodcastTranscripts[0].Language = "de";
    second.PodcastSeason = "1";
    second.PodcastSeasonName = "Kleben";
    // Title stays empty, so the expected soundbite has no title attribute.
    Soundbite &bite = second.PodcastSoundbites.emplace_back();
    bite.StartTime = "10";
    bite.Duration = "15.5";
    const std::string saved = feed.SaveToString();

    EXPECT_FALSE(contains(saved, "unterstuetzen")) << saved;
    EXPECT_TRUE(contains(saved, "</podcast:locked>\r\n    <podcast:funding "
                                "url=\"https://steady.example.com/werkstattfunk\">"))
        << saved;
    // The first entry has a location of its own that remains. Searching for rel="creator" finds
    // only the channel's, which was cleared above.
    EXPECT_FALSE(contains(saved, "podcast:location rel=\"creator\"")) << saved;
    EXPECT_FALSE(contains(saved, "podcast:podroll")) << saved;
    EXPECT_TRUE(contains(saved, "address=\"02d5c1bf8b940dc9cadca86d1b0a3c37fbe39cee4c7e839e33bef91"
                                "74531d27f52\" split=\"85\" />"))
        << saved;
    // The value set takes the place of the empty one read, with nothing left out.
    EXPECT_TRUE(contains(saved, "<itunes:season>1</itunes:season>\r\n"
                                "      <podcast:season name=\"Kleben\">1</podcast:season>\r\n"
                                "      <podcast:transcript url=\"https://werkstatt.example.org/"
                                "2.txt\" type=\"text/plain\" language=\"de\" />\r\n"
                                "      <podcast:person href=\"https://werkstatt.example.org/paul\" "
                                "data-quelle=\"hoster\">Paul Gast</podcast:person>\r\n"
                                "      <podcast:soundbite startTime=\"10\" duration=\"15.5\" />\r\n"
                                "    </item>"))
        << saved;
    // The kept empty language had to give way to "de". That counts as replaced by the edit and not
    // as a part left out, so the list stays empty.
    EXPECT_TRUE(feed.KeptPartsLeftOut().empty());
    TParser &again = open(saved);
    // second still refers to the feed in slot 0, edited in memory, while again is the saved text
    // read into slot 1.
    EXPECT_EQ(again.FeedItems().Items(1).PodcastSoundbites, second.PodcastSoundbites);
    EXPECT_EQ(again.SaveToString(), saved);
}

TEST_F(PodcastIndexTags, TheNamespaceIsDeclaredWhenATagIsWritten)
{
    const std::string declaration = "xmlns:podcast=\"https://podcastindex.org/namespace/1.0\"";
    // One tag of each record is enough; none, and nothing declares it.
    const std::function<void(TFeed &, TFeedItem &)> cases[] = {
        [](TFeed &f, TFeedItem &) { f.PodcastMedium = "music"; },
        [](TFeed &f, TFeedItem &) { f.PodcastPublisher.FeedGuid = "g"; },
        [](TFeed &f, TFeedItem &) { f.PodcastUpdateFrequency.Rrule = "FREQ=DAILY"; },
        [](TFeed &, TFeedItem &i) { i.PodcastAlternateEnclosures.emplace_back().Type = "a/b"; },
        [](TFeed &, TFeedItem &i) {
            // The display text belongs to an episode number and is written as an attribute of the
            // tag that holds it, so the number is set as well.
            i.PodcastEpisode = "3";
            i.PodcastEpisodeDisplay = "Drei";
        },
        [](TFeed &, TFeedItem &i) { i.PodcastLicense.Name = "cc0"; },
    };
    // Runs one step past the array on purpose. The last pass, n equal to the number of cases,
    // edits nothing and is the counter-check: there the declaration must be missing.
    for (std::size_t n = 0; n <= std::size(cases); ++n) {
        SCOPED_TRACE(n);
        // A new parser per pass keeps the slots fixed: NewFeed gives 0, reopening the saved text
        // gives 1.
        TFeedParser parser;
        ASSERT_EQ(parser.NewFeed(TFeedType::xtPodcast), 0);
        TParser &feed = parser.Items(0);
        // Added in each pass, also where only the channel is edited, so that the cases differ in
        // nothing but the tag set and the entry cases have an Items(0) to work on.
        feed.FeedItems().Add(std::make_unique<TFeedItem>());
        if (n < std::size(cases))
            cases[n](feed.FeedInfos(), feed.FeedItems().Items(0));
        const std::string saved = feed.SaveToString();
        EXPECT_EQ(contains(saved, declaration), n < std::size(cases)) << saved;
        ASSERT_EQ(parser.OpenData(saved), 1);
        EXPECT_EQ(parser.Items(1).SaveToString(), saved);
    }
}

// Each case has something beyond what the fields can take: a repeated tag, an unknown child or an
// unknown attribute. It must come back at the very element it was read from, and a second round
// through the parser must not move it.
TEST_F(PodcastIndexTags, WhatAFieldCannotHoldStaysKept)
{
    struct Case
    {
        const char *name;
        std::string markup;
        std::string written; // in the saved file
    };
    // The expected texts spell out the writer's layout: four blanks before a child of the channel,
    // six one level deeper, and a blank before the slash of an empty tag, whatever the input
    // looked like.
    const Case cases[] = {
        {"a second location",
         "<podcast:location>A</podcast:location>"
         "<podcast:location geo=\"geo:1,2\">B</podcast:location>",
         "<podcast:location>A</podcast:location>\r\n    <itunes:category"},
        {"a tag unknown inside the value",
         "<podcast:value type=\"lightning\" method=\"keysend\">"
         "<podcast:valueTimeSplit startTime=\"1\" duration=\"2\"/>"
         "</podcast:value>",
         "<podcast:value type=\"lightning\" method=\"keysend\">\r\n"
         "      <podcast:valueTimeSplit startTime=\"1\" duration=\"2\" />\r\n"
         "    </podcast:value>"},
        {"an attribute the second person alone has",
         "<podcast:person>A</podcast:person><podcast:person x-a=\"1\">B</podcast:person>",
         "<podcast:person>A</podcast:person>\r\n    <podcast:person x-a=\"1\">B</podcast:person>"},
        {"one inside a tag inside a tag",
         "<podcast:podroll><podcast:remoteItem feedGuid=\"a\"/><podcast:remoteItem "
         "feedGuid=\"b\" feedUrl=\"\" x-b=\"2\"/></podcast:podroll>",
         "<podcast:remoteItem feedGuid=\"a\" />\r\n      <podcast:remoteItem feedGuid=\"b\" "
         "feedUrl=\"\" x-b=\"2\" />"},
        {"a second publisher item",
         "<podcast:publisher><podcast:remoteItem feedGuid=\"a\"/><podcast:remoteItem "
         "feedGuid=\"b\"/></podcast:publisher>",
         "<podcast:publisher>\r\n      <podcast:remoteItem feedGuid=\"a\" />\r\n"
         "      <podcast:remoteItem feedGuid=\"b\" />\r\n    </podcast:publisher>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TFeedParser parser;
        // The category is a field written behind the podcast tags and shows where kept parts go.
        // With two locations, A becomes the field and the category follows it at once, so B was
        // not written between them.
        ASSERT_EQ(parser.OpenData(podcastFeed(c.markup + "<itunes:category text=\"Arts\"/>")), 0);
        const std::string saved = parser.Items(0).SaveToString();
        EXPECT_TRUE(contains(saved, c.written)) << saved;
        ASSERT_EQ(parser.OpenData(saved), 1);
        EXPECT_EQ(parser.Items(1).SaveToString(), saved);
    }
    // The second location, kept, follows the fields.
    TFeedParser parser;
    // Now without the category, so that B must be the last thing before the end of the channel.
    ASSERT_EQ(parser.OpenData(podcastFeed(cases[0].markup)), 0);
    EXPECT_EQ(parser.Items(0).FeedInfos().PodcastLocation.Name, "A");
    EXPECT_TRUE(contains(parser.Items(0).SaveToString(),
                         "<podcast:location geo=\"geo:1,2\">B</podcast:location>\r\n  </channel>"));
}

// Title is filled from the attribute or, where there is none, from the text of the tag. Saving an
// unchanged title repeats the form that was read. A changed one is written as the attribute, and
// the old text stays beside it.
TEST_F(PodcastIndexTags, RemoteItemTitleIsTheAttributeAndTextStaysAsRead)
{
    struct Case
    {
        const char *name;
        std::string remoteItem;
        const char *title;    // as shown
        const char *newTitle; // set before the second save, or null
        std::string written;  // after that save
    };
    const Case cases[] = {
        {"the attribute", "<podcast:remoteItem feedGuid=\"a\" title=\"Hier\"/>", "Hier", nullptr,
         "<podcast:remoteItem feedGuid=\"a\" title=\"Hier\" />"},
        {"the older text form", "<podcast:remoteItem feedGuid=\"a\">Alt</podcast:remoteItem>",
         "Alt", nullptr, "<podcast:remoteItem feedGuid=\"a\">Alt</podcast:remoteItem>"},
        {"a new title beside the text",
         "<podcast:remoteItem feedGuid=\"a\">Alt</podcast:remoteItem>", "Alt", "Neu",
         "<podcast:remoteItem feedGuid=\"a\" title=\"Neu\">Alt</podcast:remoteItem>"},
        {"a title set on an item without", "<podcast:remoteItem feedGuid=\"a\"/>", "", "Neu",
         "<podcast:remoteItem feedGuid=\"a\" title=\"Neu\" />"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string markup =
            podcastFeed("<podcast:podroll>" + c.remoteItem + "</podcast:podroll>");
        TFeedParser parser;
        ASSERT_EQ(parser.OpenData(markup), 0);
        TFeed &feed = parser.Items(0).FeedInfos();
        ASSERT_EQ(feed.PodcastPodroll.size(), 1u);
        EXPECT_EQ(feed.PodcastPodroll[0].Title, c.title);
        // What became the title must not be kept a second time as an attribute, or it would be
        // written twice. Either no place exists or it has no attributes; the null test comes first
        // because the second half dereferences the pointer.
        EXPECT_TRUE(
            feed.KeptParts.Find("channel/podcast:podroll/podcast:remoteItem") == nullptr ||
            feed.KeptParts.Find("channel/podcast:podroll/podcast:remoteItem")->Attributes.empty());
        if (c.newTitle)
            feed.PodcastPodroll[0].Title = c.newTitle;
        const std::string saved = parser.Items(0).SaveToString();
        EXPECT_TRUE(contains(saved, c.written)) << saved;
        ASSERT_EQ(parser.OpenData(saved), 1);
        EXPECT_EQ(parser.Items(1).SaveToString(), saved);
    }
}

// A name or display text is a field only if its number agrees with the iTunes tag or stands alone.
// Season 2 beside itunes:season 2 gives the name "Zwei", and episode 5 without an iTunes tag fills
// the field and gets an itunes:episode when saved.
TEST_F(PodcastIndexTags, SeasonNameAndEpisodeDisplayGoWithTheirNumbers)
{
    struct Case
    {
        std::string markup;
        const char *season, *seasonName, *episodeDisplay;
        std::string written;
    };
    // In the second case the numbers differ, 1 against 2. The field takes the iTunes number and no
    // name, and the podcast tag moves as a whole to the kept parts, written at the end of the
    // entry.
    const Case cases[] = {
        // Beside the iTunes tag with the same number: the attribute is a field.
        {"<itunes:season>2</itunes:season><podcast:season name=\"Zwei\">2</podcast:season>"
         "<podcast:episode display=\"Bonus\">5</podcast:episode>",
         "2", "Zwei", "Bonus",
         "<itunes:season>2</itunes:season>\r\n      <podcast:season name=\"Zwei\">2"
         "</podcast:season>\r\n      <itunes:episode>5</itunes:episode>\r\n"
         "      <podcast:episode display=\"Bonus\">5</podcast:episode>"},
        // A number of its own: kept as read, name and all.
        {"<itunes:season>1</itunes:season><podcast:season name=\"Zwei\">2</podcast:season>", "1",
         "", "", "<podcast:season name=\"Zwei\">2</podcast:season>\r\n    </item>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.markup);
        TFeedParser parser;
        ASSERT_EQ(parser.OpenData(podcastFeed("<item>" + c.markup + "</item>")), 0);
        const TFeedItem &item = parser.Items(0).FeedItems().Items(0);
        EXPECT_EQ(item.PodcastSeason, c.season);
        EXPECT_EQ(item.PodcastSeasonName, c.seasonName);
        EXPECT_EQ(item.PodcastEpisodeDisplay, c.episodeDisplay);
        const std::string saved = parser.Items(0).SaveToString();
        EXPECT_TRUE(contains(saved, c.written)) << saved;
        ASSERT_EQ(parser.OpenData(saved), 1);
        EXPECT_EQ(parser.Items(1).SaveToString(), saved);
    }
}

TEST_F(PodcastIndexTags, PlainRssKeepsTheTagsAndAPodcastTakesThemAsFields)
{
    // The fixture as RSS 2.0: every tag is a kept part, written back where it stood.
    std::string text = fixture();
    // The blank at the end is part of the search text, so that cutting it out leaves a single
    // blank between the neighbours.
    const std::string itunes = "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" ";
    // The fixture has to spell the declaration exactly like this. If find failed, erase would
    // throw std::out_of_range and end the test.
    text.erase(text.find(itunes), itunes.size());
    TParser &rss = open(text);
    ASSERT_EQ(rss.FeedInfos().FeedType, TFeedType::xtRSS20);
    EXPECT_TRUE(rss.FeedInfos().PodcastPersons.empty());
    EXPECT_TRUE(rss.FeedItems().Items(0).PodcastTranscripts.empty());
    const std::string saved = rss.SaveToString();
    EXPECT_TRUE(contains(saved, "<podcast:value type=\"lightning\" method=\"keysend\" "
                                "suggested=\"0.00000005000\">"))
        << saved;

    // Made a podcast, they become the fields the podcast file has.
    TParser &podcast = open(fixture());
    // Starts from the same shortened text but in a parser of its own, because ConvertParser takes
    // over the parser it is given.
    std::unique_ptr<TParser> converted =
        ConvertParser(CreateParser(TFeedType::xtRSS20, text), TFeedType::xtPodcast);
    ASSERT_NE(converted, nullptr);
    // Walks the field table instead of naming members, so a podcast field added to the table is
    // compared without a change here. For the channel only names beginning with Podcast count,
    // with PodcastExplicit left aside; the entries below are compared in each field.
    for (const FeedField<TFeed> &field : ChannelFields()) {
        if (std::string_view(field.name).starts_with("Podcast") &&
            std::string_view(field.name) != "PodcastExplicit") {
            // The members have different types, so field.member is a variant of member pointers.
            // visit calls the generic lambda with the pointer it holds, and the same pointer is
            // applied to both feeds.
            EXPECT_TRUE(std::visit(
                [&](auto m) { return converted->FeedInfos().*m == podcast.FeedInfos().*m; },
                field.member))
                << field.name;
        }
    }
    for (int n = 0; n < 2; ++n) {
        const TFeedItem &made = converted->FeedItems().Items(n);
        const TFeedItem &read = podcast.FeedItems().Items(n);
        for (const FeedField<TFeedItem> &field : ItemFields()) {
            EXPECT_TRUE(std::visit([&](auto m) { return made.*m == read.*m; }, field.member))
                << n << ' ' << field.name;
        }
    }
}

} // namespace
