/*
 * Moves the settings record and the recent-files list between memory and QSettings. LoadSettings
 * fills the shared record in place, rebuilds the list and then calls ApplySettings, which sets the
 * proxy and tells the listeners. SaveSettings writes the same keys back, with numbers and flags as
 * decimal text. The two must agree on key names and text forms, because a key renamed on one side
 * reads as missing and falls back to its default.
 */
#include "settings_store.h"

#include "base/network.h"
#include "password_protection.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

// A QSettings can be neither copied nor moved, so the object must be built in the return statement
// itself.
QSettings openStore()
{
    return QSettings(QString::fromLatin1(kSettingsOrganization),
                     QString::fromLatin1(kSettingsApplication));
}

// Integers and booleans are stored as decimal text; anything else reads as the default.
int readInt(const QSettings &store, const QString &key, int fallback)
{
    const QVariant value = store.value(key);
    if (!value.isValid())
        return fallback;
    bool ok = false;
    // Blanks around the digits are dropped, so " 3 " reads as 3, while "3x" or a number too large
    // for an int gives the fallback.
    const int number = value.toString().trimmed().toInt(&ok, 10);
    return ok ? number : fallback;
}

bool readBool(const QSettings &store, const QString &key, bool fallback)
{
    // Any number but 0 counts as true; a word such as "true" is no number and gives the fallback.
    return readInt(store, key, fallback ? 1 : 0) != 0;
}

QString readString(const QSettings &store, const QString &key, const QString &fallback)
{
    // Only a missing key gives the fallback: a text the user has emptied stays empty.
    const QVariant value = store.value(key);
    return value.isValid() ? value.toString() : fallback;
}

QString boolText(bool value)
{
    // A bool handed to QSettings directly would come back as the text "true", which readBool does
    // not understand.
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Stored by name, so that the store reads the same whatever the order of the choices.
const char *const kPublishPreviewNames[] = {"always", "risky", "never"};

// The position of the name is the enum value, so kPublishPreviewNames must keep the order of
// PublishPreviewMode: "Risky" matches index 1 and gives Risky. A missing or unknown name gives the
// fallback.
PublishPreviewMode readPublishPreview(const QSettings &store, PublishPreviewMode fallback)
{
    const QString value = store.value(QStringLiteral("PublishPreview")).toString().trimmed();
    for (int i = 0; i < int(std::size(kPublishPreviewNames)); ++i) {
        if (value.compare(QLatin1String(kPublishPreviewNames[i]), Qt::CaseInsensitive) == 0)
            return static_cast<PublishPreviewMode>(i);
    }
    return fallback;
}

} // namespace

void LoadSettings()
{
    QSettings store = openStore();
    store.beginGroup(QString::fromLatin1(kSettingsGroup));
    // Defaults come from a new record, not from the shared one, so a key missing on a second load
    // returns to the built-in value instead of keeping the current one.
    const TSettings defaults;
    TSettings &s = Settings();
    s.ShowReqFields = readBool(store, QStringLiteral("ShowReqFields"), defaults.ShowReqFields);
    s.ExternalFeedValidation =
        readBool(store, QStringLiteral("ExternalFeedValidation"), defaults.ExternalFeedValidation);
    s.ValidatorURL = readString(store, QStringLiteral("ValidatorURL"), defaults.ValidatorURL);
    s.CheckProfileRss = readBool(store, QStringLiteral("FeedCheck/Rss"), defaults.CheckProfileRss);
    s.CheckProfileApple =
        readBool(store, QStringLiteral("FeedCheck/Apple"), defaults.CheckProfileApple);
    s.CheckProfilePodcastIndex = readBool(store, QStringLiteral("FeedCheck/PodcastIndex"),
                                          defaults.CheckProfilePodcastIndex);
    s.ShowGridLines = readBool(store, QStringLiteral("ShowGridLines"), defaults.ShowGridLines);
    s.LVViewStyle = readInt(store, QStringLiteral("LVViewStyle"), defaults.LVViewStyle);
    s.ShowWelcomeDialog =
        readBool(store, QStringLiteral("ShowWelcomeDialog"), defaults.ShowWelcomeDialog);
    s.UseProxy = readBool(store, QStringLiteral("Proxy/Use"), defaults.UseProxy);
    s.ProxyBasicAuthentication = readBool(store, QStringLiteral("Proxy/BasicAuthentication"),
                                          defaults.ProxyBasicAuthentication);
    s.ProxyHost = readString(store, QStringLiteral("Proxy/Host"), defaults.ProxyHost);
    s.ProxyPort = readInt(store, QStringLiteral("Proxy/Port"), defaults.ProxyPort);
    s.ProxyUsername = readString(store, QStringLiteral("Proxy/Username"), defaults.ProxyUsername);
    // The store holds the protected form that SaveSettings made. A missing key sends the default
    // through unprotect too.
    s.ProxyPassword = PasswordProtection::unprotect(
        readString(store, QStringLiteral("Proxy/Password"), defaults.ProxyPassword));
    s.DefaultFormat = readString(store, QStringLiteral("DefaultFormat"), defaults.DefaultFormat);
    s.FeedTemplate = readString(store, QStringLiteral("FeedTemplate"), defaults.FeedTemplate);
    s.ExtRecorder = readString(store, QStringLiteral("ExtRecorder"), defaults.ExtRecorder);
    s.ExtPlayer = readString(store, QStringLiteral("ExtPlayer"), defaults.ExtPlayer);
    s.NewEntryGUID = readBool(store, QStringLiteral("NewEntryGUID"), defaults.NewEntryGUID);
    s.PublishPreview = readPublishPreview(store, defaults.PublishPreview);

    // The store lists value names sorted as text (File10 before File2): restore the
    // written order from the numbers; names of another form follow in their own order.
    store.beginGroup(QStringLiteral("MRUFiles"));
    QStringList names = store.childKeys();
    static const QRegularExpression fileName(QStringLiteral("^File(\\d+)$"));
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const auto ma = fileName.match(a);
        const auto mb = fileName.match(b);
        if (ma.hasMatch() != mb.hasMatch())
            return ma.hasMatch();
        // For two names without a number neither goes first, and the stable sort then leaves them
        // as they were.
        if (!ma.hasMatch())
            return false;
        return ma.captured(1).toLongLong() < mb.captured(1).toLongLong();
    });
    QStringList &recent = RecentFiles();
    // The list is shared and outlives the call, so without this a second load would append the
    // files again.
    recent.clear();
    for (const QString &name : names)
        recent << store.value(name).toString();
    store.endGroup();
    store.endGroup();

    // Comes last, so listeners to applied find both the record and the recent files complete.
    ApplySettings();
}

void SaveSettings()
{
    QSettings store = openStore();
    store.beginGroup(QString::fromLatin1(kSettingsGroup));
    const TSettings &s = Settings();
    store.setValue(QStringLiteral("ShowReqFields"), boolText(s.ShowReqFields));
    store.setValue(QStringLiteral("ExternalFeedValidation"), boolText(s.ExternalFeedValidation));
    store.setValue(QStringLiteral("ValidatorURL"), s.ValidatorURL);
    store.setValue(QStringLiteral("FeedCheck/Rss"), boolText(s.CheckProfileRss));
    store.setValue(QStringLiteral("FeedCheck/Apple"), boolText(s.CheckProfileApple));
    store.setValue(QStringLiteral("FeedCheck/PodcastIndex"), boolText(s.CheckProfilePodcastIndex));
    store.setValue(QStringLiteral("ShowGridLines"), boolText(s.ShowGridLines));
    store.setValue(QStringLiteral("LVViewStyle"), QString::number(s.LVViewStyle));
    store.setValue(QStringLiteral("ShowWelcomeDialog"), boolText(s.ShowWelcomeDialog));
    store.setValue(QStringLiteral("Proxy/Use"), boolText(s.UseProxy));
    store.setValue(QStringLiteral("Proxy/BasicAuthentication"),
                   boolText(s.ProxyBasicAuthentication));
    store.setValue(QStringLiteral("Proxy/Host"), s.ProxyHost);
    store.setValue(QStringLiteral("Proxy/Port"), QString::number(s.ProxyPort));
    store.setValue(QStringLiteral("Proxy/Username"), s.ProxyUsername);
    store.setValue(QStringLiteral("Proxy/Password"), PasswordProtection::protect(s.ProxyPassword));
    store.setValue(QStringLiteral("DefaultFormat"), s.DefaultFormat);
    store.setValue(QStringLiteral("FeedTemplate"), s.FeedTemplate);
    store.setValue(QStringLiteral("ExtRecorder"), s.ExtRecorder);
    store.setValue(QStringLiteral("ExtPlayer"), s.ExtPlayer);
    store.setValue(QStringLiteral("NewEntryGUID"), boolText(s.NewEntryGUID));
    store.setValue(QStringLiteral("PublishPreview"),
                   QLatin1String(kPublishPreviewNames[static_cast<int>(s.PublishPreview)]));

    // If five files were stored and three are left, File3 and File4 would otherwise stay behind
    // and return at the next load.
    store.remove(QStringLiteral("MRUFiles"));
    const QStringList &recent = RecentFiles();
    for (int i = 0; i < recent.size(); ++i)
        store.setValue(QStringLiteral("MRUFiles/File%1").arg(i), recent.at(i));
    store.endGroup();
    // QSettings may hold changes back, so the write is forced here; a failure then shows in the
    // status while the caller can still be told.
    store.sync();
    if (store.status() != QSettings::NoError)
        throw std::runtime_error(
            QCoreApplication::translate(
                "Settings", "Die Einstellungen konnten nicht in \"%1\" geschrieben werden.")
                .arg(store.fileName())
                .toStdString());
}

void ApplySettings()
{
    const TSettings &s = Settings();
    // As before: a proxy switched off is not cleared here; it simply was never set.
    if (s.UseProxy)
        SetNetworkProxy(s.ProxyHost, s.ProxyPort, s.ProxyBasicAuthentication, s.ProxyUsername,
                        s.ProxyPassword);
    // Sent on each call, whether or not a value changed, so a slot must cope with values it
    // already has.
    emit SettingsEvents::instance().applied();
}
