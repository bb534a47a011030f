#include "feed_opening.h"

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
        const int count = feed.FeedItems().Count();
        std::cerr << fileName << ": Die Datei ist ab Zeile " << incomplete->stop.line << ", Spalte "
                  << incomplete->stop.column << " kein wohlgeformtes XML ("
                  << incomplete->stop.Explained() << "); gelesen wurde, was davor steht: " << count
                  << (count == 1 ? " Eintrag" : " Einträge")
                  << (incomplete->lastItemCut ? ", der letzte unvollständig" : "") << ".\n";
    }
}

} // namespace castrel_feed
