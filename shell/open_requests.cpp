#include "open_requests.h"

#include "main_window.h"

#include <QApplication>

#include <utility>

OpenRequests::OpenRequests(TfrmMain *mainWindow, QObject *parent)
    : QObject(parent), m_main(mainWindow)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &OpenRequests::handle);
}

void OpenRequests::Request(const QStringList &files)
{
    // A later request wins; one without files only asks for the window.
    if (!files.isEmpty())
        m_files = files;
    m_pending = true;
    m_raise = true;
    m_retry.start(0);
}

void OpenRequests::handle()
{
    if (!m_pending || !m_main)
        return;
    if (!m_main->isVisible()) {
        m_retry.start(300); // still starting
        return;
    }
    if (m_raise) {
        m_raise = false;
        if (m_main->isMinimized())
            m_main->showNormal();
        m_main->raise();
        m_main->activateWindow();
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->raise();
            modal->activateWindow();
        }
    }
    // Nor while a feed is read or written (the window paints meanwhile, with the wait
    // cursor up), nor under an open dialog.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        QGuiApplication::overrideCursor()) {
        m_retry.start(300);
        return;
    }
    m_pending = false;
    const QStringList files = std::exchange(m_files, {});
    if (files.isEmpty())
        return;
    if (m_main->AskForSave())
        m_main->OpenFeedFile(files.first());
}
