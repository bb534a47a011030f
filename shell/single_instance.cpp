#include "single_instance.h"

#include "transfer/web_fetch.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

namespace {

constexpr quint32 kMagic = 0xCA57E11u;
// More names than anyone drops at once; a bound keeps a broken peer from filling memory.
constexpr quint32 kMaxFiles = 1000;

} // namespace

QString DisplaySession()
{
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!wayland.isEmpty())
        return QStringLiteral("wayland-") + wayland;
    const QString x11 = qEnvironmentVariable("DISPLAY");
    if (!x11.isEmpty()) {
        // "host:display.screen": one display for every screen, and "unix" is the local host.
        static const QRegularExpression form(QStringLiteral("^(.*):(\\d+)(\\.\\d+)?$"));
        const QRegularExpressionMatch match = form.match(x11);
        if (!match.hasMatch())
            return QStringLiteral("x11-") + x11;
        const QString host =
            match.captured(1) == QLatin1String("unix") ? QString() : match.captured(1);
        return QStringLiteral("x11-%1:%2").arg(host, match.captured(2));
    }
    const QString session = qEnvironmentVariable("XDG_SESSION_ID");
    return session.isEmpty() ? QString() : QStringLiteral("session-") + session;
}

SingleInstance::SingleInstance(const QString &folder, const QString &session, QObject *parent)
    : QObject(parent), m_folder(folder)
{
    if (session.isEmpty())
        return;
    // A part of a file name; a long one is shortened, as a socket's path has to stay short.
    m_session = QString::fromLatin1(QUrl::toPercentEncoding(session));
    if (m_session.size() > 40)
        m_session = QString::fromLatin1(
            QCryptographicHash::hash(session.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::SocketPath() const
{
    const QString name = m_session.isEmpty() ? QStringLiteral("castrel.socket")
                                             : QStringLiteral("castrel-%1.socket").arg(m_session);
    return QDir(m_folder).filePath(name);
}

QString SingleInstance::LockPath() const
{
    const QString name = m_session.isEmpty() ? QStringLiteral("castrel.lock")
                                             : QStringLiteral("castrel-%1.lock").arg(m_session);
    return QDir(m_folder).filePath(name);
}

bool SingleInstance::TryLock()
{
    if (m_folder.isEmpty())
        return true; // no private folder to be had: run without the guard
    m_lock = std::make_unique<QLockFile>(LockPath());
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    m_lock.reset();
    return false;
}

bool SingleInstance::Listen()
{
    if (m_folder.isEmpty() || !m_lock)
        return false;
    m_server = new QLocalServer(this);
    // The folder is closed to other users; the socket is the user's own as well.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, a socket file left there is one of a run that has ended.
    QLocalServer::removeServer(SocketPath());
    if (!m_server->listen(SocketPath()))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                QDataStream in(socket);
                in.startTransaction();
                quint32 magic = 0;
                quint32 count = 0;
                in >> magic >> count;
                if (in.status() == QDataStream::Ok && (magic != kMagic || count > kMaxFiles)) {
                    socket->abort();
                    return;
                }
                QStringList files;
                for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
                    QString file;
                    in >> file;
                    files << file;
                }
                if (!in.commitTransaction())
                    return; // wait for the rest
                socket->write("k");
                socket->disconnectFromServer();
                emit filesReceived(files);
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}

void SingleInstance::StopListening()
{
    delete m_server;
    m_server = nullptr;
}

bool SingleInstance::SendToRunning(const QStringList &files, int timeoutMs) const
{
    QStringList absolute;
    // A web address is no file: it goes as it was given.
    for (const QString &file : files)
        absolute << (castrel::IsWebAddress(file.trimmed().toStdString())
                         ? file.trimmed()
                         : QFileInfo(file).absoluteFilePath());

    QByteArray message;
    {
        QDataStream out(&message, QIODevice::WriteOnly);
        out << kMagic << quint32(absolute.size());
        for (const QString &file : absolute)
            out << file;
    }

    // The running instance may still be starting: try again until the deadline.
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime())))) {
            socket.write(message);
            if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
                return false;
            // The answer says the names were taken, not only sent.
            while (socket.bytesAvailable() == 0 &&
                   socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            }
            return socket.bytesAvailable() > 0;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}
