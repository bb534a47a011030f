// The feed check: small broken feeds each give their finding at the right place, clean
// feeds of every type give no error, and the value rules hold at their edges.
#include "check/feed_check.h"
#include "model/check_values.h"
#include "model/feed_parser.h"
#include "model/podcast_guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <string>
#include <vector>

using namespace castrel;

namespace {

// A podcast that Apple Podcasts, the Podcast Index and the RSS Advisory Board accept.
const std::string kCleanPodcastText = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" xmlns:atom="http://www.w3.org/2005/Atom" xmlns:podcast="https://podcastindex.org/namespace/1.0" version="2.0">
  <channel>
    <title>Hörzeit</title>
    <link>https://example.org/</link>
    <atom:link href="https://example.org/feed.xml" rel="self" type="application/rss+xml" />
    <description>Gespräche über Bücher.</description>
    <language>de</language>
    <managingEditor>redaktion@example.org (Redaktion)</managingEditor>
    <pubDate>Tue, 5 Feb 2008 14:30:00 +0100</pubDate>
    <image>
      <url>https://example.org/logo.png</url>
      <title>Hörzeit</title>
      <link>https://example.org/</link>
      <width>144</width>
      <height>144</height>
    </image>
    <itunes:author>Anna Beispiel</itunes:author>
    <itunes:owner><itunes:name>Anna</itunes:name><itunes:email>anna@example.org</itunes:email></itunes:owner>
    <itunes:type>serial</itunes:type>
    <itunes:explicit>false</itunes:explicit>
    <itunes:image>https://example.org/cover.jpg</itunes:image>
    <podcast:guid>GUID</podcast:guid>
    <podcast:locked owner="anna@example.org">yes</podcast:locked>
    <podcast:funding url="https://example.org/spenden">Unterstützen</podcast:funding>
    <itunes:category text="Arts"><itunes:category text="Books" /></itunes:category>
    <item>
      <title>Folge 1</title>
      <description>Die erste Folge.</description>
      <link>https://example.org/1</link>
      <author>anna@example.org (Anna Beispiel)</author>
      <guid isPermaLink="false">hoerzeit-1</guid>
      <pubDate>Tue, 5 Feb 2008 14:30:00 +0100</pubDate>
      <enclosure url="https://example.org/1.mp3" length="1234567" type="audio/mpeg" />
      <itunes:duration>01:02:03</itunes:duration>
      <itunes:episode>1</itunes:episode>
      <itunes:season>1</itunes:season>
      <itunes:episodeType>full</itunes:episodeType>
      <itunes:image href="https://example.org/1.png" />
      <podcast:transcript url="https://example.org/1.vtt" type="text/vtt" />
      <podcast:chapters url="https://example.org/1.json" type="application/json+chapters" />
    </item>
    <item>
      <title>Folge 2</title>
      <guid isPermaLink="true">https://example.org/2</guid>
      <pubDate>Tue, 12 Feb 2008 14:30:00 +0100</pubDate>
      <enclosure url="https://example.org/2.m4a" length="2345678" type="audio/x-m4a" />
      <itunes:duration>3725</itunes:duration>
      <itunes:episodeType>trailer</itunes:episodeType>
    </item>
  </channel>
</rss>)";

// Puts the computed podcast GUID where the raw text has the four letters GUID. The search is
// case-sensitive, so the lower-case element names guid and podcast:guid do not match and the first
// hit is the content of podcast:guid. The address passed in is the one in the feed's atom:link
// with rel="self".
std::string withPodcastGuid(std::string text)
{
    // If the text had no upper-case GUID, find would give npos and replace would throw
    // std::out_of_range. As this runs while the constants below are initialised, the test program
    // would then end before a single test starts.
    text.replace(text.find("GUID"), 4, PodcastGuidForFeedUrl("https://example.org/feed.xml"));
    return text;
}
// Constants in one file are initialised from top to bottom, so this has to stay below
// kCleanPodcastText and above kCleanPodcast.
const std::string kCleanPodcastString = withPodcastGuid(kCleanPodcastText);
// Points into kCleanPodcastString, which lives for the whole run and is const, so the pointer
// stays valid. It gives the podcast the same type as the three feeds below, so that all four fit
// into BrokenCase::base.
const char *const kCleanPodcast = kCleanPodcastString.c_str();

// Carries a language because RSS 0.91 demands one: taking it out is a case of its own below, while
// the 0.92 and 2.0 feeds do without it and still give no finding.
const char *const kCleanRss091 = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="0.91">
  <channel>
    <title>Notizen</title>
    <link>https://example.org/</link>
    <description>Kurze Notizen.</description>
    <language>de-at</language>
    <image>
      <url>https://example.org/logo.gif</url>
      <title>Notizen</title>
      <link>https://example.org/</link>
    </image>
    <item>
      <title>Eins</title>
      <link>https://example.org/1</link>
    </item>
  </channel>
</rss>)";

// The entry has a description and no title, which pins that one of the two is enough. Its source
// and enclosure give the 0.92 cases something to break.
const char *const kCleanRss092 = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="0.92">
  <channel>
    <title>Notizen</title>
    <link>https://example.org/</link>
    <description>Kurze Notizen.</description>
    <image>
      <url>https://example.org/logo.gif</url>
      <title>Notizen</title>
      <link>https://example.org/</link>
    </image>
    <item>
      <description>Nur eine Beschreibung.</description>
      <source url="https://example.net/feed.xml">Anderswo</source>
      <enclosure url="https://example.org/a.pdf" length="100" type="application/pdf" />
    </item>
  </channel>
</rss>)";

// The entry's HTML stands in a CDATA section, so a clean result also shows that markup in a
// description is no fault for the RSS profile. There is no language and no date, so neither may be
// demanded of RSS 2.0.
const char *const kCleanRss20 = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss xmlns:atom="http://www.w3.org/2005/Atom" version="2.0">
  <channel>
    <title>Blog</title>
    <link>https://example.org/</link>
    <atom:link href="https://example.org/feed.xml" rel="self" type="application/rss+xml" />
    <description>Ein Blog.</description>
    <item>
      <title>Eins</title>
      <description><![CDATA[<p>Mit <b>HTML</b>.</p>]]></description>
      <guid isPermaLink="true">https://example.org/eins</guid>
      <comments>https://example.org/eins#kommentare</comments>
    </item>
  </channel>
</rss>)";

// Keeps the parser collection alive for as long as the pointer to one of its parsers is in use.
// Filled by open() in place; a copy would keep a pointer into the collection it was copied from.
struct Opened
{
    TFeedParser parsers;
    TParser *parser = nullptr;
    TFeedType type = TFeedType::xtUnknown;
};

// Fills a parameter and returns void because the ASSERT macros of GoogleTest can be used only in
// functions that return nothing. A failed ASSERT leaves this function but not its caller, which
// therefore has to look at parser itself.
void open(Opened &opened, const std::string &text)
{
    const int slot = opened.parsers.OpenData(text);
    ASSERT_GE(slot, 0) << text;
    opened.parser = &opened.parsers.Items(slot);
    // The type is detected from the text, not asked of the parser, so the check gets it as a value
    // of its own.
    opened.type = DetectFeedType(text);
}

// Reads the text, checks it under the given profiles and returns the findings. The parser is
// destroyed on return, so what callers read from a finding (rule, place, field, message) must not
// point into the feed.
std::vector<FeedFinding> check(const std::string &text, CheckProfiles profiles)
{
    Opened opened;
    open(opened, text);
    // Null after a failed open(). The empty list returned then looks like a clean feed, but the
    // test still fails, because the ASSERT in open() has already recorded it.
    if (!opened.parser)
        return {};
    // The dates that could not be read are passed separately, since the model has no value for
    // them; without them the check could not report a date such as "gestern".
    const FeedCheckInput input{opened.type, opened.parser->FeedInfos(), opened.parser->FeedItems(),
                               &opened.parser->UnreadDates()};
    return CheckFeed(input, profiles);
}

// Writes one line per finding with severity, rule, place and message. It serves as failure text,
// so that a failed expectation shows what the check found instead.
std::string describe(const std::vector<FeedFinding> &findings)
{
    std::string text;
    for (const FeedFinding &f : findings)
        text += std::string(SeverityName(f.Severity())) + " " + f.rule->id + " " + f.where + ": " +
                f.Message() + "\n";
    return text;
}

// Changes the first occurrence only, so the pattern must be long enough to hit the right place.
// The podcast has the title Hörzeit twice, for example; the case for the logo title adds the line
// break and the six blanks before <link>, which fit the logo and not the channel with its four.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    // An edit that matches nothing would leave the feed clean and test nothing, so it counts as a
    // failure. It is EXPECT and not ASSERT because this function returns a value; the text then
    // goes on unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// set() without arguments turns on every profile without naming them.
const CheckProfiles kAll = CheckProfiles().set();
const CheckProfiles kRssOnly = ProfileSet({CheckProfile::Rss});
const CheckProfiles kAppleOnly = ProfileSet({CheckProfile::Apple});

// A clean feed must give an empty list, so warnings and hints count as failures here too, not just
// errors.
TEST(FeedCheckClean, EveryTypeGivesNoFindingOfItsProfiles)
{
    // Checked under the RSS profile alone: the Apple profile reports any feed that is not a
    // podcast with apple-feed-type, as one of the broken cases shows for RSS 2.0.
    for (const char *text : {kCleanRss091, kCleanRss092, kCleanRss20}) {
        const auto findings = check(text, kRssOnly);
        EXPECT_TRUE(findings.empty()) << describe(findings);
    }
    // The podcast has to satisfy all profiles at once. Most broken cases start from it, and its
    // being clean is what ties their findings to the edit made.
    const auto findings = check(kCleanPodcast, kAll);
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// The profiles chosen when nobody names any: all of them for a podcast, RSS alone for the plain
// types.
TEST(FeedCheckClean, DefaultProfilesAreAllForAPodcastOnly)
{
    EXPECT_EQ(DefaultProfiles(TFeedType::xtPodcast), kAll);
    EXPECT_EQ(DefaultProfiles(TFeedType::xtRSS20), kRssOnly);
    EXPECT_EQ(DefaultProfiles(TFeedType::xtRSS091), kRssOnly);
}

// One row of the table: a clean feed, the edits that break it, and the finding they must lead to.
// A new rule can be covered by adding a row.
struct BrokenCase
{
    const char *name;
    const char *base;
    // Pairs of old and new text, applied in order, each to the result of the one before. The list
    // may be empty when the feed is wrong for the profile as it stands, as with RSS 2.0 under the
    // Apple profile.
    std::vector<std::pair<std::string, std::string>> edits;
    const char *rule;
    FindingSeverity severity;
    // A path in the manner of XPath. Entries count from 1 here, so item[2] is the entry with index
    // 1 in the model.
    const char *where;
    // The field the finding belongs to. It is empty for a finding about the whole feed, and it can
    // differ from the element's name: the length of an enclosure is EnclosureSize.
    const char *field;
    // Rows leave this out unless the result depends on the profile. The same doubled enclosure
    // address is an Apple error under all profiles and is looked for as an RSS warning under the
    // RSS profile.
    CheckProfiles profiles = kAll;
};

// The table is built on the first call, when the tests run, so the feeds it points to are already
// initialised. Later calls return the same table.
const std::vector<BrokenCase> &brokenCases()
{
    using S = FindingSeverity;
    // Limits are broken by the smallest step: 145 for a logo width of at most 144, 401 for a
    // height of at most 400, 101 characters for 100, 4001 bytes for 4000. In the last row the
    // title is split into two literals because a hex escape takes in every hex digit that follows;
    // written as one, the 1 would become part of \x96. The bytes C2 96 are U+0096 in UTF-8.
    static const std::vector<BrokenCase> cases = {
        // required elements
        {"channel title",
         kCleanRss20,
         {{"<title>Blog</title>", "<title></title>"}},
         "rss-title-missing",
         S::Error,
         "/rss/channel/title",
         "Title"},
        {"channel link",
         kCleanRss20,
         {{"<link>https://example.org/</link>", ""}},
         "rss-link-missing",
         S::Error,
         "/rss/channel/link",
         "Link"},
        {"channel description",
         kCleanRss20,
         {{"<description>Ein Blog.</description>", ""}},
         "rss-description-missing",
         S::Error,
         "/rss/channel/description",
         "Description"},
        {"entry without title and description",
         kCleanRss20,
         {{"<title>Eins</title>", ""},
          {"<description><![CDATA[<p>Mit <b>HTML</b>.</p>]]></description>", ""}},
         "rss-item-empty",
         S::Error,
         "/rss/channel/item[1]",
         "Title"},
        {"0.91 language",
         kCleanRss091,
         {{"<language>de-at</language>", ""}},
         "rss-language-missing",
         S::Error,
         "/rss/channel/language",
         "Language"},
        {"0.92 logo address",
         kCleanRss092,
         {{"<url>https://example.org/logo.gif</url>", ""}},
         "rss-image-url-missing",
         S::Error,
         "/rss/channel/image/url",
         "ImageURL"},
        {"logo title",
         kCleanPodcast,
         {{"<title>Hörzeit</title>\n      <link>", "<link>"}},
         "rss-image-title-missing",
         S::Error,
         "/rss/channel/image/title",
         "ImageTitle"},
        {"source address",
         kCleanRss092,
         {{"<source url=\"https://example.net/feed.xml\">", "<source>"}},
         "rss-source-url-missing",
         S::Error,
         "/rss/channel/item[1]/source/@url",
         "SourceURL"},
        {"Apple cover",
         kCleanPodcast,
         {{"<itunes:image>https://example.org/cover.jpg</itunes:image>", ""}},
         "apple-image-missing",
         S::Error,
         "/rss/channel/itunes:image/@href",
         "PodcastImage"},
        {"Apple category",
         kCleanPodcast,
         {{"<itunes:category text=\"Arts\"><itunes:category text=\"Books\" /></itunes:category>",
           ""}},
         "apple-category-missing",
         S::Error,
         "/rss/channel/itunes:category/@text",
         "PodcastCategory"},
        {"Apple language",
         kCleanPodcast,
         {{"<language>de</language>", ""}},
         "apple-language-missing",
         S::Error,
         "/rss/channel/language",
         "Language"},
        {"Apple episode title",
         kCleanPodcast,
         {{"<title>Folge 2</title>", ""}},
         "apple-item-title-missing",
         S::Error,
         "/rss/channel/item[2]/title",
         "Title"},
        {"Apple enclosure",
         kCleanPodcast,
         {{"<enclosure url=\"https://example.org/2.m4a\" length=\"2345678\" type=\"audio/x-m4a\" "
           "/>",
           ""}},
         "apple-enclosure-missing",
         S::Error,
         "/rss/channel/item[2]/enclosure",
         "EnclosureURL"},
        {"Apple author",
         kCleanPodcast,
         {{"<itunes:author>Anna Beispiel</itunes:author>", ""}},
         "apple-author-missing",
         S::Warning,
         "/rss/channel/itunes:author",
         "PodcastAuthor"},
        {"Apple episode GUID",
         kCleanPodcast,
         {{"<guid isPermaLink=\"true\">https://example.org/2</guid>", ""}},
         "apple-guid-missing",
         S::Warning,
         "/rss/channel/item[2]/guid",
         "GUID"},
        {"Apple reads podcasts only",
         kCleanRss20,
         {},
         "apple-feed-type",
         S::Error,
         "/rss",
         "",
         kAppleOnly},
        // dates
        {"unreadable entry date",
         kCleanPodcast,
         {{"<pubDate>Tue, 12 Feb 2008 14:30:00 +0100</pubDate>", "<pubDate>gestern</pubDate>"}},
         "rss-date-unreadable",
         S::Error,
         "/rss/channel/item[2]/pubDate",
         "pubDate"},
        {"unreadable channel date",
         kCleanPodcast,
         {{"<pubDate>Tue, 5 Feb 2008 14:30:00 +0100</pubDate>\n    <image>",
           "<pubDate>2008-02-05</pubDate>\n    <image>"}},
         "rss-date-nonstandard",
         S::Warning,
         "/rss/channel/pubDate",
         "pubDate"},
        {"unreadable build date",
         kCleanRss20,
         {{"<description>Ein Blog.</description>",
           "<description>Ein Blog.</description><lastBuildDate>bald</lastBuildDate>"}},
         "rss-date-unreadable",
         S::Error,
         "/rss/channel/lastBuildDate",
         "lastBuildDate"},
        {"empty date",
         kCleanRss20,
         {{"<comments>", "<pubDate></pubDate><comments>"}},
         "rss-date-empty",
         S::Warning,
         "/rss/channel/item[1]/pubDate",
         "pubDate"},
        // addresses
        {"relative link",
         kCleanRss20,
         {{"<link>https://example.org/</link>", "<link>/blog</link>"}},
         "rss-url-relative",
         S::Error,
         "/rss/channel/link",
         "Link"},
        {"host without scheme",
         kCleanPodcast,
         {{"<link>https://example.org/1</link>", "<link>example.org/1</link>"}},
         "rss-url-relative",
         S::Error,
         "/rss/channel/item[1]/link",
         "Link"},
        {"blank in address",
         kCleanPodcast,
         {{"https://example.org/1.mp3", "https://example.org/folge 1.mp3"}},
         "rss-url-blank",
         S::Error,
         "/rss/channel/item[1]/enclosure/@url",
         "EnclosureURL"},
        {"ftp address",
         kCleanRss20,
         {{"<comments>https://example.org/eins#kommentare</comments>",
           "<comments>ftp://example.org/k</comments>"}},
         "rss-url-scheme",
         S::Warning,
         "/rss/channel/item[1]/comments",
         "Comments"},
        {"cover address",
         kCleanPodcast,
         {{"<itunes:image>https://example.org/cover.jpg</itunes:image>",
           "<itunes:image>cover.jpg</itunes:image>"}},
         "apple-url-invalid",
         S::Error,
         "/rss/channel/itunes:image/@href",
         "PodcastImage"},
        {"cover format",
         kCleanPodcast,
         {{"cover.jpg", "cover.gif"}},
         "apple-image-format",
         S::Warning,
         "/rss/channel/itunes:image/@href",
         "PodcastImage"},
        // e-mail fields
        {"editor without address",
         kCleanPodcast,
         {{"redaktion@example.org (Redaktion)", "Die Redaktion"}},
         "rss-email-missing",
         S::Error,
         "/rss/channel/managingEditor",
         "managingEditor"},
        {"author without address",
         kCleanPodcast,
         {{"anna@example.org (Anna Beispiel)", "Anna Beispiel"}},
         "rss-email-missing",
         S::Error,
         "/rss/channel/item[1]/author",
         "Author"},
        // GUIDs and enclosures
        {"duplicate GUID",
         kCleanPodcast,
         {{"<guid isPermaLink=\"true\">https://example.org/2</guid>",
           "<guid isPermaLink=\"false\">hoerzeit-1</guid>"}},
         "rss-guid-duplicate",
         S::Error,
         "/rss/channel/item[2]/guid",
         "GUID"},
        {"permalink GUID that is no address",
         kCleanPodcast,
         {{"<guid isPermaLink=\"false\">hoerzeit-1</guid>",
           "<guid isPermaLink=\"true\">hoerzeit-1</guid>"}},
         "rss-guid-permalink",
         S::Error,
         "/rss/channel/item[1]/guid",
         "GUID"},
        {"entry without GUID",
         kCleanRss20,
         {{"<guid isPermaLink=\"true\">https://example.org/eins</guid>", ""}},
         "rss-guid-missing",
         S::Hint,
         "/rss/channel/item[1]/guid",
         "GUID"},
        {"duplicate enclosure for Apple",
         kCleanPodcast,
         {{"2.m4a", "1.mp3"}, {"audio/x-m4a", "audio/mpeg"}},
         "apple-enclosure-duplicate",
         S::Error,
         "/rss/channel/item[2]/enclosure/@url",
         "EnclosureURL"},
        {"duplicate enclosure for RSS",
         kCleanPodcast,
         {{"2.m4a", "1.mp3"}, {"audio/x-m4a", "audio/mpeg"}},
         "rss-enclosure-duplicate",
         S::Warning,
         "/rss/channel/item[2]/enclosure/@url",
         "EnclosureURL",
         kRssOnly},
        {"enclosure length not a number",
         kCleanPodcast,
         {{"length=\"1234567\"", "length=\"1,2 MB\""}},
         "rss-enclosure-length-number",
         S::Error,
         "/rss/channel/item[1]/enclosure/@length",
         "EnclosureSize"},
        {"enclosure length 0",
         kCleanPodcast,
         {{"length=\"1234567\"", "length=\"0\""}},
         "rss-enclosure-length-zero",
         S::Warning,
         "/rss/channel/item[1]/enclosure/@length",
         "EnclosureSize"},
        {"enclosure length 0 for Apple",
         kCleanPodcast,
         {{"length=\"1234567\"", "length=\"0\""}},
         "apple-enclosure-length",
         S::Error,
         "/rss/channel/item[1]/enclosure/@length",
         "EnclosureSize"},
        {"enclosure type not a media type",
         kCleanPodcast,
         {{"type=\"audio/mpeg\"", "type=\"mp3\""}},
         "rss-enclosure-type",
         S::Error,
         "/rss/channel/item[1]/enclosure/@type",
         "EnclosureType"},
        {"MP3 type on an M4A address",
         kCleanPodcast,
         {{"type=\"audio/x-m4a\"", "type=\"audio/mpeg\""}},
         "rss-enclosure-type-mismatch",
         S::Warning,
         "/rss/channel/item[2]/enclosure/@type",
         "EnclosureType"},
        {"type Apple does not take",
         kCleanPodcast,
         {{"2.m4a", "2.ogg"}, {"type=\"audio/x-m4a\"", "type=\"audio/ogg\""}},
         "apple-enclosure-type",
         S::Error,
         "/rss/channel/item[2]/enclosure/@type",
         "EnclosureType"},
        // podcast values
        {"duration with a unit",
         kCleanPodcast,
         {{"<itunes:duration>3725</itunes:duration>", "<itunes:duration>62 min</itunes:duration>"}},
         "apple-duration",
         S::Error,
         "/rss/channel/item[2]/itunes:duration",
         "PodcastDuration"},
        {"duration with 60 minutes",
         kCleanPodcast,
         {{"01:02:03", "01:60:03"}},
         "apple-duration",
         S::Error,
         "/rss/channel/item[1]/itunes:duration",
         "PodcastDuration"},
        {"old category",
         kCleanPodcast,
         {{"text=\"Arts\"", "text=\"Games &amp; Hobbies\""}},
         "apple-category-renamed",
         S::Error,
         "/rss/channel/itunes:category/@text",
         "PodcastCategory"},
        {"category not on the list",
         kCleanPodcast,
         {{"text=\"Arts\"", "text=\"Kunst\""}},
         "apple-category-unknown",
         S::Error,
         "/rss/channel/itunes:category/@text",
         "PodcastCategory"},
        {"HTML in the Apple author",
         kCleanPodcast,
         {{"<itunes:author>Anna Beispiel</itunes:author>",
           "<itunes:author>&lt;b&gt;Anna&lt;/b&gt;</itunes:author>"}},
         "apple-plain-text",
         S::Warning,
         "/rss/channel/itunes:author",
         "PodcastAuthor"},
        {"description above 4000 bytes",
         kCleanPodcast,
         {{"Die erste Folge.", std::string(4001, 'x')}},
         "apple-text-length",
         S::Error,
         "/rss/channel/item[1]/description",
         "Description"},
        // languages
        {"language not ISO 639",
         kCleanRss20,
         {{"<description>Ein Blog.</description>",
           "<description>Ein Blog.</description><language>deutsch</language>"}},
         "rss-language-invalid",
         S::Error,
         "/rss/channel/language",
         "Language"},
        {"unknown two-letter language",
         kCleanPodcast,
         {{"<language>de</language>", "<language>qq</language>"}},
         "rss-language-invalid",
         S::Error,
         "/rss/channel/language",
         "Language"},
        {"three-letter language",
         kCleanRss20,
         {{"<description>Ein Blog.</description>",
           "<description>Ein Blog.</description><language>deu</language>"}},
         "rss-language-three-letters",
         S::Warning,
         "/rss/channel/language",
         "Language"},
        // logo
        {"logo too wide",
         kCleanPodcast,
         {{"<width>144</width>", "<width>145</width>"}},
         "rss-image-width",
         S::Error,
         "/rss/channel/image/width",
         "ImageWidth"},
        {"logo too high",
         kCleanPodcast,
         {{"<height>144</height>", "<height>401</height>"}},
         "rss-image-height",
         S::Error,
         "/rss/channel/image/height",
         "ImageHeight"},
        {"logo width not a number",
         kCleanPodcast,
         {{"<width>144</width>", "<width>144px</width>"}},
         "rss-image-size-number",
         S::Error,
         "/rss/channel/image/width",
         "ImageWidth"},
        // RSS 0.91 limits
        {"0.91 title above 100 characters",
         kCleanRss091,
         {{"<title>Eins</title>", "<title>" + std::string(101, 'x') + "</title>"}},
         "rss-length-limit",
         S::Error,
         "/rss/channel/item[1]/title",
         "Title"},
        // control characters
        {"C1 control character",
         kCleanPodcast,
         {{"<title>Folge 1</title>", "<title>Folge\xC2\x96"
                                     "1</title>"}},
         "rss-c1-character",
         S::Warning,
         "/rss/channel/item[1]/title",
         "Title"},
    };
    return cases;
}

// Asks that the expected finding is present, not that it is the only one, because one fault can
// break several rules: a length of 0 gives an RSS warning and an Apple error, and each has its own
// row.
TEST(FeedCheckBroken, EachCaseGivesItsFindingAtItsPlace)
{
    for (const BrokenCase &c : brokenCases()) {
        // All rows fail at the same source lines, so without the trace a failure would not tell
        // which row it came from.
        SCOPED_TRACE(c.name);
        std::string text = c.base;
        // The order counts when edits build on each other. The duplicate enclosure takes two
        // steps: the address becomes that of the first entry, then the type is changed along with
        // it, so that no mismatch of type and address is added.
        for (const auto &[from, to] : c.edits)
            text = replaced(text, from, to);
        const auto findings = check(text, c.profiles);
        const auto found =
            std::find_if(findings.begin(), findings.end(), [&](const FeedFinding &f) {
                // Compared as a string_view to compare the characters; two const char pointers
                // would compare their addresses.
                return std::string_view(f.rule->id) == c.rule;
            });
        // ASSERT, because found is dereferenced below and must not be the end of the list. It
        // leaves the whole test, so the rows after a missing finding are not run.
        ASSERT_NE(found, findings.end()) << "missing " << c.rule << " in\n" << describe(findings);
        EXPECT_EQ(found->Severity(), c.severity);
        EXPECT_EQ(found->where, c.where);
        EXPECT_EQ(found->field, c.field);
    }
}

// A message has to quote the value as it stands in the feed, in German quotation marks, so that
// the user can find it.
TEST(FeedCheckBroken, MessagesNameTheValue)
{
    const std::string text = replaced(kCleanPodcast, "length=\"1234567\"", "length=\"1,2 MB\"");
    const auto findings = check(text, kRssOnly);
    // Exactly one finding: a length that is no number must not be reported as 0 or as missing as
    // well.
    ASSERT_EQ(findings.size(), 1u) << describe(findings);
    EXPECT_NE(findings[0].Message().find("„1,2 MB“"), std::string::npos) << findings[0].Message();
    // The index counts from 0, while the path of the same finding says item[1].
    EXPECT_EQ(findings[0].item, 0);
}

// An empty field is one finding that says it is empty, not a value called wrong twice.
TEST(FeedCheckBroken, AnEmptyEnclosureFieldIsOneFinding)
{
    // The rules expected here are the "missing" ones, although the attribute is still there: an
    // empty value counts as none.
    const std::pair<const char *, const char *> cases[] = {
        {"type=\"audio/mpeg\"", "rss-enclosure-type-missing"},
        {"length=\"1234567\"", "rss-enclosure-length-missing"},
    };
    for (const auto &[attribute, rule] : cases) {
        SCOPED_TRACE(rule);
        // Takes the characters before the equals sign. For type="audio/mpeg" that sign is at
        // position 4, which gives the name type, and the edit below turns the attribute into
        // type="".
        const std::string name(attribute, std::string_view(attribute).find('='));
        const std::string text = replaced(kCleanPodcast, attribute, name + "=\"\"");
        const auto findings = check(text, kAll);
        // Checked with all profiles on, so an Apple rule may not add a second finding to the RSS
        // one for the same empty field.
        ASSERT_EQ(findings.size(), 1u) << describe(findings);
        EXPECT_EQ(std::string_view(findings[0].rule->id), rule);
        // An empty pair of quotation marks would mean that the empty value had been put into a
        // message made for wrong values.
        EXPECT_EQ(findings[0].Message().find("„“"), std::string::npos) << findings[0].Message();
    }
}

// The type decides which fields are looked at, not what the parser has read from the text.
TEST(FeedCheckBroken, OnlyWhatTheTypeWritesIsChecked)
{
    // RSS 0.91 writes no GUID, no author and no enclosure: their values do not count.
    const std::string text = replaced(
        kCleanRss091, "<link>https://example.org/1</link>",
        "<link>https://example.org/1</link><author>Anna</author><guid isPermaLink=\"true\">x</guid>"
        "<enclosure url=\"a b\" length=\"x\" type=\"y\" />");
    // In a type that writes these fields, the blank in the address, the length x, the type y, the
    // author without an address and the permalink GUID x would each break a rule.
    const auto findings = check(text, kRssOnly);
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// The limit concerns the feed as a whole, so its place is the channel and not the first entry too
// many.
TEST(FeedCheckBroken, MoreThanFifteenEntriesInRss091)
{
    std::string items;
    // The sample already has an entry, so these 16 make 17 in all, above the limit of 15.
    for (int i = 0; i < 16; ++i)
        items += "<item><title>T</title><link>https://example.org/</link></item>";
    const std::string text = replaced(kCleanRss091, "</channel>", items + "</channel>");
    const auto findings = check(text, kRssOnly);
    // Guards the access to the first finding below. The number of findings is left open; the test
    // only asks that the limit is reported first.
    ASSERT_FALSE(findings.empty());
    EXPECT_STREQ(findings[0].rule->id, "rss-item-limit");
    EXPECT_EQ(findings[0].where, "/rss/channel");
}

// Follows one unreadable date through changes to the model: reported at first, still reported
// after the entries swap places, gone once the entry has a date.
TEST(FeedCheckBroken, ADateSetSinceIsNoLongerReported)
{
    // Opened here and not through check(), because the model has to be changed between checks and
    // the parser must live that long.
    TFeedParser parsers;
    const std::string text =
        replaced(kCleanPodcast, "<pubDate>Tue, 12 Feb 2008 14:30:00 +0100</pubDate>",
                 "<pubDate>gestern</pubDate>");
    TParser &parser = parsers.Items(parsers.OpenData(text));
    // Built once and used for three checks. The later checks see the changed entries, so the input
    // must refer to the model and not hold a copy of it.
    FeedCheckInput input{TFeedType::xtPodcast, parser.FeedInfos(), parser.FeedItems(),
                         &parser.UnreadDates()};
    // The date that cannot be read is an error; this makes sure there is something to follow
    // before the model changes.
    ASSERT_TRUE(HasError(CheckFeed(input, kRssOnly)));
    parser.FeedItems().Exchange(0, 1); // the note follows the entry
    auto findings = CheckFeed(input, kRssOnly);
    // One finding, now at item[1]. If the note were kept by position, it would stay at item[2] and
    // blame an entry whose date is fine.
    ASSERT_EQ(findings.size(), 1u) << describe(findings);
    EXPECT_EQ(findings[0].where, "/rss/channel/item[1]/pubDate");
    // Entry 0 is the one with the unreadable date since the exchange. The test leaves the note
    // itself alone, so a date in the model is enough to silence it.
    parser.FeedItems().Items(0).pubDate = 39483.5;
    findings = CheckFeed(input, kRssOnly);
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

// Values put into the model after parsing are checked as well, not just what came from the text.
TEST(FeedCheckBroken, ControlCharactersTypedIntoTheModel)
{
    // XML cannot carry them, so they come from pasted text, not from a file.
    TFeedParser parsers;
    TParser &parser = parsers.Items(parsers.OpenData(kCleanPodcast));
    // \f is the form feed, code 0x0C, which the finding has to name as U+000C.
    parser.FeedInfos().Description = "Gespr\fäche";
    parser.FeedItems().Items(1).Category.push_back("Kunst");
    // The hex escape ends after 01 because the bytes of ü are no hex digits. The harmless "Kunst"
    // goes in first, so the faulty category is the second one and the path must say category[2].
    parser.FeedItems().Items(1).Category.push_back("B\x01ücher");
    // The list of unread dates is left out here; the check works without it.
    const FeedCheckInput input{TFeedType::xtPodcast, parser.FeedInfos(), parser.FeedItems()};
    const auto findings = CheckFeed(input, kRssOnly);
    // One finding for each faulty value, the channel before the entries; the two comparisons by
    // index below rely on that order.
    ASSERT_EQ(findings.size(), 2u) << describe(findings);
    EXPECT_STREQ(findings[0].rule->id, "rss-control-character");
    EXPECT_EQ(findings[0].where, "/rss/channel/description");
    EXPECT_EQ(findings[0].arguments.at(0), "U+000C");
    EXPECT_EQ(findings[1].where, "/rss/channel/item[2]/category[2]");
}

// The id is how a rule is looked up and named, so a second rule with the same id could not be told
// from the first.
TEST(FeedCheckRules, EveryRuleHasAUniqueIdOfItsProfile)
{
    std::set<std::string> ids;
    for (const CheckRule &rule : CheckRules()) {
        // insert gives false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(rule.id).second) << rule.id;
        // rfind with start position 0 can match at the very beginning only, so this asks whether
        // the id starts with the name of its profile, as rss-title-missing starts with rss.
        EXPECT_EQ(std::string(rule.id).rfind(ProfileName(rule.profile), 0), 0u) << rule.id;
        // Compares addresses: the lookup has to return the entry of the table itself. CheckRules()
        // must therefore give access to one lasting table and not build a new one on each call.
        EXPECT_EQ(FindCheckRule(rule.id), &rule);
    }
}

TEST(FeedCheckRules, ArgumentsAreFilledInOnePass)
{
    // The first argument is itself "%2". Filling in one argument after the other would replace it
    // again and give „b“ und b. Arguments hold values from the feed, so such text can occur.
    EXPECT_EQ(FillCheckMessage("„%1“ und %2", {"%2", "b"}), "„%2“ und b");
    // A percent sign without a number after it is plain text and stays.
    EXPECT_EQ(FillCheckMessage("100 %", {}), "100 %");
}

// Tells apart addresses that are fine, that lack a scheme or a host, that have another scheme, and
// that contain a blank.
TEST(FeedCheckValues, Addresses)
{
    EXPECT_EQ(JudgeUrl("https://example.org"), UrlVerdict::Ok);
    // The scheme is compared without regard to case; port, query and fragment are allowed.
    EXPECT_EQ(JudgeUrl("HTTP://example.org:8080/a?b#c"), UrlVerdict::Ok);
    EXPECT_EQ(JudgeUrl("https://user@example.org/"), UrlVerdict::Ok);
    // The colons inside the brackets belong to the IPv6 address; only the one after the bracket
    // starts the port.
    EXPECT_EQ(JudgeUrl("https://[::1]:80/"), UrlVerdict::Ok);
    // A scheme alone is not enough: without a host, or without the two slashes as in the next
    // line, the address counts as relative.
    EXPECT_EQ(JudgeUrl("https:///pfad"), UrlVerdict::Relative);
    EXPECT_EQ(JudgeUrl("https:example.org"), UrlVerdict::Relative);
    EXPECT_EQ(JudgeUrl("//example.org/a"), UrlVerdict::Relative);
    EXPECT_EQ(JudgeUrl("www.example.org"), UrlVerdict::Relative);
    EXPECT_EQ(JudgeUrl("mailto:a@example.org"), UrlVerdict::OtherScheme);
    EXPECT_EQ(JudgeUrl("https://example.org/a b"), UrlVerdict::Blank);
    // The blank in front is reported as a blank. Looking for the scheme first would find none at
    // the start and call the address relative, which would mislead the user.
    EXPECT_EQ(JudgeUrl(" https://example.org/"), UrlVerdict::Blank);
    // Query and fragment are cut off before the last dot is looked for, otherwise the result would
    // be m4a. It comes back in lower case, ready to be compared.
    EXPECT_EQ(UrlExtension("https://example.org/a/b.MP3?x=1.m4a#t"), "mp3");
    // A dot counts in the last part of the path only, so neither a directory such as a.b nor, in
    // the next line, the end of a host name is taken for an extension.
    EXPECT_EQ(UrlExtension("https://example.org/a.b/c"), "");
    EXPECT_EQ(UrlExtension("https://cdn.example.org"), "");
}

// Two questions: whether a text contains an address somewhere, as the RSS person fields need, and
// whether it is an address and nothing else.
TEST(FeedCheckValues, EmailFields)
{
    EXPECT_TRUE(ContainsEmailAddress("redaktion@example.org (Redaktion)"));
    EXPECT_TRUE(ContainsEmailAddress("Redaktion <redaktion@example.org>"));
    EXPECT_FALSE(ContainsEmailAddress("Redaktion"));
    EXPECT_FALSE(ContainsEmailAddress("@example"));
    // The part after the @ needs a dot, so a bare host name does not count.
    EXPECT_FALSE(ContainsEmailAddress("a@localhost"));
    EXPECT_TRUE(IsEmailAddress("a.b@example.org"));
    // The comment in brackets is fine for the first function, but this one demands that the whole
    // text is the address.
    EXPECT_FALSE(IsEmailAddress("a@example.org (A)"));
    EXPECT_FALSE(IsEmailAddress("a@@example.org"));
}

TEST(FeedCheckValues, LanguagesDurationsNumbersAndTypes)
{
    EXPECT_EQ(JudgeLanguage("de"), LanguageVerdict::Ok);
    // Case does not matter, and in the next line the region may be a number of three digits
    // instead of two letters.
    EXPECT_EQ(JudgeLanguage("EN-us"), LanguageVerdict::Ok);
    EXPECT_EQ(JudgeLanguage("es-419"), LanguageVerdict::Ok);
    EXPECT_EQ(JudgeLanguage("deu"), LanguageVerdict::ThreeLetter);
    // The separator is the hyphen, so the underscore of locale names is wrong. A hyphen with
    // nothing after it is wrong too.
    EXPECT_EQ(JudgeLanguage("de_DE"), LanguageVerdict::Invalid);
    EXPECT_EQ(JudgeLanguage("de-"), LanguageVerdict::Invalid);
    // Has the right form but is not a known code: two letters are looked up and not just counted.
    EXPECT_EQ(JudgeLanguage("xx"), LanguageVerdict::Invalid);
    // A plain number is a count of seconds, so 3725 stands for 1:02:05. Hours have no upper limit,
    // and the first part may have a single digit.
    for (const char *ok : {"0", "3725", "5:07", "59:59", "1:02:03", "100:00:00"})
        EXPECT_TRUE(IsPodcastDuration(ok)) << ok;
    // Every part after the first needs two digits, which rules out 1:2 and 60:00:5. Minutes after
    // hours end at 59, there are at most three parts, and blanks or fractions are not accepted.
    for (const char *bad :
         {"", "1:2", "60:00:5", "1:60:00", "1:00:00:00", "123:00", "1.5", " 60", ":30"})
        EXPECT_FALSE(IsPodcastDuration(bad)) << bad;
    // Leading zeros do no harm, but 000 is refused although it consists of digits: the value must
    // be above 0.
    EXPECT_TRUE(IsPositiveInteger("007"));
    EXPECT_FALSE(IsPositiveInteger("000"));
    EXPECT_FALSE(IsPositiveInteger("-1"));
    EXPECT_TRUE(IsMediaType("audio/mpeg"));
    EXPECT_TRUE(IsMediaType("video/mp4; codecs=\"avc1\""));
    EXPECT_FALSE(IsMediaType("mp3"));
    // The part before the slash has to be a known one, so a value of the right form can still be
    // wrong; the part after it must not be empty.
    EXPECT_FALSE(IsMediaType("sound/mpeg"));
    EXPECT_FALSE(IsMediaType("audio/"));
    // Drops the parameters and the blank before the semicolon and makes the rest lower case, so
    // that types can be compared directly.
    EXPECT_EQ(BareMediaType("Audio/MPEG ; x=1"), "audio/mpeg");
}

TEST(FeedCheckValues, Rfc822Dates)
{
    // Weekday and seconds may be missing, the year may have two digits, the zone may be a name or
    // an offset, and case and blanks at the ends do not matter.
    for (const char *ok : {"Tue, 5 Feb 2008 14:30:00 +0100", "5 Feb 08 14:30 GMT",
                           "tue, 05 feb 2008 14:30:00 Z", " Sat, 30 Dec 1899 12:00:00 -0000 "})
        EXPECT_TRUE(IsRfc822Date(ok)) << ok;
    // One deviation each, such as a missing time or zone, no comma after the weekday, hour 24, or
    // a colon in the offset. The date 2008-02-05 is refused here and gives rss-date-nonstandard in
    // the table of broken feeds, while "gestern" gives rss-date-unreadable: this function judges
    // the form, not whether the date can be understood.
    for (const char *bad :
         {"", "2008-02-05", "Tue, 5 Feb 2008", "Tue 5 Feb 2008 14:30:00 +0100",
          "5 Feb 2008 14:30:00", "5 Feb 2008 24:00:00 +0100", "5 Febr 2008 14:30 GMT",
          "5 Feb 2008 14:30:00 +01:00", "05-Feb-08 14:30:00 +0100"})
        EXPECT_FALSE(IsRfc822Date(bad)) << bad;
}

TEST(FeedCheckValues, ControlCharacters)
{
    // Tab, line feed and carriage return are allowed in XML and must not be found; npos as
    // position means that there is nothing to report.
    EXPECT_EQ(FindControlCharacter("Tab\tund\r\nZeile").position, std::string_view::npos);
    // The UTF-8 bytes of these characters include values from 80 to 9F, such as C3 9F for ß. The
    // search must decode whole characters, or it would take such bytes for C1 control characters.
    EXPECT_EQ(FindControlCharacter("Größe – „x“").position, std::string_view::npos);
    EXPECT_EQ(FindControlCharacter("a\x0c").code, 0x0cu);
    // C2 85 decodes to 0x85: the low bits 2 of the first byte, shifted by six, give 0x80, and the
    // second byte adds 5.
    EXPECT_EQ(FindControlCharacter("a\xC2\x85").code, 0x85u);
    // EF BF BF is U+FFFF, which XML does not allow either although it is no control character.
    EXPECT_EQ(FindControlCharacter("a\xEF\xBF\xBF").code, 0xFFFFu);
}

} // namespace

// Faults the parser mends while reading must not pass silently, since saving writes the mended
// text. They belong to an entry like other findings, but their place is a line and column of the
// source.
TEST(FeedCheckRepairs, EachRepairIsAWarningAtItsEntryAndItsPlace)
{
    TFeedParser parser;
    // The text has three faults: a bare & in the channel title, an entity XML does not know, and
    // an end tag that does not fit. The last two are in the second entry. OpenData still gives
    // slot 0, so the feed counts as read.
    ASSERT_EQ(parser.OpenData("<rss version=\"2.0\"><channel><title>A & B</title>\n"
                              "<item><title>eins</title></item>\n"
                              "<item><title>zwei&hellip;</titel></item>\n"
                              "</channel></rss>"),
              0);
    TParser &feed = parser.Items(0);
    // Checks the feed anew on each call and captures it by reference, so a call after a change
    // shows the new state.
    auto repairFindings = [&] {
        std::vector<FeedFinding> found;
        for (FeedFinding &f : CheckFeed(CheckInputOf(feed), ProfileSet({CheckProfile::Rss}))) {
            // The other findings are left out because this short feed also lacks a link and a
            // description.
            if (std::string(f.rule->id) == "rss-xml-repaired")
                found.push_back(std::move(f));
        }
        return found;
    };
    // The tests below rely on the order of the faults in the text: the channel title first, then
    // the two in the second entry.
    std::vector<FeedFinding> findings = repairFindings();
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_EQ(findings[0].Severity(), FindingSeverity::Warning);
    // -1 means that the finding belongs to the channel and not to an entry.
    EXPECT_EQ(findings[0].item, -1);
    // Lines and columns count from 1. Before the & stand 19 characters of the rss tag, 9 of
    // channel, 7 of title, then A and a blank: 37 in all, so the & is in column 38.
    EXPECT_EQ(findings[0].where, "Zeile 1, Spalte 38");
    EXPECT_EQ(findings[0].Message(), "Beim Lesen repariert (ein „&“, das keinen Verweis beginnt): "
                                     "„&“ wurde zu „&amp;“. Gespeichert wird die reparierte "
                                     "Fassung.");
    EXPECT_EQ(findings[1].item, 1);
    EXPECT_EQ(findings[2].item, 1);
    // The repair is there for this kind of finding; ASSERT keeps the next line from reading one
    // that is missing.
    ASSERT_TRUE(findings[2].repair);
    EXPECT_EQ(findings[2].repair->kind, XmlRepairKind::EndTag);

    // The entry is found where it moved to; a deleted one takes its repairs along.
    feed.FeedItems().Exchange(0, 1);
    findings = repairFindings();
    ASSERT_EQ(findings.size(), 3u);
    // The repairs moved with their entry from index 1 to 0, while the count stays at three.
    EXPECT_EQ(findings[1].item, 0);
    feed.FeedItems().Delete(0);
    // The entry deleted was the repaired one, now at index 0, and with it go its two repairs. The
    // one in the channel title is left.
    EXPECT_EQ(repairFindings().size(), 1u);

    // Saved where it lives, the file holds no faults any more.
    feed.ForgetRepairs();
    // The repair of the channel title is gone as well, although the model was not changed in
    // between; the repairs are a record of the reading and not of the content.
    EXPECT_TRUE(repairFindings().empty());
}
