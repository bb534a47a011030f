#include "feed_conversion.h"

#include "feed_detection.h"
#include "feed_parser.h"
#include "xmlio/feed_error.h"
#include "xmlio/memory_source.h"
#include "xmlio/xml_reader.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace castrel {

namespace {

/// Counts each element and attribute by its place; the root's own attributes and
/// namespace declarations are the format's, not content.
class PlaceCounter : public XmlEventHandler
{
public:
    void StartElement(std::string_view name, const XmlAttribute *attributes,
                      std::size_t count) override
    {
        const std::string place =
            m_open.empty() ? std::string(name) : m_open.back() + '/' + std::string(name);
        add(place);
        if (!m_open.empty()) {
            for (std::size_t i = 0; i < count; ++i) {
                const std::string_view attribute = attributes[i].name;
                if (attribute.substr(0, 5) != "xmlns")
                    add(std::string(name) + "/@" + std::string(attribute));
            }
        }
        m_open.emplace_back(name);
    }
    void EndElement() override
    {
        if (!m_open.empty())
            m_open.pop_back();
    }
    void Characters(std::string_view) override {}
    void ProcessingInstruction(std::string_view, std::string_view) override {}

    std::map<std::string, std::size_t> counts;
    std::vector<std::string> order;

private:
    void add(const std::string &place)
    {
        if (counts[place]++ == 0)
            order.push_back(place);
    }
    std::vector<std::string> m_open;
};

PlaceCounter countPlaces(std::string_view text)
{
    PlaceCounter counter;
    ReadXml(text, counter);
    return counter;
}

} // namespace

FeedConversion ConvertFeed(TParser &parser, TFeedType target)
{
    if (!IsRssFeedType(target))
        throw EFeedError(FeedErrorCode::UnknownFeedType, {});
    const std::string own = parser.SaveToString();
    TFeedParser copy;
    // Read as the file it stands for: the converted text keeps the feed's line ends.
    MemorySource ownSource(own);
    const int slot = copy.OpenSource(ownSource);
    if (slot < 0)
        throw EFeedError(FeedErrorCode::UnknownFeedType, {});
    copy.Convert(slot, target);
    FeedConversion conversion;
    conversion.text = copy.Items(slot).SaveToString();

    const PlaceCounter before = countPlaces(own);
    const PlaceCounter after = countPlaces(conversion.text);
    auto countIn = [](const PlaceCounter &counter, const std::string &place) -> std::size_t {
        const auto found = counter.counts.find(place);
        return found == counter.counts.end() ? 0 : found->second;
    };
    // An element that goes takes its attributes and children with it: only what goes
    // from an element that stays is named besides.
    std::vector<std::string> goneElements;
    // Places name an element under its parent's name ("image/url") and an attribute
    // under its element's ("enclosure/@length").
    auto insideGone = [&goneElements](const std::string &place) {
        const std::size_t slash = place.rfind('/');
        if (slash == std::string::npos)
            return false;
        const std::string owner = place.substr(0, slash);
        for (const std::string &gone : goneElements) {
            if (gone == owner || gone.ends_with('/' + owner))
                return true;
        }
        return false;
    };
    for (const std::string &place : before.order) {
        const std::size_t had = before.counts.at(place);
        const std::size_t has = countIn(after, place);
        if (has >= had || insideGone(place))
            continue;
        conversion.lost.push_back({place, had - has});
        if (place.find("/@") == std::string::npos)
            goneElements.push_back(place);
    }
    for (const std::string &place : after.order) {
        if (place.find("/@") != std::string::npos)
            continue;
        const std::size_t has = after.counts.at(place);
        const std::size_t had = countIn(before, place);
        if (has > had)
            conversion.added.push_back({place, has - had});
    }
    return conversion;
}

} // namespace castrel
