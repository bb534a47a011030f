#include "feed_writer.h"

#include "feed_dates.h"
#include "feed_error.h"
#include "text_rules.h"

#include <array>

namespace castrel {

const char *const kPodcastNamespace = "http://www.itunes.com/dtds/podcast-1.0.dtd";
const char *const kAtomNamespace = "http://www.w3.org/2005/Atom";
const char *const kContentNamespace = "http://purl.org/rss/1.0/modules/content/";
const char *const kPodcastIndexNamespace = "https://podcastindex.org/namespace/1.0";
const char *const kXmlDeclaration = "version=\"1.0\" encoding=\"UTF-8\"";

namespace {
constexpr std::array<const char *, 24> kHourTexts = {
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
    "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"};
} // namespace

FeedWriter::FeedWriter(const TFeed &feed, const TFeedItemClass &items)
    : m_feed(feed), m_items(items)
{}

XmlNodeId FeedWriter::AddElement(std::string_view name, std::string_view text, XmlNodeId parent)
{
    const XmlNodeId element = m_document.AddElement(name, parent);
    const std::string_view safe = XmlSafe(text);
    if (!safe.empty())
        m_document.AddText(element, safe);
    return element;
}

XmlNodeId FeedWriter::AddCDATAElement(std::string_view name, std::string_view text,
                                      XmlNodeId parent)
{
    const std::string_view trimmedText = XmlSafe(TrimControl(text));
    if (trimmedText.find("]]>") != std::string_view::npos)
        throw EFeedError(FeedErrorCode::CDataEnd, {});
    const XmlNodeId element = m_document.AddElement(name, parent);
    m_document.AddCData(element, trimmedText);
    return element;
}

std::string_view FeedWriter::XmlSafe(std::string_view text)
{
    if (FindXmlForbidden(text) == std::string_view::npos)
        return text;
    m_generatedTexts.push_back(WithoutXmlForbidden(text));
    return m_generatedTexts.back();
}

void FeedWriter::AddModelAttribute(XmlNodeId element, std::string_view name, std::string_view value)
{
    m_document.AddAttribute(element, name, XmlSafe(value));
}

XmlNodeId FeedWriter::AddTextElement(std::string_view name, std::string_view text, XmlNodeId parent)
{
    return NeedsCDATA(text) ? AddCDATAElement(name, text, parent) : AddElement(name, text, parent);
}

XmlNodeId FeedWriter::BeginDocument(std::string_view version, bool rss20, bool podcast)
{
    m_document.Clear();
    m_generatedTexts.clear();
    // Room for every element an entry can have: capacity never written costs no memory,
    // growing would copy the whole node list.
    m_document.Reserve(static_cast<std::size_t>(m_items.Count()) * 24 + 64);
    m_document.AddProcessingInstruction("xml", kXmlDeclaration);
    const TFeed &feed = m_feed;
    if (!feed.StyleSheet.empty()) {
        m_styleSheetData =
            "href=\"" + std::string(XmlSafe(feed.StyleSheet)) + "\" type=\"text/xsl\"";
        m_document.AddProcessingInstruction("xml-stylesheet", m_styleSheetData);
    }
    const XmlNodeId root = m_document.AddElement("rss", kNoNode);
    if (podcast)
        m_document.AddAttribute(root, "xmlns:itunes", kPodcastNamespace);
    if (rss20) {
        if (!feed.FeedURL.empty())
            m_document.AddAttribute(root, "xmlns:atom", kAtomNamespace);
        bool showNotes = false;
        for (int i = 0; i < m_items.Count() && !showNotes; ++i)
            showNotes = !m_items.Items(i).ContentEncoded.empty();
        if (showNotes)
            m_document.AddAttribute(root, "xmlns:content", kContentNamespace);
    }
    if (podcast && WritesPodcastIndexTags())
        m_document.AddAttribute(root, "xmlns:podcast", kPodcastIndexNamespace);
    m_document.AddAttribute(root, "version", version);
    return root;
}

bool FeedWriter::WritesPodcastIndexTags() const
{
    const TFeed &feed = m_feed;
    if (!feed.PodcastGUID.empty() || feed.PodcastLocked || !feed.PodcastLockedOwner.empty() ||
        !feed.PodcastFundingURL.empty() || !feed.PodcastFundingText.empty())
        return true;
    for (int i = 0; i < m_items.Count(); ++i) {
        const TFeedItem &item = m_items.Items(i);
        if (!item.PodcastTranscriptURL.empty() || !item.PodcastTranscriptType.empty() ||
            !item.PodcastChaptersURL.empty())
            return true;
    }
    return false;
}

void FeedWriter::AddOptional(std::string_view name, const std::string &text, XmlNodeId parent)
{
    if (!text.empty())
        AddElement(name, text, parent);
}

void FeedWriter::AddHrefImage(const std::string &address, XmlNodeId parent)
{
    if (address.empty())
        return;
    const XmlNodeId image = m_document.AddElement("itunes:image", parent);
    AddModelAttribute(image, "href", address);
}

void FeedWriter::AddOwner(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    if (feed.PodcastOwnerName.empty() && feed.PodcastOwnerEmail.empty())
        return;
    const XmlNodeId owner = m_document.AddElement("itunes:owner", channel);
    AddOptional("itunes:name", feed.PodcastOwnerName, owner);
    AddOptional("itunes:email", feed.PodcastOwnerEmail, owner);
}

void FeedWriter::AddPodcastCategory(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    // A subcategory without its category is still written, so that nothing typed is lost.
    if (feed.PodcastCategory.empty() && feed.PodcastSubCategory.empty())
        return;
    const XmlNodeId category = m_document.AddElement("itunes:category", channel);
    AddModelAttribute(category, "text", feed.PodcastCategory);
    if (!feed.PodcastSubCategory.empty()) {
        const XmlNodeId sub = m_document.AddElement("itunes:category", category);
        AddModelAttribute(sub, "text", feed.PodcastSubCategory);
    }
}

void FeedWriter::AddLocked(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    // "no" with an owner address is a statement of its own: it is kept, not dropped.
    if (!feed.PodcastLocked && feed.PodcastLockedOwner.empty())
        return;
    const XmlNodeId locked =
        AddElement("podcast:locked", feed.PodcastLocked ? "yes" : "no", channel);
    if (!feed.PodcastLockedOwner.empty())
        AddModelAttribute(locked, "owner", feed.PodcastLockedOwner);
}

void FeedWriter::AddFunding(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    if (feed.PodcastFundingURL.empty() && feed.PodcastFundingText.empty())
        return;
    const XmlNodeId funding = AddElement("podcast:funding", feed.PodcastFundingText, channel);
    AddModelAttribute(funding, "url", feed.PodcastFundingURL);
}

void FeedWriter::AddTranscript(const TFeedItem &item, XmlNodeId parent)
{
    if (item.PodcastTranscriptURL.empty() && item.PodcastTranscriptType.empty())
        return;
    const XmlNodeId transcript = m_document.AddElement("podcast:transcript", parent);
    AddModelAttribute(transcript, "url", item.PodcastTranscriptURL);
    AddModelAttribute(transcript, "type", item.PodcastTranscriptType);
}

void FeedWriter::AddChapters(const TFeedItem &item, XmlNodeId parent)
{
    if (item.PodcastChaptersURL.empty())
        return;
    const XmlNodeId chapters = m_document.AddElement("podcast:chapters", parent);
    AddModelAttribute(chapters, "url", item.PodcastChaptersURL);
    m_document.AddAttribute(chapters, "type", "application/json+chapters");
}

// The podcast elements of the channel, after its categories. Apple reads the cover from
// the href attribute only and wants the explicit flag in every feed, "true" or "false".
// The category comes last, as it always has; the newer tags stand before it.
void FeedWriter::AddPodcastChannel(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
    AddOptional("itunes:author", feed.PodcastAuthor, channel);
    AddOwner(channel);
    AddOptional("itunes:title", feed.PodcastTitle, channel);
    AddOptional("itunes:type", feed.PodcastType, channel);
    if (feed.PodcastBlock)
        AddElement("itunes:block", "yes", channel);
    if (feed.PodcastComplete)
        AddElement("itunes:complete", "yes", channel);
    AddElement("itunes:explicit", feed.PodcastExplicit ? "true" : "false", channel);
    AddHrefImage(feed.PodcastImage, channel);
    AddOptional("itunes:keywords", feed.PodcastKeywords, channel);
    AddOptional("itunes:subtitle", feed.PodcastSubtitle, channel);
    AddOptional("itunes:summary", feed.PodcastSummary, channel);
    AddOptional("itunes:new-feed-url", feed.PodcastNewFeedURL, channel);
    AddOptional("podcast:guid", feed.PodcastGUID, channel);
    AddLocked(channel);
    AddFunding(channel);
    AddPodcastCategory(channel);
}

// The podcast elements of an entry, after its categories.
void FeedWriter::AddPodcastItem(const TFeedItem &item, XmlNodeId parent)
{
    AddOptional("itunes:author", item.PodcastAuthor, parent);
    AddOptional("itunes:title", item.PodcastTitle, parent);
    AddOptional("itunes:episodeType", item.PodcastEpisodeType, parent);
    AddOptional("itunes:season", item.PodcastSeason, parent);
    AddOptional("itunes:episode", item.PodcastEpisode, parent);
    if (item.PodcastBlock)
        AddElement("itunes:block", "yes", parent);
    if (item.PodcastExplicit)
        AddElement("itunes:explicit", "true", parent);
    AddOptional("itunes:duration", item.PodcastDuration, parent);
    AddHrefImage(item.PodcastImage, parent);
    AddOptional("itunes:keywords", item.PodcastKeywords, parent);
    AddOptional("itunes:subtitle", item.PodcastSubtitle, parent);
    AddOptional("itunes:summary", item.PodcastSummary, parent);
    AddTranscript(item, parent);
    AddChapters(item, parent);
}

void FeedWriter::AddDateElement(std::string_view name, TDateTime value, XmlNodeId parent)
{
    if (value == 0)
        return;
    m_generatedTexts.push_back(DateTimeToRFC822(value));
    AddElement(name, m_generatedTexts.back(), parent);
}

void FeedWriter::AddImage(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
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

void FeedWriter::AddSkipTimes(XmlNodeId channel)
{
    const TFeed &feed = m_feed;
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

void FeedWriter::AddCategories(const TCategoryList &categories, XmlNodeId parent)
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

void FeedWriter::AddEnclosure(const TFeedItem &item, XmlNodeId parent)
{
    if (item.EnclosureURL.empty())
        return;
    const XmlNodeId enclosure = m_document.AddElement("enclosure", parent);
    AddModelAttribute(enclosure, "url", item.EnclosureURL);
    AddModelAttribute(enclosure, "length", item.EnclosureSize);
    AddModelAttribute(enclosure, "type", item.EnclosureType);
}

void FeedWriter::AddSource(const TFeedItem &item, XmlNodeId parent)
{
    if (item.SourceName.empty())
        return;
    const XmlNodeId source = AddElement("source", item.SourceName, parent);
    AddModelAttribute(source, "url", item.SourceURL);
}

void FeedWriter::AddGuid(const TFeedItem &item, XmlNodeId parent)
{
    if (item.GUID.empty())
        return;
    const XmlNodeId guid = AddElement("guid", item.GUID, parent);
    m_document.AddAttribute(guid, "isPermaLink", item.GUIDIsPermaLink ? "true" : "false");
}

// RSS 2.0 and podcast feeds, in this order (every element but title, link and
// description, and the podcast explicit flag, only when its field is set):
//   channel: title, link, atom:link rel="self" (FeedURL), description, language,
//     copyright, managingEditor, webMaster, generator, pubDate, lastBuildDate, image,
//     skipDays, skipHours, category...; podcast feeds then itunes:author, itunes:owner
//     (itunes:name, itunes:email), itunes:title, itunes:type, itunes:block,
//     itunes:complete, itunes:explicit, itunes:image, itunes:keywords, itunes:subtitle,
//     itunes:summary, itunes:new-feed-url, podcast:guid, podcast:locked,
//     podcast:funding, itunes:category (with the subcategory nested in it);
//   item: title, description, content:encoded, link, author, comments, guid, pubDate,
//     enclosure, source, category...; podcast feeds then itunes:author, itunes:title,
//     itunes:episodeType, itunes:season, itunes:episode, itunes:block,
//     itunes:explicit, itunes:duration, itunes:image, itunes:keywords,
//     itunes:subtitle, itunes:summary, podcast:transcript, podcast:chapters.
void FeedWriter::BuildRss20(bool podcast)
{
    const TFeed &feed = m_feed;
    const XmlNodeId root = BeginDocument("2.0", true, podcast);
    const XmlNodeId channel = m_document.AddElement("channel", root);
    AddTextElement("title", feed.Title, channel);
    AddElement("link", feed.Link, channel);
    if (!feed.FeedURL.empty()) {
        const XmlNodeId self = m_document.AddElement("atom:link", channel);
        AddModelAttribute(self, "href", feed.FeedURL);
        m_document.AddAttribute(self, "rel", "self");
        m_document.AddAttribute(self, "type", "application/rss+xml");
    }
    AddTextElement("description", feed.Description, channel);
    AddOptional("language", feed.Language, channel);
    AddOptional("copyright", feed.Copyright, channel);
    AddOptional("managingEditor", feed.managingEditor, channel);
    AddOptional("webMaster", feed.webMaster, channel);
    AddOptional("generator", feed.Generator, channel);
    AddDateElement("pubDate", feed.pubDate, channel);
    AddDateElement("lastBuildDate", feed.lastBuildDate, channel);
    if (!feed.ImageURL.empty())
        AddImage(channel);
    AddSkipTimes(channel);
    AddCategories(feed.Category, channel);
    if (podcast)
        AddPodcastChannel(channel);
    const TFeedItemClass &items = m_items;
    for (int i = 0; i < items.Count(); ++i) {
        const TFeedItem &item = items.Items(i);
        const XmlNodeId element = m_document.AddElement("item", channel);
        if (!item.Title.empty())
            AddTextElement("title", item.Title, element);
        if (!item.Description.empty())
            AddTextElement("description", item.Description, element);
        if (!item.ContentEncoded.empty())
            AddTextElement("content:encoded", item.ContentEncoded, element);
        AddOptional("link", item.Link, element);
        AddOptional("author", item.Author, element);
        AddOptional("comments", item.Comments, element);
        AddGuid(item, element);
        AddDateElement("pubDate", item.pubDate, element);
        AddEnclosure(item, element);
        AddSource(item, element);
        AddCategories(item.Category, element);
        if (podcast)
            AddPodcastItem(item, element);
    }
}

void FeedWriter::BuildOldRss(bool rss091)
{
    const TFeed &feed = m_feed;
    const XmlNodeId root = BeginDocument(rss091 ? "0.91" : "0.92", false, false);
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
    const TFeedItemClass &items = m_items;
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

} // namespace castrel
