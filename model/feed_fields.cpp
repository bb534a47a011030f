#include "feed_fields.h"

namespace castrel {

const std::vector<FeedField<TFeed>> &ChannelFields()
{
    static const std::vector<FeedField<TFeed>> fields = {
        {"StyleSheet", &TFeed::StyleSheet},
        {"Title", &TFeed::Title},
        {"Description", &TFeed::Description},
        {"Link", &TFeed::Link},
        {"Language", &TFeed::Language},
        {"ImageURL", &TFeed::ImageURL},
        {"ImageTitle", &TFeed::ImageTitle},
        {"ImageLink", &TFeed::ImageLink},
        {"ImageWidth", &TFeed::ImageWidth},
        {"ImageHeight", &TFeed::ImageHeight},
        {"ImageDescription", &TFeed::ImageDescription},
        {"Copyright", &TFeed::Copyright},
        {"managingEditor", &TFeed::managingEditor},
        {"webMaster", &TFeed::webMaster},
        {"Generator", &TFeed::Generator},
        {"pubDate", &TFeed::pubDate},
        {"lastBuildDate", &TFeed::lastBuildDate},
        {"Category", &TFeed::Category},
        {"SkipDays", &TFeed::SkipDays},
        {"SkipHours", &TFeed::SkipHours},
        {"PodcastAuthor", &TFeed::PodcastAuthor},
        {"PodcastBlock", &TFeed::PodcastBlock},
        {"PodcastCategory", &TFeed::PodcastCategory},
        {"PodcastImage", &TFeed::PodcastImage},
        {"PodcastExplicit", &TFeed::PodcastExplicit},
        {"PodcastKeywords", &TFeed::PodcastKeywords},
        {"PodcastSubtitle", &TFeed::PodcastSubtitle},
        {"PodcastSummary", &TFeed::PodcastSummary},
    };
    return fields;
}

const std::vector<FeedField<TFeedItem>> &ItemFields()
{
    static const std::vector<FeedField<TFeedItem>> fields = {
        {"Title", &TFeedItem::Title},
        {"Description", &TFeedItem::Description},
        {"Link", &TFeedItem::Link},
        {"Author", &TFeedItem::Author},
        {"Comments", &TFeedItem::Comments},
        {"GUID", &TFeedItem::GUID},
        {"EnclosureURL", &TFeedItem::EnclosureURL},
        {"EnclosureSize", &TFeedItem::EnclosureSize},
        {"EnclosureType", &TFeedItem::EnclosureType},
        {"SourceName", &TFeedItem::SourceName},
        {"SourceURL", &TFeedItem::SourceURL},
        {"GUIDIsPermaLink", &TFeedItem::GUIDIsPermaLink},
        {"pubDate", &TFeedItem::pubDate},
        {"Category", &TFeedItem::Category},
        {"PodcastAuthor", &TFeedItem::PodcastAuthor},
        {"PodcastBlock", &TFeedItem::PodcastBlock},
        {"PodcastDuration", &TFeedItem::PodcastDuration},
        {"PodcastExplicit", &TFeedItem::PodcastExplicit},
        {"PodcastKeywords", &TFeedItem::PodcastKeywords},
        {"PodcastSubtitle", &TFeedItem::PodcastSubtitle},
        {"PodcastSummary", &TFeedItem::PodcastSummary},
    };
    return fields;
}

} // namespace castrel
