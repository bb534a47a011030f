/*
 * Fetches a feed from the web into memory and explains in the user's language why that failed.
 * DownloadFeed checks the address, starts the request, and lets two signal handlers note in a
 * shared Watch what the reply alone would not tell: a size over the limit and a redirect away from
 * http or https. After the wait, a failed transfer goes to failureMessage and a complete one to
 * notAFeedMessage. Only a body that passes both stages is handed back with ok set.
 */
#include "feed_download.h"

#include "network.h"

#include "model/feed_detection.h"
#include "transfer/web_fetch.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace {

// Negative means no override. Zero is a limit of its own, under which the first received byte
// stops the download.
qint64 g_limitOverride = -1;
// A feed needs more than a link check's half minute on a slow line; "Abbrechen" is there.
constexpr int kDownloadTimeoutMs = 5 * 60 * 1000;

// The texts of this file, in their own translation context.
class FeedDownloadTexts
{
    Q_DECLARE_TR_FUNCTIONS(FeedDownloadTexts)
};

// A guess from the first 2048 bytes, which bounds the work on a large body. Lowering the case
// first lets "<!DOCTYPE HTML" match too.
bool looksLikeWebPage(const QByteArray &body)
{
    const QByteArray start = body.left(2048).toLower();
    return start.contains("<!doctype html") || start.contains("<html");
}

// What the bytes are when they are no RSS feed; empty when they are one.
QString notAFeedMessage(const QString &address, const QByteArray &body)
{
    // The view takes the size along, so the body needs no terminating zero and is not copied for
    // the check.
    const castrel::TFeedType type =
        castrel::DetectFeedType(std::string_view(body.constData(), std::size_t(body.size())));
    if (castrel::IsRssFeedType(type))
        return {};
    if (type == castrel::TFeedType::xtAtom || type == castrel::TFeedType::xtRDF)
        return FeedDownloadTexts::tr(
                   "Unter der Adresse %1 liegt ein %2-Feed. Castrel liest nur RSS-Feeds.")
            .arg(address, QString::fromStdString(castrel::StrFeedType(type)));
    if (looksLikeWebPage(body))
        return FeedDownloadTexts::tr(
                   "Unter der Adresse %1 liegt eine Webseite, kein Feed. Die Adresse des Feeds "
                   "nennt die Webseite meist in einem RSS- oder Podcast-Link.")
            .arg(address);
    return FeedDownloadTexts::tr("Unter der Adresse %1 liegt kein Feed.").arg(address);
}

QString failureMessage(const QString &address, const QString &host, const NetworkResult &result,
                       bool tooLarge, bool leftTheWeb, qint64 limit)
{
    // The order of the tests matters. Stopping an oversized download with abort() leaves a
    // cancellation error in the reply, which would end in the general message at the bottom, so
    // the causes noted during the transfer are asked before status and error code.
    if (tooLarge)
        return FeedDownloadTexts::tr(
                   "Die Datei unter %1 ist größer als %2 MB und wird nicht geöffnet.")
            .arg(address)
            .arg(limit >> 20);
    if (result.timedOut)
        return FeedDownloadTexts::tr("Der Server %1 antwortet nicht (Zeitüberschreitung).")
            .arg(host);
    if (leftTheWeb)
        return FeedDownloadTexts::tr(
                   "Die Adresse %1 leitet auf eine Adresse um, die nicht mit http:// oder "
                   "https:// beginnt.")
            .arg(address);
    const int status = result.status;
    if (status == 404 || status == 410)
        return FeedDownloadTexts::tr(
                   "Unter der Adresse %1 gibt es nichts (HTTP-Status %2). Stimmt die Adresse?")
            .arg(address)
            .arg(status);
    // Takes answers such as 503. A status of 0 goes on to the network errors below, and so does a
    // 2xx answer whose transfer broke off afterwards.
    if (status > 0 && (status < 200 || status >= 300))
        return FeedDownloadTexts::tr("Der Server antwortet auf %1 mit dem HTTP-Status %2.")
            .arg(address)
            .arg(status);
    switch (result.error) {
    case QNetworkReply::HostNotFoundError:
        return FeedDownloadTexts::tr("Der Server %1 wurde nicht gefunden. Stimmt die Adresse?")
            .arg(host);
    case QNetworkReply::ConnectionRefusedError:
        return FeedDownloadTexts::tr("Der Server %1 hat die Verbindung abgelehnt.").arg(host);
    case QNetworkReply::TimeoutError:
        return FeedDownloadTexts::tr("Der Server %1 antwortet nicht (Zeitüberschreitung).")
            .arg(host);
    case QNetworkReply::SslHandshakeFailedError:
        return FeedDownloadTexts::tr("Das Zertifikat des Servers %1 ist nicht vertrauenswürdig: %2")
            .arg(host, result.errorString);
    case QNetworkReply::TooManyRedirectsError:
        return FeedDownloadTexts::tr("Die Adresse %1 leitet zu oft weiter.").arg(address);
    case QNetworkReply::InsecureRedirectError:
        return FeedDownloadTexts::tr(
                   "Die Adresse %1 leitet auf eine Adresse um, die nicht mit http:// oder "
                   "https:// beginnt.")
            .arg(address);
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return FeedDownloadTexts::tr(
                   "Der Proxy-Server aus den Einstellungen lässt die Verbindung nicht zu: %1")
            .arg(result.errorString);
    default:
        break;
    }
    return FeedDownloadTexts::tr("Die Adresse %1 kann nicht gelesen werden: %2")
        .arg(address, result.errorString);
}

} // namespace

void SetFeedDownloadLimit(qint64 bytes)
{
    g_limitOverride = bytes;
}

FeedDownload DownloadFeed(const QString &address, QWidget *parent)
{
    FeedDownload download;
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!castrel::IsWebAddress(trimmed.toStdString()) || !url.isValid() || url.host().isEmpty()) {
        download.message =
            FeedDownloadTexts::tr("„%1“ ist keine gültige Web-Adresse (http:// oder https://).")
                .arg(trimmed);
        return download;
    }
    const qint64 limit =
        g_limitOverride >= 0 ? g_limitOverride : static_cast<qint64>(castrel::kMaxWebFeedBytes);

    QNetworkRequest request = MakeNetworkRequest(url);
    request.setRawHeader("Accept", "application/rss+xml, application/xml, text/xml, */*");
    FollowWebRedirects(request);
    QNetworkReply *reply = SharedNetwork().get(request);
    AllowWebRedirects(reply);
    struct Watch
    {
        bool tooLarge = false;
        bool leftTheWeb = false;
        QUrl last;
    };
    // Both handlers hold a share of it, so it lives as long as either connection, even if the
    // reply still signals after this function has returned.
    auto watch = std::make_shared<Watch>();
    watch->last = url;
    QObject::connect(reply, &QNetworkReply::redirected, reply, [watch](const QUrl &next) {
        const QString scheme = next.scheme().toLower();
        // Set anew at each redirect, so it describes the latest target, as does last.
        watch->leftTheWeb = scheme != QLatin1String("http") && scheme != QLatin1String("https");
        watch->last = next;
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [watch, reply, limit](qint64 received, qint64 total) {
                         // The total is -1 while the server has not named a size, so the received
                         // bytes are tested as well. With a limit of 1000, an announced 5000 stops
                         // at the first report, an unannounced size stops once more than 1000 have
                         // arrived, and exactly 1000 passes.
                         if (received > limit || total > limit) {
                             // Must be set before abort(), which can emit finished() before it
                             // returns and so end the wait.
                             watch->tooLarge = true;
                             reply->abort();
                         }
                     });
    const NetworkResult result = WaitForReply(reply, parent, kDownloadTimeoutMs);
    // Filled before the result is judged, so a cancelled or failed download also tells where the
    // redirects led; without any it is the address asked for.
    download.finalAddress = watch->last.toString();
    // Comes before the failure test, because the user's own cancelling should bring up no error
    // message.
    if (result.cancelled) {
        download.cancelled = true;
        return download;
    }
    // The noted causes count even if the reply looks successful: a small file may arrive whole in
    // one report and still exceed the limit.
    const bool answered = result.finished && !watch->tooLarge && !watch->leftTheWeb &&
                          result.status >= 200 && result.status < 300 &&
                          result.error == QNetworkReply::NoError;
    if (!answered) {
        download.message =
            failureMessage(trimmed, url.host(), result, watch->tooLarge, watch->leftTheWeb, limit);
        return download;
    }
    // The message doubles as the verdict: empty means RSS, and only then are ok and body set.
    download.message = notAFeedMessage(trimmed, result.body);
    if (!download.message.isEmpty())
        return download;
    download.ok = true;
    download.body = result.body;
    return download;
}
