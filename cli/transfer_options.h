// What publish and fetch share: their options, the server they describe and the reporting.
#pragma once

#include "exit_codes.h"
#include "transfer/transfer_client.h"

#include <functional>
#include <string>
#include <vector>

namespace castrel_feed {

/// The two positional arguments and the server with its credentials and trust.
struct TransferCall
{
    std::string first;
    std::string second;
    castrel::TransferServer server;
    std::string remotePath;
};

/// Reads "A B [--key FILE] [--known-hosts FILE] [--cacert FILE] [--active]"; urlIndex says
/// which of A and B is the address. The password comes from CASTREL_PASSWORD. Raises
/// std::invalid_argument for a wrong call and ETransferError for a faulty address.
TransferCall ParseTransferCall(const std::vector<std::string> &args, int urlIndex);

/// Runs a transfer with the client, ends it cleanly on Ctrl+C, and reports a failure on
/// standard error with a hint where the user can fix it. Returns the exit status.
int RunTransfer(const TransferCall &call,
                const std::function<void(castrel::TransferClient &client)> &transfer);

} // namespace castrel_feed
