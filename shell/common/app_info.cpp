/*
 * Holds the program's fixed names, version and addresses, and registers the built-in resources
 * once.
 */
#include "app_info.h"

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
    return QCoreApplication::translate("AppInfo", "https://www.orvanta.de/castrel/");
}

QString rssReference()
{
    return QStringLiteral("https://www.rssboard.org/rss-specification");
}

QString helpFileName()
{
    return QStringLiteral("Castrel.chm");
}

} // namespace AppInfo

// Stands outside the namespace because Q_INIT_RESOURCE does not work inside one. Later calls do
// nothing.
void InitBaseResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(base);
        done = true;
    }
}
