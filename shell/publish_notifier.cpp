/*
 * Turns the published feed's bytes into a plan of notifications, sends them side by side over the
 * shared HTTP client and words each answer for the user. The constructor only plans; start()
 * sends, and m_pending counts the open replies until finished is emitted. Texts go through
 * report(), which stores them before signalling. AnnouncePublishedFeed ties this to the main
 * window and connects both signals before start(), which can emit them before it returns.
 */
#include "publish_notifier.h"

#include "base/network.h"
#include "main_window.h"
#include "settings/directory_addresses.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

// A hub that takes longer has not taken it; the publish itself is long done.
constexpr int kNotificationTimeoutMs = 30000;

} // namespace

PublishNotifier::PublishNotifier(const QByteArray &publishedFeed,
                                 const QString &podcastIndexAddress, QObject *parent)
    : QObject(parent)
{
    m_facts = castrel::ReadPublishFacts(
        std::string_view(publishedFeed.constData(), std::size_t(publishedFeed.size())));
    // Kept apart from the plan so that start() can tell a feed with nobody to notify, which stays
    // silent, from one that lacks its own address, which is reported.
    m_wanted = !m_facts.hubs.empty() || !podcastIndexAddress.isEmpty();
    m_plan = castrel::PlanNotifications(m_facts, podcastIndexAddress.toStdString());
}

// Only a 2xx status counts as success: 204 is told as notified, 404 gives "HTTP-Status 404" as the
// reason, and 0, meaning no HTTP answer came, gives the failure text.
QString PublishNotifier::resultText(const castrel::Notification &notification, int status,
                                    const QString &failure)
{
    const bool hub = notification.kind == castrel::Notification::Kind::Hub;
    const QString address = QString::fromStdString(notification.address);
    if (status >= 200 && status < 300)
        return hub ? tr("WebSub-Hub %1 benachrichtigt.").arg(address)
                   : tr("Podcast Index benachrichtigt.");
    const QString reason = status > 0 ? tr("HTTP-Status %1").arg(status) : failure;
    return hub ? tr("WebSub-Hub %1 nicht benachrichtigt: %2").arg(address, reason)
               : tr("Podcast Index nicht benachrichtigt: %1").arg(reason);
}

void PublishNotifier::start()
{
    if (m_wanted && m_facts.feedAddress.empty())
        report(tr("Keine Benachrichtigung: Der Feed nennt seine eigene Adresse (Feed-URL) "
                  "nicht."));
    // Set to the whole plan before the first send, as each reply takes one off.
    m_pending = static_cast<int>(m_plan.size());
    for (const castrel::Notification &notification : m_plan)
        send(notification);
    // With an empty plan no reply will ever count down, so the end is signalled here.
    if (m_pending == 0)
        emit finished();
}

void PublishNotifier::report(const QString &text)
{
    // Stored first: the slot in AnnouncePublishedFeed reads reports() while the signal is being
    // delivered.
    m_reports << text;
    emit reported(text);
}

void PublishNotifier::send(const castrel::Notification &notification)
{
    QNetworkRequest request =
        MakeNetworkRequest(QUrl(QString::fromStdString(notification.address)));
    FollowWebRedirects(request);
    QNetworkReply *reply = nullptr;
    // A notification without form data is a plain GET; otherwise the form is posted as its body.
    if (notification.form.empty()) {
        reply = SharedNetwork().get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded"));
        reply = SharedNetwork().post(request, QByteArray::fromStdString(notification.form));
    }
    AllowWebRedirects(reply);
    // As a child of the reply the timer dies with it and cannot fire afterwards. It limits the
    // whole exchange, since arriving data does not restart it. Its abort() ends in the finished
    // handler below, so a timeout is counted like any other answer.
    auto *timeout = new QTimer(reply);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
    timeout->start(kNotificationTimeoutMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply, notification] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString failure = reply->error() == QNetworkReply::OperationCanceledError
                                    ? tr("keine Antwort (Zeitüberschreitung)")
                                    : reply->errorString();
        // The reply is still emitting its signal here, so it may only be deleted once control is
        // back in the event loop.
        reply->deleteLater();
        report(resultText(notification, status, failure));
        if (--m_pending == 0)
            emit finished();
    });
}

void AnnouncePublishedFeed(TfrmMain &main, const QString &publishedFile, bool podcastIndex)
{
    QFile file(publishedFile);
    if (!file.open(QIODevice::ReadOnly))
        return; // sent, but whom to tell cannot be read back
    const QString podcastIndexAddress =
        podcastIndex ? LoadDirectoryAddresses().PodcastIndexNotify : QString();
    // The whole file is read now, so later changes to it do not matter. The window as parent ends
    // the notifier if it closes before all answers are in.
    auto *notifier = new PublishNotifier(file.readAll(), podcastIndexAddress, &main);
    QPointer<TfrmMain> window(&main);
    QObject::connect(notifier, &PublishNotifier::reported, &main,
                     [window, notifier](const QString &text) {
                         std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
                         // All reports so far are joined, so a later answer does not wipe an
                         // earlier one from the status bar.
                         if (window)
                             window->SetStatusText(3, notifier->reports().join(QLatin1Char(' ')));
                     });
    // Deferred because finished is emitted from inside the notifier's own methods, possibly within
    // start().
    QObject::connect(notifier, &PublishNotifier::finished, notifier, &QObject::deleteLater);
    notifier->start();
}
