// The writers: the model of one feed as the XML document of an RSS format, with each
// format's fixed element order.
#pragma once

#include "feed_model.h"
#include "xml_document.h"

#include <deque>
#include <string>
#include <string_view>

namespace castrel {

/// The iTunes podcast namespace URI written on podcast roots.
extern const char *const kPodcastNamespace;
/// The namespaces of the feed's own address, the show notes and the Podcast Index tags,
/// declared on the root only when an element of theirs is written.
extern const char *const kAtomNamespace;
extern const char *const kContentNamespace;
extern const char *const kPodcastIndexNamespace;
/// The data of the XML declaration every written file begins with.
extern const char *const kXmlDeclaration;

/// Builds the document of one feed. The document points into the model and into texts
/// the writer makes: the writer and the model must outlive its serialisation.
class FeedWriter
{
public:
    FeedWriter(const TFeed &feed, const TFeedItemClass &items);
    FeedWriter(const FeedWriter &) = delete;
    FeedWriter &operator=(const FeedWriter &) = delete;

    /// RSS 2.0, with the iTunes elements when podcast is set.
    void BuildRss20(bool podcast);
    /// RSS 0.91 or 0.92.
    void BuildOldRss(bool rss091);

    const XmlWriteDocument &Document() const { return m_document; }

private:
    XmlNodeId AddElement(std::string_view name, std::string_view text, XmlNodeId parent);
    XmlNodeId AddCDATAElement(std::string_view name, std::string_view text, XmlNodeId parent);
    /// The text itself, or a copy without the characters XML cannot carry.
    std::string_view XmlSafe(std::string_view text);
    void AddModelAttribute(XmlNodeId element, std::string_view name, std::string_view value);
    /// A text element as CDATA section or plain text, by NeedsCDATA.
    XmlNodeId AddTextElement(std::string_view name, std::string_view text, XmlNodeId parent);
    /// Declaration, stylesheet instruction and root; returns the root. The namespaces of
    /// RSS 2.0 and podcast feeds are declared by what the model writes.
    XmlNodeId BeginDocument(std::string_view version, bool rss20, bool podcast);
    bool WritesPodcastIndexTags() const;
    void AddPodcastChannel(XmlNodeId channel);
    void AddPodcastItem(const TFeedItem &item, XmlNodeId parent);
    void AddOptional(std::string_view name, const std::string &text, XmlNodeId parent);
    void AddHrefImage(const std::string &address, XmlNodeId parent);
    void AddOwner(XmlNodeId channel);
    void AddPodcastCategory(XmlNodeId channel);
    void AddLocked(XmlNodeId channel);
    void AddFunding(XmlNodeId channel);
    void AddTranscript(const TFeedItem &item, XmlNodeId parent);
    void AddChapters(const TFeedItem &item, XmlNodeId parent);
    void AddDateElement(std::string_view name, TDateTime value, XmlNodeId parent);
    void AddImage(XmlNodeId channel);
    void AddSkipTimes(XmlNodeId channel);
    void AddCategories(const TCategoryList &categories, XmlNodeId parent);
    void AddEnclosure(const TFeedItem &item, XmlNodeId parent);
    void AddSource(const TFeedItem &item, XmlNodeId parent);
    void AddGuid(const TFeedItem &item, XmlNodeId parent);

    const TFeed &m_feed;
    const TFeedItemClass &m_items;
    XmlWriteDocument m_document;
    std::deque<std::string> m_generatedTexts; // texts made here that the document points into
    std::string m_styleSheetData;
};

} // namespace castrel
