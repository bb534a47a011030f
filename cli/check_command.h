// castrel-feed check: the feed check on the command line.
#pragma once

#include "exit_codes.h"

#include <optional>
#include <string>
#include <vector>

namespace castrel::tool {

/// Runs "check FILE [--profile P]... [--online] [--json]" (args without "check"). Returns
/// the exit status, or nothing when the arguments are not a valid call.
std::optional<int> RunCheckCommand(const std::vector<std::string> &args);

} // namespace castrel::tool
