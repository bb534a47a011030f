// Changing a feed's type: the converted file, and what the target cannot carry, both ways.

#include "model/feed_conversion.h"
#include "model/feed_parser.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

using namespace castrel;
using castrel::test::dataPath;
using castrel::test::readFile;

namespace {

// Converts parsed feeds to another type and checks both halves of the result: the new text, and
// the lists of parts lost and added. In the tests that look at the new text, a second parser opens
// it, so the checks see what a reader of the file would see, and saves it once more to show that
// it no longer changes. The lists are turned into lines of place and count, where an empty string
// means that nothing was lost.
std::string lostText(const FeedConversion &conversion)
{
    std::string text;
    for (const LostPart &part : conversion.lost)
        text += part.place + " " + std::to_string(part.count) + "\n";
    return text;
}

TEST(FeedConversion, BlogFeedBecomesAPodcastLosingNothing)
{
    // A blog feed that already uses iTunes tags without declaring them: they become fields.
    const std::string blog = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0"><channel><title>Blog</title><link>https://blog.example/</link>
<description>Notizen</description><generator>x</generator><category>Technik</category>
<itunes:author>Anna</itunes:author>
<item><title>Eins</title><link>https://blog.example/1</link><guid isPermaLink="false">a1</guid>
<pubDate>Fri, 15 Mar 2024 07:00:00 +0100</pubDate>
<enclosure url="https://blog.example/1.mp3" length="12" type="audio/mpeg"/></item>
</channel></rss>)";
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(blog), 0);
    // Taken before the conversion, as the comparison below needs the state the parser had then.
    const std::string before = parser.Items(0).SaveToString();
    const FeedConversion conversion = ConvertFeed(parser.Items(0), TFeedType::xtPodcast);
    EXPECT_EQ(lostText(conversion), "");
    // The parser itself is left as it was.
    EXPECT_EQ(parser.Items(0).SaveToString(), before);

    TFeedParser converted;
    ASSERT_EQ(converted.OpenData(conversion.text), 0);
    const TFeed &feed = converted.Items(0).FeedInfos();
    EXPECT_EQ(feed.FeedType, TFeedType::xtPodcast);
    EXPECT_EQ(feed.PodcastAuthor, "Anna");
    // The undeclared author tag must have become the field checked above, not a part that is
    // merely carried along.
    EXPECT_TRUE(feed.KeptParts.Empty());
    ASSERT_EQ(converted.Items(0).FeedItems().Count(), 1);
    EXPECT_EQ(converted.Items(0).FeedItems().Items(0).EnclosureURL, "https://blog.example/1.mp3");
    // Saved again as a podcast it stays as it is.
    EXPECT_EQ(converted.Items(0).SaveToString(), conversion.text);
}

TEST(FeedConversion, PodcastToRss091NamesWhatItCannotCarry)
{
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(readFile(dataPath("sample-podcast.xml"))), 0);
    const FeedConversion conversion = ConvertFeed(parser.Items(0), TFeedType::xtRSS091);
    const std::string lost = lostText(conversion);
    // A sample of the losses, not the full list. Each text ends with the line break, so the count
    // is checked exactly: 4 would not match 40.
    for (const char *expected :
         {"channel/category 2\n", "channel/itunes:author 1\n", "channel/itunes:category 1\n",
          "item/author 1\n", "item/guid 4\n", "item/pubDate 4\n", "item/enclosure 4\n",
          "item/itunes:duration 4\n"})
        EXPECT_NE(lost.find(expected), std::string::npos) << expected << " in\n" << lost;
    // Title and link exist in the old format too and must not be reported.
    EXPECT_EQ(lost.find("channel/title"), std::string::npos) << lost;
    EXPECT_EQ(lost.find("item/link"), std::string::npos) << lost;
    // A whole element is one line: its attributes and children go with it.
    EXPECT_EQ(lost.find("/@"), std::string::npos) << lost;
    EXPECT_EQ(lost.find("itunes:category/itunes:category"), std::string::npos) << lost;

    TFeedParser converted;
    ASSERT_EQ(converted.OpenData(conversion.text), 0);
    EXPECT_EQ(converted.Items(0).FeedInfos().FeedType, TFeedType::xtRSS091);
    // The enclosure reported as lost is really absent from the new file.
    EXPECT_EQ(converted.Items(0).FeedItems().Items(0).EnclosureURL, "");
    EXPECT_EQ(converted.Items(0).SaveToString(), conversion.text);
}

// RSS 0.91 requires a logo: a feed without one gets an empty "image", and the user is told.
TEST(FeedConversion, NamesWhatTheTargetAdds)
{
    const std::string feed = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0"><channel><title>T</title><link>https://x.example/</link>
<description>D</description><language>de</language><item><title>E</title>
<enclosure url="https://x.example/1.mp3" length="1" type="audio/mpeg"/></item></channel></rss>)";
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(feed), 0);
    const FeedConversion conversion = ConvertFeed(parser.Items(0), TFeedType::xtRSS091);
    std::string added;
    for (const LostPart &part : conversion.added)
        added += part.place + " " + std::to_string(part.count) + "\n";
    // Searched for rather than compared whole, so further additions would not fail the test,
    // whereas the losses are compared in full.
    EXPECT_NE(added.find("channel/image 1\n"), std::string::npos) << added;
    EXPECT_EQ(lostText(conversion), "item/enclosure 1\n");
    // The feed is RSS 2.0 already, so converting to that type has nothing to add. The same parser
    // can be used again because a conversion leaves it unchanged.
    EXPECT_TRUE(ConvertFeed(parser.Items(0), TFeedType::xtRSS20).added.empty());
}

TEST(FeedConversion, KeptNamespacedPartsAreNamedWhenAnOldFormatDropsThem)
{
    const std::string feed = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0" xmlns:dc="http://purl.org/dc/elements/1.1/"><channel><title>T</title>
<link>https://x.example/</link><description>D</description><cloud domain="x" port="80"/>
<item><title>E</title><dc:creator>Anna</dc:creator></item></channel></rss>)";
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(feed), 0);
    const std::string lost = lostText(ConvertFeed(parser.Items(0), TFeedType::xtRSS092));
    // RSS 0.92 knows the cloud element, so only the Dublin Core creator is lost. The comparison is
    // exact, and a line for cloud would fail it.
    EXPECT_EQ(lost, "item/dc:creator 1\n");
}

} // namespace
