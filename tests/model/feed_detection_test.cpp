// Naming a document's feed type, and the parser frame: opening, new feeds, slots.

#include "model/feed_parser.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace castrel;

// The type comes from the first start tag alone. Element and attribute names are compared as
// written, with case and prefix, so RSS and atom:feed are unknown, and a Version attribute counts
// as no version.
TEST(DetectFeedType, ByTheRootElement)
{
    // For an rss root the order of the checks matters: first the xmlns:itunes attribute, then the
    // exact version text, then RSS 2.0 as the fallback. With 0.91 and the attribute both present
    // the result is a podcast; testing the version first would give RSS 0.91. What the namespace
    // attribute holds plays no part.
    const std::pair<const char *, TFeedType> cases[] = {
        {"<rss version=\"2.0\"><channel/></rss>", TFeedType::xtRSS20},
        {"<rss version=\"0.92\"/>", TFeedType::xtRSS092},
        {"<rss version=\"0.91\"/>", TFeedType::xtRSS091},
        {"<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" version=\"2.0\"/>",
         TFeedType::xtPodcast},
        // The podcast attribute wins over any version, whatever its value.
        {"<rss version=\"0.91\" xmlns:itunes=\"x\"/>", TFeedType::xtPodcast},
        {"<rss xmlns:itunes=\"\"/>", TFeedType::xtPodcast},
        // Another prefix for the same namespace: detected by the version alone.
        {"<rss xmlns:it=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" version=\"2.0\"/>",
         TFeedType::xtRSS20},
        // Any other version, or none, is read as RSS 2.0 (and saved as that).
        {"<rss/>", TFeedType::xtRSS20},
        {"<rss version=\"\"/>", TFeedType::xtRSS20},
        {"<rss version=\"0.93\"/>", TFeedType::xtRSS20},
        {"<rss version=\"0.94\"/>", TFeedType::xtRSS20},
        {"<rss version=\"2.01\"/>", TFeedType::xtRSS20},
        {"<rss version=\"2.1\"/>", TFeedType::xtRSS20},
        {"<rss version=\"1.0\"/>", TFeedType::xtRSS20},
        {"<rss version=\"2.00\"/>", TFeedType::xtRSS20},
        {"<rss version=\"2.0 \"/>", TFeedType::xtRSS20},
        {"<rss version=\"0.9\"/>", TFeedType::xtRSS20},
        {"<rss Version=\"2.0\"/>", TFeedType::xtRSS20},
        {"<RSS version=\"2.0\"/>", TFeedType::xtUnknown},
        {"<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"/>", TFeedType::xtRDF},
        {"<RDF/>", TFeedType::xtUnknown},
        {"<feed xmlns=\"http://www.w3.org/2005/Atom\"/>", TFeedType::xtAtom},
        {"<atom:feed xmlns:atom=\"http://www.w3.org/2005/Atom\"/>", TFeedType::xtUnknown},
        {"<html/>", TFeedType::xtUnknown},
        {"", TFeedType::xtUnknown},
        {"kein XML", TFeedType::xtUnknown},
        {"<?xml version=\"1.0\"?>", TFeedType::xtUnknown},
        {"<?xml version=\"1.0\"?><!-- c --><?pi x?>\r\n<rss version=\"2.0\">", TFeedType::xtRSS20},
        // Only the start tag counts: what follows it may be broken.
        {"<rss version=\"2.0\"><channel><title>x</wrong>", TFeedType::xtRSS20},
    };
    for (const auto &[xml, type] : cases)
        EXPECT_EQ(DetectFeedType(xml), type) << xml;
}

// OpenStream detects the type, appends a parser for it and returns its slot, the index that
// Items() takes.
TEST(FeedParser, OpenStreamCreatesTheParserOfTheType)
{
    const std::pair<const char *, const char *> cases[] = {
        {"<rss version=\"0.91\"><channel/></rss>", "RSS 0.91"},
        {"<rss version=\"0.92\"><channel/></rss>", "RSS 0.92"},
        {"<rss version=\"2.0\"><channel/></rss>", "RSS 2.0"},
        {"<rss xmlns:itunes=\"u\" version=\"2.0\"><channel/></rss>", "Podcast"},
    };
    // One parser object serves all the cases, so the slots must count up 0, 1, 2, 3 and earlier
    // feeds must stay in place.
    TFeedParser parser;
    int expectedSlot = 0;
    for (const auto &[xml, text] : cases) {
        std::istringstream stream(xml);
        EXPECT_EQ(parser.OpenStream(stream), expectedSlot);
        EXPECT_EQ(parser.Items(expectedSlot).FeedInfos().StrFeedType(), text);
        ++expectedSlot;
    }
    EXPECT_EQ(parser.Count(), 4);
}

// Atom and RDF are recognised by DetectFeedType but have no parser here, so they are turned down
// just like text that is no XML. The one parser object is reused to show that a refused stream
// takes up no slot.
TEST(FeedParser, NotRssGivesMinusOneAndAddsNothing)
{
    TFeedParser parser;
    for (const char *xml : {"", "kein XML", "<RSS version=\"2.0\"><channel/></RSS>",
                            "<feed xmlns=\"http://www.w3.org/2005/Atom\"/>", "<rdf:RDF/>"}) {
        std::istringstream stream(xml);
        EXPECT_EQ(parser.OpenStream(stream), -1) << xml;
    }
    EXPECT_EQ(parser.Count(), 0);
}

TEST(FeedParser, StreamIsReadFromItsBeginning)
{
    std::istringstream stream("<rss version=\"2.0\"><channel><title>T</title></channel></rss>");
    // Position 10 is inside the word version of the start tag. Reading on from there would find no
    // root element, and the result would be -1.
    stream.seekg(10);
    TFeedParser parser;
    ASSERT_EQ(parser.OpenStream(stream), 0);
    EXPECT_EQ(parser.Items(0).FeedInfos().Title, "T");
}

TEST(FeedParser, OpeningTheSameStreamTwiceGivesIndependentParsers)
{
    std::istringstream stream("<rss version=\"2.0\"><channel><title>T</title></channel></rss>");
    TFeedParser parser;
    ASSERT_EQ(parser.OpenStream(stream), 0);
    // The first opening has already read the stream, so this one works only because OpenStream
    // goes back to the beginning.
    ASSERT_EQ(parser.OpenStream(stream), 1);
    // Changing one model and reading the other shows that the two slots share no feed data,
    // although they came from the same text.
    parser.Items(0).FeedInfos().Title = "geändert";
    EXPECT_EQ(parser.Items(1).FeedInfos().Title, "T");
    EXPECT_NE(&parser.Items(0), &parser.Items(1));
}

TEST(FeedParser, AStreamThatFailsReportsTheStreamError)
{
    // The buffer starts with nothing to read, so the first character asked for calls underflow,
    // which throws. The input functions of istream catch what a buffer throws and set badbit, so a
    // reader may see only the stream's state and not this exception.
    struct FailingBuffer : std::streambuf
    {
        int_type underflow() override { throw std::ios_base::failure("Lesefehler"); }
    } buffer;
    std::istream stream(&buffer);
    TFeedParser parser;
    std::string told;
    // The handler has to be in place before OpenStream runs. The caller learns of the failure
    // twice, by the text given here and by the -1, and no exception leaves OpenStream.
    parser.OnStreamError = [&](const EFeedError &error) { told = error.what(); };
    EXPECT_EQ(parser.OpenStream(stream), -1);
    EXPECT_EQ(told, "Fehler beim Laden des Streams!");
    EXPECT_EQ(parser.Count(), 0);
}

TEST(FeedParser, NewFeedOfEachType)
{
    struct Case
    {
        TFeedType type;
        int slot;
        const char *text;
        const char *written;
    };
    // The written texts show what each type outputs even when it is empty: language only for 0.91,
    // an image block for 0.91 and 0.92, and the explicit flag for podcasts. Line ends are CR LF,
    // the indent is two spaces, and no line end follows the closing rss tag. The comparison is
    // exact, so a change to the writer's layout shows up here.
    const Case cases[] = {
        {TFeedType::xtRSS091, 0, "RSS 0.91",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss version=\"0.91\">\r\n  <channel>\r\n"
         "    <title />\r\n    <link />\r\n    <description />\r\n    <language />\r\n"
         "    <image>\r\n      <url />\r\n      <title />\r\n      <link />\r\n    </image>\r\n"
         "  </channel>\r\n</rss>"},
        {TFeedType::xtRSS092, 1, "RSS 0.92",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss version=\"0.92\">\r\n  <channel>\r\n"
         "    <title />\r\n    <link />\r\n    <description />\r\n"
         "    <image>\r\n      <url />\r\n      <title />\r\n      <link />\r\n    </image>\r\n"
         "  </channel>\r\n</rss>"},
        {TFeedType::xtRSS20, 2, "RSS 2.0",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss version=\"2.0\">\r\n  <channel>\r\n"
         "    <title />\r\n    <link />\r\n    <description />\r\n  </channel>\r\n</rss>"},
        {TFeedType::xtPodcast, 3, "Podcast",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss xmlns:itunes=\"http://www.itunes.com/"
         "dtds/podcast-1.0.dtd\" version=\"2.0\">\r\n  <channel>\r\n"
         "    <title />\r\n    <link />\r\n    <description />\r\n"
         "    <itunes:explicit>false</itunes:explicit>\r\n  </channel>\r\n</rss>"},
    };
    TFeedParser parser;
    for (const Case &c : cases) {
        // A fatal check, because the slot is used as an index right below.
        ASSERT_EQ(parser.NewFeed(c.type), c.slot);
        TParser &feed = parser.Items(c.slot);
        EXPECT_EQ(feed.FeedInfos().StrFeedType(), c.text);
        EXPECT_EQ(feed.FeedItems().Count(), 0);
        EXPECT_EQ(feed.SaveToString(), c.written);
    }
    // Types that cannot be edited give -1, and the count that follows shows they left the four
    // feeds alone.
    for (TFeedType type : {TFeedType::xtAtom, TFeedType::xtRDF, TFeedType::xtUnknown})
        EXPECT_EQ(parser.NewFeed(type), -1);
    EXPECT_EQ(parser.Count(), 4);
    parser.Clear();
    EXPECT_EQ(parser.Count(), 0);
    // Clear also starts the slot numbers again: the next feed is 0, not 4.
    EXPECT_EQ(parser.NewFeed(TFeedType::xtRSS091), 0);
}

// This is the bare text a new document starts from. Its channel is still empty, whereas saving a
// feed made by NewFeed adds title, link and description. Atom and RDF have such a text although
// NewFeed refuses them.
TEST(FeedParser, TheNewDocumentsOfEveryType)
{
    EXPECT_EQ(NewFeedText(TFeedType::xtRSS20),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss version=\"2.0\">\r\n"
              "  <channel />\r\n</rss>");
    EXPECT_EQ(NewFeedText(TFeedType::xtAtom),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<feed />");
    EXPECT_EQ(
        NewFeedText(TFeedType::xtRDF),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rdf:RDF xmlns:rdf=\"http://www.w3.org/"
        "1999/02/22-rdf-syntax-ns#\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" />");
    // Detection has to agree with these texts. The Atom one has no namespace, so it is recognised
    // by the element name feed alone.
    EXPECT_EQ(DetectFeedType(NewFeedText(TFeedType::xtAtom)), TFeedType::xtAtom);
    EXPECT_EQ(DetectFeedType(NewFeedText(TFeedType::xtRDF)), TFeedType::xtRDF);
}

TEST(FeedParser, ConvertKeepsTheModelAndChangesTheWriter)
{
    TFeedParser parser;
    // The item stands after the channel instead of inside it and is still read as an entry, as the
    // next step relies on.
    ASSERT_EQ(parser.OpenData("<rss version=\"2.0\"><channel><title>T</title><generator>G"
                              "</generator></channel><item><title>E</title></item></rss>"),
              0);
    // The address is kept to tell a handover of the entries from a copy: after Convert the same
    // object must be in the list.
    TFeedItem *entry = &parser.Items(0).FeedItems().Items(0);
    parser.Convert(0, TFeedType::xtRSS091);
    // Fetched again after Convert, since the slot may hold another parser object by then.
    TParser &converted = parser.Items(0);
    EXPECT_EQ(&converted.FeedItems().Items(0), entry);
    // FeedType keeps the type the feed was read as; only the output follows the type converted to.
    // Code that wants to know how the feed will be saved cannot rely on this field.
    EXPECT_EQ(converted.FeedInfos().FeedType, TFeedType::xtRSS20);
    EXPECT_EQ(converted.FeedInfos().Generator, "G");
    EXPECT_NE(converted.SaveToString().find("<rss version=\"0.91\">"), std::string::npos);
    EXPECT_THROW(parser.Convert(0, TFeedType::xtAtom), std::invalid_argument);
    EXPECT_THROW(parser.Convert(1, TFeedType::xtRSS20), std::out_of_range);
    // Both failed conversions must leave slot 0 usable with its model intact.
    EXPECT_EQ(parser.Items(0).FeedInfos().Title, "T");
}
