// castrel-feed diff OLD NEW: what changes for listeners between two feeds, and the same
// comparison told before publish uploads.
#pragma once

#include "model/feed_comparison.h"
#include "model/feed_parser.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace castrel_feed {

/// The comparison in German, grouped as the editor shows it before publishing: a heading
/// line with the counts, then per group its title and one line per change, "!" before the
/// risky ones.
std::string ComparisonText(const castrel::FeedComparison &comparison);
/// One line: how many changes, how many of them risky, and what the risky ones are.
std::string ComparisonSummary(const castrel::FeedComparison &comparison);
/// {"added", "removed", "guidChanged", "enclosureChanged", "redated", "channel", "risky"}.
nlohmann::ordered_json ComparisonJson(const castrel::FeedComparison &comparison);
/// 0 when nothing differs, 1 when something does, 4 when something risky does.
int ComparisonExitStatus(const castrel::FeedComparison &comparison);

/// Reads the feed file about to go up into the parser. Raises std::runtime_error when it is
/// no RSS feed or could be read only in part: a comparison of what was read would count
/// every episode after the error as removed.
const castrel::TParser &ReadFeedToCompare(castrel::TFeedParser &parser, const std::string &file);
/// The feed about to go up against the text published now (none: a first publish). Raises
/// std::runtime_error when the text is no RSS feed or could be read only in part.
castrel::FeedComparison CompareWithPublished(const std::optional<std::string> &publishedText,
                                             const std::string &publishedName,
                                             const castrel::TParser &next);

/// castrel-feed diff OLD NEW [--json] [--cacert FILE]; args are those after the command's
/// name. Returns the exit status.
int RunDiffCommand(const std::vector<std::string> &args);

} // namespace castrel_feed
