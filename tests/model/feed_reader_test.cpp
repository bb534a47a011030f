// Reading channel and entries into the model: sources, fallbacks, trimming, first match,
// conversions and the one error that makes a feed unreadable.

#include "model/feed_dates.h"
#include "model/feed_parser.h"
#include "model/feed_reader.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace castrel;
using castrel::test::ScopedTimeZone;

namespace {

// Feeds small pieces of XML through the parser and compares what arrives in the feed and entry
// records. The fixture wraps a fragment in a root, a channel and, for entries, an item, opens it
// and hands out a reference into its own parser. Tables then pair each fragment with a function
// that turns the fields of interest into one string. Further tests use whole documents for what a
// fragment cannot show: where channels and items are found, which style sheet counts, what an old
// format keeps aside and which hour text rejects the feed. Time is fixed to UTC so that expected
// dates do not depend on the machine.
class FeedReader : public ::testing::Test
{
protected:
    // A negative slot means the text was not taken as a feed; throwing here ends the test with a
    // clear message instead of passing a bad index on to Items(). The reference points into
    // m_parser, so it must not be used beyond the fixture's life.
    TParser &open(const std::string &xml)
    {
        const int slot = m_parser.OpenData(xml);
        if (slot < 0)
            throw std::runtime_error("not opened as RSS");
        return m_parser.Items(slot);
    }
    // iTunes tags are fields only in a podcast: markup with them gets a podcast's root.
    static std::string root(const std::string &children)
    {
        // Looks for the prefix anywhere in the fragment, even inside a text. Neither root declares
        // the dc or podcast prefixes, so the cases that use them also show that those elements are
        // read without a namespace declaration.
        return children.find("itunes:") == std::string::npos
                   ? "<rss version=\"2.0\">"
                   : "<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" "
                     "version=\"2.0\">";
    }
    // The children are used twice, for choosing the root and as the content, so a case states its
    // markup once and the feed type follows from it.
    const TFeed &channel(const std::string &children)
    {
        return open(root(children) + "<channel>" + children + "</channel></rss>").FeedInfos();
    }
    // Demands exactly one entry. A fragment that closed the item early or opened a second one
    // would otherwise be judged by the wrong entry.
    const TFeedItem &item(const std::string &children)
    {
        TParser &feed =
            open(root(children) + "<channel><item>" + children + "</item></channel></rss>");
        if (feed.FeedItems().Count() != 1)
            throw std::runtime_error("not one entry");
        return feed.FeedItems().Items(0);
    }

    // Declared before the parser, so the zone is set before the parser exists and is put back only
    // after the parser is gone.
    ScopedTimeZone m_zone{test::kUtc};
    TFeedParser m_parser;
};

// The field function may join several fields into one string, which lets texts, flags, sets and
// dates share one table and one comparison.
struct ChannelCase
{
    const char *markup;
    std::function<std::string(const TFeed &)> field;
    const char *expected;
};

struct ItemCase
{
    const char *markup;
    std::function<std::string(const TFeedItem &)> field;
    const char *expected;
};

// Words instead of 0 and 1, so that two flags side by side stay readable in a failure:
// "truefalse".
std::string flag(bool value)
{
    return value ? "true" : "false";
}

// The brackets make an empty category visible: one empty entry gives "[]", no entry at all gives
// "".
std::string joined(const CategoryList &list)
{
    std::string out;
    for (const std::string &entry : list)
        out += "[" + entry + "]";
    return out;
}

// The text starts with the highest bit, so Sunday (6) is the leftmost character and Monday (0) the
// rightmost. "1000001" therefore means Monday and Sunday, and the unknown names "Mon" and
// "Feiertag" have set nothing.
std::string days(const TSkipDays &set)
{
    return set.to_string();
}

// Lists the set hours in ascending order with a blank after each, whatever their order in the
// file. In the table "$a", "0x0B" and "X0c" are hexadecimal for 10, 11 and 12; 24 and -1 are
// integers outside 0 to 23 and leave no trace in the set.
std::string hours(const TSkipHours &set)
{
    std::string out;
    for (int h = 0; h < 24; ++h) {
        if (set.test(static_cast<std::size_t>(h)))
            out += std::to_string(h) + " ";
    }
    return out;
}

// A value of 0 is no date and gets a text of its own, so an absent or unreadable date cannot pass
// for a formatted one in the comparison.
std::string date(TDateTime value)
{
    return value == 0 ? "0" : DateTimeToRFC822(value);
}

} // namespace

TEST_F(FeedReader, ChannelFields)
{
    // A plain element wins over its dc twin by being there, wherever it stands and even when
    // empty: "<language/>" followed by "<dc:language>en" gives "". The dc form counts only when
    // the plain one is missing. Names are case-sensitive and must be direct children of the
    // channel, so "<Language>" and a title inside another element are passed over. Image fields
    // are looked up separately: a first image without a url gives the title, and a second one
    // still supplies the url.
    const ChannelCase cases[] = {
        // Titles are taken as they stand, descriptions are trimmed of control characters.
        {"<title> \n Titel \t</title>", [](auto &f) { return f.Title; }, " \n Titel \t"},
        {"<description>\n\t  Text mit  Blanks \r\n</description>",
         [](auto &f) { return f.Description; }, "Text mit  Blanks"},
        {"<description>\xC2\xA0"
         "x\xC2\xA0</description>",
         [](auto &f) { return f.Description; }, "\xC2\xA0x\xC2\xA0"},
        {"<title>Erster</title><title>Zweiter</title>", [](auto &f) { return f.Title; }, "Erster"},
        {"<title/>", [](auto &f) { return f.Title; }, ""},
        {"<link>http://a</link>", [](auto &f) { return f.Link; }, "http://a"},
        {"<dc:link>http://dc</dc:link>", [](auto &f) { return f.Link; }, "http://dc"},
        {"<dc:link>http://dc</dc:link><link>http://a</link>", [](auto &f) { return f.Link; },
         "http://a"},
        {"<language>de</language><dc:language>en</dc:language>", [](auto &f) { return f.Language; },
         "de"},
        {"<language/><dc:language>en</dc:language>", [](auto &f) { return f.Language; }, ""},
        {"<dc:language>en</dc:language>", [](auto &f) { return f.Language; }, "en"},
        {"<Language>de</Language>", [](auto &f) { return f.Language; }, ""},
        {"<image><url>u</url><title>t</title><link>l</link><width>88</width><height>31"
         "</height><description> d </description></image>",
         [](auto &f) {
             // The bars keep the six values apart, so one that landed in the neighbouring field is
             // noticed. Only the description has lost its blanks; the url case further down keeps
             // them.
             return f.ImageURL + "|" + f.ImageTitle + "|" + f.ImageLink + "|" + f.ImageWidth + "|" +
                    f.ImageHeight + "|" + f.ImageDescription;
         },
         "u|t|l|88|31|d"},
        {"<image><title>ohne url</title></image><image><url>zweites</url></image>",
         [](auto &f) { return f.ImageTitle + "|" + f.ImageURL; }, "ohne url|zweites"},
        {"<image><url> u </url></image>", [](auto &f) { return f.ImageURL; }, " u "},
        {"<url>nicht im image</url>", [](auto &f) { return f.ImageURL; }, ""},
        {"<managingEditor>m</managingEditor><webMaster>w</webMaster><generator>g</generator>"
         "<copyright>c</copyright>",
         [](auto &f) { return f.managingEditor + f.webMaster + f.Generator + f.Copyright; },
         "mwgc"},
        {"<pubDate>Tue, 5 Feb 2008 14:30:00 GMT</pubDate><lastBuildDate>Wed, 6 Feb 2008 "
         "10:00:00 +0100</lastBuildDate>",
         [](auto &f) { return date(f.pubDate) + "|" + date(f.lastBuildDate); },
         "Tue, 5 Feb 2008 14:30:00 +0000|Wed, 6 Feb 2008 09:00:00 +0000"},
        {"<pubDate>irgendwann</pubDate>", [](auto &f) { return date(f.pubDate); }, "0"},
        {"<category>A</category><category domain=\"http://d\">B</category>"
         "<category domain=\"\">C</category><category>x=y</category><category/>",
         // An "=" in the name is written "\\="; an empty domain is kept apart, as read.
         [](auto &f) { return joined(f.Category); }, "[A][B=http://d][C][x\\=y][]"},
        {"<skipDays><day>monday</day><day>Sunday</day><day>Mon</day><day>Feiertag</day>"
         "</skipDays>",
         [](auto &f) { return days(f.SkipDays); }, "1000001"},
        {"<skipHours><hour>0</hour><hour>23</hour><hour>24</hour><hour>-1</hour>"
         "<hour> 5</hour><hour>$a</hour><hour>0x0B</hour><hour>X0c</hour><hour>+7</hour>"
         "</skipHours>",
         [](auto &f) { return hours(f.SkipHours); }, "0 5 7 10 11 12 23 "},
        // Only the first skipHours element counts.
        {"<skipHours><hour>1</hour></skipHours><skipHours><hour>2</hour></skipHours>",
         [](auto &f) { return hours(f.SkipHours); }, "1 "},
        {"<skipHours><x><hour>3</hour></x></skipHours>", [](auto &f) { return hours(f.SkipHours); },
         ""},
        {"<itunes:author>a</itunes:author><itunes:keywords>k</itunes:keywords>"
         "<itunes:subtitle>s</itunes:subtitle><itunes:summary>&lt;b&gt;</itunes:summary>",
         [](auto &f) {
             // The summary arrives with its entities resolved, as "<b>". In the category cases
             // that follow, the first outer element decides: a nested category is ignored, and an
             // empty first one gives "" although a second has a text.
             return f.PodcastAuthor + f.PodcastKeywords + f.PodcastSubtitle + f.PodcastSummary;
         },
         "aks<b>"},
        // Apple's form; files of earlier versions carry the address as text.
        {"<itunes:image href=\"http://bild\"/>", [](auto &f) { return f.PodcastImage; },
         "http://bild"},
        {"<itunes:image href=\"http://attribut\">http://text</itunes:image>",
         [](auto &f) { return f.PodcastImage; }, "http://attribut"},
        {"<itunes:image>http://bild</itunes:image>", [](auto &f) { return f.PodcastImage; },
         "http://bild"},
        {"<itunes:category text=\"Technik\"><itunes:category text=\"Podcasting\"/>"
         "</itunes:category>",
         [](auto &f) { return f.PodcastCategory; }, "Technik"},
        {"<itunes:category/><itunes:category text=\"Zweite\"/>",
         [](auto &f) { return f.PodcastCategory; }, ""},
        {"<itunes:block>yes</itunes:block><itunes:explicit>yes</itunes:explicit>",
         [](auto &f) { return flag(f.PodcastBlock) + flag(f.PodcastExplicit); }, "truetrue"},
        // Flags in any case, with blanks around.
        {"<itunes:block>Yes</itunes:block><itunes:explicit>clean</itunes:explicit>",
         [](auto &f) { return flag(f.PodcastBlock) + flag(f.PodcastExplicit); }, "truefalse"},
        {"<itunes:explicit> yes</itunes:explicit>", [](auto &f) { return flag(f.PodcastExplicit); },
         "true"},
        {"<unbekannt>x</unbekannt><title>T</title>", [](auto &f) { return f.Title; }, "T"},
        {"<x><title>tief</title></x>", [](auto &f) { return f.Title; }, ""},
    };
    for (const ChannelCase &c : cases) {
        SCOPED_TRACE(c.markup);
        // Opens a new document for each case, so a value left over from the case before cannot
        // satisfy this one.
        const TFeed &feed = channel(c.markup);
        EXPECT_EQ(c.field(feed), c.expected);
        // Uses the same test as root() to know the expected type. Both roots say version 2.0, so
        // the iTunes namespace alone makes the difference between RSS 2.0 and podcast.
        EXPECT_EQ(feed.FeedType, std::string_view(c.markup).find("itunes:") == std::string::npos
                                     ? TFeedType::xtRSS20
                                     : TFeedType::xtPodcast);
    }
}

TEST_F(FeedReader, EmptyDateElementIsNoDate)
{
    // The value is 0 for an empty element just as for a missing one; the "as read" record is what
    // tells them apart. The empty pubDate is marked there, while lastBuildDate, which the markup
    // lacks, is not.
    const TFeed &feed = channel("<pubDate/>");
    EXPECT_EQ(feed.pubDate, 0);
    EXPECT_TRUE(feed.pubDateAsRead.empty);
    EXPECT_EQ(feed.lastBuildDate, 0);
    EXPECT_FALSE(feed.lastBuildDateAsRead.empty);
}

TEST_F(FeedReader, ItemFields)
{
    // Entry titles keep their white space, descriptions lose it, and the dc forms step in only
    // when the plain element is absent. An enclosure is taken as a whole from the first element:
    // the second one's length does not fill the gap, hence "u|". Both date styles are understood
    // and converted, so 10:00 at +02:00 comes out as 08:00 in UTC.
    const ItemCase cases[] = {
        {"<title>\n T \n</title>", [](auto &i) { return i.Title; }, "\n T \n"},
        {"<dc:title>D</dc:title>", [](auto &i) { return i.Title; }, "D"},
        {"<dc:title>D</dc:title><title>T</title>", [](auto &i) { return i.Title; }, "T"},
        {"<title/><dc:title>D</dc:title>", [](auto &i) { return i.Title; }, ""},
        {"<description>\n  <![CDATA[<p>x</p>]]>\n</description>",
         [](auto &i) { return i.Description; }, "<p>x</p>"},
        {"<dc:description> D </dc:description>", [](auto &i) { return i.Description; }, "D"},
        {"<description>A</description><dc:description>D</dc:description>",
         [](auto &i) { return i.Description; }, "A"},
        {"<link>l</link><author>a</author><comments>c</comments>",
         [](auto &i) { return i.Link + i.Author + i.Comments; }, "lac"},
        {"<enclosure url=\"u\" length=\"12\" type=\"audio/mpeg\"/>",
         [](auto &i) { return i.EnclosureURL + "|" + i.EnclosureSize + "|" + i.EnclosureType; },
         "u|12|audio/mpeg"},
        {"<enclosure url=\"u\">Text</enclosure><enclosure url=\"zwei\" length=\"1\"/>",
         [](auto &i) { return i.EnclosureURL + "|" + i.EnclosureSize; }, "u|"},
        {"<source url=\"http://s\">Quelle</source>",
         [](auto &i) { return i.SourceName + "|" + i.SourceURL; }, "Quelle|http://s"},
        {"<source>Quelle</source>", [](auto &i) { return i.SourceName + "|" + i.SourceURL; },
         "Quelle|"},
        // Without the attribute a GUID is a permalink, as RSS 2.0 says.
        {"<guid>g</guid>", [](auto &i) { return i.GUID + flag(i.GUIDIsPermaLink); }, "gtrue"},
        {"<guid isPermaLink=\"true\">g</guid>",
         [](auto &i) { return i.GUID + flag(i.GUIDIsPermaLink); }, "gtrue"},
        {"<guid isPermaLink=\"True\">g</guid>",
         [](auto &i) { return i.GUID + flag(i.GUIDIsPermaLink); }, "gtrue"},
        {"<guid isPermaLink=\"no\">g</guid>",
         [](auto &i) { return i.GUID + flag(i.GUIDIsPermaLink); }, "gfalse"},
        {"<category domain=\"\">C</category><category>D</category>",
         [](auto &i) { return joined(i.Category); }, "[C][D]"},
        {"<pubDate>Tue, 5 Feb 2008 14:30:00 GMT</pubDate><dc:date>1 Jan 2000</dc:date>",
         [](auto &i) { return date(i.pubDate); }, "Tue, 5 Feb 2008 14:30:00 +0000"},
        {"<dc:date>Sat, 1 Jan 2000 10:00:00 GMT</dc:date>", [](auto &i) { return date(i.pubDate); },
         "Sat, 1 Jan 2000 10:00:00 +0000"},
        {"<dc:date>2000-01-01T10:00:00+02:00</dc:date>", [](auto &i) { return date(i.pubDate); },
         "Sat, 1 Jan 2000 08:00:00 +0000"},
        {"<itunes:author>a</itunes:author><itunes:duration>1:02:03</itunes:duration>"
         "<itunes:keywords>k</itunes:keywords><itunes:subtitle>s</itunes:subtitle>"
         "<itunes:summary>y</itunes:summary>",
         [](auto &i) {
             // Run together in the order of the expected text, "a", "1:02:03", "k", "s", "y", so
             // two swapped fields change the result. In the season case below, the itunes element
             // wins over the podcast one, and the podcast form alone is enough for the episode.
             return i.PodcastAuthor + i.PodcastDuration + i.PodcastKeywords + i.PodcastSubtitle +
                    i.PodcastSummary;
         },
         "a1:02:03ksy"},
        {"<itunes:block>yes</itunes:block><itunes:explicit>YES</itunes:explicit>",
         [](auto &i) { return flag(i.PodcastBlock) + flag(i.PodcastExplicit); }, "truetrue"},
        {"<itunes:season>1</itunes:season><podcast:season>2</podcast:season>"
         "<podcast:episode> 7 </podcast:episode>",
         [](auto &i) { return i.PodcastSeason + "|" + i.PodcastEpisode; }, "1|7"},
    };
    for (const ItemCase &c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(c.field(item(c.markup)), c.expected);
    }
}

TEST_F(FeedReader, ItemsAreFoundAnywhereInDocumentOrder)
{
    // Places items before the channel, inside another item, in a second channel and below unknown
    // elements. An outer entry comes before the one nested in it, so 2 precedes 3, and the title
    // of 2 must not be taken from its inner item.
    TParser &feed = open("<rss version=\"2.0\"><item><title>1</title></item><channel>"
                         "<title>C</title><item><title>2</title><item><title>3</title></item>"
                         "</item></channel><channel><title>zweiter Kanal</title><item><title>4"
                         "</title></item></channel><x><y><item><title>5</title></item></y></x>"
                         "</rss>");
    // The channel fields come from the first channel alone, although the items of the second one
    // are collected as well.
    EXPECT_EQ(feed.FeedInfos().Title, "C");
    std::string order;
    for (int i = 0; i < feed.FeedItems().Count(); ++i)
        order += feed.FeedItems().Items(i).Title;
    EXPECT_EQ(order, "12345");
}

TEST_F(FeedReader, FirstChannelAnywhere)
{
    const TFeed &feed = channel("");
    EXPECT_EQ(feed.Title, "");
    // The nested channel wins because it comes first in document order; a lesser depth does not
    // count. The version attribute of the root still decides the type.
    TParser &nested = open("<rss version=\"0.92\"><wrapper><channel><title>innen</title>"
                           "</channel></wrapper><channel><title>außen</title></channel></rss>");
    EXPECT_EQ(nested.FeedInfos().Title, "innen");
    EXPECT_EQ(nested.FeedInfos().FeedType, TFeedType::xtRSS092);
}

TEST_F(FeedReader, RssWithoutChannelKeepsDefaultsButReadsItems)
{
    TParser &feed = open("<?xml-stylesheet href=\"s.xsl\" type=\"text/xsl\"?><rss version=\"2.0\">"
                         "<title>kein Kanal</title><item><title>E</title></item></rss>");
    // The root says version 2.0, yet the type stays unknown, since channel fields and type are
    // filled in only when there is a channel. The style sheet and the entries do not depend on
    // one, and a title directly below the root is not the channel's.
    EXPECT_EQ(feed.FeedInfos().FeedType, TFeedType::xtUnknown);
    EXPECT_EQ(feed.FeedInfos().StrFeedType(), "Unbekannt");
    EXPECT_EQ(feed.FeedInfos().Title, "");
    EXPECT_EQ(feed.FeedInfos().StyleSheet, "s.xsl");
    // Stops the test here when the entry is missing, because the next line reads index 0.
    ASSERT_EQ(feed.FeedItems().Count(), 1);
    EXPECT_EQ(feed.FeedItems().Items(0).Title, "E");
}

TEST_F(FeedReader, OldFormatsReadTheirOwnElementsAndKeepTheOthers)
{
    // What the file's own format does not write is kept as it stands, so that saving the
    // file loses none of it: the iTunes tags, and the RSS 2.0 elements of an old format.
    const std::string body =
        "<channel><itunes:author>A</itunes:author><generator>G</generator>"
        "<category>C</category><item><category>K</category><enclosure url=\"u\"/>"
        "<guid>g</guid><author>a@b</author><pubDate>Tue, 5 Feb 2008 14:30:00 +0100</pubDate>"
        "<itunes:duration>5</itunes:duration></item></channel></rss>";
    // The same body is opened under two old versions, so the differences between the two halves of
    // the test come from the version attribute alone.
    TParser &old = open("<rss version=\"0.91\">" + body);
    EXPECT_EQ(old.FeedInfos().StrFeedType(), "RSS 0.91");
    EXPECT_EQ(old.FeedInfos().PodcastAuthor, "");
    EXPECT_EQ(old.FeedInfos().Generator, "");
    EXPECT_TRUE(old.FeedInfos().Category.empty());
    // Kept parts are stored under the name of the element they came from. The pointer is asserted
    // first because the next check dereferences it.
    ASSERT_NE(old.FeedInfos().KeptParts.Find("channel"), nullptr);
    EXPECT_EQ(old.FeedInfos().KeptParts.Find("channel")->NodesXml(),
              "<itunes:author>A</itunes:author><generator>G</generator><category>C</category>");
    const TFeedItem &entry = old.FeedItems().Items(0);
    EXPECT_TRUE(entry.Category.empty());
    EXPECT_EQ(entry.EnclosureURL, "");
    EXPECT_EQ(entry.GUID, "");
    EXPECT_EQ(entry.Author, "");
    EXPECT_EQ(entry.PodcastDuration, "");
    ASSERT_NE(entry.KeptParts.Find("item"), nullptr);
    // The kept nodes stand in the order of the file, as one run of XML without line breaks. They
    // are serialised again rather than copied: the enclosure comes back with a blank before "/>"
    // that the input did not have.
    EXPECT_EQ(entry.KeptParts.Find("item")->NodesXml(),
              "<category>K</category><enclosure url=\"u\" /><guid>g</guid><author>a@b</author>"
              "<pubDate>Tue, 5 Feb 2008 14:30:00 +0100</pubDate>"
              "<itunes:duration>5</itunes:duration>");
    // And saved in its own format, the file still has them.
    const std::string saved = old.SaveToString();
    for (const char *part : {"<generator>G</generator>", "<category>C</category>",
                             "<category>K</category>", "<guid>g</guid>", "<author>a@b</author>",
                             "<enclosure url=\"u\" />", "<pubDate>Tue, 5 Feb 2008"})
        EXPECT_NE(saved.find(part), std::string::npos) << part;

    // RSS 0.92 writes an entry's categories and enclosure, not its GUID, author or date.
    const TFeedItem &newer = open("<rss version=\"0.92\">" + body).FeedItems().Items(0);
    // Shows the split for one and the same entry: category and enclosure have become fields and
    // are therefore absent from the kept nodes below, so that saving cannot write them twice.
    EXPECT_EQ(joined(newer.Category), "[K]");
    EXPECT_EQ(newer.EnclosureURL, "u");
    EXPECT_EQ(newer.GUID, "");
    ASSERT_NE(newer.KeptParts.Find("item"), nullptr);
    EXPECT_EQ(newer.KeptParts.Find("item")->NodesXml(),
              "<guid>g</guid><author>a@b</author>"
              "<pubDate>Tue, 5 Feb 2008 14:30:00 +0100</pubDate>"
              "<itunes:duration>5</itunes:duration>");
}

TEST_F(FeedReader, StyleSheetFromTheLastTopLevelInstruction)
{
    // The last instruction outside the root decides, whatever its name. One without a usable href
    // therefore clears the result, even when a proper style sheet stood before it. The value must
    // be in single or double quotes that are closed, and href must be in lower case.
    const std::pair<const char *, const char *> cases[] = {
        {"<?xml-stylesheet href=\"a.xsl\" type=\"text/xsl\"?>", "a.xsl"},
        {"<?xml-stylesheet type=\"text/xsl\" href='b.xsl'?>", "b.xsl"},
        {"<?xml-stylesheet href=\"a.xsl\"?><?andere href=\"c.css\"?>", "c.css"},
        {"<?xml-stylesheet href=\"a.xsl\"?><?andere data?>", ""},
        {"<?xml-stylesheet href=a.xsl?>", ""},
        {"<?xml-stylesheet href=\"offen?>", ""},
        {"<?xml-stylesheet HREF=\"a.xsl\"?>", ""},
        {"<?xml-stylesheet xhref=\"x\" href=\"y\"?>", "x"},
        {"", ""},
    };
    for (const auto &[instructions, styleSheet] : cases) {
        // The XML declaration stands in front of each case. The last case adds nothing to it and
        // expects "", so the declaration itself does not count as an instruction.
        const TFeed &feed = open(std::string("<?xml version=\"1.0\"?>") + instructions +
                                 "<rss version=\"2.0\"><channel/></rss>")
                                .FeedInfos();
        EXPECT_EQ(feed.StyleSheet, styleSheet) << instructions;
    }
    // After the root element counts too; inside it does not.
    EXPECT_EQ(open("<?xml-stylesheet href=\"vor\"?><rss version=\"2.0\"><channel/></rss>"
                   "<?xml-stylesheet href=\"nach\"?>")
                  .FeedInfos()
                  .StyleSheet,
              "nach");
    EXPECT_EQ(open("<?xml-stylesheet href=\"vor\"?><rss version=\"2.0\"><channel>"
                   "<?xml-stylesheet href=\"innen\"?></channel></rss>")
                  .FeedInfos()
                  .StyleSheet,
              "vor");
}

TEST_F(FeedReader, HourThatIsNoIntegerMakesTheFeedUnreadable)
{
    // Blanks before a number are accepted, as " 5" shows in the channel table, but a tab before it
    // or white space after it is not. The text of an element includes that of comments inside it,
    // so "1<!--x-->" is read as "1x". The last value has eleven digits and is refused for its
    // size. The message quotes the text exactly as read, control characters included.
    const std::pair<const char *, const char *> cases[] = {
        {"<hour>5 </hour>", "'5 ' ist kein gültiger Integerwert"},
        {"<hour/>", "'' ist kein gültiger Integerwert"},
        {"<hour>\t5</hour>", "'\t5' ist kein gültiger Integerwert"},
        {"<hour>fünf</hour>", "'fünf' ist kein gültiger Integerwert"},
        {"<hour>5\n</hour>", "'5\n' ist kein gültiger Integerwert"},
        {"<hour>1<!--x--></hour>", "'1x' ist kein gültiger Integerwert"},
        {"<hour>99999999999</hour>", "'99999999999' ist kein gültiger Integerwert"},
    };
    for (const auto &[hour, message] : cases) {
        const std::string xml = std::string("<rss version=\"2.0\"><channel><skipHours>") + hour +
                                "</skipHours></channel></rss>";
        try {
            m_parser.OpenData(xml);
            ADD_FAILURE() << "opened: " << hour;
        } catch (const EFeedError &e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    // None of the failed attempts may leave a half-read feed behind in the parser.
    EXPECT_EQ(m_parser.Count(), 0);
}

TEST_F(FeedReader, HourTextToInteger)
{
    // Blanks come first, then a sign, then an optional hexadecimal prefix: "$", "x" or "0x", in
    // either case. "$1F" is 16 + 15 = 31, "-$2" is -2, and leading zeros stay decimal, so "007" is
    // 7.
    const std::pair<const char *, long long> cases[] = {
        {"0", 0},    {"23", 23},  {"  7", 7},   {"-1", -1},   {"+3", 3},  {"$1F", 31},
        {"x10", 16}, {"X10", 16}, {"0x10", 16}, {"0X1a", 26}, {"007", 7}, {"-$2", -2},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(HourTextToInteger(text), value) << text;
    // A sign or prefix without digits is refused, as is anything after the number. The last text
    // is a digit outside ASCII, which does not count as one.
    for (const char *text : {"", " ", "+", "$", "0x", "1 ", "1a", "a", "1.5", "٣"})
        EXPECT_THROW(HourTextToInteger(text), EFeedError) << text;
}

TEST_F(FeedReader, CDataTitleWrittenByThisProgramReadsBackWithItsIndent)
{
    // The feed is built in a parser of its own; the fixture's parser then reads the saved text, so
    // nothing but that text links the two.
    TFeedParser parser;
    ASSERT_EQ(parser.NewFeed(TFeedType::xtRSS20), 0);
    TParser &feed = parser.Items(0);
    feed.FeedInfos().Title = "<b>T</b>";
    feed.FeedInfos().Description = "<i>D</i>";
    auto entry = std::make_unique<TFeedItem>();
    entry->Title = "<b>E</b>";
    entry->Description = "<p>x</p>";
    feed.FeedItems().Add(std::move(entry));
    TParser &back = open(feed.SaveToString());
    // A title that needs CDATA is written with the section on a line of its own, and titles are
    // not trimmed on reading. The indent of 6 and the closing indent of 4 therefore become part of
    // it; the entry's title is one level deeper and has 8 and 6. The written CR LF comes back as
    // LF, since XML readers normalise line ends.
    EXPECT_EQ(back.FeedInfos().Title, "\n      <b>T</b>\n    ");
    // The description was written in the same form, but trimming on reading takes the line breaks
    // and indents off again.
    EXPECT_EQ(back.FeedInfos().Description, "<i>D</i>");
    EXPECT_EQ(back.FeedItems().Items(0).Title, "\n        <b>E</b>\n      ");
    EXPECT_EQ(back.FeedItems().Items(0).Description, "<p>x</p>");
}
