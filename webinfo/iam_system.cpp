#include "iam_system.h"

#include "base/browser.h"
#include "castrel_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {

std::function<QDateTime()> &clockHook()
{
    static std::function<QDateTime()> hook;
    return hook;
}

std::function<void(const QString &)> &browserHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

QString serverAddress()
{
    QString server = QStringLiteral(CASTREL_UPDATE_SERVER);
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server;
}

// The record is written with plain decimal digits; anything else (signs where none belong,
// spaces, letters, a field running past the end) makes it malformed.
bool parseDigits(QStringView text, bool allowMinus, qint64 &value)
{
    if (text.isEmpty())
        return false;
    qsizetype i = 0;
    if (allowMinus && text.front() == QLatin1Char('-'))
        i = 1;
    if (i == text.size())
        return false;
    for (qsizetype k = i; k < text.size(); ++k)
        if (!text[k].isDigit() || text[k].unicode() > 127)
            return false;
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok;
}

// Our substitution table for update requests. The server decodes with the same table:
// each of these 39 characters becomes the character at the same position in the second
// row; every other character, lower-case letters included, becomes the filler '_', which
// the table never produces.
constexpr char ScrambleFrom[] = "+-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char ScrambleTo[] = "K7IA8WMDYG6EH3CQJV5POL+SZ1RT.4X9NU2BF0-";
constexpr char ScrambleFiller = '_';
static_assert(sizeof(ScrambleFrom) == 40 && sizeof(ScrambleTo) == 40);

} // namespace

TIamSystem::TIamSystem(const QString &productId, const QString &version, const QString &language,
                       const QString &settingsGroup)
    : ProductId(productId), Version(version), Language(language), RegistryPath(settingsGroup),
      InfoUrl(serverAddress() + QStringLiteral("/iam/get.html")),
      UpdateUrl(serverAddress() + QStringLiteral("/update.html"))
{
    RunStartTime = Now();
    LoadStatistics();
}

std::int64_t TIamSystem::ProgramSeconds(const QDateTime &localTime)
{
    const QDateTime local = localTime.toLocalTime();
    // The wall-clock reading counts, not the instant: a local 12:00 is 12:00 after 1970-01-01.
    const qint64 days = local.date().toJulianDay() - QDate(1970, 1, 1).toJulianDay();
    const qint64 msecs = days * 86400000 + local.time().msecsSinceStartOfDay();
    qint64 seconds = msecs / 1000;
    qint64 rest = msecs % 1000;
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    if (rest > 500 || (rest == 500 && (seconds & 1) != 0))
        ++seconds;
    return seconds;
}

std::int64_t TIamSystem::Now()
{
    const auto &hook = clockHook();
    return ProgramSeconds(hook ? hook() : QDateTime::currentDateTime());
}

QString TIamSystem::InterfaceLanguage()
{
    //: Language code of the user interface, sent to the info and update pages.
    return QCoreApplication::translate("TIamSystem", "de");
}

void TIamSystem::SetClockForTesting(std::function<QDateTime()> clock)
{
    clockHook() = std::move(clock);
}

void TIamSystem::SetBrowserForTesting(std::function<void(const QString &)> browser)
{
    browserHook() = std::move(browser);
}

void TIamSystem::LoadStatistics()
{
    QSettings settings(QStringLiteral("Orvanta"), QStringLiteral("Castrel"));
    settings.beginGroup(RegistryPath);
    const QString record = settings.value(QStringLiteral("IamDC")).toString();
    if (record.isEmpty()) {
        ResetStatistics();
        return;
    }

    const QStringView text(record);
    qint64 countLength = 0, count = 0, averageLength = 0, average = 0, firstUse = 0;
    qsizetype pos = 0;
    auto take = [&](qsizetype length) {
        const QStringView part = text.mid(pos, length);
        pos += length;
        return part.size() == length ? part : QStringView();
    };
    const bool ok = parseDigits(take(1), false, countLength) &&
                    parseDigits(take(countLength), false, count) &&
                    parseDigits(take(1), false, averageLength) &&
                    parseDigits(take(averageLength), true, average) &&
                    parseDigits(text.mid(qMin(pos, text.size())), true, firstUse)
                    // A negative count would let AddRun divide by zero; an average beyond
                    // 32 bits cannot have been written by us.
                    && count <= INT32_MAX && average >= INT32_MIN && average <= INT32_MAX;
    if (!ok) {
        ResetStatistics();
        return;
    }
    RunCount = std::int32_t(count);
    AverageRunSeconds = std::int32_t(average);
    // Kept in 64 bits so that records written after 2038 still read back.
    FirstUseTime = firstUse;
}

void TIamSystem::ResetStatistics()
{
    RunCount = 0;
    AverageRunSeconds = 0;
    FirstUseTime = Now();
}

bool TIamSystem::SaveStatistics()
{
    QSettings settings(QStringLiteral("Orvanta"), QStringLiteral("Castrel"));
    settings.beginGroup(RegistryPath);
    const QString record = StatisticsText();
    settings.setValue(QStringLiteral("IamDC"), record);
    settings.endGroup();
    settings.sync();
    m_savedRecord = record;
    if (settings.status() == QSettings::NoError) {
        m_saveError.clear();
        return true;
    }
    m_saveError =
        QCoreApplication::translate("TIamSystem", "Die Nutzungsdaten konnten nicht in \"%1\" "
                                                  "geschrieben werden.")
            .arg(QDir::toNativeSeparators(settings.fileName()));
    return false;
}

void TIamSystem::AddRun(bool countRun)
{
    // 32-bit arithmetic on purpose, wrapping like the record's consumers expect; done on
    // unsigned values so that a wrap is defined behaviour.
    const auto now32 = std::uint32_t(std::uint64_t(Now()));
    const auto start32 = std::uint32_t(std::uint64_t(RunStartTime));
    const auto duration = std::int32_t(now32 - start32);
    const auto total = std::int32_t(std::uint32_t(RunCount) * std::uint32_t(AverageRunSeconds) +
                                    std::uint32_t(duration));
    const auto runs = std::int32_t(std::uint32_t(RunCount) + 1u);
    if (runs > 0)
        AverageRunSeconds = total / runs;
    if (countRun)
        RunCount = runs;
}

bool TIamSystem::EndRun()
{
    LoadStatistics();
    if (m_runRecorded && StatisticsText() == m_savedRecord) {
        // This run was recorded by an earlier, cancelled close: start again from the record
        // as it was before, so the run counts once with its whole length.
        RunCount = m_baseRunCount;
        AverageRunSeconds = m_baseAverage;
        FirstUseTime = m_baseFirstUse;
    } else {
        m_baseRunCount = RunCount;
        m_baseAverage = AverageRunSeconds;
        m_baseFirstUse = FirstUseTime;
    }
    AddRun(true);
    m_runRecorded = true;
    return SaveStatistics();
}

QString TIamSystem::StatisticsText() const
{
    const QString count = QString::number(RunCount);
    const QString average = QString::number(AverageRunSeconds);
    return QString::number(count.size()) + count + QString::number(average.size()) + average +
           QString::number(FirstUseTime);
}

QString TIamSystem::GetInfoUrl(const QString &contentId) const
{
    return InfoUrl + QStringLiteral("?productid=") + ProductId + QStringLiteral("&version=") +
           Version + QStringLiteral("&lang=") + Language + QStringLiteral("&contentid=") +
           contentId + QStringLiteral("&cs=") + StatisticsText() + QStringLiteral("&errorflag=") +
           ErrorFlag;
}

QByteArray TIamSystem::ScrambleRequest(const QString &text)
{
    QByteArray scrambled;
    scrambled.reserve(text.size());
    for (const QChar c : text) {
        char out = ScrambleFiller;
        if (c.unicode() < 128) {
            for (int i = 0; ScrambleFrom[i] != '\0'; ++i) {
                if (ScrambleFrom[i] == char(c.unicode())) {
                    out = ScrambleTo[i];
                    break;
                }
            }
        }
        scrambled.append(out);
    }
    return scrambled.toPercentEncoding();
}

QString TIamSystem::UpdateRequestUrl() const
{
    // Product, version and an empty third field, separated by plus signs.
    const QString request = ProductId + QLatin1Char('+') + Version + QLatin1Char('+');
    return UpdateUrl + QStringLiteral("?request=") + QString::fromLatin1(ScrambleRequest(request)) +
           QStringLiteral("&lang=") + Language;
}

void TIamSystem::CheckForUpdates(QWidget *parent) const
{
    IamOpenInBrowser(UpdateRequestUrl(), parent);
}

void IamOpenInBrowser(const QString &url, QWidget *parent)
{
    if (const auto &hook = browserHook()) {
        hook(url);
        return;
    }
    // The program's one way to the browser, with its two failure messages.
    OpenInBrowser(url, parent);
}
