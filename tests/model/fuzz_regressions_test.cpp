// Inputs the fuzzer caught misbehaving (tests/data/fuzz-regressions): every one opens
// without harm, and what a writer wrote opens again and saves to the same bytes.

#include "model/feed_parser.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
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

} // namespace
