// Renders the main window on each page, the settings dialog and the About dialog to PNG
// files (CASTREL_SCREENSHOT_DIR, or a scratch folder), so a person can look at them.
#include "shell_test_support.h"

#include "editor/editor.h"
#include "settings/settings_dialog.h"
#include "shell/about_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>

class ScreenshotsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screenshots();

private:
    void save(QWidget *widget, const QString &name);
    QTemporaryDir m_scratch;
    QString m_out;
};

void ScreenshotsTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    usePrivateSettings(m_scratch.filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    m_out = qEnvironmentVariable("CASTREL_SCREENSHOT_DIR");
    if (m_out.isEmpty())
        m_out = m_scratch.filePath(QStringLiteral("shots"));
    QDir().mkpath(m_out);
}

void ScreenshotsTest::save(QWidget *widget, const QString &name)
{
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    QVERIFY2(!image.isNull() && image.width() > 100, qPrintable(name));
    QVERIFY(image.save(m_out + QLatin1Char('/') + name));
}

void ScreenshotsTest::screenshots()
{
    TfrmMain main;
    main.resize(1000, 720);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    save(&main, QStringLiteral("main-empty.png"));

    const QString feed = copyFixture(m_scratch, QStringLiteral("sample-podcast.xml"),
                                     QStringLiteral("kuestenpodcast.xml"));
    QVERIFY(main.OpenFeedFile(feed));
    TfrmEditor *editor = main.editor();
    QVERIFY(editor);
    const std::pair<TEditorPage, const char *> pages[] = {
        {TEditorPage::dpCurrentNews, "main-entries.png"},
        {TEditorPage::dpFeedProperties, "main-properties.png"},
        {TEditorPage::dpFeedLogo, "main-logo.png"},
        {TEditorPage::dpPodcastProperties, "main-podcast.png"},
        {TEditorPage::dpFeedOptions, "main-options.png"},
    };
    for (const auto &[page, name] : pages) {
        editor->ShowPage(page);
        if (page == TEditorPage::dpCurrentNews)
            editor->selectRows({0});
        save(&main, QString::fromLatin1(name));
    }
    // The podcast page scrolled to the directories' group, for a feed that fills it.
    MessageBox::setNextAnswer(QMessageBox::No);
    QVERIFY(main.AskForSave());
    const QString current =
        copyFixture(m_scratch, QStringLiteral("current-podcast/werkstattfunk.xml"),
                    QStringLiteral("werkstattfunk.xml"));
    QVERIFY(main.OpenFeedFile(current));
    editor = main.editor();
    editor->ShowPage(TEditorPage::dpPodcastProperties);
    auto *scroll = editor->findChild<QScrollArea *>(QStringLiteral("scrollPodcastProperties"));
    QVERIFY(scroll);
    QApplication::processEvents();
    scroll->ensureWidgetVisible(
        editor->findChild<QWidget *>(QStringLiteral("editPodcastLockedOwner")));
    save(&main, QStringLiteral("main-podcast-directories.png"));

    // The help panel as a user sees it while typing the title.
    editor->ShowPage(TEditorPage::dpFeedProperties);
    editor->editFeedTitle()->setFocus();
    QApplication::processEvents();
    save(&main, QStringLiteral("main-help.png"));

    TfrmSettings settings(&main);
    settings.show();
    const std::pair<const char *, const char *> settingsPages[] = {
        {"tsGeneral", "settings-general.png"},
        {"tsConnections", "settings-connections.png"},
        {"tsExtTools", "settings-programs.png"},
    };
    for (const auto &[page, name] : settingsPages) {
        settings.SelectPage(QString::fromLatin1(page));
        save(&settings, QString::fromLatin1(name));
    }
    settings.hide();

    AboutDialog about(&main);
    about.show();
    save(&about, QStringLiteral("about.png"));
    about.hide();

    MessageBox::setNextAnswer(QMessageBox::No);
    QVERIFY(main.AskForSave());
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
