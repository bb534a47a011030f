// The in-memory feed: channel header, entries, feed types and skip sets.
#pragma once

#include "kept_parts.h"
#include "podcast_index.h"
#include "xmlio/core_error.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// A local date-time as days since 30 December 1899; 0 means "no date".
using TDateTime = double;

/// A date as the file stated it. Written back in its own zone while the model still holds
/// the value read: moving it into the machine's zone would change the file without a change
/// by the user, and an element that was empty stays empty.
struct TDateAsRead
{
    TDateTime value = 0;      ///< the model value the text gave; 0 when none was read
    long long utcSeconds = 0; ///< the instant, seconds since 1970 UTC
    int offsetMinutes = 0;    ///< the zone the text named, minutes east of UTC
    bool empty = false;       ///< the file held the element without text
};

/// The feed formats; the ordinal is used wherever a type is passed around.
enum class TFeedType : std::uint8_t {
    xtRSS091,
    xtRSS092,
    xtRSS20,
    xtPodcast,
    xtAtom,
    xtRDF,
    xtUnknown,
};

/// Display text of a feed type ("RSS 2.0", "Podcast", "Unbekannt" ...).
std::string StrFeedType(TFeedType type);

enum TSkipDaysItems {
    sdMonday,
    sdTuesday,
    sdWednesday,
    sdThursday,
    sdFriday,
    sdSaturday,
    sdSunday
};
/// One flag per week day, Monday first.
using TSkipDays = std::bitset<7>;
/// One flag per hour 0 to 23.
using TSkipHours = std::bitset<24>;

/// English name of a week day ("Monday" ... "Sunday").
std::string SkipDayName(int day);
/// Ordinal 0 (Monday) to 6 (Sunday) of an English day name in any letter case, or -1.
int StrToSkipDay(std::string_view name);

/// A category entry is "name" or "name=domain", split at the first "=" that stands for
/// itself: in the name, "\=" is an "=" and "\\" a backslash (a backslash before anything
/// else is itself). The domain is the rest as it is, "=" included; "name=" has an empty one.
struct CategoryEntry
{
    std::string name;
    std::string domain;
    bool hasDomain = false;
};
CategoryEntry SplitCategory(std::string_view entry);
/// The entry of a category, in the shortest form that SplitCategory gives back.
std::string JoinCategory(const CategoryEntry &category);

using CategoryList = std::vector<std::string>;

/// The channel header of one feed.
struct TFeed
{
    std::string StyleSheet;
    std::string Title;
    std::string Description;
    std::string Link;
    std::string Language;
    std::string ImageURL;
    std::string ImageTitle;
    std::string ImageLink;
    std::string ImageWidth;
    std::string ImageHeight;
    std::string ImageDescription;
    std::string Copyright;
    std::string managingEditor;
    std::string webMaster;
    std::string Generator;
    TDateTime pubDate = 0;
    TDateTime lastBuildDate = 0;
    TDateAsRead pubDateAsRead;
    TDateAsRead lastBuildDateAsRead;
    TFeedType FeedType = TFeedType::xtUnknown;
    CategoryList Category;
    TSkipDays SkipDays;
    TSkipHours SkipHours;
    std::string PodcastAuthor;
    bool PodcastBlock = false;
    std::string PodcastCategory;
    std::string PodcastImage;
    bool PodcastExplicit = false;
    std::string PodcastKeywords;
    std::string PodcastSubtitle;
    std::string PodcastSummary;
    // What today's podcast directories read beside the original iTunes tags.
    std::string FeedURL;            // atom:link rel="self": the feed's own address
    std::string PodcastOwnerName;   // itunes:owner/itunes:name
    std::string PodcastOwnerEmail;  // itunes:owner/itunes:email
    std::string PodcastSubCategory; // itunes:category nested in PodcastCategory
    std::string PodcastType;        // itunes:type ("episodic" or "serial")
    std::string PodcastTitle;       // itunes:title
    std::string PodcastNewFeedURL;  // itunes:new-feed-url
    bool PodcastComplete = false;   // itunes:complete
    std::string PodcastGUID;        // podcast:guid
    bool PodcastLocked = false;     // podcast:locked
    std::string PodcastLockedOwner; // owner attribute of podcast:locked
    // The rest of the Podcast Index namespace.
    std::vector<podcastindex::Funding> PodcastFundings; // podcast:funding, in file order
    std::vector<podcastindex::Person> PodcastPersons;
    podcastindex::Location PodcastLocation;
    std::vector<podcastindex::Trailer> PodcastTrailers;
    podcastindex::License PodcastLicense;
    std::string PodcastMedium; // podcast:medium ("podcast", "music", …)
    std::vector<podcastindex::Txt> PodcastTxts;
    podcastindex::Value PodcastValue;
    podcastindex::UpdateFrequency PodcastUpdateFrequency;
    std::vector<podcastindex::RemoteItem> PodcastPodroll; // podcast:podroll/podcast:remoteItem
    podcastindex::RemoteItem PodcastPublisher;            // podcast:publisher/podcast:remoteItem
    /// What the file held beyond these fields, written back on saving.
    KeptPartList KeptParts;

    std::string StrFeedType() const { return castrel::StrFeedType(FeedType); }
};

/// One entry of a feed.
struct TFeedItem
{
    std::string Title;
    std::string Description;
    std::string Link;
    std::string Author;
    std::string Comments;
    std::string GUID;
    std::string EnclosureURL;
    std::string EnclosureSize;
    std::string EnclosureType;
    std::string SourceName;
    std::string SourceURL;
    bool GUIDIsPermaLink = false;
    TDateTime pubDate = 0;
    TDateAsRead pubDateAsRead;
    CategoryList Category;
    std::string PodcastAuthor;
    bool PodcastBlock = false;
    std::string PodcastDuration;
    bool PodcastExplicit = false;
    std::string PodcastKeywords;
    std::string PodcastSubtitle;
    std::string PodcastSummary;
    std::string ContentEncoded;     // content:encoded: the full show notes as HTML
    std::string PodcastTitle;       // itunes:title
    std::string PodcastEpisode;     // itunes:episode (a number, as text)
    std::string PodcastSeason;      // itunes:season (a number, as text)
    std::string PodcastEpisodeType; // itunes:episodeType ("full", "trailer", "bonus")
    std::string PodcastImage;       // href of itunes:image
    std::string PodcastChaptersURL; // url attribute of podcast:chapters
    // The rest of the Podcast Index namespace.
    std::vector<podcastindex::Transcript> PodcastTranscripts; // podcast:transcript, in file order
    std::vector<podcastindex::Person> PodcastPersons;
    podcastindex::Location PodcastLocation;
    std::string PodcastSeasonName;     // name attribute of podcast:season
    std::string PodcastEpisodeDisplay; // display attribute of podcast:episode
    std::vector<podcastindex::Soundbite> PodcastSoundbites;
    std::vector<podcastindex::AlternateEnclosure> PodcastAlternateEnclosures;
    podcastindex::Value PodcastValue;
    podcastindex::License PodcastLicense;
    std::vector<podcastindex::Txt> PodcastTxts;
    /// What the file held beyond these fields, written back on saving; it goes with the
    /// entry wherever the entry goes.
    KeptPartList KeptParts;
};

/// What EListError reports; its one code names the index: {index}.
enum class ListErrorCode : std::uint8_t {
    IndexOutOfRange,
};
inline constexpr ListErrorCode kLastListErrorCode = ListErrorCode::IndexOutOfRange;

/// The German text of a code, "%1" for the index.
const char *ListErrorTemplate(ListErrorCode code);

/// Raised for an index outside the entry list; the text names the index.
class EListError : public CoreError
{
public:
    explicit EListError(long long index);
    ListErrorCode code() const { return static_cast<ListErrorCode>(CoreError::code()); }
    long long Index() const { return m_index; }

private:
    long long m_index;
};

/// The ordered list of a feed's entries; it owns them.
class TFeedItemClass
{
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    TFeedItem &Items(int index);
    const TFeedItem &Items(int index) const;
    /// Appends and returns the new index.
    int Add(std::unique_ptr<TFeedItem> item);
    /// Inserts before index (0 to Count).
    void Insert(int index, std::unique_ptr<TFeedItem> item);
    void Delete(int index);
    void Exchange(int index1, int index2);
    /// Deletes the entries at the given indexes in one pass (any order, duplicates ignored).
    void DeleteMany(std::vector<int> indexes);
    /// Moves an entry from one index to another, shifting the ones between.
    void Move(int from, int to);
    void Clear() { m_items.clear(); }
    void Reserve(std::size_t n) { m_items.reserve(n); }

private:
    void checkIndex(int index, int limit) const;
    std::vector<std::unique_ptr<TFeedItem>> m_items;
};

} // namespace castrel
