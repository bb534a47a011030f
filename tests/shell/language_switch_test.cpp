// Switching to the English module while the program's windows are open: every window turns
// English at once, and what the windows show of the document stays as it was.
#include "shell_test_support.h"
#include "tests/support/translation_check.h"

#include "editor/editor.h"
#include "editor/sheet_import_dialog.h"
#include "entry/calc.h"
#include "entry/hyperlink_dialog.h"
#include "entry/item_editor.h"
#include "entry/upload_assistant.h"
#include "preview/code_preview.h"
#include "settings/ftp_profiles_dialog.h"
#include "settings/settings_dialog.h"
#include "shell/about_dialog.h"
#include "shell/open_from_ftp_dialog.h"
#include "shell/save_to_ftp_dialog.h"
#include "shell/splash_screen.h"
#include "webinfo/language_module.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// The path of the built program, from which the tests load the language module.
const QString Program = QStringLiteral(CASTREL_BIN_DIR "/castrel");

} // namespace

// Opens the windows in German, loads the English module and compares what they show before and
// after. The list of messages read in initTestCase() is what tells a leftover German text from any
// other. The first test covers all windows with a saved podcast, the second a new document with
// typed texts.
class LanguageSwitchTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void initTestCase();
    void cleanup();
    void open_windows_turn_english_at_once();
    void untitled_caption_and_typed_texts();

private:
    void switchToEnglish();
    void verifyEnglish(QWidget *window, const char *name);

    // Shared by both tests and kept until the object is destroyed, unlike a folder made anew for
    // each test.
    QTemporaryDir m_scratch;
    // Read once and only looked at afterwards. Were it empty, no German text could be recognised,
    // hence the check for a reading error.
    QList<TsMessage> m_messages;
};

void LanguageSwitchTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    // Has to come before the first use of Settings() on the next line.
    usePrivateSettings(m_scratch.filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    QString error;
    m_messages = readTs(TsFile, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Runs after a failed test too. The module is loaded for the whole process, and the next test
// expects to start in German.
void LanguageSwitchTest::cleanup()
{
    UnloadLanguageModule();
    QApplication::processEvents();
}

void LanguageSwitchTest::switchToEnglish()
{
    // The way the program switches: load the module, then tell every open window.
    QVERIFY(LoadLanguageModule(QStringLiteral("ENU"), Program));
    ReloadOpenWindows();
    // Updates that the windows have only queued must be done before their texts are compared.
    QApplication::processEvents();
}

// Passes only if the window shows some text and none of it is German according to the message
// list. All leftovers go into one failure message.
void LanguageSwitchTest::verifyEnglish(QWidget *window, const char *name)
{
    // A window without texts would contain no German either and would pass for the wrong reason.
    QVERIFY2(!windowTexts(window).isEmpty(), name);
    const QStringList left = germanLeft(window, m_messages);
    QVERIFY2(left.isEmpty(), qPrintable(QString::fromLatin1(name) + QStringLiteral(": ") +
                                        left.join(QStringLiteral(" | "))));
}

void LanguageSwitchTest::open_windows_turn_english_at_once()
{
    // All windows live on the stack. The ones created later have this window as parent but are
    // destroyed before it, and a QObject that is destroyed leaves its parent's list, so nothing is
    // deleted twice. Keep this window declared first.
    TfrmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QString feed = copyFixture(m_scratch, QStringLiteral("sample-podcast.xml"),
                                     QStringLiteral("kuestenpodcast.xml"));
    QVERIFY(main.OpenFeedFile(feed));
    TfrmEditor *editor = main.editor();
    QVERIFY(editor);
    editor->ShowPage(TEditorPage::dpFeedProperties);
    auto *language = editor->findChild<QComboBox *>(QStringLiteral("cbFeedLanguage"));
    QVERIFY(language);
    const QString languageCode = language->currentText();
    // The whole list is kept as well as the current value, since a reload could fill the box anew
    // and change or reorder its entries.
    const QStringList languageCodes = [&] {
        QStringList codes;
        for (int i = 0; i < language->count(); ++i)
            codes << language->itemText(i);
        return codes;
    }();

    // A reference into the open document, not a copy: the entry editor works on the entries that
    // the main window shows.
    castrel::TParser &open = main.document().parser().Items(0);
    TfrmItemEditor entry(open.FeedItems(), open.FeedInfos().FeedType, &main);
    entry.LoadItem(0);
    entry.show();
    // Taken in German and compared again after the switch.
    const QString entryCaption = entry.windowTitle();
    TfrmCodePreview preview(&main);
    preview.show();
    TfrmSettings settings(&main);
    settings.show();
    AboutDialog about(&main);
    about.show();
    TfrmCalc calc(&main);
    calc.show();
    HyperlinkDialog hyperlink(&main);
    hyperlink.SetAddress(QString(), false);
    hyperlink.show();
    UploadAssistant upload(true, &main);
    upload.show();
    TSplashScreen splash;
    splash.show();
    // The publishing dialogs, the check's dock and the spreadsheet import.
    FtpProfilesDialog profiles(&main);
    profiles.show();
    OpenFromFtpDialog openRemote(QString(), &main);
    openRemote.show();
    SaveToFtpDialog saveRemote(QStringLiteral("feed.xml"), QString(), true, &main);
    saveRemote.show();
    auto *online = main.findChild<QCheckBox *>(QStringLiteral("chbCheckOnline"));
    QVERIFY(online);
    online->setChecked(false); // no server is asked
    main.RunFeedCheck();
    auto *checkDock = main.findChild<QDockWidget *>(QStringLiteral("dpCheckResults"));
    QVERIFY(checkDock && checkDock->isVisible());
    const QString sheet = m_scratch.filePath(QStringLiteral("plan.csv"));
    // There is no 31 February, so the import has to deal with a date it cannot read.
    writeFile(sheet, "Titel;Datum\nFolge 1;31.02.2024\n");
    SheetImportDialog sheetImport(&main);
    QString sheetError;
    QVERIFY2(sheetImport.Load(sheet, sheetError), qPrintable(sheetError));
    sheetImport.show();
    // A help text on show, as while typing the title.
    main.activateWindow();
    editor->editFeedTitle()->setFocus();
    QApplication::processEvents();
    auto *help = main.findChild<QLabel *>(QStringLiteral("lblHelp"));
    QVERIFY(help);
    QTRY_VERIFY(!help->text().isEmpty());
    // Kept for two comparisons: the text must differ in English and be the same again at the end.
    const QString germanHelp = help->text();
    QVERIFY(!germanLeft(&main, m_messages).isEmpty()); // the check does see German

    switchToEnglish();

    verifyEnglish(&main, "main window");
    verifyEnglish(&entry, "entry editor");
    verifyEnglish(&preview, "code preview");
    verifyEnglish(&settings, "settings");
    verifyEnglish(&about, "about");
    verifyEnglish(&calc, "converter");
    verifyEnglish(&hyperlink, "hyperlink");
    verifyEnglish(&upload, "upload assistant");
    verifyEnglish(&splash, "splash");
    verifyEnglish(&profiles, "publishing profiles");
    verifyEnglish(&openRemote, "open from server");
    verifyEnglish(&saveRemote, "save to server");
    verifyEnglish(checkDock, "feed check");
    verifyEnglish(&sheetImport, "spreadsheet import");

    // Texts the windows compose themselves.
    QCOMPARE(main.statusText(0), QStringLiteral("Local"));
    QVERIFY2(main.statusText(1).startsWith(QLatin1String("Feed type:")),
             qPrintable(main.statusText(1)));
    QCOMPARE(editor->InfoCaptionText(), QStringLiteral("Feed Properties"));
    QVERIFY(!help->text().isEmpty());
    QVERIFY(help->text() != germanHelp);
    QCOMPARE(main.findChild<QToolButton *>(QStringLiteral("nbiFeedProperties"))->text(),
             QStringLiteral("Feed Properties"));
    auto *enclosureTabs = entry.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    QVERIFY(enclosureTabs);
    // The tab is found by the page it belongs to, so the check does not depend on the order of the
    // tabs.
    QCOMPARE(enclosureTabs->tabText(enclosureTabs->indexOf(
                 entry.findChild<QWidget *>(QStringLiteral("tsFeedItemEnclosure")))),
             QStringLiteral("Audio/Video"));
    auto *colors = entry.findChild<QComboBox *>(QStringLiteral("cbFontColor"));
    QVERIFY(colors);
    QCOMPARE(colors->itemText(1), QStringLiteral("Black"));
    QCOMPARE(entry.findChild<QAction *>(QStringLiteral("miSelectAll"))->text(),
             QStringLiteral("Select All"));
    QCOMPARE(preview.findChild<QLabel *>(QStringLiteral("lblStyleSheetFileName"))->text(),
             QStringLiteral("Default"));

    // What belongs to the document is not a text of the program.
    QCOMPARE(entry.windowTitle(), entryCaption);
    QCOMPARE(editor->windowTitle(), QStringLiteral("kuestenpodcast.xml"));
    // Setting new texts into widgets sends change signals, and none of them may mark the document
    // as edited.
    QVERIFY(!main.document().isModified());
    QCOMPARE(language->currentText(), languageCode);
    for (int i = 0; i < languageCodes.size(); ++i)
        QCOMPARE(language->itemText(i), languageCodes.at(i));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version ") + AppInfo::version());
    QVERIFY(about.findChild<QLabel *>(QStringLiteral("lblLicense"))
                ->text()
                .contains(QLatin1String("GPL-3.0-or-later")));

    // And back: the German program again.
    UnloadLanguageModule();
    ReloadOpenWindows();
    QApplication::processEvents();
    QCOMPARE(main.statusText(0), QStringLiteral("Lokal"));
    QCOMPARE(colors->itemText(1), QStringLiteral("Schwarz"));
    QCOMPARE(help->text(), germanHelp);
    // The answer has to be waiting before AskForSave() is called, or a question would find none.
    MessageBox::setNextAnswer(QMessageBox::No);
    main.AskForSave();
}

void LanguageSwitchTest::untitled_caption_and_typed_texts()
{
    TfrmMain main;
    main.show();
    QVERIFY(main.NewFeed(castrel::TFeedType::xtRSS20));
    TfrmEditor *editor = main.editor();
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QStringLiteral("Unbenannt"));
    editor->ShowPage(TEditorPage::dpFeedProperties);
    // Changes the document, which is why the caption has a star after the switch although it was
    // plain "Unbenannt" before.
    editor->editFeedTitle()->setText(QStringLiteral("Noch nicht gespeichert"));
    auto *language = editor->findChild<QComboBox *>(QStringLiteral("cbFeedLanguage"));
    // Typed into the box and not chosen from its list, so it is lost if a reload restores only
    // chosen entries.
    language->setEditText(QStringLiteral("nds"));

    switchToEnglish();

    // Changed (the title was typed), so with the mark of a changed document.
    QCOMPARE(editor->windowTitle(), QStringLiteral("Untitled*"));
    // The surrounding window carries its own copy of the caption, and both have to follow the
    // language.
    QCOMPARE(editor->parentWidget()->windowTitle(), QStringLiteral("Untitled*"));
    QCOMPARE(editor->editFeedTitle()->text(), QStringLiteral("Noch nicht gespeichert"));
    QCOMPARE(language->currentText(), QStringLiteral("nds"));
    QCOMPARE(main.statusText(0), QStringLiteral("New"));
    MessageBox::setNextAnswer(QMessageBox::No);
    main.AskForSave();
}

QTEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
