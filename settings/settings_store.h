// The user's settings: one record for the whole run, kept in QSettings under
// Orvanta/Castrel/1.2 with the value names of the Windows registry version.
#pragma once

#include <QString>
#include <QStringList>

struct TSettings
{
    bool ShowReqFields = false;
    bool ExternalFeedValidation = false;
    QString ValidatorURL = QStringLiteral("https://validator.w3.org/feed/check.cgi");
    bool ShowGridLines = true;
    int LVViewStyle = 3;
    QString DefaultFormat = QStringLiteral("RSS 2.0");
    QString FeedTemplate;
    QString ExtPlayer;
    QString ExtRecorder;
    bool UseProxy = false;
    bool ProxyBasicAuthentication = false;
    QString ProxyHost;
    QString ProxyUsername;
    QString ProxyPassword;
    int ProxyPort = 0;
    bool ShowWelcomeDialog = true;
};

/// The one settings record of the running program.
TSettings &Settings();
/// The recent-files list, most recent first.
QStringList &RecentFiles();
