// The fields of TFeed and TFeedItem by their model names, in declared order: one table
// for everything that lists, copies or compares the model field by field (the
// command-line tool's JSON, tests, windows).
#pragma once

#include "feed_model.h"

#include <variant>
#include <vector>

namespace castrel {

/// A pointer to one field of a record, by the field's kind.
template <typename Record>
using FeedMember = std::variant<std::string Record::*, bool Record::*, TDateTime Record::*,
                                CategoryList Record::*, TSkipDays Record::*, TSkipHours Record::*>;

template <typename Record> struct FeedField
{
    const char *name;
    FeedMember<Record> member;
};

/// Every field of the channel, StyleSheet to PodcastFundingText.
const std::vector<FeedField<TFeed>> &ChannelFields();
/// Every field of an entry, Title to PodcastChaptersURL.
const std::vector<FeedField<TFeedItem>> &ItemFields();

} // namespace castrel
