// One editor per user and display: the first start on a display holds a lock and listens
// on a local socket; a later start on the same display hands its file names over through
// that socket and ends. A start on another display (a second login, a remote session) is
// an editor of its own, so that its window appears where its user is.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;
class QLocalServer;

/// The display this start shows its windows on, as a name: the Wayland display, else the
/// X display (":0" and "unix:0.0" alike), else the login session; empty without any.
QString DisplaySession();

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    /// Works in `folder` (InstanceFolder() for the program), for the display or session
    /// named `session` (DisplaySession() for the program; empty for none).
    explicit SingleInstance(const QString &folder, const QString &session = QString(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    /// Takes the lock; true when this is the only running instance. A stale lock of a
    /// crashed run is taken over. Needs no application object.
    bool TryLock();
    /// Starts accepting the file names of later starts (after the application object
    /// exists). False when the socket cannot be set up; the lock still holds then.
    bool Listen();
    /// Stops accepting (before the application object ends).
    void StopListening();

    /// A later start: hands `files` (made absolute against the current folder) to the
    /// running instance. False when it could not be reached within `timeoutMs`.
    bool SendToRunning(const QStringList &files, int timeoutMs = 10000) const;

    QString SocketPath() const;
    QString LockPath() const;

signals:
    /// A later start asked to open `files` (maybe none: then only to come to the front).
    void filesReceived(const QStringList &files);

private:
    QString m_folder;
    QString m_session;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
