// The info service: builds the addresses of the product news page and the update page on
// Orvanta's update server and keeps the small usage record that travels with them.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

/// One instance lives from main window creation to the end of the process. Its usage record
/// `IamDC` lies in the program's settings (Orvanta/Castrel, group "1.2" by default).
class TIamSystem
{
public:
    /// The product identifier this program sends.
    static constexpr const char *CastrelProductId = "CSTL1";

    /// settingsGroup is the group of the program's settings that holds `IamDC`.
    TIamSystem(const QString &productId, const QString &version, const QString &language,
               const QString &settingsGroup = QStringLiteral("1.2"));

    /// Records the run that ends now. Called on every attempt to close the main window; when
    /// a close is cancelled and tried again later, the run is still counted once, with its
    /// whole length. Answers false when the record could not be written; SaveError() then
    /// says why.
    bool EndRun();
    /// Why the usage record could not be written last time, empty when it was.
    QString SaveError() const { return m_saveError; }
    /// The address of the info page for this content id (the start page uses "news").
    QString GetInfoUrl(const QString &contentId) const;
    /// The address of the update page with the scrambled request.
    QString UpdateRequestUrl() const;
    /// Opens the update page in the user's browser; failures are shown over parent.
    void CheckForUpdates(QWidget *parent = nullptr) const;

    /// The request value sent to the update page: every character substituted through our
    /// table (see iam_system.cpp), then percent-encoded.
    static QByteArray ScrambleRequest(const QString &text);
    /// The usage record as stored and sent: count length, count, average length, average,
    /// first use.
    QString StatisticsText() const;

    /// Local wall-clock time as seconds since 1970-01-01 00:00, halves to even.
    static std::int64_t ProgramSeconds(const QDateTime &localTime);
    /// The language code sent to the servers; the English module turns it into "en".
    static QString InterfaceLanguage();

    /// Tests replace the clock; an empty function restores the real one.
    static void SetClockForTesting(std::function<QDateTime()> clock);
    /// Tests replace the browser; the function gets each address that would be opened.
    static void SetBrowserForTesting(std::function<void(const QString &)> browser);

    std::int32_t RunCount = 0;
    std::int32_t AverageRunSeconds = 0;
    QString ProductId;
    QString Version;
    QString ErrorFlag;
    std::int64_t FirstUseTime = 0;
    QString Language;
    std::int64_t RunStartTime = 0;
    QString RegistryPath;
    QString InfoUrl;
    QString UpdateUrl;

private:
    void LoadStatistics();
    void ResetStatistics();
    bool SaveStatistics();
    void AddRun(bool countRun);
    static std::int64_t Now();

    // What the record held before this run was first added to it, and what was written
    // then, so that a second EndRun of the same run replaces its first contribution.
    bool m_runRecorded = false;
    std::int32_t m_baseRunCount = 0;
    std::int32_t m_baseAverage = 0;
    std::int64_t m_baseFirstUse = 0;
    QString m_savedRecord;
    QString m_saveError;
};

/// Opens an address in the user's web browser and reports a failure in an error box over
/// parent with the two texts of the program's browser opening.
void IamOpenInBrowser(const QString &url, QWidget *parent);
