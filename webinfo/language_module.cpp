#include "language_module.h"

#include "base/app_paths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace {

const QString OverrideOrganization = QStringLiteral("Orvanta");
const QString OverrideApplication = QStringLiteral("Locales");
const QString OverrideGroup = QStringLiteral("LocaleOverride");
// A module holds texts only; anything bigger than this is not one of ours.
constexpr qint64 MaxModuleSize = 64 * 1024 * 1024;

// A translator that owns the bytes it was loaded from: QTranslator reads them in place.
class TLanguageModule : public QTranslator
{
public:
    bool loadFile(const QString &fileName)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly) || file.size() > MaxModuleSize)
            return false;
        m_data = file.readAll();
        if (!load(reinterpret_cast<const uchar *>(m_data.constData()), int(m_data.size())))
            return false;
        m_fileName = fileName;
        return true;
    }
    QString fileName() const { return m_fileName; }

private:
    QByteArray m_data;
    QString m_fileName;
};

std::unique_ptr<QTranslator> &currentModule()
{
    static std::unique_ptr<QTranslator> module;
    return module;
}

QString programPathOr(const QString &programPath)
{
    return programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath;
}

// The modules lie with the program's other shipped files (beside it in the build tree,
// in <prefix>/share/castrel once installed) and keep the program file's name.
QString modulePathOr(const QString &programPath)
{
    if (!programPath.isEmpty())
        return programPath;
    return AppDataDir() + QLatin1Char('/') +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString overrideValue(QSettings::Scope scope, const QString &programPath)
{
    QSettings settings(QSettings::NativeFormat, scope, OverrideOrganization, OverrideApplication);
    // The user's file must not answer with the machine's value.
    settings.setFallbacksEnabled(false);
    settings.beginGroup(OverrideGroup);
    return settings.value(programPathOr(programPath)).toString();
}

// German is the program's own language: asking for it means using no module at all.
bool isProgramLanguage(const QString &abbreviation)
{
    return abbreviation.left(2).compare(QLatin1String("DE"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString LocaleAbbreviation(const QLocale &locale)
{
    const QLocale::Language language = locale.language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return {};
    const QString two = QLocale::languageToCode(language, QLocale::ISO639Part1).toUpper();
    if (two.size() != 2)
        return {};
    // English keeps the country letter also at home: en_US is "ENU", as on Windows.
    if (language != QLocale::English && locale.territory() == QLocale(language).territory()) {
        const QString three = QLocale::languageToCode(language, QLocale::ISO639Part2T).toUpper();
        if (three.size() == 3)
            return three;
    }
    const QString territory = QLocale::territoryToCode(locale.territory());
    return territory.isEmpty() ? two : two + territory.left(1).toUpper();
}

QStringList LanguageModuleCandidates(const QString &programPath, const QString &abbreviation)
{
    const QString abbr = abbreviation.trimmed().toUpper();
    if (abbr.isEmpty() || programPath.isEmpty())
        return {};
    // Only the file name's own extension is replaced; a dot in a folder name is no
    // extension, and a program without one (as on Linux) gets the abbreviation appended.
    const QFileInfo info(programPath);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString base = programPath;
    if (dot > 0)
        base.chop(name.size() - dot);
    QStringList candidates{base + QLatin1Char('.') + abbr};
    if (abbr.size() > 2)
        candidates << base + QLatin1Char('.') + abbr.left(2);
    return candidates;
}

bool LoadLanguageModule(const QString &abbreviation, const QString &programPath)
{
    for (const QString &candidate :
         LanguageModuleCandidates(modulePathOr(programPath), abbreviation)) {
        auto module = std::make_unique<TLanguageModule>();
        if (module->loadFile(candidate)) {
            SwapResourceModule(module.release());
            return true;
        }
    }
    return false;
}

bool LoadLanguageModule(const QLocale &locale, const QString &programPath)
{
    return LoadLanguageModule(LocaleAbbreviation(locale), programPath);
}

namespace {

// Qt's own texts (file dialogs, standard buttons, context menus) in the interface language.
void updateQtTranslations()
{
    static std::unique_ptr<QTranslator> qt;
    if (qt) {
        QCoreApplication::removeTranslator(qt.get());
        qt.reset();
    }
    const QString language = InterfaceLanguageCode();
    if (language == QLatin1String("en"))
        return; // Qt's texts are English already
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qt_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qt = std::move(translator);
        QCoreApplication::installTranslator(qt.get());
    }
}

} // namespace

QString InterfaceLanguageCode()
{
    const QString module = CurrentLanguageModule();
    if (module.isEmpty())
        return QStringLiteral("de");
    return QFileInfo(module).suffix().left(2).toLower();
}

void SetEngineLanguage()
{
    // The engine takes its language from its command line, read when the first web view
    // is made; without it, it follows the system and not the interface.
    QStringList flags = QString::fromLocal8Bit(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"))
                            .split(u' ', Qt::SkipEmptyParts);
    flags.removeIf([](const QString &flag) { return flag.startsWith(QLatin1String("--lang=")); });
    flags << QStringLiteral("--lang=") + InterfaceLanguageCode();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.join(u' ').toLocal8Bit());
}

QTranslator *SwapResourceModule(QTranslator *module)
{
    auto &current = currentModule();
    if (current)
        QCoreApplication::removeTranslator(current.get());
    current.reset(module);
    // Installing sends the language-change event through every open window.
    if (module)
        QCoreApplication::installTranslator(module);
    updateQtTranslations();
    return module;
}

QString CurrentLanguageModule()
{
    const auto *module = dynamic_cast<const TLanguageModule *>(currentModule().get());
    return module ? module->fileName() : QString();
}

void UnloadLanguageModule()
{
    SwapResourceModule(nullptr);
}

void ReloadOpenWindows()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &event);
    }
}

QString MachineLanguageOverride(const QString &programPath)
{
    return overrideValue(QSettings::SystemScope, programPath);
}

QString UserLanguageOverride(const QString &programPath)
{
    return overrideValue(QSettings::UserScope, programPath);
}

namespace {

// The user's override, else the machine's, else the system's language; German, or a
// language without a module, is the program's own texts.
void applyChosenLanguage(const QString &programPath, const QLocale &systemLocale)
{
    QString chosen = UserLanguageOverride(programPath);
    if (chosen.isEmpty())
        chosen = MachineLanguageOverride(programPath);
    const bool loaded = [&] {
        if (!chosen.isEmpty()) {
            if (isProgramLanguage(chosen))
                return false;
            if (LoadLanguageModule(chosen, programPath))
                return true;
        }
        const QString own = LocaleAbbreviation(systemLocale);
        return !own.isEmpty() && !isProgramLanguage(own) && LoadLanguageModule(own, programPath);
    }();
    if (loaded)
        return; // the swap loaded Qt's own texts for it
    if (!CurrentLanguageModule().isEmpty())
        UnloadLanguageModule();
    else
        updateQtTranslations();
}

} // namespace

void ApplyStartupLanguage(const QString &programPath, const QLocale &systemLocale)
{
    applyChosenLanguage(programPath, systemLocale);
}

QString InterfaceLanguageChoice(const QString &programPath)
{
    const QString chosen = UserLanguageOverride(programPath).trimmed();
    if (isProgramLanguage(chosen))
        return QStringLiteral("DEU");
    if (chosen.left(2).compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ENU");
    return {};
}

void ChooseInterfaceLanguage(const QString &abbreviation, const QString &programPath,
                             const QLocale &systemLocale)
{
    QSettings user(QSettings::NativeFormat, QSettings::UserScope, OverrideOrganization,
                   OverrideApplication);
    user.setFallbacksEnabled(false);
    user.beginGroup(OverrideGroup);
    if (abbreviation.isEmpty())
        user.remove(programPathOr(programPath));
    else
        user.setValue(programPathOr(programPath), abbreviation);
    user.endGroup();
    user.sync();
    applyChosenLanguage(programPath, systemLocale);
    ReloadOpenWindows();
}

void CheckLanguageOverride(const QString &programPath)
{
    const QString path = programPathOr(programPath);
    if (MachineLanguageOverride(path) != QLatin1String("ENU"))
        return;
    QSettings user(QSettings::NativeFormat, QSettings::UserScope, OverrideOrganization,
                   OverrideApplication);
    user.setFallbacksEnabled(false);
    if (!user.isWritable())
        return;
    user.beginGroup(OverrideGroup);
    if (user.contains(path))
        return;
    user.setValue(path, QStringLiteral("ENU"));
    user.sync();
    // The key names the program file; the module is looked for where the modules lie.
    if (LoadLanguageModule(QLocale(QLocale::English, QLocale::UnitedStates), programPath))
        ReloadOpenWindows();
}
