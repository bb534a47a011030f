/*
 * Holds two tables, one for the channel and one for an entry, in which each row ties a field's
 * name to its member, its place in the XML, its control, label and help, and the feed types that
 * require it. Each table is built on the first call of its function and stays unchanged, so
 * references to it and pointers to its rows can be kept. The four lookup functions pass a table
 * and the column to search to one shared search, which returns the first matching row or null.
 * Names and controls recur across the two tables, so a caller has to know whether it means the
 * channel or an entry.
 */
#include "feed_fields.h"

#include <algorithm>

namespace castrel {

namespace {

using K = FieldKind;

// Searches one text column of a table from the front and returns the first row that matches. The
// column is given as a pointer to member, so the same code serves name and control, and would
// serve any other const char * column such as xml. Record is deduced from the table and the key,
// which therefore have to belong to the same record type. The result points into the table itself,
// so the table must outlive it; a temporary vector must not be passed.
template <typename Record>
const FeedField<Record> *findBy(const std::vector<FeedField<Record>> &fields,
                                const char *FeedField<Record>::*key, std::string_view value)
{
    // Rows without a control hold "" in that column, as Generator and lastBuildDate do. Without
    // this test, looking up an empty control name would return the Generator row instead of null.
    if (value.empty())
        return nullptr;
    // A plain scan is enough for tables this short, and it makes the order of rows count: where
    // two rows share a value, the earlier one wins.
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const FeedField<Record> &f) {
        // The string_view makes this compare characters; comparing the const char * itself would
        // compare addresses. The match is exact and case counts, so "title" does not find "Title".
        // The column must not hold a null pointer, which is why the optional columns of FeedField
        // default to "".
        return std::string_view(f.*key) == value;
    });
    // Turns the iterator into a plain pointer, so that callers can test for null without having
    // the table's end at hand.
    return it == fields.end() ? nullptr : &*it;
}

} // namespace

// The channel's table. Optional fields carry no requiredBy. RSS 2.0 requires Title, Description
// and Link; a podcast adds Language, PodcastCategory and PodcastImage; RSS 0.92 adds the logo's
// URL, title and link to the first three, and RSS 0.91 also Language. Atom requires only Title and
// Link. A new channel field needs a row here to be seen by code that walks the table or looks a
// field up by name or control.
const std::vector<FeedField<TFeed>> &ChannelFields()
{
    // The four RSS types as one mask, one bit each. Title uses rss | kAtom and so is required by
    // all five types named in the header's constants, while Description uses rss alone, so
    // RequiredBy(TFeedType::xtAtom) is false for it.
    constexpr unsigned rss = kRss091 | kRss092 | kRss20 | kPodcast;
    // Initializers have to follow the order in which FeedField declares its members, and those
    // left out take their defaults: Generator gives only name, member and xml, so it is Text with
    // no control, label or help and is required by nothing. The type of the member picks the
    // FeedMember alternative, while kind is set by hand and has to suit it. One element can feed
    // several rows: "podcast:locked" is the element's text and "podcast:locked@owner" its
    // attribute. "itunes:category/itunes:category@text" is the category nested in another. The "?"
    // of the first row marks a processing instruction, which stands outside the channel.
    static const std::vector<FeedField<TFeed>> fields = {
        {.name = "StyleSheet", .member = &TFeed::StyleSheet, .xml = "?xml-stylesheet@href",
         .kind = K::Url, .control = "editFeedStyleSheet", .label = "lblFeedStylesheet",
         .help = "StyleSheet"},
        {.name = "Title", .member = &TFeed::Title, .xml = "title", .control = "editFeedTitle",
         .label = "lblFeedTitle", .help = "Title", .requiredBy = rss | kAtom},
        {.name = "Description", .member = &TFeed::Description, .xml = "description",
         .kind = K::Html, .control = "memoFeedDescription", .label = "lblFeedDescription",
         .help = "Description", .requiredBy = rss},
        {.name = "Link", .member = &TFeed::Link, .xml = "link", .kind = K::Url,
         .control = "editFeedLink", .label = "lblFeedLink", .help = "Link",
         .requiredBy = rss | kAtom},
        {.name = "Language", .member = &TFeed::Language, .xml = "language", .kind = K::Choice,
         .control = "cbFeedLanguage", .label = "lblFeedLanguage", .help = "Language",
         .requiredBy = kRss091 | kPodcast},
        {.name = "ImageURL", .member = &TFeed::ImageURL, .xml = "image/url", .kind = K::Url,
         .control = "editFeedLogoURL", .label = "lblFeedLogoURL", .help = "ImageURL",
         .requiredBy = kRss091 | kRss092},
        {.name = "ImageTitle", .member = &TFeed::ImageTitle, .xml = "image/title",
         .control = "editFeedLogoTitle", .label = "lblFeedLogoTitle", .help = "ImageTitle",
         .requiredBy = kRss091 | kRss092},
        // The logo's link is the website's address again: it shares that help.
        {.name = "ImageLink", .member = &TFeed::ImageLink, .xml = "image/link", .kind = K::Url,
         .control = "editFeedLogoLink", .label = "lblFeedLogoLink", .help = "Link",
         .requiredBy = kRss091 | kRss092},
        {.name = "ImageWidth", .member = &TFeed::ImageWidth, .xml = "image/width",
         .kind = K::Number, .control = "editFeedLogoWidth", .label = "lblFeedLogoWidth",
         .help = "ImageWidth"},
        {.name = "ImageHeight", .member = &TFeed::ImageHeight, .xml = "image/height",
         .kind = K::Number, .control = "editFeedLogoHeight", .label = "lblFeedLogoHeight",
         .help = "ImageHeight"},
        {.name = "ImageDescription", .member = &TFeed::ImageDescription,
         .xml = "image/description", .kind = K::Html, .control = "memoFeedLogoDescription",
         .label = "lblFeedLogoDescription", .help = "ImageDescription"},
        {.name = "Copyright", .member = &TFeed::Copyright, .xml = "copyright",
         .control = "editFeedCopyright", .label = "lblFeedCopyright", .help = "Copyright"},
        {.name = "managingEditor", .member = &TFeed::managingEditor, .xml = "managingEditor",
         .kind = K::Email, .control = "editFeedManagingEditor", .label = "lblFeedManagingEditor",
         .help = "managingEditor"},
        {.name = "webMaster", .member = &TFeed::webMaster, .xml = "webMaster", .kind = K::Email,
         .control = "editFeedWebMaster", .label = "lblFeedWebMaster", .help = "webMaster"},
        // Stamped by the editor when it writes the feed.
        {.name = "Generator", .member = &TFeed::Generator, .xml = "generator"},
        {.name = "pubDate", .member = &TFeed::pubDate, .xml = "pubDate", .kind = K::Date,
         .control = "dtpDate", .label = "lblDate", .help = "pubDate"},
        {.name = "lastBuildDate", .member = &TFeed::lastBuildDate, .xml = "lastBuildDate",
         .kind = K::Date},
        {.name = "Category", .member = &TFeed::Category, .xml = "category",
         .kind = K::Categories, .control = "memoFeedCategories", .label = "lblFeedCategories",
         .help = "Category"},
        {.name = "SkipDays", .member = &TFeed::SkipDays, .xml = "skipDays/day",
         .kind = K::Weekdays, .control = "clbFeedSkipDays", .label = "lblFeedSkipDays",
         .help = "SkipDays"},
        {.name = "SkipHours", .member = &TFeed::SkipHours, .xml = "skipHours/hour",
         .kind = K::Hours, .control = "clbFeedSkipHours", .label = "lblFeedSkipHours",
         .help = "SkipHours"},
        {.name = "PodcastAuthor", .member = &TFeed::PodcastAuthor, .xml = "itunes:author",
         .control = "editPodcastAuthor", .label = "lblPodcastAuthor", .help = "PodcastAuthor"},
        {.name = "PodcastBlock", .member = &TFeed::PodcastBlock, .xml = "itunes:block",
         .kind = K::Flag, .control = "chbPodcastBlock", .label = "lblPodcastBlock"},
        {.name = "PodcastCategory", .member = &TFeed::PodcastCategory,
         .xml = "itunes:category@text", .kind = K::Choice, .control = "cbPodcastCategory",
         .label = "lblPodcastCategory", .help = "PodcastCategory", .requiredBy = kPodcast},
        {.name = "PodcastImage", .member = &TFeed::PodcastImage, .xml = "itunes:image@href",
         .kind = K::Url, .control = "editPodcastLogo", .label = "lblPodcastImage",
         .help = "PodcastImage", .requiredBy = kPodcast},
        {.name = "PodcastExplicit", .member = &TFeed::PodcastExplicit, .xml = "itunes:explicit",
         .kind = K::Flag, .control = "chbPodcastExplicit", .label = "lblPodcastExplicit"},
        {.name = "PodcastKeywords", .member = &TFeed::PodcastKeywords, .xml = "itunes:keywords",
         .control = "editPodcastKeywords", .label = "lblPodcastKeywords",
         .help = "PodcastKeywords"},
        {.name = "PodcastSubtitle", .member = &TFeed::PodcastSubtitle, .xml = "itunes:subtitle",
         .control = "editPodcastSubtitle", .label = "lblPodcastSubtitle",
         .help = "PodcastSubtitle"},
        {.name = "PodcastSummary", .member = &TFeed::PodcastSummary, .xml = "itunes:summary",
         .control = "memoPodcastSummary", .label = "lblPodcastSummary", .help = "PodcastSummary"},
        {.name = "FeedURL", .member = &TFeed::FeedURL, .xml = "atom:link@href", .kind = K::Url,
         .control = "editFeedURL", .label = "lblFeedURL", .help = "FeedURL"},
        {.name = "PodcastOwnerName", .member = &TFeed::PodcastOwnerName,
         .xml = "itunes:owner/itunes:name", .control = "editPodcastOwnerName",
         .label = "lblPodcastOwnerName", .help = "PodcastOwnerName"},
        {.name = "PodcastOwnerEmail", .member = &TFeed::PodcastOwnerEmail,
         .xml = "itunes:owner/itunes:email", .kind = K::Email, .control = "editPodcastOwnerEmail",
         .label = "lblPodcastOwnerEmail", .help = "PodcastOwnerEmail"},
        {.name = "PodcastSubCategory", .member = &TFeed::PodcastSubCategory,
         .xml = "itunes:category/itunes:category@text", .kind = K::Choice,
         .control = "cbPodcastSubCategory", .label = "lblPodcastSubCategory",
         .help = "PodcastSubCategory"},
        {.name = "PodcastType", .member = &TFeed::PodcastType, .xml = "itunes:type",
         .kind = K::Choice, .control = "cbPodcastType", .label = "lblPodcastType",
         .help = "PodcastType"},
        {.name = "PodcastTitle", .member = &TFeed::PodcastTitle, .xml = "itunes:title",
         .control = "editPodcastTitle", .label = "lblPodcastTitle", .help = "PodcastTitle"},
        {.name = "PodcastNewFeedURL", .member = &TFeed::PodcastNewFeedURL,
         .xml = "itunes:new-feed-url", .kind = K::Url, .control = "editPodcastNewFeedURL",
         .label = "lblPodcastNewFeedURL", .help = "PodcastNewFeedURL"},
        {.name = "PodcastComplete", .member = &TFeed::PodcastComplete, .xml = "itunes:complete",
         .kind = K::Flag, .control = "chbPodcastComplete", .label = "lblPodcastComplete",
         .help = "PodcastComplete"},
        {.name = "PodcastGUID", .member = &TFeed::PodcastGUID, .xml = "podcast:guid",
         .control = "editPodcastGUID", .label = "lblPodcastGUID", .help = "PodcastGUID"},
        {.name = "PodcastLocked", .member = &TFeed::PodcastLocked, .xml = "podcast:locked",
         .kind = K::Flag, .control = "chbPodcastLocked", .label = "lblPodcastLocked",
         .help = "PodcastLocked"},
        {.name = "PodcastLockedOwner", .member = &TFeed::PodcastLockedOwner,
         .xml = "podcast:locked@owner", .kind = K::Email, .control = "editPodcastLockedOwner",
         .label = "lblPodcastLockedOwner", .help = "PodcastLockedOwner"},
        {.name = "PodcastFundingURL", .member = &TFeed::PodcastFundingURL,
         .xml = "podcast:funding@url", .kind = K::Url, .control = "editPodcastFundingURL",
         .label = "lblPodcastFundingURL", .help = "PodcastFundingURL"},
        {.name = "PodcastFundingText", .member = &TFeed::PodcastFundingText,
         .xml = "podcast:funding", .control = "editPodcastFundingText",
         .label = "lblPodcastFundingText", .help = "PodcastFundingText"},
    };
    // Returned by reference to the one static table; a copy made by the caller would have rows at
    // other addresses than those the lookup functions return.
    return fields;
}

// The entry's table, built the same way. RSS 0.91 requires Title and Link, a podcast requires
// Title and the three enclosure fields, and the other types require nothing of an entry. No row
// sets a help key, and the rows GUIDIsPermaLink, PodcastBlock and PodcastExplicit have no label
// either, so code that uses these columns has to accept "". Description and ContentEncoded name
// the same control and label; keep Description first, because a lookup by control stops there.
const std::vector<FeedField<TFeedItem>> &ItemFields()
{
    // The description's two forms share the "Code/Text" editor.
    static const std::vector<FeedField<TFeedItem>> fields = {
        {.name = "Title", .member = &TFeedItem::Title, .xml = "title",
         .control = "editFeedItemTitle", .label = "lblFeedItemTitle",
         .requiredBy = kRss091 | kPodcast},
        {.name = "Description", .member = &TFeedItem::Description, .xml = "description",
         .kind = K::Html, .control = "CodeEditor", .label = "lblFeedItemDescription"},
        {.name = "Link", .member = &TFeedItem::Link, .xml = "link", .kind = K::Url,
         .control = "editFeedItemLink", .label = "lblFeedItemLink", .requiredBy = kRss091},
        {.name = "Author", .member = &TFeedItem::Author, .xml = "author", .kind = K::Email,
         .control = "editAuthor", .label = "lblAuthor"},
        {.name = "Comments", .member = &TFeedItem::Comments, .xml = "comments", .kind = K::Url,
         .control = "editComments", .label = "lblComments"},
        {.name = "GUID", .member = &TFeedItem::GUID, .xml = "guid", .control = "editGUID",
         .label = "lblGUID"},
        {.name = "EnclosureURL", .member = &TFeedItem::EnclosureURL, .xml = "enclosure@url",
         .kind = K::Url, .control = "editEnclosureURL", .label = "lblEnclosureURL",
         .requiredBy = kPodcast},
        {.name = "EnclosureSize", .member = &TFeedItem::EnclosureSize, .xml = "enclosure@length",
         .kind = K::Number, .control = "editEnclosureSize", .label = "lblEnclosureSize",
         .requiredBy = kPodcast},
        {.name = "EnclosureType", .member = &TFeedItem::EnclosureType, .xml = "enclosure@type",
         .control = "editEnclosureMIMEType", .label = "lblEnclosureMIMEType",
         .requiredBy = kPodcast},
        {.name = "SourceName", .member = &TFeedItem::SourceName, .xml = "source",
         .control = "editSourceName", .label = "lblSourceName"},
        {.name = "SourceURL", .member = &TFeedItem::SourceURL, .xml = "source@url",
         .kind = K::Url, .control = "editSourceURL", .label = "lblSourceURL"},
        {.name = "GUIDIsPermaLink", .member = &TFeedItem::GUIDIsPermaLink,
         .xml = "guid@isPermaLink", .kind = K::Flag, .control = "chbGUIDIsPermaLink"},
        {.name = "pubDate", .member = &TFeedItem::pubDate, .xml = "pubDate", .kind = K::Date,
         .control = "dtpDate", .label = "lblDate"},
        {.name = "Category", .member = &TFeedItem::Category, .xml = "category",
         .kind = K::Categories, .control = "memoCategories", .label = "lblCategories"},
        {.name = "PodcastAuthor", .member = &TFeedItem::PodcastAuthor, .xml = "itunes:author",
         .control = "editPodcastAuthor", .label = "lblPodcastAuthor"},
        {.name = "PodcastBlock", .member = &TFeedItem::PodcastBlock, .xml = "itunes:block",
         .kind = K::Flag, .control = "chbPodcastBlock"},
        {.name = "PodcastDuration", .member = &TFeedItem::PodcastDuration,
         .xml = "itunes:duration", .control = "editPodcastDuration",
         .label = "lblPodcastDuration"},
        {.name = "PodcastExplicit", .member = &TFeedItem::PodcastExplicit,
         .xml = "itunes:explicit", .kind = K::Flag, .control = "chbPodcastExplicit"},
        {.name = "PodcastKeywords", .member = &TFeedItem::PodcastKeywords,
         .xml = "itunes:keywords", .control = "editPodcastKeywords",
         .label = "lblPodcastKeywords"},
        {.name = "PodcastSubtitle", .member = &TFeedItem::PodcastSubtitle,
         .xml = "itunes:subtitle", .control = "editPodcastSubtitle",
         .label = "lblPodcastSubtitle"},
        {.name = "PodcastSummary", .member = &TFeedItem::PodcastSummary, .xml = "itunes:summary",
         .control = "memoPodcastSummary", .label = "lblPodcastSummary"},
        {.name = "ContentEncoded", .member = &TFeedItem::ContentEncoded,
         .xml = "content:encoded", .kind = K::Html, .control = "CodeEditor",
         .label = "lblFeedItemDescription"},
        {.name = "PodcastTitle", .member = &TFeedItem::PodcastTitle, .xml = "itunes:title",
         .control = "editPodcastTitle", .label = "lblPodcastTitle"},
        {.name = "PodcastEpisode", .member = &TFeedItem::PodcastEpisode, .xml = "itunes:episode",
         .kind = K::Number, .control = "editPodcastEpisode", .label = "lblPodcastEpisode"},
        {.name = "PodcastSeason", .member = &TFeedItem::PodcastSeason, .xml = "itunes:season",
         .kind = K::Number, .control = "editPodcastSeason", .label = "lblPodcastSeason"},
        {.name = "PodcastEpisodeType", .member = &TFeedItem::PodcastEpisodeType,
         .xml = "itunes:episodeType", .kind = K::Choice, .control = "cbPodcastEpisodeType",
         .label = "lblPodcastEpisodeType"},
        {.name = "PodcastImage", .member = &TFeedItem::PodcastImage, .xml = "itunes:image@href",
         .kind = K::Url, .control = "editPodcastImage", .label = "lblPodcastImage"},
        {.name = "PodcastTranscriptURL", .member = &TFeedItem::PodcastTranscriptURL,
         .xml = "podcast:transcript@url", .kind = K::Url, .control = "editPodcastTranscriptURL",
         .label = "lblPodcastTranscriptURL"},
        {.name = "PodcastTranscriptType", .member = &TFeedItem::PodcastTranscriptType,
         .xml = "podcast:transcript@type", .kind = K::Choice,
         .control = "cbPodcastTranscriptType", .label = "lblPodcastTranscriptType"},
        {.name = "PodcastChaptersURL", .member = &TFeedItem::PodcastChaptersURL,
         .xml = "podcast:chapters@url", .kind = K::Url, .control = "editPodcastChaptersURL",
         .label = "lblPodcastChaptersURL"},
    };
    // As with the channel, the table lives until the program ends, so a row found in it stays
    // valid.
    return fields;
}

// Takes the name column, not the XML path: "ImageURL" finds the row, "image/url" gives null. Names
// keep the spelling of the table, so "pubDate" and "managingEditor" begin with a small letter
// while "Title" does not.
const FeedField<TFeed> *FindChannelField(std::string_view name)
{
    return findBy(ChannelFields(), &FeedField<TFeed>::name, name);
}

// Separate from the channel's lookup because names such as "Title", "Link" and "pubDate" stand in
// both tables, with members of different records.
const FeedField<TFeedItem> *FindItemField(std::string_view name)
{
    return findBy(ItemFields(), &FeedField<TFeedItem>::name, name);
}

// An empty name gives null, even though some rows have no control. No control name occurs twice in
// the channel's table, so the row found is the only one for that control.
const FeedField<TFeed> *ChannelFieldOfControl(std::string_view control)
{
    return findBy(ChannelFields(), &FeedField<TFeed>::control, control);
}

// "CodeEditor" stands in two rows, and the search returns the first, so the answer is Description
// and never ContentEncoded; a caller that needs the other form has to ask FindItemField for it by
// name. Controls such as "dtpDate" and "editPodcastAuthor" are also in the channel's table, so the
// form the control sits on decides which of the two functions to call.
const FeedField<TFeedItem> *ItemFieldOfControl(std::string_view control)
{
    return findBy(ItemFields(), &FeedField<TFeedItem>::control, control);
}

} // namespace castrel
