// Naming a file's feed type from its root element.
#pragma once

#include "feed_model.h"
#include "xmlio/xml_reader.h"

#include <cstddef>
#include <string_view>

namespace castrel {

/// Names the feed type of an XML text from its root element alone.
TFeedType DetectFeedType(std::string_view xml);

/// The feed type of a root element with these attributes: an "rss" root of a version
/// other than 0.91 and 0.92, or of none, is RSS 2.0 (a podcast with the iTunes namespace).
TFeedType RootFeedType(std::string_view name, const XmlAttribute *attributes, std::size_t count);

/// True for the four RSS types, the ones read and written.
bool IsRssFeedType(TFeedType type);

} // namespace castrel
