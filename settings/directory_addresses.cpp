#include "directory_addresses.h"

#include "settings_store.h"

#include "transfer/publish_notice.h"

#include <QCoreApplication>
#include <QSettings>

#include <stdexcept>

namespace {

QSettings openStore()
{
    return QSettings(QString::fromLatin1(kSettingsOrganization),
                     QString::fromLatin1(kSettingsApplication));
}

QString key(const char *name)
{
    return QString::fromLatin1(kSettingsGroup) + QStringLiteral("/Directories/") +
           QString::fromLatin1(name);
}

QString read(const QSettings &store, const char *name, const QString &fallback)
{
    const QString value = store.value(key(name)).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

} // namespace

DirectoryAddresses DefaultDirectoryAddresses()
{
    DirectoryAddresses a;
    a.PodcastIndexNotify = QString::fromLatin1(castrel::kPodcastIndexNotifyAddress);
    a.AppleSubmit = QStringLiteral("https://podcastsconnect.apple.com/");
    a.SpotifySubmit = QStringLiteral("https://creators.spotify.com/");
    a.PodcastIndexSubmit = QStringLiteral("https://podcastindex.org/add");
    return a;
}

DirectoryAddresses LoadDirectoryAddresses()
{
    const QSettings store = openStore();
    const DirectoryAddresses defaults = DefaultDirectoryAddresses();
    DirectoryAddresses a;
    a.PodcastIndexNotify = read(store, "PodcastIndexNotify", defaults.PodcastIndexNotify);
    a.AppleSubmit = read(store, "AppleSubmit", defaults.AppleSubmit);
    a.SpotifySubmit = read(store, "SpotifySubmit", defaults.SpotifySubmit);
    a.PodcastIndexSubmit = read(store, "PodcastIndexSubmit", defaults.PodcastIndexSubmit);
    return a;
}

void SaveDirectoryAddresses(const DirectoryAddresses &a)
{
    QSettings store = openStore();
    store.setValue(key("PodcastIndexNotify"), a.PodcastIndexNotify);
    store.setValue(key("AppleSubmit"), a.AppleSubmit);
    store.setValue(key("SpotifySubmit"), a.SpotifySubmit);
    store.setValue(key("PodcastIndexSubmit"), a.PodcastIndexSubmit);
    store.sync();
    if (store.status() != QSettings::NoError)
        throw std::runtime_error(
            QCoreApplication::translate(
                "Settings", "Die Einstellungen konnten nicht in \"%1\" geschrieben werden.")
                .arg(store.fileName())
                .toStdString());
}
