// What castrel-feed publish puts on the server besides the feed: the chapters files and
// transcripts its entries name beside it, and the feed as published with their addresses.
#pragma once

#include "transfer/side_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace castrel_feed {

/// --media-folder and --media-url: where side files go on the server and their web address.
struct MediaOptions
{
    std::optional<std::string> folder; ///< unset: the feed's own folder
    std::string url;
};

/// Takes the media options out of args (publish's arguments). Raises std::invalid_argument
/// for an option without value and for a web address that is not http(s).
MediaOptions TakeMediaOptions(std::vector<std::string> &args);

/// The feed and its archive as they go up. When their entries name chapters files or
/// transcripts beside the feed, those are side files and the feed files are copies (in a
/// temporary folder, removed with the object) whose entries name the public addresses; the
/// local files stay as they are. A file that is no RSS feed goes up as it is.
class PublishedCopies
{
public:
    /// feedFiles: the feed first, then its archive. Raises std::invalid_argument when side
    /// files are found but the target has no web address, EFeedError when a copy cannot
    /// be written.
    PublishedCopies(std::vector<castrel::UploadItem> feedFiles, const castrel::MediaTarget &target);
    ~PublishedCopies();
    PublishedCopies(const PublishedCopies &) = delete;
    PublishedCopies &operator=(const PublishedCopies &) = delete;

    const std::vector<castrel::SideFile> &SideFiles() const { return m_sideFiles; }
    const std::vector<castrel::UploadItem> &FeedFiles() const { return m_feedFiles; }
    /// Why a feed file's side files are left out (it could not be read whole), else empty.
    const std::string &Warning() const { return m_warning; }

private:
    std::vector<castrel::UploadItem> m_feedFiles;
    std::vector<castrel::SideFile> m_sideFiles;
    std::filesystem::path m_scratch;
    std::string m_warning;
};

} // namespace castrel_feed
