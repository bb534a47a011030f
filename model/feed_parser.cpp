#include "feed_parser.h"

#include "feed_detection.h"
#include "feed_reader.h"
#include "feed_writer.h"
#include "xmlio/feed_error.h"
#include "xmlio/progress.h"
#include "xmlio/save_file.h"
#include "xmlio/xml_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace castrel {

namespace {
const char *const kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
const char *const kDublinCoreNamespace = "http://purl.org/dc/elements/1.1/";

[[noreturn]] void fileFailure(const std::string &fileName, FeedErrorCode code, int error)
{
    throw EFeedError(code, {fileName, std::strerror(error)});
}

// A file handed out piece by piece. The reader's buffer is the only one: stdio's own would
// copy every byte once more.
class FileSource final : public XmlSource
{
public:
    explicit FileSource(const std::string &fileName)
        : m_fileName(fileName), m_file(std::fopen(fileName.c_str(), "rb"))
    {
        if (!m_file)
            fileFailure(fileName, FeedErrorCode::FileOpen, errno);
        std::setvbuf(m_file, nullptr, _IONBF, 0);
        if (std::fseek(m_file, 0, SEEK_END) == 0) {
            const long size = std::ftell(m_file);
            m_size = size > 0 ? static_cast<std::uint64_t>(size) : 0;
            std::rewind(m_file);
        }
    }
    ~FileSource() override { std::fclose(m_file); }
    FileSource(const FileSource &) = delete;
    FileSource &operator=(const FileSource &) = delete;

    bool Restart() override
    {
        if (std::fseek(m_file, 0, SEEK_SET) != 0)
            return false;
        std::clearerr(m_file);
        m_done = 0;
        return true;
    }

    // A folder opens like a file on Linux and fails only here (EISDIR).
    std::size_t Read(char *buffer, std::size_t size) override
    {
        const std::size_t got = std::fread(buffer, 1, size, m_file);
        if (got < size && std::ferror(m_file))
            fileFailure(m_fileName, FeedErrorCode::FileRead, errno);
        m_done += got;
        if (got > 0)
            ReportProgress(m_done, std::max(m_size, m_done));
        return got;
    }

private:
    std::string m_fileName;
    std::FILE *m_file;
    std::uint64_t m_size = 0;
    std::uint64_t m_done = 0;
};

// Reading stops early at a malformed part, a cut tag or a root that is not RSS. A failure
// in the rest of a file still makes it unreadable rather than a feed that ends early, so
// the rest is read for that alone and not kept.
void readToEnd(XmlSource &source)
{
    char scratch[1 << 16];
    while (source.Read(scratch, sizeof scratch) > 0) {
    }
}

// Reads the stream from its beginning to its end. False when reading failed; data then
// holds what came before the failure. (Copying rdbuf() into another stream would hide a
// failure of the source, so the stream is read directly.)
bool readWholeStream(std::istream &stream, std::string &data)
{
    try {
        stream.clear();
        stream.seekg(0);
        stream.clear(); // a pipe cannot seek: it is read from where it stands
        char buffer[1 << 16];
        while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0)
            data.append(buffer, static_cast<std::size_t>(stream.gcount()));
        return !stream.bad();
    } catch (const std::exception &) {
        return false;
    }
}
} // namespace

// TParser

TParser::TParser() : m_feedInfos(std::make_unique<TFeed>()) {}

TParser::TParser(std::unique_ptr<TFeed> feed, TFeedItemClass items)
    : m_feedInfos(feed ? std::move(feed) : std::make_unique<TFeed>()), m_feedItems(std::move(items))
{}

TParser::~TParser() = default;

// The written document points into the model; its entries are made one by one while it
// is written, so that it never holds a large feed as a whole.
void TParser::SaveToStream(std::string &stream)
{
    FeedWriter writer(FeedInfos(), FeedItems());
    BuildDocument(writer);
    writer.SetLineEnds(m_lineEnds);
    // A text the format cannot carry ("]]>") is refused while writing: the stream keeps
    // what it held until the text is complete.
    std::string text;
    writer.Document().Serialise(text);
    stream.swap(text);
}

std::vector<std::string> TParser::KeptPartsLeftOut()
{
    FeedWriter writer(FeedInfos(), FeedItems());
    writer.TrackKeptParts();
    BuildDocument(writer);
    writer.Document().Serialise([](std::string_view) {}, kSaveChunkSize);
    std::vector<std::string> leftOut = writer.CollidingKeptAttributes();
    for (std::string &place : writer.UnwrittenKeptPlaces())
        leftOut.push_back(std::move(place));
    return leftOut;
}

std::vector<std::string> TParser::KeptNamespaceFaults()
{
    FeedWriter writer(FeedInfos(), FeedItems());
    writer.TrackKeptParts();
    BuildDocument(writer);
    writer.Document().Serialise([](std::string_view) {}, kSaveChunkSize);
    return writer.KeptNamespaceFaults();
}

std::string TParser::SaveToString()
{
    std::string out;
    SaveToStream(out);
    return out;
}

void TParser::SaveToFile(const std::string &fileName, std::size_t chunkSize)
{
    FeedWriter writer(FeedInfos(), FeedItems());
    BuildDocument(writer);
    writer.SetLineEnds(m_lineEnds);
    // The bytes go to the disk piece by piece, each entry built when its turn comes: the
    // model is never beside a document or an output of its size. A text the format cannot
    // carry ("]]>") stops the writing; the file stays unnamed until complete and is
    // dropped then, and the old file stays as it was.
    WriteFileAtomically(
        fileName, [&](const FileSink &sink) { writer.Document().Serialise(sink, chunkSize); });
    m_explicitUnstated = false;
}

// ---------------------------------------------------------------------------------------
// TRSS20Parser: reading

TRSS20Parser::TRSS20Parser(std::string_view data) : TRSS20Parser(ReadFeed(data)) {}

TRSS20Parser::TRSS20Parser(FeedReadResult read)
{
    m_readChannel = std::move(read.channel);
    m_readItems = std::move(read.items);
    m_unreadDates = std::move(read.unreadDates);
    m_incomplete = std::move(read.incomplete);
    m_otherVersion = std::move(read.otherVersion);
    m_explicitUnstated = read.explicitUnstated;
    m_repairs = std::move(read.repairs);
    m_detectedEncoding = std::move(read.detectedEncoding);
    if (read.lineEnds)
        m_lineEnds = *read.lineEnds;
    SetFeedInfos(ReadChannel());
    ReadItems();
}

TRSS20Parser::TRSS20Parser(std::unique_ptr<TFeed> feed, TFeedItemClass items)
    : TParser(std::move(feed), std::move(items))
{}

std::unique_ptr<TFeed> TRSS20Parser::ReadChannel()
{
    return m_readChannel ? std::move(m_readChannel) : std::make_unique<TFeed>();
}

void TRSS20Parser::ReadItems()
{
    FeedItems().Reserve(m_readItems.size());
    for (auto &item : m_readItems)
        FeedItems().Add(std::move(item));
    m_readItems.clear();
    m_readItems.shrink_to_fit();
}

// ---------------------------------------------------------------------------------------
// The writing of each format

void TRSS20Parser::BuildDocument(FeedWriter &writer)
{
    writer.BuildRss20(false);
}

void TPodcastParser::BuildDocument(FeedWriter &writer)
{
    writer.BuildRss20(true);
}

void TRSS091Parser::BuildDocument(FeedWriter &writer)
{
    writer.BuildOldRss(true);
}

void TRSS092Parser::BuildDocument(FeedWriter &writer)
{
    writer.BuildOldRss(false);
}

// TFeedParser

namespace {
// The text in memory or what was read from a file.
template <typename Input> std::unique_ptr<TParser> createParser(TFeedType type, Input &&input)
{
    switch (type) {
    case TFeedType::xtRSS091:
        return std::make_unique<TRSS091Parser>(std::forward<Input>(input));
    case TFeedType::xtRSS092:
        return std::make_unique<TRSS092Parser>(std::forward<Input>(input));
    case TFeedType::xtRSS20:
        return std::make_unique<TRSS20Parser>(std::forward<Input>(input));
    case TFeedType::xtPodcast:
        return std::make_unique<TPodcastParser>(std::forward<Input>(input));
    default:
        return nullptr;
    }
}
} // namespace

std::unique_ptr<TParser> CreateParser(TFeedType type, std::string_view data)
{
    return createParser(type, data);
}

std::unique_ptr<TParser> ConvertParser(std::unique_ptr<TParser> source, TFeedType type)
{
    if (!source || !IsRssFeedType(type))
        return nullptr;
    const TFeedType from = dynamic_cast<const TPodcastParser *>(source.get()) ? TFeedType::xtPodcast
                           : dynamic_cast<const TRSS091Parser *>(source.get()) ? TFeedType::xtRSS091
                           : dynamic_cast<const TRSS092Parser *>(source.get()) ? TFeedType::xtRSS092
                                                                               : TFeedType::xtRSS20;
    std::unique_ptr<TFeed> feed = std::move(source->m_feedInfos);
    TFeedItemClass items = std::move(source->m_feedItems);
    ReadKeptFields(*feed, items, from, type);
    std::unique_ptr<TParser> converted;
    switch (type) {
    case TFeedType::xtRSS091:
        converted = std::make_unique<TRSS091Parser>(std::move(feed), std::move(items));
        break;
    case TFeedType::xtRSS092:
        converted = std::make_unique<TRSS092Parser>(std::move(feed), std::move(items));
        break;
    case TFeedType::xtPodcast:
        converted = std::make_unique<TPodcastParser>(std::move(feed), std::move(items));
        break;
    default:
        converted = std::make_unique<TRSS20Parser>(std::move(feed), std::move(items));
        break;
    }
    converted->m_unreadDates = std::move(source->m_unreadDates);
    converted->m_incomplete = std::move(source->m_incomplete);
    converted->m_repairs = std::move(source->m_repairs);
    converted->m_detectedEncoding = std::move(source->m_detectedEncoding);
    converted->m_lineEnds = source->m_lineEnds;
    return converted;
}

namespace {
// A file whose declared encoding nobody knows shows no root at all: saying so is more use
// than calling it an unknown feed type.
[[noreturn]] void unknownEncoding(const std::string &name)
{
    throw EFeedError(FeedErrorCode::UnknownEncoding, {name});
}
} // namespace

int TFeedParser::OpenData(std::string_view data)
{
    const TFeedType type = DetectFeedType(data);
    if (!IsRssFeedType(type)) {
        if (const auto encoding = UnknownDeclaredEncoding(data))
            unknownEncoding(*encoding);
        return -1;
    }
    m_parsers.push_back(createParser(type, ReadFeed(data, ReadOptions)));
    return Count() - 1;
}

void TFeedParser::Convert(int slot, TFeedType type)
{
    std::unique_ptr<TParser> &parser = m_parsers.at(static_cast<std::size_t>(slot));
    if (!IsRssFeedType(type))
        throw std::invalid_argument(FeedErrorTemplate(FeedErrorCode::UnknownFeedType));
    parser = ConvertParser(std::move(parser), type);
}

int TFeedParser::OpenStream(std::istream &stream)
{
    std::string data;
    if (readWholeStream(stream, data))
        return OpenData(data);
    if (OnStreamError)
        OnStreamError(EFeedError(FeedErrorCode::StreamLoad, {}));
    if (!IsRssFeedType(DetectFeedType(data)))
        return -1;
    throw EFeedError(FeedErrorCode::StreamLoad, {});
}

int TFeedParser::OpenFile(const std::string &fileName, std::size_t chunkSize)
{
    FileSource file(fileName);
    return OpenSource(file, chunkSize);
}

int TFeedParser::OpenSource(XmlSource &source, std::size_t chunkSize)
{
    // The type is judged on the way, so that the source is read only once: a large file is
    // never held whole, and a pipe works as well.
    TFeedType type = TFeedType::xtUnknown;
    FeedReadResult read = ReadFeed(
        source,
        [&type](std::string_view name, const XmlAttribute *attrs, std::size_t count) {
            type = RootFeedType(name, attrs, count);
            return IsRssFeedType(type);
        },
        chunkSize, ReadOptions);
    readToEnd(source);
    if (!IsRssFeedType(type)) {
        const IncompleteReading *stop = read.incomplete ? &*read.incomplete : nullptr;
        if (stop && stop->stop.reason.starts_with("Unsupported encoding") &&
            !stop->stop.arguments.empty())
            unknownEncoding(stop->stop.arguments.front());
        return -1;
    }
    m_parsers.push_back(createParser(type, std::move(read)));
    return Count() - 1;
}

std::string NewFeedText(TFeedType type)
{
    XmlWriteDocument document;
    document.AddProcessingInstruction("xml", kXmlDeclaration);
    switch (type) {
    case TFeedType::xtRSS091:
    case TFeedType::xtRSS092:
    case TFeedType::xtRSS20: {
        const XmlNodeId root = document.AddElement("rss", kNoNode);
        document.AddAttribute(root, "version",
                              type == TFeedType::xtRSS091   ? "0.91"
                              : type == TFeedType::xtRSS092 ? "0.92"
                                                            : "2.0");
        document.AddElement("channel", root);
        break;
    }
    case TFeedType::xtPodcast: {
        const XmlNodeId root = document.AddElement("rss", kNoNode);
        document.AddAttribute(root, "xmlns:itunes", kPodcastNamespace);
        document.AddAttribute(root, "version", "2.0");
        document.AddElement("channel", root);
        break;
    }
    case TFeedType::xtAtom:
        document.AddElement("feed", kNoNode);
        break;
    case TFeedType::xtRDF: {
        const XmlNodeId root = document.AddElement("rdf:RDF", kNoNode);
        document.AddAttribute(root, "xmlns:rdf", kRdfNamespace);
        document.AddAttribute(root, "xmlns:dc", kDublinCoreNamespace);
        break;
    }
    case TFeedType::xtUnknown:
        break;
    }
    return document.Serialise();
}

int TFeedParser::NewFeed(TFeedType type)
{
    return OpenData(NewFeedText(type));
}

} // namespace castrel
