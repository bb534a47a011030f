#include "app_info.h"

#include "castrel_config.h"

#include <QCoreApplication>

namespace AppInfo {

QString title()
{
    return QStringLiteral("Orvanta Castrel");
}

QString version()
{
    return QStringLiteral("1.2.0");
}

QString generator()
{
    return QStringLiteral("Orvanta Castrel 1.2");
}

QString homepage()
{
    // A build option, so that a distributor can name the real page.
    return QStringLiteral(CASTREL_HOMEPAGE_URL);
}

QString rssReference()
{
    return QStringLiteral("https://www.rssboard.org/rss-specification");
}

} // namespace AppInfo

void InitBaseResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(base);
        done = true;
    }
}
