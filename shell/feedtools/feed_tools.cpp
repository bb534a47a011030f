/*
 * Hangs the tools object under the main window, so Qt's parent ownership deletes it with the
 * window; the commands have empty bodies and the two text queries return a null QString.
 */
#include "feed_tools.h"

#include <QWidget>

FeedTools::FeedTools(QWidget *mainWindow)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
{
}

FeedTools::~FeedTools() = default;

void FeedTools::publishFeed() {}
void FeedTools::browserPreview() {}
void FeedTools::showCodePreview(bool) {}
void FeedTools::onlineHelp() {}
void FeedTools::productHomepage() {}
void FeedTools::reference() {}
void FeedTools::openExtPlayer() {}
void FeedTools::openExtRecorder() {}
QString FeedTools::linkTag(const QString &, const QString &) { return {}; }
QString FeedTools::helpFile() { return {}; }
void FeedTools::openExternalProgram(const QString &) {}
