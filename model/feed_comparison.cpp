/*
 * Pairs the episodes of two states of a feed and turns their differences into a list of changes,
 * each flagged risky or not. CompareFeeds compares the channels, then matches entries in two
 * passes that share their bookkeeping, so an old entry is given to one new entry at most. Pairs
 * are compared part by part, and what stays single counts as added or removed. Sorting comes last,
 * because it needs the whole list to know which groups hold a risk. The functions at the end turn
 * a change's enum values and risk flag into display texts and element names.
 */
#include "feed_comparison.h"

#include "feed_dates.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace castrel {

namespace {

// Entries of one feed found by a text, duplicates in feed order; an entry once matched is
// passed over, so that two episodes of the same GUID pair up in their order.
class EntryIndex
{
public:
    // The -1 in m_next ends a chain. One slot per entry of the feed means an index has to be below
    // count and can be added to one EntryIndex once only; a second add of it would overwrite its
    // link.
    explicit EntryIndex(std::size_t count) : m_next(count, -1) { m_head.reserve(count); }

    // Added last to first, so that the head is the first entry of a text.
    void add(std::string_view key, int index)
    {
        // When the text is known, the new index goes in front and links to the former head. With
        // the same GUID at 1 and 4, add(4) makes 4 the head, then add(1) sets m_next[1] = 4 and
        // the head to 1, so the chain reads 1, 4.
        auto [it, inserted] = m_head.try_emplace(key, index);
        if (!inserted) {
            m_next[static_cast<std::size_t>(index)] = it->second;
            it->second = index;
        }
    }

    // The first entry of the text that is still free and that accepts takes, or -1.
    template <typename Accept>
    int take(std::string_view key, const std::vector<bool> &matched, Accept accepts)
    {
        // The entry found is not marked here: the caller has to set its matched flag, or the next
        // call with the same text returns the same entry again.
        const auto it = m_head.find(key);
        if (it == m_head.end())
            return -1;
        // Matched entries stay in the chain and are stepped over. With the chain 1, 4 and entry 1
        // already matched, the result is 4; an entry that accepts turns down stays free for a
        // later call.
        for (int i = it->second; i >= 0; i = m_next[static_cast<std::size_t>(i)]) {
            if (!matched[static_cast<std::size_t>(i)] && accepts(i))
                return i;
        }
        return -1;
    }

private:
    // The keys are views, so the texts behind them have to stay alive and unchanged for as long as
    // the index is used.
    std::unordered_map<std::string_view, int> m_head;
    std::vector<int> m_next;
};

// How an episode is known to apps: by its GUID, without one by its media file, else by
// its title.
enum class KeyKind { Guid, Enclosure, Title };

// An empty text counts as missing. The kind also picks the map in CompareFeeds, so a GUID that
// happens to read like another entry's media address does not match it.
KeyKind keyKind(const TFeedItem &item)
{
    if (!item.GUID.empty())
        return KeyKind::Guid;
    if (!item.EnclosureURL.empty())
        return KeyKind::Enclosure;
    return KeyKind::Title;
}

// Returns a view into the item, valid only as long as the item's text. The title is the last
// resort and may itself be empty, so entries with neither GUID, media file nor title share the
// empty key and pair up in feed order.
std::string_view keyOf(const TFeedItem &item, KeyKind kind)
{
    switch (kind) {
    case KeyKind::Guid:
        return item.GUID;
    case KeyKind::Enclosure:
        return item.EnclosureURL;
    case KeyKind::Title:
        break;
    }
    return item.Title;
}

// The dates of two readings of the same text are equal; a difference below a second is
// no change a feed can write.
bool sameDate(TDateTime a, TDateTime b)
{
    // TDateTime counts in days, so 0.5 / 86400.0 is half a second. Comparing with == would report
    // a new date for mere rounding in the floating-point value.
    return std::fabs(a - b) < 0.5 / 86400.0;
}

std::string dateText(TDateTime value)
{
    // Zero stands for no date and gives an empty text, so a date that was added or dropped shows
    // as a change from or to nothing.
    return value == 0 ? std::string() : DateTimeToRFC822(value);
}

std::string flagText(bool value)
{
    return value ? "true" : "false";
}

std::string trimmedLower(std::string_view text)
{
    // Text made of blanks alone has no first character to keep and must leave here, before the
    // length is worked out. For " Yes\n" first is 1 and the last kept character 3, so 3 characters
    // remain and give "yes".
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
    std::string out(text);
    for (char &c : out) {
        // Only ASCII letters are lowered, independent of the locale; bytes of UTF-8 characters
        // pass through unchanged.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// podcast:block has no field: it is a kept element of the channel. What it blocks, as
// "yes" for the whole show or the ids of the services, in file order.
std::string podcastBlocks(const TFeed &channel)
{
    // No kept parts for the channel means no blocks, which is the same empty text as a channel
    // whose blocks all say something other than "yes".
    const KeptPlace *place = channel.KeptParts.Find("channel");
    if (!place)
        return {};
    constexpr std::string_view kTag = "<podcast:block";
    std::string blocks;
    for (std::size_t i = 0; i < place->NodeCount(); ++i) {
        const std::string_view node = place->Node(i);
        // The size test also guards the look at the character behind the tag name in the next
        // step.
        if (node.substr(0, kTag.size()) != kTag || node.size() <= kTag.size())
            continue;
        // The name has to end here, otherwise a longer element name that merely starts with
        // "podcast:block" would count as a block.
        const char after = node[kTag.size()];
        if (after != ' ' && after != '>' && after != '/' && after != '\t' && after != '\n')
            continue;
        // An element closed in its own start tag has no content and therefore cannot say "yes".
        // Reading node[tagEnd - 1] is in range because the tag name lies before any ">" found.
        const std::size_t tagEnd = node.find('>');
        if (tagEnd == std::string_view::npos || node[tagEnd - 1] == '/')
            continue;
        // Without a closing tag close is npos; the length then comes out larger than the node and
        // substr takes everything up to its end.
        const std::size_t close = node.find("</", tagEnd);
        if (trimmedLower(node.substr(tagEnd + 1, close - tagEnd - 1)) != "yes")
            continue;
        const std::string_view tag = node.substr(0, tagEnd);
        // A block without an id means the whole show and keeps this "yes". With <podcast:block
        // id="abc">yes</podcast:block> the loop below replaces it with "abc".
        std::string id = "yes";
        for (const char quote : {'"', '\''}) {
            // The leading blank keeps the search from matching an attribute whose name merely ends
            // in "id". Both kinds of quotes are legal in XML, hence the two rounds.
            const std::string attribute = std::string(" id=") + quote;
            const std::size_t at = tag.find(attribute);
            if (at != std::string_view::npos) {
                const std::size_t start = at + attribute.size();
                id = std::string(tag.substr(start, tag.find(quote, start) - start));
            }
        }
        // The separator has to stay the one that splitList looks for, since blocksMore takes this
        // text apart again.
        if (!blocks.empty())
            blocks += ", ";
        blocks += id;
    }
    return blocks;
}

std::vector<std::string_view> splitList(std::string_view text)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        // "yes, abc" gives "yes" and "abc"; the step of 2 skips comma and blank. An empty text
        // gives no parts at all, so a channel without blocks is not taken for one with a nameless
        // block. The parts are views into the text passed in.
        const std::size_t comma = text.find(", ");
        parts.push_back(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 2);
    }
    return parts;
}

// A service blocked now that was not blocked before (or the whole show) hides the show.
bool blocksMore(const std::string &oldBlocks, const std::string &newBlocks)
{
    // Order and repetition play no part in the comparison, only whether each new id was there
    // before. From "a" to "a, b" is true because of "b", from "a, b" to "a" is false.
    const std::vector<std::string_view> before = splitList(oldBlocks);
    for (const std::string_view id : splitList(newBlocks)) {
        if (std::find(before.begin(), before.end(), id) == before.end())
            return true;
    }
    return false;
}

std::string artwork(const TFeed &channel)
{
    // The podcast image wins over the RSS image. A changed RSS image is therefore not reported
    // while the podcast image is set in both feeds, nor is a move of the same address from one
    // field to the other.
    return channel.PodcastImage.empty() ? channel.ImageURL : channel.PodcastImage;
}

// Builds one text for comparison and display, such as "Arts / Books; Culture; Reading". As it is
// compared as a whole, a mere change of order among the categories is a change too.
std::string categories(const TFeed &channel)
{
    std::string text = channel.PodcastCategory;
    if (!channel.PodcastSubCategory.empty())
        text += " / " + channel.PodcastSubCategory;
    for (const std::string &category : channel.Category) {
        if (!text.empty())
            text += "; ";
        text += category;
    }
    return text;
}

// Which changes of the channel move or hide the show: a set address moving elsewhere, an
// identity that was there changing, a block or end being set. The rest is told as it is.
void compareChannel(const TFeed &o, const TFeed &n, std::vector<FeedChange> &out)
{
    // The risk is worked out by the caller before it is known whether anything changed, so it only
    // counts once the values differ. Equal values leave no trace in the list.
    const auto add = [&out](ChannelField field, std::string oldValue, std::string newValue,
                            bool risky) {
        if (oldValue == newValue)
            return;
        FeedChange change;
        change.kind = FeedChangeKind::Channel;
        change.field = field;
        change.risky = risky;
        change.oldValue = std::move(oldValue);
        change.newValue = std::move(newValue);
        out.push_back(std::move(change));
    };
    // The risk hangs on the old value: naming an address for the first time is harmless, while
    // changing or removing one is risky. The podcast GUID follows the same pattern.
    add(ChannelField::FeedURL, o.FeedURL, n.FeedURL, !o.FeedURL.empty());
    // Here the new value decides: setting or altering the move target is risky, dropping it is
    // not. The block and complete flags work the same way, with only false to true being risky.
    add(ChannelField::NewFeedURL, o.PodcastNewFeedURL, n.PodcastNewFeedURL,
        !n.PodcastNewFeedURL.empty());
    add(ChannelField::PodcastGUID, o.PodcastGUID, n.PodcastGUID, !o.PodcastGUID.empty());
    add(ChannelField::Locked, flagText(o.PodcastLocked), flagText(n.PodcastLocked), false);
    add(ChannelField::ItunesBlock, flagText(o.PodcastBlock), flagText(n.PodcastBlock),
        n.PodcastBlock);
    add(ChannelField::Complete, flagText(o.PodcastComplete), flagText(n.PodcastComplete),
        n.PodcastComplete);
    const std::string oldBlocks = podcastBlocks(o);
    const std::string newBlocks = podcastBlocks(n);
    add(ChannelField::PodcastBlock, oldBlocks, newBlocks, blocksMore(oldBlocks, newBlocks));
    add(ChannelField::Explicit, flagText(o.PodcastExplicit), flagText(n.PodcastExplicit), false);
    add(ChannelField::Title, o.Title, n.Title, false);
    add(ChannelField::Artwork, artwork(o), artwork(n), false);
    add(ChannelField::Category, categories(o), categories(n), false);
}

// Copies GUID and title from the item given, which is the new one for pairs and added episodes and
// the old one for removed episodes. An index of -1 means the episode is not in that feed. The risk
// flag is left to the caller.
FeedChange episodeChange(FeedChangeKind kind, const TFeedItem &item, int oldIndex, int newIndex)
{
    FeedChange change;
    change.kind = kind;
    change.guid = item.GUID;
    change.title = item.Title;
    change.oldIndex = oldIndex;
    change.newIndex = newIndex;
    return change;
}

// What changed of one episode found in both feeds.
void compareEpisode(const TFeedItem &o, int oldIndex, const TFeedItem &n, int newIndex,
                    std::vector<FeedChange> &out)
{
    // Pairs from the second matching pass end up here. A GUID that was added or dropped counts as
    // well, with an empty text on the other side.
    if (o.GUID != n.GUID) {
        FeedChange change = episodeChange(FeedChangeKind::GuidChanged, n, oldIndex, newIndex);
        change.risky = true;
        change.oldValue = o.GUID;
        change.newValue = n.GUID;
        out.push_back(std::move(change));
    }
    // Each part that differs becomes a change of its own, so an episode with a new address and a
    // new length yields two entries. Only the address is risky. Length is compared as text, not as
    // a number.
    const auto enclosure = [&](EnclosurePart part, const std::string &a, const std::string &b) {
        if (a == b)
            return;
        FeedChange change = episodeChange(FeedChangeKind::EnclosureChanged, n, oldIndex, newIndex);
        change.enclosurePart = part;
        change.risky = part == EnclosurePart::Address;
        change.oldValue = a;
        change.newValue = b;
        out.push_back(std::move(change));
    };
    enclosure(EnclosurePart::Address, o.EnclosureURL, n.EnclosureURL);
    enclosure(EnclosurePart::Length, o.EnclosureSize, n.EnclosureSize);
    enclosure(EnclosurePart::Type, o.EnclosureType, n.EnclosureType);
    // A new date is reported but never flagged as risky.
    if (!sameDate(o.pubDate, n.pubDate)) {
        FeedChange change = episodeChange(FeedChangeKind::Redated, n, oldIndex, newIndex);
        change.oldValue = dateText(o.pubDate);
        change.newValue = dateText(n.pubDate);
        out.push_back(std::move(change));
    }
}

// Where a change stands in its group: by the new feed's order, a removed episode by the
// published one's after them, channel fields in their order.
long long positionOf(const FeedChange &change)
{
    if (change.kind == FeedChangeKind::Channel)
        return static_cast<long long>(change.field);
    if (change.newIndex >= 0)
        return change.newIndex;
    // The offset of 2^32 lies above any 32-bit index, so old index 3 gives 4294967299 and stands
    // behind every position in the new feed.
    return (1LL << 32) + change.oldIndex;
}

void sortForShowing(std::vector<FeedChange> &changes)
{
    // The array size is taken from Added, so Added has to remain the last enumerator; a kind
    // placed behind it would be written past the end of the array.
    constexpr std::size_t kKinds = static_cast<std::size_t>(FeedChangeKind::Added) + 1;
    // Filled before sorting, as the comparison needs one fixed answer per group. A single risky
    // change lifts its whole group above the groups without any.
    bool riskyGroup[kKinds] = {};
    for (const FeedChange &change : changes) {
        if (change.risky)
            riskyGroup[static_cast<std::size_t>(change.kind)] = true;
    }
    // Compares by risky group, then kind, then the change's own risk, then position. Changes of
    // one episode within a kind share a position, and the stable sort keeps them as they were
    // added, for instance length before type.
    std::stable_sort(changes.begin(), changes.end(), [&](const FeedChange &a, const FeedChange &b) {
        const auto ka = static_cast<std::size_t>(a.kind);
        const auto kb = static_cast<std::size_t>(b.kind);
        if (riskyGroup[ka] != riskyGroup[kb])
            return riskyGroup[ka];
        if (ka != kb)
            return ka < kb;
        if (a.risky != b.risky)
            return a.risky;
        return positionOf(a) < positionOf(b);
    });
}

} // namespace

bool FeedComparison::Risky() const
{
    return RiskyCount() > 0;
}

int FeedComparison::RiskyCount() const
{
    return static_cast<int>(
        std::count_if(changes.begin(), changes.end(), [](const FeedChange &c) { return c.risky; }));
}

int FeedComparison::Count(FeedChangeKind kind) const
{
    // Counts changes, not episodes: one episode whose media address and type both changed counts
    // twice under EnclosureChanged.
    return static_cast<int>(std::count_if(changes.begin(), changes.end(),
                                          [kind](const FeedChange &c) { return c.kind == kind; }));
}

FeedComparison CompareFeeds(const TFeed &oldChannel, const TFeedItemClass &oldItems,
                            const TFeed &newChannel, const TFeedItemClass &newItems)
{
    FeedComparison result;
    compareChannel(oldChannel, newChannel, result.changes);

    const auto oldCount = static_cast<std::size_t>(oldItems.Count());
    const auto newCount = static_cast<std::size_t>(newItems.Count());
    std::vector<bool> oldMatched(oldCount, false);
    // For each new entry the index of its old partner, or -1. It has to agree with oldMatched:
    // both passes set the two together, and the reports at the end read one for the new side and
    // the other for the old side.
    std::vector<int> partner(newCount, -1);

    // First how apps know an episode: the same GUID, or without one the same key.
    EntryIndex byKey[3] = {EntryIndex(oldCount), EntryIndex(oldCount), EntryIndex(oldCount)};
    // Runs backwards because EntryIndex puts the latest addition in front; only so does the
    // earliest duplicate get matched first.
    for (int i = oldItems.Count() - 1; i >= 0; --i) {
        const TFeedItem &item = oldItems.Items(i);
        const KeyKind kind = keyKind(item);
        byKey[static_cast<int>(kind)].add(keyOf(item, kind), i);
    }
    const auto any = [](int) { return true; };
    bool leftOver = false;
    for (int i = 0; i < newItems.Count(); ++i) {
        const TFeedItem &item = newItems.Items(i);
        const KeyKind kind = keyKind(item);
        // With one GUID at old entries 0 and 1 and at a single new entry, the new one takes 0 and
        // old entry 1 is reported as removed later.
        const int found = byKey[static_cast<int>(kind)].take(keyOf(item, kind), oldMatched, any);
        if (found >= 0) {
            oldMatched[static_cast<std::size_t>(found)] = true;
            partner[static_cast<std::size_t>(i)] = found;
        } else {
            // When every new entry has found a partner, old ones still free can only have been
            // removed, and the second pass is skipped.
            leftOver = true;
        }
    }

    // Then the same episode under a new identity: left over on both sides, its media file
    // or its title the same, a GUID on at least one side. Two episodes without GUID that
    // differ in their key are two episodes to every app.
    if (leftOver) {
        // Fresh indexes, because the first three file an entry under one key only, while here it
        // has to be found by media address and by title alike. Only entries still free are added.
        EntryIndex byEnclosure(oldCount);
        EntryIndex byTitle(oldCount);
        for (int i = oldItems.Count() - 1; i >= 0; --i) {
            if (oldMatched[static_cast<std::size_t>(i)])
                continue;
            const TFeedItem &item = oldItems.Items(i);
            // Empty texts are kept out here and in the lookup below; otherwise unrelated entries
            // without a media file would pair up through their empty address.
            if (!item.EnclosureURL.empty())
                byEnclosure.add(item.EnclosureURL, i);
            if (!item.Title.empty())
                byTitle.add(item.Title, i);
        }
        for (int i = 0; i < newItems.Count(); ++i) {
            if (partner[static_cast<std::size_t>(i)] >= 0)
                continue;
            const TFeedItem &item = newItems.Items(i);
            // Example: the old entry has GUID "a", the new one has none but the same media
            // address. The first pass misses them, as their key kinds differ; here the old GUID is
            // enough to accept the pair, and compareEpisode reports "a" changing to nothing.
            const auto identified = [&](int old) {
                return !item.GUID.empty() || !oldItems.Items(old).GUID.empty();
            };
            int found = item.EnclosureURL.empty()
                            ? -1
                            : byEnclosure.take(item.EnclosureURL, oldMatched, identified);
            // The title is tried only after the media address, the stronger sign, has led nowhere.
            // That includes the case where the address was found but its entries were taken or not
            // accepted.
            if (found < 0 && !item.Title.empty())
                found = byTitle.take(item.Title, oldMatched, identified);
            if (found >= 0) {
                oldMatched[static_cast<std::size_t>(found)] = true;
                partner[static_cast<std::size_t>(i)] = found;
            }
        }
    }

    for (int i = 0; i < newItems.Count(); ++i) {
        const TFeedItem &item = newItems.Items(i);
        const int old = partner[static_cast<std::size_t>(i)];
        // A pair that does not differ adds nothing to the list, so unchanged episodes do not
        // appear in the result.
        if (old >= 0)
            compareEpisode(oldItems.Items(old), old, item, i, result.changes);
        else
            result.changes.push_back(episodeChange(FeedChangeKind::Added, item, -1, i));
    }
    // Whatever neither pass gave away is gone from the new feed. Such a change is always risky and
    // carries the old entry's index and texts.
    for (int i = 0; i < oldItems.Count(); ++i) {
        if (oldMatched[static_cast<std::size_t>(i)])
            continue;
        FeedChange change = episodeChange(FeedChangeKind::Removed, oldItems.Items(i), i, -1);
        change.risky = true;
        result.changes.push_back(std::move(change));
    }
    sortForShowing(result.changes);
    return result;
}

// With no old feed there is nothing to compare, so each entry is listed as added and channel
// values are left out. The list has one kind and is built in feed order, so it needs no sorting.
FeedComparison FirstPublish(const TFeedItemClass &items)
{
    FeedComparison result;
    result.firstPublish = true;
    result.changes.reserve(static_cast<std::size_t>(items.Count()));
    for (int i = 0; i < items.Count(); ++i)
        result.changes.push_back(episodeChange(FeedChangeKind::Added, items.Items(i), -1, i));
    return result;
}

// Gives the German source text under the context "FeedComparison", not a translated one. A value
// outside the enum gives an empty text, never null, as in the other functions here.
const char *ChannelFieldName(ChannelField field)
{
    switch (field) {
    case ChannelField::FeedURL:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Feed-Adresse (atom:link)");
    case ChannelField::NewFeedURL:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Neue Feed-Adresse (itunes:new-feed-url)");
    case ChannelField::PodcastGUID:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Podcast-GUID (podcast:guid)");
    case ChannelField::Locked:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Umzug gesperrt (podcast:locked)");
    case ChannelField::ItunesBlock:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Gesperrt (itunes:block)");
    case ChannelField::Complete:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Abgeschlossen (itunes:complete)");
    case ChannelField::PodcastBlock:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Gesperrt für Dienste (podcast:block)");
    case ChannelField::Explicit:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Anstößiger Inhalt (itunes:explicit)");
    case ChannelField::Title:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Titel");
    case ChannelField::Artwork:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Titelbild");
    case ChannelField::Category:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Kategorie");
    }
    return "";
}

// Unlike ChannelFieldName this gives names that do not depend on the interface language. The
// prefix tells apart fields that sound alike, such as itunes:block and podcast:block; the artwork
// is plain "image", whichever of its two fields supplied it.
const char *ChannelFieldKey(ChannelField field)
{
    switch (field) {
    case ChannelField::FeedURL:
        return "atom:link";
    case ChannelField::NewFeedURL:
        return "itunes:new-feed-url";
    case ChannelField::PodcastGUID:
        return "podcast:guid";
    case ChannelField::Locked:
        return "podcast:locked";
    case ChannelField::ItunesBlock:
        return "itunes:block";
    case ChannelField::Complete:
        return "itunes:complete";
    case ChannelField::PodcastBlock:
        return "podcast:block";
    case ChannelField::Explicit:
        return "itunes:explicit";
    case ChannelField::Title:
        return "title";
    case ChannelField::Artwork:
        return "image";
    case ChannelField::Category:
        return "category";
    }
    return "";
}

// Makes sense only for changes of the kind EnclosureChanged, the one for which compareEpisode sets
// the part.
const char *EnclosurePartName(EnclosurePart part)
{
    switch (part) {
    case EnclosurePart::Address:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Adresse der Mediendatei");
    case EnclosurePart::Length:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Größe der Mediendatei");
    case EnclosurePart::Type:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Typ der Mediendatei");
    }
    return "";
}

const char *FeedChangeGroupTitle(FeedChangeKind kind)
{
    switch (kind) {
    case FeedChangeKind::Channel:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Sendung");
    case FeedChangeKind::GuidChanged:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "GUID geändert");
    case FeedChangeKind::Removed:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Entfernte Folgen");
    case FeedChangeKind::EnclosureChanged:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Mediendatei geändert");
    case FeedChangeKind::Redated:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Datum geändert");
    case FeedChangeKind::Added:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Neue Folgen");
    }
    return "";
}

// For several channel fields the text depends on the risk flag, so the conditions in
// compareChannel and the wording here have to be changed together.
const char *FeedChangeReason(const FeedChange &change)
{
    switch (change.kind) {
    case FeedChangeKind::GuidChanged:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Apps laden diese Folge erneut herunter");
    case FeedChangeKind::Removed:
        return CASTREL_TRANSLATE_NOOP("FeedComparison",
                                      "Die Folge verschwindet aus den Bibliotheken der Hörer");
    case FeedChangeKind::Added:
        return CASTREL_TRANSLATE_NOOP("FeedComparison", "Apps zeigen die Folge als neu an");
    case FeedChangeKind::Redated:
        return CASTREL_TRANSLATE_NOOP("FeedComparison",
                                      "Apps sortieren die Folge um oder melden sie erneut");
    case FeedChangeKind::EnclosureChanged:
        switch (change.enclosurePart) {
        case EnclosurePart::Address:
            return CASTREL_TRANSLATE_NOOP("FeedComparison",
                                          "Apps laden die Mediendatei erneut herunter");
        case EnclosurePart::Length:
            return CASTREL_TRANSLATE_NOOP(
                "FeedComparison", "Manche Apps halten die geladene Datei für unvollständig");
        case EnclosurePart::Type:
            return CASTREL_TRANSLATE_NOOP("FeedComparison",
                                          "Apps spielen die Datei womöglich anders oder nicht ab");
        }
        // An unknown part leaves the outer switch here and gets the empty text, instead of running
        // on into the channel case.
        break;
    case FeedChangeKind::Channel:
        switch (change.field) {
        case ChannelField::FeedURL:
            // Not risky means the old address was empty, which is why the second text can speak of
            // a first time.
            return change.risky
                       ? CASTREL_TRANSLATE_NOOP("FeedComparison",
                                                "Apps und Verzeichnisse suchen die Sendung "
                                                "unter einer anderen Adresse")
                       : CASTREL_TRANSLATE_NOOP("FeedComparison",
                                                "Der Feed nennt seine Adresse zum ersten Mal");
        // As unchanged values are never reported, a change without risk means that an address was
        // set before and is empty now.
        case ChannelField::NewFeedURL:
            return change.risky
                       ? CASTREL_TRANSLATE_NOOP("FeedComparison",
                                                "Apps und Verzeichnisse ziehen mit der "
                                                "Sendung zur neuen Adresse um")
                       : CASTREL_TRANSLATE_NOOP("FeedComparison",
                                                "Der Umzug zu einer neuen Adresse entfällt");
        case ChannelField::PodcastGUID:
            return change.risky
                       ? CASTREL_TRANSLATE_NOOP("FeedComparison",
                                                "Podcast Index und Apps halten die Sendung "
                                                "für eine andere")
                       : CASTREL_TRANSLATE_NOOP("FeedComparison",
                                                "Die Sendung bekommt ihre dauerhafte Kennung");
        case ChannelField::Locked:
            return CASTREL_TRANSLATE_NOOP("FeedComparison",
                                          "Ändert, ob andere Plattformen die Sendung "
                                          "übernehmen dürfen");
        case ChannelField::ItunesBlock:
            return change.risky
                       ? CASTREL_TRANSLATE_NOOP("FeedComparison",
                                                "Apple Podcasts nimmt die Sendung "
                                                "aus dem Verzeichnis")
                       : CASTREL_TRANSLATE_NOOP("FeedComparison", "Apple Podcasts darf die Sendung "
                                                                  "wieder zeigen");
        case ChannelField::Complete:
            return change.risky
                       ? CASTREL_TRANSLATE_NOOP("FeedComparison",
                                                "Verzeichnisse erwarten keine neuen Folgen mehr")
                       : CASTREL_TRANSLATE_NOOP("FeedComparison",
                                                "Verzeichnisse erwarten wieder neue Folgen");
        case ChannelField::PodcastBlock:
            return change.risky ? CASTREL_TRANSLATE_NOOP("FeedComparison",
                                                         "Die genannten Dienste nehmen die Sendung "
                                                         "aus dem Verzeichnis")
                                : CASTREL_TRANSLATE_NOOP("FeedComparison",
                                                         "Weniger Dienste sperren die Sendung");
        case ChannelField::Explicit:
            return CASTREL_TRANSLATE_NOOP("FeedComparison",
                                          "Verzeichnisse stufen die Sendung anders ein");
        case ChannelField::Title:
        case ChannelField::Artwork:
        case ChannelField::Category:
            return CASTREL_TRANSLATE_NOOP("FeedComparison",
                                          "Zur Information: Hörer sehen das Neue beim "
                                          "nächsten Abruf");
        }
        break;
    }
    return "";
}

} // namespace castrel
