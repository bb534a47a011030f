// Which chapters files and transcripts beside a feed go up with it, and their public
// addresses.
#include "transfer/side_files.h"

#include "../support/transfer_servers.h"

#include <gtest/gtest.h>

using namespace castrel;
using castrel_test::ScratchFolder;
using castrel_test::writeText;

namespace {

class SideFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeText(m_folder.path() / "kapitel.json", "{}");
        writeText(m_folder.path() / "folge 1.vtt", "WEBVTT\n");
        std::filesystem::create_directories(m_folder.path() / "unterordner");
    }
    std::string folder() const { return m_folder.path().string(); }
    std::string beside(const char *name) const { return (m_folder.path() / name).string(); }

    ScratchFolder m_folder{"side-files"};
};

TEST_F(SideFiles, AnAddressNamesAFileBesideTheFeedByItsLastPart)
{
    const struct
    {
        const char *address;
        const char *file; // beside the feed, or null for none
    } cases[] = {
        {"kapitel.json", "kapitel.json"},
        {"  kapitel.json\n", "kapitel.json"},
        {"folge 1.vtt", "folge 1.vtt"},
        {"folge%201.vtt", "folge 1.vtt"},
        {"https://alt.example/pod/kapitel.json?v=2#start", "kapitel.json"},
        {"HTTP://alt.example/folge%201.vtt", "folge 1.vtt"},
        {"file:///anderswo/kapitel.json", "kapitel.json"},
        {"", nullptr},
        {"fehlt.json", nullptr},
        {"https://alt.example/fehlt.json", nullptr},
        {"https://alt.example/", nullptr},
        {"unterordner", nullptr},
        {"sub/kapitel.json", nullptr},
        {"ftp://alt.example/kapitel.json", nullptr},
        {"https://alt.example/%2E%2E", nullptr},
        {"https://alt.example/x%2Fkapitel.json", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(SideFileBeside(c.address, folder()), c.file ? beside(c.file) : std::string());
    }
    EXPECT_EQ(SideFileBeside("kapitel.json", ""), "");
}

TEST(PublicFileUrl, EncodesTheNameAsOneSegmentOfTheFolderAddress)
{
    EXPECT_EQ(PublicFileUrl("https://m.example/pod", "folge 1.vtt"),
              "https://m.example/pod/folge%201.vtt");
    EXPECT_EQ(PublicFileUrl(" https://m.example/pod/ ", "\xC3\xA4-_~.json"),
              "https://m.example/pod/%C3%A4-_~.json");
    EXPECT_EQ(PublicFileUrl("https://m.example/", "a#b?c/d"), "https://m.example/a%23b%3Fc%2Fd");
    EXPECT_EQ(PublicFileUrl("", "x.json"), "");
    EXPECT_EQ(PublicFileUrl("https://m.example/", ""), "");
}

TEST_F(SideFiles, APlanNamesEachFileOnceAndChangesTheAddressesBackAndForth)
{
    TFeedItemClass feed;
    TFeedItemClass archive;
    auto add = [](TFeedItemClass &list, const char *chapters, const char *transcript) {
        auto item = std::make_unique<TFeedItem>();
        item->PodcastChaptersURL = chapters;
        if (*transcript)
            item->PodcastTranscripts.emplace_back().Url = transcript;
        list.Add(std::move(item));
    };
    add(feed, "kapitel.json", "https://alt.example/folge%201.vtt");
    add(feed, "https://cdn.example/anderswo.json", "");
    add(archive, "https://m.example/pod/kapitel.json", "folge 1.vtt");

    const MediaTarget target{"medien", "https://m.example/pod/"};
    SideFilePlan plan({&feed, &archive}, folder(), target);
    ASSERT_EQ(plan.Files().size(), 2u);
    EXPECT_EQ(plan.Files()[0].localFile, beside("kapitel.json"));
    EXPECT_EQ(plan.Files()[0].remotePath, "medien/kapitel.json");
    EXPECT_EQ(plan.Files()[0].publicUrl, "https://m.example/pod/kapitel.json");
    EXPECT_EQ(plan.Files()[1].localFile, beside("folge 1.vtt"));
    EXPECT_EQ(plan.Files()[1].publicUrl, "https://m.example/pod/folge%201.vtt");
    EXPECT_TRUE(plan.ChangesAddresses());

    plan.Apply();
    EXPECT_EQ(feed.Items(0).PodcastChaptersURL, "https://m.example/pod/kapitel.json");
    EXPECT_EQ(feed.Items(0).PodcastTranscripts[0].Url, "https://m.example/pod/folge%201.vtt");
    EXPECT_EQ(feed.Items(1).PodcastChaptersURL, "https://cdn.example/anderswo.json");
    EXPECT_EQ(archive.Items(0).PodcastTranscripts[0].Url, "https://m.example/pod/folge%201.vtt");
    plan.Revert();
    EXPECT_EQ(feed.Items(0).PodcastChaptersURL, "kapitel.json");
    EXPECT_EQ(feed.Items(0).PodcastTranscripts[0].Url, "https://alt.example/folge%201.vtt");
    EXPECT_EQ(archive.Items(0).PodcastChaptersURL, "https://m.example/pod/kapitel.json");
    EXPECT_EQ(archive.Items(0).PodcastTranscripts[0].Url, "folge 1.vtt");

    // Files in the login folder; addresses that are public already stay as they are.
    SideFilePlan published({&archive}, folder(), {"", "https://m.example/pod"});
    published.Apply();
    EXPECT_EQ(published.Files().front().remotePath, "kapitel.json");
    EXPECT_EQ(archive.Items(0).PodcastChaptersURL, "https://m.example/pod/kapitel.json");
    SideFilePlan again({&archive}, folder(), {"", "https://m.example/pod"});
    EXPECT_FALSE(again.Empty());
    EXPECT_FALSE(again.ChangesAddresses());

    // A feed never saved has nothing beside it.
    EXPECT_TRUE(SideFilePlan({&feed}, "", target).Empty());
}

TEST_F(SideFiles, EveryTranscriptOfAnEntryGoesUp)
{
    writeText(m_folder.path() / "folge 1.srt", "1\n00:00:00,000 --> 00:00:01,000\nHallo\n");
    TFeedItemClass feed;
    auto item = std::make_unique<TFeedItem>();
    for (const char *name : {"folge 1.vtt", "https://cdn.example/fremd.vtt", "folge 1.srt"})
        item->PodcastTranscripts.emplace_back().Url = name;
    feed.Add(std::move(item));

    SideFilePlan plan({&feed}, folder(), {"medien", "https://m.example/pod/"});
    ASSERT_EQ(plan.Files().size(), 2u);
    EXPECT_EQ(plan.Files()[0].localFile, beside("folge 1.vtt"));
    EXPECT_EQ(plan.Files()[1].localFile, beside("folge 1.srt"));
    EXPECT_EQ(plan.Files()[1].remotePath, "medien/folge 1.srt");
    plan.Apply();
    const auto &transcripts = feed.Items(0).PodcastTranscripts;
    EXPECT_EQ(transcripts[0].Url, "https://m.example/pod/folge%201.vtt");
    EXPECT_EQ(transcripts[1].Url, "https://cdn.example/fremd.vtt");
    EXPECT_EQ(transcripts[2].Url, "https://m.example/pod/folge%201.srt");
    plan.Revert();
    EXPECT_EQ(transcripts[2].Url, "folge 1.srt");
}

} // namespace
