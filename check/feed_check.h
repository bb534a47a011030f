// The feed check: what feed readers and the podcast directories would refuse or misread in
// a feed, found in its model before it is published, each with the place in the written
// file where it stands.
#pragma once

#include "model/feed_model.h"
#include "model/feed_reader.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

enum class FindingSeverity : std::uint8_t { Error, Warning, Hint };
/// "error", "warning", "hint": the names in the command-line tool's output.
const char *SeverityName(FindingSeverity severity);

/// The rule sets a feed can be checked against.
enum class CheckProfile : std::uint8_t {
    Rss,          ///< the RSS 2.0 specification, the RSS Advisory Board, RSS 0.91/0.92 limits
    Apple,        ///< what Apple Podcasts requires and the values it accepts
    PodcastIndex, ///< the value rules of the Podcast Index namespace
};
inline constexpr std::size_t kCheckProfileCount = 3;
using CheckProfiles = std::bitset<kCheckProfileCount>;

/// "rss", "apple", "podcastindex".
const char *ProfileName(CheckProfile profile);
std::optional<CheckProfile> ProfileFromName(std::string_view name);
/// Every profile for a podcast, the RSS profile for the other types.
CheckProfiles DefaultProfiles(TFeedType type);
inline CheckProfiles ProfileSet(std::initializer_list<CheckProfile> profiles)
{
    CheckProfiles set;
    for (CheckProfile p : profiles)
        set.set(static_cast<std::size_t>(p));
    return set;
}

/// One rule: its id, how grave a breach is, its profile, and the German message with
/// "%1", "%2" ... for the values it names. The message is written where the rule stands,
/// marked CASTREL_TRANSLATE_NOOP("FeedCheck", …), and the interface translates it by that
/// context and text.
struct CheckRule
{
    const char *id;
    FindingSeverity severity;
    CheckProfile profile;
    const char *message;
};

/// Every rule of every profile.
const std::vector<CheckRule> &CheckRules();
const CheckRule *FindCheckRule(std::string_view id);

/// What the check found, and where.
struct FeedFinding
{
    const CheckRule *rule = nullptr;
    std::vector<std::string> arguments;
    /// The place in the written file, as "/rss/channel/item[3]/enclosure/@length": entries
    /// count from 1, elements carry the prefixes the writer writes.
    std::string where;
    /// The entry (from 0), or -1 for the channel.
    int item = -1;
    /// The model field that holds the value (its name in the field tables), or empty when
    /// the finding concerns no single field.
    std::string field;
    /// Within a field that holds records (PodcastPersons, PodcastValue, …): the member the
    /// finding is about, as its path from the field's record ("Role", "Recipients.Split",
    /// "Sources.Uri"), or empty for the whole record or a plain field.
    std::string member;
    /// The index (from 0) in the first list on the way to the member: the field's own list
    /// (the person in PodcastPersons) or, for a field of one record, the list the member
    /// names (the recipient in PodcastValue's Recipients); -1 where no list is involved.
    int row = -1;
    /// The index in a second list below the row (the source of an alternate enclosure), or -1.
    int subRow = -1;
    /// For the finding of a file read only in part: where and why reading stopped, so that
    /// an interface can say both in its own language ("where" and the first argument hold them
    /// in German).
    std::optional<XmlReadStop> readStop;
    /// For the finding of a repair made while reading: the repair, so that an interface can
    /// word it in its own language.
    std::optional<XmlRepair> repair;

    FindingSeverity Severity() const { return rule->severity; }
    /// The German message with the values filled in.
    std::string Message() const;
};

/// A finding's template with its arguments, in one pass ("%2" inside an argument stays).
std::string FillCheckMessage(std::string_view message, const std::vector<std::string> &arguments);

/// The feed to check, as it will be written.
struct FeedCheckInput
{
    /// The format the feed is written in: it decides which fields reach the file.
    TFeedType type;
    const TFeed &feed;
    const TFeedItemClass &items;
    /// The date texts the reader could not read, when the feed came from a file.
    const std::vector<UnreadDate> *unreadDates = nullptr;
    /// Where the reading of a malformed file ended: the check reports it, and it reports
    /// nothing as missing, since the rest of the file was not read.
    const IncompleteReading *incomplete = nullptr;
    /// What reading mended, when the feed came from a file: each is a finding of its own.
    const std::vector<FeedRepair> *repairs = nullptr;
    /// The file as it stands holds no channel itunes:explicit (saving would write one). Set
    /// where a file is checked as it stands, not the document that will be saved.
    bool explicitUnstated = false;
};

class TParser;
/// The format a parser writes. A conversion keeps the model's FeedType, so the parser's
/// class is what tells.
TFeedType WrittenFeedType(const TParser &parser);
/// The input for the feed a parser holds, with the dates its reading could not read and
/// where the reading of a malformed file ended.
FeedCheckInput CheckInputOf(const TParser &parser);

/// Checks the feed against the profiles; the findings come in document order, the channel
/// first, then the entries.
std::vector<FeedFinding> CheckFeed(const FeedCheckInput &input, CheckProfiles profiles);

/// True when one of the findings is an error.
bool HasError(const std::vector<FeedFinding> &findings);

} // namespace castrel
