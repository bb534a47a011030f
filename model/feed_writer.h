// The writers: the model of one feed as the XML document of an RSS format, with each
// format's fixed element order.
#pragma once

#include "feed_model.h"
#include "xmlio/xml_document.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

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
/// The types the writer gives a new self link and a new chapters element; a file's other
/// type is kept and written back.
extern const char *const kSelfLinkType;
extern const char *const kChaptersType;
/// The kept text of an entry's "guid" place that says the file stated no isPermaLink: the
/// GUID is a permalink then, and is written without the attribute while it stays one.
extern const char *const kPermaLinkUnstated;
/// The channel's places of what stands outside the channel: comments and processing
/// instructions before and after the root, and nodes in the root before and after the
/// channel (the last is the root's own place, "rss").
extern const char *const kKeptBeforeRoot;
extern const char *const kKeptInRootBeforeChannel;
extern const char *const kKeptInRoot;
extern const char *const kKeptAfterRoot;
/// The kept text of an entry's "guid" place that says the file stated isPermaLink="".
extern const char *const kPermaLinkEmpty;
/// The meaning of an isPermaLink value: read like the other flags in any letter case; an
/// empty one says nothing and leaves the default (a permalink).
bool PermaLinkFromText(std::string_view text);
/// The kept text of a flag element (itunes:block, itunes:complete, podcast:locked) that the
/// file held empty: written back empty while the flag stays clear.
extern const char *const kFlagElementEmpty;
/// The kept text of the channel's "image" place that says the file's image had no "url":
/// it is written back so (RSS 2.0 writes no image without an address otherwise).
extern const char *const kImageWithoutAddress;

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
    void SetLineEnds(LineEnds lineEnds) { m_document.SetLineEnds(lineEnds); }

    /// After serialising: the kept attributes left out because the writer writes an
    /// attribute of that name on the element itself, as "channel: atom:link/@href" or
    /// "items[2]: item/enclosure/@url" (entries counted from 0).
    const std::vector<std::string> &CollidingKeptAttributes() const { return m_collisions; }
    /// After serialising: the kept places with attributes or nodes that went nowhere, since
    /// their element was not written (or never is), named the same way.
    std::vector<std::string> UnwrittenKeptPlaces() const;
    /// After serialising: the kept attributes that would make the file not namespace
    /// well-formed, or move the writer's own elements out of their namespace: a declaration
    /// of a prefix the writer uses with another address, a prefix nobody declares. Named as
    /// above with the reason after the name. Collected only while tracking.
    const std::vector<std::string> &KeptNamespaceFaults() const { return m_namespaceFaults; }
    /// Has the writer note the kept places it writes, for UnwrittenKeptPlaces.
    void TrackKeptParts() { m_trackKept = true; }

private:
    /// The element with its text, and its kept parts.
    XmlNodeId AddElement(std::string_view name, std::string_view text, XmlNodeId parent);
    /// The same without the kept parts, for elements that get attributes of the model first.
    XmlNodeId MakeElement(std::string_view name, std::string_view text, XmlNodeId parent);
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
    void AddFeedURL(XmlNodeId channel);
    void AddOwner(XmlNodeId channel);
    void AddPodcastCategory(XmlNodeId channel);
    void AddLocked(XmlNodeId channel);
    void AddChapters(const TFeedItem &item, XmlNodeId parent);
    /// A Podcast Index season or episode beside its iTunes tag, where the entry stated it
    /// or has a text for its attribute (the season's name, the episode's display text).
    void AddPodcastNumber(std::string_view name, const std::string &value,
                          std::string_view attribute, const std::string &attributeValue,
                          XmlNodeId parent);
    /// A Podcast Index tag with its attributes in the order of its form; index counts the
    /// tags of its kind from 1 (0 for one that comes once). children adds the tags inside,
    /// with the kept parts below the tag current.
    template <typename Tag, typename Children>
    void AddTag(const Tag &tag, std::uint32_t index, XmlNodeId parent, Children children);
    template <typename Tag> void AddTag(const Tag &tag, std::uint32_t index, XmlNodeId parent);
    template <typename Tag> void AddTags(const std::vector<Tag> &tags, XmlNodeId parent);
    /// A tag that comes once: written when it holds something or the file had it.
    template <typename Tag> void AddSingleTag(const Tag &tag, XmlNodeId parent);
    void AddValue(const podcastindex::Value &value, XmlNodeId parent);
    void AddAlternateEnclosures(const TFeedItem &item, XmlNodeId parent);
    void AddPodroll(XmlNodeId channel);
    void AddPublisher(XmlNodeId channel);
    /// A tag with only tags inside (podcast:podroll): written when it has some or the file
    /// had it; children adds them.
    template <typename Children>
    void AddGroup(std::string_view name, bool holds, XmlNodeId parent, Children children);
    /// Runs add with the kept parts below the child name[index] of the current parent
    /// current, then makes the parent current again.
    template <typename Add> void WithKeptBelow(std::string_view name, std::uint32_t index, Add add);
    /// Whether the file held something of this child of the current parent that the
    /// writer writes again (a kept attribute, node or text).
    bool HasKeptChild(std::string_view name) const;
    /// The entries, made one by one while the document is serialised.
    void AddItems(XmlNodeId channel, std::function<void(const TFeedItem &)> addItem);
    void AddDateElement(std::string_view name, TDateTime value, const TDateAsRead &asRead,
                        XmlNodeId parent);
    void AddImage(XmlNodeId channel);
    void AddSkipTimes(XmlNodeId channel);
    void AddCategories(const CategoryList &categories, XmlNodeId parent);
    void AddEnclosure(const TFeedItem &item, XmlNodeId parent);
    void AddSource(const TFeedItem &item, XmlNodeId parent);
    void AddGuid(const TFeedItem &item, XmlNodeId parent);
    /// A flag as "yes", or as the text it was read with while that still means the same.
    void AddFlag(std::string_view name, bool flag, bool (*meaning)(std::string_view),
                 XmlNodeId parent);

    // Kept parts. The record whose children are being written, and the path of their parent.
    void BeginKept(const KeptPartList &parts, std::string_view parentPath);
    void EndKept() { m_kept = nullptr; }
    /// The kept attributes and nodes of a child of the current parent.
    void Keep(XmlNodeId element, std::string_view name, std::uint32_t index = 0);
    /// Those of the place with the given path.
    void KeepPlace(XmlNodeId element, const KeptPlace *place);
    /// The kept attributes but those handled names (written by the caller in their place).
    void KeepAttributes(XmlNodeId element, const KeptPlace *place,
                        const std::function<bool(std::string_view)> &handled = {});
    void KeepNodes(XmlNodeId element, const KeptPlace *place);
    const KeptPlace *FindChildPlace(std::string_view name, std::uint32_t index) const;
    /// Whether the format being written carries an attribute or node of this name.
    bool Carries(std::string_view name) const;
    bool CarriesNode(std::string_view xml) const;

    const TFeed &m_feed;
    const TFeedItemClass &m_items;
    XmlWriteDocument m_document;
    XmlWriteDocument *m_doc = &m_document;    // the document being built: m_document or an entry's
    std::deque<std::string> m_generatedTexts; // texts made here that the document points into
    std::string m_styleSheetData;
    const KeptPartList *m_kept = nullptr;
    std::string_view m_keptParent;
    bool m_oldFormat = false;    // RSS 0.91 or 0.92 being written
    bool m_noNamespaces = false; // RSS 0.91 and 0.92 have none
    bool m_noItunes = false;     // plain RSS 2.0 written from a podcast
    std::vector<std::string> m_itunesPrefixes;
    std::vector<std::string> m_collisions;
    std::vector<std::string> m_namespaceFaults;
    std::vector<std::string> m_rootPrefixes; // declared on the written root
    void CheckKeptNamespaces(const KeptPlace *place, const std::string &where);
    std::unordered_set<const KeptPlace *> m_writtenPlaces;
    bool m_trackKept = false;
    int m_currentItem = -1; // the entry being built, -1 for the channel
    std::string placeName(std::string_view element) const;
};

} // namespace castrel
