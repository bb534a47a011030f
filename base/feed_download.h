// Reading a published feed from its web address through the program's HTTP client: its
// proxy, redirects followed as the link check follows them, a size cap, progress with
// "Abbrechen", and a German message for each way it can fail.
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

struct FeedDownload
{
    bool ok = false;
    bool cancelled = false; ///< the user pressed "Abbrechen": nothing to say
    QByteArray body;
    /// Where the redirects ended.
    QString finalAddress;
    /// Why it failed, in the language of the interface; empty when ok or cancelled.
    QString message;
};

/// Reads the address with GET and judges the answer: a body that is not an RSS feed (a
/// web page, an Atom feed) is a failure too.
FeedDownload DownloadFeed(const QString &address, QWidget *parent);

/// Test hook: the most bytes a download may have (the core's bound when not set, or < 0).
void SetFeedDownloadLimit(qint64 bytes);
