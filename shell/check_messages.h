// The feed check's findings in the language of the interface.
#pragma once

#include "check/feed_check.h"

#include <QString>

/// The finding's message: its rule's template translated (context "FeedCheck") with the
/// finding's values filled in.
QString FindingMessage(const castrel::FeedFinding &finding);
/// Where the finding is: the path in the written file, or the line and column where a
/// reading stopped.
QString FindingPlace(const castrel::FeedFinding &finding);
/// "Fehler", "Warnung", "Hinweis".
QString SeverityText(castrel::FindingSeverity severity);
