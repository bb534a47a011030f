// Values written back as they were read while the user leaves them alone: dates in their
// own zone, empty dates and flags, isPermaLink in the file's spelling.

#include "model/feed_dates.h"
#include "model/feed_parser.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace castrel;
using test::ScopedTimeZone;

namespace {

// Berlin with its real rules: summer from the last Sunday of March to the last of October.
const char *const kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Declares the itunes and podcast prefixes, since elements using them would not be well-formed
// with namespaces otherwise. There is no item or title unless the caller passes one.
std::string rss(const std::string &channel)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\" "
           "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" "
           "xmlns:podcast=\"https://podcastindex.org/namespace/1.0\"><channel>" +
           channel + "</channel></rss>";
}

// Returns the text after the first open mark up to the next close mark. Later occurrences are not
// seen, so callers that want an item's element cut the text at the item first.
std::string between(const std::string &text, const std::string &open, const std::string &close)
{
    const auto start = text.find(open);
    // A value no test expects, so a missing element shows plainly in the failure message.
    if (start == std::string::npos)
        return "(missing)";
    const auto end = text.find(close, start + open.size());
    return text.substr(start + open.size(), end - start - open.size());
}

// Turns a date into fixed-width text, so a failed comparison shows both times legibly. It prints
// the decoded fields as they are and converts no zone.
std::string partsText(TDateTime value)
{
    const DateTimeParts p = DecodeDateTime(value);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    return buffer;
}

} // namespace

// A date is shown in the user's zone but written in the zone it was read in. "10:00:00 EST" is
// 15:00 UTC, so the list shows 17:00 in Berlin's summer, and the file again gets 10:00 with -0500.
TEST(WrittenAsRead, DatesKeepTheZoneTheyWereReadIn)
{
    ScopedTimeZone zone(kBerlin);
    // The instant and offset survive, not the spelling: zone names become numeric offsets, -0000
    // becomes +0000, and an ISO 8601 date is written in the RFC 822 form.
    const struct
    {
        const char *read;
        const char *local; // in the editor's list
        const char *written;
    } cases[] = {
        {"Tue, 15 Jul 2025 10:00:00 +0200", "2025-07-15 10:00:00",
         "Tue, 15 Jul 2025 10:00:00 +0200"},
        {"Tue, 14 Jan 2025 10:00:00 +0100", "2025-01-14 10:00:00",
         "Tue, 14 Jan 2025 10:00:00 +0100"},
        {"Tue, 15 Jul 2025 10:00:00 EST", "2025-07-15 17:00:00", "Tue, 15 Jul 2025 10:00:00 -0500"},
        {"Tue, 15 Jul 2025 10:00:00 PDT", "2025-07-15 19:00:00", "Tue, 15 Jul 2025 10:00:00 -0700"},
        {"Tue, 14 Jan 2025 10:00:00 CET", "2025-01-14 10:00:00", "Tue, 14 Jan 2025 10:00:00 +0100"},
        {"Tue, 15 Jul 2025 10:00:00 UT", "2025-07-15 12:00:00", "Tue, 15 Jul 2025 10:00:00 +0000"},
        {"Tue, 15 Jul 2025 10:00:00 GMT", "2025-07-15 12:00:00", "Tue, 15 Jul 2025 10:00:00 +0000"},
        {"Tue, 15 Jul 2025 10:00:00 -0000", "2025-07-15 12:00:00",
         "Tue, 15 Jul 2025 10:00:00 +0000"},
        {"Tue, 15 Jul 2025 10:00:00 R", "2025-07-15 07:00:00", // military: 5 hours east
         "Tue, 15 Jul 2025 10:00:00 +0500"},
        {"Tue, 15 Jul 2025 10:00:00 +0530", "2025-07-15 06:30:00",
         "Tue, 15 Jul 2025 10:00:00 +0530"},
        {"2025-07-15T10:00:00-04:00", "2025-07-15 16:00:00", "Tue, 15 Jul 2025 10:00:00 -0400"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.read);
        TFeedParser parser;
        // The same date goes into the channel and the item, because both must keep it.
        ASSERT_EQ(parser.OpenData(rss("<pubDate>" + std::string(c.read) +
                                      "</pubDate><item><title>t</title><pubDate>" + c.read +
                                      "</pubDate></item>")),
                  0);
        TParser &feed = parser.Items(0);
        EXPECT_EQ(partsText(feed.FeedInfos().pubDate), c.local);
        EXPECT_EQ(partsText(feed.FeedItems().Items(0).pubDate), c.local);
        const std::string written = feed.SaveToString();
        EXPECT_EQ(between(written, "<pubDate>", "<"), c.written);
        // Starts at the item, as a search from the beginning would find the channel's date again.
        EXPECT_EQ(between(written.substr(written.find("<item>")), "<pubDate>", "<"), c.written);
    }
}

// Once the user sets a date, the offset read from the file no longer applies. Both dates came in
// as EST, and neither may go out with -0500.
TEST(WrittenAsRead, DatesTheUserSetsCarryTheirOwnOffset)
{
    ScopedTimeZone zone(kBerlin);
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(rss("<pubDate>Tue, 15 Jul 2025 10:00:00 EST</pubDate>"
                                  "<lastBuildDate>Tue, 15 Jul 2025 10:00:00 EST</lastBuildDate>")),
              0);
    TFeed &channel = parser.Items(0).FeedInfos();
    // Summer and winter in the user's zone, each with its own offset, whatever today is.
    channel.pubDate = EncodeDateTime({2025, 7, 20, 9, 30, 0, 0});
    // December falls in winter time, so +0100 is expected here beside +0200 for July. The offset
    // has to come from the date itself.
    channel.lastBuildDate = EncodeDateTime({2025, 12, 20, 9, 30, 0, 0});
    const std::string written = parser.Items(0).SaveToString();
    EXPECT_EQ(between(written, "<pubDate>", "<"), "Sun, 20 Jul 2025 09:30:00 +0200");
    EXPECT_EQ(between(written, "<lastBuildDate>", "<"), "Sat, 20 Dec 2025 09:30:00 +0100");

    // Nested in the Berlin zone. Objects are destroyed in reverse order, so Berlin is restored
    // first and then the zone the process started with.
    ScopedTimeZone utc(test::kUtc);
    // The same clock time now carries +0000: the offset is worked out from the zone in force at
    // the call, not stored with the value.
    EXPECT_EQ(DateTimeToRFC822(EncodeDateTime({2025, 7, 20, 9, 30, 0, 0})),
              "Sun, 20 Jul 2025 09:30:00 +0000");
}

// An empty date reads as 0, which stands for no date, and is still written back as an empty
// element. Both spellings in the file come out in the short form.
TEST(WrittenAsRead, EmptyDatesStayEmpty)
{
    for (const char *markup : {"<pubDate/>", "<pubDate></pubDate>"}) {
        SCOPED_TRACE(markup);
        TFeedParser parser;
        ASSERT_EQ(parser.OpenData(rss(std::string(markup) +
                                      "<lastBuildDate></lastBuildDate>"
                                      "<item><title>t</title>" +
                                      markup + "</item>")),
                  0);
        TParser &feed = parser.Items(0);
        EXPECT_EQ(feed.FeedInfos().pubDate, 0);
        EXPECT_EQ(feed.FeedInfos().lastBuildDate, 0);
        EXPECT_EQ(feed.FeedItems().Items(0).pubDate, 0);
        // The channel's two dates and the item's one.
        EXPECT_EQ(feed.UnreadDates().size(), 3u); // for the check, which names them
        const std::string written = feed.SaveToString();
        EXPECT_NE(written.find("<pubDate />"), std::string::npos) << written;
        EXPECT_NE(written.find("<lastBuildDate />"), std::string::npos) << written;
        // Searching from the item on keeps the channel's empty pubDate from satisfying this check.
        EXPECT_NE(written.find("<pubDate />", written.find("<item>")), std::string::npos)
            << written;
        // A date the user sets replaces the empty element.
        feed.FeedInfos().pubDate = EncodeDateTime({2025, 1, 2, 3, 4, 5, 0});
        // The text looked for ends before the offset, because this test sets no time zone and the
        // offset depends on the machine.
        EXPECT_NE(feed.SaveToString().find("<pubDate>Thu, 2 Jan 2025 03:04:05"), std::string::npos);
    }
    // An empty dc:date stays the node it is, with no pubDate beside it.
    TFeedParser parser;
    // The dc prefix is declared on the item itself, as the helper does not declare it.
    ASSERT_EQ(parser.OpenData(rss("<item xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                                  "<title>t</title><dc:date/></item>")),
              0);
    const std::string written = parser.Items(0).SaveToString();
    EXPECT_EQ(written.find("<pubDate"), std::string::npos) << written;
    EXPECT_NE(written.find("<dc:date />"), std::string::npos) << written;
}

// A guid counts as a permalink without the attribute and also with an empty one; "false" in either
// case turns it off. While the flag is unchanged, the start tag is written back exactly as it was,
// including a missing attribute.
TEST(WrittenAsRead, IsPermaLinkInAnyLetterCase)
{
    const struct
    {
        const char *attribute;
        bool permaLink;
        const char *written; // the guid's start tag as written
    } cases[] = {
        {"", true, "<guid>"},
        {" isPermaLink=\"true\"", true, "<guid isPermaLink=\"true\">"},
        {" isPermaLink=\"TRUE\"", true, "<guid isPermaLink=\"TRUE\">"},
        {" isPermaLink=\"True\"", true, "<guid isPermaLink=\"True\">"},
        {" isPermaLink=\"\"", true, "<guid isPermaLink=\"\">"},
        {" isPermaLink=\"false\"", false, "<guid isPermaLink=\"false\">"},
        {" isPermaLink=\"FALSE\"", false, "<guid isPermaLink=\"FALSE\">"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.attribute);
        TFeedParser parser;
        ASSERT_EQ(parser.OpenData(rss("<item><guid" + std::string(c.attribute) +
                                      ">http://example.org/1</guid></item>")),
                  0);
        TFeedItem &item = parser.Items(0).FeedItems().Items(0);
        EXPECT_EQ(item.GUIDIsPermaLink, c.permaLink);
        EXPECT_NE(parser.Items(0).SaveToString().find(c.written), std::string::npos);
        // Changed by the user, it is written in the plain form.
        item.GUIDIsPermaLink = !item.GUIDIsPermaLink;
        // The flipped flag no longer matches what was read, so the old spelling is dropped: "TRUE"
        // becomes "false" and "FALSE" becomes "true", in lower case. A guid without the attribute
        // gains one.
        EXPECT_NE(parser.Items(0).SaveToString().find(item.GUIDIsPermaLink
                                                          ? "<guid isPermaLink=\"true\">"
                                                          : "<guid isPermaLink=\"false\">"),
                  std::string::npos);
    }
}

// An empty flag reads as not set, the same as a missing one, but its element must not vanish on
// saving.
TEST(WrittenAsRead, EmptyFlagElementsStay)
{
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(rss("<itunes:block/><itunes:complete></itunes:complete>"
                                  "<podcast:locked/><item><title>t</title><itunes:block/></item>")),
              0);
    TParser &feed = parser.Items(0);
    EXPECT_FALSE(feed.FeedInfos().PodcastBlock);
    EXPECT_FALSE(feed.FeedInfos().PodcastComplete);
    EXPECT_FALSE(feed.FeedInfos().PodcastLocked);
    const std::string written = feed.SaveToString();
    for (const char *element : {"<itunes:block />", "<itunes:complete />", "<podcast:locked />"})
        EXPECT_NE(written.find(element), std::string::npos) << element << '\n' << written;
    // Looks from the item on, since the channel has an empty block element of its own.
    EXPECT_NE(written.find("<itunes:block />", written.find("<item>")), std::string::npos);
    // Set by the user, the flag is written as it always is.
    feed.FeedInfos().PodcastBlock = true;
    // The value replaces the empty element, so "yes" stands where the file had nothing.
    feed.FeedInfos().PodcastLocked = true;
    const std::string set = feed.SaveToString();
    EXPECT_NE(set.find("<itunes:block>yes</itunes:block>"), std::string::npos) << set;
    EXPECT_NE(set.find("<podcast:locked>yes</podcast:locked>"), std::string::npos) << set;
}
