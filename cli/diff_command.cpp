/*
 * Compares two feeds and reports what changes for listeners, as text, as a one-line summary or as
 * JSON. The command reads both feeds through readForComparison(), which refuses a feed that cannot
 * be read to its end, passes them to CompareFeeds() and from then on only formats the resulting
 * FeedComparison, which also decides the exit status. Other callers can enter halfway, with
 * ReadFeedToCompare() for a single feed or CompareWithPublished() for a published text already in
 * memory. A parser has to stay alive as long as the feed reference taken from it is used.
 */
#include "diff_command.h"

#include "exit_codes.h"
#include "model/feed_parser.h"
#include "transfer/web_fetch.h"
#include "web_commands.h"

#include <iostream>
#include <stdexcept>

using namespace castrel;
using Json = nlohmann::ordered_json;

namespace castrel_feed {

namespace {

const char *const kDiffUsage =
    "Aufruf: castrel-feed diff ALT NEU [--json] [--cacert DATEI] (Dateien oder Adressen mit "
    "http:// oder https://)\n";

// An empty value gets a word of its own, so a field filled for the first time reads (leer) → "x"
// and not as a bare pair of quotes.
std::string quoted(const std::string &value)
{
    return value.empty() ? std::string("(leer)") : "\"" + value + "\"";
}

// An episode as a listener knows it: by its title, else by its GUID.
std::string episodeName(const FeedChange &change)
{
    if (!change.title.empty())
        return "\"" + change.title + "\"";
    if (!change.guid.empty())
        return "GUID \"" + change.guid + "\"";
    return "(ohne Titel und GUID)";
}

// Puts together the mark, what changed and the reason. Both marks are four characters wide, so
// risky and other lines stay aligned.
std::string changeLine(const FeedChange &change)
{
    std::string line = change.risky ? "  ! " : "    ";
    switch (change.kind) {
    case FeedChangeKind::Channel:
        line += ChannelFieldName(change.field);
        line += ": " + quoted(change.oldValue) + " → " + quoted(change.newValue);
        break;
    case FeedChangeKind::GuidChanged:
        line += episodeName(change) + ": GUID " + quoted(change.oldValue) + " → " +
                quoted(change.newValue);
        break;
    case FeedChangeKind::EnclosureChanged:
        line += episodeName(change) + ": " + EnclosurePartName(change.enclosurePart) + " " +
                quoted(change.oldValue) + " → " + quoted(change.newValue);
        break;
    case FeedChangeKind::Redated:
        line +=
            episodeName(change) + ": " + quoted(change.oldValue) + " → " + quoted(change.newValue);
        break;
    case FeedChangeKind::Added:
    case FeedChangeKind::Removed:
        // There is no pair of old and new values here, so the episode's name has to do.
        line += episodeName(change);
        break;
    }
    return line + " – " + FeedChangeReason(change) + "\n";
}

// guid and title are written even when empty. "field" appears only for enclosure changes, and
// "old" and "new" are left out for added and removed episodes.
Json episodeJson(const FeedChange &change)
{
    Json item = Json::object();
    item["guid"] = change.guid;
    item["title"] = change.title;
    if (change.kind == FeedChangeKind::EnclosureChanged)
        item["field"] = change.enclosurePart == EnclosurePart::Address  ? "url"
                        : change.enclosurePart == EnclosurePart::Length ? "length"
                                                                        : "type";
    if (change.kind != FeedChangeKind::Added && change.kind != FeedChangeKind::Removed) {
        item["old"] = change.oldValue;
        item["new"] = change.newValue;
    }
    return item;
}

// Carries the exit status along with the message, so that RunDiffCommand() can return different
// statuses for an unknown feed type and an incomplete file.
struct InputError : std::runtime_error
{
    InputError(int exitStatus, const std::string &message)
        : std::runtime_error(message), status(exitStatus)
    {}
    int status;
};

// A feed read whole from a file or an address; a feed read only up to an error would show
// every episode after it as removed.
const TParser &readForComparison(TFeedParser &parser, const std::string &source,
                                 const std::string &caFile)
{
    // caFile plays a part only for addresses; with a file it is ignored and not refused.
    const int slot = IsWebAddress(source) ? parser.OpenData(ReadWebFeed(source, caFile))
                                          : parser.OpenFile(source);
    if (slot < 0)
        throw InputError(kExitUnknownType, source + ": Unbekannter Feed-Typ");
    const TParser &feed = parser.Items(slot);
    if (const IncompleteReading *incomplete = feed.Incomplete())
        throw InputError(kExitIncomplete,
                         source + ": Die Datei ist ab Zeile " +
                             std::to_string(incomplete->stop.line) + ", Spalte " +
                             std::to_string(incomplete->stop.column) + " kein wohlgeformtes XML (" +
                             incomplete->stop.Explained() +
                             "); ein Vergleich nur des Gelesenen würde jede Folge danach als "
                             "entfernt melden. Nichts verglichen.");
    return feed;
}

} // namespace

std::string ComparisonText(const FeedComparison &comparison)
{
    if (comparison.Empty())
        return "Keine Änderungen für Hörer.\n";
    std::string text = "Was sich für Hörer ändert: " + std::to_string(comparison.changes.size()) +
                       (comparison.changes.size() == 1 ? " Änderung" : " Änderungen");
    const int risky = comparison.RiskyCount();
    if (risky > 0)
        text += ", davon " + std::to_string(risky) + " riskant (mit ! markiert)";
    if (comparison.firstPublish)
        text += " (erste Veröffentlichung)";
    text += "\n";
    bool first = true;
    for (std::size_t i = 0; i < comparison.changes.size(); ++i) {
        const FeedChange &change = comparison.changes[i];
        // A title is written whenever the kind differs from that of the change before, so the
        // changes have to come grouped by kind: Removed, Removed, Added gives two titles, but
        // Removed, Added, Removed gives three. Testing "first" before the rest also keeps i - 1
        // from being used as an index at 0.
        if (first || change.kind != comparison.changes[i - 1].kind) {
            text += std::string("\n") + FeedChangeGroupTitle(change.kind) + "\n";
            first = false;
        }
        text += changeLine(change);
    }
    return text;
}

std::string ComparisonSummary(const FeedComparison &comparison)
{
    // Tested before Empty(), so that a first publication without episodes reads "0 Folgen" and not
    // as if nothing changed.
    if (comparison.firstPublish) {
        const int count = comparison.Count(FeedChangeKind::Added);
        return "Erste Veröffentlichung: " + std::to_string(count) +
               (count == 1 ? " Folge, nichts riskant." : " Folgen, nichts riskant.");
    }
    if (comparison.Empty())
        return "Für Hörer ändert sich nichts.";
    std::string text = "Für Hörer ändert sich: ";
    bool firstGroup = true;
    // The groups appear in this fixed order, whatever order the changes have; a kind without
    // changes is left out.
    for (const FeedChangeKind kind :
         {FeedChangeKind::Channel, FeedChangeKind::GuidChanged, FeedChangeKind::Removed,
          FeedChangeKind::EnclosureChanged, FeedChangeKind::Redated, FeedChangeKind::Added}) {
        const int count = comparison.Count(kind);
        if (count == 0)
            continue;
        if (!firstGroup)
            text += ", ";
        text += std::string(FeedChangeGroupTitle(kind)) + " " + std::to_string(count);
        firstGroup = false;
    }
    const int risky = comparison.RiskyCount();
    text +=
        risky == 0 ? "; nichts davon riskant." : "; davon riskant: " + std::to_string(risky) + ".";
    return text;
}

// Each group's key is written even if its list is empty, so a reader of the JSON need not test for
// it. The keys keep the order in which they are set here, because ordered_json does not sort them.
Json ComparisonJson(const FeedComparison &comparison)
{
    Json out = Json::object();
    const std::pair<const char *, FeedChangeKind> groups[] = {
        {"added", FeedChangeKind::Added},
        {"removed", FeedChangeKind::Removed},
        {"guidChanged", FeedChangeKind::GuidChanged},
        {"enclosureChanged", FeedChangeKind::EnclosureChanged},
        {"redated", FeedChangeKind::Redated},
    };
    for (const auto &[name, kind] : groups) {
        // Goes through all changes once per kind, which keeps their order within the group and
        // needs no grouping beforehand.
        Json list = Json::array();
        for (const FeedChange &change : comparison.changes) {
            if (change.kind == kind)
                list.push_back(episodeJson(change));
        }
        out[name] = std::move(list);
    }
    Json channel = Json::array();
    for (const FeedChange &change : comparison.changes) {
        if (change.kind != FeedChangeKind::Channel)
            continue;
        Json field = Json::object();
        field["field"] = ChannelFieldKey(change.field);
        field["old"] = change.oldValue;
        field["new"] = change.newValue;
        // Only channel changes carry a flag of their own; the episode lists have none, which
        // leaves the flag for the whole comparison below.
        field["risky"] = change.risky;
        channel.push_back(std::move(field));
    }
    out["channel"] = std::move(channel);
    out["risky"] = comparison.Risky();
    return out;
}

// Risk is tested first, so kExitDiffers stands for changes that are not risky.
int ComparisonExitStatus(const FeedComparison &comparison)
{
    if (comparison.Risky())
        return kExitRisky;
    return comparison.Empty() ? kExitOk : kExitDiffers;
}

// args has to come without the command's name, since any further word would count as a third feed
// and end in the usage message.
int RunDiffCommand(const std::vector<std::string> &args)
{
    std::vector<std::string> positional;
    bool json = false;
    std::string caFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json" && !json) {
            json = true;
        } else if (args[i] == "--cacert" && i + 1 < args.size() && caFile.empty()) {
            caFile = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            // Also reached by a second --json, a repeated --cacert and a --cacert without a value.
            // A word with a single dash is not caught here and counts as a feed.
            std::cerr << kDiffUsage;
            return kExitUsage;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) {
        std::cerr << kDiffUsage;
        return kExitUsage;
    }
    // Each feed gets a parser of its own, and both live until the comparison is done.
    TFeedParser oldParser;
    TFeedParser newParser;
    FeedComparison comparison;
    try {
        const TParser &published = readForComparison(oldParser, positional[0], caFile);
        const TParser &next = readForComparison(newParser, positional[1], caFile);
        comparison = CompareFeeds(published.FeedInfos(), published.FeedItems(), next.FeedInfos(),
                                  next.FeedItems());
    } catch (const InputError &e) {
        // InputError is a std::exception too, so it has to be caught first; otherwise its status
        // would be lost to kExitFailure.
        std::cerr << e.what() << '\n';
        return e.status;
    } catch (const std::exception &e) {
        std::cerr << e.what() << '\n';
        return kExitFailure;
    }
    // Invalid UTF-8 from a feed is replaced in the JSON, as dump() would otherwise throw, and the
    // handlers above no longer apply here.
    if (json)
        std::cout << ComparisonJson(comparison).dump(2, ' ', false, Json::error_handler_t::replace)
                  << '\n';
    else
        std::cout << ComparisonText(comparison);
    // Buffered output may fail only when it is flushed, for instance on a full disk. Without this
    // step the command could report a result that was never written in full.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "Die Ausgabe kann nicht geschrieben werden\n";
        return kExitFailure;
    }
    return ComparisonExitStatus(comparison);
}

// Reads as the command does, but without a certificate file. An unusable feed raises InputError,
// which code outside this file can catch only through its base classes.
const TParser &ReadFeedToCompare(TFeedParser &parser, const std::string &file)
{
    return readForComparison(parser, file, {});
}

FeedComparison CompareWithPublished(const std::optional<std::string> &publishedText,
                                    const std::string &publishedName, const TParser &next)
{
    // No value means that nothing has been published yet. An empty text is a different case and is
    // still handed to the parser.
    if (!publishedText)
        return FirstPublish(next.FeedItems());
    TFeedParser oldParser;
    const int slot = oldParser.OpenData(*publishedText);
    if (slot < 0)
        throw std::runtime_error(publishedName + ": Unbekannter Feed-Typ");
    const TParser &published = oldParser.Items(slot);
    // With the old feed cut short, the episodes after the error would show up as added, so nothing
    // is compared.
    if (const IncompleteReading *incomplete = published.Incomplete())
        throw std::runtime_error(publishedName + ": Die Datei ist ab Zeile " +
                                 std::to_string(incomplete->stop.line) + ", Spalte " +
                                 std::to_string(incomplete->stop.column) +
                                 " kein wohlgeformtes XML (" + incomplete->stop.Explained() + ")");
    return CompareFeeds(published.FeedInfos(), published.FeedItems(), next.FeedInfos(),
                        next.FeedItems());
}

} // namespace castrel_feed
