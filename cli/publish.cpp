// castrel-feed publish FILE URL: puts a feed (or any file) on a server, with the archive
// beside it when there is one and the chapters files and transcripts its entries name.

#include "model/feed_document.h"
#include "published_copies.h"
#include "transfer_commands.h"
#include "transfer_options.h"
#include "web_commands.h"

#include <iostream>
#include <memory>
#include <stdexcept>

using namespace castrel;
using namespace castrel_feed;

int RunPublish(const std::vector<std::string> &arguments)
{
    std::vector<std::string> args = arguments;
    TransferCall call;
    MediaOptions media;
    NotifyCall notify;
    try {
        notify = TakeNotifyOptions(args);
        media = TakeMediaOptions(args);
        call = ParseTransferCall(args, 1);
    } catch (const std::invalid_argument &e) {
        std::cerr << e.what()
                  << "\nAufruf: castrel-feed publish DATEI URL [--key DATEI] "
                     "[--known-hosts DATEI] [--cacert DATEI] [--active]\n"
                     "      [--media-folder PFAD] [--media-url URL]\n"
                     "      [--podcastindex] [--podcastindex-url URL] [--no-websub]\n";
        return kExitUsage;
    } catch (const ETransferError &e) {
        std::cerr << e.what() << '\n';
        return kExitFailure;
    }
    // An address ending in "/" names the folder: the file keeps its own name there.
    std::string remotePath = call.remotePath;
    if (remotePath.empty() || remotePath.back() == '/') {
        const std::size_t slash = call.first.find_last_of('/');
        remotePath += slash == std::string::npos ? call.first : call.first.substr(slash + 1);
    }
    // As the editor publishes: an archive beside the feed goes up with it, and the two
    // replace their old files together or not at all.
    std::vector<UploadItem> files;
    for (const PublishedFile &file :
         PublishedFiles(call.first, remotePath, HasArchiveFileBeside(call.first)))
        files.push_back({file.local, file.remote});
    // Chapters files and transcripts go up first: the feed never names one the server lacks.
    std::unique_ptr<PublishedCopies> published;
    try {
        published = std::make_unique<PublishedCopies>(
            files, MediaTarget{media.folder.value_or(RemoteFolderOf(remotePath)), media.url});
    } catch (const std::invalid_argument &e) {
        std::cerr << e.what() << '\n';
        return kExitUsage;
    } catch (const std::exception &e) {
        std::cerr << e.what() << '\n';
        return kExitFailure;
    }
    if (!published->Warning().empty())
        std::cerr << published->Warning() << '\n';
    const int status = RunTransfer(call, [&](TransferClient &client) {
        UploadWithSideFiles(client, published->SideFiles(), published->FeedFiles());
    });
    if (status == kExitOk)
        NotifyAfterPublish(call.first, notify);
    return status;
}
