// castrel-feed publish FILE URL: puts a feed (or any file) on a server.

#include "transfer_commands.h"
#include "transfer_options.h"
#include "web_commands.h"

#include <iostream>
#include <stdexcept>

using namespace castrel;
using namespace castrel_feed;

// Returns the transfer's status alone: what becomes of the notifications does not change it, and
// they go out only after kTransferOk, so nobody is told of a feed that did not arrive.
int RunPublish(const std::vector<std::string> &arguments)
{
    std::vector<std::string> args = arguments;
    TransferCall call;
    NotifyCall notify;
    try {
        // Both parsers work on the same local copy, the notification options first. Either may
        // throw, and then nothing has been sent yet.
        notify = TakeNotifyOptions(args);
        call = ParseTransferCall(args, 1);
    } catch (const std::invalid_argument &e) {
        std::cerr << e.what()
                  << "\nAufruf: castrel-feed publish DATEI URL [--key DATEI] "
                     "[--known-hosts DATEI] [--cacert DATEI] [--active]\n"
                     "      [--podcastindex] [--podcastindex-url URL] [--no-websub]\n";
        return kTransferUsage;
    } catch (const ETransferError &e) {
        std::cerr << e.what() << '\n';
        return kTransferFailed;
    }
    // An address ending in "/" names the folder: the file keeps its own name there.
    std::string remotePath = call.remotePath;
    if (remotePath.empty() || remotePath.back() == '/') {
        const std::size_t slash = call.first.find_last_of('/');
        // "out/feed.xml" sent to "/pod/" becomes "/pod/feed.xml"; a local name without a slash is
        // appended whole.
        remotePath += slash == std::string::npos ? call.first : call.first.substr(slash + 1);
    }
    const int status = RunTransfer(
        call, [&](TransferClient &client) { client.UploadFile(call.first, remotePath); });
    if (status == kTransferOk)
        NotifyAfterPublish(call.first, notify);
    return status;
}
