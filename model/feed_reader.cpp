#include "feed_reader.h"

#include "check_values.h"
#include "feed_dates.h"
#include "feed_detection.h"
#include "feed_fields.h"
#include "feed_writer.h"
#include "kept_parts.h"
#include "text_rules.h"
#include "xmlio/feed_error.h"
#include "xmlio/xml_reader.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <limits>

namespace castrel {

namespace {

enum ChannelField : std::uint8_t {
    cfTitle,
    cfDescription,
    cfLanguage,
    cfDcLanguage,
    cfLink,
    cfDcLink,
    cfManagingEditor,
    cfWebMaster,
    cfGenerator,
    cfCopyright,
    cfPubDate,
    cfLastBuildDate,
    cfItunesAuthor,
    cfItunesImage,
    cfItunesKeywords,
    cfItunesSubtitle,
    cfItunesSummary,
    cfItunesBlock,
    cfItunesExplicit,
    cfItunesCategory,
    cfSkipHours,
    cfSkipDays,
    cfImageUrl,
    cfImageLink,
    cfImageTitle,
    cfImageWidth,
    cfImageHeight,
    cfImageDescription,
    cfAtomSelfLink,
    cfItunesOwner,
    cfOwnerName,
    cfOwnerEmail,
    cfItunesSubCategory,
    cfItunesType,
    cfItunesTitle,
    cfItunesNewFeedUrl,
    cfItunesComplete,
    cfPodcastGuid,
    cfPodcastLocked,
    cfPodcastFunding,
    // The Podcast Index tags read once per channel (the others repeat).
    cfPodcastLocation,
    cfPodcastLicense,
    cfPodcastMedium,
    cfPodcastValue,
    cfPodcastUpdateFrequency,
    cfPodcastPodroll,
    cfPodcastPublisher,
    cfCount
};

enum ItemField : std::uint8_t {
    ifTitle,
    ifDcTitle,
    ifDescription,
    ifDcDescription,
    ifLink,
    ifAuthor,
    ifComments,
    ifEnclosure,
    ifSource,
    ifGuid,
    ifPubDate,
    ifDcDate,
    ifItunesAuthor,
    ifItunesDuration,
    ifItunesKeywords,
    ifItunesSubtitle,
    ifItunesSummary,
    ifItunesBlock,
    ifItunesExplicit,
    ifContentEncoded,
    ifItunesTitle,
    ifItunesEpisode,
    ifItunesSeason,
    ifItunesEpisodeType,
    ifItunesImage,
    ifPodcastTranscript,
    ifPodcastChapters,
    ifPodcastSeason,
    ifPodcastEpisode,
    // The Podcast Index tags read once per entry (the others repeat).
    ifPodcastLocation,
    ifPodcastValue,
    ifPodcastLicense,
    ifCount
};

enum class Role : std::uint8_t {
    Other,
    Channel,
    ChannelField,
    ChannelImage,
    ChannelCategory,
    ChannelOwner,
    PodcastCategory,
    SkipHours,
    Hour,
    SkipDays,
    Day,
    Item,
    ItemField,
    ItemCategory,
    Known, // an element the model reads that has no text of its own (enclosure, itunes:category)
    IndexText,  // a Podcast Index tag whose text is a field (podcast:person's name)
    IndexGroup, // a Podcast Index tag with tags of its own inside (podcast:value)
    Kept,       // an element the model does not read, kept with everything in it
    Root,       // the rss element
};

struct NamedField
{
    std::string_view name;
    std::uint8_t field;
};

constexpr NamedField kChannelFields[] = {
    {"title", cfTitle},
    {"description", cfDescription},
    {"language", cfLanguage},
    {"dc:language", cfDcLanguage},
    {"link", cfLink},
    {"dc:link", cfDcLink},
    {"managingEditor", cfManagingEditor},
    {"webMaster", cfWebMaster},
    {"generator", cfGenerator},
    {"copyright", cfCopyright},
    {"pubDate", cfPubDate},
    {"lastBuildDate", cfLastBuildDate},
    {"itunes:author", cfItunesAuthor},
    {"itunes:image", cfItunesImage},
    {"itunes:keywords", cfItunesKeywords},
    {"itunes:subtitle", cfItunesSubtitle},
    {"itunes:summary", cfItunesSummary},
    {"itunes:block", cfItunesBlock},
    {"itunes:explicit", cfItunesExplicit},
    {"itunes:category", cfItunesCategory},
    {"skipHours", cfSkipHours},
    {"skipDays", cfSkipDays},
    {"itunes:owner", cfItunesOwner},
    {"itunes:type", cfItunesType},
    {"itunes:title", cfItunesTitle},
    {"itunes:new-feed-url", cfItunesNewFeedUrl},
    {"itunes:complete", cfItunesComplete},
    {"podcast:guid", cfPodcastGuid},
    {"podcast:locked", cfPodcastLocked},
};

constexpr NamedField kOwnerFields[] = {
    {"itunes:name", cfOwnerName},
    {"itunes:email", cfOwnerEmail},
};

constexpr NamedField kImageFields[] = {
    {"url", cfImageUrl},     {"link", cfImageLink},     {"title", cfImageTitle},
    {"width", cfImageWidth}, {"height", cfImageHeight}, {"description", cfImageDescription},
};

constexpr NamedField kItemFields[] = {
    {"title", ifTitle},
    {"dc:title", ifDcTitle},
    {"description", ifDescription},
    {"dc:description", ifDcDescription},
    {"link", ifLink},
    {"author", ifAuthor},
    {"comments", ifComments},
    {"enclosure", ifEnclosure},
    {"source", ifSource},
    {"guid", ifGuid},
    {"pubDate", ifPubDate},
    {"dc:date", ifDcDate},
    {"itunes:author", ifItunesAuthor},
    {"itunes:duration", ifItunesDuration},
    {"itunes:keywords", ifItunesKeywords},
    {"itunes:subtitle", ifItunesSubtitle},
    {"itunes:summary", ifItunesSummary},
    {"itunes:block", ifItunesBlock},
    {"itunes:explicit", ifItunesExplicit},
    {"content:encoded", ifContentEncoded},
    {"itunes:title", ifItunesTitle},
    {"itunes:episode", ifItunesEpisode},
    {"itunes:season", ifItunesSeason},
    {"itunes:episodeType", ifItunesEpisodeType},
    {"itunes:image", ifItunesImage},
    {"podcast:chapters", ifPodcastChapters},
    {"podcast:season", ifPodcastSeason},
    {"podcast:episode", ifPodcastEpisode},
};

template <std::size_t N> int findField(const NamedField (&table)[N], std::string_view name)
{
    // Size and last character first: every child of every entry is looked up here, and
    // most names differ in those already (the prefixes are shared).
    if (name.empty())
        return -1;
    for (const NamedField &f : table) {
        if (f.name.size() == name.size() && f.name.back() == name.back() && f.name == name)
            return f.field;
    }
    return -1;
}

// The iTunes and Podcast Index elements are fields only in a podcast, the feed's own
// address and the show notes only in RSS 2.0 and podcasts: the formats whose writers
// write them. Elsewhere they are kept parts, so that saving in the file's own format
// loses none of them (iTunes tags in an RSS 2.0 file whose root declares no namespace).
bool isPlainRss(TFeedType type)
{
    return type == TFeedType::xtRSS20 || type == TFeedType::xtRSS092 || type == TFeedType::xtRSS091;
}

// RSS 0.91 and 0.92 have no generator, no channel categories and, in an entry, no author,
// comments, GUID or date; 0.91 has no source, enclosure or categories in an entry either.
// Their writers leave these out, so in such a file they are kept parts and come back as read.
bool isOldRss(TFeedType type)
{
    return type == TFeedType::xtRSS091 || type == TFeedType::xtRSS092;
}

bool channelCategoriesWritten(TFeedType type)
{
    return !isOldRss(type);
}

bool itemCategoriesWritten(TFeedType type)
{
    return type != TFeedType::xtRSS091;
}

bool channelFieldWritten(TFeedType type, std::uint8_t field)
{
    if (!isPlainRss(type))
        return true;
    if (isOldRss(type) && field == cfGenerator)
        return false;
    if ((field >= cfItunesAuthor && field <= cfItunesCategory) || field >= cfItunesOwner)
        return false;
    return field != cfAtomSelfLink || type == TFeedType::xtRSS20;
}

bool itemFieldWritten(TFeedType type, std::uint8_t field)
{
    if (!isPlainRss(type))
        return true;
    if (isOldRss(type)) {
        switch (field) {
        case ifAuthor:
        case ifComments:
        case ifGuid:
        case ifPubDate:
        case ifDcDate:
            return false;
        case ifEnclosure:
        case ifSource:
            return type == TFeedType::xtRSS092;
        default:
            break;
        }
    }
    if (field == ifContentEncoded)
        return type == TFeedType::xtRSS20;
    return field < ifItunesAuthor;
}

const std::string_view *findAttribute(const XmlAttribute *attrs, std::size_t count,
                                      std::string_view name)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (attrs[i].name == name)
            return &attrs[i].value;
    }
    return nullptr;
}

// The attributes a known element's reading takes; all others are kept. A type the writer
// writes itself is taken only in its standard form: any other is kept and written back.
bool readsAttribute(std::string_view element, std::string_view attribute, std::string_view value)
{
    // An empty domain is no part of the model's "name=domain" (typed, it means none).
    if (element == "category")
        return attribute == "domain" && !value.empty();
    if (element == "enclosure")
        return attribute == "url" || attribute == "length" || attribute == "type";
    if (element == "source")
        return attribute == "url";
    if (element == "guid")
        return attribute == "isPermaLink";
    if (element == "itunes:category")
        return attribute == "text";
    // The feed's own address: the writer writes rel and type itself.
    if (element == "atom:link")
        return attribute == "href" || attribute == "rel" ||
               (attribute == "type" && value == kSelfLinkType);
    if (element == "itunes:image")
        return attribute == "href";
    if (element == "podcast:locked")
        return attribute == "owner";
    if (element == "podcast:chapters")
        return attribute == "url" || (attribute == "type" && value == kChaptersType);
    // The other Podcast Index tags: an empty attribute stays as read unless the writer
    // writes it anyway.
    bool reads = false;
    if (element.starts_with("podcast:")) {
        podcastindex::ForEachTagForm([&](auto form) {
            if (form.element != element)
                return;
            for (const auto &a : form.attributes)
                reads = reads || (a.name == attribute && (a.always || !value.empty()));
        });
    }
    return reads;
}

bool isBlank(std::string_view text)
{
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    }
    return true;
}

// A flag's text is kept where writing the flag would not give it back: the writer
// writes "yes" for a set flag and nothing for a clear one, so an empty element needs a
// word of its own.
void keepFlagText(KeptPartList &parts, std::string_view element, const std::string &text, bool flag)
{
    if (text.empty())
        parts.Place(element).Text = kFlagElementEmpty;
    else if (!(flag && text == "yes"))
        parts.Place(element).Text = text;
}

std::string trimmed(const std::string &s)
{
    return std::string(TrimControl(s));
}

void trimInPlace(std::string &s)
{
    const std::string_view t = TrimControl(s);
    if (t.size() == s.size())
        return;
    const auto offset = static_cast<std::size_t>(t.data() - s.data());
    s.erase(0, offset);
    s.resize(t.size());
}

// An open "item": its entry and the texts still to be converted.
struct OpenItem
{
    TFeedItem *item = nullptr;
    std::bitset<ifCount> seen;
    std::string dcTitle, dcDescription, pubDate, dcDate, block, explicitFlag;
    std::string podcastSeason, podcastEpisode;
    std::uint32_t categories = 0;
    // Stand-ins (Dublin Core, the Podcast Index's season and episode) are kept until it is
    // clear that the model does not take them.
    int dcTitleNode = -1, dcDescriptionNode = -1, dcDateNode = -1;
    int podcastSeasonNode = -1, podcastEpisodeNode = -1;
    // The attributes of the Podcast Index's season and episode, for their stand-in nodes.
    std::vector<KeptAttribute> podcastSeasonAttributes, podcastEpisodeAttributes;
};

struct Frame
{
    Role role = Role::Other;
    std::uint8_t field = 0;
    bool accumulates = false;
    std::uint32_t openItem = 0; // Item, ItemField, ItemCategory
    std::string categoryDomain; // ChannelCategory, ItemCategory
    bool hasDomain = false;
    // An element whose unknown children and unread attributes are kept: they go to the
    // record's place of this path.
    bool place = false;
    bool captureRoot = false; // Kept: the outermost kept element
    KeptPartList *record = nullptr;
    std::string path;
    // IndexGroup: the record its children go to (one of them is set), and whether its
    // child that comes once was read (a second one is kept).
    podcastindex::Value *value = nullptr;
    podcastindex::AlternateEnclosure *alternate = nullptr;
    std::vector<podcastindex::RemoteItem> *remoteItems = nullptr;
    podcastindex::RemoteItem *publisher = nullptr;
    mutable bool childTaken = false;
};

// A kept element being written into its place.
struct Capture
{
    KeptPlace *place = nullptr;
    KeptXmlWriter writer;
    std::size_t start = 0; // where the node begins in the place's buffer
    bool fromRoot = false; // an element of the root itself
};

class FeedBuilder final : public XmlEventHandler
{
public:
    FeedReadResult result;

    explicit FeedBuilder(const FeedRootFilter *acceptRoot = nullptr) : m_acceptRoot(acceptRoot)
    {
        result.channel = std::make_unique<TFeed>();
    }

    void StartElement(std::string_view name, const XmlAttribute *attrs, std::size_t count) override
    {
        flushLooseText();
        if (m_frames.empty()) {
            if (m_acceptRoot && !(*m_acceptRoot)(name, attrs, count)) {
                StopReading();
                return;
            }
            m_rootType = RootFeedType(name, attrs, count);
        }
        const Frame *parent = m_frames.empty() ? nullptr : &m_frames.back();
        Frame frame;
        if (name == "item") {
            frame.role = Role::Item;
            frame.openItem = openItem();
            makePlace(frame, &m_itemPool[frame.openItem].item->KeptParts, "item");
            keepAttributes(frame, frame.path, attrs, count);
        } else if (parent && parent->role == Role::Kept && name == "channel" && !m_channelFound &&
                   m_captureDepth == 1 && m_captures[0].fromRoot) {
            // The channel inside an element of the root: that element was no part to keep
            // but the channel's wrapper, read as before.
            Capture &capture = m_captures[0];
            capture.place->NodeBuffer().resize(capture.start);
            capture.writer = KeptXmlWriter{};
            m_captureDepth = 0;
            for (Frame &open : m_frames) {
                if (open.role == Role::Kept) {
                    open.role = Role::Other;
                    open.captureRoot = false;
                }
            }
            m_channelFound = true;
            frame.role = Role::Channel;
            makePlace(frame, &result.channel->KeptParts, "channel");
            keepAttributes(frame, frame.path, attrs, count);
            m_frames.front().path = kKeptInRoot;
        } else if (parent && parent->role == Role::Kept) {
            frame.role = Role::Kept;
            Capture &capture = m_captures[m_captureDepth - 1];
            capture.writer.StartElement(capture.place->NodeBuffer(), name, attrs, count);
        } else if (name == "channel" && !m_channelFound) {
            m_channelFound = true;
            // What stands in the root after the channel is written after it again.
            if (!m_frames.empty() && m_frames.front().role == Role::Root)
                m_frames.front().path = kKeptInRoot;
            frame.role = Role::Channel;
            makePlace(frame, &result.channel->KeptParts, "channel");
            keepAttributes(frame, frame.path, attrs, count);
        } else if (parent) {
            classify(*parent, frame, name, attrs, count);
            if (frame.role == Role::Other && parent->place)
                startCapture(*parent, frame, name, attrs, count);
        } else if (name == "rss") {
            // The root: its version and the iTunes declaration are the writer's own. What
            // else stands in it (comments, elements some clients read, such as redirect) is
            // kept where it stood: before the channel or after it.
            noteVersion(attrs, count);
            m_rootSeen = true;
            frame.role = Role::Root;
            makePlace(frame, &result.channel->KeptParts, kKeptInRootBeforeChannel);
            for (std::size_t i = 0; i < count; ++i) {
                if (attrs[i].name != "version" && attrs[i].name != "xmlns:itunes")
                    frame.record->Place("rss").Attributes.push_back(
                        {std::string(attrs[i].name), std::string(attrs[i].value)});
            }
        }
        ++m_depth;
        m_frames.push_back(std::move(frame));
    }

    void EndElement() override
    {
        flushLooseText();
        if (m_frames.empty())
            return;
        closeFrame(m_frames.back());
        m_frames.pop_back();
        --m_depth;
    }

    void Characters(std::string_view text) override
    {
        if (m_frames.empty())
            return;
        Frame &top = m_frames.back();
        if (top.role == Role::Kept) {
            Capture &capture = m_captures[m_captureDepth - 1];
            capture.writer.Text(capture.place->NodeBuffer(), text);
            return;
        }
        for (std::string *target : m_active)
            target->append(text);
        // Text straight in the channel or an entry belongs to no field. It comes in pieces
        // (an entity is one): gathered until the next node, kept as one text.
        if (top.place && m_active.empty() && (!m_looseText.empty() || !isBlank(text))) {
            m_looseText.append(text);
            m_looseFrame = &top;
        }
    }

    void CData(std::string_view text) override
    {
        if (!keepNode([&](KeptXmlWriter &w, std::string &out) { w.CData(out, text); }))
            Characters(text);
    }

    void CommentBesideRoot(std::string_view text) override
    {
        keepBesideRoot([&](KeptXmlWriter &w, std::string &out) { w.Comment(out, text); });
    }

    void Comment(std::string_view text) override
    {
        if (!keepNode([&](KeptXmlWriter &w, std::string &out) { w.Comment(out, text); }))
            Characters(text);
    }

    void Repaired(const XmlRepair &repair) override
    {
        const TFeedItem *item = nullptr;
        for (auto frame = m_frames.rbegin(); frame != m_frames.rend(); ++frame) {
            if (frame->role == Role::Item) {
                item = m_itemPool[frame->openItem].item;
                break;
            }
        }
        result.repairs.push_back({repair, item});
    }

    void ProcessingInstruction(std::string_view target, std::string_view data) override
    {
        if (m_depth == 0) {
            // The last one names the style sheet; each is kept where it stood, and the one
            // that becomes the field is dropped from the kept ones at the end.
            m_lastTopLevelPIData.assign(data);
            const KeptPlace &place = keepBesideRoot([&](KeptXmlWriter &w, std::string &out) {
                w.ProcessingInstruction(out, target, data);
            });
            m_lastTopLevelPIPlace = place.Element;
            m_lastTopLevelPINode = place.NodeCount() - 1;
            return;
        }
        keepNode([&](KeptXmlWriter &w, std::string &out) {
            w.ProcessingInstruction(out, target, data);
        });
    }

    void finish(const XmlReadStop *stop = nullptr)
    {
        if (stop) {
            const bool itemOpen = std::any_of(m_frames.begin(), m_frames.end(),
                                              [](const Frame &f) { return f.role == Role::Item; });
            result.incomplete = IncompleteReading{*stop, itemOpen};
        }
        while (!m_frames.empty())
            EndElement();
        TFeed &feed = *result.channel;
        feed.StyleSheet = styleSheetFrom(m_lastTopLevelPIData);
        if (KeptPlace *place = feed.KeptParts.Find(m_lastTopLevelPIPlace);
            place && !feed.StyleSheet.empty())
            place->RemoveNode(m_lastTopLevelPINode);
        if (!m_channelFound)
            return;
        feed.FeedType = m_rootType;
        trimInPlace(feed.Description);
        trimInPlace(feed.ImageDescription);
        for (podcastindex::RemoteItem &remote : feed.PodcastPodroll)
            remote.TakeTextTitle();
        feed.PodcastPublisher.TakeTextTitle();
        KeptPartList &kept = feed.KeptParts;
        std::vector<int> takenStandIns;
        if (!m_channelSeen[cfLanguage] && m_channelSeen[cfDcLanguage]) {
            feed.Language = std::move(m_dcLanguage);
            takenStandIns.push_back(m_dcLanguageNode);
        }
        if (!m_channelSeen[cfLink] && m_channelSeen[cfDcLink]) {
            feed.Link = std::move(m_dcLink);
            takenStandIns.push_back(m_dcLinkNode);
        }
        removeStandIns(kept, "channel", takenStandIns);
        // A date the reader cannot read keeps its text, written back until a date is set.
        if (m_channelSeen[cfPubDate]) {
            feed.pubDate = readDate(nullptr, "pubDate", m_pubDate, feed.pubDateAsRead);
            if (feed.pubDate == 0)
                kept.Place("channel/pubDate").Text = m_pubDate;
        }
        if (m_channelSeen[cfLastBuildDate]) {
            feed.lastBuildDate =
                readDate(nullptr, "lastBuildDate", m_lastBuildDate, feed.lastBuildDateAsRead);
            if (feed.lastBuildDate == 0)
                kept.Place("channel/lastBuildDate").Text = m_lastBuildDate;
        }
        if (m_channelSeen[cfItunesBlock]) {
            feed.PodcastBlock = FlagFromText(m_block);
            keepFlagText(kept, "channel/itunes:block", m_block, feed.PodcastBlock);
        }
        // Always written as "true" or "false", the form Apple reads: no other form is kept.
        if (m_channelSeen[cfItunesExplicit])
            feed.PodcastExplicit = FlagFromText(m_explicit);
        else
            result.explicitUnstated = m_rootType == TFeedType::xtPodcast;
        if (m_channelSeen[cfItunesComplete]) {
            feed.PodcastComplete = FlagFromText(m_complete);
            keepFlagText(kept, "channel/itunes:complete", m_complete, feed.PodcastComplete);
        }
        if (m_channelSeen[cfPodcastLocked]) {
            feed.PodcastLocked = FlagFromText(m_locked);
            keepFlagText(kept, "channel/podcast:locked", m_locked, feed.PodcastLocked);
        }
        kept.Compact();
    }

private:
    // The model's value; asRead keeps the zone it stood in, and an empty element stays one
    // (no date, not the time of reading). The check is told of both.
    TDateTime readDate(const TFeedItem *item, const char *element, const std::string &text,
                       TDateAsRead &asRead)
    {
        asRead = ReadFeedDate(text).value_or(TDateAsRead{});
        asRead.empty = text.empty();
        if (asRead.value == 0 || !IsRfc822Date(text))
            result.unreadDates.push_back({item, element, text, asRead.value});
        return asRead.value;
    }

    void noteVersion(const XmlAttribute *attrs, std::size_t count)
    {
        const std::string_view *version = findAttribute(attrs, count, "version");
        const bool podcast = findAttribute(attrs, count, "xmlns:itunes") != nullptr;
        const bool written = version && (*version == "2.0" ||
                                         (!podcast && (*version == "0.92" || *version == "0.91")));
        if (!written)
            result.otherVersion = version ? std::string(*version) : std::string();
    }

    static std::string styleSheetFrom(std::string_view data)
    {
        const auto pos = data.find("href=");
        if (pos == std::string_view::npos || pos + 5 >= data.size())
            return {};
        const char quote = data[pos + 5];
        if (quote != '"' && quote != '\'')
            return {};
        const auto end = data.find(quote, pos + 6);
        if (end == std::string_view::npos)
            return {};
        return std::string(data.substr(pos + 6, end - pos - 6));
    }

    void makePlace(Frame &frame, KeptPartList *record, std::string path)
    {
        frame.place = true;
        frame.record = record;
        frame.path = std::move(path);
    }

    static std::string childPath(const Frame &parent, std::string_view name, std::uint32_t index)
    {
        std::string path = parent.path;
        path.push_back('/');
        path.append(name);
        if (index > 1)
            path.append("[").append(std::to_string(index)).append("]");
        return path;
    }

    // The attributes of a known element that its reading does not take.
    static void keepAttributes(const Frame &frame, const std::string &path,
                               const XmlAttribute *attrs, std::size_t count)
    {
        KeptPlace *place = nullptr;
        const std::string_view element = std::string_view(path).substr(path.rfind('/') + 1);
        for (std::size_t i = 0; i < count; ++i) {
            if (readsAttribute(element.substr(0, element.find('[')), attrs[i].name, attrs[i].value))
                continue;
            if (!place)
                place = &frame.record->Place(path);
            place->Attributes.push_back({std::string(attrs[i].name), std::string(attrs[i].value)});
        }
    }

    // A child of a known element: its unread attributes are kept, and it becomes a place
    // itself when it has no text of its own.
    void knownChild(const Frame &parent, Frame &frame, std::string_view name,
                    const XmlAttribute *attrs, std::size_t count, std::uint32_t index = 0)
    {
        frame.record = parent.record;
        if (frame.role == Role::Known || frame.role == Role::IndexGroup ||
            frame.role == Role::ChannelImage || frame.role == Role::SkipDays ||
            frame.role == Role::SkipHours || frame.role == Role::ChannelOwner ||
            frame.role == Role::PodcastCategory) {
            makePlace(frame, parent.record, childPath(parent, name, index));
            keepAttributes(frame, frame.path, attrs, count);
        } else if (count > 0) {
            keepAttributes(parent, childPath(parent, name, index), attrs, count);
        }
    }

    void startCapture(const Frame &parent, Frame &frame, std::string_view name,
                      const XmlAttribute *attrs, std::size_t count)
    {
        if (m_captureDepth == m_captures.size())
            m_captures.emplace_back();
        Capture &capture = m_captures[m_captureDepth++];
        capture.place = &parent.record->Place(parent.path);
        capture.start = capture.place->NodeBuffer().size();
        capture.fromRoot = parent.role == Role::Root;
        frame.role = Role::Kept;
        frame.captureRoot = true;
        capture.writer.StartElement(capture.place->NodeBuffer(), name, attrs, count);
    }

    // A comment, CDATA section or processing instruction: part of a kept element, a node
    // of its own straight in a place, or (false) text of a field.
    void flushLooseText()
    {
        if (m_looseText.empty())
            return;
        const std::string_view text = m_looseText;
        const auto first = text.find_first_not_of(" \t\r\n");
        std::string node;
        AppendKeptText(node, text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first));
        m_looseFrame->record->Place(m_looseFrame->path).AddNode(node);
        m_looseText.clear();
        m_looseFrame = nullptr;
    }

    template <typename Write> KeptPlace &keepBesideRoot(Write &&write)
    {
        KeptPlace &place =
            result.channel->KeptParts.Place(m_rootSeen ? kKeptAfterRoot : kKeptBeforeRoot);
        write(m_nodeWriter, place.NodeBuffer());
        place.EndNode();
        return place;
    }

    template <typename Write> bool keepNode(Write &&write)
    {
        flushLooseText();
        if (m_frames.empty())
            return false;
        Frame &top = m_frames.back();
        if (top.role == Role::Kept) {
            Capture &capture = m_captures[m_captureDepth - 1];
            write(capture.writer, capture.place->NodeBuffer());
            return true;
        }
        if (!top.place || !m_active.empty())
            return false;
        KeptPlace &place = top.record->Place(top.path);
        write(m_nodeWriter, place.NodeBuffer());
        place.EndNode();
        return true;
    }

    // A Dublin Core stand-in as a kept node, until the record shows that it is used.
    static int keepStandIn(KeptPartList &record, std::string_view recordPath, std::string_view name,
                           const std::string &text,
                           const std::vector<KeptAttribute> &attributes = {})
    {
        KeptPlace &place = record.Place(recordPath);
        std::string &out = place.NodeBuffer();
        out.push_back('<');
        out.append(name);
        for (const KeptAttribute &a : attributes) {
            out.append(" ").append(a.Name).append("=\"");
            AppendKeptAttributeValue(out, a.Value);
            out.push_back('"');
        }
        if (text.empty()) {
            out.append(" />"); // the kept form of an empty element
        } else {
            out.push_back('>');
            AppendKeptText(out, text);
            out.append("</");
            out.append(name);
            out.push_back('>');
        }
        place.EndNode();
        return static_cast<int>(place.NodeCount()) - 1;
    }

    std::uint32_t openItem()
    {
        if (m_itemPool.size() <= m_openItems)
            m_itemPool.emplace_back();
        OpenItem &open = m_itemPool[m_openItems];
        open.seen.reset();
        open.categories = 0;
        open.dcTitleNode = open.dcDescriptionNode = open.dcDateNode = -1;
        open.podcastSeasonNode = open.podcastEpisodeNode = -1;
        result.items.push_back(std::make_unique<TFeedItem>());
        open.item = result.items.back().get();
        return static_cast<std::uint32_t>(m_openItems++);
    }

    void accumulate(Frame &frame, std::string *target)
    {
        target->clear();
        frame.accumulates = true;
        m_active.push_back(target);
    }

    void classify(const Frame &parent, Frame &frame, std::string_view name,
                  const XmlAttribute *attrs, std::size_t count)
    {
        switch (parent.role) {
        case Role::Channel:
            classifyChannelChild(parent, frame, name, attrs, count);
            break;
        case Role::ChannelImage:
            readChannelText(parent, frame, name, attrs, count, findField(kImageFields, name));
            break;
        case Role::ChannelOwner:
            readChannelText(parent, frame, name, attrs, count, findField(kOwnerFields, name));
            break;
        case Role::PodcastCategory:
            // The first nested category is the subcategory; further ones are kept.
            if (name == "itunes:category" && !m_channelSeen[cfItunesSubCategory]) {
                m_channelSeen.set(cfItunesSubCategory);
                frame.role = Role::Known;
                if (const std::string_view *text = findAttribute(attrs, count, "text"))
                    result.channel->PodcastSubCategory.assign(*text);
                knownChild(parent, frame, name, attrs, count);
            }
            break;
        case Role::SkipHours:
            if (name == "hour") {
                frame.role = Role::Hour;
                accumulate(frame, &m_scratch);
                knownChild(parent, frame, name, attrs, count, ++m_hours);
            }
            break;
        case Role::SkipDays:
            if (name == "day") {
                frame.role = Role::Day;
                accumulate(frame, &m_scratch);
                knownChild(parent, frame, name, attrs, count, ++m_days);
            }
            break;
        case Role::Item:
            classifyItemChild(parent, frame, name, attrs, count);
            break;
        case Role::IndexGroup:
            classifyIndexGroupChild(parent, frame, name, attrs, count);
            break;
        default:
            break;
        }
    }

    // A field read from the text of the first element of its kind.
    void readChannelText(const Frame &parent, Frame &frame, std::string_view name,
                         const XmlAttribute *attrs, std::size_t count, int field)
    {
        if (field < 0 || m_channelSeen[static_cast<std::size_t>(field)])
            return;
        m_channelSeen.set(static_cast<std::size_t>(field));
        frame.role = Role::ChannelField;
        frame.field = static_cast<std::uint8_t>(field);
        accumulate(frame, channelTarget(frame.field));
        knownChild(parent, frame, name, attrs, count);
    }

    void classifyChannelChild(const Frame &parent, Frame &frame, std::string_view name,
                              const XmlAttribute *attrs, std::size_t count)
    {
        if (name == "image") {
            frame.role = Role::ChannelImage;
            knownChild(parent, frame, name, attrs, count);
            return;
        }
        if (name == "atom:link") {
            // Only the feed's own address is a field; other links stay what they are.
            const std::string_view *rel = findAttribute(attrs, count, "rel");
            if (rel && *rel == "self" && !m_channelSeen[cfAtomSelfLink] &&
                channelFieldWritten(m_rootType, cfAtomSelfLink)) {
                m_channelSeen.set(cfAtomSelfLink);
                frame.role = Role::Known;
                if (const std::string_view *href = findAttribute(attrs, count, "href"))
                    result.channel->FeedURL.assign(*href);
                knownChild(parent, frame, name, attrs, count);
            }
            return;
        }
        if (name == "category") {
            if (!channelCategoriesWritten(m_rootType))
                return;
            startCategory(frame, Role::ChannelCategory, attrs, count);
            knownChild(parent, frame, name, attrs, count, ++m_channelCategories);
            return;
        }
        if (name.starts_with("podcast:") && channelFieldWritten(m_rootType, cfPodcastFunding) &&
            classifyIndexChannelChild(parent, frame, name, attrs, count))
            return;
        const int found = findField(kChannelFields, name);
        if (found < 0 || m_channelSeen[static_cast<std::size_t>(found)] ||
            !channelFieldWritten(m_rootType, static_cast<std::uint8_t>(found)))
            return;
        const auto field = static_cast<std::uint8_t>(found);
        m_channelSeen.set(field);
        if (field == cfSkipHours) {
            frame.role = Role::SkipHours;
        } else if (field == cfSkipDays) {
            frame.role = Role::SkipDays;
        } else if (field == cfItunesCategory) {
            frame.role = Role::PodcastCategory;
            if (const std::string_view *text = findAttribute(attrs, count, "text"))
                result.channel->PodcastCategory.assign(*text);
        } else if (field == cfItunesOwner) {
            frame.role = Role::ChannelOwner;
        } else if (field == cfItunesImage && findAttribute(attrs, count, "href")) {
            // The form Apple reads; older files of this program carry the address as text.
            frame.role = Role::Known;
            result.channel->PodcastImage.assign(*findAttribute(attrs, count, "href"));
        } else {
            if (field == cfPodcastLocked) {
                if (const std::string_view *owner = findAttribute(attrs, count, "owner"))
                    result.channel->PodcastLockedOwner.assign(*owner);
            }
            frame.role = Role::ChannelField;
            frame.field = field;
            accumulate(frame, channelTarget(field));
        }
        knownChild(parent, frame, name, attrs, count);
    }

    std::string *channelTarget(std::uint8_t field)
    {
        TFeed &f = *result.channel;
        switch (field) {
        case cfTitle:
            return &f.Title;
        case cfDescription:
            return &f.Description;
        case cfLanguage:
            return &f.Language;
        case cfDcLanguage:
            return &m_dcLanguage;
        case cfLink:
            return &f.Link;
        case cfDcLink:
            return &m_dcLink;
        case cfManagingEditor:
            return &f.managingEditor;
        case cfWebMaster:
            return &f.webMaster;
        case cfGenerator:
            return &f.Generator;
        case cfCopyright:
            return &f.Copyright;
        case cfPubDate:
            return &m_pubDate;
        case cfLastBuildDate:
            return &m_lastBuildDate;
        case cfItunesAuthor:
            return &f.PodcastAuthor;
        case cfItunesImage:
            return &f.PodcastImage;
        case cfItunesKeywords:
            return &f.PodcastKeywords;
        case cfItunesSubtitle:
            return &f.PodcastSubtitle;
        case cfItunesSummary:
            return &f.PodcastSummary;
        case cfItunesBlock:
            return &m_block;
        case cfItunesExplicit:
            return &m_explicit;
        case cfImageUrl:
            return &f.ImageURL;
        case cfImageLink:
            return &f.ImageLink;
        case cfImageTitle:
            return &f.ImageTitle;
        case cfImageWidth:
            return &f.ImageWidth;
        case cfImageHeight:
            return &f.ImageHeight;
        case cfImageDescription:
            return &f.ImageDescription;
        case cfOwnerName:
            return &f.PodcastOwnerName;
        case cfOwnerEmail:
            return &f.PodcastOwnerEmail;
        case cfItunesType:
            return &f.PodcastType;
        case cfItunesTitle:
            return &f.PodcastTitle;
        case cfItunesNewFeedUrl:
            return &f.PodcastNewFeedURL;
        case cfItunesComplete:
            return &m_complete;
        case cfPodcastGuid:
            return &f.PodcastGUID;
        case cfPodcastLocked:
            return &m_locked;
        default:
            return &m_scratch;
        }
    }

    void startCategory(Frame &frame, Role role, const XmlAttribute *attrs, std::size_t count)
    {
        frame.role = role;
        const std::string_view *domain = findAttribute(attrs, count, "domain");
        if (domain && !domain->empty()) {
            frame.hasDomain = true;
            frame.categoryDomain.assign(*domain);
        }
        // Categories may nest inside other accumulated texts; each gets its own buffer.
        m_categoryTexts.emplace_back();
        frame.accumulates = true;
        m_active.push_back(&m_categoryTexts.back());
    }

    void classifyItemChild(const Frame &parent, Frame &frame, std::string_view name,
                           const XmlAttribute *attrs, std::size_t count)
    {
        const std::uint32_t openIndex = parent.openItem;
        OpenItem &open = m_itemPool[openIndex];
        if (name == "category") {
            if (!itemCategoriesWritten(m_rootType))
                return;
            frame.openItem = openIndex;
            startCategory(frame, Role::ItemCategory, attrs, count);
            knownChild(parent, frame, name, attrs, count, ++open.categories);
            return;
        }
        if (name.starts_with("podcast:") && itemFieldWritten(m_rootType, ifPodcastTranscript) &&
            classifyIndexItemChild(parent, frame, open, name, attrs, count))
            return;
        const int found = findField(kItemFields, name);
        if (found < 0 || open.seen[static_cast<std::size_t>(found)] ||
            !itemFieldWritten(m_rootType, static_cast<std::uint8_t>(found)))
            return;
        const auto field = static_cast<std::uint8_t>(found);
        open.seen.set(field);
        TFeedItem &item = *open.item;
        if (field == ifEnclosure) {
            if (const std::string_view *v = findAttribute(attrs, count, "url"))
                item.EnclosureURL.assign(*v);
            if (const std::string_view *v = findAttribute(attrs, count, "length"))
                item.EnclosureSize.assign(*v);
            if (const std::string_view *v = findAttribute(attrs, count, "type"))
                item.EnclosureType.assign(*v);
            frame.role = Role::Known;
            knownChild(parent, frame, name, attrs, count);
            return;
        }
        if (field == ifPodcastChapters) {
            frame.role = Role::Known;
            if (const std::string_view *v = findAttribute(attrs, count, "url"))
                item.PodcastChaptersURL.assign(*v);
            knownChild(parent, frame, name, attrs, count);
            return;
        }
        if (field == ifItunesImage) {
            if (const std::string_view *v = findAttribute(attrs, count, "href")) {
                frame.role = Role::Known;
                item.PodcastImage.assign(*v);
                knownChild(parent, frame, name, attrs, count);
                return;
            }
        }
        if (field == ifSource) {
            if (const std::string_view *v = findAttribute(attrs, count, "url"))
                item.SourceURL.assign(*v);
        } else if (field == ifGuid) {
            // Without the attribute a GUID is a permalink; it stays unstated on saving. Read
            // like the other flags in any letter case; an empty value says nothing, keeps
            // the default and is written back as it stood.
            const std::string_view *v = findAttribute(attrs, count, "isPermaLink");
            item.GUIDIsPermaLink = !v || PermaLinkFromText(*v);
            if (!v)
                item.KeptParts.Place("item/guid").Text = kPermaLinkUnstated;
            else if (v->empty())
                item.KeptParts.Place("item/guid").Text = kPermaLinkEmpty;
            else if (*v != "true" && *v != "false")
                item.KeptParts.Place("item/guid").Text = *v;
        } else if (field == ifPodcastSeason || field == ifPodcastEpisode) {
            auto &kept = field == ifPodcastSeason ? open.podcastSeasonAttributes
                                                  : open.podcastEpisodeAttributes;
            kept.clear();
            for (std::size_t i = 0; i < count; ++i)
                kept.push_back({std::string(attrs[i].name), std::string(attrs[i].value)});
        }
        frame.role = Role::ItemField;
        frame.field = field;
        frame.openItem = openIndex;
        accumulate(frame, itemTarget(open, field));
        knownChild(parent, frame, name, attrs, count);
    }

    // A Podcast Index tag into its record: the attributes it reads, and its text or (for a
    // tag with tags inside) its children. index counts the tags of its kind in the parent.
    template <typename Tag>
    void readTag(const Frame &parent, Frame &frame, Tag &tag, std::string_view name,
                 const XmlAttribute *attrs, std::size_t count, std::size_t index,
                 Role role = Role::Known)
    {
        using Form = podcastindex::TagForm<Tag>;
        for (const auto &a : Form::attributes) {
            const std::string_view *v = findAttribute(attrs, count, a.name);
            if (v && (a.always || !v->empty()))
                (tag.*a.member).assign(*v);
        }
        if constexpr (Form::text != nullptr) {
            frame.role = Role::IndexText;
            accumulate(frame, &(tag.*Form::text));
        } else {
            frame.role = role;
        }
        knownChild(parent, frame, name, attrs, count, static_cast<std::uint32_t>(index));
    }

    template <typename Tag>
    void readRepeatedTag(const Frame &parent, Frame &frame, std::vector<Tag> &tags,
                         std::string_view name, const XmlAttribute *attrs, std::size_t count)
    {
        tags.emplace_back();
        readTag(parent, frame, tags.back(), name, attrs, count, tags.size());
    }

    // The Podcast Index tags of the channel; false for one that stays a kept part (a
    // second one of a tag that comes once).
    bool classifyIndexChannelChild(const Frame &parent, Frame &frame, std::string_view name,
                                   const XmlAttribute *attrs, std::size_t count)
    {
        TFeed &f = *result.channel;
        if (name == "podcast:funding")
            readRepeatedTag(parent, frame, f.PodcastFundings, name, attrs, count);
        else if (name == "podcast:person")
            readRepeatedTag(parent, frame, f.PodcastPersons, name, attrs, count);
        else if (name == "podcast:trailer")
            readRepeatedTag(parent, frame, f.PodcastTrailers, name, attrs, count);
        else if (name == "podcast:txt")
            readRepeatedTag(parent, frame, f.PodcastTxts, name, attrs, count);
        else
            return classifyOnceInChannel(parent, frame, name, attrs, count);
        return true;
    }

    bool classifyOnceInChannel(const Frame &parent, Frame &frame, std::string_view name,
                               const XmlAttribute *attrs, std::size_t count)
    {
        TFeed &f = *result.channel;
        static constexpr NamedField kOnce[] = {
            {"podcast:location", cfPodcastLocation},
            {"podcast:license", cfPodcastLicense},
            {"podcast:medium", cfPodcastMedium},
            {"podcast:value", cfPodcastValue},
            {"podcast:updateFrequency", cfPodcastUpdateFrequency},
            {"podcast:podroll", cfPodcastPodroll},
            {"podcast:publisher", cfPodcastPublisher},
        };
        const int found = findField(kOnce, name);
        if (found < 0 || m_channelSeen[static_cast<std::size_t>(found)])
            return false;
        m_channelSeen.set(static_cast<std::size_t>(found));
        switch (found) {
        case cfPodcastLocation:
            readTag(parent, frame, f.PodcastLocation, name, attrs, count, 0);
            break;
        case cfPodcastLicense:
            readTag(parent, frame, f.PodcastLicense, name, attrs, count, 0);
            break;
        case cfPodcastMedium:
            frame.role = Role::IndexText;
            accumulate(frame, &f.PodcastMedium);
            knownChild(parent, frame, name, attrs, count);
            break;
        case cfPodcastValue:
            frame.value = &f.PodcastValue;
            readTag(parent, frame, f.PodcastValue, name, attrs, count, 0, Role::IndexGroup);
            break;
        case cfPodcastUpdateFrequency:
            readTag(parent, frame, f.PodcastUpdateFrequency, name, attrs, count, 0);
            break;
        case cfPodcastPodroll:
            frame.remoteItems = &f.PodcastPodroll;
            frame.role = Role::IndexGroup;
            knownChild(parent, frame, name, attrs, count);
            break;
        default:
            frame.publisher = &f.PodcastPublisher;
            frame.role = Role::IndexGroup;
            knownChild(parent, frame, name, attrs, count);
            break;
        }
        return true;
    }

    bool classifyIndexItemChild(const Frame &parent, Frame &frame, OpenItem &open,
                                std::string_view name, const XmlAttribute *attrs, std::size_t count)
    {
        TFeedItem &item = *open.item;
        frame.openItem = parent.openItem;
        if (name == "podcast:transcript") {
            readRepeatedTag(parent, frame, item.PodcastTranscripts, name, attrs, count);
        } else if (name == "podcast:person") {
            readRepeatedTag(parent, frame, item.PodcastPersons, name, attrs, count);
        } else if (name == "podcast:soundbite") {
            readRepeatedTag(parent, frame, item.PodcastSoundbites, name, attrs, count);
        } else if (name == "podcast:txt") {
            readRepeatedTag(parent, frame, item.PodcastTxts, name, attrs, count);
        } else if (name == "podcast:alternateEnclosure") {
            auto &alternates = item.PodcastAlternateEnclosures;
            alternates.emplace_back();
            frame.alternate = &alternates.back();
            readTag(parent, frame, alternates.back(), name, attrs, count, alternates.size(),
                    Role::IndexGroup);
        } else {
            static constexpr NamedField kOnce[] = {
                {"podcast:location", ifPodcastLocation},
                {"podcast:value", ifPodcastValue},
                {"podcast:license", ifPodcastLicense},
            };
            const int found = findField(kOnce, name);
            if (found < 0 || open.seen[static_cast<std::size_t>(found)])
                return false;
            open.seen.set(static_cast<std::size_t>(found));
            if (found == ifPodcastLocation) {
                readTag(parent, frame, item.PodcastLocation, name, attrs, count, 0);
            } else if (found == ifPodcastLicense) {
                readTag(parent, frame, item.PodcastLicense, name, attrs, count, 0);
            } else {
                frame.value = &item.PodcastValue;
                readTag(parent, frame, item.PodcastValue, name, attrs, count, 0, Role::IndexGroup);
            }
        }
        return true;
    }

    // The tags inside podcast:value, podcast:alternateEnclosure, podcast:podroll and
    // podcast:publisher; everything else in them is kept.
    void classifyIndexGroupChild(const Frame &parent, Frame &frame, std::string_view name,
                                 const XmlAttribute *attrs, std::size_t count)
    {
        if (parent.value && name == "podcast:valueRecipient") {
            readRepeatedTag(parent, frame, parent.value->Recipients, name, attrs, count);
        } else if (parent.alternate && name == "podcast:source") {
            readRepeatedTag(parent, frame, parent.alternate->Sources, name, attrs, count);
        } else if (parent.alternate && name == "podcast:integrity" && !parent.childTaken) {
            parent.childTaken = true;
            readTag(parent, frame, parent.alternate->Hash, name, attrs, count, 0);
        } else if (parent.remoteItems && name == "podcast:remoteItem") {
            readRepeatedTag(parent, frame, *parent.remoteItems, name, attrs, count);
        } else if (parent.publisher && name == "podcast:remoteItem" && !parent.childTaken) {
            parent.childTaken = true;
            readTag(parent, frame, *parent.publisher, name, attrs, count, 0);
        }
    }

    static std::string *itemTarget(OpenItem &open, std::uint8_t field)
    {
        TFeedItem &i = *open.item;
        switch (field) {
        case ifTitle:
            return &i.Title;
        case ifDcTitle:
            return &open.dcTitle;
        case ifDescription:
            return &i.Description;
        case ifDcDescription:
            return &open.dcDescription;
        case ifLink:
            return &i.Link;
        case ifAuthor:
            return &i.Author;
        case ifComments:
            return &i.Comments;
        case ifSource:
            return &i.SourceName;
        case ifGuid:
            return &i.GUID;
        case ifPubDate:
            return &open.pubDate;
        case ifDcDate:
            return &open.dcDate;
        case ifItunesAuthor:
            return &i.PodcastAuthor;
        case ifItunesDuration:
            return &i.PodcastDuration;
        case ifItunesKeywords:
            return &i.PodcastKeywords;
        case ifItunesSubtitle:
            return &i.PodcastSubtitle;
        case ifItunesSummary:
            return &i.PodcastSummary;
        case ifItunesBlock:
            return &open.block;
        case ifItunesExplicit:
            return &open.explicitFlag;
        case ifContentEncoded:
            return &i.ContentEncoded;
        case ifItunesTitle:
            return &i.PodcastTitle;
        case ifItunesEpisode:
            return &i.PodcastEpisode;
        case ifItunesSeason:
            return &i.PodcastSeason;
        case ifItunesEpisodeType:
            return &i.PodcastEpisodeType;
        case ifItunesImage:
            return &i.PodcastImage;
        case ifPodcastSeason:
            return &open.podcastSeason;
        case ifPodcastEpisode:
            return &open.podcastEpisode;
        default:
            return nullptr;
        }
    }

    void closeFrame(Frame &frame)
    {
        if (frame.accumulates)
            m_active.pop_back();
        switch (frame.role) {
        case Role::Hour: {
            const long long hour = HourTextToInteger(m_scratch);
            if (hour >= 0 && hour <= 23)
                result.channel->SkipHours.set(static_cast<std::size_t>(hour));
            break;
        }
        case Role::Day: {
            const int day = StrToSkipDay(m_scratch);
            if (day >= 0)
                result.channel->SkipDays.set(static_cast<std::size_t>(day));
            break;
        }
        case Role::ChannelCategory:
            addCategory(result.channel->Category, frame);
            break;
        case Role::ChannelImage:
            if (result.channel->ImageURL.empty() && !m_channelSeen[cfImageUrl])
                result.channel->KeptParts.Place(frame.path).Text = kImageWithoutAddress;
            break;
        case Role::ItemCategory:
            addCategory(m_itemPool[frame.openItem].item->Category, frame);
            break;
        case Role::Item:
            closeItem(m_itemPool[frame.openItem]);
            --m_openItems;
            break;
        case Role::Kept: {
            Capture &capture = m_captures[m_captureDepth - 1];
            capture.writer.EndElement(capture.place->NodeBuffer());
            if (frame.captureRoot) {
                capture.place->EndNode();
                --m_captureDepth;
            }
            break;
        }
        case Role::ChannelField:
            if (frame.field == cfDcLanguage)
                m_dcLanguageNode =
                    keepStandIn(result.channel->KeptParts, "channel", "dc:language", m_dcLanguage);
            else if (frame.field == cfDcLink)
                m_dcLinkNode =
                    keepStandIn(result.channel->KeptParts, "channel", "dc:link", m_dcLink);
            break;
        case Role::ItemField: {
            OpenItem &open = m_itemPool[frame.openItem];
            KeptPartList &kept = open.item->KeptParts;
            if (frame.field == ifDcTitle)
                open.dcTitleNode = keepStandIn(kept, "item", "dc:title", open.dcTitle);
            else if (frame.field == ifDcDescription)
                open.dcDescriptionNode =
                    keepStandIn(kept, "item", "dc:description", open.dcDescription);
            else if (frame.field == ifDcDate)
                open.dcDateNode = keepStandIn(kept, "item", "dc:date", open.dcDate);
            else if (frame.field == ifPodcastSeason)
                open.podcastSeasonNode =
                    keepStandIn(kept, "item", "podcast:season", open.podcastSeason,
                                open.podcastSeasonAttributes);
            else if (frame.field == ifPodcastEpisode)
                open.podcastEpisodeNode =
                    keepStandIn(kept, "item", "podcast:episode", open.podcastEpisode,
                                open.podcastEpisodeAttributes);
            break;
        }
        default:
            break;
        }
    }

    void addCategory(CategoryList &list, Frame &frame)
    {
        list.push_back(
            JoinCategory({m_categoryTexts.back(), frame.categoryDomain, frame.hasDomain}));
        m_categoryTexts.pop_back();
    }

    // A stand-in that became the field is no kept part; the others stay as read.
    static void removeStandIns(KeptPartList &kept, std::string_view recordPath,
                               std::vector<int> nodes)
    {
        // From the last: the indexes before it stay valid.
        std::sort(nodes.rbegin(), nodes.rend());
        for (int node : nodes) {
            if (node >= 0)
                kept.Place(recordPath).RemoveNode(static_cast<std::size_t>(node));
        }
    }

    void closeItem(OpenItem &open)
    {
        TFeedItem &item = *open.item;
        KeptPartList &kept = item.KeptParts;
        std::vector<int> takenStandIns;
        if (!open.seen[ifTitle] && open.seen[ifDcTitle]) {
            item.Title = std::move(open.dcTitle);
            takenStandIns.push_back(open.dcTitleNode);
        }
        if (open.seen[ifDescription]) {
            trimInPlace(item.Description);
        } else if (open.seen[ifDcDescription]) {
            item.Description = trimmed(open.dcDescription);
            takenStandIns.push_back(open.dcDescriptionNode);
        }
        if (open.seen[ifPubDate]) {
            item.pubDate = readDate(&item, "pubDate", open.pubDate, item.pubDateAsRead);
            if (item.pubDate == 0)
                kept.Place("item/pubDate").Text = open.pubDate;
        } else if (open.seen[ifDcDate]) {
            item.pubDate = readDate(&item, "dc:date", open.dcDate, item.pubDateAsRead);
            item.pubDateAsRead.empty = false; // an empty one stays as the node it is
            // An unreadable one stays what it was.
            if (item.pubDate != 0)
                takenStandIns.push_back(open.dcDateNode);
        }
        // The Podcast Index's season and episode fill what the iTunes tags leave empty, or
        // say the same number; they are then written beside those, and their name and
        // display text are fields. One with a number of its own stays kept as it is.
        auto takeStandIn = [&](std::uint8_t field, std::uint8_t itunes, std::string &target,
                               std::string &text, int node, const char *path,
                               std::string_view attribute, std::string &attributeField) {
            if (!open.seen[field])
                return;
            const std::string_view number = TrimControl(text);
            if (number.empty() || (open.seen[itunes] && TrimControl(target) != number)) {
                if (KeptPlace *place = kept.Find(path))
                    place->Attributes.clear();
                return;
            }
            if (!open.seen[itunes])
                target = std::string(number);
            KeptPlace &place = kept.Place(path);
            place.Text = std::string(number);
            auto &attributes = place.Attributes;
            for (auto a = attributes.begin(); a != attributes.end(); ++a) {
                if (a->Name == attribute && !a->Value.empty()) {
                    attributeField = std::move(a->Value);
                    attributes.erase(a);
                    break;
                }
            }
            takenStandIns.push_back(node);
        };
        takeStandIn(ifPodcastSeason, ifItunesSeason, item.PodcastSeason, open.podcastSeason,
                    open.podcastSeasonNode, "item/podcast:season", "name", item.PodcastSeasonName);
        takeStandIn(ifPodcastEpisode, ifItunesEpisode, item.PodcastEpisode, open.podcastEpisode,
                    open.podcastEpisodeNode, "item/podcast:episode", "display",
                    item.PodcastEpisodeDisplay);
        removeStandIns(kept, "item", takenStandIns);
        if (open.seen[ifItunesBlock]) {
            item.PodcastBlock = FlagFromText(open.block);
            keepFlagText(kept, "item/itunes:block", open.block, item.PodcastBlock);
        }
        // An entry that states a clear flag keeps stating it, in Apple's words: the text
        // marks that the element was there (the writer writes "false").
        if (open.seen[ifItunesExplicit]) {
            item.PodcastExplicit = FlagFromText(open.explicitFlag);
            if (!item.PodcastExplicit)
                kept.Place("item/itunes:explicit").Text =
                    open.explicitFlag.empty() ? "false" : open.explicitFlag;
        }
        // Written by the CDATA rule like the description, so read back trimmed like it.
        trimInPlace(item.ContentEncoded);
        kept.Compact();
    }

    const FeedRootFilter *m_acceptRoot;
    std::vector<Frame> m_frames;
    std::vector<std::string *> m_active;
    // Deques: the active texts point into them while they grow.
    std::deque<std::string> m_categoryTexts;
    std::deque<OpenItem> m_itemPool;
    std::size_t m_openItems = 0;
    int m_depth = 0;
    TFeedType m_rootType = TFeedType::xtUnknown;
    bool m_channelFound = false;
    std::bitset<cfCount> m_channelSeen;
    std::string m_dcLanguage, m_dcLink, m_pubDate, m_lastBuildDate, m_block, m_explicit;
    std::string m_complete, m_locked;
    std::string m_scratch;
    std::string m_lastTopLevelPIData;
    bool m_rootSeen = false;
    // Where the last top-level instruction is kept: the style sheet's, when it names one.
    std::string m_lastTopLevelPIPlace;
    std::size_t m_lastTopLevelPINode = 0;
    std::uint32_t m_channelCategories = 0, m_hours = 0, m_days = 0;
    int m_dcLanguageNode = -1, m_dcLinkNode = -1;
    std::vector<Capture> m_captures; // reused: only the first m_captureDepth are open
    std::size_t m_captureDepth = 0;
    KeptXmlWriter m_nodeWriter; // comments and the like straight in a place
    std::string m_looseText;    // text straight in a place, until the next node
    const Frame *m_looseFrame = nullptr;
};

} // namespace

long long HourTextToInteger(std::string_view text)
{
    auto fail = [&]() -> long long {
        throw EFeedError(FeedErrorCode::InvalidInteger, {std::string(text)});
    };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        return fail();
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return fail();
        value = value * base + digit;
        if (value > static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1)
            return fail();
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<std::int32_t>::max() && base == 10)
        return fail();
    return value;
}

namespace {
// The second reading, of the mended text. Where it still stops, or where the mending had to
// end the text (it ended early, an entity grew too large), the feed counts as read in part.
FeedReadResult readRepaired(std::string_view bytes, const FeedRootFilter *acceptRoot,
                            const std::string &encoding)
{
    const RepairedXml repaired = RepairXml(bytes, encoding);
    FeedBuilder builder(acceptRoot);
    XmlReadStop stop;
    XmlReadResult read = XmlReadResult::Malformed;
    if (repaired.stop && repaired.text.empty())
        stop = *repaired.stop;
    else
        read = ReadRepairedXml(repaired, builder, &stop);
    if (read == XmlReadResult::Complete && repaired.stop) {
        builder.finish(&*repaired.stop);
        builder.result.incomplete->lastItemCut =
            std::find(repaired.closedAtEnd.begin(), repaired.closedAtEnd.end(), "item") !=
            repaired.closedAtEnd.end();
    } else {
        builder.finish(read == XmlReadResult::Malformed ? &stop : nullptr);
    }
    builder.result.detectedEncoding = repaired.detected;
    return std::move(builder.result);
}
} // namespace

namespace {
// The mended reading counts where it mended something or read the file whole; where it
// mended nothing and still stopped (a byte outside the declared encoding), the first
// reading says best why.
bool mendedCounts(const FeedReadResult &mended)
{
    return !mended.repairs.empty() || !mended.incomplete;
}
} // namespace

FeedReadResult ReadFeed(std::string_view data, const FeedReadOptions &options)
{
    if (!options.encoding.empty())
        return readRepaired(data, nullptr, options.encoding);
    FeedBuilder builder;
    XmlReadStop stop;
    const XmlReadResult read = ReadXml(data, builder, &stop);
    if (read == XmlReadResult::Malformed && options.repair) {
        FeedReadResult mended = readRepaired(data, nullptr, {});
        if (mendedCounts(mended))
            return mended;
    }
    builder.finish(read == XmlReadResult::Malformed ? &stop : nullptr);
    return std::move(builder.result);
}

namespace {
// Whether a kept node is an element that some format reads as a field but a plain RSS
// file keeps; in an RSS 0.91 or 0.92 file, also an element of RSS 2.0 that its own format
// does not write (the reading of such a file keeps it, by the same rules).
bool readsAsFieldElsewhere(std::string_view node, TFeedType from, bool inItem)
{
    if (!node.starts_with('<'))
        return false;
    const std::string_view name = node.substr(1, node.find_first_of(" \t\n/>") - 1);
    if (isOldRss(from)) {
        if (name == "category")
            return inItem ? !itemCategoriesWritten(from) : !channelCategoriesWritten(from);
        const int field = inItem ? findField(kItemFields, name) : findField(kChannelFields, name);
        if (field >= 0 && !(inItem ? itemFieldWritten(from, static_cast<std::uint8_t>(field))
                                   : channelFieldWritten(from, static_cast<std::uint8_t>(field))))
            return true;
    }
    return name.starts_with("itunes:") || name.starts_with("podcast:") || name == "atom:link" ||
           name == "content:encoded";
}

template <typename Record>
void copySetFields(Record &target, const Record &read, const std::vector<FeedField<Record>> &fields)
{
    static const Record empty{};
    for (const FeedField<Record> &field : fields) {
        std::visit(
            [&](auto member) {
                if (!(read.*member == empty.*member))
                    target.*member = read.*member;
            },
            field.member);
    }
}

// The kept parts the second reading left over join the record's own.
void mergeKept(KeptPartList &target, const KeptPartList &read, std::string_view recordPath)
{
    for (const KeptPlace &place : read.Places()) {
        if (place.Element == recordPath) {
            KeptPlace &own = target.Place(recordPath);
            for (std::size_t i = 0; i < place.NodeCount(); ++i)
                own.AddNode(place.Node(i));
        } else if (place.Element != "rss") {
            target.Place(place.Element) = place;
        }
    }
    target.Compact();
}
} // namespace

void ReadKeptFields(TFeed &feed, TFeedItemClass &items, TFeedType from, TFeedType to)
{
    const bool plainFrom =
        from == TFeedType::xtRSS20 || from == TFeedType::xtRSS092 || from == TFeedType::xtRSS091;
    const bool readsMore = to == TFeedType::xtPodcast ||
                           (to == TFeedType::xtRSS20 && from != TFeedType::xtRSS20) ||
                           (to == TFeedType::xtRSS092 && from == TFeedType::xtRSS091);
    if (!plainFrom || !readsMore)
        return;
    // The candidates of every record, read again as a file of the target type: the
    // reader alone knows which of them are fields there.
    std::string xml = to == TFeedType::xtPodcast
                          ? "<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" "
                            "version=\"2.0\"><channel>"
                      : to == TFeedType::xtRSS092 ? "<rss version=\"0.92\"><channel>"
                                                  : "<rss version=\"2.0\"><channel>";
    auto moveCandidates = [&xml, from](KeptPartList &parts, std::string_view path) {
        KeptPlace *place = parts.Find(path);
        if (!place)
            return;
        std::vector<std::size_t> taken;
        for (std::size_t i = 0; i < place->NodeCount(); ++i) {
            if (readsAsFieldElsewhere(place->Node(i), from, path == "item")) {
                xml.append(place->Node(i));
                taken.push_back(i);
            }
        }
        for (auto i = taken.rbegin(); i != taken.rend(); ++i)
            place->RemoveNode(*i);
    };
    moveCandidates(feed.KeptParts, "channel");
    for (int i = 0; i < items.Count(); ++i) {
        xml.append("<item>");
        moveCandidates(items.Items(i).KeptParts, "item");
        xml.append("</item>");
    }
    xml.append("</channel></rss>");
    const FeedReadResult read = ReadFeed(xml);
    copySetFields(feed, *read.channel, ChannelFields());
    mergeKept(feed.KeptParts, read.channel->KeptParts, "channel");
    for (int i = 0; i < items.Count() && static_cast<std::size_t>(i) < read.items.size(); ++i) {
        TFeedItem &item = items.Items(i);
        copySetFields(item, *read.items[static_cast<std::size_t>(i)], ItemFields());
        mergeKept(item.KeptParts, read.items[static_cast<std::size_t>(i)]->KeptParts, "item");
    }
}

namespace {
// Passes a source's bytes on and notes the line ends of the first line on the way: the
// reader itself sees every line end as LF.
class LineEndWatch final : public XmlSource
{
public:
    explicit LineEndWatch(XmlSource &source) : m_source(source) {}

    std::size_t Read(char *buffer, std::size_t size) override
    {
        const std::size_t got = m_source.Read(buffer, size);
        if (!m_lineEnds && got > 0) {
            const std::string_view bytes(buffer, got);
            if (bytes.front() == '\n' && m_lastWasCr)
                m_lineEnds = LineEnds::CrLf;
            else
                m_lineEnds = FindLineEnds(bytes);
            m_lastWasCr = bytes.back() == '\r';
        }
        return got;
    }
    std::optional<LineEnds> lineEnds() const { return m_lineEnds; }

private:
    XmlSource &m_source;
    std::optional<LineEnds> m_lineEnds;
    bool m_lastWasCr = false;
};

std::string readAll(XmlSource &source, std::size_t chunkSize)
{
    std::string bytes;
    std::vector<char> buffer(std::max<std::size_t>(chunkSize, 1u << 16));
    while (const std::size_t got = source.Read(buffer.data(), buffer.size()))
        bytes.append(buffer.data(), got);
    return bytes;
}
} // namespace

FeedReadResult ReadFeed(XmlSource &source, const FeedRootFilter &acceptRoot, std::size_t chunkSize,
                        const FeedReadOptions &options)
{
    if (!options.encoding.empty()) {
        const std::string bytes = readAll(source, chunkSize);
        FeedReadResult result = readRepaired(bytes, &acceptRoot, options.encoding);
        result.lineEnds = FindLineEnds(bytes);
        return result;
    }
    FeedBuilder builder(&acceptRoot);
    XmlReadStop stop;
    LineEndWatch watch(source);
    const XmlReadResult read = ReadXml(watch, builder, chunkSize, &stop);
    // A well-formed file is read once, piece by piece; only one to mend is held whole.
    if (read == XmlReadResult::Malformed && options.repair && source.Restart()) {
        FeedReadResult mended = readRepaired(readAll(source, chunkSize), &acceptRoot, {});
        if (mendedCounts(mended)) {
            mended.lineEnds = watch.lineEnds();
            return mended;
        }
    }
    builder.finish(read == XmlReadResult::Malformed ? &stop : nullptr);
    builder.result.lineEnds = watch.lineEnds();
    return std::move(builder.result);
}

} // namespace castrel
