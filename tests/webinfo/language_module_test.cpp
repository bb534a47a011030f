// Language modules: file names, lookup order, the overrides and the switch of open windows.
#include "webinfo/language_module.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the language module functions against real modules that lrelease compiles into a
// temporary directory. initTestCase points QSettings at that directory and puts two working
// modules and a broken one beside a small program file. The loaded module and the stored overrides
// outlive a test, so init clears both before each test function and data row. fileText asks the
// installed translation directly, while TranslatedWindow shows what an open window received
// through its LanguageChange event.
QString lrelease()
{
    const QString qtBin = QLibraryInfo::path(QLibraryInfo::BinariesPath);
    for (const QString &name : {QStringLiteral("lrelease"), QStringLiteral("lrelease6")}) {
        const QString found = QStandardPaths::findExecutable(name, {qtBin});
        if (!found.isEmpty())
            return found;
    }
    return QStandardPaths::findExecutable(QStringLiteral("lrelease"));
}

// Builds a module that translates "Datei" in the context "Window" to the given text.
bool makeModule(const QString &fileName, const QString &fileText)
{
    const QString ts = fileName + QStringLiteral(".ts");
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" "
                   "language=\"en_US\"><context><name>Window</name><message><source>Datei</source>"
                   "<translation>%1</translation></message></context></TS>")
                   .arg(fileText)
                   .toUtf8());
    // Closing writes out the buffered text; lrelease is another process and could otherwise read
    // an incomplete file.
    file.close();
    QProcess process;
    // -qm names the output explicitly, because the module ends in .ENU or .EN and not in Qt's
    // usual .qm.
    process.start(lrelease(), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), fileName});
    return process.waitForFinished(30000) && process.exitCode() == 0 && QFile::exists(fileName);
}

// translate returns the source text when no installed translator knows it. The result "Datei"
// therefore stands for the program's own German texts as well as for no module being loaded.
QString fileText()
{
    return QCoreApplication::translate("Window", "Datei");
}

// A window that sets its texts the way the program's windows do.
class TranslatedWindow : public QLabel
{
public:
    int changes = 0;
    TranslatedWindow() { retranslate(); }

protected:
    // A label keeps the string it was given, so a new translator alone changes nothing on screen.
    // The text has to be looked up again when Qt announces the change with LanguageChange.
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            ++changes;
            retranslate();
        }
        QLabel::changeEvent(event);
    }

private:
    void retranslate() { setText(fileText()); }
};

} // namespace

class LanguageModuleTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Full path of the program file, set in initTestCase. It is both the base of the module names
    // and the key under which an override is stored.
    QString m_program;

    // Writes the override of one scope directly, past the functions under test. A null value
    // removes the key, while an empty but non-null string would be stored as a value.
    void setOverride(QSettings::Scope scope, const QString &value)
    {
        // The destructor writes pending changes to disk, so the value is in the file when this
        // method returns.
        QSettings settings(QSettings::NativeFormat, scope, QStringLiteral("Orvanta"),
                           QStringLiteral("Locales"));
        settings.setFallbacksEnabled(false);
        settings.beginGroup(QStringLiteral("LocaleOverride"));
        if (value.isNull())
            settings.remove(m_program);
        else
            settings.setValue(m_program, value);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!lrelease().isEmpty(),
                 "lrelease (qt6-l10n-tools) is needed to build test modules");
        QDir(m_dir.path()).mkpath(QStringLiteral("user"));
        QDir(m_dir.path()).mkpath(QStringLiteral("machine"));
        QDir(m_dir.path()).mkpath(QStringLiteral("opt/castrel-1.2"));
        // setPath affects only QSettings objects created later, so both scopes are redirected
        // before the first override is written. Without this the tests would change the real
        // settings of the user and the machine.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           m_dir.filePath(QStringLiteral("user")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           m_dir.filePath(QStringLiteral("machine")));
        // The folder name contains a dot. Cutting at the last dot of the whole path would turn
        // opt/castrel-1.2/castrel into opt/castrel-1, and the modules would be missed.
        m_program = m_dir.filePath(QStringLiteral("opt/castrel-1.2/castrel"));
        QFile program(m_program);
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        QVERIFY(makeModule(m_program + QStringLiteral(".ENU"), QStringLiteral("File (US)")));
        QVERIFY(makeModule(m_program + QStringLiteral(".EN"), QStringLiteral("File")));
        // This file exists under the exact name for en_AU but holds no translations, which lets
        // the lookup meet a candidate that cannot be loaded.
        QFile broken(m_program + QStringLiteral(".ENA"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a module");
    }

    void init()
    {
        UnloadLanguageModule();
        setOverride(QSettings::UserScope, QString());
        setOverride(QSettings::SystemScope, QString());
    }

    void cleanupTestCase() { UnloadLanguageModule(); }

    // The rows show that the territory counts and not just the language: en_US, en_GB and en_AU
    // give ENU, ENG and ENA. The C locale gives an empty abbreviation.
    void abbreviations_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("abbreviation");
        QTest::newRow("English, US") << "en_US"
                                     << "ENU";
        QTest::newRow("English, GB") << "en_GB"
                                     << "ENG";
        QTest::newRow("English, AU") << "en_AU"
                                     << "ENA";
        QTest::newRow("German at home") << "de_DE"
                                        << "DEU";
        QTest::newRow("German, Austria") << "de_AT"
                                         << "DEA";
        QTest::newRow("French at home") << "fr_FR"
                                        << "FRA";
        QTest::newRow("C locale") << "C"
                                  << "";
    }
    void abbreviations()
    {
        QFETCH(QString, locale);
        QFETCH(QString, abbreviation);
        QCOMPARE(LocaleAbbreviation(QLocale(locale)), abbreviation);
    }

    void moduleFileNames_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<QStringList>("candidates");
        QTest::newRow("no extension: appended")
            << "/usr/bin/castrel"
            << "ENU" << QStringList{"/usr/bin/castrel.ENU", "/usr/bin/castrel.EN"};
        QTest::newRow("extension replaced")
            << "C:/Programme/Castrel/Castrel.exe"
            << "ENU"
            << QStringList{"C:/Programme/Castrel/Castrel.ENU", "C:/Programme/Castrel/Castrel.EN"};
        QTest::newRow("dot in a folder is no extension")
            << "/opt/castrel-1.2/castrel"
            << "ENG" << QStringList{"/opt/castrel-1.2/castrel.ENG", "/opt/castrel-1.2/castrel.EN"};
        QTest::newRow("lower case abbreviation")
            << "/usr/bin/castrel"
            << "enu" << QStringList{"/usr/bin/castrel.ENU", "/usr/bin/castrel.EN"};
        // Here the three-letter and the two-letter step would give the same name, so it appears
        // only once; the empty abbreviation in the next row gives no names.
        QTest::newRow("two letters only") << "/usr/bin/castrel"
                                          << "EN" << QStringList{"/usr/bin/castrel.EN"};
        QTest::newRow("no abbreviation") << "/usr/bin/castrel"
                                         << "" << QStringList{};
    }
    void moduleFileNames()
    {
        QFETCH(QString, program);
        QFETCH(QString, abbreviation);
        QFETCH(QStringList, candidates);
        QCOMPARE(LanguageModuleCandidates(program, abbreviation), candidates);
    }

    void lookupTriesThreeLettersThenTwo_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("text");
        QTest::newRow("own module first") << "en_US"
                                          << ".ENU"
                                          << "File (US)";
        QTest::newRow("two-letter fallback") << "en_GB"
                                             << ".EN"
                                             << "File";
        // en_AU has the abbreviation ENA. castrel.ENA exists but does not load, so the search goes
        // on to castrel.EN instead of giving up.
        QTest::newRow("unreadable module skipped") << "en_AU"
                                                   << ".EN"
                                                   << "File";
        QTest::newRow("no module: own texts") << "fr_FR"
                                              << ""
                                              << "Datei";
    }
    void lookupTriesThreeLettersThenTwo()
    {
        QFETCH(QString, locale);
        QFETCH(QString, module);
        QFETCH(QString, text);
        QCOMPARE(LoadLanguageModule(QLocale(locale), m_program), !module.isEmpty());
        QCOMPARE(CurrentLanguageModule(), module.isEmpty() ? QString() : m_program + module);
        QCOMPARE(fileText(), text);
    }

    // There is neither a castrel.FRA nor a castrel.FR. The failed call must leave ENU installed,
    // or the interface would lose its texts for a language it cannot show.
    void failedLoadKeepsTheModuleInUse()
    {
        QVERIFY(LoadLanguageModule(QStringLiteral("ENU"), m_program));
        QVERIFY(!LoadLanguageModule(QStringLiteral("FRA"), m_program));
        QCOMPARE(fileText(), QStringLiteral("File (US)"));
        UnloadLanguageModule();
        QCOMPARE(fileText(), QStringLiteral("Datei"));
    }

    void machineEnglishIsCopiedToTheUserOnce_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("userBefore");
        QTest::addColumn<QString>("userAfter");
        QTest::addColumn<QString>("text");
        QTest::newRow("machine ENU, no user value") << "ENU" << QString() << "ENU"
                                                    << "File (US)";
        QTest::newRow("user value kept") << "ENU"
                                         << "DEU"
                                         << "DEU"
                                         << "Datei";
        // The expected "Datei" shows that the check loads the module only together with the copy.
        // An ENU the user already has is left for ApplyStartupLanguage to act on.
        QTest::newRow("user's own ENU kept") << "ENU"
                                             << "ENU"
                                             << "ENU"
                                             << "Datei";
        // The machine value is compared exactly here, in contrast to the startup lookup, where enu
        // in the user's override still finds castrel.ENU.
        QTest::newRow("lower-case enu ignored") << "enu" << QString() << QString() << "Datei";
        QTest::newRow("other language ignored") << "FRA" << QString() << QString() << "Datei";
        QTest::newRow("no machine value") << QString() << QString() << QString() << "Datei";
    }
    void machineEnglishIsCopiedToTheUserOnce()
    {
        QFETCH(QString, machine);
        QFETCH(QString, userBefore);
        QFETCH(QString, userAfter);
        QFETCH(QString, text);
        setOverride(QSettings::SystemScope, machine);
        setOverride(QSettings::UserScope, userBefore);
        TranslatedWindow window;
        window.show();
        // No events are processed between this call and the comparison of the window's text, so
        // the LanguageChange event has to be delivered inside the call.
        CheckLanguageOverride(m_program);
        QCOMPARE(UserLanguageOverride(m_program), userAfter);
        QCOMPARE(MachineLanguageOverride(m_program), machine.isNull() ? QString() : machine);
        // The open window changed at once, not at the next turn of the event loop.
        QCOMPARE(window.text(), text);
    }

    void startupChoiceOrder_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("user override first") << "ENU" << QString() << "de_DE"
                                             << "File (US)";
        // DEU has no module file but still ends the search, because German is the language of the
        // program's own texts. Compare FRA in the last row, which also has no file and lets the
        // locale en_US decide.
        QTest::newRow("user German beats machine English") << "DEU"
                                                           << "ENU"
                                                           << "en_US"
                                                           << "Datei";
        QTest::newRow("machine override next") << QString() << "ENU"
                                               << "de_DE"
                                               << "File (US)";
        QTest::newRow("user's language last") << QString() << QString() << "en_GB"
                                              << "File";
        QTest::newRow("German user, no module") << QString() << QString() << "de_DE"
                                                << "Datei";
        QTest::newRow("lower-case override still finds the file") << "enu" << QString() << "de_DE"
                                                                  << "File (US)";
        QTest::newRow("override without module, then locale") << "FRA" << QString() << "en_US"
                                                              << "File (US)";
    }
    void startupChoiceOrder()
    {
        QFETCH(QString, user);
        QFETCH(QString, machine);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        setOverride(QSettings::UserScope, user);
        setOverride(QSettings::SystemScope, machine);
        ApplyStartupLanguage(m_program, QLocale(locale));
        QCOMPARE(fileText(), text);
        // Qt's own texts (file dialogs, standard buttons) and the web engine's pages
        // follow the interface language.
        const bool german = text == QLatin1String("Datei");
        // The English texts are the sources in Qt's own code, so a German catalogue left installed
        // in an English row would show up here.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 german ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 german ? QStringLiteral("Suchen in:") : QStringLiteral("Look in:"));
        // The preset value already has a --lang between two other switches. The expected result
        // drops that one, keeps the others in order and appends the new one, so that just one
        // --lang remains.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --lang=fr --no-sandbox");
        // Takes no language argument, so it works from what ApplyStartupLanguage has set up and
        // must be called after it.
        SetEngineLanguage();
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
                 german ? QByteArray("--disable-gpu --no-sandbox --lang=de")
                        : QByteArray("--disable-gpu --no-sandbox --lang=en"));
    }

    // The choice in the settings: the open windows switch at once, and the choice is the
    // user's override, read back for the dialog.
    void settingsChoiceSwitchesAtOnce_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("systemText");
        QTest::newRow("German system") << QString() << "de_DE"
                                       << "Datei";
        QTest::newRow("English system") << QString() << "en_US"
                                        << "File (US)";
        QTest::newRow("machine says English") << "ENU"
                                              << "de_DE"
                                              << "File (US)";
    }
    void settingsChoiceSwitchesAtOnce()
    {
        QFETCH(QString, machine);
        QFETCH(QString, locale);
        QFETCH(QString, systemText);
        setOverride(QSettings::SystemScope, machine);
        TranslatedWindow window;
        window.show();
        // The order matters: ENU comes twice so that both directions are switched, and the empty
        // choice follows an explicit ENU that it has to remove. A null text stands for systemText.
        const struct
        {
            const char *choice;
            const char *text;
        } steps[] = {{"ENU", "File (US)"}, {"DEU", "Datei"}, {"ENU", "File (US)"}, {"", nullptr}};
        for (const auto &step : steps) {
            const QString choice = QLatin1String(step.choice);
            ChooseInterfaceLanguage(choice, m_program, QLocale(locale));
            const QString expected = step.text ? QLatin1String(step.text) : systemText;
            QCOMPARE(window.text(), expected);
            QCOMPARE(InterfaceLanguageChoice(m_program), choice);
            QCOMPARE(UserLanguageOverride(m_program), choice);
            // The next start comes up the same way.
            UnloadLanguageModule();
            // After the unload only the stored settings and the locale can bring the language
            // back, which shows that the choice was saved and not just applied.
            ApplyStartupLanguage(m_program, QLocale(locale));
            QCOMPARE(fileText(), expected);
        }
        QCOMPARE(MachineLanguageOverride(m_program), machine); // never written
    }

    void overrideKeysLiveInTheOrvantaLocalesFiles()
    {
        setOverride(QSettings::SystemScope, QStringLiteral("ENU"));
        CheckLanguageOverride(m_program);
        QFile user(m_dir.filePath(QStringLiteral("user/Orvanta/Locales.conf")));
        QVERIFY(user.open(QIODevice::ReadOnly));
        const QByteArray content = user.readAll();
        QVERIFY2(content.contains("[LocaleOverride]"), content.constData());
        // In its INI files QSettings writes the slash of a key as a backslash, so the path's end
        // castrel-1.2/castrel appears as castrel-1.2\castrel.
        QVERIFY2(content.contains("castrel-1.2\\castrel=ENU"), content.constData());
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("machine/Orvanta/Locales.conf"))));
    }
};

QTEST_MAIN(LanguageModuleTest)
#include "language_module_test.moc"
