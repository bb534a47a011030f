/*
 * Reads feeds over http or https, decides whether an answer may replace a local file, and sends
 * notifications about a published feed. RunWebFetch passes its address to ReadWebFeed, has
 * whyNoFeed judge the bytes unless --any was given, and writes the output only after that.
 * ReadWebFeed handles Ctrl+C through g_cancel and can serve other commands as well. On the
 * publishing side, TakeNotifyOptions strips its options from the arguments, and NotifyAfterPublish
 * later uses the result together with what it reads from the published file.
 */
#include "web_commands.h"
#include "exit_codes.h"

#include "model/feed_detection.h"
#include "model/feed_parser.h"
#include "transfer/publish_notice.h"
#include "transfer/web_fetch.h"
#include "xmlio/save_file.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

using namespace castrel;

namespace castrel_feed {

namespace {

// Set by the signal handler and handed to the fetch by address. It outlives every read, so each
// read has to reset it first.
std::atomic<bool> g_cancel{false};

extern "C" void cancelWebRead(int)
{
    g_cancel.store(true);
}

const char *const kFetchUsage = "Aufruf: castrel-feed fetch URL AUSGABE [--cacert DATEI] [--any] "
                                "(URL mit http:// oder https://)\n";

// Why an answer is no feed to keep, as check and the editor judge it; empty when it is a
// complete RSS feed. status is the exit status to give.
std::string whyNoFeed(const std::string &address, const std::string &body, int &status)
{
    // Set before any check, so status says "unknown type" even when the returned text is empty.
    // Callers may use it only together with a non-empty text.
    status = kExitUnknownType;
    if (body.empty())
        return "Die Antwort von " + address + " ist leer; dort liegt kein RSS-Feed.";
    TFeedParser parser;
    const int slot = parser.OpenData(body);
    if (slot < 0) {
        // Parsing has already failed here. The type is detected only to word the message, so that
        // an Atom or RDF feed is named and a web page is not.
        const TFeedType type = DetectFeedType(body);
        return "Unter der Adresse " + address + " liegt kein RSS-Feed" +
               (type == TFeedType::xtAtom || type == TFeedType::xtRDF
                    ? " (sondern " + StrFeedType(type) + ")"
                    : std::string()) +
               ".";
    }
    // A slot alone does not prove a whole feed: the parser also gives one for XML that breaks off,
    // with the items read up to that point.
    if (const IncompleteReading *incomplete = parser.Items(slot).Incomplete()) {
        status = kExitIncomplete;
        return "Die Antwort von " + address + " ist ab Zeile " +
               std::to_string(incomplete->stop.line) + ", Spalte " +
               std::to_string(incomplete->stop.column) + " kein wohlgeformtes XML (" +
               incomplete->stop.Explained() + "); der Feed kam nicht vollständig an.";
    }
    return {};
}

} // namespace

std::string ReadWebFeed(const std::string &address, const std::string &caFile)
{
    WebFetchOptions options;
    options.caFile = caFile;
    options.cancel = &g_cancel;
    const bool terminal = isatty(STDERR_FILENO) != 0;
    if (terminal) {
        // The carriage return rewrites the same line on each call. Shifting by 10 divides by 1024,
        // so 2621440 bytes show as 2560 KB; a total of 0 leaves out the "von" part.
        options.progress = [](std::uint64_t done, std::uint64_t total) {
            std::cerr << "\rGelesen: " << (done >> 10) << " KB";
            if (total > 0)
                std::cerr << " von " << (total >> 10) << " KB";
            std::cerr << std::flush;
        };
    }
    // Cleared before the handler is installed: a Ctrl+C from an earlier read would otherwise end
    // this one at once, and clearing it later could lose a new one.
    g_cancel.store(false);
    struct sigaction action
    {
    };
    struct sigaction previous
    {
    };
    action.sa_handler = cancelWebRead;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous);
    // Restoring in a destructor covers both ways out, the normal return and an exception from the
    // fetch. The line break ends the progress line, so that an error message printed afterwards
    // starts on a line of its own.
    struct Restore
    {
        struct sigaction *previous;
        bool terminal;
        ~Restore()
        {
            sigaction(SIGINT, previous, nullptr);
            if (terminal)
                std::cerr << '\n';
        }
    } restore{&previous, terminal};
    return FetchWebAddress(address, options).body;
}

int RunWebFetch(const std::vector<std::string> &args)
{
    std::vector<std::string> positional;
    std::string caFile;
    bool any = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A --cacert without a file name fails this test and ends in the branch for unknown
        // options, as does a second --any.
        if (args[i] == "--cacert" && i + 1 < args.size() && !args[i + 1].empty()) {
            caFile = args[++i];
        } else if (args[i] == "--any" && !any) {
            any = true;
        } else if (args[i].rfind("--", 0) == 0) {
            std::cerr << "Unbekannte Option " << args[i] << "\n" << kFetchUsage;
            return kExitUsage;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) {
        std::cerr << "Zwei Angaben erwartet\n" << kFetchUsage;
        return kExitUsage;
    }
    try {
        // The whole body is in memory before the output file is touched, so a failed or cancelled
        // read leaves that file as it was.
        const std::string body = ReadWebFeed(positional[0], caFile);
        // A page, an Atom feed or a feed cut off in transfer would replace a good copy.
        int status = kExitOk;
        const std::string why = any ? std::string() : whyNoFeed(positional[0], body, status);
        if (!why.empty()) {
            std::cerr << why << ' ' << positional[1]
                      << " bleibt unverändert; mit --any werden die Bytes trotzdem "
                         "geschrieben.\n";
            return status;
        }
        WriteFileAtomically(positional[1], body);
    } catch (const std::exception &e) {
        std::cerr << e.what() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

// Words it does not know stay in args in their order. args is replaced only at the end, so a call
// that throws leaves it unchanged.
NotifyCall TakeNotifyOptions(std::vector<std::string> &args)
{
    NotifyCall call;
    bool podcastIndex = false;
    std::string podcastIndexAddress = kPodcastIndexNotifyAddress;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--podcastindex") {
            podcastIndex = true;
        } else if (args[i] == "--podcastindex-url") {
            if (i + 1 >= args.size() || !IsWebAddress(args[i + 1]))
                throw std::invalid_argument("--podcastindex-url braucht eine Adresse mit http:// "
                                            "oder https://");
            // An address of its own also switches the notification on, and a later plain
            // --podcastindex does not reset it. Of several addresses the last one counts.
            podcastIndexAddress = args[++i];
            podcastIndex = true;
        } else if (args[i] == "--no-websub") {
            call.hubs = false;
        } else {
            rest.push_back(args[i]);
        }
    }
    if (podcastIndex)
        call.podcastIndexAddress = podcastIndexAddress;
    args = std::move(rest);
    return call;
}

void NotifyAfterPublish(const std::string &publishedFile, const NotifyCall &call)
{
    if (!call.hubs && call.podcastIndexAddress.empty())
        return;
    // Media files go up the same way; only something of a feed's size is read back.
    std::error_code error;
    // With an error_code a missing file ends the function quietly instead of raising an exception
    // after a successful upload.
    const auto size = std::filesystem::file_size(publishedFile, error);
    if (error || size > kMaxWebFeedBytes)
        return;
    PublishFacts facts;
    try {
        facts = ReadPublishFacts(ReadWholeFile(publishedFile));
    } catch (const std::exception &) {
        return; // the file was sent; whom to tell cannot be said
    }
    // Both lists are emptied, so --no-websub also silences the messages about skipped hubs below.
    if (!call.hubs) {
        facts.hubs.clear();
        facts.skippedHubs.clear();
    }
    for (const std::string &hub : facts.skippedHubs)
        std::cerr << "WebSub-Hub \"" << hub
                  << "\" übersprungen: keine vollständige http- oder https-Adresse.\n";
    // Checked before the feed's own address, so a feed with nobody to notify gets no complaint
    // about a missing self link.
    if (facts.hubs.empty() && call.podcastIndexAddress.empty())
        return;
    if (facts.feedAddress.empty()) {
        std::cerr << "Keine Benachrichtigung: Der Feed nennt seine eigene Adresse nicht "
                     "(atom:link rel=\"self\").\n";
        return;
    }
    WebFetchOptions options;
    options.connectTimeoutSeconds = 15;
    options.stallTimeoutSeconds = 30;
    for (const NotificationResult &result :
         SendNotifications(PlanNotifications(facts, call.podcastIndexAddress), options))
        std::cerr << NotificationResultText(result) << '\n';
}

} // namespace castrel_feed
