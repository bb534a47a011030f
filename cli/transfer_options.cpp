/*
 * Parses the arguments common to uploads and downloads, and runs one transfer with signal handling
 * and error reporting around it. ParseTransferCall turns the words into a TransferCall, adds the
 * password from the environment and refuses options that do not suit the protocol, before a client
 * exists. RunTransfer then builds the client from that call and publishes its address in
 * runningClient, the one piece of state shared with the signal handler. Failures raised by the
 * transfer become text on standard error and an exit status, while those of parsing reach the
 * caller as exceptions.
 */
#include "transfer_options.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

using namespace castrel;

namespace castrel_feed {

namespace {

// Non-null only while RunTransfer is at work. There is one slot, so two transfers at once in a
// process would overwrite each other's pointer.
std::atomic<TransferClient *> runningClient{nullptr};

// Ctrl+C ends the transfer through the client, so that a half-sent file is removed from
// the server instead of being left under its temporary name.
extern "C" void cancelRunningTransfer(int)
{
    if (TransferClient *client = runningClient.load())
        client->Cancel();
}

// SFTP without --known-hosts trusts what OpenSSH's own client trusts.
std::string defaultKnownHosts()
{
    const char *home = std::getenv("HOME");
    if (!home || !*home)
        return {};
    const std::filesystem::path file = std::filesystem::path(home) / ".ssh" / "known_hosts";
    // With an error_code the test gives false for a path that cannot be examined, where the other
    // overload would throw.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file.string() : std::string();
}

std::string hintFor(const ETransferError &error)
{
    switch (error.code()) {
    case TransferErrorCode::HostKeyUnknown:
        return "Ist das der Schlüssel des Servers, nehmen Sie ihn in eine known_hosts-Datei auf "
               "und geben Sie diese mit --known-hosts an.";
    case TransferErrorCode::CertificateUntrusted:
        return "Ist das das Zertifikat des Servers, geben Sie es (oder seine ausstellende "
               "Stelle) mit --cacert an.";
    case TransferErrorCode::LoginRefused:
        return "Das Kennwort wird in der Umgebungsvariablen CASTREL_PASSWORD übergeben, ein "
               "Schlüssel mit --key.";
    default:
        return {};
    }
}

} // namespace

TransferCall ParseTransferCall(const std::vector<std::string> &args, int urlIndex)
{
    TransferCall call;
    std::vector<std::string> positional;
    std::string keyFile;
    std::string knownHosts;
    std::string caFile;
    bool active = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // Takes the word after an option and steps i past it: "--key" at index 2 reads args[3],
        // and the loop goes on at 4. The word is not looked at further, so only a missing or empty
        // one is refused.
        const auto value = [&]() -> std::string {
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw std::invalid_argument(arg + " braucht einen Dateinamen");
            return args[++i];
        };
        if (arg == "--key")
            keyFile = value();
        else if (arg == "--known-hosts")
            knownHosts = value();
        else if (arg == "--cacert")
            caFile = value();
        else if (arg == "--active")
            active = true;
        else if (arg.rfind("--", 0) == 0)
            throw std::invalid_argument("Unbekannte Option " + arg);
        else
            positional.push_back(arg);
    }
    if (positional.size() != 2)
        throw std::invalid_argument("Zwei Angaben erwartet");
    call.first = positional[0];
    call.second = positional[1];
    TransferUrl url = ParseTransferUrl(positional[static_cast<std::size_t>(urlIndex)]);
    call.server = std::move(url.server);
    call.remotePath = std::move(url.path);

    const bool sftp = call.server.protocol == TransferProtocol::Sftp;
    if (!keyFile.empty() && !sftp)
        throw std::invalid_argument("--key gilt nur für sftp://");
    if (!knownHosts.empty() && !sftp)
        throw std::invalid_argument("--known-hosts gilt nur für sftp://");
    if (!caFile.empty() && call.server.protocol != TransferProtocol::Ftps)
        throw std::invalid_argument("--cacert gilt nur für ftps://");
    if (active && sftp)
        throw std::invalid_argument("--active gilt nur für ftp:// und ftps://");
    call.server.keyFile = keyFile;
    // The default applies to sftp only. For the other protocols knownHosts is certainly empty
    // here, since a given one was refused above.
    call.server.knownHostsFile = sftp && knownHosts.empty() ? defaultKnownHosts() : knownHosts;
    call.server.caFile = caFile;
    call.server.passive = !active;
    if (const char *password = std::getenv("CASTREL_PASSWORD"))
        call.server.password = password;
    return call;
}

int RunTransfer(const TransferCall &call,
                const std::function<void(castrel::TransferClient &client)> &transfer)
{
    TransferClient client(call.server);
    // The pointer is set before the handlers are installed, so a signal in between still gets its
    // previous treatment, and one after it finds the client.
    runningClient = &client;
    struct sigaction action
    {
    };
    struct sigaction previousInt
    {
    };
    struct sigaction previousTerm
    {
    };
    action.sa_handler = cancelRunningTransfer;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
    int status = kExitOk;
    try {
        transfer(client);
    } catch (const ETransferError &e) {
        std::cerr << e.what() << '\n';
        const std::string hint = hintFor(e);
        if (!hint.empty())
            std::cerr << hint << '\n';
        status = kExitFailure;
    } catch (const std::exception &e) {
        std::cerr << e.what() << '\n';
        status = kExitFailure;
    }
    // The reverse order of the start: the previous handlers return first, then the pointer is
    // cleared, both before client is destroyed at the end of the function.
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
    runningClient = nullptr;
    return status;
}

} // namespace castrel_feed
