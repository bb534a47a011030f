// castrel-feed's reading of feeds from the web (fetch and check with an http(s) address)
// and the notifications after a publish.
#pragma once

#include <string>
#include <vector>

namespace castrel_feed {

/// The http(s) form of "fetch URL OUT [--cacert FILE] [--any]": OUT replaced only when the
/// whole file has arrived and, without --any, is a complete RSS feed. Returns the exit
/// status.
int RunWebFetch(const std::vector<std::string> &args);

/// Reads a feed's text from a web address for a command, with progress on a terminal and
/// Ctrl+C ending it; caFile, when given, is trusted beside the system's certificates.
/// Raises castrel::EWebFetchError.
std::string ReadWebFeed(const std::string &address, const std::string &caFile);

/// What "publish" tells others once the upload went through.
struct NotifyCall
{
    bool hubs = true;
    std::string podcastIndexAddress; ///< empty: Podcast Index is not told
};

/// Takes the notification options (--podcastindex, --podcastindex-url URL, --no-websub)
/// out of args and returns them. Raises std::invalid_argument for a wrong call.
NotifyCall TakeNotifyOptions(std::vector<std::string> &args);

/// Tells the hubs the published file names, and Podcast Index when asked, each result on
/// standard error. Never fails: the feed is published whatever the answers.
void NotifyAfterPublish(const std::string &publishedFile, const NotifyCall &call);

} // namespace castrel_feed
