// After a publish went through: the WebSub hubs the feed names and, when the profile wants
// it, Podcast Index are told that the feed changed. Runs in the background through the
// program's HTTP client; each answer is reported, none ever undoes the publish.
#pragma once

#include "transfer/publish_notice.h"

#include <QObject>
#include <QStringList>

class TfrmMain;

class PublishNotifier : public QObject
{
    Q_OBJECT
public:
    /// Plans the notifications for the feed text that was published. podcastIndexAddress
    /// is empty when Podcast Index is not to be told.
    PublishNotifier(const QByteArray &publishedFeed, const QString &podcastIndexAddress,
                    QObject *parent = nullptr);

    /// Sends them all; reported comes once per answer (or at once when there is nothing
    /// to send but something to say), then finished.
    void start();
    /// What was reported so far, in order.
    const QStringList &reports() const { return m_reports; }

    /// The result of one notification in the language of the interface.
    static QString resultText(const castrel::Notification &notification, int status,
                              const QString &failure);

signals:
    void reported(const QString &text);
    void finished();

private:
    void report(const QString &text);
    void send(const castrel::Notification &notification);

    castrel::PublishFacts m_facts;
    std::vector<castrel::Notification> m_plan;
    bool m_wanted = false;
    int m_pending = 0;
    QStringList m_reports;
};

/// The hook at "publish succeeded": tells whom the published file names (and Podcast
/// Index when podcastIndex is set), each result in the main window's status bar. The
/// notifier deletes itself when done.
void AnnouncePublishedFeed(TfrmMain &main, const QString &publishedFile, bool podcastIndex);
