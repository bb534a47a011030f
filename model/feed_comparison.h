// What changes for the listeners when a feed replaces the one published now: podcast apps
// poll the feed and act on every difference, so an episode under a new GUID is downloaded
// again by every subscriber and a new feed address moves the whole show.
#pragma once

#include "feed_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace castrel {

/// The kinds of change, each a group, in the order the groups are shown where none or
/// all of them hold a risky change.
enum class FeedChangeKind : std::uint8_t {
    Channel,          ///< a channel field that moves, hides or describes the show
    GuidChanged,      ///< the same episode (enclosure address or title) under a new GUID
    Removed,          ///< an episode only the published feed has
    EnclosureChanged, ///< address, length or type of an episode's media file
    Redated,          ///< an episode's date
    Added,            ///< an episode only the new feed has
};

/// The channel fields the comparison looks at.
enum class ChannelField : std::uint8_t {
    FeedURL,      ///< atom:link rel="self"
    NewFeedURL,   ///< itunes:new-feed-url
    PodcastGUID,  ///< podcast:guid
    Locked,       ///< podcast:locked
    ItunesBlock,  ///< itunes:block
    Complete,     ///< itunes:complete
    PodcastBlock, ///< podcast:block (every service or the one its id names)
    Explicit,     ///< itunes:explicit
    Title,        ///< title
    Artwork,      ///< itunes:image, else image/url
    Category,     ///< itunes:category with its subcategory, and the RSS categories
};

/// Which part of an enclosure changed.
enum class EnclosurePart : std::uint8_t { Address, Length, Type };

/// One difference. Episodes carry the GUID and title they have in the new feed (the
/// published one's for a removed episode) and their index in either feed, -1 where they
/// are not in it.
struct FeedChange
{
    FeedChangeKind kind = FeedChangeKind::Added;
    bool risky = false;
    std::string guid;
    std::string title;
    int oldIndex = -1;
    int newIndex = -1;
    /// What was published and what will be; empty for added and removed episodes. Dates
    /// in the form the feed writes them, flags as "true" or "false".
    std::string oldValue;
    std::string newValue;
    EnclosurePart enclosurePart = EnclosurePart::Address; ///< for EnclosureChanged
    ChannelField field = ChannelField::Title;             ///< for Channel
};

/// Every difference that matters to listeners, grouped by kind: the groups holding a risky
/// change first, and in each group the risky changes first, then in the order of the feeds.
struct FeedComparison
{
    std::vector<FeedChange> changes;
    /// Nothing was published before: every episode is new, nothing is risky.
    bool firstPublish = false;

    bool Empty() const { return changes.empty(); }
    bool Risky() const;
    int Count(FeedChangeKind kind) const;
    int RiskyCount() const;
};

/// Compares the feed as published now with the one about to replace it. Episodes are
/// matched by GUID, one without GUID by its enclosure address, else by its title; an
/// episode left over on both sides whose enclosure address or title stayed while its GUID
/// did not is the same episode under a new identity.
FeedComparison CompareFeeds(const TFeed &oldChannel, const TFeedItemClass &oldItems,
                            const TFeed &newChannel, const TFeedItemClass &newItems);

/// A first publish: every episode of the feed is added, nothing else is told.
FeedComparison FirstPublish(const TFeedItemClass &items);

/// The German name of a channel field ("Feed-Adresse (atom:link)").
const char *ChannelFieldName(ChannelField field);
/// The name of a channel field in JSON and scripts: the element ("atom:link",
/// "itunes:new-feed-url" …), "image" for the artwork (itunes:image, else image/url) and
/// "category" for itunes:category with the RSS categories.
const char *ChannelFieldKey(ChannelField field);
/// The German name of an enclosure part ("Adresse der Mediendatei").
const char *EnclosurePartName(EnclosurePart part);
/// The one-line German reason why a change matters to listeners.
const char *FeedChangeReason(const FeedChange &change);
/// The German heading of a group of changes ("GUID geändert").
const char *FeedChangeGroupTitle(FeedChangeKind kind);
/// The context in which the texts above are translated.
inline constexpr const char *kFeedComparisonContext = "FeedComparison";

} // namespace castrel
