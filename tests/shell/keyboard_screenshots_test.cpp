// Renders the windows whose keyboard use changed to PNG files (CASTREL_SCREENSHOT_DIR, or a
// scratch folder), on a screen of 1024 × 768: the profiles dialog, which grows with its
// texts, the settings with their mnemonics, the check panel with its wrapped messages and
// the main window with the focus ring on the first field.
#include "shell_test_support.h"

#include "base/focus_frame.h"
#include "editor/editor.h"
#include "settings/ftp_profiles_dialog.h"
#include "settings/settings_dialog.h"
#include "shell/check_results_dock.h"

#include <QApplication>
#include <QTabWidget>
#include <QtTest>

class KeyboardScreenshotsTest : public QObject
{
    Q_OBJECT
public:
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void initTestCase();
    void screenshots();

private:
    void save(QWidget *widget, const QString &name)
    {
        // Nothing may be wider or taller than the small screen.
        QVERIFY2(widget->width() <= 1024 && widget->height() <= 768, qPrintable(name));
        saveScreenshot(widget, m_out, name);
    }
    QTemporaryDir m_scratch;
    QString m_out;
};

void KeyboardScreenshotsTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    usePrivateSettings(m_scratch.filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    m_out = screenshotFolder(m_scratch);
    InstallFocusFrame();
}

void KeyboardScreenshotsTest::screenshots()
{
    FtpProfilesDialog profiles;
    profiles.show();
    QVERIFY(QTest::qWaitForWindowExposed(&profiles));
    save(&profiles, QStringLiteral("keyboard-profiles.png"));

    TfrmSettings settings;
    auto *pages = settings.findChild<QTabWidget *>(QStringLiteral("pcSettings"));
    settings.show();
    QVERIFY(QTest::qWaitForWindowActive(&settings));
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        save(&settings,
             QStringLiteral("keyboard-settings-%1.png").arg(pages->widget(i)->objectName()));
    }
    settings.hide();

    TfrmMain main;
    main.resize(1024, 768);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const QString feed = m_scratch.filePath(QStringLiteral("podcast.xml"));
    QFile::copy(QStringLiteral(CASTREL_TEST_DATA "/sample-podcast.xml"), feed);
    QVERIFY(main.OpenFeedFile(feed));
    QApplication::processEvents();
    save(&main, QStringLiteral("keyboard-main-entries.png"));
    main.editor()->ShowPage(TEditorPage::dpFeedProperties);
    main.editor()->FocusCurrentPage();
    main.RunFeedCheck();
    QApplication::processEvents();
    save(&main, QStringLiteral("keyboard-main-properties.png"));
    MessageBox::setNextAnswer(QMessageBox::No);
    main.AskForSave();
    MessageBox::clearAnswers();
}

QTEST_MAIN(KeyboardScreenshotsTest)
#include "keyboard_screenshots_test.moc"
