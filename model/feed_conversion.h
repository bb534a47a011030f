// Changing the type of an open feed: the feed as the target format writes it, and what the
// target leaves out of what the feed's own format writes, to tell the user before.
#pragma once

#include "feed_model.h"

#include <cstddef>
#include <string>
#include <vector>

namespace castrel {

class TParser;

/// Elements or attributes that a conversion leaves out, by their place: the element's name
/// under its parent's ("item/guid", "channel/itunes:author", "enclosure/@length").
struct LostPart
{
    std::string place;
    std::size_t count = 0; ///< how many of them
};

struct FeedConversion
{
    /// The file as saving the feed in the target type writes it; opened again it is the
    /// converted feed, of the target type.
    std::string text;
    /// What the feed's own format writes and the target does not, in the order of the file:
    /// whole elements, and attributes only of elements that stay.
    std::vector<LostPart> lost;
    /// Elements the target writes that the feed had not (such as the empty logo RSS 0.91
    /// requires), in the order of the converted file.
    std::vector<LostPart> added;
};

/// Converts a copy of the parser's feed (the parser is left as it is) by the rule of saving
/// in another format. Raises what saving raises, and EFeedError for a target that is no RSS
/// type.
FeedConversion ConvertFeed(TParser &parser, TFeedType target);

} // namespace castrel
