#include "feed_writer.h"

#include "feed_dates.h"
#include "feed_error.h"
#include "text_rules.h"

#include <array>

namespace castrel {

const char *const kPodcastNamespace = "http://www.itunes.com/dtds/podcast-1.0.dtd";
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

XmlNodeId FeedWriter::BeginDocument(std::string_view version, bool podcast)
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
    m_document.AddAttribute(root, "version", version);
    return root;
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

void FeedWriter::BuildRss20(bool podcast)
{
    const TFeed &feed = m_feed;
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
    const TFeedItemClass &items = m_items;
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

void FeedWriter::BuildOldRss(bool rss091)
{
    const TFeed &feed = m_feed;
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
