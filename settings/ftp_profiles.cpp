#include "ftp_profiles.h"

#include "password_protection.h"
#include "settings_store.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

using castrel::TransferProtocol;

namespace {

QSettings openStore()
{
    return QSettings(QString::fromLatin1(kSettingsOrganization),
                     QString::fromLatin1(kSettingsApplication));
}

QString profilesGroup()
{
    return QString::fromLatin1(kSettingsGroup) + QStringLiteral("/FTPProfiles");
}

TransferProtocol protocolFrom(const QString &text)
{
    if (text.compare(QLatin1String("sftp"), Qt::CaseInsensitive) == 0)
        return TransferProtocol::Sftp;
    if (text.compare(QLatin1String("ftps"), Qt::CaseInsensitive) == 0)
        return TransferProtocol::Ftps;
    return TransferProtocol::Ftp;
}

void checkWritten(QSettings &store)
{
    store.sync();
    if (store.status() != QSettings::NoError)
        throw std::runtime_error(
            QCoreApplication::translate(
                "Settings", "Die Einstellungen konnten nicht in \"%1\" geschrieben werden.")
                .arg(store.fileName())
                .toStdString());
}

} // namespace

QString ProtocolText(TransferProtocol protocol)
{
    return QString::fromStdString(castrel::ProtocolScheme(protocol)).toUpper();
}

castrel::TransferServer FtpProfile::Server() const
{
    castrel::TransferServer server;
    server.protocol = Protocol;
    server.host = Host.trimmed().toStdString();
    server.port = Port;
    server.user = User.toStdString();
    server.password = Password.toStdString();
    server.passive = Passive;
    server.acceptedFingerprint = AcceptedFingerprint.toStdString();
    if (Protocol == TransferProtocol::Sftp) {
        server.keyFile = QDir::fromNativeSeparators(KeyFile.trimmed()).toStdString();
        const QString knownHosts = QDir::homePath() + QStringLiteral("/.ssh/known_hosts");
        if (QFileInfo(knownHosts).isFile())
            server.knownHostsFile = QFile::encodeName(knownHosts).toStdString();
    }
    return server;
}

QString FtpProfile::DisplayText() const
{
    return QStringLiteral("%1 (%2://%3)")
        .arg(Name, ProtocolText(Protocol).toLower(), Host.trimmed());
}

QList<FtpProfile> LoadFtpProfiles()
{
    QSettings store = openStore();
    QList<FtpProfile> profiles;
    const int count = store.beginReadArray(profilesGroup());
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        FtpProfile p;
        p.Name = store.value(QStringLiteral("Name")).toString();
        p.Protocol = protocolFrom(store.value(QStringLiteral("Protocol")).toString());
        p.Host = store.value(QStringLiteral("Host")).toString();
        bool ok = false;
        const int port = store.value(QStringLiteral("Port")).toString().toInt(&ok, 10);
        p.Port = ok && port > 0 && port <= 65535 ? port : castrel::DefaultPort(p.Protocol);
        p.User = store.value(QStringLiteral("User")).toString();
        p.Password =
            PasswordProtection::unprotect(store.value(QStringLiteral("Password")).toString());
        p.KeyFile = store.value(QStringLiteral("KeyFile")).toString();
        p.FeedFolder = store.value(QStringLiteral("FeedFolder")).toString();
        p.MediaFolder = store.value(QStringLiteral("MediaFolder")).toString();
        p.MediaURL = store.value(QStringLiteral("MediaURL")).toString();
        p.Passive = store.value(QStringLiteral("Passive"), QStringLiteral("1")).toString() !=
                    QLatin1String("0");
        p.AcceptedFingerprint = store.value(QStringLiteral("AcceptedFingerprint")).toString();
        p.NotifyPodcastIndex =
            store.value(QStringLiteral("NotifyPodcastIndex"), QStringLiteral("0")).toString() ==
            QLatin1String("1");
        if (!p.Name.isEmpty())
            profiles << p;
    }
    store.endArray();
    return profiles;
}

void SaveFtpProfiles(const QList<FtpProfile> &profiles)
{
    QSettings store = openStore();
    store.remove(profilesGroup());
    store.beginWriteArray(profilesGroup(), static_cast<int>(profiles.size()));
    for (int i = 0; i < profiles.size(); ++i) {
        const FtpProfile &p = profiles.at(i);
        store.setArrayIndex(i);
        store.setValue(QStringLiteral("Name"), p.Name);
        store.setValue(QStringLiteral("Protocol"), ProtocolText(p.Protocol).toLower());
        store.setValue(QStringLiteral("Host"), p.Host);
        store.setValue(QStringLiteral("Port"), QString::number(p.Port));
        store.setValue(QStringLiteral("User"), p.User);
        store.setValue(QStringLiteral("Password"), PasswordProtection::protect(p.Password));
        store.setValue(QStringLiteral("KeyFile"), p.KeyFile);
        store.setValue(QStringLiteral("FeedFolder"), p.FeedFolder);
        store.setValue(QStringLiteral("MediaFolder"), p.MediaFolder);
        store.setValue(QStringLiteral("MediaURL"), p.MediaURL);
        store.setValue(QStringLiteral("Passive"),
                       p.Passive ? QStringLiteral("1") : QStringLiteral("0"));
        store.setValue(QStringLiteral("AcceptedFingerprint"), p.AcceptedFingerprint);
        store.setValue(QStringLiteral("NotifyPodcastIndex"),
                       p.NotifyPodcastIndex ? QStringLiteral("1") : QStringLiteral("0"));
    }
    store.endArray();
    checkWritten(store);
}

std::optional<FtpProfile> FindFtpProfile(const QString &name)
{
    for (const FtpProfile &p : LoadFtpProfiles()) {
        if (p.Name == name)
            return p;
    }
    return std::nullopt;
}

void UpdateFtpProfile(const FtpProfile &profile)
{
    QList<FtpProfile> profiles = LoadFtpProfiles();
    for (FtpProfile &p : profiles) {
        if (p.Name == profile.Name)
            p = profile;
    }
    SaveFtpProfiles(profiles);
}

QString LastFtpProfile()
{
    return openStore()
        .value(QString::fromLatin1(kSettingsGroup) + QStringLiteral("/LastFTPProfile"))
        .toString();
}

void SetLastFtpProfile(const QString &name)
{
    QSettings store = openStore();
    store.setValue(QString::fromLatin1(kSettingsGroup) + QStringLiteral("/LastFTPProfile"), name);
}

void FillFtpProfileBox(QComboBox *box, const QList<FtpProfile> &profiles, const QString &select)
{
    const QSignalBlocker block(box);
    box->clear();
    int index = profiles.isEmpty() ? -1 : 0;
    for (int i = 0; i < profiles.size(); ++i) {
        box->addItem(profiles.at(i).DisplayText(), profiles.at(i).Name);
        if (profiles.at(i).Name == select)
            index = i;
    }
    box->setCurrentIndex(index);
}

const FtpProfile &ChosenFtpProfile(const QComboBox *box, const QList<FtpProfile> &profiles)
{
    static const FtpProfile none;
    const int index = box->currentIndex();
    return index >= 0 && index < profiles.size() ? profiles.at(index) : none;
}
