// Inputs the fuzzer caught misbehaving (tests/data/fuzz-regressions) and the faults behind
// them: every one opens without harm, and what a writer wrote opens again and saves to the
// same bytes.

#include "model/feed_parser.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace castrel;

namespace {

constexpr TFeedType kRssTypes[] = {TFeedType::xtRSS091, TFeedType::xtRSS092, TFeedType::xtRSS20,
                                   TFeedType::xtPodcast};

// Opens what a writer of the type wrote and writes it again.
std::string saveAgain(const std::string &written, TFeedType type)
{
    EXPECT_EQ(DetectFeedType(written), type);
    TFeedParser again;
    const int slot = again.OpenData(written);
    if (slot < 0) {
        ADD_FAILURE() << "what was written does not open again:\n" << written;
        return {};
    }
    return again.Items(slot).SaveToString();
}

TEST(FuzzRegressions, EveryInputSavesTheSameBytesASecondTime)
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry :
         std::filesystem::directory_iterator(test::dataPath("fuzz-regressions")))
        files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path &file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string input = test::readFile(file.string());
        TFeedParser parser;
        const int slot = parser.OpenData(input);
        if (slot < 0)
            continue; // not a feed the editor opens: refusing it is the answer
        const std::string written = parser.Items(slot).SaveToString();
        EXPECT_EQ(saveAgain(written, DetectFeedType(input)), written);
        for (const TFeedType type : kRssTypes) {
            SCOPED_TRACE(StrFeedType(type));
            parser.Convert(slot, type);
            const std::string converted = parser.Items(slot).SaveToString();
            EXPECT_EQ(saveAgain(converted, type), converted);
        }
    }
}

// A reader turns a raw tab or line end in an attribute value into a space; the writer
// writes them as character references, so a value that holds one comes back as it was,
// whether it was read from a reference or came from an element's text.
TEST(FuzzRegressions, TabsAndLineEndsInAttributeValuesSurviveASave)
{
    const std::string values[] = {"http://e.org/1.mp3\nx", "a\tb", "a\r\nb", "a\rb", "\n"};
    for (const std::string &value : values) {
        SCOPED_TRACE(value);
        TFeedParser parser;
        const int slot = parser.NewFeed(TFeedType::xtPodcast);
        TFeed &feed = parser.Items(slot).FeedInfos();
        feed.PodcastImage = value;
        auto item = std::make_unique<TFeedItem>();
        item->EnclosureURL = value;
        parser.Items(slot).FeedItems().Add(std::move(item));
        const std::string written = parser.Items(slot).SaveToString();

        TFeedParser again;
        ASSERT_EQ(again.OpenData(written), 0);
        EXPECT_EQ(again.Items(0).FeedInfos().PodcastImage, value);
        EXPECT_EQ(again.Items(0).FeedItems().Items(0).EnclosureURL, value);
    }
}

} // namespace
