// The chapters files and transcripts that lie beside a feed and go up with it when it is
// published: which files the entries name, where they go on the server, the public
// addresses the entries get for them, and the upload that puts them there before the feed.
#pragma once

#include "model/feed_model.h"
#include "transfer_client.h"

#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// Where a feed's media go on its server and where listeners find them: an FTP profile's
/// media folder and the web address of that folder.
struct MediaTarget
{
    std::string folder;    ///< remote path of the media folder; empty: the login folder
    std::string publicUrl; ///< its web address, "https://example.org/media/"
};

/// The address of a file in a folder of the web: the name becomes one path segment, every
/// character but letters, digits and "-._~" percent-encoded. Empty when either is empty.
std::string PublicFileUrl(std::string_view folderUrl, std::string_view fileName);

/// The file beside the feed that an entry's chapters or transcript address names: the last
/// part of a bare name, a file: or an http(s) address, when a file of that name lies in
/// feedFolder. Empty for every other address.
std::string SideFileBeside(std::string_view address, const std::string &feedFolder);

/// A chapters file or transcript on this computer and where it goes.
struct SideFile
{
    std::string localFile;
    std::string remotePath;
    std::string publicUrl;
};

/// The side files the entries of a feed and its archive name, and the change of their
/// podcast:chapters and podcast:transcript addresses (every transcript of an entry) to the
/// public ones. The entries and their transcript lists must stay as they are while the plan
/// lives.
class SideFilePlan
{
public:
    /// Looks at every entry of the lists; an empty feedFolder (a feed never saved) has no
    /// files beside it.
    SideFilePlan(const std::vector<TFeedItemClass *> &lists, const std::string &feedFolder,
                 const MediaTarget &target);

    bool Empty() const { return m_files.empty(); }
    /// Whether Apply changes any address (else the entries name the public ones already).
    bool ChangesAddresses() const { return !m_changes.empty(); }
    /// Each file once, in the order the entries name them.
    const std::vector<SideFile> &Files() const { return m_files; }
    /// The entries take the public addresses.
    void Apply();
    /// The entries get back the addresses they had before Apply.
    void Revert();

private:
    struct Change
    {
        std::string *field;
        std::string before;
        std::string after;
    };
    std::vector<SideFile> m_files;
    std::vector<Change> m_changes;
};

/// Uploads the side files one by one and then the feed files (feed and archive) as one step,
/// so that the feed never names a file that is not on the server. A failure's ETransferError
/// tells what each file it touched holds now: the feed files as the step left them, the side
/// files already sent as new.
void UploadWithSideFiles(TransferClient &client, const std::vector<SideFile> &sideFiles,
                         const std::vector<UploadItem> &feedFiles);

} // namespace castrel
