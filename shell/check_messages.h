// The feed check's findings in the language of the interface.
#pragma once

#include "check/feed_check.h"

#include <QString>

/// The finding's message, translated by its German text (context "FeedCheck"), with its
/// values filled in.
QString FindingMessage(const castrel::FeedFinding &finding);
/// "Fehler", "Warnung", "Hinweis".
QString SeverityText(castrel::FindingSeverity severity);
