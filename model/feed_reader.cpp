#include "feed_reader.h"

#include "feed_dates.h"
#include "feed_parser.h"
#include "xml_reader.h"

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
    ifCount
};

enum class Role : std::uint8_t {
    Other,
    Channel,
    ChannelField,
    ChannelImage,
    ChannelCategory,
    SkipHours,
    Hour,
    SkipDays,
    Day,
    Item,
    ItemField,
    ItemCategory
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
};

template <std::size_t N> int findField(const NamedField (&table)[N], std::string_view name)
{
    for (const NamedField &f : table) {
        if (f.name == name)
            return f.field;
    }
    return -1;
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
};

struct Frame
{
    Role role = Role::Other;
    std::uint8_t field = 0;
    bool accumulates = false;
    std::uint32_t openItem = 0; // Item, ItemField, ItemCategory
    std::string categoryDomain; // ChannelCategory, ItemCategory
    bool hasDomain = false;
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
        if (m_frames.empty()) {
            if (m_acceptRoot && !(*m_acceptRoot)(name, attrs, count)) {
                StopReading();
                return;
            }
            m_rootType = detectRoot(name, attrs, count);
        }
        const Frame *parent = m_frames.empty() ? nullptr : &m_frames.back();
        Frame frame;
        if (name == "item") {
            frame.role = Role::Item;
            frame.openItem = openItem();
        } else if (name == "channel" && !m_channelFound) {
            m_channelFound = true;
            frame.role = Role::Channel;
        } else if (parent) {
            classify(*parent, frame, name, attrs, count);
        }
        ++m_depth;
        m_frames.push_back(std::move(frame));
    }

    void EndElement() override
    {
        if (m_frames.empty())
            return;
        closeFrame(m_frames.back());
        m_frames.pop_back();
        --m_depth;
    }

    void Characters(std::string_view text) override
    {
        for (std::string *target : m_active)
            target->append(text);
    }

    void ProcessingInstruction(std::string_view, std::string_view data) override
    {
        if (m_depth == 0)
            m_lastTopLevelPIData.assign(data);
    }

    void finish()
    {
        while (!m_frames.empty())
            EndElement();
        TFeed &feed = *result.channel;
        feed.StyleSheet = styleSheetFrom(m_lastTopLevelPIData);
        if (!m_channelFound)
            return;
        feed.FeedType = m_rootType;
        trimInPlace(feed.Description);
        trimInPlace(feed.ImageDescription);
        if (!m_channelSeen[cfLanguage] && m_channelSeen[cfDcLanguage])
            feed.Language = std::move(m_dcLanguage);
        if (!m_channelSeen[cfLink] && m_channelSeen[cfDcLink])
            feed.Link = std::move(m_dcLink);
        if (m_channelSeen[cfPubDate])
            feed.pubDate = RFC822ToDateTime(m_pubDate);
        if (m_channelSeen[cfLastBuildDate])
            feed.lastBuildDate = RFC822ToDateTime(m_lastBuildDate);
        if (m_channelSeen[cfItunesBlock])
            feed.PodcastBlock = m_block == "yes";
        if (m_channelSeen[cfItunesExplicit])
            feed.PodcastExplicit = m_explicit == "yes";
    }

private:
    static TFeedType detectRoot(std::string_view name, const XmlAttribute *attrs, std::size_t count)
    {
        if (name != "rss") {
            if (name == "rdf:RDF")
                return TFeedType::xtRDF;
            return name == "feed" ? TFeedType::xtAtom : TFeedType::xtUnknown;
        }
        if (findAttribute(attrs, count, "xmlns:itunes"))
            return TFeedType::xtPodcast;
        const std::string_view *version = findAttribute(attrs, count, "version");
        if (!version)
            return TFeedType::xtUnknown;
        if (*version == "2.0")
            return TFeedType::xtRSS20;
        if (*version == "0.92")
            return TFeedType::xtRSS092;
        return *version == "0.91" ? TFeedType::xtRSS091 : TFeedType::xtUnknown;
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

    std::uint32_t openItem()
    {
        if (m_itemPool.size() <= m_openItems)
            m_itemPool.emplace_back();
        OpenItem &open = m_itemPool[m_openItems];
        open.seen.reset();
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
            classifyChannelChild(frame, name, attrs, count);
            break;
        case Role::ChannelImage: {
            const int field = findField(kImageFields, name);
            if (field >= 0 && !m_channelSeen[static_cast<std::size_t>(field)]) {
                m_channelSeen.set(static_cast<std::size_t>(field));
                frame.role = Role::ChannelField;
                frame.field = static_cast<std::uint8_t>(field);
                accumulate(frame, channelTarget(frame.field));
            }
            break;
        }
        case Role::SkipHours:
            if (name == "hour") {
                frame.role = Role::Hour;
                accumulate(frame, &m_scratch);
            }
            break;
        case Role::SkipDays:
            if (name == "day") {
                frame.role = Role::Day;
                accumulate(frame, &m_scratch);
            }
            break;
        case Role::Item:
            classifyItemChild(parent.openItem, frame, name, attrs, count);
            break;
        default:
            break;
        }
    }

    void classifyChannelChild(Frame &frame, std::string_view name, const XmlAttribute *attrs,
                              std::size_t count)
    {
        if (name == "image") {
            frame.role = Role::ChannelImage;
            return;
        }
        if (name == "category") {
            startCategory(frame, Role::ChannelCategory, attrs, count);
            return;
        }
        const int found = findField(kChannelFields, name);
        if (found < 0 || m_channelSeen[static_cast<std::size_t>(found)])
            return;
        const auto field = static_cast<std::uint8_t>(found);
        m_channelSeen.set(field);
        if (field == cfSkipHours) {
            frame.role = Role::SkipHours;
        } else if (field == cfSkipDays) {
            frame.role = Role::SkipDays;
        } else if (field == cfItunesCategory) {
            if (const std::string_view *text = findAttribute(attrs, count, "text"))
                result.channel->PodcastCategory.assign(*text);
        } else {
            frame.role = Role::ChannelField;
            frame.field = field;
            accumulate(frame, channelTarget(field));
        }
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
        default:
            return &m_scratch;
        }
    }

    void startCategory(Frame &frame, Role role, const XmlAttribute *attrs, std::size_t count)
    {
        frame.role = role;
        if (const std::string_view *domain = findAttribute(attrs, count, "domain")) {
            frame.hasDomain = true;
            frame.categoryDomain.assign(*domain);
        }
        // Categories may nest inside other accumulated texts; each gets its own buffer.
        m_categoryTexts.emplace_back();
        frame.accumulates = true;
        m_active.push_back(&m_categoryTexts.back());
    }

    void classifyItemChild(std::uint32_t openIndex, Frame &frame, std::string_view name,
                           const XmlAttribute *attrs, std::size_t count)
    {
        OpenItem &open = m_itemPool[openIndex];
        if (name == "category") {
            frame.openItem = openIndex;
            startCategory(frame, Role::ItemCategory, attrs, count);
            return;
        }
        const int found = findField(kItemFields, name);
        if (found < 0 || open.seen[static_cast<std::size_t>(found)])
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
            return;
        }
        if (field == ifSource) {
            if (const std::string_view *v = findAttribute(attrs, count, "url"))
                item.SourceURL.assign(*v);
        } else if (field == ifGuid) {
            if (const std::string_view *v = findAttribute(attrs, count, "isPermaLink"))
                item.GUIDIsPermaLink = *v == "true";
        }
        frame.role = Role::ItemField;
        frame.field = field;
        frame.openItem = openIndex;
        accumulate(frame, itemTarget(open, field));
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
        case Role::ItemCategory:
            addCategory(m_itemPool[frame.openItem].item->Category, frame);
            break;
        case Role::Item:
            closeItem(m_itemPool[frame.openItem]);
            --m_openItems;
            break;
        default:
            break;
        }
    }

    void addCategory(TCategoryList &list, Frame &frame)
    {
        std::string entry = std::move(m_categoryTexts.back());
        m_categoryTexts.pop_back();
        if (frame.hasDomain) {
            entry.push_back('=');
            entry.append(frame.categoryDomain);
        }
        list.push_back(std::move(entry));
    }

    static void closeItem(OpenItem &open)
    {
        TFeedItem &item = *open.item;
        if (!open.seen[ifTitle] && open.seen[ifDcTitle])
            item.Title = std::move(open.dcTitle);
        if (open.seen[ifDescription])
            trimInPlace(item.Description);
        else if (open.seen[ifDcDescription])
            item.Description = trimmed(open.dcDescription);
        if (open.seen[ifPubDate])
            item.pubDate = RFC822ToDateTime(open.pubDate);
        else if (open.seen[ifDcDate])
            item.pubDate = RFC822ToDateTime(open.dcDate);
        if (open.seen[ifItunesBlock])
            item.PodcastBlock = open.block == "yes";
        if (open.seen[ifItunesExplicit])
            item.PodcastExplicit = open.explicitFlag == "yes";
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
    std::string m_scratch;
    std::string m_lastTopLevelPIData;
};

} // namespace

long long HourTextToInteger(std::string_view text)
{
    auto fail = [&]() -> long long {
        throw EFeedError("'" + std::string(text) + "' ist kein gültiger Integerwert");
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

FeedReadResult ReadFeed(std::string_view data)
{
    FeedBuilder builder;
    ReadXml(data, builder);
    builder.finish();
    return std::move(builder.result);
}

FeedReadResult ReadFeed(XmlSource &source, const FeedRootFilter &acceptRoot, std::size_t chunkSize)
{
    FeedBuilder builder(&acceptRoot);
    ReadXml(source, builder, chunkSize);
    builder.finish();
    return std::move(builder.result);
}

} // namespace castrel
