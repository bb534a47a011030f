// Feeds as they come from the wild: malformed, in odd versions, with flags and values in
// forms the model does not hold. Nothing of them may change or vanish without a word.

#include "check/feed_check.h"
#include "model/feed_parser.h"
#include "model/feed_writer.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace castrel;

namespace {

// Each constant is a whole attribute, name and quoted address, so podcast() can splice it into the
// root start tag with nothing but blanks between.
const char *const kItunes = "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"";
const char *const kAtom = "xmlns:atom=\"http://www.w3.org/2005/Atom\"";
const char *const kPodcastIndex = "xmlns:podcast=\"https://podcastindex.org/namespace/1.0\"";

// Wraps channel markup in a complete feed with the three namespaces declared, so that a row may
// use the itunes, atom and podcast prefixes. The markup goes in verbatim after the title: it has
// to be well-formed and escaped by itself.
std::string podcast(const std::string &channel)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss ") + kItunes + " " +
           kAtom + " " + kPodcastIndex + " version=\"2.0\"><channel><title>T</title>" + channel +
           "</channel></rss>";
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// A mistyped end tag in the third entry, as a user wrote it by hand.
const char *const kMistyped = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<rss version=\"2.0\">\n"
                              "<channel>\n"
                              "<title>T</title>\n"
                              "<item><title>eins</title></item>\n"
                              "<item><title>zwei</title></item>\n"
                              "<item><title>drei</titel></item>\n"
                              "<item><title>vier</title></item>\n"
                              "<link>https://example.org/</link><description>D</description>\n"
                              "</channel>\n"
                              "</rss>\n";

} // namespace

TEST(ImperfectFeeds, MalformedTextIsReadUpToItsErrorAndSaysWhere)
{
    const struct
    {
        const char *name;
        std::string xml;
        int line, column;
        const char *reason; // a part of libxml2's words
        int items;
        // True when the error falls inside an entry that is still open. Junk after the root comes
        // when channel and entry are closed, so nothing is cut there.
        bool lastItemCut;
    } cases[] = {
        {"mistyped end tag", kMistyped, 7, 26, "titel", 3, true},
        {"truncated download",
         "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><title>T</title>\n"
         "<item><title>a</title></item>\n<item><title>b</ti",
         4, 19, "expected", 2, true},
        {"byte outside the encoding",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>\n"
         "<item><title>a</title></item>\n<item><title>K\xe4se</title></item></channel></rss>",
         4, 15, "not proper UTF-8", 2, true},
        {"junk after the root", "<rss version=\"2.0\"><channel><item/></channel></rss>\n<rss/>", 2,
         1, "Extra content", 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TFeedParser parser;
        parser.ReadOptions.repair = false; // where the plain reader stops
        // Malformed text still opens: OpenData returns the index of the new feed in Items, and the
        // error is told through Incomplete() instead of a failed return.
        ASSERT_EQ(parser.OpenData(c.xml), 0);
        TParser &feed = parser.Items(0);
        const IncompleteReading *incomplete = feed.Incomplete();
        ASSERT_NE(incomplete, nullptr);
        EXPECT_EQ(incomplete->stop.line, c.line);
        EXPECT_EQ(incomplete->stop.column, c.column);
        EXPECT_TRUE(contains(incomplete->stop.reason, c.reason)) << incomplete->stop.reason;
        EXPECT_EQ(incomplete->stop.reason.find('\n'), std::string::npos);
        // Equal is allowed, since a truncated text may stop at its very end.
        EXPECT_LE(incomplete->stop.offset, c.xml.size());
        EXPECT_EQ(feed.FeedItems().Count(), c.items);
        EXPECT_EQ(incomplete->lastItemCut, c.lastItemCut);

        // The check reports the place first and names nothing as missing that may stand
        // after it.
        const std::vector<FeedFinding> findings =
            CheckFeed(CheckInputOf(feed), ProfileSet({CheckProfile::Rss}));
        // front() on an empty vector is undefined, so an empty list has to end the test here.
        ASSERT_FALSE(findings.empty());
        EXPECT_EQ(std::string(findings.front().rule->id), "rss-xml-malformed");
        EXPECT_EQ(findings.front().where,
                  "Zeile " + std::to_string(c.line) + ", Spalte " + std::to_string(c.column));
        EXPECT_TRUE(HasError(findings));
        // In the mistyped text the channel's link and description stand after the broken entry, so
        // a check of the parts read up to the stop would miss them although the file has them.
        EXPECT_FALSE(std::any_of(findings.begin(), findings.end(), [](const FeedFinding &f) {
            return std::string_view(f.rule->id).ends_with("-missing");
        }));
    }

    // A well-formed file is complete, and converting keeps what the reading said.
    TFeedParser parser;
    parser.ReadOptions.repair = false;
    // Mends the end tag in a copy, eight characters for eight. find() runs on a second temporary
    // of the same text, so its position fits the first.
    ASSERT_EQ(parser.OpenData(std::string(kMistyped).replace(
                  std::string(kMistyped).find("</titel>"), 8, "</title>")),
              0);
    EXPECT_EQ(parser.Items(0).Incomplete(), nullptr);
    // The second feed in the same parser, hence index 1. Convert works on the feed at that index,
    // and the note is fetched afresh after each step instead of through an earlier pointer.
    ASSERT_EQ(parser.OpenData(kMistyped), 1);
    parser.Convert(1, TFeedType::xtPodcast);
    ASSERT_NE(parser.Items(1).Incomplete(), nullptr);
    parser.Items(1).ForgetIncompleteReading();
    EXPECT_EQ(parser.Items(1).Incomplete(), nullptr);
}

// Case and surrounding blanks do not change what a flag means. Saving differs by element:
// itunes:explicit is rewritten as true or false, so clean becomes false, while block, complete and
// locked return the very text that was read, blanks included.
TEST(ImperfectFeeds, FlagsInAnyFormMeanWhatTheySayAndComeBack)
{
    const struct
    {
        const char *element;
        const char *text;
        bool set;
        const char *written; // the element as saved
    } cases[] = {
        {"itunes:explicit", "Yes", true, "<itunes:explicit>true</itunes:explicit>"},
        {"itunes:explicit", " yes ", true, "<itunes:explicit>true</itunes:explicit>"},
        {"itunes:explicit", "EXPLICIT", true, "<itunes:explicit>true</itunes:explicit>"},
        {"itunes:explicit", "No", false, "<itunes:explicit>false</itunes:explicit>"},
        {"itunes:explicit", "clean", false, "<itunes:explicit>false</itunes:explicit>"},
        {"itunes:block", "Yes", true, "<itunes:block>Yes</itunes:block>"},
        {"itunes:block", "TRUE", true, "<itunes:block>TRUE</itunes:block>"},
        {"itunes:block", "no", false, "<itunes:block>no</itunes:block>"},
        {"itunes:complete", " yes ", true, "<itunes:complete> yes </itunes:complete>"},
        {"itunes:complete", "No", false, "<itunes:complete>No</itunes:complete>"},
        {"podcast:locked", "no", false, "<podcast:locked>no</podcast:locked>"},
        {"podcast:locked", "Yes", true, "<podcast:locked>Yes</podcast:locked>"},
        {"podcast:locked", "true", true, "<podcast:locked>true</podcast:locked>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.text);
        TFeedParser parser;
        std::string element;
        element.append("<").append(c.element).append(">").append(c.text);
        element.append("</").append(c.element).append(">");
        ASSERT_EQ(parser.OpenData(podcast(element)), 0);
        const TFeed &feed = parser.Items(0).FeedInfos();
        // A std::string, because == between two char pointers would compare addresses and not the
        // text.
        const std::string name = c.element;
        // podcast:locked is the fall-through, so a row with a further element needs its own branch
        // here, or it would be tested against PodcastLocked.
        const bool flag = name == "itunes:explicit"   ? feed.PodcastExplicit
                          : name == "itunes:block"    ? feed.PodcastBlock
                          : name == "itunes:complete" ? feed.PodcastComplete
                                                      : feed.PodcastLocked;
        EXPECT_EQ(flag, c.set);
        const std::string saved = parser.Items(0).SaveToString();
        EXPECT_TRUE(contains(saved, c.written)) << saved;
        // Saved again, the text stays as it is.
        ASSERT_EQ(parser.OpenData(saved), 1);
        EXPECT_EQ(parser.Items(1).SaveToString(), saved);
    }
}

// Each row holds something that a plain field value would lose or distort: a date that is no RSS
// date, an image element without its address, an empty domain as opposed to none.
TEST(ImperfectFeeds, WhatAFieldCannotHoldIsKept)
{
    const struct
    {
        const char *name;
        bool inItem;
        const char *markup;
        // Compared in the writer's layout, with a blank before the closing slash and CRLF between
        // children. Two rows change more than that: a lone podcast:season gains an itunes:season
        // with the same number before it, and the episode pair comes back with the iTunes one
        // first. The entry's end tag in that last string shows that nothing follows the pair.
        const char *written; // as it comes back
    } cases[] = {
        {"unreadable pubDate", false, "<pubDate>31.12.2026</pubDate>",
         "<pubDate>31.12.2026</pubDate>"},
        {"unreadable lastBuildDate", false, "<lastBuildDate>gestern</lastBuildDate>",
         "<lastBuildDate>gestern</lastBuildDate>"},
        {"unreadable entry date", true, "<pubDate>31.12.2026</pubDate>",
         "<pubDate>31.12.2026</pubDate>"},
        {"cover without href", false, "<itunes:image url=\"http://x/c.jpg\"/>",
         "<itunes:image url=\"http://x/c.jpg\" />"},
        {"episode image without href", true, "<itunes:image url=\"http://x/e.jpg\"/>",
         "<itunes:image url=\"http://x/e.jpg\" />"},
        {"image without url", false, "<image><title>Logo</title><link>http://x/</link></image>",
         "<image>\r\n      <title>Logo</title>\r\n      <link>http://x/</link>\r\n    </image>"},
        {"chapters type of Podcast Index's example", true,
         "<podcast:chapters url=\"http://x/c.json\" type=\"application/json\"/>",
         "<podcast:chapters url=\"http://x/c.json\" type=\"application/json\" />"},
        {"self link type", false,
         "<atom:link href=\"http://x/f.xml\" rel=\"self\" type=\"application/xml\"/>",
         "<atom:link href=\"http://x/f.xml\" rel=\"self\" type=\"application/xml\" />"},
        {"category with = in its name", false, "<category>Tom &amp; Jerry = Klassiker</category>",
         "<category>Tom &amp; Jerry = Klassiker</category>"},
        {"domain and name with =", true, "<category domain=\"http://d/\">x=y</category>",
         "<category domain=\"http://d/\">x=y</category>"},
        {"domain with =", true, "<category domain=\"http://d/?a=b\">x</category>",
         "<category domain=\"http://d/?a=b\">x</category>"},
        {"empty domain", true, "<category domain=\"\">x</category>",
         "<category domain=\"\">x</category>"},
        {"guid without isPermaLink", true, "<guid>http://x/1</guid>", "<guid>http://x/1</guid>"},
        {"podcast season without iTunes", true, "<podcast:season name=\"Eins\">1</podcast:season>",
         "<itunes:season>1</itunes:season>\r\n      <podcast:season "
         "name=\"Eins\">1</podcast:season>"},
        {"both seasons stay where they are", true,
         "<podcast:episode>4</podcast:episode><itunes:episode>4</itunes:episode>",
         "<itunes:episode>4</itunes:episode>\r\n      <podcast:episode>4</podcast:episode>\r\n"
         "    </item>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TFeedParser parser;
        std::string markup = c.markup;
        if (c.inItem)
            markup = std::string("<item>").append(c.markup).append("</item>");
        ASSERT_EQ(parser.OpenData(podcast(markup)), 0);
        const std::string saved = parser.Items(0).SaveToString();
        EXPECT_TRUE(contains(saved, c.written)) << saved;
        ASSERT_EQ(parser.OpenData(saved), 1);
        // A form that is written one way and read another would show here as a changed second
        // save.
        EXPECT_EQ(parser.Items(1).SaveToString(), saved);
    }
}

TEST(ImperfectFeeds, KeptFormsGiveWayToWhatTheUserSets)
{
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(podcast("<pubDate>gestern</pubDate><item><guid>g</guid>"
                                      "<category>a=b</category></item>")),
              0);
    TParser &feed = parser.Items(0);
    TFeedItem &item = feed.FeedItems().Items(0);
    // An unreadable date leaves the field at 0; its text is kept beside it until a date is set.
    EXPECT_EQ(feed.FeedInfos().pubDate, 0);
    // A guid without the attribute counts as a permalink, the default of RSS 2.0.
    EXPECT_TRUE(item.GUIDIsPermaLink);
    // The model holds name and domain in one line with = between them, so an = that belongs to the
    // name is stored behind a backslash.
    EXPECT_EQ(item.Category, CategoryList{"a\\=b"});

    // Whole days, with the time of day as the fraction: .5 is twelve hours. From here on the
    // field's date is written and the kept word has to go.
    feed.FeedInfos().pubDate = 36526.5; // 1 Jan 2000, noon
    // False must be written out, since a guid without the attribute would be read as true again.
    item.GUIDIsPermaLink = false;
    item.Category.push_back("Name=Domain");
    const std::string saved = feed.SaveToString();
    EXPECT_FALSE(contains(saved, "gestern")) << saved;
    // The expected text stops before the zone, as this test sets no time zone.
    EXPECT_TRUE(contains(saved, "<pubDate>Sat, 1 Jan 2000 12:00:00")) << saved;
    EXPECT_TRUE(contains(saved, "<guid isPermaLink=\"false\">g</guid>")) << saved;
    EXPECT_TRUE(contains(saved, "<category domain=\"Domain\">Name</category>")) << saved;
}

// The first unescaped = ends the name, and the rest is the domain with any further = in it. In the
// name, a backslash before = makes it plain text and a doubled backslash at the end stands for
// one; before another letter, as in the path row, a backslash is just itself.
TEST(ImperfectFeeds, CategoryLinesSplitAndJoinUnambiguously)
{
    const struct
    {
        const char *line;
        const char *name, *domain;
        // Tells an empty domain from none: the line "Name=" has one, the line "Name" has not, and
        // domain is the empty string in both.
        bool hasDomain;
    } cases[] = {
        {"Name", "Name", "", false},
        {"Name=Domain", "Name", "Domain", true},
        {"Name=", "Name", "", true},
        {"x=y=http://d/", "x", "y=http://d/", true},
        {"x\\=y=http://d/", "x=y", "http://d/", true},
        {"Tom & Jerry \\= Klassiker", "Tom & Jerry = Klassiker", "", false},
        {"C:\\temp", "C:\\temp", "", false},
        {"a\\\\=d", "a\\", "d", true},
        {"a\\\\", "a\\", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const CategoryEntry entry = SplitCategory(c.line);
        EXPECT_EQ(entry.name, c.name);
        EXPECT_EQ(entry.domain, c.domain);
        EXPECT_EQ(entry.hasDomain, c.hasDomain);
        // Joining must restore the exact line, so a backslash that ends the name is doubled again,
        // while the one inside the path row stays single.
        EXPECT_EQ(JoinCategory(entry), c.line);
    }
}

// A version other than 0.91, 0.92 and 2.0, or none at all, opens as RSS 2.0. OtherRssVersion() is
// the notice: not null for these roots, null for the three known versions below.
TEST(ImperfectFeeds, OtherRssVersionsOpenAsRss20WithANotice)
{
    for (const char *root : {"<rss version=\"0.93\">", "<rss version=\"0.94\">",
                             "<rss version=\"2.01\">", "<rss version=\"2.1\">", "<rss>"}) {
        SCOPED_TRACE(root);
        TFeedParser parser;
        ASSERT_EQ(parser.OpenData(std::string(root) + "<channel><title>T</title></channel></rss>"),
                  0);
        ASSERT_NE(parser.Items(0).OtherRssVersion(), nullptr);
        EXPECT_EQ(parser.Items(0).FeedInfos().FeedType, TFeedType::xtRSS20);
        EXPECT_TRUE(contains(parser.Items(0).SaveToString(), "<rss version=\"2.0\">"));
    }
    for (const char *root :
         {"<rss version=\"0.91\">", "<rss version=\"0.92\">", "<rss version=\"2.0\">"}) {
        TFeedParser parser;
        ASSERT_EQ(parser.OpenData(std::string(root) + "<channel/></rss>"), 0);
        EXPECT_EQ(parser.Items(0).OtherRssVersion(), nullptr) << root;
    }
    TFeedParser refused;
    // A refused root gives -1 instead of an index.
    EXPECT_EQ(refused.OpenData("<feed xmlns=\"http://www.w3.org/2005/Atom\"/>"), -1);
    EXPECT_EQ(refused.OpenData("<rdf:RDF xmlns:rdf=\"urn:x\"/>"), -1);
}

TEST(ImperfectFeeds, ThePodcastFileIsCheckedAsItStands)
{
    const CheckProfiles apple = ProfileSet({CheckProfile::Apple});
    auto explicitMissing = [&](const TParser &feed) {
        FeedCheckInput input = CheckInputOf(feed);
        // PodcastExplicit is a plain bool and cannot tell a stated false from a missing element;
        // ExplicitUnstated() carries that difference into the check.
        input.explicitUnstated = feed.ExplicitUnstated();
        const std::vector<FeedFinding> findings = CheckFeed(input, apple);
        return std::any_of(findings.begin(), findings.end(), [](const FeedFinding &f) {
            return std::string(f.rule->id) == "apple-explicit-missing";
        });
    };
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(podcast("")), 0);
    EXPECT_TRUE(parser.Items(0).ExplicitUnstated());
    EXPECT_TRUE(explicitMissing(parser.Items(0)));
    ASSERT_EQ(parser.OpenData(podcast("<itunes:explicit>false</itunes:explicit>")), 1);
    // A stated false is a statement too, so the rule stays quiet.
    EXPECT_FALSE(explicitMissing(parser.Items(1)));
    // Saved, the file carries the flag.
    const std::string file = ::testing::TempDir() + "imperfect-explicit.xml";
    // Saving also changes what the feed in memory says of itself: the same Items(0) that gave the
    // finding above no longer gives it, without being opened again.
    parser.Items(0).SaveToFile(file);
    EXPECT_FALSE(explicitMissing(parser.Items(0)));
    // Reached even when an expectation above fails, since the EXPECT macros do not end the test.
    std::remove(file.c_str());
}
