// The program's one HTTP client and the waits on it. Link checks and the logo download
// go through here so that they share the cookie jar, the user agent and the proxy.
#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkRequest;
class QWidget;

/// The shared client: cookies kept, redirects followed, proxy from the settings.
QNetworkAccessManager &SharedNetwork();

/// A request with the program's user agent and Accept header.
QNetworkRequest MakeNetworkRequest(const QUrl &url);

/// Sets the shared client's proxy (host, port, Basic authentication).
void SetNetworkProxy(const QString &host, int port, bool basicAuthentication, const QString &user,
                     const QString &password);

struct NetworkResult
{
    bool finished = false;  ///< the request ended on its own (not cancelled or timed out)
    bool cancelled = false; ///< the user pressed Cancel
    bool timedOut = false;
    int status = 0; ///< the final HTTP status after redirects, 0 when none came
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    QByteArray body;
};

/// Waits for a reply while the window keeps painting. After a moment a progress box with
/// "Abbrechen" appears, which shows how much of the answer has come; when nothing has come
/// for the time-out the request is aborted. The reply is deleted.
NetworkResult WaitForReply(QNetworkReply *reply, QWidget *parent, int timeoutMs = 30000);

/// Redirects as the link check follows them: http and https only, a bounded number. Set
/// on the request before it is sent, and on its reply right after.
void FollowWebRedirects(QNetworkRequest &request);
void AllowWebRedirects(QNetworkReply *reply);

/// HEAD request: true exactly when the final status is 200.
bool IsUrlReachable(const QString &url, QWidget *parent);
/// IsUrlReachable plus the success or failure message.
bool CheckUrl(const QString &url, QWidget *parent);

/// Test hook: the time after which the progress box appears and the time-out.
void SetNetworkWaitTimes(int progressDelayMs, int timeoutMs);
