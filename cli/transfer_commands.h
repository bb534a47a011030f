// castrel-feed's commands that move feeds to and from servers.
#pragma once

#include <string>
#include <vector>

/// castrel-feed publish FILE URL [options]: uploads, the remote file replaced only when
/// the upload is complete. args are those after the command's name. Returns the exit status.
int RunPublish(const std::vector<std::string> &args);
/// castrel-feed fetch URL OUT [options]: downloads, OUT replaced only when complete.
int RunFetch(const std::vector<std::string> &args);
