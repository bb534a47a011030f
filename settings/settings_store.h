// The user's settings: one record for the whole run, kept in QSettings under
// Orvanta/Castrel/1.2 with the value names of the Windows registry version.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

/// When publishing to a server shows what changes for listeners in a dialog; otherwise a
/// line in the status bar tells it.
enum class PublishPreviewMode {
    Always,
    Risky, ///< only when something risky changes
    Never, ///< the server's copy is not read for it
};

struct TSettings
{
    bool ShowReqFields = false;
    bool ExternalFeedValidation = false;
    QString ValidatorURL = QStringLiteral("https://validator.w3.org/feed/check.cgi");
    // The rule sets of the built-in feed check ("Intern"); Apple Podcasts and the Podcast
    // Index apply to podcasts only.
    bool CheckProfileRss = true;
    bool CheckProfileApple = true;
    bool CheckProfilePodcastIndex = true;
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
    // A new entry gets a GUID (a UUID, not a link) as soon as it is made.
    bool NewEntryGUID = true;
    PublishPreviewMode PublishPreview = PublishPreviewMode::Risky;
    // The interface language chosen: empty follows the system, else "DEU" or "ENU". Kept
    // with the language overrides, which the shell reads and writes, not in this store.
    QString InterfaceLanguage;
};

/// The one settings record of the running program.
TSettings &Settings();
/// The recent-files list, most recent first.
QStringList &RecentFiles();

/// Reads the stored settings and the recent-files list, then ApplySettings.
void LoadSettings();
/// Writes the settings and the recent-files list; throws std::runtime_error with a
/// message for the user when the store cannot be written.
void SaveSettings();
/// Puts the settings into the running program: the proxy of the shared HTTP client,
/// then whoever listens to SettingsEvents::applied (main window, settings dialog).
void ApplySettings();

/// The organisation, application and group under which everything is stored.
inline constexpr const char *kSettingsOrganization = "Orvanta";
inline constexpr const char *kSettingsApplication = "Castrel";
inline constexpr const char *kSettingsGroup = "1.2";

/// Told when ApplySettings runs, so windows can take the record's values.
class SettingsEvents : public QObject
{
    Q_OBJECT
public:
    static SettingsEvents &instance();

signals:
    void applied();
    /// The user chose another interface language in the settings ("", "DEU", "ENU").
    void languageChosen(const QString &language);
};
