// The feed check's rules for the Podcast Index fields that hold records: people, places,
// value for value, soundbites, alternate files, transcripts, trailers, licences, texts, the
// update rhythm, the podroll and the publisher. Each finding names its field, the row of a
// list and the member, so that the editor can take the user to the cell.
#pragma once

#include "feed_check.h"

#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// The rules below, all of the Podcast Index profile; CheckRules() lists them too.
const std::vector<CheckRule> &PodcastIndexFieldRules();

/// Adds the findings about the channel's Podcast Index records.
void CheckPodcastIndexChannelFields(const TFeed &feed, std::vector<FeedFinding> &findings);
/// Adds the findings about the records of entry `item` (from 0).
void CheckPodcastIndexItemFields(int item, const TFeedItem &entry,
                                 std::vector<FeedFinding> &findings);

/// A value as a message quotes it: long texts cut after 80 characters with "…".
std::string ShortenedCheckValue(std::string_view text);

} // namespace castrel
