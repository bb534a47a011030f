// The test HTTP server with TLS on 127.0.0.1. Its certificate is made for the test run
// (by the openssl command) and trusted by the test process only.
#pragma once

#include "tests/support/http_test_server.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>

// The constructor has openssl write a key and a self-signed certificate into a temporary folder
// and loads both; acceptSocket() gives them to each connection before its handshake. The base
// class then handles requests as over plain HTTP, since the socket hands it decrypted bytes. A
// failed step leaves the key or certificate null while the port still listens, so check ready()
// first, then call trustInThisProcess() before clients connect.
class TestHttpsServer : public TestHttpServer
{
public:
    TestHttpsServer()
    {
        if (!m_dir.isValid())
            return;
        const QString key = m_dir.filePath(QStringLiteral("key.pem"));
        const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels); // read, not shown
        // -nodes leaves the key without a passphrase, so QSslKey can load it unaided; clients
        // match the address in the URL against the IP entry in subjectAltName.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1")});
        // waitForFinished() also returns false when openssl could not be started; the limit is 60
        // seconds.
        if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
            openssl.exitCode() != 0)
            return;
        QFile keyFile(key);
        QFile certFile(cert);
        if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
            return;
        m_key = QSslKey(&keyFile, QSsl::Rsa);
        m_certificate = QSslCertificate(&certFile);
    }

    /// True when the certificate was made and TLS is available.
    bool ready() const
    {
        return QSslSocket::supportsSsl() && !m_key.isNull() && !m_certificate.isNull();
    }

    /// Lets this process's HTTPS clients accept the server's certificate.
    void trustInThisProcess() const
    {
        // Extends a copy of the default, keeping the existing CA certificates; connections already
        // open are not affected.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificate(m_certificate);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

protected:
    QString scheme() const override { return QStringLiteral("https"); }

    QTcpSocket *acceptSocket(qintptr handle) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(handle);
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // Only starts the handshake, which goes on in the event loop, after the base class has
        // connected readyRead.
        socket->startServerEncryption();
        return socket;
    }

private:
    QTemporaryDir m_dir;
    QSslKey m_key;
    QSslCertificate m_certificate;
};
