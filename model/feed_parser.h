// The parser frame: the open feeds ("slots"), each a parser of its RSS type that owns the
// feed's model and writes it in that type's format.
#pragma once

// What the users of the parsers need beside them: the errors, the text rules and the type
// detection.
#include "feed_detection.h"
#include "feed_model.h"
#include "feed_reader.h"
#include "text_rules.h"
#include "xmlio/feed_error.h"
#include "xmlio/xml_reader.h"

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

class FeedWriter;

/// How much of a file's bytes saving gathers before it hands them to the disk: large
/// enough that writing costs few system calls, small beside a large feed.
inline constexpr std::size_t kSaveChunkSize = 4u << 20;

/// Base of the four feed parsers: owns the model of one feed and writes it.
class TParser
{
public:
    virtual ~TParser();
    TParser(const TParser &) = delete;
    TParser &operator=(const TParser &) = delete;

    TFeed &FeedInfos() { return *m_feedInfos; }
    const TFeed &FeedInfos() const { return *m_feedInfos; }
    void SetFeedInfos(std::unique_ptr<TFeed> feed) { m_feedInfos = std::move(feed); }
    TFeedItemClass &FeedItems() { return m_feedItems; }
    const TFeedItemClass &FeedItems() const { return m_feedItems; }
    /// The date texts the reader could not read, for the feed check.
    const std::vector<UnreadDate> &UnreadDates() const { return m_unreadDates; }
    /// Where the reading of a malformed file ended; null when it was read completely. The
    /// model then holds less than the file.
    const IncompleteReading *Incomplete() const { return m_incomplete ? &*m_incomplete : nullptr; }
    /// Once the model was saved where it holds all there is (another file, or the file
    /// overwritten on purpose), it is complete again.
    void ForgetIncompleteReading() { m_incomplete.reset(); }
    /// The version of an "rss" root that the file had and saving does not write (empty
    /// when the root had none): the feed is saved as RSS 2.0. Null otherwise.
    const std::string *OtherRssVersion() const
    {
        return m_otherVersion ? &*m_otherVersion : nullptr;
    }
    /// The podcast file read states no channel itunes:explicit; saving to a file writes it.
    bool ExplicitUnstated() const { return m_explicitUnstated; }
    /// What reading mended in the file, in its order: the model holds the mended feed, and
    /// saving writes it well-formed.
    const std::vector<FeedRepair> &Repairs() const { return m_repairs; }
    /// Once the mended feed was saved, the file holds no more faults.
    void ForgetRepairs() { m_repairs.clear(); }
    /// The encoding the file was read in when it declared none and was no UTF-8; null
    /// otherwise.
    const DetectedEncoding *DetectedFileEncoding() const
    {
        return m_detectedEncoding ? &*m_detectedEncoding : nullptr;
    }

    /// Builds the document and replaces the file only once the new content is complete.
    /// The bytes go to the disk in pieces of about chunkSize.
    void SaveToFile(const std::string &fileName, std::size_t chunkSize = kSaveChunkSize);
    /// Builds the document and writes it into the buffer, which is emptied first.
    void SaveToStream(std::string &stream);
    std::string SaveToString();
    /// What saving would leave out of the kept parts: attributes of a name the writer
    /// writes itself, and places whose element is not written (see FeedWriter).
    std::vector<std::string> KeptPartsLeftOut();
    /// The kept attributes that would make the written file not namespace well-formed or
    /// take the writer's elements out of their namespace, each named with its reason.
    std::vector<std::string> KeptNamespaceFaults();

protected:
    TParser();
    /// Takes over a model that already exists (a conversion to another format).
    TParser(std::unique_ptr<TFeed> feed, TFeedItemClass items);
    virtual void ReadItems() = 0;
    virtual std::unique_ptr<TFeed> ReadChannel() = 0;
    /// Has the writer build the document in this parser's format.
    virtual void BuildDocument(FeedWriter &writer) = 0;

private:
    friend std::unique_ptr<TParser> ConvertParser(std::unique_ptr<TParser> source, TFeedType type);
    std::unique_ptr<TFeed> m_feedInfos;
    TFeedItemClass m_feedItems;

protected:
    std::vector<UnreadDate> m_unreadDates;
    std::optional<IncompleteReading> m_incomplete;
    std::optional<std::string> m_otherVersion;
    bool m_explicitUnstated = false;
    std::vector<FeedRepair> m_repairs;
    std::optional<DetectedEncoding> m_detectedEncoding;
    /// A file read is written back with its own line ends, so that saving it changes only
    /// the lines that changed.
    LineEnds m_lineEnds = LineEnds::CrLf;
};

/// Reads every RSS variant and writes RSS 2.0.
class TRSS20Parser : public TParser
{
public:
    /// Reads the feed text completely. A malformed text is read up to its error.
    explicit TRSS20Parser(std::string_view data);
    /// Takes over what ReadFeed read.
    explicit TRSS20Parser(FeedReadResult read);
    /// Takes over an existing model without reading anything.
    TRSS20Parser(std::unique_ptr<TFeed> feed, TFeedItemClass items);

protected:
    void ReadItems() override;
    std::unique_ptr<TFeed> ReadChannel() override;
    void BuildDocument(FeedWriter &writer) override;

private:
    std::unique_ptr<TFeed> m_readChannel;
    std::vector<std::unique_ptr<TFeedItem>> m_readItems;
};

class TRSS091Parser : public TRSS20Parser
{
public:
    using TRSS20Parser::TRSS20Parser;

protected:
    void BuildDocument(FeedWriter &writer) override;
};

class TRSS092Parser : public TRSS20Parser
{
public:
    using TRSS20Parser::TRSS20Parser;

protected:
    void BuildDocument(FeedWriter &writer) override;
};

class TPodcastParser : public TRSS20Parser
{
public:
    using TRSS20Parser::TRSS20Parser;

protected:
    void BuildDocument(FeedWriter &writer) override;
};

/// Creates the parser that writes the given type (one of the four RSS types).
std::unique_ptr<TParser> CreateParser(TFeedType type, std::string_view data);

/// A parser of another RSS type holding the source's model, unchanged (FeedType included):
/// saving it converts the feed. The source is used up. Null when the type is not RSS.
std::unique_ptr<TParser> ConvertParser(std::unique_ptr<TParser> source, TFeedType type);

/// The list of open parsers ("slots"); owns them.
class TFeedParser
{
public:
    /// Reads a feed; returns its slot, or -1 when it is not one of the four RSS types.
    /// Raises EFeedError (UnknownEncoding) when the file declares an encoding no reader
    /// knows.
    int OpenStream(std::istream &stream);
    int OpenData(std::string_view data);
    /// Reads a file (name in UTF-8) piece by piece, about chunkSize bytes at a time; the
    /// model is the same as OpenData gives for the file's bytes. Raises EFeedError when the
    /// file cannot be opened or any of its bytes cannot be read, also after a malformed
    /// part or a root that is not RSS; nothing is added then.
    int OpenFile(const std::string &fileName, std::size_t chunkSize = kXmlReadChunkSize);
    /// OpenFile for bytes from elsewhere: the source is read to its end whatever the text
    /// holds, and its exceptions are passed on.
    int OpenSource(XmlSource &source, std::size_t chunkSize = kXmlReadChunkSize);
    /// A new empty feed of the type; -1 for types that are not RSS.
    int NewFeed(TFeedType type);
    TParser &Items(int slot) { return *m_parsers.at(static_cast<std::size_t>(slot)); }
    /// Replaces the parser in a slot by one of another RSS type holding the same model, so
    /// that the next save writes that format. Raises std::out_of_range for a bad slot and
    /// std::invalid_argument for a type that is not RSS.
    void Convert(int slot, TFeedType type);
    int Count() const { return static_cast<int>(m_parsers.size()); }
    void Clear() { m_parsers.clear(); }

    /// How the next files are read: with repairs (the default), or in an encoding the user
    /// chose.
    FeedReadOptions ReadOptions;

    /// Told when a stream cannot be read completely (code StreamLoad); reading then goes
    /// on with what was read.
    std::function<void(const EFeedError &error)> OnStreamError;

private:
    std::vector<std::unique_ptr<TParser>> m_parsers;
};

/// The text of a new empty feed of an RSS type, as NewFeed writes it.
std::string NewFeedText(TFeedType type);

} // namespace castrel
