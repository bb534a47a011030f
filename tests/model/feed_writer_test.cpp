// The four writers byte for byte, the CDATA rule, and saving that never damages a file.

// GCC 12 at -O2 reports a false -Wrestrict for short literals assigned to strings in the
// inlined lambdas below (GCC bug 105329); it must be silenced before the headers.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "model/feed_dates.h"
#include "model/feed_parser.h"
#include "tests/support/test_support.h"
#include "xmlio/save_file.h"
#include "xmlio/xml_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace castrel;
using castrel::test::ScopedTimeZone;
namespace fs = std::filesystem;

namespace {

// Compares saved feeds byte for byte with golden files and with short expected fragments, then
// tests how the bytes reach the disk. The first half goes from the model through the format's
// writer to a string, and covers element order, escaping, CDATA, forbidden characters and output
// in pieces. The second half saves into a temporary folder per test and makes saving fail: by bad
// content, a file size limit, missing permissions or a killed process. After each failure the same
// things are checked: the old file is whole, a new name is still free, and nothing else lies in
// the folder.
const char *const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// Golden files: input and expected output side by side in tests/data/<case>/.
TEST(FeedWriterGolden, ExampleOfFourteenLines)
{
    TFeedParser parser;
    // A fresh parser puts the first opened feed into slot 0; the assertion stops the test before
    // Items(0) when the input was refused.
    ASSERT_EQ(parser.OpenData(test::readFile(test::dataPath("example-14-lines/input.xml"))), 0);
    EXPECT_EQ(parser.Items(0).SaveToString(),
              test::readFile(test::dataPath("example-14-lines/expected.xml")));
}

TEST(FeedWriterGolden, ExampleBuiltFromTheModel)
{
    // Builds the same feed by hand and compares it with the same golden file, so reading the input
    // and filling the model directly must lead to identical output. The description has a tag and
    // the title a lone ampersand, which covers CDATA and escaped text.
    TFeedParser parser;
    ASSERT_EQ(parser.NewFeed(TFeedType::xtRSS20), 0);
    TParser &feed = parser.Items(0);
    feed.FeedInfos().Title = "News & more";
    feed.FeedInfos().Description = "<b>Hi</b>";
    auto entry = std::make_unique<TFeedItem>();
    entry->Title = "Eins";
    entry->GUID = "abc";
    feed.FeedItems().Add(std::move(entry));
    EXPECT_EQ(feed.SaveToString(), test::readFile(test::dataPath("example-14-lines/expected.xml")));
}

TEST(FeedWriterGolden, EveryFieldInEveryFormat)
{
    // Written dates carry the zone's offset, so the golden files match only under a fixed zone.
    ScopedTimeZone utc(test::kUtc);
    const std::pair<TFeedType, const char *> writers[] = {
        {TFeedType::xtRSS091, "expected-rss091.xml"},
        {TFeedType::xtRSS092, "expected-rss092.xml"},
        {TFeedType::xtRSS20, "expected-rss20.xml"},
        {TFeedType::xtPodcast, "expected-podcast.xml"},
    };
    const std::string input = test::readFile(test::dataPath("all-fields/input.xml"));
    for (const auto &[type, expected] : writers) {
        SCOPED_TRACE(expected);
        // A new parser per format lets each conversion start from the podcast as read. Converting
        // one feed on from format to format could lose fields on the way.
        TFeedParser parser;
        ASSERT_EQ(parser.OpenData(input), 0);
        EXPECT_EQ(parser.Items(0).FeedInfos().FeedType, TFeedType::xtPodcast);
        parser.Convert(0, type);
        EXPECT_EQ(parser.Items(0).SaveToString(),
                  test::readFile(test::dataPath(std::string("all-fields/") + expected)));
    }
}

TEST(FeedWriterGolden, PodcastWrittenReadsBackIntoTheSameModel)
{
    ScopedTimeZone utc(test::kUtc);
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(test::readFile(test::dataPath("all-fields/input.xml"))), 0);
    const std::string written = parser.Items(0).SaveToString();
    // The second feed goes into slot 1 of the same parser, and the first stays open beside it.
    ASSERT_EQ(parser.OpenData(written), 1);
    // Written again, the re-read model gives the same bytes, apart from the titles that
    // came back with the line break and indent around their CDATA section.
    TParser &again = parser.Items(1);
    EXPECT_EQ(again.FeedItems().Items(0).Title, "\n        Folge 1: <Anfang>\n      ");
    again.FeedItems().Items(0).Title = "Folge 1: <Anfang>";
    EXPECT_EQ(again.SaveToString(), written);
}

// ---------------------------------------------------------------------------------------
// Edge cases as fragments of the written text

struct FragmentCase
{
    const char *name;
    TFeedType type;
    // Gets the channel and the one entry of a new feed; a case sets just the fields it is about,
    // and the rest keep their defaults.
    std::function<void(TFeed &, TFeedItem &)> set;
    const char *fragment;
    // Set to false, it turns the case round: the fragment must not occur. Left out of most rows,
    // it defaults to true.
    bool present = true;
};

std::string written(TFeedType type, const std::function<void(TFeed &, TFeedItem &)> &set,
                    bool withEntry = true)
{
    // The parser is local, so the feed is gone on return and just the text survives. A slot other
    // than 0 is raised as an exception, because a fatal gtest assertion cannot be used in a
    // function that returns a value.
    TFeedParser parser;
    if (parser.NewFeed(type) != 0)
        throw std::runtime_error("NewFeed");
    TParser &feed = parser.Items(0);
    auto entry = std::make_unique<TFeedItem>();
    // Taken before the move, after which the pointer is empty. The entry itself stays at its
    // address, so the callback can still fill it once the list owns it. Without withEntry the
    // local pointer keeps it alive, and what the callback writes there is not saved.
    TFeedItem &ref = *entry;
    if (withEntry)
        feed.FeedItems().Add(std::move(entry));
    set(feed.FeedInfos(), ref);
    return feed.SaveToString();
}

TEST(FeedWriter, EdgeCases)
{
    using T = TFeedType;
    // The fragments include CR LF and indents where layout matters: CDATA stands on a line of its
    // own, text directly between the tags. Line ends in text become CR LF, but in CDATA and
    // attributes they stay as stored. Trimming belongs to CDATA alone: "  x  " keeps its blanks,
    // while white space around "<b>x</b>" goes.
    const FragmentCase cases[] = {
        {"CDATA for markup", T::xtRSS20, [](auto &, auto &i) { i.Description = "<p>Hallo</p>"; },
         "      <description>\r\n        <![CDATA[<p>Hallo</p>]]>\r\n      </description>"},
        {"lone ampersand is text", T::xtRSS20,
         [](auto &, auto &i) { i.Description = "Fish & Chips"; },
         "<description>Fish &amp; Chips</description>"},
        {"entity reference is CDATA", T::xtRSS20,
         [](auto &, auto &i) { i.Description = "A &amp; B"; }, "<![CDATA[A &amp; B]]>"},
        {"CDATA text is trimmed", T::xtRSS20,
         [](auto &, auto &i) { i.Description = " \r\n\t<b>x</b>\n "; }, "<![CDATA[<b>x</b>]]>"},
        {"plain text keeps its blanks", T::xtRSS20,
         [](auto &, auto &i) { i.Description = "  x  "; }, "<description>  x  </description>"},
        {"CDATA line ends stay as stored", T::xtRSS20,
         [](auto &, auto &i) { i.Description = "<p>a\nb\r\nc</p>"; },
         "<![CDATA[<p>a\nb\r\nc</p>]]>"},
        {"text line ends become CR LF", T::xtRSS20,
         [](auto &, auto &i) { i.Description = "a\nb\r\nc\rd"; },
         "<description>a\r\nb\r\nc\r\nd</description>"},
        {"greater-than without tag", T::xtRSS20, [](auto &, auto &i) { i.Title = "x > y"; },
         "<title>x &gt; y</title>"},
        {"tag inside a word", T::xtRSS20, [](auto &, auto &i) { i.Title = "a<b>c"; },
         "<![CDATA[a<b>c]]>"},
        {"escaped markup", T::xtRSS20, [](auto &, auto &i) { i.Title = "&lt;b&gt;"; },
         "<![CDATA[&lt;b&gt;]]>"},
        {"bare ampersand before a tag", T::xtRSS20,
         [](auto &, auto &i) { i.Title = "Tom & Jerry <b>live</b>"; },
         "<title>Tom &amp; Jerry &lt;b&gt;live&lt;/b&gt;</title>"},
        {"entity before a tag", T::xtRSS20,
         [](auto &, auto &i) { i.Title = "Tom &amp; Jerry <b>live</b>"; },
         "<![CDATA[Tom &amp; Jerry <b>live</b>]]>"},
        {"apostrophe and quote", T::xtRSS20,
         [](auto &f, auto &) { f.Title = "Tom's \"Feed\""; },
         "<title>Tom&apos;s &quot;Feed&quot;</title>"},
        {"guid not a permalink", T::xtRSS20, [](auto &, auto &i) { i.GUID = "g"; },
         "<guid isPermaLink=\"false\">g</guid>"},
        {"guid permalink", T::xtRSS20,
         [](auto &, auto &i) {
             // The attribute is written for both values, as the case before shows for false. A
             // reader takes a guid without it as a permalink, so leaving it out would turn false
             // into true.
             i.GUID = "g";
             i.GUIDIsPermaLink = true;
         },
         "<guid isPermaLink=\"true\">g</guid>"},
        {"no guid without text", T::xtRSS20, [](auto &, auto &i) { i.GUIDIsPermaLink = true; },
         "<guid", false},
        {"enclosure without size and type", T::xtRSS20,
         [](auto &, auto &i) { i.EnclosureURL = "u"; },
         "<enclosure url=\"u\" length=\"\" type=\"\" />"},
        {"no enclosure without url", T::xtRSS20, [](auto &, auto &i) { i.EnclosureSize = "1"; },
         "<enclosure", false},
        {"attribute line ends unchanged", T::xtRSS20,
         [](auto &, auto &i) { i.EnclosureURL = "a\nb&\"<"; },
         "<enclosure url=\"a\nb&amp;&quot;&lt;\""},
        {"category with trailing equals", T::xtRSS20,
         [](auto &, auto &i) { i.Category = {"Name=", "Name"}; },
         "      <category>Name</category>\r\n      <category>Name</category>"},
        {"category domain with equals", T::xtRSS20,
         [](auto &f, auto &) { f.Category = {"N=http://x?a=b"}; },
         "<category domain=\"http://x?a=b\">N</category>"},
        {"category without name", T::xtRSS20, [](auto &f, auto &) { f.Category = {"=d"}; },
         "<category domain=\"d\" />"},
        {"skip days Monday first", T::xtRSS20,
         [](auto &f, auto &) { f.SkipDays.set(sdSunday).set(sdMonday); },
         "<skipDays>\r\n      <day>Monday</day>\r\n      <day>Sunday</day>\r\n    </skipDays>"},
        {"skip hours ascending", T::xtRSS20,
         [](auto &f, auto &) { f.SkipHours.set(23).set(0); },
         "<skipHours>\r\n      <hour>0</hour>\r\n      <hour>23</hour>\r\n    </skipHours>"},
        {"style sheet unchanged", T::xtRSS20,
         [](auto &f, auto &) { f.StyleSheet = "a\"b&c?>d"; },
         "<?xml-stylesheet href=\"a\"b&c?>d\" type=\"text/xsl\"?>\r\n<rss"},
        {"style sheet type is always xsl", T::xtRSS091,
         [](auto &f, auto &) { f.StyleSheet = "x.css"; },
         "<?xml-stylesheet href=\"x.css\" type=\"text/xsl\"?>"},
        {"no image without url in 2.0", T::xtRSS20, [](auto &f, auto &) { f.ImageTitle = "t"; },
         "<image>", false},
        {"image always in 0.92", T::xtRSS092, [](auto &f, auto &) { f.ImageTitle = "t"; },
         "<image>\r\n      <url />\r\n      <title>t</title>\r\n      <link />\r\n    </image>"},
        {"date 0 is left out", T::xtRSS20, [](auto &f, auto &) { f.pubDate = 0; }, "pubDate",
         false},
        {"0.5 is a date", T::xtRSS20, [](auto &, auto &i) { i.pubDate = 0.5; },
         "<pubDate>Sat, 30 Dec 1899 12:00:00 +0000</pubDate>"},
        {"no generator in 0.91", T::xtRSS091, [](auto &f, auto &) { f.Generator = "g"; },
         "generator", false},
        {"no channel category in 0.92", T::xtRSS092, [](auto &f, auto &) { f.Category = {"c"}; },
         "category", false},
        {"0.91 entry with only a description", T::xtRSS091,
         [](auto &, auto &i) { i.Description = "d"; },
         "<item>\r\n      <title />\r\n      <link />\r\n      <description>d</description>\r\n"
         "    </item>"},
        {"0.92 source before enclosure", T::xtRSS092,
         [](auto &, auto &i) {
             // The fragment spans both elements, so it matches only when the source comes first.
             // Its url attribute is written although it is empty.
             i.SourceName = "s";
             i.EnclosureURL = "e";
         },
         "<source url=\"\">s</source>\r\n      <enclosure url=\"e\""},
        {"2.0 enclosure before source", T::xtRSS20,
         [](auto &, auto &i) {
             // The same two fields as in the case above, but RSS 2.0 puts the enclosure first.
             i.SourceName = "s";
             i.EnclosureURL = "e";
         },
         "<enclosure url=\"e\" length=\"\" type=\"\" />\r\n      <source url=\"\">s</source>"},
        {"0.92 drops guid and date", T::xtRSS092,
         [](auto &, auto &i) {
             // With these four fields set and nothing else, the entry must shrink to an empty
             // element. RSS 0.91 differs: its entry always has a title and a link, as the case
             // with only a description shows.
             i.GUID = "g";
             i.pubDate = 1000;
             i.Author = "a";
             i.Comments = "c";
         },
         "<item />"},
        {"0.92 entry category with equals", T::xtRSS092,
         [](auto &, auto &i) { i.Category = {"n="}; }, "<category>n</category>"},
        {"no podcast fields in 2.0", T::xtRSS20,
         [](auto &f, auto &i) {
             // The fields stay in the model; the feed's type decides whether they are written.
             // Looking for the bare word "itunes" also covers the namespace declaration on the
             // root.
             f.PodcastAuthor = "a";
             f.PodcastExplicit = true;
             i.PodcastDuration = "1";
         },
         "itunes", false},
        {"podcast explicit after author", T::xtPodcast,
         [](auto &f, auto &) {
             // The explicit flag is written as "true" or "false", while the block flag further
             // down is written as "yes".
             f.PodcastAuthor = "a";
             f.PodcastExplicit = true;
         },
         "<itunes:author>a</itunes:author>\r\n    <itunes:explicit>true</itunes:explicit>"},
        // Apple wants the channel's flag in every feed; an entry's only when it is set.
        {"clean channel says false", T::xtPodcast, [](auto &, auto &) {},
         "<description />\r\n    <itunes:explicit>false</itunes:explicit>\r\n    <item />"},
        {"false entry flags write nothing", T::xtPodcast,
         [](auto &f, auto &i) {
             // The fragment is the whole entry, so any element written for a false flag would
             // break the match.
             f.PodcastBlock = false;
             i.PodcastExplicit = false;
         },
         "<item />"},
        {"no false block", T::xtPodcast, [](auto &, auto &) {}, "itunes:block", false},
        {"podcast summary is escaped text", T::xtPodcast,
         [](auto &f, auto &i) {
             // The same markup goes into both fields. In a description it would become CDATA, so
             // the escaped form can come only from the summary's own treatment.
             f.PodcastSummary = "<b>x</b>";
             i.Description = "<b>x</b>";
         },
         "<itunes:summary>&lt;b&gt;x&lt;/b&gt;</itunes:summary>"},
        {"itunes category last before the entries", T::xtPodcast,
         [](auto &f, auto &) {
             // The fragment runs from the plain category to the start of the entry, so an element
             // slipping in between, or the itunes category coming earlier, would break it.
             f.Category = {"c"};
             f.PodcastCategory = "Technology";
             f.PodcastSummary = "s";
         },
         "<category>c</category>\r\n    <itunes:explicit>false</itunes:explicit>\r\n"
         "    <itunes:summary>s</itunes:summary>\r\n"
         "    <itunes:category text=\"Technology\" />\r\n    <item"},
        {"entry podcast order", T::xtPodcast,
         [](auto &, auto &i) {
             // The fields are set in another order than the expected one, so the order of the
             // output must come from the writer. The category "k=" has an empty domain and loses
             // its equals sign.
             i.Category = {"k="};
             i.PodcastSummary = "y";
             i.PodcastSubtitle = "s";
             i.PodcastKeywords = "w";
             i.PodcastDuration = "d";
             i.PodcastExplicit = true;
             i.PodcastBlock = true;
             i.PodcastAuthor = "a";
         },
         "<category>k</category>\r\n      <itunes:author>a</itunes:author>\r\n"
         "      <itunes:block>yes</itunes:block>\r\n      <itunes:explicit>true</itunes:explicit>\r\n"
         "      <itunes:duration>d</itunes:duration>\r\n      <itunes:keywords>w</itunes:keywords>\r\n"
         "      <itunes:subtitle>s</itunes:subtitle>\r\n      <itunes:summary>y</itunes:summary>\r\n"
         "    </item>"},
        {"umlauts as UTF-8", T::xtRSS20, [](auto &f, auto &) { f.Title = "Grüße €"; },
         "<title>Grüße €</title>"},
    };
    // Set for the whole table because of its date case: 0.5 is half a day after 30 December 1899
    // and reads as 12:00 only in UTC.
    ScopedTimeZone utc(test::kUtc);
    for (const FragmentCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = written(c.type, c.set);
        // Found and expected are compared as two flags, which serves both kinds of case; on
        // failure the whole text is shown.
        EXPECT_EQ(text.find(c.fragment) != std::string::npos, c.present) << text;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the text begins with the declaration.
        EXPECT_EQ(text.rfind(kDeclaration, 0), 0u);
        // The file ends with the closing root tag, without a line end after it.
        EXPECT_NE(text.back(), '\n');
    }
}

TEST(FeedWriter, EmptyFeedsOfEachFormat)
{
    // Sets nothing and, with the last argument false, no entry is added either. Title, link and
    // description are still written as empty elements, and the podcast adds its explicit flag.
    const auto nothing = [](TFeed &, TFeedItem &) {};
    EXPECT_EQ(written(TFeedType::xtRSS20, nothing, false),
              std::string(kDeclaration) +
                  "<rss version=\"2.0\">\r\n  <channel>\r\n    <title />\r\n    <link />\r\n"
                  "    <description />\r\n  </channel>\r\n</rss>");
    EXPECT_EQ(written(TFeedType::xtPodcast, nothing, false),
              std::string(kDeclaration) +
                  "<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" "
                  "version=\"2.0\">\r\n  <channel>\r\n    <title />\r\n    <link />\r\n"
                  "    <description />\r\n    <itunes:explicit>false</itunes:explicit>\r\n"
                  "  </channel>\r\n</rss>");
}

TEST(FeedWriter, CharactersXmlCannotCarryAreDropped)
{
    TFeedParser parser;
    ASSERT_EQ(parser.NewFeed(TFeedType::xtPodcast), 0);
    TParser &feed = parser.Items(0);
    feed.FeedInfos().Title = "Seite\f1\x0B";
    // The literal is split because a hexadecimal escape takes in all hex digits after it: the "e"
    // that follows would otherwise belong to the escape. The same holds for the "a" of "a.mp3"
    // below.
    feed.FeedInfos().PodcastCategory = "Kat\x01"
                                       "egorie";
    feed.FeedInfos().StyleSheet = "a\x02.xsl";
    for (int i = 0; i < 3; ++i) {
        auto entry = std::make_unique<TFeedItem>();
        entry->Title = "Eintrag " + std::to_string(i) + "\x1F";
        // U+FFFF and U+FFFE are forbidden in XML and must go, while U+FFFD, which differs from
        // them only in its last byte, must stay. The control characters at the two ends show that
        // their removal leaves a clean "<p>" at the start of the CDATA section.
        entry->Description = "\x01<p>Absatz\x08 \xEF\xBF\xBF\xEF\xBF\xBE\xEF\xBF\xBD</p>\x02";
        entry->EnclosureURL = "http://x/\x03"
                              "a.mp3";
        // Forbidden characters stand in the name and in the domain, so both halves of a split
        // category are filtered.
        entry->Category = {"K\x04=http://d\x05"};
        feed.FeedItems().Add(std::move(entry));
    }
    const std::string text = feed.SaveToString();
    EXPECT_NE(text.find("<title>Seite1</title>"), std::string::npos);
    EXPECT_NE(text.find("<![CDATA[<p>Absatz \xEF\xBF\xBD</p>]]>"), std::string::npos) << text;
    EXPECT_NE(text.find("<itunes:category text=\"Kategorie\" />"), std::string::npos);
    EXPECT_NE(text.find("href=\"a.xsl\""), std::string::npos);
    EXPECT_NE(text.find("url=\"http://x/a.mp3\""), std::string::npos);
    EXPECT_NE(text.find("<category domain=\"http://d\">K</category>"), std::string::npos);
    // The file reads back completely.
    ASSERT_EQ(parser.OpenData(text), 1);
    // One forbidden character left in the text could make a reader stop at it, so the count shows
    // that the later entries were reached too.
    ASSERT_EQ(parser.Items(1).FeedItems().Count(), 3);
    EXPECT_EQ(parser.Items(1).FeedItems().Items(2).Title, "Eintrag 2");
    // The model itself keeps what it holds.
    EXPECT_EQ(feed.FeedInfos().Title, "Seite\f1\x0B");
    // Tab, LF, CR, DEL and U+0085 are control characters that XML 1.0 allows, so they come back
    // unchanged.
    EXPECT_EQ(WithoutXmlForbidden("a\tb\nc\rd\x7F\xC2\x85"), "a\tb\nc\rd\x7F\xC2\x85");
}

// Found wherever it stands, also after line ends and lone EF bytes in the same eight bytes.
TEST(FindXmlForbidden, EveryPosition)
{
    // Has both kinds of line end and a two-byte character, and is first shown to be free of
    // forbidden characters. Any position found later is thus due to the inserted piece.
    const std::string plain = "Zeile eins\nZeile zwei\r\nund \xC3\xBC mehr Text dazu";
    EXPECT_EQ(FindXmlForbidden(plain), std::string_view::npos);
    // The zero byte needs the constructor with a count: built from a literal, the string would end
    // before it and be empty.
    for (const std::string &bad : {std::string("\x01"), std::string("\x1F"), std::string(1, '\0'),
                                   std::string("\xEF\xBF\xBE"), std::string("\xEF\xBF\xBF")}) {
        // Runs up to and including the length, so the piece also stands at the very end. It also
        // lands between the two bytes of the umlaut, which must not hide it.
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            std::string text = plain;
            text.insert(at, bad);
            EXPECT_EQ(FindXmlForbidden(text), at) << at;
        }
    }
    // EF that starts another character, also where the word ends.
    for (std::size_t at = 0; at < 12; ++at) {
        std::string text(12, 'a');
        // U+FFFD shares its first two bytes with the forbidden pair, so only the third byte
        // decides.
        text.insert(at, "\xEF\xBF\xBD");
        EXPECT_EQ(FindXmlForbidden(text), std::string_view::npos) << at;
        // A text that stops after EF BF has no third byte to judge, and it is not reported.
        EXPECT_EQ(FindXmlForbidden(std::string(at, 'a') + "\xEF\xBF"), std::string_view::npos);
    }
}

TEST(NeedsCDATA, Rule)
{
    // Having the characters is not enough: "&<;" and "<&>" have a pair broken by another mark and
    // stay text. Order counts too. In "Tom & Jerry <b>" the bare ampersand meets "<" before any
    // ";" and the answer is no, although a whole tag follows; with "&amp;" the reference is closed
    // first and the answer is yes.
    const std::pair<const char *, bool> cases[] = {
        {"", false},
        {"plain", false},
        {"<", false},
        {">", false},
        {"&", false},
        {";", false},
        {"<b>", true},
        {"a<b", false},
        {"x > y", false},
        {"a<b>c", true},
        {"&lt;", true},
        {"&lt;b&gt;", true},
        {"a;&b", false},
        {"&<;", false},
        {"<&>", false},
        {"<&>;", false},
        {"&x<y;>", false},
        {"><", false},
        {"&amp; <b>", true},
        {"Fish & Chips", false},
        {"Tom & Jerry <b>live</b>", false},
        {"Tom &amp; Jerry <b>live</b>", true},
        {"a > b < c", false},
        {"R&D; <", true},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(NeedsCDATA(text), expected) << '"' << text << '"';
}

// ---------------------------------------------------------------------------------------
// Serialising in pieces

// The pieces make the bytes of the whole text, and each is about one chunk: none may be
// much larger (the output would sit in memory again) nor small but the last (a system
// call per element).
TEST(XmlWriteDocument, PiecesAreChunksOfTheWholeText)
{
    XmlWriteDocument document;
    document.AddProcessingInstruction("xml", "version=\"1.0\"");
    // The inner call runs first and makes the root, which has no parent; the channel is then added
    // below it.
    const XmlNodeId channel = document.AddElement("channel", document.AddElement("rss", kNoNode));
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i)
        texts.push_back("Eintrag " + std::to_string(i) + " <b>fett</b> & mehr\nZeile zwei");
    for (const std::string &text : texts) {
        const XmlNodeId item = document.AddElement("item", channel);
        // The same text goes in once to be escaped and once as CDATA, so pieces are cut around
        // both kinds of content and around both kinds of line end.
        document.AddText(document.AddElement("title", item), text);
        document.AddCData(document.AddElement("description", item), text);
    }
    const std::string whole = document.Serialise();
    // An entry with all its lines: the most a piece may run past its chunk.
    const std::size_t largestItem = 300;
    // From a chunk of one byte up to one larger than the document, where everything must arrive as
    // a single piece.
    for (const std::size_t chunkSize : {std::size_t{1}, std::size_t{100}, std::size_t{4096},
                                        whole.size() / 2, whole.size() + 1}) {
        SCOPED_TRACE(chunkSize);
        std::vector<std::string> pieces;
        document.Serialise([&](std::string_view piece) { pieces.emplace_back(piece); }, chunkSize);
        std::string joined;
        for (const std::string &piece : pieces)
            joined += piece;
        EXPECT_EQ(joined, whole);
        // Leaves out the last piece, which may be smaller than a chunk. Writing the condition as i
        // + 1 < size() also keeps it right for an empty list, where size() - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            EXPECT_GE(pieces[i].size(), chunkSize) << "piece " << i;
            EXPECT_LE(pieces[i].size(), chunkSize + largestItem) << "piece " << i;
        }
        // Works in both directions: one piece when the chunk is larger than the text, and more
        // than one otherwise.
        EXPECT_EQ(pieces.size() == 1, chunkSize > whole.size());
    }
}

// ---------------------------------------------------------------------------------------
// Saving

class Saving : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep runs side by side apart. The folder is removed before it
        // is made, because leftovers of an aborted run would spoil the file counts.
        m_dir = fs::temp_directory_path() /
                ("castrel-save-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        ASSERT_EQ(m_parser.NewFeed(TFeedType::xtRSS20), 0);
        feed().FeedInfos().Title = "Neu";
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Looks the feed up on each call, so the tests hold no reference of their own to slot 0.
    TParser &feed() { return m_parser.Items(0); }
    std::string path(const char *name) const { return (m_dir / name).string(); }
    // A file of the size beside the target: a hidden one, or one without a name that this
    // process holds open (/proc shows it as "#inode (deleted)" in the folder).
    bool pieceOnDisk(const std::string &target, std::uintmax_t size) const
    {
        // First the visible way: any file in the folder that is neither the target nor the old
        // feed.xml and has exactly the size sought.
        for (const fs::directory_entry &file : fs::directory_iterator(m_dir)) {
            if (file.path() != target && file.path().filename() != "feed.xml" &&
                file.file_size() == size)
                return true;
        }
        // Then the files without a name, which no folder listing shows; they can be found only
        // through this process's open descriptors.
        for (const fs::directory_entry &fd : fs::directory_iterator("/proc/self/fd")) {
            // With an error code, a descriptor whose link cannot be read is passed over instead of
            // ending the search with an exception.
            std::error_code ec;
            const std::string linked = fs::read_symlink(fd.path(), ec).string();
            struct stat info
            {
            };
            // The slash after the folder name keeps out the folder itself and others whose names
            // merely begin alike. Calling stat on the /proc path reaches the open file even when
            // it has no name.
            if (!ec && linked.rfind(m_dir.string() + "/", 0) == 0 &&
                ::stat(fd.path().c_str(), &info) == 0 &&
                static_cast<std::uintmax_t>(info.st_size) == size)
                return true;
        }
        return false;
    }
    std::size_t filesInDir() const
    {
        // Hidden files count as well, so a temporary file left beside the target raises the
        // number.
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
    TFeedParser m_parser;
};

TEST_F(Saving, SaveToStreamGivesTheBytesOfSaveToFile)
{
    // The description becomes CDATA with a bare LF in it, so the two ways of saving would differ
    // if one of them translated line ends.
    feed().FeedInfos().Description = "<b>x</b>\nzwei";
    feed().FeedItems().Add(std::make_unique<TFeedItem>());
    feed().SaveToFile(path("feed.xml"));
    std::string stream = "alter Inhalt, länger als der neue ............................";
    // Makes the old content longer than the new, so anything not cleared would remain as a tail.
    stream.append(4096, 'x');
    feed().SaveToStream(stream);
    EXPECT_EQ(stream, test::readFile(path("feed.xml")));
}

TEST_F(Saving, ReplacesAnExistingFileAndKeepsItsPermissions)
{
    // Longer than the new feed, so a file that was overwritten in place without being shortened
    // would show.
    test::writeFile(path("feed.xml"), std::string(10000, 'x'));
    // Mode 0640 is neither the 0600 nor the 0644 that a newly made file commonly gets, so finding
    // it afterwards means it was carried over.
    fs::permissions(path("feed.xml"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    feed().SaveToFile(path("feed.xml"));
    EXPECT_EQ(test::readFile(path("feed.xml")), feed().SaveToString());
    EXPECT_EQ(fs::status(path("feed.xml")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(Saving, CDataEndLeavesFileStreamAndModelUntouched)
{
    test::writeFile(path("feed.xml"), "alt");
    auto entry = std::make_unique<TFeedItem>();
    // The tag asks for CDATA, but "]]>" would end the section early, so this text cannot be
    // written that way.
    entry->Description = "<p>a ]]> b</p>";
    feed().FeedItems().Add(std::move(entry));
    // Runs one way of saving and demands both the exception and its exact text; returning normally
    // counts as a failure.
    const auto expectMessage = [](const std::function<void()> &save) {
        try {
            save();
            ADD_FAILURE() << "saved";
        } catch (const EFeedError &e) {
            EXPECT_STREQ(e.what(), "The literal string \"]]>\" is not allowed in element content.");
        }
    };
    expectMessage([&] { feed().SaveToFile(path("feed.xml")); });
    expectMessage([&] { feed().SaveToFile(path("neu.xml")); });
    // Entries are written one by one: the bad one after many pieces already on the disk.
    for (int i = 0; i < 50; ++i) {
        auto before = std::make_unique<TFeedItem>();
        before->Title = "vorher " + std::to_string(i);
        // Inserted at the front, the 50 good entries all come before the bad one, which stays
        // last.
        feed().FeedItems().Insert(0, std::move(before));
    }
    // With chunks of 64 bytes the earlier entries make many pieces before the error arises, unlike
    // the calls above with the default size.
    expectMessage([&] { feed().SaveToFile(path("feed.xml"), 64); });
    expectMessage([&] { feed().SaveToFile(path("neu.xml"), 64); });
    // Takes the 50 entries off again, so that the bad one is back at index 0 for the checks below.
    for (int i = 0; i < 50; ++i)
        feed().FeedItems().Delete(0);
    std::string stream = "vorher";
    expectMessage([&] { feed().SaveToStream(stream); });
    EXPECT_EQ(stream, "vorher");
    EXPECT_EQ(test::readFile(path("feed.xml")), "alt");
    EXPECT_FALSE(fs::exists(path("neu.xml")));
    EXPECT_EQ(filesInDir(), 1u);
    EXPECT_EQ(feed().FeedItems().Items(0).Description, "<p>a ]]> b</p>");
    // "]]>" in plain text is escaped and harmless.
    feed().FeedItems().Items(0).Description = "a ]]> b";
    // Without a tag the text does not need CDATA; it is escaped, and "&gt;" breaks up the
    // sequence.
    EXPECT_NE(feed().SaveToString().find("a ]]&gt; b"), std::string::npos);
}

TEST_F(Saving, FailedWriteLeavesTheOldFileIntact)
{
    // Written before the limit is set, so its size of twice the limit does not matter. The 5000
    // titles alone come to more than 100000 bytes, which puts the new file well past 50000.
    const std::string old(100000, 'o');
    test::writeFile(path("feed.xml"), old);
    for (int i = 0; i < 5000; ++i) {
        auto entry = std::make_unique<TFeedItem>();
        entry->Title = "Eintrag " + std::to_string(i);
        feed().FeedItems().Add(std::move(entry));
    }
    // A file size limit makes the write fail half-way, even for root.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Lowers the soft limit and keeps the hard one, so the old value can be set again without
    // special rights.
    rlimit small = previous;
    small.rlim_cur = 50000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        feed().SaveToFile(path("feed.xml"));
    } catch (const EFeedError &e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // Put back after the limit, so the process never runs with both the low limit and the signal
    // that would end it.
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_NE(message.find("kann nicht gespeichert werden"), std::string::npos) << message;
    EXPECT_EQ(test::readFile(path("feed.xml")), old);
    EXPECT_EQ(filesInDir(), 1u);
}

// A feed of many chunks' worth of entries with every field, to save in small pieces.
void fillWithCopies(TFeedParser &parser, int copies)
{
    // The assertion leaves just this helper when it fails, and it needs the function to return
    // void.
    ASSERT_EQ(parser.OpenData(test::readFile(test::dataPath("all-fields/input.xml"))), 0);
    TFeedItemClass &items = parser.Items(0).FeedItems();
    // Counted before the loop, because the list grows while it is copied; asking again would also
    // copy the copies. The result has originals * (copies + 1) entries.
    const int originals = items.Count();
    for (int copy = 0; copy < copies; ++copy) {
        for (int i = 0; i < originals; ++i)
            items.Add(std::make_unique<TFeedItem>(items.Items(i)));
    }
}

TEST_F(Saving, InPiecesGivesTheBytesOfSaveToString)
{
    ScopedTimeZone utc(test::kUtc);
    const TFeedType writers[] = {TFeedType::xtRSS091, TFeedType::xtRSS092, TFeedType::xtRSS20,
                                 TFeedType::xtPodcast};
    for (const TFeedType type : writers) {
        TFeedParser parser;
        fillWithCopies(parser, 40);
        parser.Convert(0, type);
        TParser &feed = parser.Items(0);
        const std::string expected = feed.SaveToString();
        // Makes sure the text is long enough to be cut: at 1000 bytes a piece there are many
        // writes.
        ASSERT_GT(expected.size(), 20000u);
        for (const std::size_t chunkSize : {std::size_t{1}, std::size_t{1000}, kSaveChunkSize}) {
            SCOPED_TRACE(StrFeedType(type) + ", pieces of " + std::to_string(chunkSize));
            // The old file is twice as long as the new one, so bytes left from it would show in
            // the comparison.
            test::writeFile(path("feed.xml"), std::string(expected.size() * 2, 'o'));
            feed.SaveToFile(path("feed.xml"), chunkSize);
            EXPECT_EQ(test::readFile(path("feed.xml")), expected);
            EXPECT_EQ(filesInDir(), 1u);
        }
    }
}

// Raises RLIMIT_FSIZE's soft limit for its lifetime: writes past it fail with EFBIG, even
// for root, instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Ignored before the limit is lowered: a write past the limit sends this signal, whose
        // default action ends the process. Ignored, the write returns EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse order: the limit goes up again before the signal gets its deadly
    // default back.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    // Not copyable, because each copy would restore the limit when it ends, possibly while another
    // still relies on it.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
};

// Saving that fails once pieces are on the disk (or would be): the old file stays byte for
// byte, a new name stays free, the half-written file is gone, the error is the one raised.
TEST_F(Saving, FailureAfterTheFirstPiecesLeavesNoTrace)
{
    constexpr std::size_t kChunk = 1000;
    struct Case
    {
        const char *name;
        std::function<void(TParser &feed, const std::string &target)> save;
        // Takes the target because the file error names its path; the other two messages do not
        // depend on it.
        std::function<std::string(const std::string &target)> message;
    };
    const Case cases[] = {
        {"\"]]>\" in the last entry",
         [](TParser &feed, const std::string &target) {
             TFeedItemClass &items = feed.FeedItems();
             // The last entry is spoilt, so the many copies before it have filled pieces by the
             // time the error is raised.
             items.Items(items.Count() - 1).Description = "<p>a ]]> b</p>";
             feed.SaveToFile(target, kChunk);
         },
         [](const std::string &) { return std::string(kCDataEndError); }},
        {"file size limit after a few pieces",
         [](TParser &feed, const std::string &target) {
             // Lives as long as the lambda, also when SaveToFile throws, so the checks in the loop
             // run under the normal limit again. At 5000 bytes it lets some pieces through first.
             const FileSizeLimit limit(5 * kChunk);
             feed.SaveToFile(target, kChunk);
         },
         [](const std::string &target) {
             return "Die Datei \"" + target +
                    "\" kann nicht gespeichert werden: " + std::strerror(EFBIG);
         }},
        {"error of the content's maker after a piece",
         [this](TParser &, const std::string &target) {
             // Calls the file layer without a feed: the lambda makes the content and hands it to
             // the sink. Its own exception must come out unchanged, not wrapped into a file error.
             WriteFileAtomically(target, [&](const FileSink &sink) {
                 // Exactly the size that pieceOnDisk() looks for. The old file is more than 3000
                 // bytes long and so cannot be taken for it.
                 sink(std::string(kChunk, 'n'));
                 // Not vacuous: the piece is on the disk beside the target.
                 throw std::runtime_error(pieceOnDisk(target, kChunk) ? "abgebrochen"
                                                                      : "kein Stück geschrieben");
             });
         },
         [](const std::string &) { return std::string("abgebrochen"); }},
    };
    std::string old = "<?xml version=\"1.0\"?>\r\n<rss>alt</rss>";
    old.append(3 * kChunk, 'o');
    for (const Case &c : cases) {
        // One name exists and one is free. feed.xml is written anew in both rounds, so a file
        // count of 1 also proves that neu.xml was not made.
        for (const char *name : {"feed.xml", "neu.xml"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + name);
            // A new parser each time, because the first case changes an entry of the feed it is
            // given.
            TFeedParser parser;
            fillWithCopies(parser, 20);
            test::writeFile(path("feed.xml"), old);
            // Stays as it is when nothing is thrown, and then the comparison with the expected
            // message fails and shows it.
            std::string message = "saved";
            try {
                c.save(parser.Items(0), path(name));
            } catch (const std::exception &e) {
                message = e.what();
            }
            EXPECT_EQ(message, c.message(path(name)));
            EXPECT_EQ(test::readFile(path("feed.xml")), old);
            EXPECT_EQ(filesInDir(), 1u);
        }
    }
}

// A save killed while the file is being written (power cut, kill -9): the old file is
// whole and the folder holds nothing else, where the file system offers files without a
// name until they are complete.
TEST_F(Saving, KilledSaveLeavesNothingBehind)
{
#ifdef O_TMPFILE
    // Tries the real folder, since support depends on its file system and not just on the constant
    // being defined. The probe file has no name and vanishes when it is closed.
    const int probe = ::open(m_dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe < 0)
        GTEST_SKIP() << "no O_TMPFILE in " << m_dir << ": the hidden file of a killed save stays";
    ::close(probe);
#else
    GTEST_SKIP() << "no O_TMPFILE on this system";
#endif
    constexpr std::size_t kChunk = 4096;
    const struct
    {
        const char *name;
        int signal;
        std::function<void(TParser &feed, const std::string &target)> save;
    } cases[] = {
        {"killed after the first piece", SIGKILL,
         [](TParser &, const std::string &target) {
             // The signal comes between the two pieces, so the file is open and incomplete at that
             // moment. SIGKILL cannot be caught, so no clean-up code runs.
             WriteFileAtomically(target, [](const FileSink &sink) {
                 sink(std::string(kChunk, 'n'));
                 ::raise(SIGKILL);
                 sink(std::string(kChunk, 'n'));
             });
         }},
        {"a large feed stopped by the file size limit in its third piece", SIGXFSZ,
         [](TParser &feed, const std::string &target) {
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             // 2 * 4096 + 100 = 8292 bytes: two full pieces fit, and the third runs over the
             // limit.
             limit.rlim_cur = 2 * kChunk + 100;
             ::setrlimit(RLIMIT_FSIZE, &limit);
             std::signal(SIGXFSZ, SIG_DFL); // the default: the process ends at once
             feed.SaveToFile(target, kChunk);
         }},
    };
    const std::string old = "<rss>alt</rss>";
    for (const auto &c : cases) {
        for (const char *name : {"feed.xml", "neu.xml"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + name);
            TFeedParser parser;
            fillWithCopies(parser, 40);
            test::writeFile(path("feed.xml"), old);
            // The save runs in a child, so the signal ends that process alone and the parent can
            // look at what is left. Limits and handlers changed there do not touch the parent.
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // SIGXFSZ ends a process with a core dump by default; a size of 0 prevents the
                // core file.
                const rlimit noCore{0, 0};
                ::setrlimit(RLIMIT_CORE, &noCore);
                // An exception must not carry the child back into the test code that it shares
                // with the parent. Leaving through _exit also skips the fixture's TearDown, which
                // would delete the folder under the parent.
                try {
                    c.save(parser.Items(0), path(name));
                } catch (...) {
                }
                ::_exit(0); // not reached: the signal ends the process
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // Asks for the very signal of the case; a child that finished its save and left with 0
            // fails here.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
            EXPECT_EQ(test::readFile(path("feed.xml")), old);
            EXPECT_EQ(filesInDir(), 1u);
        }
    }
}

TEST_F(Saving, UnwritablePlacesRaiseAFileError)
{
    test::writeFile(path("datei"), "x");
    // A missing folder, a plain file used as a folder, and a folder given as the target itself.
    for (const std::string &target :
         {path("fehlt/feed.xml"), path("datei/feed.xml"), m_dir.string()}) {
        EXPECT_THROW(feed().SaveToFile(target), EFeedError) << target;
    }
    EXPECT_EQ(test::readFile(path("datei")), "x");
    EXPECT_TRUE(fs::is_directory(m_dir));
    EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(Saving, ReadOnlyDirectoryForOrdinaryUsers)
{
    // Root is not bound by the folder's permissions, so the save would succeed and the test would
    // say nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any directory";
    test::writeFile(path("feed.xml"), "alt");
    // Reading and entering stay allowed but no file can be made, so the save has no place for its
    // new content.
    fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(feed().SaveToFile(path("feed.xml")), EFeedError);
    // Given back before the end of the test, because TearDown could not empty the folder
    // otherwise.
    fs::permissions(m_dir, fs::perms::owner_all);
    EXPECT_EQ(test::readFile(path("feed.xml")), "alt");
}

TEST_F(Saving, ReadOnlyFileIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    test::writeFile(path("feed.xml"), "alt");
    // Replacing a file takes rights on its folder, not on the file, and this folder is writable.
    // The refusal must therefore come from regard for the file's own read-only mode.
    fs::permissions(path("feed.xml"), fs::perms::owner_read);
    EXPECT_THROW(feed().SaveToFile(path("feed.xml")), EFeedError);
    EXPECT_EQ(test::readFile(path("feed.xml")), "alt");
    EXPECT_EQ(filesInDir(), 1u);
}

TEST_F(Saving, KeepsTheOwnerWhereItMay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    test::writeFile(path("feed.xml"), "alt");
    // An id other than root's. A file newly made by this process would belong to root, so finding
    // the id afterwards shows that the owner was handed on.
    ASSERT_EQ(::chown(path("feed.xml").c_str(), 65534, 65534), 0);
    feed().SaveToFile(path("feed.xml"));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path("feed.xml").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

TEST_F(Saving, SymbolicLinkIsFollowed)
{
    test::writeFile(path("ziel.xml"), "alt");
    fs::create_symlink(path("ziel.xml"), path("link.xml"));
    // Saving goes through the link to the file behind it. Putting the new file in the place of the
    // given path would turn the link into a plain file and leave ziel.xml with its old content.
    feed().SaveToFile(path("link.xml"));
    EXPECT_TRUE(fs::is_symlink(path("link.xml")));
    EXPECT_EQ(test::readFile(path("ziel.xml")), feed().SaveToString());
}

} // namespace
