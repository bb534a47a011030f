// Reads an RSS document of any version into the feed model in one streaming pass.
#pragma once

#include "feed_model.h"
#include "xmlio/xml_document.h"
#include "xmlio/xml_reader.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// A date element whose text is not an RFC 822 date. The reader could not read it (the
/// date is left unset, and its text is kept and written back until a date is set), read
/// it as the current time (an empty text), or guessed; the check tells the user which.
struct UnreadDate
{
    const TFeedItem *item = nullptr; ///< null for the channel
    std::string element;             ///< "pubDate", "lastBuildDate" or "dc:date"
    std::string text;
    TDateTime value = 0; ///< what the reader made of it
};

/// Where the reading of a malformed text ended; what came before it was read.
struct IncompleteReading
{
    XmlReadStop stop;
    /// The last entry read was open at the error: it may lack what stood after it.
    bool lastItemCut = false;
};

struct FeedReadResult
{
    std::unique_ptr<TFeed> channel;
    std::vector<std::unique_ptr<TFeedItem>> items;
    std::vector<UnreadDate> unreadDates;
    /// Set when the text ended in a well-formedness or encoding error.
    std::optional<IncompleteReading> incomplete;
    /// The version attribute of an "rss" root that is none of the versions written (absent:
    /// empty); the feed is read as RSS 2.0 and saved as that.
    std::optional<std::string> otherVersion;
    /// A podcast whose channel states no itunes:explicit (the writer always writes it).
    bool explicitUnstated = false;
    /// The line ends of the bytes read from a source (a file); none when they have none,
    /// and for a text read whole, which counts as new.
    std::optional<LineEnds> lineEnds;
};

/// Fills a new TFeed from the first "channel" anywhere and one entry per "item" anywhere,
/// in document order. A malformed text is read up to its error, which the result names. A skip hour
/// that is not a number raises EFeedError.
FeedReadResult ReadFeed(std::string_view data);

/// Says at the root element whether the text is worth reading on.
using FeedRootFilter =
    std::function<bool(std::string_view name, const XmlAttribute *attributes, std::size_t count)>;

/// ReadFeed on the bytes of a source, read in pieces of about chunkSize. When acceptRoot
/// refuses the root element, reading stops there and the result is of no use.
FeedReadResult ReadFeed(XmlSource &source, const FeedRootFilter &acceptRoot,
                        std::size_t chunkSize = kXmlReadChunkSize);

/// After a conversion from one of the plain RSS types (from) to a type that reads more of
/// the file's elements as fields (to): the kept iTunes, Podcast Index, self link and show
/// notes elements that the target reads become its fields, so that no element is written
/// twice, once from the field and once as kept part. What the target does not read stays
/// kept (after the other kept parts of its record).
void ReadKeptFields(TFeed &feed, TFeedItemClass &items, TFeedType from, TFeedType to);

/// Converts a skip hour text like the platform's integer conversion: leading blanks, a sign
/// and "$", "x" or "0x" hexadecimal are accepted. Raises EFeedError otherwise.
long long HourTextToInteger(std::string_view text);

} // namespace castrel
