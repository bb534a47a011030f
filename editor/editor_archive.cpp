// The archive beside a feed file ("Archive_" + its name), held in the parser's slot 1.
#include "editor.h"

#include "base/app_info.h"
#include "base/document.h"
#include "model/feed_parser.h"

using castrel::TFeed;

void TfrmEditor::PrepareArchive()
{
    Document &state = m_document;
    if (state.parser().Count() < 2)
        return;
    const TFeed &f = state.parser().Items(0).FeedInfos();
    TFeed &archive = state.parser().Items(1).FeedInfos();
    const std::string suffix = tr("Archiv").toStdString();
    if (f.Title.empty())
        archive.Title = suffix;
    else if (archive.Title.empty())
        archive.Title = f.Title + " - " + suffix;
    // RSS requires a description, and a reader of the archive should learn what it holds.
    if (archive.Description.empty()) {
        QString description = tr("Archivierte Einträge");
        if (!f.Description.empty())
            description = tr("Ältere Einträge: %1").arg(QString::fromStdString(f.Description));
        else if (!f.Title.empty())
            description = tr("Ältere Einträge des Feeds „%1“").arg(QString::fromStdString(f.Title));
        archive.Description = description.toStdString();
    }
    archive.Language = f.Language;
    archive.Link = f.Link;
    archive.Copyright = f.Copyright;
    archive.Generator = AppInfo::generator().toStdString();
}
