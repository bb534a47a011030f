// libFuzzer target: any bytes go through the editor's open path (type detection, reading)
// and whatever was read is written again with the writer of its type and converted to one
// of the four types. The reader must never crash, hang or leak, whatever the input;
// EFeedError is an allowed outcome (a "]]>" in a text that has to be written as CDATA, a
// skip hour that is not a number).
#include "feed_parser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    castrel::TFeedParser parser;
    try {
        const int slot =
            parser.OpenData(std::string_view(reinterpret_cast<const char *>(data), size));
        if (slot >= 0) {
            const std::string written = parser.Items(slot).SaveToString();
            // What we wrote must open again as a feed of the same writer.
            castrel::TFeedParser again;
            if (again.OpenData(written) < 0)
                __builtin_trap();
            // The conversions ("Speichern unter" another type): one writer per input keeps
            // the executions fast while all four get their share.
            static constexpr castrel::TFeedType kTypes[] = {
                castrel::TFeedType::xtRSS091, castrel::TFeedType::xtRSS092,
                castrel::TFeedType::xtRSS20, castrel::TFeedType::xtPodcast};
            parser.Convert(slot, kTypes[size % 4]);
            const std::string converted = parser.Items(slot).SaveToString();
            castrel::TFeedParser convertedAgain;
            if (convertedAgain.OpenData(converted) < 0)
                __builtin_trap();
        }
    } catch (const castrel::EFeedError &) {
    }
    return 0;
}
