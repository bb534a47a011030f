#include "preview_page.h"

#include <QFileInfo>
#include <QWebEngineSettings>

PreviewPage::PreviewPage(QObject *parent) : QWebEnginePage(parent)
{
    // The rendered descriptions come from feeds of any origin and the page is a local
    // file that could read other local files: no page scripts. The export reads the
    // document from the application's own script world, which stays available.
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    // A stylesheet or a logo named by a web address must load into the local preview file.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
}

bool PreviewPage::navigationAllowed(const QString &url)
{
    static const char *const prefixes[] = {"http://", "https://", "ftp://",
                                           "news://", "file://",  "mailto:"};
    for (const char *prefix : prefixes) {
        if (url.startsWith(QLatin1String(prefix), Qt::CaseSensitive))
            return true;
    }
    return !url.isEmpty() && QFileInfo(url).isFile();
}

bool PreviewPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool)
{
    return navigationAllowed(url.toString());
}

QWebEnginePage *PreviewPage::createWindow(WebWindowType)
{
    return this;
}
