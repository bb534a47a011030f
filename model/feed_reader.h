// Reads an RSS document of any version into the feed model in one streaming pass.
#pragma once

#include "feed_model.h"

#include <memory>
#include <string_view>
#include <vector>

namespace castrel {

struct FeedReadResult
{
    std::unique_ptr<TFeed> channel;
    std::vector<std::unique_ptr<TFeedItem>> items;
};

/// Fills a new TFeed from the first "channel" anywhere and one entry per "item" anywhere,
/// in document order. A malformed text is read up to its error. A skip hour that is not a
/// number raises EFeedError.
FeedReadResult ReadFeed(std::string_view data);

/// Converts a skip hour text like the platform's integer conversion: leading blanks, a sign
/// and "$", "x" or "0x" hexadecimal are accepted. Raises EFeedError otherwise.
long long HourTextToInteger(std::string_view text);

} // namespace castrel
