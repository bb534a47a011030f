/*
 * Parses the arguments, reads a feed from a file or a web address, checks it, and on request sends
 * the online probes before it prints the findings as lines or JSON. The online findings are merged
 * into the offline ones, so one list is printed and decides the exit status. During the probes
 * Ctrl+C only sets a shared flag, which the probe runner polls through its options; the findings
 * gathered by then are still printed.
 */
#include "check_command.h"

#include "check/feed_check.h"
#include "curl_online_check.h"
#include "model/feed_parser.h"
#include "transfer/web_fetch.h"
#include "web_commands.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <iostream>
#include <unistd.h>

namespace castrel::tool {

namespace {

std::atomic<bool> g_cancel{false};

// Does nothing but store the flag, since little else is allowed inside a signal handler.
extern "C" void onInterrupt(int)
{
    g_cancel.store(true);
}

const char *severityText(FindingSeverity severity)
{
    switch (severity) {
    case FindingSeverity::Error:
        return "Fehler";
    case FindingSeverity::Warning:
        return "Warnung";
    case FindingSeverity::Hint:
        break;
    }
    return "Hinweis";
}

struct Call
{
    std::string file;
    CheckProfiles profiles;
    bool online = false;
    bool json = false;
    std::string caFile;
};

// Gives nothing for an unknown option or profile, a second file, or an option that lacks its
// value.
std::optional<Call> parseCall(const std::vector<std::string> &args)
{
    Call call;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--online") {
            call.online = true;
        } else if (a == "--json") {
            call.json = true;
        } else if (a == "--profile" && i + 1 < args.size()) {
            const auto profile = ProfileFromName(args[++i]);
            if (!profile)
                return std::nullopt;
            // Repeated --profile options add up. With none the set stays empty, and the defaults
            // for the feed's type apply later.
            call.profiles.set(static_cast<std::size_t>(*profile));
        } else if (a == "--cacert" && i + 1 < args.size()) {
            call.caFile = args[++i];
        } else if (call.file.empty() && (a.empty() || a[0] != '-')) {
            call.file = a;
        } else {
            return std::nullopt;
        }
    }
    // Refuses --cacert together with a local file. An empty file argument gets through the loop
    // and fails here.
    if (call.file.empty() || (!call.caFile.empty() && !IsWebAddress(call.file)))
        return std::nullopt;
    return call;
}

void print(const std::vector<FeedFinding> &findings, bool json)
{
    if (json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const FeedFinding &f : findings)
            list.push_back({{"severity", SeverityName(f.Severity())},
                            {"rule", f.rule->id},
                            {"message", f.Message()},
                            {"where", f.where}});
        // Bytes that are not valid UTF-8 are replaced in the output; the default handler would
        // throw instead.
        std::cout << list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << '\n';
        return;
    }
    for (const FeedFinding &f : findings)
        std::cout << severityText(f.Severity()) << ": " << f.where << ": " << f.Message() << " ["
                  << f.rule->id << "]\n";
}

} // namespace

std::optional<int> RunCheckCommand(const std::vector<std::string> &args)
{
    const std::optional<Call> call = parseCall(args);
    if (!call)
        return std::nullopt;
    // The parser reference used below comes out of this object, so it has to live as long as the
    // check.
    TFeedParser parsers;
    int slot = -1;
    if (IsWebAddress(call->file)) {
        // A published feed, checked as its readers get it.
        std::string text;
        try {
            text = castrel_feed::ReadWebFeed(call->file, call->caFile);
        } catch (const EWebFetchError &e) {
            std::cerr << e.what() << '\n';
            return castrel_feed::kExitFailure;
        }
        slot = parsers.OpenData(text);
        if (slot < 0) {
            std::cerr << "Unter der Adresse " << call->file << " liegt kein RSS-Feed.\n";
            return castrel_feed::kExitUnknownType;
        }
    } else {
        slot = parsers.OpenFile(call->file);
    }
    if (slot < 0) {
        std::cerr << "Unbekannter Feed-Typ\n";
        return castrel_feed::kExitUnknownType;
    }
    const TParser &parser = parsers.Items(slot);
    // The file as it stands, as a directory sees it.
    FeedCheckInput input = CheckInputOf(parser);
    input.explicitUnstated = parser.ExplicitUnstated();
    const CheckProfiles profiles =
        call->profiles.any() ? call->profiles : DefaultProfiles(input.type);
    std::vector<FeedFinding> findings = CheckFeed(input, profiles);

    bool cancelled = false;
    if (call->online) {
        CurlOnlineOptions options;
        const OnlinePlan plan = PlanOnlineProbes(input, profiles, options.limits);
        options.cancel = &g_cancel;
        // The progress text rewrites one line with a carriage return, so it appears only on a
        // terminal and stays out of redirected error output.
        if (isatty(STDERR_FILENO)) {
            options.progress = [](std::size_t done, std::size_t total) {
                std::cerr << "\rOnline-Prüfung: " << done << " von " << total << std::flush;
            };
        }
        // Cleared before the handler is installed; the other way round, an early Ctrl+C could be
        // wiped out.
        g_cancel.store(false);
        auto previous = std::signal(SIGINT, onInterrupt);
        std::vector<FeedFinding> online = RunOnlineProbes(plan, options);
        // From here on Ctrl+C acts as it did before the probes.
        std::signal(SIGINT, previous);
        if (options.progress)
            std::cerr << '\n';
        cancelled = g_cancel.load();
        findings.insert(findings.end(), std::make_move_iterator(online.begin()),
                        std::make_move_iterator(online.end()));
        std::stable_sort(
            findings.begin(), findings.end(), [](const FeedFinding &a, const FeedFinding &b) {
                // Adding 1 turns item -1 into 0 and entry 0 into 1, so -1 sorts first; anything
                // below -1 wraps to a large number and sorts last. As the sort is stable, offline
                // findings stay ahead of online ones for the same item.
                return static_cast<unsigned>(a.item + 1) < static_cast<unsigned>(b.item + 1);
            });
    }
    print(findings, call->json);
    // An interrupted check ends as a failure, whatever findings were printed.
    if (cancelled) {
        std::cerr << "Die Online-Prüfung wurde abgebrochen.\n";
        return castrel_feed::kExitFailure;
    }
    return HasError(findings) ? castrel_feed::kExitFindingsWithError : castrel_feed::kExitOk;
}

} // namespace castrel::tool
