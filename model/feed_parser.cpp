#include "feed_parser.h"

#include "feed_dates.h"
#include "feed_reader.h"
#include "progress.h"
#include "save_file.h"
#include "xml_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace castrel {

const char *const kCDataEndError = "The literal string \"]]>\" is not allowed in element content.";
const char *const kPodcastNamespace = "http://www.itunes.com/dtds/podcast-1.0.dtd";

namespace {
const char *const kStreamError = "Fehler beim Laden des Streams!";
const char *const kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
const char *const kDublinCoreNamespace = "http://purl.org/dc/elements/1.1/";
const char *const kDeclaration = "version=\"1.0\" encoding=\"UTF-8\"";

constexpr std::array<const char *, 24> kHourTexts = {
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
    "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"};

bool isFeedType(TFeedType type)
{
    return type == TFeedType::xtRSS091 || type == TFeedType::xtRSS092 ||
           type == TFeedType::xtRSS20 || type == TFeedType::xtPodcast;
}

// The feed type by the root element alone.
TFeedType rootFeedType(std::string_view name, const XmlAttribute *attrs, std::size_t count)
{
    auto attribute = [&](std::string_view wanted) -> const std::string_view * {
        for (std::size_t i = 0; i < count; ++i) {
            if (attrs[i].name == wanted)
                return &attrs[i].value;
        }
        return nullptr;
    };
    if (name != "rss") {
        return name == "rdf:RDF" ? TFeedType::xtRDF
               : name == "feed"  ? TFeedType::xtAtom
                                 : TFeedType::xtUnknown;
    }
    if (attribute("xmlns:itunes"))
        return TFeedType::xtPodcast;
    if (const std::string_view *version = attribute("version")) {
        return *version == "2.0"    ? TFeedType::xtRSS20
               : *version == "0.92" ? TFeedType::xtRSS092
               : *version == "0.91" ? TFeedType::xtRSS091
                                    : TFeedType::xtUnknown;
    }
    return TFeedType::xtUnknown;
}

// Stops at the root element's start tag: the type needs nothing else.
class RootDetector final : public XmlEventHandler
{
public:
    TFeedType type = TFeedType::xtUnknown;

    void StartElement(std::string_view name, const XmlAttribute *attrs, std::size_t count) override
    {
        type = rootFeedType(name, attrs, count);
        StopReading();
    }
    void EndElement() override {}
    void Characters(std::string_view) override {}
    void ProcessingInstruction(std::string_view, std::string_view) override {}
};

[[noreturn]] void fileFailure(const std::string &fileName, const char *what, int error)
{
    throw EFeedError("Die Datei \"" + fileName + "\" kann nicht " + what +
                     " werden: " + std::strerror(error));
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
            fileFailure(fileName, "geöffnet", errno);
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

    // A folder opens like a file on Linux and fails only here (EISDIR).
    std::size_t Read(char *buffer, std::size_t size) override
    {
        const std::size_t got = std::fread(buffer, 1, size, m_file);
        if (got < size && std::ferror(m_file))
            fileFailure(m_fileName, "gelesen", errno);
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

TFeedType DetectFeedType(std::string_view xml)
{
    RootDetector detector;
    ReadXml(xml, detector);
    return detector.type;
}

std::size_t FindXmlForbidden(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return i;
        // U+FFFE and U+FFFF: EF BF BE and EF BF BF.
        if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
            (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE)
            return i;
    }
    return std::string_view::npos;
}

std::string WithoutXmlForbidden(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = FindXmlForbidden(text); i != std::string_view::npos;
         i = FindXmlForbidden(text)) {
        clean.append(text.substr(0, i));
        text.remove_prefix(i + (static_cast<unsigned char>(text[i]) == 0xEF ? 3 : 1));
    }
    clean.append(text);
    return clean;
}

std::string_view TrimControl(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) < 33)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) < 33)
        text.remove_suffix(1);
    return text;
}

bool NeedsCDATA(std::string_view text)
{
    bool lt = false, gt = false, amp = false, semi = false;
    for (char c : text) {
        switch (c) {
        case '&':
            amp = true;
            break;
        case ';':
            if (amp && !lt)
                semi = true;
            break;
        case '<':
            lt = true;
            break;
        case '>':
            if (lt && !amp)
                gt = true;
            break;
        default:
            break;
        }
        if ((lt && gt) || (amp && semi))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// TParser

TParser::TParser() : m_feedInfos(std::make_unique<TFeed>()) {}

TParser::TParser(std::unique_ptr<TFeed> feed, TFeedItemClass items)
    : m_feedInfos(feed ? std::move(feed) : std::make_unique<TFeed>()), m_feedItems(std::move(items))
{}

TParser::~TParser() = default;

namespace {
// The written document points into the model and is as large as the file for a large
// feed: it goes as soon as saving ends, also when saving fails.
class DocumentRelease
{
public:
    explicit DocumentRelease(XmlWriteDocument &document) : m_document(document) {}
    ~DocumentRelease() { m_document.Clear(); }
    DocumentRelease(const DocumentRelease &) = delete;
    DocumentRelease &operator=(const DocumentRelease &) = delete;

private:
    XmlWriteDocument &m_document;
};
} // namespace

void TParser::SaveToStream(std::string &stream)
{
    const DocumentRelease release(m_document);
    BuildDocument();
    stream.clear();
    m_document.Serialise(stream);
}

std::string TParser::SaveToString()
{
    std::string out;
    SaveToStream(out);
    return out;
}

void TParser::SaveToFile(const std::string &fileName, std::size_t chunkSize)
{
    const DocumentRelease release(m_document);
    // Built completely first: a text the format cannot carry ("]]>") is refused before the
    // file is touched. The bytes then go to the disk piece by piece, so that they never
    // sit in memory beside the model and the document as a whole.
    BuildDocument();
    WriteFileAtomically(fileName,
                        [&](const FileSink &sink) { m_document.Serialise(sink, chunkSize); });
}

// ---------------------------------------------------------------------------------------
// TRSS20Parser: reading

TRSS20Parser::TRSS20Parser(std::string_view data) : TRSS20Parser(ReadFeed(data)) {}

TRSS20Parser::TRSS20Parser(FeedReadResult read)
{
    m_readChannel = std::move(read.channel);
    m_readItems = std::move(read.items);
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
// TRSS20Parser: writing

XmlNodeId TRSS20Parser::AddElement(std::string_view name, std::string_view text, XmlNodeId parent)
{
    const XmlNodeId element = m_document.AddElement(name, parent);
    const std::string_view safe = XmlSafe(text);
    if (!safe.empty())
        m_document.AddText(element, safe);
    return element;
}

XmlNodeId TRSS20Parser::AddCDATAElement(std::string_view name, std::string_view text,
                                        XmlNodeId parent)
{
    const std::string_view trimmedText = XmlSafe(TrimControl(text));
    if (trimmedText.find("]]>") != std::string_view::npos)
        throw EFeedError(kCDataEndError);
    const XmlNodeId element = m_document.AddElement(name, parent);
    m_document.AddCData(element, trimmedText);
    return element;
}

std::string_view TRSS20Parser::XmlSafe(std::string_view text)
{
    if (FindXmlForbidden(text) == std::string_view::npos)
        return text;
    m_generatedTexts.push_back(WithoutXmlForbidden(text));
    return m_generatedTexts.back();
}

void TRSS20Parser::AddModelAttribute(XmlNodeId element, std::string_view name,
                                     std::string_view value)
{
    m_document.AddAttribute(element, name, XmlSafe(value));
}

XmlNodeId TRSS20Parser::AddTextElement(std::string_view name, std::string_view text,
                                       XmlNodeId parent)
{
    return NeedsCDATA(text) ? AddCDATAElement(name, text, parent) : AddElement(name, text, parent);
}

XmlNodeId TRSS20Parser::BeginDocument(std::string_view version, bool podcast)
{
    m_document.Clear();
    m_generatedTexts.clear();
    // Room for every element an entry can have: capacity never written costs no memory,
    // growing would copy the whole node list.
    m_document.Reserve(static_cast<std::size_t>(FeedItems().Count()) * 24 + 64);
    m_document.AddProcessingInstruction("xml", kDeclaration);
    const TFeed &feed = FeedInfos();
    if (!feed.StyleSheet.empty()) {
        m_styleSheetData =
            "href=\"" + std::string(XmlSafe(feed.StyleSheet)) + "\" type=\"text/xsl\"";
        m_document.AddProcessingInstruction("xml-stylesheet", m_styleSheetData);
    }
    const XmlNodeId root = m_document.AddElement("rss", kNoNode);
    if (podcast)
        m_document.AddAttribute(root, "xmlns:itunes", kPodcastNamespace);
    m_document.AddAttribute(root, "version", version);
    return root;
}

void TRSS20Parser::AddDateElement(std::string_view name, TDateTime value, XmlNodeId parent)
{
    if (value == 0)
        return;
    m_generatedTexts.push_back(DateTimeToRFC822(value));
    AddElement(name, m_generatedTexts.back(), parent);
}

void TRSS20Parser::AddImage(XmlNodeId channel)
{
    const TFeed &feed = FeedInfos();
    const XmlNodeId image = m_document.AddElement("image", channel);
    AddElement("url", feed.ImageURL, image);
    AddElement("title", feed.ImageTitle, image);
    AddElement("link", feed.ImageLink, image);
    if (!feed.ImageWidth.empty())
        AddElement("width", feed.ImageWidth, image);
    if (!feed.ImageHeight.empty())
        AddElement("height", feed.ImageHeight, image);
    if (!feed.ImageDescription.empty())
        AddTextElement("description", feed.ImageDescription, image);
}

void TRSS20Parser::AddSkipTimes(XmlNodeId channel)
{
    const TFeed &feed = FeedInfos();
    if (feed.SkipDays.any()) {
        static const std::array<std::string, 7> names = [] {
            std::array<std::string, 7> n;
            for (int d = 0; d < 7; ++d)
                n[static_cast<std::size_t>(d)] = SkipDayName(d);
            return n;
        }();
        const XmlNodeId days = m_document.AddElement("skipDays", channel);
        for (std::size_t d = 0; d < 7; ++d) {
            if (feed.SkipDays.test(d))
                AddElement("day", names[d], days);
        }
    }
    if (feed.SkipHours.any()) {
        const XmlNodeId hours = m_document.AddElement("skipHours", channel);
        for (std::size_t h = 0; h < 24; ++h) {
            if (feed.SkipHours.test(h))
                AddElement("hour", kHourTexts[h], hours);
        }
    }
}

void TRSS20Parser::AddCategories(const TCategoryList &categories, XmlNodeId parent)
{
    for (const std::string &entry : categories) {
        const std::string_view text(entry);
        const auto pos = text.find('=');
        const std::string_view name = text.substr(0, pos);
        const XmlNodeId element = AddElement("category", name, parent);
        if (pos != std::string_view::npos && pos + 1 < text.size())
            AddModelAttribute(element, "domain", text.substr(pos + 1));
    }
}

void TRSS20Parser::AddEnclosure(const TFeedItem &item, XmlNodeId parent)
{
    if (item.EnclosureURL.empty())
        return;
    const XmlNodeId enclosure = m_document.AddElement("enclosure", parent);
    AddModelAttribute(enclosure, "url", item.EnclosureURL);
    AddModelAttribute(enclosure, "length", item.EnclosureSize);
    AddModelAttribute(enclosure, "type", item.EnclosureType);
}

void TRSS20Parser::AddSource(const TFeedItem &item, XmlNodeId parent)
{
    if (item.SourceName.empty())
        return;
    const XmlNodeId source = AddElement("source", item.SourceName, parent);
    AddModelAttribute(source, "url", item.SourceURL);
}

void TRSS20Parser::AddGuid(const TFeedItem &item, XmlNodeId parent)
{
    if (item.GUID.empty())
        return;
    const XmlNodeId guid = AddElement("guid", item.GUID, parent);
    m_document.AddAttribute(guid, "isPermaLink", item.GUIDIsPermaLink ? "true" : "false");
}

void TRSS20Parser::BuildDocument()
{
    buildRss20(false);
}

void TRSS20Parser::buildRss20(bool podcast)
{
    const TFeed &feed = FeedInfos();
    const XmlNodeId root = BeginDocument("2.0", podcast);
    const XmlNodeId channel = m_document.AddElement("channel", root);
    auto optional = [&](std::string_view name, const std::string &text, XmlNodeId parent) {
        if (!text.empty())
            AddElement(name, text, parent);
    };
    AddTextElement("title", feed.Title, channel);
    AddElement("link", feed.Link, channel);
    AddTextElement("description", feed.Description, channel);
    optional("language", feed.Language, channel);
    optional("copyright", feed.Copyright, channel);
    optional("managingEditor", feed.managingEditor, channel);
    optional("webMaster", feed.webMaster, channel);
    optional("generator", feed.Generator, channel);
    AddDateElement("pubDate", feed.pubDate, channel);
    AddDateElement("lastBuildDate", feed.lastBuildDate, channel);
    if (!feed.ImageURL.empty())
        AddImage(channel);
    AddSkipTimes(channel);
    AddCategories(feed.Category, channel);
    if (podcast) {
        optional("itunes:author", feed.PodcastAuthor, channel);
        if (feed.PodcastBlock)
            AddElement("itunes:block", "yes", channel);
        if (feed.PodcastExplicit)
            AddElement("itunes:explicit", "yes", channel);
        optional("itunes:image", feed.PodcastImage, channel);
        optional("itunes:keywords", feed.PodcastKeywords, channel);
        optional("itunes:subtitle", feed.PodcastSubtitle, channel);
        optional("itunes:summary", feed.PodcastSummary, channel);
        if (!feed.PodcastCategory.empty()) {
            const XmlNodeId category = m_document.AddElement("itunes:category", channel);
            AddModelAttribute(category, "text", feed.PodcastCategory);
        }
    }
    const TFeedItemClass &items = FeedItems();
    for (int i = 0; i < items.Count(); ++i) {
        const TFeedItem &item = items.Items(i);
        const XmlNodeId element = m_document.AddElement("item", channel);
        if (!item.Title.empty())
            AddTextElement("title", item.Title, element);
        if (!item.Description.empty())
            AddTextElement("description", item.Description, element);
        optional("link", item.Link, element);
        optional("author", item.Author, element);
        optional("comments", item.Comments, element);
        AddGuid(item, element);
        AddDateElement("pubDate", item.pubDate, element);
        AddEnclosure(item, element);
        AddSource(item, element);
        AddCategories(item.Category, element);
        if (podcast) {
            optional("itunes:author", item.PodcastAuthor, element);
            if (item.PodcastBlock)
                AddElement("itunes:block", "yes", element);
            if (item.PodcastExplicit)
                AddElement("itunes:explicit", "yes", element);
            optional("itunes:duration", item.PodcastDuration, element);
            optional("itunes:keywords", item.PodcastKeywords, element);
            optional("itunes:subtitle", item.PodcastSubtitle, element);
            optional("itunes:summary", item.PodcastSummary, element);
        }
    }
}

void TPodcastParser::BuildDocument()
{
    buildRss20(true);
}

void TRSS20Parser::buildOldRss(bool rss091)
{
    const TFeed &feed = FeedInfos();
    const XmlNodeId root = BeginDocument(rss091 ? "0.91" : "0.92", false);
    const XmlNodeId channel = m_document.AddElement("channel", root);
    auto optional = [&](std::string_view name, const std::string &text, XmlNodeId parent) {
        if (!text.empty())
            AddElement(name, text, parent);
    };
    AddTextElement("title", feed.Title, channel);
    AddElement("link", feed.Link, channel);
    AddTextElement("description", feed.Description, channel);
    if (rss091)
        AddElement("language", feed.Language, channel);
    else
        optional("language", feed.Language, channel);
    AddImage(channel);
    optional("copyright", feed.Copyright, channel);
    optional("managingEditor", feed.managingEditor, channel);
    optional("webMaster", feed.webMaster, channel);
    AddDateElement("pubDate", feed.pubDate, channel);
    AddDateElement("lastBuildDate", feed.lastBuildDate, channel);
    AddSkipTimes(channel);
    const TFeedItemClass &items = FeedItems();
    for (int i = 0; i < items.Count(); ++i) {
        const TFeedItem &item = items.Items(i);
        const XmlNodeId element = m_document.AddElement("item", channel);
        if (rss091) {
            AddTextElement("title", item.Title, element);
            AddElement("link", item.Link, element);
            if (!item.Description.empty())
                AddTextElement("description", item.Description, element);
            continue;
        }
        if (!item.Title.empty())
            AddTextElement("title", item.Title, element);
        if (!item.Description.empty())
            AddTextElement("description", item.Description, element);
        optional("link", item.Link, element);
        AddSource(item, element);
        AddEnclosure(item, element);
        AddCategories(item.Category, element);
    }
}

void TRSS091Parser::BuildDocument()
{
    buildOldRss(true);
}

void TRSS092Parser::BuildDocument()
{
    buildOldRss(false);
}

// ---------------------------------------------------------------------------------------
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
    if (!source || !isFeedType(type))
        return nullptr;
    std::unique_ptr<TFeed> feed = std::move(source->m_feedInfos);
    TFeedItemClass items = std::move(source->m_feedItems);
    switch (type) {
    case TFeedType::xtRSS091:
        return std::make_unique<TRSS091Parser>(std::move(feed), std::move(items));
    case TFeedType::xtRSS092:
        return std::make_unique<TRSS092Parser>(std::move(feed), std::move(items));
    case TFeedType::xtPodcast:
        return std::make_unique<TPodcastParser>(std::move(feed), std::move(items));
    default:
        return std::make_unique<TRSS20Parser>(std::move(feed), std::move(items));
    }
}

int TFeedParser::OpenData(std::string_view data)
{
    const TFeedType type = DetectFeedType(data);
    if (!isFeedType(type))
        return -1;
    m_parsers.push_back(CreateParser(type, data));
    return Count() - 1;
}

void TFeedParser::Convert(int slot, TFeedType type)
{
    std::unique_ptr<TParser> &parser = m_parsers.at(static_cast<std::size_t>(slot));
    if (!isFeedType(type))
        throw std::invalid_argument("Unbekannter Feed-Typ");
    parser = ConvertParser(std::move(parser), type);
}

int TFeedParser::OpenStream(std::istream &stream)
{
    std::string data;
    if (readWholeStream(stream, data))
        return OpenData(data);
    if (OnStreamError)
        OnStreamError(kStreamError);
    if (!isFeedType(DetectFeedType(data)))
        return -1;
    throw EFeedError(kStreamError);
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
            type = rootFeedType(name, attrs, count);
            return isFeedType(type);
        },
        chunkSize);
    readToEnd(source);
    if (!isFeedType(type))
        return -1;
    m_parsers.push_back(createParser(type, std::move(read)));
    return Count() - 1;
}

std::string NewFeedText(TFeedType type)
{
    XmlWriteDocument document;
    document.AddProcessingInstruction("xml", kDeclaration);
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
