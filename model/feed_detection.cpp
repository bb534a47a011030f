#include "feed_detection.h"

namespace castrel {

namespace {
// Stops at the root element's start tag: the type needs nothing else.
class RootDetector final : public XmlEventHandler
{
public:
    TFeedType type = TFeedType::xtUnknown;

    void StartElement(std::string_view name, const XmlAttribute *attrs, std::size_t count) override
    {
        type = RootFeedType(name, attrs, count);
        StopReading();
    }
    void EndElement() override {}
    void Characters(std::string_view) override {}
    void ProcessingInstruction(std::string_view, std::string_view) override {}
};
} // namespace

bool IsRssFeedType(TFeedType type)
{
    return type == TFeedType::xtRSS091 || type == TFeedType::xtRSS092 ||
           type == TFeedType::xtRSS20 || type == TFeedType::xtPodcast;
}

TFeedType RootFeedType(std::string_view name, const XmlAttribute *attrs, std::size_t count)
{
    auto attribute = [&](std::string_view wanted) -> const std::string_view * {
        for (std::size_t i = 0; i < count; ++i) {
            if (attrs[i].name == wanted)
                return &attrs[i].value;
        }
        return nullptr;
    };
    if (name != "rss") {
        return name == "rdf:RDF" ? TFeedType::xtRDF
               : name == "feed"  ? TFeedType::xtAtom
                                 : TFeedType::xtUnknown;
    }
    if (attribute("xmlns:itunes"))
        return TFeedType::xtPodcast;
    // Every reader opens the versions in between and after ("0.93", "2.01") and a root
    // without any: they are read as RSS 2.0, and saved as that.
    const std::string_view *version = attribute("version");
    return !version             ? TFeedType::xtRSS20
           : *version == "0.92" ? TFeedType::xtRSS092
           : *version == "0.91" ? TFeedType::xtRSS091
                                : TFeedType::xtRSS20;
}

TFeedType DetectFeedType(std::string_view xml)
{
    RootDetector detector;
    ReadXml(xml, detector);
    return detector.type;
}

} // namespace castrel
