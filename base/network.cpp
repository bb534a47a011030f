/*
 * Sends web requests through one shared access manager and waits for their replies in a nested
 * event loop, so that callers read as plain blocking code. CheckUrl asks IsUrlReachable, which
 * builds a request, sends it as HEAD, lets web redirects through and hands the reply to
 * WaitForReply. That function turns the reply into a NetworkResult and disposes of it. The proxy
 * and the wait times are shared state, so a change affects later requests as well.
 */
#include "network.h"

#include "message_box.h"

#include "transfer/web_fetch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>

namespace {

int g_progressDelayMs = 700;
constexpr int kMaxCheckRedirects = static_cast<int>(castrel::kMaxWebRedirects);
// A negative value leaves the time limit to the caller of WaitForReply; zero or more replaces it.
int g_timeoutOverrideMs = -1;

void showReceived(QProgressDialog &progress, const QString &host, qint64 received, qint64 total)
{
    const QLocale locale;
    if (total > 0) {
        // Per mille: the bar's range is an int, the answer may be larger.
        progress.setRange(0, 1000);
        // Capping received at total keeps the value within 1000 even if more arrives than
        // announced; 3 MB of 12 MB gives 250.
        progress.setValue(static_cast<int>(std::min<qint64>(received, total) * 1000 / total));
        progress.setLabelText(
            QCoreApplication::translate("Network", "Lade von %1: %2 von %3")
                .arg(host, locale.formattedDataSize(received), locale.formattedDataSize(total)));
    } else {
        progress.setLabelText(QCoreApplication::translate("Network", "Lade von %1: %2")
                                  .arg(host, locale.formattedDataSize(received)));
    }
}

} // namespace

QNetworkAccessManager &SharedNetwork()
{
    // Built on the first call, which needs the application object to exist already: it becomes the
    // manager's parent and deletes it at the end. Requests sent through it share one cookie jar
    // and one proxy.
    static QNetworkAccessManager *manager = [] {
        auto *m = new QNetworkAccessManager(QCoreApplication::instance());
        m->setCookieJar(new QNetworkCookieJar(m));
        m->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        m->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return m;
    }();
    return *manager;
}

QNetworkRequest MakeNetworkRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Mozilla/3.0 (compatible; Orvanta Castrel)"));
    request.setRawHeader("Accept", "text/html, */*");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

void SetNetworkProxy(const QString &host, int port, bool basicAuthentication, const QString &user,
                     const QString &password)
{
    // The port is bounded before the cast because quint16 would wrap: 70000 becomes 65535 here
    // instead of 4464.
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, host,
                        static_cast<quint16>(qBound(0, port, 65535)));
    if (basicAuthentication) {
        proxy.setUser(user);
        proxy.setPassword(password);
    }
    SharedNetwork().setProxy(proxy);
}

void SetNetworkWaitTimes(int progressDelayMs, int timeoutMs)
{
    g_progressDelayMs = progressDelayMs;
    g_timeoutOverrideMs = timeoutMs;
}

NetworkResult WaitForReply(QNetworkReply *reply, QWidget *parent, int timeoutMs)
{
    NetworkResult result;
    if (g_timeoutOverrideMs >= 0)
        timeoutMs = g_timeoutOverrideMs;

    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QTimer progressDelay;
    progressDelay.setSingleShot(true);
    QPointer<QProgressDialog> progress;

    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&] {
        result.timedOut = true;
        loop.quit();
    });
    // Ends only the first, quiet wait. Neither timedOut nor cancelled is set, so the code below
    // goes on to open the progress box.
    QObject::connect(&progressDelay, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The time limit is for silence: a large answer that keeps coming is not cut off, and
    // the box tells how much has come.
    qint64 received = 0, total = -1;
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop,
                     [&](qint64 receivedNow, qint64 totalNow) {
                         received = receivedNow;
                         total = totalNow;
                         // Each arrival restarts the limit, but only while it is running: once it
                         // has fired, late data must not start it again.
                         if (timeout.isActive())
                             timeout.start(timeoutMs);
                         if (progress && received > 0)
                             showReceived(*progress, reply->url().host(), received, total);
                     });

    if (!reply->isFinished()) {
        timeout.start(timeoutMs);
        progressDelay.start(g_progressDelayMs);
        // First a short wait that keeps painting but takes no input, so that a quick
        // answer needs no extra window and no command can start meanwhile.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!reply->isFinished() && !result.timedOut) {
            // Then a modal progress box whose Cancel ends the wait.
            progress = new QProgressDialog(parent);
            progress->setObjectName(QStringLiteral("networkProgress"));
            progress->setWindowTitle(QCoreApplication::translate("Network", "Verbindung"));
            progress->setLabelText(
                QCoreApplication::translate("Network", "Warte auf Antwort von %1 ...")
                    .arg(reply->url().host()));
            progress->setCancelButtonText(QCoreApplication::translate("Network", "Abbrechen"));
            progress->setRange(0, 0);
            // Otherwise a value reaching 1000 would reset and hide the box before the reply has
            // finished.
            progress->setAutoReset(false);
            progress->setAutoClose(false);
            progress->setMinimumDuration(0);
            progress->setWindowModality(Qt::ApplicationModal);
            QObject::connect(progress, &QProgressDialog::canceled, &loop, [&] {
                result.cancelled = true;
                loop.quit();
            });
            if (received > 0)
                showReceived(*progress, reply->url().host(), received, total);
            progress->show();
            loop.exec();
        }
    }
    // The QPointer is null if the parent has destroyed the box during the wait, which avoids
    // deleting it twice.
    if (progress)
        delete progress.data();

    // Here finished means that the exchange ended by itself, not that it succeeded: a 404 also
    // takes this branch, with its status and error filled in. A cancel or timeout wins even if the
    // reply has finished meanwhile.
    if (reply->isFinished() && !result.cancelled && !result.timedOut) {
        result.finished = true;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.error = reply->error();
        result.errorString = reply->errorString();
        result.body = reply->readAll();
    } else {
        // The abort can emit finished at once, so the handlers tied to this loop are cut first;
        // they work on local variables of this wait.
        QObject::disconnect(reply, nullptr, &loop, nullptr);
        reply->abort();
        result.error = QNetworkReply::OperationCanceledError;
        result.errorString =
            result.timedOut
                ? QCoreApplication::translate("Network", "Zeitüberschreitung beim Warten auf %1")
                      .arg(reply->url().toString())
                : QCoreApplication::translate("Network", "Vorgang abgebrochen");
    }
    // The reply is given up here on every path, so callers must take what they need from the
    // result.
    reply->deleteLater();
    return result;
}

// Needs AllowWebRedirects on the reply: under this policy Qt holds each redirect until
// redirectAllowed is emitted, and the request would otherwise stall until the time limit. Call it
// after MakeNetworkRequest, whose stricter policy it replaces.
void FollowWebRedirects(QNetworkRequest &request)
{
    // A move from https to http is followed as any other; only web addresses are, and
    // not endlessly.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxCheckRedirects);
}

void AllowWebRedirects(QNetworkReply *reply)
{
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &next) {
        const QString scheme = next.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
}

bool IsUrlReachable(const QString &url, QWidget *parent)
{
    // A bare host name becomes an http address here, while a local path has no host and is refused
    // below without a request.
    const QUrl target = QUrl::fromUserInput(url.trimmed());
    if (url.trimmed().isEmpty() || !target.isValid() || target.host().isEmpty())
        return false;
    QNetworkRequest request = MakeNetworkRequest(target);
    FollowWebRedirects(request);
    QNetworkReply *reply = SharedNetwork().head(request);
    AllowWebRedirects(reply);
    const NetworkResult result = WaitForReply(reply, parent);
    // Only a final 200 counts; other success codes such as 204, and a server that rejects HEAD,
    // give false.
    return result.finished && result.status == 200;
}

bool CheckUrl(const QString &url, QWidget *parent)
{
    if (IsUrlReachable(url, parent)) {
        MessageBox::information(
            parent,
            QCoreApplication::translate("Network", "Erfolg! Die angegebene URL ist erreichbar!"),
            QMessageBox::Ok);
        return true;
    }
    // A malformed address, a timeout and a cancelled wait end in this box too, since
    // IsUrlReachable returns just false for them.
    MessageBox::critical(
        parent,
        QCoreApplication::translate("Network", "Fehler! Die angegebene URL ist nicht erreichbar!"),
        QMessageBox::Cancel);
    return false;
}
