/*
 * Turns what the parser recorded about a feed into German messages: a version that changes on
 * saving, the place where reading stopped, the repairs made, and a refusal to write. The functions
 * only read the feed and word the result; whether a command goes on is decided by its caller. One
 * repair is worded in a single place, which both the list and the refusal use, so they describe it
 * alike.
 */
#include "feed_opening.h"

#include "xmlio/xml_repair.h"

#include <iostream>

namespace castrel_feed {

void TellReading(const castrel::TParser &feed, const std::string &fileName)
{
    if (const std::string *version = feed.OtherRssVersion())
        std::cerr << fileName << ": "
                  << (version->empty() ? std::string("RSS ohne Versionsangabe")
                                       : "RSS-Version \"" + *version + "\"")
                  << " wird als RSS 2.0 gelesen und beim Speichern als RSS 2.0 geschrieben.\n";
    if (const castrel::IncompleteReading *incomplete = feed.Incomplete()) {
        // The count includes a last item that was cut off; the message then adds that this one is
        // incomplete.
        const int count = feed.FeedItems().Count();
        std::cerr << fileName << ": Die Datei ist ab Zeile " << incomplete->stop.line << ", Spalte "
                  << incomplete->stop.column << " kein wohlgeformtes XML ("
                  << incomplete->stop.Explained() << "); gelesen wurde, was davor steht: " << count
                  << (count == 1 ? " Eintrag" : " Einträge")
                  << (incomplete->lastItemCut ? ", der letzte unvollständig" : "") << ".\n";
    }
}

std::string RepairLine(const castrel::XmlRepair &repair)
{
    return "Zeile " + std::to_string(repair.line) + ", Spalte " + std::to_string(repair.column) +
           ": \u201E" + RepairFoundText(repair) + "\u201C \u2192 \u201E" + RepairMadeText(repair) +
           "\u201C (" + repair.Explanation() + ")";
}

void PrintRepairs(std::ostream &out, const std::string &fileName, const castrel::TParser &feed)
{
    const std::vector<castrel::FeedRepair> &repairs = feed.Repairs();
    if (repairs.empty())
        return;
    out << fileName << ": " << repairs.size() << (repairs.size() == 1 ? " Stelle" : " Stellen")
        << " beim Lesen repariert:\n";
    for (const castrel::FeedRepair &r : repairs)
        out << "  " << RepairLine(r.repair) << '\n';
    if (const castrel::DetectedEncoding *encoding = feed.DetectedFileEncoding();
        encoding && !encoding->sure) {
        out << "  Die Kodierung " << encoding->name << " ist geraten; möglich sind auch:";
        // The first candidate is left out, so three candidates give two names, the second after a
        // comma.
        for (std::size_t i = 1; i < encoding->candidates.size(); ++i)
            out << (i == 1 ? " " : ", ") << encoding->candidates[i];
        out << ".\n";
    }
}

std::string NothingWrittenRepaired(const castrel::TParser &feed)
{
    // front() needs at least one repair, so a caller must first see that Repairs() is not empty,
    // as refuseUnasked in main.cpp does.
    return "Nichts geschrieben: Die Datei ist kein wohlgeformtes XML (zuerst " +
           RepairLine(feed.Repairs().front().repair) +
           "); mit --repair wird die reparierte Fassung geschrieben.";
}

} // namespace castrel_feed
