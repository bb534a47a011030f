// castrel-feed publish FILE URL: puts a feed (or any file) on a server, with the archive
// beside it when there is one and the chapters files and transcripts its entries name.

#include "diff_command.h"
#include "model/feed_document.h"
#include "published_copies.h"
#include "transfer_commands.h"
#include "transfer_options.h"
#include "web_commands.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace castrel;
using namespace castrel_feed;

namespace {

// The server's copy is read only to compare it; a feed is far smaller.
constexpr std::uint64_t kMaxPublishedBytes = std::uint64_t{1} << 30;

/// What publish does with the comparison of the server's copy and the feed going up.
enum class Comparing {
    Summary,     ///< tells it in one line and publishes
    Preview,     ///< prints it whole and uploads nothing
    RefuseRisky, ///< prints it whole when risky and then uploads nothing
};

bool takeFlag(std::vector<std::string> &args, const std::string &flag)
{
    const auto it = std::find(args.begin(), args.end(), flag);
    if (it == args.end())
        return false;
    args.erase(it);
    if (std::find(args.begin(), args.end(), flag) != args.end())
        throw std::invalid_argument(flag + " ist doppelt angegeben.");
    return true;
}

// The server's copy of the feed, or nothing when there is none yet (a first publish).
std::optional<std::string> publishedCopy(TransferClient &client, const std::string &path)
{
    try {
        return client.DownloadToString(path, kMaxPublishedBytes);
    } catch (const ETransferError &e) {
        if (e.code() == TransferErrorCode::FileMissing)
            return std::nullopt;
        throw;
    }
}

} // namespace

int RunPublish(const std::vector<std::string> &arguments)
{
    std::vector<std::string> args = arguments;
    TransferCall call;
    MediaOptions media;
    NotifyCall notify;
    Comparing comparing = Comparing::Summary;
    try {
        if (takeFlag(args, "--preview"))
            comparing = Comparing::Preview;
        if (takeFlag(args, "--refuse-risky") && comparing == Comparing::Summary)
            comparing = Comparing::RefuseRisky;
        notify = TakeNotifyOptions(args);
        media = TakeMediaOptions(args);
        call = ParseTransferCall(args, 1);
    } catch (const std::invalid_argument &e) {
        std::cerr << e.what()
                  << "\nAufruf: castrel-feed publish DATEI URL [--key DATEI] "
                     "[--known-hosts DATEI] [--cacert DATEI] [--active]\n"
                     "      [--media-folder PFAD] [--media-url URL]\n"
                     "      [--podcastindex] [--podcastindex-url URL] [--no-websub]\n"
                     "      [--preview | --refuse-risky]\n";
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
    // What changes for listeners is read from the server's copy before anything goes up;
    // the feed as published (with the side files' public addresses) is what they will get.
    // Only told without a flag: a file that is no feed, or not one read whole, goes up as
    // it is, and a copy that cannot be compared never stops the publish.
    TFeedParser nextParser;
    const TParser *next = nullptr;
    try {
        next = &ReadFeedToCompare(nextParser, published->FeedFiles().front().localFile);
    } catch (const std::exception &e) {
        if (comparing != Comparing::Summary) {
            std::cerr << e.what() << '\n';
            return kExitFailure;
        }
    }
    int comparisonStatus = kExitOk;
    bool uploaded = false;
    const int status = RunTransfer(call, [&](TransferClient &client) {
        if (comparing == Comparing::Summary && next) {
            try {
                const std::optional<std::string> old = publishedCopy(client, remotePath);
                std::cerr << ComparisonSummary(CompareWithPublished(old, remotePath, *next))
                          << '\n';
            } catch (const ETransferError &e) {
                // A server that cannot be reached or refuses the login is told once, by
                // the upload's failure.
                const TransferErrorCode code = e.code();
                if (code != TransferErrorCode::AccessDenied &&
                    code != TransferErrorCode::TooLarge &&
                    code != TransferErrorCode::TargetIsFolder)
                    throw;
                std::cerr << "Vergleich mit dem Server nicht möglich: " << e.what() << '\n';
            } catch (const std::exception &e) {
                std::cerr << "Vergleich mit dem Server nicht möglich: " << e.what() << '\n';
            }
        } else if (next) {
            const FeedComparison comparison =
                CompareWithPublished(publishedCopy(client, remotePath), remotePath, *next);
            comparisonStatus = ComparisonExitStatus(comparison);
            if (comparing == Comparing::Preview) {
                std::cout << ComparisonText(comparison) << std::flush;
                return;
            }
            if (comparison.Risky()) {
                std::cerr << ComparisonText(comparison)
                          << "\nNichts hochgeladen: Riskante Änderungen für Hörer "
                             "(--refuse-risky).\n";
                return;
            }
        }
        UploadWithSideFiles(client, published->SideFiles(), published->FeedFiles());
        uploaded = true;
    });
    if (status != kExitOk)
        return status;
    if (comparing == Comparing::Preview)
        return comparisonStatus;
    if (!uploaded)
        return kExitRisky;
    NotifyAfterPublish(call.first, notify);
    return kExitOk;
}
