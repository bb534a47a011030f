/*
 * Appends the rows of a spreadsheet to a feed, and writes a feed's entries out as a spreadsheet.
 * Both commands check their arguments before opening a file, then read the feed into a parser
 * slot, report how the reading went and stop with an exit status of their own if it is unfit.
 * Import converts the rows through a column mapping and saves over the feed file it read; export
 * hands pointers to the parsed entries to the writer. The small parsers above them return nothing
 * for an unknown word, which the import command turns into a usage message.
 */
#include "sheet_commands.h"
#include "exit_codes.h"
#include "feed_opening.h"

#include "model/feed_parser.h"
#include "sheets/entry_columns.h"
#include "sheets/sheet_writer.h"
#include "sheets/spreadsheet.h"

#include <algorithm>
#include <iostream>
#include <optional>

using namespace castrel;
using namespace castrel_feed;

namespace {

// Returns the exit status so that a caller can report and leave in one statement.
int usage(const std::string &message)
{
    std::cerr << message << "\n\nAufruf:\n" << CASTREL_SHEET_COMMANDS_USAGE;
    return kExitUsage;
}

// One unknown key rejects the whole list, since dropping it would shift the fields after it to the
// wrong columns.
std::optional<std::vector<EntryField>> parseColumns(const std::string &list)
{
    std::vector<EntryField> columns;
    std::size_t start = 0;
    // The bound includes the size so that a key after a trailing comma is still looked up, as an
    // empty one: in a list of 6 characters ending in a comma, start becomes 6 and substr gives "".
    // An empty list is likewise looked up as one empty key.
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string key =
            list.substr(start, comma == std::string::npos ? comma : comma - start);
        const auto field = EntryFieldFromKey(key);
        if (!field)
            return std::nullopt;
        columns.push_back(*field);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return columns;
}

std::optional<char> parseSeparator(const std::string &text)
{
    // Takes the word or a real tab character; the word is matched in lower case only.
    if (text == "tab" || text == "\t")
        return '\t';
    if (text == ";" || text == "," || text == "|")
        return text[0];
    return std::nullopt;
}

std::optional<CsvEncoding> parseEncoding(std::string text)
{
    // tolower is undefined for negative values, hence the unsigned char for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "utf-8" || text == "utf8")
        return CsvEncoding::Utf8;
    // Without a named byte order, UTF-16 is taken as little endian.
    if (text == "utf-16le" || text == "utf-16")
        return CsvEncoding::Utf16LE;
    if (text == "utf-16be")
        return CsvEncoding::Utf16BE;
    if (text == "windows-1252" || text == "cp1252")
        return CsvEncoding::Windows1252;
    if (text == "latin-1" || text == "latin1" || text == "iso-8859-1")
        return CsvEncoding::Latin1;
    return std::nullopt;
}

// Only the text is lowered, so the suffix has to be passed in lower case.
bool endsWithIgnoringCase(std::string text, std::string_view suffix)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The length is compared first because the subtraction would wrap around for a text shorter
    // than the suffix. For "A.CSV" and ".csv" the comparison starts at 5 - 4 = 1.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

// The status tells more than whether the feed was written: rows that convert are saved even when
// others are left out, and the result is then kExitFailure.
int RunImportCommand(const std::vector<std::string> &args)
{
    if (args.size() < 3)
        return usage("import braucht einen Feed und eine Tabelle.");
    const std::string &feedFile = args[1];
    const std::string &sheetFile = args[2];
    std::optional<std::vector<EntryField>> columns;
    SheetReadOptions options;
    bool partial = false;
    bool repair = false;
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string &option = args[i];
        // A flag given twice fails this test and falls through to the options with a value, where
        // it ends in a usage message either way.
        if (option == "--partial" && !partial) {
            partial = true;
            continue;
        }
        if (option == "--repair" && !repair) {
            repair = true;
            continue;
        }
        if (i + 1 >= args.size())
            return usage("Zu " + option + " fehlt der Wert.");
        const std::string &value = args[++i];
        if (option == "--columns") {
            columns = parseColumns(value);
            if (!columns)
                return usage("--columns: \"" + value + "\" nennt ein unbekanntes Feld.");
        } else if (option == "--separator") {
            const auto separator = parseSeparator(value);
            if (!separator)
                return usage("--separator: \"" + value + "\" ist kein Trennzeichen.");
            options.separator = *separator;
        } else if (option == "--encoding") {
            const auto encoding = parseEncoding(value);
            if (!encoding)
                return usage("--encoding: \"" + value + "\" ist keine bekannte Kodierung.");
            options.encoding = *encoding;
        } else {
            return usage("Unbekannte Angabe \"" + option + "\".");
        }
    }

    TFeedParser parser;
    const int slot = parser.OpenFile(feedFile);
    if (slot < 0) {
        std::cerr << "Unbekannter Feed-Typ\n";
        return kExitUnknownType;
    }
    TParser &feed = parser.Items(slot);
    TellReading(feed, feedFile);
    PrintRepairs(std::cerr, feedFile, feed);
    // Appending to what was read only up to a fault would save the feed shorter than it is,
    // and to a mended reading would rewrite the file's faults without being asked to.
    if (feed.Incomplete() && !partial) {
        std::cerr << kNothingWrittenIncomplete << '\n';
        return kExitIncomplete;
    }
    // Separate from the check above: a feed that is both incomplete and repaired needs --partial
    // and --repair.
    if (!feed.Repairs().empty() && !repair) {
        std::cerr << NothingWrittenRepaired(feed) << '\n';
        return kExitIncomplete;
    }
    const SheetReadResult sheet = ReadSpreadsheetFile(sheetFile, options);
    // Guessed even when --columns is given, because only the column list is replaced below and the
    // rest of the mapping stays in use.
    ColumnMapping mapping = GuessColumnMapping(sheet.data);
    if (columns) {
        // The first row is still passed over when it names columns.
        mapping.columns = *columns;
    } else if (std::all_of(mapping.columns.begin(), mapping.columns.end(),
                           [](EntryField f) { return f == EntryField::None; })) {
        std::cerr << "Keine Spalte der Tabelle ist an ihrer Kopfzeile zu erkennen; bitte die "
                     "Felder mit --columns nennen.\n";
        return kExitFailure;
    }

    RowConversion rows = ConvertRows(sheet.data, mapping);
    // Moving empties the items but not the vector, so its size still counts the added entries
    // below.
    for (auto &item : rows.items)
        feed.FeedItems().Add(std::move(item));
    // With no converted row the feed file is not touched at all.
    if (!rows.items.empty())
        feed.SaveToFile(feedFile);
    for (const RowProblem &problem : rows.problems)
        std::cerr << problem.Message() << '\n';
    // With 8 converted items and 2 problems this prints "8 Einträge angefügt, 2 Zeilen
    // ausgelassen".
    std::cout << rows.items.size() << (rows.items.size() == 1 ? " Eintrag" : " Einträge")
              << " angefügt";
    if (!rows.problems.empty())
        std::cout << ", " << rows.problems.size()
                  << (rows.problems.size() == 1 ? " Zeile" : " Zeilen") << " ausgelassen";
    std::cout << '\n';
    return rows.problems.empty() ? kExitOk : kExitFailure;
}

int RunExportCommand(const std::vector<std::string> &args)
{
    // The flag counts only as the fourth and last argument; anything else in that place leads to
    // the usage message.
    const bool partial = args.size() == 4 && args[3] == "--partial";
    if (args.size() != 3 && !partial)
        return usage("export braucht einen Feed und eine Ausgabedatei.");
    const std::string &outFile = args[2];
    if (!endsWithIgnoringCase(outFile, ".csv") && !endsWithIgnoringCase(outFile, ".xlsx"))
        return usage("Die Ausgabedatei muss auf .csv oder .xlsx enden.");
    TFeedParser parser;
    const int slot = parser.OpenFile(args[1]);
    if (slot < 0) {
        std::cerr << "Unbekannter Feed-Typ\n";
        return kExitUnknownType;
    }
    TellReading(parser.Items(slot), args[1]);
    PrintRepairs(std::cerr, args[1], parser.Items(slot));
    // Repairs are only reported here and do not stop an export, unlike an import, which saves over
    // the feed.
    if (parser.Items(slot).Incomplete() && !partial) {
        std::cerr << kNothingWrittenIncomplete << '\n';
        return kExitIncomplete;
    }
    const TFeedItemClass &items = parser.Items(slot).FeedItems();
    // The pointers refer to entries held by the parser, so it has to outlive the export and the
    // list must not change meanwhile.
    std::vector<const TFeedItem *> entries;
    entries.reserve(static_cast<std::size_t>(items.Count()));
    for (int i = 0; i < items.Count(); ++i)
        entries.push_back(&items.Items(i));
    ExportEntries(outFile, entries);
    return kExitOk;
}
