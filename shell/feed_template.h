// The feed template of the settings: a feed file whose channel (with its kept parts and
// settings, without its entries) is where every new feed starts.
#pragma once

#include "model/feed_model.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace castrel {
class TParser;
}

/// The channel of the template file, its dates and its identity (podcast GUID, own and new
/// feed address) cleared; null with a message in the user's language when the file is
/// missing or is not an RSS feed.
std::unique_ptr<castrel::TFeed> LoadFeedTemplate(const QString &fileName, QString &error);

/// The type of the template named in the settings, when there is one and it can be read.
std::optional<castrel::TFeedType> FeedTemplateType();

/// Gives a new feed the channel of the template named in the settings, keeping the feed's
/// type. A template that cannot be read is reported as a warning and the feed stays plain.
void ApplyFeedTemplate(castrel::TParser &feed, QWidget *parent);
