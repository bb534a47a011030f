// The fields of TFeed and TFeedItem by their model names, in declared order: one table
// for everything that lists, copies or compares the model field by field (the
// command-line tool's JSON, tests, windows).
#pragma once

#include "feed_model.h"

#include <variant>
#include <vector>

namespace castrel {

/// A pointer to one field of a record, by the field's kind: texts and flags, and the
/// records and lists of records of the Podcast Index tags.
template <typename Record>
using FeedMember = std::variant<
    std::string Record::*, bool Record::*, TDateTime Record::*, TCategoryList Record::*,
    TSkipDays Record::*, TSkipHours Record::*, podcastindex::Location Record::*,
    podcastindex::License Record::*, podcastindex::Value Record::*,
    podcastindex::UpdateFrequency Record::*, podcastindex::RemoteItem Record::*,
    std::vector<podcastindex::Funding> Record::*, std::vector<podcastindex::Person> Record::*,
    std::vector<podcastindex::Trailer> Record::*, std::vector<podcastindex::Txt> Record::*,
    std::vector<podcastindex::RemoteItem> Record::*,
    std::vector<podcastindex::Transcript> Record::*, std::vector<podcastindex::Soundbite> Record::*,
    std::vector<podcastindex::AlternateEnclosure> Record::*>;

template <typename Record> struct FeedField
{
    const char *name;
    FeedMember<Record> member;
};

/// Every field of the channel, StyleSheet to PodcastPublisher.
const std::vector<FeedField<TFeed>> &ChannelFields();
/// Every field of an entry, Title to PodcastTxts.
const std::vector<FeedField<TFeedItem>> &ItemFields();

} // namespace castrel
