// What changes for listeners between a published feed and the one replacing it.

#include "model/feed_comparison.h"
#include "model/feed_parser.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

using namespace castrel;
using castrel::test::dataPath;
using castrel::test::readFile;

namespace {

// Runs pairs of feeds through the comparison and checks the result as text. Each pair is parsed
// into two parsers, compared, and flattened into one line per change, so a single string
// comparison covers kind, risk, values and order, and shows missing as well as surplus changes.
// One pair of data files produces each kind of change; small feeds built in code then cover how
// episodes are matched and which channel changes are risky.
const char *kindName(FeedChangeKind kind)
{
    switch (kind) {
    case FeedChangeKind::Channel:
        return "channel";
    case FeedChangeKind::GuidChanged:
        return "guid";
    case FeedChangeKind::Removed:
        return "removed";
    case FeedChangeKind::EnclosureChanged:
        return "enclosure";
    case FeedChangeKind::Redated:
        return "redated";
    case FeedChangeKind::Added:
        return "added";
    }
    return "?";
}

// One line per change: kind, risk, what it concerns, old and new value.
std::string lines(const FeedComparison &comparison)
{
    std::string text;
    for (const FeedChange &c : comparison.changes) {
        text += kindName(c.kind);
        text += c.risky ? " ! " : " - ";
        if (c.kind == FeedChangeKind::Channel)
            text += ChannelFieldKey(c.field);
        else
            text += c.title + " [" + c.guid + "]";
        // Picks the letter by the number of the enum value, 0 for the address, 1 for the length
        // and 2 for the type, so the letters must stay in the order of the enumeration. The
        // std::string has to come first, as adding a char to a literal would move a pointer.
        if (c.kind == FeedChangeKind::EnclosureChanged)
            text += std::string(" ") + "ALT"[static_cast<int>(c.enclosurePart)];
        // Added and removed episodes carry no values and end after the bracket. One filled side is
        // enough to print both, so a value that is new shows an empty place before the arrow.
        if (!c.oldValue.empty() || !c.newValue.empty())
            text += ": " + c.oldValue + " > " + c.newValue;
        text += "\n";
    }
    return text;
}

// Owns both parsers, because the comparison works on references into them. The mutable members
// allow calls to non-const methods of the parsers through a const Pair.
struct Pair
{
    mutable TFeedParser published;
    mutable TFeedParser next;

    Pair(const std::string &oldText, const std::string &newText)
    {
        // OpenData returns 0 on success. A constructor cannot use the fatal ASSERT macros, which
        // return from the function, so a failed parse is recorded here and the test goes on.
        EXPECT_EQ(published.OpenData(oldText), 0);
        EXPECT_EQ(next.OpenData(newText), 0);
    }
    FeedComparison compare() const
    {
        const TParser &o = published.Items(0);
        const TParser &n = next.Items(0);
        return CompareFeeds(o.FeedInfos(), o.FeedItems(), n.FeedInfos(), n.FeedItems());
    }
};

std::string feed(const std::string &items, const std::string &channel = {})
{
    // Declares itunes and podcast for the whole feed, so snippets may use both prefixes; another
    // one, such as atom, has to be declared by the snippet itself.
    return "<rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" "
           "xmlns:podcast=\"https://podcastindex.org/namespace/1.0\"><channel><title>T</title>" +
           channel + items + "</channel></rss>";
}

TEST(FeedComparison, EachKindOfChangeGivesExactlyItsLinesRiskyGroupsFirst)
{
    const test::ScopedTimeZone zone("Europe/Berlin");
    const Pair pair(readFile(dataPath("feed-comparison/published.xml")),
                    readFile(dataPath("feed-comparison/changed.xml")));
    const FeedComparison comparison = pair.compare();
    // Groups come in the order channel, guid, removed, enclosure, redated, added, and within the
    // channel the risky fields lead. Folge 4 shows that one enclosure gives a line for each part
    // that differs, and that a new length or type is not risky while the new address of Folge 3
    // is.
    EXPECT_EQ(
        lines(comparison),
        "channel ! atom:link: https://werkstatt.example/feed.xml > https://neu.example/feed.xml\n"
        "channel ! itunes:new-feed-url:  > https://neu.example/feed.xml\n"
        "channel ! podcast:guid: 917393e3-1b1e-5cef-ace4-edaa54e1f810 > "
        "c0ffee00-1b1e-5cef-ace4-edaa54e1f810\n"
        "channel ! itunes:block: false > true\n"
        "channel ! itunes:complete: false > true\n"
        "channel ! podcast:block:  > spotify\n"
        "channel - podcast:locked: false > true\n"
        "channel - itunes:explicit: false > true\n"
        "channel - title: Werkstattfunk > Werkstattfunk Spezial\n"
        "channel - image: https://werkstatt.example/cover.jpg > "
        "https://werkstatt.example/cover-2.jpg\n"
        "channel - category: Technology > Technology / Tech News\n"
        "guid ! Folge 2 [6d1f3c0e-9a8b-4c2d-8e7f-2a1b3c4d5e6f]: wf-2 > "
        "6d1f3c0e-9a8b-4c2d-8e7f-2a1b3c4d5e6f\n"
        "removed ! Folge 6 [wf-6]\n"
        "enclosure ! Folge 3 [wf-3] A: https://werkstatt.example/3.mp3 > "
        "https://werkstatt.example/3-neu.mp3\n"
        "enclosure - Folge 4 [wf-4] L: 400 > 450\n"
        "enclosure - Folge 4 [wf-4] T: audio/mpeg > audio/x-m4a\n"
        "redated - Folge 5 [wf-5]: Mon, 29 Jan 2024 08:00:00 +0100 > "
        "Tue, 30 Jan 2024 08:00:00 +0100\n"
        "added - Folge 8 [wf-8]\n");
    EXPECT_TRUE(comparison.Risky());
    // Six channel lines, one changed GUID, one removed episode and one new media address: 6 + 1 +
    // 1 + 1 = 9.
    EXPECT_EQ(comparison.RiskyCount(), 9);
    // Indexes lead back to the entries: the new feed's for what it has, else the old one's.
    for (const FeedChange &c : comparison.changes) {
        if (c.kind == FeedChangeKind::Removed) {
            EXPECT_EQ(c.newIndex, -1);
            EXPECT_EQ(pair.published.Items(0).FeedItems().Items(c.oldIndex).Title, c.title);
        } else if (c.kind != FeedChangeKind::Channel) {
            EXPECT_EQ(pair.next.Items(0).FeedItems().Items(c.newIndex).Title, c.title);
        }
    }
}

TEST(FeedComparison, SameFeedReorderedOrResavedChangesNothing)
{
    const std::string text = readFile(dataPath("feed-comparison/published.xml"));
    Pair pair(text, text);
    EXPECT_TRUE(pair.compare().Empty());
    // What a save writes is the same feed to every app.
    const Pair resaved(text, pair.next.Items(0).SaveToString());
    EXPECT_TRUE(resaved.compare().Empty());
}

TEST(FeedComparison, EpisodesAreKnownAsAppsKnowThem)
{
    const auto item = [](const std::string &title, const std::string &guid,
                         const std::string &url) {
        std::string xml = "<item><title>" + title + "</title>";
        if (!guid.empty())
            xml += "<guid isPermaLink=\"false\">" + guid + "</guid>";
        if (!url.empty())
            xml += "<enclosure url=\"" + url + "\" length=\"1\" type=\"audio/mpeg\"/>";
        return xml + "</item>";
    };
    struct Case
    {
        const char *name;
        std::string oldItems;
        std::string newItems;
        const char *expected;
    };
    // Episodes pair up by GUID, else by media address, else by title. The title has a limit: two
    // entries without GUID whose media files differ are two episodes even when both are called A.
    // Once GUIDs are involved it is enough, so A with g1 and a.mp3 becomes A with g2 and b.mp3. A
    // pair found in spite of different GUIDs gives a risky guid line, while a changed title gives
    // no line.
    const Case cases[] = {
        {"without GUID by the media file, the title may change", item("A", "", "https://m/a.mp3"),
         item("A neu", "", "https://m/a.mp3"), ""},
        {"without GUID and media file by the title", item("A", "", ""), item("A", "", ""), ""},
        {"without GUID a new media file is a new episode", item("A", "", "https://m/a.mp3"),
         item("A", "", "https://m/b.mp3"), "removed ! A []\nadded - A []\n"},
        {"a GUID given to an episode by its media file", item("A", "", "https://m/a.mp3"),
         item("B", "g", "https://m/a.mp3"), "guid ! B [g]:  > g\n"},
        {"a GUID taken away, found by the title", item("A", "g", ""), item("A", "", ""),
         "guid ! A []: g > \n"},
        {"new GUID and new media file, found by the title", item("A", "g1", "https://m/a.mp3"),
         item("A", "g2", "https://m/b.mp3"),
         "guid ! A [g2]: g1 > g2\nenclosure ! A [g2] A: https://m/a.mp3 > https://m/b.mp3\n"},
        {"new GUID, new title and new media file is another episode",
         item("A", "g1", "https://m/a.mp3"), item("B", "g2", "https://m/b.mp3"),
         "removed ! A [g1]\nadded - B [g2]\n"},
        {"the same GUID twice pairs up in order", item("A", "g", "") + item("B", "g", ""),
         item("A", "g", "") + item("B", "g", ""), ""},
        {"a GUID kept while the title changes is the same episode", item("A", "g", ""),
         item("Z", "g", ""), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Pair pair(feed(c.oldItems), feed(c.newItems));
        EXPECT_EQ(lines(pair.compare()), c.expected);
    }
}

TEST(FeedComparison, ChannelChangesAreRiskyOnlyWhereTheyMoveOrHideTheShow)
{
    struct Case
    {
        const char *name;
        std::string oldChannel;
        std::string newChannel;
        const char *expected;
    };
    const std::string self = R"(<atom:link xmlns:atom="http://www.w3.org/2005/Atom" href=")";
    // Risk depends on the direction. Blocking or completing the show is risky, undoing it is not,
    // and an address or GUID that appears for the first time replaces nothing. A podcast:block
    // without an id shows as yes, one with an id as that id, and an entry saying no drops out of
    // the list: yes, apple becomes yes.
    const Case cases[] = {
        {"an address named for the first time", "", self + R"(https://a/f" rel="self"/>)",
         "channel - atom:link:  > https://a/f\n"},
        {"a move called off", "<itunes:new-feed-url>https://b/f</itunes:new-feed-url>", "",
         "channel - itunes:new-feed-url: https://b/f > \n"},
        {"a first podcast:guid", "", "<podcast:guid>x</podcast:guid>",
         "channel - podcast:guid:  > x\n"},
        {"a block lifted", "<itunes:block>yes</itunes:block>", "<itunes:block>no</itunes:block>",
         "channel - itunes:block: true > false\n"},
        {"a show running again", "<itunes:complete>yes</itunes:complete>", "",
         "channel - itunes:complete: true > false\n"},
        {"a podcast:block of every service", "", "<podcast:block>yes</podcast:block>",
         "channel ! podcast:block:  > yes\n"},
        {"a service unblocked",
         "<podcast:block>yes</podcast:block>"
         "<podcast:block id=\"apple\">yes</podcast:block>",
         "<podcast:block>yes</podcast:block><podcast:block id=\"apple\">no</podcast:block>",
         "channel - podcast:block: yes, apple > yes\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Pair pair(feed("", c.oldChannel), feed("", c.newChannel));
        EXPECT_EQ(lines(pair.compare()), c.expected);
    }
}

TEST(FeedComparison, FirstPublishAddsEveryEpisodeAndNothingIsRisky)
{
    TFeedParser parser;
    ASSERT_EQ(parser.OpenData(readFile(dataPath("feed-comparison/changed.xml"))), 0);
    // Takes the episodes alone, so the block and complete flags of this same file, risky in the
    // comparison above, do not count here.
    const FeedComparison comparison = FirstPublish(parser.Items(0).FeedItems());
    EXPECT_TRUE(comparison.firstPublish);
    EXPECT_FALSE(comparison.Risky());
    EXPECT_EQ(comparison.Count(FeedChangeKind::Added), 7);
    EXPECT_EQ(comparison.changes.front().title, "Folge 8");
}

} // namespace
