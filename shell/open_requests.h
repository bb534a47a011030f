// Files that another start of the program asked the running one to open.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class TfrmMain;

/// Brings the main window to the front and opens the first requested file as a dropped
/// one is opened (after the save question). While a dialog is open or the window is not
/// shown yet, the request waits: the document must not change under an open dialog.
class OpenRequests : public QObject
{
    Q_OBJECT

public:
    explicit OpenRequests(TfrmMain *mainWindow, QObject *parent = nullptr);

    void Request(const QStringList &files);
    bool Pending() const { return m_pending; }

private:
    void handle();

    QPointer<TfrmMain> m_main;
    QStringList m_files;
    bool m_pending = false;
    bool m_raise = false;
    QTimer m_retry;
};
