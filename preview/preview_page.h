// The web page of the stylesheet preview: lets through only the navigations the preview
// may follow.
#pragma once

#include <QWebEnginePage>

class PreviewPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit PreviewPage(QObject *parent = nullptr);

    /// True when a navigation to this address may go ahead: it begins, in exact case, with
    /// "http://", "https://", "ftp://", "news://", "file://" or "mailto:", or it is the
    /// path of an existing file.
    static bool navigationAllowed(const QString &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    /// Links that ask for a new window open in the preview itself.
    QWebEnginePage *createWindow(WebWindowType type) override;
};
