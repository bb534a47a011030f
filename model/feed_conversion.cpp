#include "feed_conversion.h"

#include "feed_detection.h"
#include "feed_parser.h"
#include "xmlio/feed_error.h"
#include "xmlio/xml_reader.h"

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
    const int slot = copy.OpenData(own);
    if (slot < 0)
        throw EFeedError(FeedErrorCode::UnknownFeedType, {});
    copy.Convert(slot, target);
    FeedConversion conversion;
    conversion.text = copy.Items(slot).SaveToString();

    const PlaceCounter before = countPlaces(own);
    const PlaceCounter after = countPlaces(conversion.text);
    for (const std::string &place : before.order) {
        const std::size_t had = before.counts.at(place);
        const auto kept = after.counts.find(place);
        const std::size_t has = kept == after.counts.end() ? 0 : kept->second;
        if (has < had)
            conversion.lost.push_back({place, had - has});
    }
    return conversion;
}

} // namespace castrel
