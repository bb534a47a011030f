// Parts of a feed that the model has no field for: read, kept with their channel or entry,
// and written back after the writer's own children.

#include "model/feed_parser.h"
#include "model/kept_parts.h"
#include "tests/support/test_support.h"
#include "tests/support/xml_facts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace castrel;
using test::ScopedTimeZone;
using test::XmlFacts;

namespace {

const char *const kItunes = "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"";

// A full podcast feed that several tests share; they name its elements and addresses, so a change
// to the file has to be matched there.
std::string fixture()
{
    return test::readFile(test::dataPath("current-podcast/input.xml"));
}

// Builds a plain RSS 2.0 text. rootAttributes follows the version directly and therefore has to
// begin with a blank. No title or namespace is added, so the channel holds just what the caller
// gives; several tests use the x prefix without declaring it, and the text still opens.
std::string rss(const std::string &rootAttributes, const std::string &channel)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"" + rootAttributes + "><channel>" + channel +
           "</channel></rss>";
}

// The written text of a feed opened from xml, optionally converted first.
std::string roundTrip(const std::string &xml, TFeedType as = TFeedType::xtUnknown)
{
    // A new parser for each call, so the feed sits at index 0 and nothing carries over from an
    // earlier reading.
    TFeedParser parser;
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot stand in
    // a function that returns a string.
    EXPECT_EQ(parser.OpenData(xml), 0);
    if (as != TFeedType::xtUnknown)
        parser.Convert(0, as);
    return parser.Items(0).SaveToString();
}

// Ends each line with a line feed, so an empty list gives an empty string and a whole list of
// differences can be compared, and printed on failure, as one text.
std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// Compares in both directions: first what the input has and the written text lacks, then the
// reverse. A loss shows in the first and an invention in the second, so a changed value appears
// once in each, as clean and false do here.
TEST(KeptParts, EveryPartOfACurrentPodcastSurvivesOpenAndSave)
{
    // Pins the time zone while the test runs, so that the result does not depend on the machine's
    // own.
    ScopedTimeZone berlin(test::kWinterBerlin);
    const std::string input = fixture();
    const std::string written = roundTrip(input);
    // But for the one flag in a form Apple no longer reads, written in Apple's form.
    EXPECT_EQ(joined(XmlFacts::Missing(input, written)),
              "/rss/channel/item <itunes:explicit>clean\n");
    EXPECT_EQ(joined(XmlFacts::Missing(written, input)),
              "/rss/channel/item <itunes:explicit>false\n")
        << "nothing else is added";
    // The written file is the program's own layout: saving it again changes nothing.
    EXPECT_EQ(roundTrip(written), written);
}

// Each part of the file must have exactly one home. The test reads the fields first and then looks
// into the kept places, which are addressed by path: "channel", "item", or "item/enclosure" for
// what was left over inside a known element.
TEST(KeptParts, ModelFieldsAndKeptPartsDoNotOverlap)
{
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(fixture()), 0);
    const TParser &feed = parser.Items(0);
    const TFeed &channel = feed.FeedInfos();
    EXPECT_EQ(channel.PodcastImage, "https://kuestenfunk.example.de/cover.jpg");
    EXPECT_FALSE(channel.PodcastExplicit);
    EXPECT_EQ(channel.PodcastCategory, "Society & Culture");
    EXPECT_EQ(channel.PodcastSubCategory, "Documentary");
    EXPECT_EQ(channel.FeedURL, "https://kuestenfunk.example.de/feed.xml");
    EXPECT_EQ(channel.PodcastOwnerEmail, "anna@kuestenfunk.example.de");
    EXPECT_EQ(channel.PodcastGUID, "917393e3-1b1e-5cef-ace4-edaa54e1f810");
    const KeptPlace *kept = channel.KeptParts.Find("channel");
    ASSERT_NE(kept, nullptr);
    std::vector<std::string> nodes;
    // Cuts each node at its first blank or closing bracket, so that only the opening is compared:
    // a ttl element with 60 in it becomes "<ttl", whatever its value.
    for (std::size_t i = 0; i < kept->NodeCount(); ++i)
        nodes.emplace_back(kept->Node(i).substr(0, kept->Node(i).find_first_of(" >")));
    // The directory tags are fields: only what no field holds is kept.
    EXPECT_EQ(nodes, (std::vector<std::string>{"<!--", "<ttl"}));
    // No place exists for the link, because its address went to FeedURL and no attribute was left
    // over. The same holds for the transcript below.
    EXPECT_EQ(channel.KeptParts.Find("channel/atom:link"), nullptr);
    const TFeedItem &episode = feed.FeedItems().Items(0);
    EXPECT_EQ(episode.Link, "https://kuestenfunk.example.de/2");
    EXPECT_TRUE(episode.PodcastExplicit);
    ASSERT_EQ(episode.PodcastTranscripts.size(), 1u);
    EXPECT_EQ(episode.PodcastTranscripts[0].Type, "text/vtt");
    EXPECT_EQ(episode.KeptParts.Find("item/podcast:transcript"), nullptr);
    ASSERT_NE(episode.KeptParts.Find("item/enclosure"), nullptr);
    // The enclosure is a field of the entry, yet an attribute the model does not know stays, filed
    // under the element's own path.
    EXPECT_EQ(episode.KeptParts.Find("item/enclosure")->Attributes,
              (std::vector<KeptAttribute>{{"data-cdn", "edge-3"}}));
    const TFeedItem &trailer = feed.FeedItems().Items(1);
    ASSERT_NE(trailer.KeptParts.Find("item"), nullptr);
    // Attributes on the entry's start tag itself are filed under "item", next to its unknown
    // children.
    EXPECT_EQ(trailer.KeptParts.Find("item")->Attributes,
              (std::vector<KeptAttribute>{{"xml:lang", "en"}}));
}

// Compares the whole file, so a superfluous or misplaced element fails as well. The kept parts
// keep their order among themselves but not their place: x:a stood before the title and x:d after
// the entry, and both now follow the writer's title, link and description and precede the entry.
TEST(KeptParts, WrittenAfterTheWritersChildrenInTheirOrder)
{
    const std::string written =
        roundTrip(rss(" xmlns:x=\"urn:x\"",
                      "<x:a>1</x:a><title>T</title><!--c--><item><x:b k=\"v\"/><title>I</title>"
                      "<?pi data?><x:c><![CDATA[<p>]]></x:c></item><x:d>after the items</x:d>"));
    EXPECT_EQ(written, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                       "<rss version=\"2.0\" xmlns:x=\"urn:x\">\r\n"
                       "  <channel>\r\n"
                       "    <title>T</title>\r\n"
                       "    <link />\r\n"
                       "    <description />\r\n"
                       "    <x:a>1</x:a>\r\n"
                       "    <!--c-->\r\n"
                       "    <x:d>after the items</x:d>\r\n"
                       "    <item>\r\n"
                       "      <title>I</title>\r\n"
                       "      <x:b k=\"v\" />\r\n"
                       "      <?pi data?>\r\n"
                       "      <x:c><![CDATA[<p>]]></x:c>\r\n"
                       "    </item>\r\n"
                       "  </channel>\r\n"
                       "</rss>");
}

// A line feed or tab in an attribute has to stay a character reference, since an XML reader turns
// the bare character into a blank. The carriage return in the text needs one too, or it would be
// read as part of a line end. The bare line feed is written as CRLF, which reads back as one line
// feed.
TEST(KeptParts, KeptTextsKeepTheirCharactersAndLineEnds)
{
    const std::string written =
        roundTrip(rss("", "<x:a t=\"a&#10;b&#9;&quot;&lt;\">Fish &amp; Chips &lt;3&#13;\nline"
                          "</x:a>"));
    EXPECT_TRUE(contains(written, "<x:a t=\"a&#10;b&#9;&quot;&lt;\">Fish &amp; Chips "
                                  "&lt;3&#13;\r\nline</x:a>"))
        << written;
    EXPECT_EQ(roundTrip(written), written);
    // Text straight in the channel, which comes in pieces around an entity, stays one text.
    EXPECT_TRUE(contains(roundTrip(rss("", "<title>T</title> Fish &amp; Chips <x/>")),
                         "    Fish &amp; Chips\r\n    <x />"));
}

// The first link becomes the field and the second a kept part. After the field is changed, the old
// first address must be gone entirely; if it were also kept, it would come back beside the new
// one.
TEST(KeptParts, AnElementIsAFieldOrAKeptPartNeverBoth)
{
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(rss("", "<item><link>erster</link><link>zweiter</link></item>")), 0);
    TParser &feed = parser.Items(0);
    feed.FeedItems().Items(0).Link = "geändert";
    const std::string written = feed.SaveToString();
    EXPECT_TRUE(contains(written, "<link>geändert</link>\r\n      <link>zweiter</link>"))
        << written;
    EXPECT_FALSE(contains(written, "erster"));

    // Dublin Core stand-ins: taken when the field itself is missing, kept otherwise.
    const struct
    {
        const char *item;
        const char *field;
        const char *kept;
    } standIns[] = {
        {"<dc:title>DC</dc:title>", "DC", ""},
        {"<title>T</title><dc:title>DC</dc:title>", "T", "<dc:title>DC</dc:title>"},
        {"<dc:title>DC</dc:title><title>T</title><dc:date>x</dc:date><pubDate>y</pubDate>", "T",
         "<dc:title>DC</dc:title><dc:date>x</dc:date>"},
        // Kept in the form of any other kept part (found by the fuzzer).
        {"<title>T</title><dc:title></dc:title>", "T", "<dc:title />"},
    };
    for (const auto &c : standIns) {
        SCOPED_TRACE(c.item);
        TFeedParser p;
        ASSERT_EQ(p.OpenData(rss("", std::string("<item>") + c.item + "</item>")), 0);
        const TFeedItem &item = p.Items(0).FeedItems().Items(0);
        EXPECT_EQ(item.Title, c.field);
        const KeptPlace *kept = item.KeptParts.Find("item");
        // A missing place counts as nothing kept, just like the empty string in the table.
        EXPECT_EQ(kept ? std::string(kept->NodesXml()) : "", c.kept);
    }
}

// iTunes and Podcast Index tags in a plain RSS 2.0 file are kept parts (its writer writes
// no podcast fields); converting it to a podcast makes them the podcast's fields.
TEST(KeptParts, PodcastTagsOfAPlainRssFileSurviveAndBecomeFieldsInAPodcast)
{
    ScopedTimeZone berlin(test::kWinterBerlin);
    const std::string input = test::readFile(test::dataPath("undeclared-itunes/input.xml"));
    // Saved unconverted, the podcast tags come back from the kept parts, so both comparisons are
    // empty.
    const std::string written = roundTrip(input);
    EXPECT_EQ(joined(XmlFacts::Missing(input, written)), "");
    EXPECT_EQ(joined(XmlFacts::Missing(written, input)), "") << written;
    EXPECT_EQ(roundTrip(written), written);

    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(input), 0);
    // The feed's address and the encoded content are fields in plain RSS 2.0 as well, while the
    // author and the episode number stay empty until the conversion.
    EXPECT_EQ(parser.Items(0).FeedInfos().FeedURL, "https://hof.example.org/feed.xml");
    EXPECT_EQ(parser.Items(0).FeedInfos().PodcastAuthor, "");
    EXPECT_EQ(parser.Items(0).FeedItems().Items(0).ContentEncoded, "<p>Shownotes</p>");
    EXPECT_EQ(parser.Items(0).FeedItems().Items(0).PodcastEpisode, "");

    // References to the feed and its entry are taken after this call, so that they show the
    // converted state.
    parser.Convert(0, TFeedType::xtPodcast);
    const TFeed &feed = parser.Items(0).FeedInfos();
    EXPECT_EQ(feed.PodcastAuthor, "Marta Hof");
    EXPECT_EQ(feed.PodcastOwnerEmail, "marta@hof.example.org");
    EXPECT_EQ(feed.PodcastImage, "https://hof.example.org/cover.jpg");
    EXPECT_TRUE(feed.PodcastExplicit);
    EXPECT_EQ(feed.PodcastSubCategory, "Home & Garden");
    EXPECT_TRUE(feed.PodcastLocked);
    ASSERT_EQ(feed.PodcastFundings.size(), 1u);
    EXPECT_EQ(feed.PodcastFundings[0].Url, "https://hof.example.org/spenden");
    const TFeedItem &item = parser.Items(0).FeedItems().Items(0);
    EXPECT_EQ(item.PodcastEpisode, "1");
    EXPECT_EQ(item.PodcastSeason, "2");
    EXPECT_EQ(item.PodcastDuration, "1:02:03");
    EXPECT_EQ(item.PodcastChaptersURL, "https://hof.example.org/1.json");
    // After the move into the fields the place may be gone or merely empty; both mean that no
    // element is left over.
    EXPECT_TRUE(feed.KeptParts.Find("channel") == nullptr ||
                feed.KeptParts.Find("channel")->NodeCount() == 0);
    EXPECT_TRUE(item.KeptParts.Find("item") == nullptr ||
                item.KeptParts.Find("item")->NodeCount() == 0);
    // Each element once: from its field, not also as a kept part.
    const std::string podcast = parser.Items(0).SaveToString();
    // Divides the written text into channel and entries, because itunes:explicit may stand in each
    // and has to be counted separately. The first entry must have a start tag without attributes:
    // were it not found, substr would throw.
    const std::size_t itemStart = podcast.find("<item>");
    const struct
    {
        bool inItem;
        const char *element;
    } once[] = {{false, "<itunes:explicit>"}, {false, "<itunes:author>"},
                {false, "<podcast:locked"},   {false, "<itunes:category text=\"Leisure\""},
                {true, "<itunes:explicit>"},  {true, "<itunes:episode>"},
                {true, "<content:encoded>"}};
    for (const auto &c : once) {
        const std::string part =
            c.inItem ? podcast.substr(itemStart) : podcast.substr(0, itemStart);
        const std::size_t first = part.find(c.element);
        EXPECT_NE(first, std::string::npos) << c.element << "\n" << podcast;
        // Searches on from one character behind the first hit, so a second copy would be found. If
        // there was no first hit, the sum wraps to 0 and the search simply covers the whole part
        // again.
        EXPECT_EQ(part.find(c.element, first + 1), std::string::npos) << c.element << "\n"
                                                                      << podcast;
    }
    // Nothing lost but the root (now declaring iTunes) and the flags' old words.
    EXPECT_EQ(joined(XmlFacts::Missing(written, podcast)),
              " <rss version=\"2.0\" xmlns:atom=\"http://www.w3.org/2005/Atom\" "
              "xmlns:content=\"http://purl.org/rss/1.0/modules/content/\" "
              "xmlns:podcast=\"https://podcastindex.org/namespace/1.0\">\n"
              "/rss/channel <itunes:explicit>yes\n/rss/channel/item <itunes:explicit>no\n");
}

// Kept parts belong to the entry object and not to its position. The test reorders, deletes and
// copies entries and then looks at which x element stands beside which title.
TEST(KeptParts, GoWithTheirEntry)
{
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(rss("", "<item><title>A</title><x:a/></item>"
                                      "<item><title>B</title><x:b/></item>"
                                      "<item><title>C</title><x:c/></item>")),
              0);
    TParser &feed = parser.Items(0);
    TFeedItemClass &items = feed.FeedItems();
    items.Move(0, 2);     // B C A
    items.Exchange(0, 1); // C B A
    items.Delete(1);      // C A
    // Copies A, now at index 1, to the end, which gives C A A; the new entry after it makes four.
    items.Add(std::make_unique<TFeedItem>(items.Items(1)));
    auto fresh = std::make_unique<TFeedItem>();
    fresh->Title = "Neu";
    items.Add(std::move(fresh));
    const std::string written = feed.SaveToString();
    const auto at = [&](const char *part) { return written.find(part); };
    // B was deleted, and its part has to go with it.
    EXPECT_EQ(written.find("<x:b"), std::string::npos);
    EXPECT_LT(at("<title>C</title>\r\n      <x:c />"), at("<title>A</title>\r\n      <x:a />"));
    // The copy of A carries A's parts; the new entry has none.
    EXPECT_NE(written.find("<x:a />", at("<x:a />") + 1), std::string::npos);
    // The entry's end tag directly after the title shows that the new entry took over no parts
    // from a neighbour.
    EXPECT_TRUE(contains(written, "<title>Neu</title>\r\n    </item>")) << written;
}

// Converts the same podcast to each format and looks for pieces of text that must or must not be
// there. What a target drops grows from row to row: first the podcast fields, then everything with
// a namespace, and with 0.91 also the enclosure and its data-cdn attribute.
TEST(KeptParts, ConversionsKeepWhatTheTargetCarries)
{
    ScopedTimeZone berlin(test::kWinterBerlin);
    const struct
    {
        TFeedType as;
        std::vector<const char *> kept;
        // The RSS 2.0 row looks for the podcast prefix with its opening bracket, because the root
        // still declares that namespace; the iTunes declaration goes too, so there the bare word
        // is enough. In the old formats xml:lang may stay, as the xml prefix needs no declaration.
        std::vector<const char *> left;
    } cases[] = {
        {TFeedType::xtPodcast,
         {"xmlns:atom=", "<itunes:owner>", "<podcast:guid>", "<content:encoded>",
          "data-cdn=", "<itunes:explicit>false</itunes:explicit>", "<itunes:image href=", "<!--"},
         {}},
        // Plain RSS 2.0 carries the feed's address and the show notes, not the podcast fields.
        {TFeedType::xtRSS20,
         {"<rss xmlns:atom=\"http://www.w3.org/2005/Atom\" xmlns:content=\"http://purl.org/rss/"
          "1.0/modules/content/\" xmlns:podcast=\"https://podcastindex.org/namespace/1.0\" "
          "version=\"2.0\" xml:lang=\"de\">",
          "<atom:link", "<content:encoded>", "<ttl>60</ttl>", "data-cdn=", "xml:lang=\"en\"",
          "<!--", "<?hoster-stats"},
         {"itunes", "<podcast:"}},
        {TFeedType::xtRSS092,
         {"<rss version=\"0.92\" xml:lang=\"de\">", "<ttl>60</ttl>", "data-cdn=", "<!--",
          "<link>https://spiegel.example.org/kuestenfunk/2</link>", "<?hoster-stats"},
         {"xmlns", "itunes", "podcast:", "atom:", "content:"}},
        {TFeedType::xtRSS091,
         {"<rss version=\"0.91\" xml:lang=\"de\">", "<ttl>60</ttl>", "xml:lang=\"en\"", "<!--"},
         {"xmlns", "itunes", "podcast:", "atom:", "content:", "data-cdn"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(StrFeedType(c.as));
        const std::string written = roundTrip(fixture(), c.as);
        for (const char *part : c.kept)
            EXPECT_TRUE(contains(written, part)) << part << "\n" << written;
        for (const char *part : c.left)
            EXPECT_FALSE(contains(written, part)) << part << "\n" << written;
        // Read back without a conversion, the result must already be in its final form.
        EXPECT_EQ(roundTrip(written), written);
    }
    // An RSS 2.0 feed keeps iTunes parts of its own (it was never a podcast).
    const std::string own = rss(" xmlns:i=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"",
                                "<i:owner>o</i:owner><item><i:episode>3</i:episode></item>");
    // The prefix i is bound to the iTunes address here, so the parts count as iTunes parts by
    // their namespace and not by their prefix.
    EXPECT_EQ(joined(XmlFacts::Missing(own, roundTrip(own))), "");
    // A podcast written as plain RSS 2.0 leaves out iTunes parts under any prefix.
    const std::string other =
        "<rss " + std::string(kItunes) +
        " xmlns:i=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" version=\"2.0\"><channel>"
        "<i:owner>o</i:owner><x:y i:a=\"1\" b=\"2\"/><x:z><i:deep/></x:z><x:k b=\"3\"/>"
        "</channel></rss>";
    const std::string plain = roundTrip(other, TFeedType::xtRSS20);
    // Covers more than the owner element: i:a is an attribute on a foreign element and i:deep sits
    // inside one. The x:k element has nothing of iTunes in it and must stay whole.
    EXPECT_FALSE(contains(plain, "i:")) << plain;
    EXPECT_TRUE(contains(plain, "<x:k b=\"3\" />")) << plain;
}

// RSS 0.91 and 0.92 know no namespaces: an element without a prefix stays, leaving out
// only what inside it has one.
TEST(KeptParts, OldFormatsKeepUnprefixedElementsWithoutTheirNamespacedParts)
{
    const std::string input =
        rss(" xmlns:x=\"urn:x\"",
            "<docs>http://a/rss</docs><cloud domain=\"d\" port=\"80\" x:extra=\"1\"/>"
            "<textInput><title>Suche</title><x:rights>r</x:rights><name>q</name></textInput>"
            "<x:only>weg</x:only><!-- c --><item><extra x:a=\"2\">x<x:b/>y</extra></item>");
    // What each element looks like once its prefixed parts are out: cloud loses an attribute,
    // textInput a child, and in extra the texts on both sides of the removed child join to "xy".
    const char *const kept[] = {"<docs>http://a/rss</docs>", "<cloud domain=\"d\" port=\"80\" />",
                                "<textInput><title>Suche</title><name>q</name></textInput>",
                                "<!-- c -->", "<extra>xy</extra>"};
    for (const TFeedType as : {TFeedType::xtRSS091, TFeedType::xtRSS092}) {
        SCOPED_TRACE(StrFeedType(as));
        const std::string written = roundTrip(input, as);
        for (const char *part : kept)
            EXPECT_TRUE(contains(written, part)) << part << "\n" << written;
        EXPECT_FALSE(contains(written, "x:")) << written;
        // This is the text inside x:only. It has to go with its element and must not stay behind
        // as loose text in the channel.
        EXPECT_FALSE(contains(written, "weg")) << written;
        EXPECT_EQ(roundTrip(written), written);
    }
}

// A file that already was RSS 0.91 or 0.92 keeps its namespaced parts through open and save
// (and a change between the two): only a conversion down from RSS 2.0 leaves them out.
TEST(KeptParts, OldFormatFilesKeepTheirOwnNamespacedParts)
{
    for (const char *version : {"0.91", "0.92"}) {
        SCOPED_TRACE(version);
        const std::string input =
            std::string("<rss xmlns:x=\"urn:x\" version=\"") + version +
            "\"><channel><title>T</title><link>http://a/</link><description>D</description>"
            "<language>de</language><x:only a=\"1\">bleibt</x:only><x:owner>o</x:owner>"
            "<item><title>E</title><x:b/></item></channel></rss>";
        // Saved without a conversion, nothing of the input may be lost.
        EXPECT_EQ(joined(XmlFacts::Missing(input, roundTrip(input))), "");
        // Between the two old formats only the version changes.
        for (const TFeedType as : {TFeedType::xtRSS091, TFeedType::xtRSS092}) {
            // Covers each pair of versions, including a conversion to the version the file already
            // has.
            const std::string written = roundTrip(input, as);
            for (const char *part : {"xmlns:x=\"urn:x\"", "<x:only a=\"1\">bleibt</x:only>",
                                     "<x:owner>o</x:owner>", "<x:b />"})
                EXPECT_TRUE(contains(written, part)) << StrFeedType(as) << " " << part;
        }
    }
}

TEST(KeptParts, FlagsInTheFormAppleReadsAndTheImageAttributesStay)
{
    // itunes:explicit is written as Apple reads it, whatever form it was read in: always in
    // the channel, in an entry when set or when the entry stated it.
    const struct
    {
        const char *markup;
        bool explicitFlag;
    } cases[] = {
        {"<itunes:explicit>yes</itunes:explicit>", true},
        {"<itunes:explicit>true</itunes:explicit>", true},
        {"<itunes:explicit>TRUE</itunes:explicit>", true},
        {"<itunes:explicit> explicit </itunes:explicit>", true},
        {"<itunes:explicit>false</itunes:explicit>", false},
        {"<itunes:explicit>clean</itunes:explicit>", false},
        {"<itunes:explicit>no</itunes:explicit>", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.markup);
        // Runs each form in the channel and in an entry, since the two differ once the flag is
        // cleared.
        for (const bool inItem : {false, true}) {
            const std::string markup =
                inItem ? std::string("<item>") + c.markup + "</item>" : std::string(c.markup);
            TFeedParser parser;
            ASSERT_EQ(parser.OpenData("<rss " + std::string(kItunes) +
                                      " version=\"2.0\"><channel>" + markup + "</channel></rss>"),
                      0);
            TParser &feed = parser.Items(0);
            // A reference into the model, so that flipping it below is the same as the user
            // changing the field.
            bool &flag = inItem ? feed.FeedItems().Items(0).PodcastExplicit
                                : feed.FeedInfos().PodcastExplicit;
            EXPECT_EQ(flag, c.explicitFlag);
            const std::string apple = c.explicitFlag ? "true" : "false";
            EXPECT_TRUE(contains(feed.SaveToString(), "<itunes:explicit>" + apple + "<"));
            flag = !flag;
            const std::string after = feed.SaveToString();
            // Looks only from the entry on, because the channel has an element of its own that
            // would be found otherwise. An entry whose flag goes from clear to set must gain a
            // true.
            if (inItem && c.explicitFlag) // a cleared entry flag is simply absent
                EXPECT_FALSE(contains(after.substr(after.find("<item")), "<itunes:explicit"))
                    << after;
            else
                EXPECT_TRUE(contains(after, c.explicitFlag ? "<itunes:explicit>false<"
                                                           : "<itunes:explicit>true<"))
                    << after;
        }
    }
    // An entry that never stated it gets no element for a clear flag.
    TFeedParser quiet;
    ASSERT_EQ(quiet.OpenData("<rss " + std::string(kItunes) +
                             " version=\"2.0\"><channel><item/></channel></rss>"),
              0);
    const std::string written = quiet.Items(0).SaveToString();
    // First and last occurrence are the same, so there is no second element: the channel's stands
    // alone and the entry has none.
    EXPECT_EQ(written.find("<itunes:explicit"), written.rfind("<itunes:explicit")) << written;

    // itunes:block keeps its own form while it means the same.
    TFeedParser block;
    ASSERT_EQ(block.OpenData("<rss " + std::string(kItunes) +
                             " version=\"2.0\"><channel><itunes:block>Yes</itunes:block>"
                             "<itunes:complete>Yes</itunes:complete></channel></rss>"),
              0);
    EXPECT_TRUE(block.Items(0).FeedInfos().PodcastBlock); // "Yes" blocks, as for directories
    EXPECT_TRUE(block.Items(0).FeedInfos().PodcastComplete);
    const std::string blockWritten = block.Items(0).SaveToString();
    EXPECT_TRUE(contains(blockWritten, "<itunes:block>Yes</itunes:block>")) << blockWritten;
    EXPECT_TRUE(contains(blockWritten, "<itunes:complete>Yes</itunes:complete>")) << blockWritten;

    // The cover given as "href" stays an "href", with the model's address in it.
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData("<rss " + std::string(kItunes) +
                              " version=\"2.0\"><channel>"
                              "<itunes:image href=\"http://alt\" x=\"y\"/></channel></rss>"),
              0);
    TFeed &channel = parser.Items(0).FeedInfos();
    EXPECT_EQ(channel.PodcastImage, "http://alt");
    // Changes the address only. The unknown attribute x belongs to the same element and must come
    // back beside the new address, not in an element of its own.
    channel.PodcastImage = "http://neu";
    EXPECT_TRUE(
        contains(parser.Items(0).SaveToString(), "<itunes:image href=\"http://neu\" x=\"y\" />"));
    // With a text as well, the "href" is the address (Apple reads that one) and the text
    // is kept.
    ASSERT_EQ(parser.OpenData("<rss " + std::string(kItunes) +
                              " version=\"2.0\"><channel>"
                              "<itunes:image href=\"http://h\">http://t</itunes:image>"
                              "</channel></rss>"),
              1);
    EXPECT_EQ(parser.Items(1).FeedInfos().PodcastImage, "http://h");
    const std::string both = parser.Items(1).SaveToString();
    // The kept text gets a line of its own inside the element, with line breaks and indentation
    // that were not in the input. The second save below shows that this added space is not taken
    // for part of the text.
    EXPECT_TRUE(contains(both, "<itunes:image href=\"http://h\">\r\n      http://t\r\n")) << both;
    EXPECT_EQ(roundTrip(both), both);
}

// Places an unknown attribute on many elements the model reads, each with its own letter and
// number, so that a difference names the element that lost one.
TEST(KeptParts, UnreadAttributesOfKnownElements)
{
    const std::string input = rss(
        " xml:lang=\"de\"",
        "<title lang=\"x\">T</title><image a=\"1\"><url b=\"2\">u</url><z>kept</z></image>"
        "<skipHours c=\"3\"><hour d=\"4\">5</hour><hour>6</hour><hour e=\"5\">7</hour>"
        "</skipHours><category domain=\"d\" f=\"6\">k1</category><category g=\"7\">k2</category>"
        "<item><guid isPermaLink=\"true\" h=\"8\">g</guid><source url=\"s\" i=\"9\">S</source>"
        "<category j=\"10\">c</category><enclosure url=\"e\" length=\"1\" type=\"t\" "
        "k=\"11\"><kind>x</kind></enclosure>"
        "</item>");
    const std::string written = roundTrip(input);
    EXPECT_EQ(joined(XmlFacts::Missing(input, written)), "");
    // Repeated elements need their attributes at the right position: the one on the third hour
    // must not slip to the second, which has none.
    EXPECT_TRUE(contains(written, "<hour>6</hour>\r\n      <hour e=\"5\">7</hour>")) << written;
    EXPECT_TRUE(contains(written, "<category domain=\"d\" f=\"6\">k1</category>"));
    // Here the input stated the attribute, so it is written although true is also what a guid
    // without it means.
    EXPECT_TRUE(contains(written, "<guid isPermaLink=\"true\" h=\"8\">g</guid>"));
}

// Splits a text into its top-level nodes and brings each into the written form, with a blank
// before the closing slash. Space between nodes is dropped and loose text is trimmed, so five
// nodes come out.
TEST(KeptParts, NodesOfAnXmlText)
{
    EXPECT_EQ(ParseKeptNodes(" <a:b x=\"1\">t<c/></a:b>\n<!--k--> text <?p d?><![CDATA[<x>]]>"),
              (std::vector<std::string>{"<a:b x=\"1\">t<c /></a:b>", "<!--k-->", "text", "<?p d?>",
                                        "<![CDATA[<x>]]>"}));
    EXPECT_EQ(ParseKeptNodes(""), std::vector<std::string>{});
    // Text that is not balanced by itself must throw. The second row would look well-formed if it
    // were merely put inside an element named kept; the fourth uses an undeclared entity, and the
    // last an XML declaration, which may stand only at the start of a document.
    for (const char *broken :
         {"<a>", "</kept><kept>", "<a></b>", "&unknown;", "<?xml version=\"1.0\"?>"})
        EXPECT_THROW(ParseKeptNodes(broken), std::invalid_argument) << broken;
}

} // namespace

// Covers comments, processing instructions and elements before the root, between root and channel,
// after the channel and after the root. Each has to come back in its own zone.
TEST(KeptParts, WhatStandsOutsideTheChannelStaysWhereItStood)
{
    const std::string xml =
        "<?xml version=\"1.0\"?>\n"
        "<!-- erzeugt von Hand -->\n"
        "<?app setting=\"1\"?>\n"
        "<?xml-stylesheet href=\"feed.xsl\" type=\"text/xsl\"?>\n"
        "<rss version=\"2.0\">\n"
        "<!-- vor dem Kanal -->\n"
        "<redirect><newLocation>http://example.org/neu.xml</newLocation></redirect>\n"
        "<channel><title>t</title><!-- im Kanal --><item><title>e</title></item></channel>\n"
        "<!-- nach dem Kanal --><?pi daten?>\n"
        "</rss>\n"
        "<!-- am Ende -->\n";
    const std::string written = roundTrip(xml);
    // Almost the order of the input. The style sheet line moves to the front, ahead of the comment
    // and the instruction that preceded it, because it is written from a field and they are kept
    // parts.
    const std::vector<std::string> inOrder = {
        "<?xml-stylesheet href=\"feed.xsl\" type=\"text/xsl\"?>",
        "<!-- erzeugt von Hand -->",
        "<?app setting=\"1\"?>",
        "<rss version=\"2.0\">",
        "<!-- vor dem Kanal -->",
        "<redirect>",
        "<newLocation>http://example.org/neu.xml</newLocation>",
        "<channel>",
        "<!-- im Kanal -->",
        "</channel>",
        "<!-- nach dem Kanal -->",
        "<?pi daten?>",
        "</rss>",
        "<!-- am Ende -->",
    };
    // Each search starts behind the previous hit, so the parts must follow one another in this
    // order and not merely occur.
    std::size_t at = 0;
    for (const std::string &part : inOrder) {
        const std::size_t found = written.find(part, at);
        // Has to end the test, since a failed search gives the largest value and the sum below
        // would wrap around.
        ASSERT_NE(found, std::string::npos) << part << " after " << at << ":\n" << written;
        at = found + part.size();
    }
    // Read back, nothing more and nothing less.
    EXPECT_EQ(roundTrip(written), written);
    // The style sheet stays the field it is.
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(xml), 0);
    // The field holds just the address from the instruction, not the whole line.
    EXPECT_EQ(parser.Items(0).FeedInfos().StyleSheet, "feed.xsl");
    // Old formats write what they can carry of it.
    EXPECT_TRUE(contains(roundTrip(xml, TFeedType::xtRSS091), "<redirect>"));
    // Neither part has a namespace prefix, so even RSS 0.91 can carry both.
    EXPECT_TRUE(contains(roundTrip(xml, TFeedType::xtRSS091), "<!-- am Ende -->"));
}
