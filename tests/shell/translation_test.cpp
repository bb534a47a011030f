// The English language module: every text of the program translated, the built module in
// step with the translation, and windows that change language in place.
#include "preview/code_preview.h"
#include "settings/settings_dialog.h"
#include "shell/splash_screen.h"
#include "shell/startpage.h"
#include "tests/support/translation_check.h"
#include "webinfo/language_module.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWebEngineView>
#include <QXmlStreamReader>

namespace {

// Collects the markers %1 to %9 as a set, so neither order nor repetition counts: "%1 of %2" and
// "%2: %1" both give {%1, %2}. A translation may reorder its arguments but not drop one.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const auto &match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// A doubled && shows a plain ampersand, so it is removed first: "Save && Close" has no shortcut,
// "&Save" has one. The work is done on a copy because remove() changes the string it is called on.
bool hasMnemonic(const QString &text)
{
    return QString(text).remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

const QString Module = QStringLiteral(CASTREL_BIN_DIR "/castrel.EN");

} // namespace

// The tests fall into two groups: the first three compare the translation source with the
// program's sources and with the built module, the others load that module and look at windows,
// templates and pages. The loaded module is state of the whole process, so the tests depend on
// cleanup() to start in German.
class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test, including a failed one, so an English module never
    // reaches the next test.
    void cleanup() { UnloadLanguageModule(); }

    void everyMessageIsTranslated()
    {
        QString error;
        const QList<TsMessage> messages = readTs(TsFile, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty or cut-off file would pass the loop below without a single fault, so a minimum
        // number of messages is required.
        QVERIFY(messages.size() > 100);
        static const QRegularExpression german(QStringLiteral("[äöüÄÖÜß]"));
        QStringList faults;
        // Faults are gathered and reported together at the end. The chain names one fault per
        // message, the first that applies, so a message may turn up again with another fault once
        // the first is cured.
        for (const TsMessage &m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            if (!m.finished || m.translation.isEmpty())
                faults << QStringLiteral("untranslated: ") + where;
            else if (placeholders(m.source) != placeholders(m.translation))
                faults << QStringLiteral("placeholders differ: ") + where;
            else if (hasMnemonic(m.source) != hasMnemonic(m.translation))
                faults << QStringLiteral("keyboard shortcut lost: ") + where;
            else if (german.match(m.translation).hasMatch())
                faults << QStringLiteral("German letters left: ") + where;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Texts added to the sources since the last translation run come in unfinished.
    void translationCoversTheSources()
    {
        const QString script = QStringLiteral(CASTREL_SOURCE_DIR "/tools/update-translations.sh");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QStringLiteral("castrel_en.ts"));
        // The script updates the file it is given, so it works on a copy and the file in the
        // source tree stays as it is.
        QVERIFY(QFile::copy(TsFile, copy));
        QProcess lupdate;
        lupdate.start(QStringLiteral("/bin/sh"), {script, copy});
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        QString error;
        QStringList missing;
        // Messages the script has just added are unfinished in the copy, so each one listed here
        // is a text the real file does not have or has not finished.
        for (const TsMessage &m : readTs(copy, &error)) {
            if (!m.finished)
                missing << m.context + QStringLiteral(": ") + m.source;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral(
                                "not yet in castrel_en.ts (run tools/update-translations.sh):\n") +
                            missing.join(QLatin1Char('\n'))));
    }

    void builtModuleAnswersEveryMessage()
    {
        QTranslator module;
        // By default QTranslator appends .qm and, on a miss, shortens the name at dots and
        // underscores, so castrel.EN could end up as castrel. A separator that does not occur in
        // the name and an empty suffix make it open exactly this file.
        QVERIFY2(module.load(Module, QString(), QStringLiteral("\x01"), QStringLiteral("")),
                 qPrintable(Module));
        QString error;
        QStringList faults;
        for (const TsMessage &m : readTs(TsFile, &error)) {
            // The byte arrays get names because translate() takes bare pointers into them, which
            // have to stay valid for the whole call.
            const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(),
                             comment = m.comment.toUtf8();
            QString answer = module.translate(context.constData(), source.constData(),
                                              m.comment.isEmpty() ? nullptr : comment.constData());
            if (answer.isEmpty()) // left out of the module because it reads the same
                answer = m.source;
            if (answer != m.translation)
                faults << m.context + QStringLiteral(": ") + m.source;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void openStartPageTurnsEnglishAtOnce()
    {
        QMdiArea area;
        area.show();
        TfrmStartpage &page = *ShowStartPage(&area);
        QMdiSubWindow *window = area.subWindowList().value(0);
        QVERIFY(window);
        auto *view = qobject_cast<QWebEngineView *>(page.browser());
        // The page loads in the background, so the title is awaited. Seeing the German page first
        // gives the later switch to English something to prove.
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Willkommen bei Castrel"), 20000);
        QCOMPARE(page.windowTitle(), QStringLiteral("Startseite"));
        QVERIFY(TfrmStartpage::WelcomePagePath().endsWith(QLatin1String("/Iam/Welcome.html")));

        // The module beside this test program is the one beside the editor.
        QVERIFY(
            LoadLanguageModule(QStringLiteral("ENU"), QStringLiteral(CASTREL_BIN_DIR "/castrel")));
        // Loading the module does not by itself renew texts already on show. This call makes the
        // open windows fetch theirs again, so it has to come after the load.
        ReloadOpenWindows();
        QCOMPARE(page.windowTitle(), QStringLiteral("Start Page"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Start Page"));
        QCOMPARE(page.browser()->accessibleName(), QStringLiteral("Welcome page"));
        // The language code is itself a message: the source text "de" is translated as "en".
        QCOMPARE(QCoreApplication::translate("TIamSystem", "de"), QStringLiteral("en"));
        QVERIFY(TfrmStartpage::WelcomePagePath().endsWith(QLatin1String("/Iam/Welcome_en.html")));
        // The page on show follows the language too.
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Welcome to Castrel"), 20000);
    }

    void splashAndTemplatesAreEnglish()
    {
        UnloadLanguageModule();
        TSplashScreen splash;
        QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lblSubtitle"))->text(),
                 QStringLiteral("Feed-Editor 1.2"));
        QCOMPARE(TfrmCodePreview::templateNames(TfrmCodePreview::defaultTemplatesDir()),
                 (QStringList{"Klassisch", "Kompakt", "Modern"}));
        QVERIFY(
            LoadLanguageModule(QStringLiteral("ENU"), QStringLiteral(CASTREL_BIN_DIR "/castrel")));
        // The splash screen was built in German and needs this call. The template folder is simply
        // asked for again below, after the language has changed.
        ReloadOpenWindows();
        QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lblSubtitle"))->text(),
                 QStringLiteral("Feed Editor 1.2"));
        const QString templates = TfrmCodePreview::defaultTemplatesDir();
        QCOMPARE(TfrmCodePreview::templateNames(templates),
                 (QStringList{"Classic", "Compact", "Modern"}));
        // The templates' own texts are English too.
        for (const QString &name : TfrmCodePreview::templateNames(templates)) {
            // No slash is added here, so the folder's path has to end with one.
            QFile file(templates + name + QStringLiteral(".xsl"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const char *german : {"Einträge", "Zur Webseite", "Herunterladen", "lang=\"de\""})
                QVERIFY2(!text.contains(QString::fromUtf8(german)), german);
        }
        UnloadLanguageModule();
    }

    void settingsDialogIsEnglish()
    {
        QString error;
        const QList<TsMessage> messages = readTs(TsFile, &error);
        {
            // A counter-check in a scope of its own: if germanLeft() found nothing in a German
            // dialog, its empty result for the English one would mean nothing. The dialog is gone
            // before the module is loaded.
            TfrmSettings german;
            QVERIFY(!germanLeft(&german, messages).isEmpty()); // the check sees German
        }
        QVERIFY(
            LoadLanguageModule(QStringLiteral("ENU"), QStringLiteral(CASTREL_BIN_DIR "/castrel")));
        // Built after the module was loaded, so its texts are English from the start and
        // ReloadOpenWindows() is not needed.
        TfrmSettings dialog;
        dialog.SelectPage(QStringLiteral("tsGeneral"));
        dialog.show();
        // Makes sure that texts are collected at all; with none, the search for leftover German
        // would come out empty and pass.
        QVERIFY(windowTexts(&dialog).size() > 10);
        const QStringList left = germanLeft(&dialog, messages);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));

        const QString dir = qEnvironmentVariable("CASTREL_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            dialog.resize(dialog.sizeHint().expandedTo(dialog.size()));
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QVERIFY(dialog.grab().save(dir + QStringLiteral("/settings-general-en.png")));
        }
    }

    void englishWelcomePageShipsBesideTheGermanOne()
    {
        QVERIFY(
            LoadLanguageModule(QStringLiteral("EN"), QStringLiteral(CASTREL_BIN_DIR "/castrel")));
        // The page's file name is a message too, so the translation decides which file is opened.
        const QString english = QStringLiteral(CASTREL_BIN_DIR "/") +
                                QCoreApplication::translate("TfrmStartpage", "Iam/Welcome.html");
        QVERIFY2(QFileInfo::exists(english), qPrintable(english));
        QFile file(english);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray html = file.readAll();
        // The program reacts to these addresses only in this exact spelling, so a translated page
        // must carry them over unchanged. On failure the one that is absent is printed.
        for (const char *needed : {"action:onlinehelp", "action:checkupdates", "online:news"})
            QVERIFY2(html.contains(needed), needed);
    }
};

// The tests open the start page, so its schemes and the shared OpenGL contexts have to be set up
// before the QApplication exists; QTEST_MAIN alone would construct it first.
int main(int argc, char **argv)
{
    RegisterStartPageSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
