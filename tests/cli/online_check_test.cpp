// The online checks against a small HTTP server on 127.0.0.1 that the test starts: each
// answer gives its finding at the enclosure or cover it concerns.
#include "check/online_check.h"
#include "cli/curl_online_check.h"

#include "../support/files_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace castrel;

namespace {

// A PNG's signature and header chunk: enough for ReadImageFacts.
std::string pngStart(unsigned width, unsigned height, unsigned char colourType)
{
    // The explicit length in this and the next line makes the string take raw bytes. Without it
    // the constructor would stop at the first NUL, and the chunk length below starts with three of
    // them.
    std::string b("\x89PNG\r\n\x1a\n", 8);
    // 0x0d is the chunk's data length of 13: four bytes each for width and height, then the five
    // single bytes that follow.
    b += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores numbers with the high byte first, so the shift runs down from 24: 3000 is 0x0BB8
    // and becomes 00 00 0B B8.
    for (unsigned v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            b += static_cast<char>((v >> shift) & 0xff);
    b += static_cast<char>(8);
    b += static_cast<char>(colourType);
    // Three zero bytes complete the 13 of header data (compression, filter, interlace), and four
    // stand where the checksum goes. The checksum is not computed, so ReadImageFacts has to accept
    // a header without a matching one.
    b += std::string(7, '\0');
    return b;
}

// A JPEG with an APP0 segment before its frame header.
std::string jpegStart(unsigned width, unsigned height, unsigned char components)
{
    // The start marker, then APP0 with a length of 0x0010, which counts its own two bytes: 2 + 2 +
    // 16 gives the 20 bytes taken here. A reader has to skip this segment by its length to reach
    // the frame header.
    std::string b("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    // A baseline frame header with a length of 0x11 = 17 and eight bits per sample.
    b += std::string("\xFF\xC0\x00\x11\x08", 5);
    // A JPEG frame header gives the height before the width, the reverse of PNG, and each has two
    // bytes.
    b += static_cast<char>(height >> 8);
    b += static_cast<char>(height & 0xff);
    b += static_cast<char>(width >> 8);
    b += static_cast<char>(width & 0xff);
    b += static_cast<char>(components);
    // Nine zero bytes fill the segment up to its declared 17: 2 for the length, 1 for the
    // precision, 4 for the size, 1 for the component count and these 9.
    b += std::string(9, '\0');
    return b;
}

// Gives each test a folder of small files and a server on it. The tests describe a podcast through
// check(), which plans the probes, runs them against the server and returns the findings.
class OnlineCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process number keeps test processes that run at the same time out of each other's
        // folder.
        m_dir = fs::temp_directory_path() / ("castrel-online-" + std::to_string(getpid()));
        fs::create_directories(m_dir / "norange");
        // The sizes matter, not the contents: 1000 and 2000 bytes are what the entries' lengths
        // are compared with.
        write("eins.mp3", std::string(1000, 'a'));
        write("norange/zwei.mp3", std::string(2000, 'b'));
        // Colour type 2 is RGB without alpha, so this cover is square, large and in colour; the
        // covers below each depart from it in one respect.
        write("cover.png", pngStart(3000, 3000, 2));
        // Colour type 0 is greyscale.
        write("grau.png", pngStart(1400, 1400, 0));
        write("breit.jpg", jpegStart(2000, 1500, 3));
        write("klein.jpg", jpegStart(600, 600, 3));
        write("cmyk.jpg", jpegStart(1400, 1400, 4));
        write("bild.gif", "GIF89a......");
        m_server = std::make_unique<FilesServer>(m_dir);
        // A fatal failure in SetUp keeps the test body from running, so no test asks a server that
        // has no port.
        ASSERT_GT(m_server->Port(), 0) << "the test server did not start";
    }
    void TearDown() override
    {
        // The server goes before the folder it serves.
        m_server.reset();
        fs::remove_all(m_dir);
    }
    void write(const std::string &name, const std::string &bytes)
    {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a request can ask for it.
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }

    // A podcast with the cover and one entry per (address, length, type).
    std::vector<FeedFinding> check(const std::string &cover,
                                   const std::vector<std::array<std::string, 3>> &enclosures,
                                   OnlineLimits limits = {},
                                   const std::atomic<bool> *cancel = nullptr)
    {
        TFeed feed;
        feed.PodcastImage = cover.empty() ? "" : m_server->Url(cover);
        TFeedItemClass items;
        for (const auto &[url, length, type] : enclosures) {
            auto item = std::make_unique<TFeedItem>();
            // A full address is used as it stands, which lets a case name a port other than the
            // server's; a bare name becomes an address on the server.
            item->EnclosureURL = url.rfind("http", 0) == 0 ? url : m_server->Url(url);
            item->EnclosureSize = length;
            item->EnclosureType = type;
            items.Add(std::move(item));
        }
        const FeedCheckInput input{TFeedType::xtPodcast, feed, items};
        CurlOnlineOptions options;
        options.limits = limits;
        options.cancel = cancel;
        options.proxy = ""; // the environment's proxy must not catch 127.0.0.1
        ::setenv("no_proxy", "127.0.0.1", 1);
        // All profiles are switched on, so both the rss- and the apple- rules can report.
        return RunOnlineProbes(PlanOnlineProbes(input, CheckProfiles().set(), limits), options);
    }

    fs::path m_dir;
    std::unique_ptr<FilesServer> m_server;
};

// Gives one line per finding, used as the message of a failed expectation.
std::string describe(const std::vector<FeedFinding> &findings)
{
    std::string text;
    for (const FeedFinding &f : findings)
        text += std::string(f.rule->id) + " " + f.where + ": " + f.Message() + "\n";
    return text;
}

// The counterpart to the cases below: 1000 bytes, the expected type and a 3000 x 3000 RGB cover
// together raise nothing.
TEST_F(OnlineCheck, AFileThatMatchesItsEntryGivesNoFinding)
{
    const auto findings = check("cover.png", {{"eins.mp3", "1000", "audio/mpeg"}});
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST_F(OnlineCheck, EachAnswerGivesItsFindingAtItsPlace)
{
    struct Case
    {
        const char *cover;
        std::array<std::string, 3> enclosure;
        const char *rule;
        const char *where;
    };
    // Each row spoils one thing about either an enclosure or a cover and leaves the other out, so
    // a single finding is expected.
    const Case cases[] = {
        {"",
         {"eins.mp3", "999", "audio/mpeg"},
         "rss-online-length",
         "/rss/channel/item[1]/enclosure/@length"},
        {"",
         {"eins.mp3", "1000", "audio/x-m4a"},
         "rss-online-type",
         "/rss/channel/item[1]/enclosure/@type"},
        {"",
         {"fehlt.mp3", "1000", "audio/mpeg"},
         "rss-online-status",
         "/rss/channel/item[1]/enclosure/@url"},
        {"",
         {"norange/zwei.mp3", "2000", "audio/mpeg"},
         "apple-online-ranges",
         "/rss/channel/item[1]/enclosure/@url"},
        {"",
         {"http://127.0.0.1:1/x.mp3", "1", "audio/mpeg"},
         "rss-online-unreachable",
         "/rss/channel/item[1]/enclosure/@url"},
        {"grau.png", {}, "apple-online-artwork-rgb", "/rss/channel/itunes:image/@href"},
        {"cmyk.jpg", {}, "apple-online-artwork-rgb", "/rss/channel/itunes:image/@href"},
        {"breit.jpg", {}, "apple-online-artwork-square", "/rss/channel/itunes:image/@href"},
        {"klein.jpg", {}, "apple-online-artwork-size", "/rss/channel/itunes:image/@href"},
        {"bild.gif", {}, "apple-online-artwork-format", "/rss/channel/itunes:image/@href"},
        {"fehlt.png", {}, "rss-online-status", "/rss/channel/itunes:image/@href"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.cover) + c.enclosure[0] + " " + c.rule);
        std::vector<std::array<std::string, 3>> enclosures;
        // An empty name has to be skipped here, as check() would turn it into an address on the
        // server.
        if (!c.enclosure[0].empty())
            enclosures.push_back(c.enclosure);
        const auto findings = check(c.cover, enclosures);
        // Exactly one finding also means that a missing file is not reported a second time for its
        // length or type. The assertion ends the test before findings[0] could be read from an
        // empty list.
        ASSERT_EQ(findings.size(), 1u) << describe(findings);
        EXPECT_STREQ(findings[0].rule->id, c.rule);
        EXPECT_EQ(findings[0].where, c.where);
    }
}

TEST_F(OnlineCheck, EntriesSharingAnAddressAreEachJudged)
{
    // One file behind three entries: asked once, and each entry's own length and type count.
    const auto findings = check("", {{"eins.mp3", "1000", "audio/mpeg"},
                                     {"eins.mp3", "999", "audio/mpeg"},
                                     {"eins.mp3", "1000", "video/mp4"},
                                     {"fehlt.mp3", "1", "audio/mpeg"},
                                     {"fehlt.mp3", "1", "audio/mpeg"}});
    // The first entry is right and gives nothing; the findings for the others follow the order of
    // the entries.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"rss-online-length", "/rss/channel/item[2]/enclosure/@length"},
        {"rss-online-type", "/rss/channel/item[3]/enclosure/@type"},
        {"rss-online-status", "/rss/channel/item[4]/enclosure/@url"},
        {"rss-online-status", "/rss/channel/item[5]/enclosure/@url"},
    };
    ASSERT_EQ(findings.size(), expected.size()) << describe(findings);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(findings[i].rule->id, expected[i].first) << describe(findings);
        EXPECT_EQ(findings[i].where, expected[i].second);
    }
    // The item number counts from 0 while the path counts from 1, so item 1 belongs to item[2].
    EXPECT_EQ(findings[0].item, 1);
    EXPECT_EQ(findings[0].field, "EnclosureSize");

    TFeed feed;
    TFeedItemClass items;
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_unique<TFeedItem>();
        item->EnclosureURL = "http://a.b/c"; // short enough to live inside the string
        items.Add(std::move(item));
    }
    // Looks at the plan alone, without sending a request.
    const OnlinePlan plan = PlanOnlineProbes({TFeedType::xtPodcast, feed, items},
                                             CheckProfiles().set(), OnlineLimits());
    // Three entries with one address make one probe: the first entry owns it and the other two
    // stand in sharedBy, so sharedBy[1] is the third entry, item 2.
    ASSERT_EQ(plan.probes.size(), 1u);
    ASSERT_EQ(plan.probes[0].sharedBy.size(), 2u);
    EXPECT_EQ(plan.probes[0].sharedBy[1].item, 2);
}

TEST_F(OnlineCheck, AskedAddressesAreBounded)
{
    OnlineLimits limits;
    // The entries below hold three different addresses. The repeated one takes no second place, so
    // eins.mp3 and zwei.mp3 are asked and fehlt.mp3 is left out.
    limits.maxProbes = 2;
    const auto findings = check("",
                                {{"eins.mp3", "1000", "audio/mpeg"},
                                 {"eins.mp3", "1000", "audio/mpeg"}, // asked once
                                 {"norange/zwei.mp3", "2000", "audio/mpeg"},
                                 {"fehlt.mp3", "1", "audio/mpeg"}},
                                limits);
    ASSERT_EQ(findings.size(), 2u) << describe(findings);
    EXPECT_STREQ(findings[0].rule->id, "rss-online-limit");
    // The limit of 2, and the 1 address beyond it.
    EXPECT_EQ(findings[0].arguments, (std::vector<std::string>{"2", "1"}));
    EXPECT_STREQ(findings[1].rule->id, "apple-online-ranges");
}

TEST_F(OnlineCheck, ChaptersAndTranscriptsAreAskedForPodcastIndex)
{
    // This file exists and gives no finding; the transcript below does not, so the one finding
    // must be the transcript's.
    write("kapitel.json", "{}");
    TFeed feed;
    TFeedItemClass items;
    auto item = std::make_unique<TFeedItem>();
    item->PodcastChaptersURL = m_server->Url("kapitel.json");
    item->PodcastTranscripts.emplace_back().Url = m_server->Url("fehlt.vtt");
    items.Add(std::move(item));
    const FeedCheckInput input{TFeedType::xtPodcast, feed, items};
    CurlOnlineOptions options;
    options.proxy = "";
    ::setenv("no_proxy", "127.0.0.1", 1);
    const auto findings = RunOnlineProbes(
        PlanOnlineProbes(input, CheckProfiles().set(std::size_t(CheckProfile::PodcastIndex)), {}),
        options);
    ASSERT_EQ(findings.size(), 1u) << describe(findings);
    EXPECT_STREQ(findings[0].rule->id, "rss-online-status");
    EXPECT_EQ(findings[0].where, "/rss/channel/item[1]/podcast:transcript/@url");
    EXPECT_EQ(findings[0].field, "PodcastTranscripts");
    EXPECT_EQ(findings[0].member, "Url");
    // The first transcript of the entry, counted from 0.
    EXPECT_EQ(findings[0].row, 0);

    // The other profiles do not ask them, nor does any for a feed that is no podcast.
    EXPECT_TRUE(PlanOnlineProbes(
                    input, CheckProfiles().set().reset(std::size_t(CheckProfile::PodcastIndex)), {})
                    .probes.empty());
    const FeedCheckInput blog{TFeedType::xtRSS20, feed, items};
    EXPECT_TRUE(PlanOnlineProbes(blog, CheckProfiles().set(), {}).probes.empty());
}

TEST_F(OnlineCheck, ACancelledCheckAsksNothing)
{
    // The flag is set before the run begins. Without it both the grey cover and the missing file
    // would give findings, as the table above shows.
    const std::atomic<bool> cancel{true};
    const auto findings = check("grau.png", {{"fehlt.mp3", "1", "audio/mpeg"}}, {}, &cancel);
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(ImageFacts, PngAndJpegHeaders)
{
    // Colour type 6 is RGB with alpha and counts as RGB too.
    ImageFacts f = ReadImageFacts(pngStart(1400, 1400, 6));
    EXPECT_EQ(f.format, "PNG");
    EXPECT_TRUE(f.complete && f.rgb);
    EXPECT_EQ(f.width, 1400);
    // One component is greyscale: the header is still complete, but not RGB. The two sides differ
    // by one so that exchanged width and height would show.
    f = ReadImageFacts(jpegStart(3000, 2999, 1));
    EXPECT_EQ(f.format, "JPEG");
    EXPECT_TRUE(f.complete);
    EXPECT_FALSE(f.rgb);
    EXPECT_EQ(f.width, 3000);
    EXPECT_EQ(f.height, 2999);
    // The first 22 bytes end right after the frame marker, before its length and the image size.
    EXPECT_FALSE(ReadImageFacts(jpegStart(10, 10, 3).substr(0, 22)).complete);
    EXPECT_EQ(ReadImageFacts("GIF89a").format, "");
    EXPECT_EQ(ReadImageFacts("").format, "");
}

} // namespace
