// castrel-feed fetch URL OUT: brings a file from a server.

#include "transfer_commands.h"
#include "transfer_options.h"
#include "web_commands.h"

#include "transfer/web_fetch.h"

#include <iostream>
#include <stdexcept>

using namespace castrel;
using namespace castrel_feed;

namespace {
// Feeds are far smaller; the bound stops a server that sends without end from filling
// the disk.
constexpr std::uint64_t kMaxFetchBytes = std::uint64_t{4} << 30;
} // namespace

int RunFetch(const std::vector<std::string> &args)
{
    if (!args.empty() && IsWebAddress(args[0]))
        return RunWebFetch(args);
    TransferCall call;
    try {
        call = ParseTransferCall(args, 0);
    } catch (const std::invalid_argument &e) {
        std::cerr << e.what()
                  << "\nAufruf: castrel-feed fetch URL AUSGABE [--key DATEI] "
                     "[--known-hosts DATEI] [--cacert DATEI] [--active]\n";
        return kExitUsage;
    } catch (const ETransferError &e) {
        std::cerr << e.what() << '\n';
        return kExitFailure;
    }
    return RunTransfer(call, [&](TransferClient &client) {
        client.DownloadFile(call.remotePath, call.second, kMaxFetchBytes);
    });
}
