// Reading feed files into the model and writing the model as feed files.
#pragma once

#include "feed_model.h"
#include "xml_document.h"
#include "xml_reader.h"

#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

struct FeedReadResult;

/// Errors of the feed layer (unreadable stream, unwritable file, "]]>" in a CDATA text,
/// a skip hour that is not a number). what() is the text shown to the user.
class EFeedError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The text of a CDATA section may not hold "]]>".
extern const char *const kCDataEndError;
/// The iTunes podcast namespace URI written on podcast roots.
extern const char *const kPodcastNamespace;

/// Names the feed type of an XML text from its root element alone.
TFeedType DetectFeedType(std::string_view xml);

/// True when a text is written as a CDATA section (markup or entity references in it).
bool NeedsCDATA(std::string_view text);
/// Removes every character below code 33 from both ends.
std::string_view TrimControl(std::string_view text);
/// Position of the first character that XML 1.0 cannot carry at all, not even as a
/// reference (control characters other than tab and line ends, U+FFFE, U+FFFF), or npos.
std::size_t FindXmlForbidden(std::string_view text);
/// The text without those characters. The writers drop them: a file holding one could not
/// be read back past it (pasted text, a form feed from a PDF, brings them in).
std::string WithoutXmlForbidden(std::string_view text);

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

    /// Builds the document and replaces the file only once the new content is complete.
    /// The bytes go to the disk in pieces of about chunkSize.
    void SaveToFile(const std::string &fileName, std::size_t chunkSize = kSaveChunkSize);
    /// Builds the document and writes it into the buffer, which is emptied first.
    void SaveToStream(std::string &stream);
    std::string SaveToString();

protected:
    TParser();
    /// Takes over a model that already exists (a conversion to another format).
    TParser(std::unique_ptr<TFeed> feed, TFeedItemClass items);
    virtual void ReadItems() = 0;
    virtual std::unique_ptr<TFeed> ReadChannel() = 0;
    virtual void BuildDocument() = 0;
    virtual XmlNodeId AddElement(std::string_view name, std::string_view text,
                                 XmlNodeId parent) = 0;
    virtual XmlNodeId AddCDATAElement(std::string_view name, std::string_view text,
                                      XmlNodeId parent) = 0;

    XmlWriteDocument m_document;

private:
    friend std::unique_ptr<TParser> ConvertParser(std::unique_ptr<TParser> source, TFeedType type);
    std::unique_ptr<TFeed> m_feedInfos;
    TFeedItemClass m_feedItems;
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
    void BuildDocument() override;
    XmlNodeId AddElement(std::string_view name, std::string_view text, XmlNodeId parent) override;
    XmlNodeId AddCDATAElement(std::string_view name, std::string_view text,
                              XmlNodeId parent) override;

    /// The text itself, or a copy without the characters XML cannot carry.
    std::string_view XmlSafe(std::string_view text);
    void AddModelAttribute(XmlNodeId element, std::string_view name, std::string_view value);
    /// A text element as CDATA section or plain text, by NeedsCDATA.
    XmlNodeId AddTextElement(std::string_view name, std::string_view text, XmlNodeId parent);
    /// Declaration, stylesheet instruction and root; returns the root.
    XmlNodeId BeginDocument(std::string_view version, bool podcast);
    void AddDateElement(std::string_view name, TDateTime value, XmlNodeId parent);
    void AddImage(XmlNodeId channel);
    void AddSkipTimes(XmlNodeId channel);
    void AddCategories(const TCategoryList &categories, XmlNodeId parent);
    void AddEnclosure(const TFeedItem &item, XmlNodeId parent);
    void AddSource(const TFeedItem &item, XmlNodeId parent);
    void AddGuid(const TFeedItem &item, XmlNodeId parent);
    /// RSS 2.0, with the iTunes elements when podcast is set.
    void buildRss20(bool podcast);
    /// RSS 0.91 or 0.92.
    void buildOldRss(bool rss091);

private:
    std::deque<std::string> m_generatedTexts; // texts made here that the document points into
    std::string m_styleSheetData;
    std::unique_ptr<TFeed> m_readChannel;
    std::vector<std::unique_ptr<TFeedItem>> m_readItems;
};

class TRSS091Parser : public TRSS20Parser
{
public:
    using TRSS20Parser::TRSS20Parser;

protected:
    void BuildDocument() override;
};

class TRSS092Parser : public TRSS20Parser
{
public:
    using TRSS20Parser::TRSS20Parser;

protected:
    void BuildDocument() override;
};

class TPodcastParser : public TRSS20Parser
{
public:
    using TRSS20Parser::TRSS20Parser;

protected:
    void BuildDocument() override;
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

    /// Told when a stream cannot be read completely ("Fehler beim Laden des Streams!");
    /// reading then goes on with what was read.
    std::function<void(const std::string &message)> OnStreamError;

private:
    std::vector<std::unique_ptr<TParser>> m_parsers;
};

/// The text of a new empty feed of an RSS type, as NewFeed writes it.
std::string NewFeedText(TFeedType type);

} // namespace castrel
