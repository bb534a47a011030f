// A small HTTP server on 127.0.0.1 for link checks and downloads. Paths:
//   /ok 200, /redirect 302 to /ok, /missing 404, /empty 204, /hang never answers,
//   anything registered with setBody() answers 200 with that body, anything registered
//   with setRedirect() answers 302 to its address, anything registered with setHalfBody()
//   announces the whole body, sends its first half in two pieces a moment apart (the
//   client reports progress on later pieces only) and then falls silent.
#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class TestHttpServer : public QTcpServer
{
public:
    TestHttpServer() { listen(QHostAddress::LocalHost, 0); }

    QString url(const QString &path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme()).arg(serverPort()).arg(path);
    }
    void setBody(const QString &path, const QByteArray &body) { m_bodies.insert(path, body); }
    void setHalfBody(const QString &path, const QByteArray &body)
    {
        m_halfBodies.insert(path, body);
    }
    void setRedirect(const QString &path, const QString &location)
    {
        m_redirects.insert(path, location);
    }
    QList<QByteArray> requests;

protected:
    virtual QString scheme() const { return QStringLiteral("http"); }
    /// The connection the answers go over (the HTTPS server puts TLS on it).
    virtual QTcpSocket *acceptSocket(qintptr handle)
    {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        return socket;
    }

    void incomingConnection(qintptr handle) override
    {
        QTcpSocket *socket = acceptSocket(handle);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            QByteArray &buffer = m_buffers[socket];
            buffer += socket->readAll();
            if (!buffer.contains("\r\n\r\n"))
                return;
            requests << buffer;
            const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
            const QByteArray method = first.value(0);
            const QString path =
                QString::fromLatin1(first.value(1)).section(QLatin1Char('?'), 0, 0);
            buffer.clear();
            QByteArray status = "200 OK";
            QByteArray headers;
            QByteArray body = "<html>ok</html>";
            if (path == QLatin1String("/hang"))
                return;
            if (m_halfBodies.contains(path)) {
                const QByteArray whole = m_halfBodies.value(path);
                const qsizetype quarter = whole.size() / 4;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " +
                              QByteArray::number(whole.size()) + "\r\n\r\n" + whole.left(quarter));
                QTimer::singleShot(300, socket, [socket, whole, quarter] {
                    socket->write(whole.mid(quarter, quarter));
                });
                return;
            }
            if (path == QLatin1String("/redirect")) {
                status = "302 Found";
                headers = "Location: /ok\r\n";
                body.clear();
            } else if (path == QLatin1String("/missing")) {
                status = "404 Not Found";
                body = "missing";
            } else if (path == QLatin1String("/empty")) {
                status = "204 No Content";
                body.clear();
            } else if (m_redirects.contains(path)) {
                status = "302 Found";
                headers = "Location: " + m_redirects.value(path).toUtf8() + "\r\n";
                body.clear();
            } else if (m_bodies.contains(path)) {
                body = m_bodies.value(path);
            } else if (path != QLatin1String("/ok")) {
                status = "404 Not Found";
            }
            QByteArray response = "HTTP/1.1 " + status + "\r\n" + headers +
                                  "Content-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n";
            if (method != "HEAD")
                response += body;
            socket->write(response);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QString, QByteArray> m_bodies;
    QHash<QString, QByteArray> m_halfBodies;
    QHash<QString, QString> m_redirects;
};
