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

/// Adds the findings about the channel's Podcast Index records: the value rules of the
/// Podcast Index profile and, for the RSS profile, the control characters in their texts.
/// Only the rules of the profiles given are applied.
void CheckPodcastIndexChannelFields(const TFeed &feed, CheckProfiles profiles,
                                    std::vector<FeedFinding> &findings);
/// The same for the records of entry `item` (from 0).
void CheckPodcastIndexItemFields(int item, const TFeedItem &entry, CheckProfiles profiles,
                                 std::vector<FeedFinding> &findings);

/// A value as a message quotes it: long texts cut after 80 characters with "…".
std::string ShortenedCheckValue(std::string_view text);

} // namespace castrel
