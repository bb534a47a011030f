// The fields of TFeed and TFeedItem, each described once: its name in the command-line
// tool's JSON, its member, how it is written, what kind of value it holds, the control and
// label that edit it, its help text and the profiles that require it. Everything that
// lists, copies, binds or compares the model field by field reads this table (the
// command-line tool, the reader's copy, the check, the windows, tests).
#pragma once

#include "feed_model.h"

#include <string_view>
#include <variant>
#include <vector>

namespace castrel {

/// A pointer to one field of a record, by the field's kind: texts and flags, and the
/// records and lists of records of the Podcast Index tags.
template <typename Record>
using FeedMember = std::variant<
    std::string Record::*, bool Record::*, TDateTime Record::*, CategoryList Record::*,
    TSkipDays Record::*, TSkipHours Record::*, podcastindex::Location Record::*,
    podcastindex::License Record::*, podcastindex::Value Record::*,
    podcastindex::UpdateFrequency Record::*, podcastindex::RemoteItem Record::*,
    std::vector<podcastindex::Funding> Record::*, std::vector<podcastindex::Person> Record::*,
    std::vector<podcastindex::Trailer> Record::*, std::vector<podcastindex::Txt> Record::*,
    std::vector<podcastindex::RemoteItem> Record::*,
    std::vector<podcastindex::Transcript> Record::*, std::vector<podcastindex::Soundbite> Record::*,
    std::vector<podcastindex::AlternateEnclosure> Record::*>;

/// What a field's value means beyond its C++ type: how a control shows it and what storing
/// does to it.
enum class FieldKind {
    Text,       ///< a line (or lines) of plain text, stored as typed
    Html,       ///< text that may hold markup; stored without surrounding control characters
    Url,        ///< an address
    Email,      ///< an e-mail address, perhaps with a name in brackets
    Number,     ///< digits (sizes, pixels, episode numbers)
    Choice,     ///< one of a list, or a value the file brought
    Flag,       ///< yes or no
    Date,       ///< a model date; a date the reader could not read is kept as text
    Categories, ///< "name=domain" lines
    Weekdays,   ///< a set of days
    Hours,      ///< a set of hours
};

/// The profiles a field can be required by, as bits of FeedField::requiredBy.
constexpr unsigned ProfileBit(TFeedType type)
{
    return 1u << static_cast<unsigned>(type);
}
inline constexpr unsigned kRss091 = ProfileBit(TFeedType::xtRSS091);
inline constexpr unsigned kRss092 = ProfileBit(TFeedType::xtRSS092);
inline constexpr unsigned kRss20 = ProfileBit(TFeedType::xtRSS20);
inline constexpr unsigned kPodcast = ProfileBit(TFeedType::xtPodcast);
inline constexpr unsigned kAtom = ProfileBit(TFeedType::xtAtom);

template <typename Record> struct FeedField
{
    /// The name in `dump`/`build` and in the check's findings.
    const char *name;
    FeedMember<Record> member;
    /// As written in RSS: an element path below the channel or item, "element@attribute"
    /// for an attribute; empty where the writer makes it up from others.
    const char *xml = "";
    FieldKind kind = FieldKind::Text;
    /// Object name of the control that edits it (the channel form or the entry editor);
    /// empty when no control edits it.
    const char *control = "";
    /// Object name of the control's label, which is marked when the field is required.
    const char *label = "";
    /// Key of the help text shown while the control has the focus; empty for none.
    const char *help = "";
    /// The profiles (ProfileBit) that require the field.
    unsigned requiredBy = 0;

    bool RequiredBy(TFeedType type) const { return (requiredBy & ProfileBit(type)) != 0; }
};

/// Every field of the channel, StyleSheet to PodcastPublisher.
const std::vector<FeedField<TFeed>> &ChannelFields();
/// Every field of an entry, Title to PodcastTxts.
const std::vector<FeedField<TFeedItem>> &ItemFields();

/// The row of a field by its name, or null.
const FeedField<TFeed> *FindChannelField(std::string_view name);
const FeedField<TFeedItem> *FindItemField(std::string_view name);
/// The row whose control has this object name, or null.
const FeedField<TFeed> *ChannelFieldOfControl(std::string_view control);
const FeedField<TFeedItem> *ItemFieldOfControl(std::string_view control);

} // namespace castrel
