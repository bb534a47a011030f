// One editor per user: the first start holds a lock and listens on a local socket; a
// later start hands its file names over through that socket and ends.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;
class QLocalServer;

class TSingleInstance : public QObject
{
    Q_OBJECT

public:
    /// Works in `folder` (InstanceFolder() for the program).
    explicit TSingleInstance(const QString &folder, QObject *parent = nullptr);
    ~TSingleInstance() override;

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

signals:
    /// A later start asked to open `files` (maybe none: then only to come to the front).
    void filesReceived(const QStringList &files);

private:
    void readConnection();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
