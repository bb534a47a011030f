// The open document: feed and archive read, written and published together, and where the
// document lives after each.

#include "model/feed_document.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace castrel;
using castrel::test::readFile;
using castrel::test::writeFile;

namespace fs = std::filesystem;

namespace {

// The text begins right behind the opening parenthesis, so the XML declaration is the first thing
// in the file. Its line ends are plain LF, and the first is the 39th byte; the line end test at
// the end of this file depends on both.
const std::string kFeed = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0"><channel><title>Werkstatt</title><link>https://w.example/</link>
<description>Neues</description><item><title>Neu</title></item></channel></rss>
)";
// Title and entry differ from those of the feed, so a test can tell which of the two documents it
// has before it.
const std::string kArchive = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0"><channel><title>Werkstatt - Archiv</title><link>https://w.example/</link>
<description>Alt</description><item><title>Alt</title></item></channel></rss>
)";

class FeedDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the folder name, which keeps the tests of this fixture out of
        // each other's files.
        m_folder = fs::temp_directory_path() /
                   ("castrel-document-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an aborted run may have left, since a stray archive beside a feed would be
        // opened with it.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string path(const std::string &name) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

// The archive's name is the feed's file name with Archive_ in front, in the same folder. A bare
// file name gets no folder, a file in the root gets no second slash, and a doubled slash is
// reduced to one.
TEST(ArchivePathBeside, NamesTheArchiveInTheFeedsFolder)
{
    const std::pair<const char *, const char *> cases[] = {
        {"htdocs/feed.xml", "htdocs/Archive_feed.xml"},
        {"/feed.xml", "/Archive_feed.xml"},
        {"feed.xml", "Archive_feed.xml"},
        {"/home/anna/Feeds/news.rss", "/home/anna/Feeds/Archive_news.rss"},
        {"htdocs//feed.xml", "htdocs/Archive_feed.xml"},
    };
    for (const auto &[feed, archive] : cases)
        EXPECT_EQ(ArchivePathBeside(feed), archive) << feed;
}

// The local and the remote archive names are each built from their own feed path. Here the feed is
// feed.xml on disk and news.xml on the server, so the archive goes from Archive_feed.xml to
// Archive_news.xml. The feed comes first in the list.
TEST(PublishedFiles, TheArchiveGoesUpBesideTheFeed)
{
    const std::vector<PublishedFile> both =
        PublishedFiles("/tmp/x/feed.xml", "htdocs/news.xml", true);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].local, "/tmp/x/feed.xml");
    EXPECT_EQ(both[0].remote, "htdocs/news.xml");
    EXPECT_EQ(both[1].local, "/tmp/x/Archive_feed.xml");
    EXPECT_EQ(both[1].remote, "htdocs/Archive_news.xml");
    EXPECT_EQ(PublishedFiles("feed.xml", "news.xml", false).size(), 1u);
}

TEST_F(FeedDocumentTest, OpensTheArchiveWithTheFeed)
{
    writeFile(path("news.xml"), kFeed);
    writeFile(path("Archive_news.xml"), kArchive);
    FeedDocument document;
    // Starts as None so that the Read expected below can only have come from open.
    FeedDocument::ArchiveState archive = FeedDocument::ArchiveState::None;
    ASSERT_EQ(document.open(path("news.xml"), &archive), 0);
    EXPECT_EQ(archive, FeedDocument::ArchiveState::Read);
    // A fatal check, because archive() is null for a document without one and is dereferenced
    // next.
    ASSERT_TRUE(document.hasArchive());
    EXPECT_EQ(document.archive()->FeedItems().Items(0).Title, "Alt");
    EXPECT_EQ(document.origin(), FeedDocument::Origin::Local);
    EXPECT_EQ(document.path(), path("news.xml"));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.entryLists().size(), 2u);
    // The document adds the archive to the upload by itself, because it holds one; the caller
    // passes only the feed's paths.
    EXPECT_EQ(document.publishedFiles(path("news.xml"), "htdocs/news.xml").size(), 2u);
}

// An archive that was not read whole is kept out of the document, so no later save can replace it
// with the part that was understood. The feed itself opens normally in all three cases.
TEST_F(FeedDocumentTest, LeavesAnArchiveAloneThatCannotBeReadWhole)
{
    // Empty: no archive at all. Not a feed, or cut off: there, but never rewritten.
    const std::pair<std::string, FeedDocument::ArchiveState> cases[] = {
        {"", FeedDocument::ArchiveState::None},
        {"kein Feed", FeedDocument::ArchiveState::Unreadable},
        {kArchive.substr(0, kArchive.find("<item>") + 10), FeedDocument::ArchiveState::Unreadable},
    };
    for (const auto &[archiveText, expected] : cases) {
        writeFile(path("news.xml"), kFeed);
        writeFile(path("Archive_news.xml"), archiveText);
        FeedDocument document;
        // Starts as Read, a value none of these cases expects, so open has to set it.
        FeedDocument::ArchiveState archive = FeedDocument::ArchiveState::Read;
        ASSERT_EQ(document.open(path("news.xml"), &archive), 0);
        EXPECT_EQ(archive, expected) << archiveText;
        EXPECT_FALSE(document.hasArchive());
        EXPECT_EQ(document.archive(), nullptr);
        document.feed().FeedInfos().Title = "Geändert";
        // With no archive in the document only the feed is written. An Archive_copy.xml would pass
        // for a complete archive at the new place.
        document.saveAs(path("copy.xml"));
        EXPECT_FALSE(fs::exists(path("Archive_copy.xml")));
        document.save();
        EXPECT_EQ(readFile(path("Archive_news.xml")), archiveText);
    }
}

TEST_F(FeedDocumentTest, SaveAsMovesFeedAndArchiveAndTheDocument)
{
    writeFile(path("news.xml"), kFeed);
    writeFile(path("Archive_news.xml"), kArchive);
    FeedDocument document;
    ASSERT_EQ(document.open(path("news.xml")), 0);
    document.feed().FeedInfos().Title = "Neu";
    // The changed flag is set here so that the checks below can tell saveCopy, which keeps it,
    // from saveAs, which clears it.
    document.setModified(true);

    // A copy leaves the document where it is, changed.
    document.saveCopy(path("copy.xml"));
    EXPECT_EQ(document.path(), path("news.xml"));
    EXPECT_TRUE(document.isModified());
    EXPECT_NE(readFile(path("copy.xml")).find("<title>Neu</title>"), std::string::npos);
    EXPECT_NE(readFile(path("Archive_copy.xml")).find("<title>Alt</title>"), std::string::npos);
    EXPECT_EQ(readFile(path("Archive_news.xml")), kArchive);

    // Feed and archive are written under the new name, and from here on the document lives there.
    // The bytes equal those of the earlier copy, because nothing was edited in between.
    document.saveAs(path("other.xml"));
    EXPECT_EQ(document.path(), path("other.xml"));
    EXPECT_EQ(document.origin(), FeedDocument::Origin::Local);
    EXPECT_FALSE(document.isModified());
    EXPECT_TRUE(document.hasArchive());
    EXPECT_EQ(readFile(path("other.xml")), readFile(path("copy.xml")));
    EXPECT_TRUE(fs::exists(path("Archive_other.xml")));
    // The file it came from is as it was.
    EXPECT_EQ(readFile(path("news.xml")), kFeed);
}

TEST_F(FeedDocumentTest, AFileReadUpToItsErrorIsWholeOnceWrittenOver)
{
    // The text stops right before the closing item tag, so the entry has its title but is never
    // closed.
    writeFile(path("cut.xml"), kFeed.substr(0, kFeed.find("</item>")));
    FeedDocument document;
    // A damaged feed still opens with what was read up to the error. Incomplete() is the only sign
    // of it here, so a caller that checks just the slot would miss the loss.
    ASSERT_EQ(document.open(path("cut.xml")), 0);
    ASSERT_NE(document.feed().Incomplete(), nullptr);
    // A copy elsewhere holds less than the file: the reading stays incomplete.
    document.saveCopy(path("elsewhere.xml"));
    EXPECT_NE(document.feed().Incomplete(), nullptr);
    // Saving over the damaged file ends the incomplete state, because the file now holds exactly
    // what the document holds.
    document.save();
    EXPECT_EQ(document.feed().Incomplete(), nullptr);
    EXPECT_FALSE(document.isModified());
}

// A document is at one place at a time, and moving to another clears what belonged to the old one.
// A download is still New with an empty path, because it has an address but no file to save to.
TEST_F(FeedDocumentTest, LocationFollowsNewDownloadedRemoteAndReplaced)
{
    FeedDocument document;
    ASSERT_EQ(document.openDownloaded(kFeed, "https://w.example/feed.xml"), 0);
    EXPECT_EQ(document.origin(), FeedDocument::Origin::New);
    EXPECT_EQ(document.address(), "https://w.example/feed.xml");
    EXPECT_TRUE(document.path().empty());

    // The path now names the local copy, while profile and remote path say where it is published.
    // The download address is dropped.
    document.setRemoteLocation(path("copy.xml"), "Server", "htdocs/feed.xml");
    EXPECT_EQ(document.origin(), FeedDocument::Origin::Remote);
    EXPECT_EQ(document.remoteProfile(), "Server");
    EXPECT_EQ(document.remotePath(), "htdocs/feed.xml");
    EXPECT_TRUE(document.address().empty());

    // A type change keeps where the document lives and marks it changed.
    document.replace(kFeed, kArchive);
    // The feed and its archive each take a slot of the same parser, hence two.
    EXPECT_EQ(document.parser().Count(), 2);
    EXPECT_EQ(document.remotePath(), "htdocs/feed.xml");
    EXPECT_TRUE(document.isModified());

    document.close();
    EXPECT_FALSE(document.isOpen());
    // Closing drops the feeds but keeps the location; it is opening the next document that resets
    // it.
    EXPECT_EQ(document.path(), path("copy.xml"));
    ASSERT_EQ(document.openNew(TFeedType::xtPodcast), 0);
    EXPECT_EQ(document.origin(), FeedDocument::Origin::New);
    EXPECT_TRUE(document.path().empty());
    EXPECT_FALSE(document.isModified());
}

} // namespace

namespace {
// Whether every line end of text is lineEnd ("\n" or "\r\n") and there is at least one.
bool allLineEndsAre(const std::string &text, const std::string &lineEnd)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') {
            // True on both sides or false on both sides is right: CR LF needs a CR before the LF,
            // and plain LF must not have one. For "a\nb" with CR LF wanted it compares true with
            // false and fails. The test for at > 0 keeps a leading LF from reading before the
            // text.
            if ((lineEnd == "\r\n") != (at > 0 && text[at - 1] == '\r'))
                return false;
            ++count;
        } else if (text[at] == '\r' &&
                   (lineEnd == "\n" || at + 1 == text.size() || text[at + 1] != '\n')) {
            // A CR is wrong anywhere in an LF text, and in a CR LF text when no LF follows it,
            // even at the very end.
            return false;
        }
    }
    // A text without line ends fails, so output written on a single line cannot pass unnoticed.
    return count > 0;
}
} // namespace

// A file keeps its line ends through open, edit, type change and save, whatever piece of
// it the first line end falls into; a text's own line breaks follow the file.
TEST_F(FeedDocumentTest, SavingKeepsTheLineEndsOfTheFileRead)
{
    for (const std::string lineEnd : {"\n", "\r\n"}) {
        // The length, 1 or 2, names the case in a failure message, where the characters themselves
        // would be invisible.
        SCOPED_TRACE(lineEnd.size());
        std::string text = kFeed;
        // The search goes on behind the inserted line end. For CR LF the LF moves one place on, so
        // searching from the next character would find the same LF again and never finish.
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + lineEnd.size())) {
            text.replace(at, 1, lineEnd);
        }
        const std::string file = path("feed.xml");
        writeFile(file, text);
        // The first line end is the 39th byte: the CR and the LF of a CR LF file fall into
        // different pieces of 39 bytes.
        for (const std::size_t chunk : {std::size_t{38}, std::size_t{39}, kXmlReadChunkSize}) {
            TFeedParser parser;
            ASSERT_EQ(parser.OpenFile(file, chunk), 0);
            // Holds all three kinds of line break at once: LF, CR LF and a lone CR. Each must come
            // out as the file's own.
            parser.Items(0).FeedInfos().Description = "eins\nzwei\r\ndrei\rvier";
            const std::string written = parser.Items(0).SaveToString();
            EXPECT_NE(written.find("eins" + lineEnd + "zwei" + lineEnd + "drei" + lineEnd + "vier"),
                      std::string::npos)
                << chunk << ": " << written;
            EXPECT_TRUE(allLineEndsAre(written, lineEnd)) << chunk << ": " << written;
        }

        FeedDocument document;
        ASSERT_EQ(document.open(file), 0);
        document.feed().FeedInfos().Title = "Neu";
        // Takes the route of a type change: the feed is written to text and read back, without an
        // archive. The line ends have to survive that before save writes the file.
        document.replace(document.feed().SaveToString(), std::nullopt);
        document.save();
        const std::string saved = readFile(file);
        EXPECT_NE(saved.find("<title>Neu</title>" + lineEnd), std::string::npos) << saved;
        EXPECT_TRUE(allLineEndsAre(saved, lineEnd)) << saved;
    }

    // A new file is written as ever.
    FeedDocument fresh;
    ASSERT_EQ(fresh.openNew(TFeedType::xtRSS20), 0);
    fresh.saveAs(path("new.xml"));
    // A new document has no file to follow, so it gets CR LF.
    EXPECT_TRUE(allLineEndsAre(readFile(path("new.xml")), "\r\n"));
}
