// Reads an RSS document of any version into the feed model in one streaming pass.
#pragma once

#include "feed_model.h"
#include "xmlio/xml_document.h"
#include "xmlio/xml_reader.h"
#include "xmlio/xml_repair.h"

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

/// A fault of the file that reading mended, and the entry it lies in.
struct FeedRepair
{
    XmlRepair repair;
    const TFeedItem *item = nullptr; ///< null for the channel (or outside any entry)
};

/// How a feed file is read.
struct FeedReadOptions
{
    /// Mend what feeds commonly get wrong instead of stopping at it.
    bool repair = true;
    /// Read the bytes in this encoding (an iconv name) whatever they declare: the user's
    /// choice where a detection was unsure. Empty: as the file says, or detected.
    std::string encoding;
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
    /// What reading mended, in the order of the file.
    std::vector<FeedRepair> repairs;
    /// The encoding the file was read in when it declares none and is no UTF-8.
    std::optional<DetectedEncoding> detectedEncoding;
    /// The line ends of the bytes read from a source (a file); none when they have none,
    /// and for a text read whole, which counts as new.
    std::optional<LineEnds> lineEnds;
};

/// Fills a new TFeed from the first "channel" anywhere and one entry per "item" anywhere,
/// in document order. A malformed text is read up to its error, which the result names. A skip hour
/// that is not a number raises EFeedError.
/// With repair on (the default), a text that is not well-formed is read again with its
/// faults mended where that is safe (see RepairXml); the result lists the repairs.
FeedReadResult ReadFeed(std::string_view data, const FeedReadOptions &options = {});

/// Says at the root element whether the text is worth reading on.
using FeedRootFilter =
    std::function<bool(std::string_view name, const XmlAttribute *attributes, std::size_t count)>;

/// ReadFeed on the bytes of a source, read in pieces of about chunkSize. When acceptRoot
/// refuses the root element, reading stops there and the result is of no use. A text to
/// mend is read again from the source's start when it can restart, and held whole then.
FeedReadResult ReadFeed(XmlSource &source, const FeedRootFilter &acceptRoot,
                        std::size_t chunkSize = kXmlReadChunkSize,
                        const FeedReadOptions &options = {});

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
