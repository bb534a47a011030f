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

// Takes one main window through a series of states and saves a picture of each, then does the same
// with the two dialogs on top of it. The checks only make sure that the steps on the way succeed;
// nothing compares the pictures themselves. The states build on each other: the first feed is
// closed before the second opens, and the second is then filled in code to give the podcast page
// something to show. Moving a step therefore changes the pictures after it.
class ScreenshotsTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void initTestCase();
    void screenshots();

private:
    void save(QWidget *widget, const QString &name) { saveScreenshot(widget, m_out, name); }
    // Holds the settings and the copied feeds. QTemporaryDir deletes its folder when the test
    // object goes, so pictures that land in it do not outlast the run.
    QTemporaryDir m_scratch;
    QString m_out;
};

void ScreenshotsTest::initTestCase()
{
    // Everything below writes into this folder, so a folder that could not be created ends the run
    // here.
    QVERIFY(m_scratch.isValid());
    usePrivateSettings(m_scratch.filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    m_out = screenshotFolder(m_scratch);
}

void ScreenshotsTest::screenshots()
{
    TfrmMain main;
    main.resize(1000, 720);
    main.show();
    // Waits until the window is on screen. It need not be active, as a picture does not depend on
    // the keyboard focus.
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Has to come before the first OpenFeedFile(), while there is no document.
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
        // Only the entries page has rows to select. With the first one selected the picture shows
        // an entry and not just the list.
        if (page == TEditorPage::dpCurrentNews)
            editor->selectRows({0});
        save(&main, QString::fromLatin1(name));
    }
    // The podcast page scrolled to the directories' group, for a feed that fills it.
    MessageBox::setNextAnswer(QMessageBox::No);
    // Closes the first feed, with the No queued above for a question about unsaved changes, so
    // that the next OpenFeedFile() does not meet an open document.
    QVERIFY(main.AskForSave());
    const QString current =
        copyFixture(m_scratch, QStringLiteral("current-podcast/werkstattfunk.xml"),
                    QStringLiteral("werkstattfunk.xml"));
    QVERIFY(main.OpenFeedFile(current));
    // Fetched again, because the pointer from the first feed need not be valid once that feed is
    // closed.
    editor = main.editor();
    editor->ShowPage(TEditorPage::dpPodcastProperties);
    auto *scroll = editor->findChild<QScrollArea *>(QStringLiteral("scrollPodcastProperties"));
    QVERIFY(scroll);
    // Lets the layout that follows the page change take place, since ensureWidgetVisible() scrolls
    // by the widget's current position.
    QApplication::processEvents();
    scroll->ensureWidgetVisible(
        editor->findChild<QWidget *>(QStringLiteral("editPodcastLockedOwner")));
    save(&main, QStringLiteral("main-podcast-directories.png"));

    // The Podcasting 2.0 page of a show that uses it, at the top and at its value split.
    {
        // A reference into the open document: the assignments below change the feed itself and go
        // past the input fields, which know nothing of them until ShowFeed().
        castrel::TFeed &show = main.document().parser().Items(0).FeedInfos();
        show.PodcastPersons = {{"Mara Holm", "host", "cast",
                                "https://werkstattfunk.example/mara.jpg",
                                "https://werkstattfunk.example/mara"},
                               {"Tom Ritter", "producer", "audio production", "", ""}};
        show.PodcastLocation = {"Werkstatt Altona", "geo:53.5503,9.9356", "W27244162", "DE", ""};
        show.PodcastTrailers = {{"Der Werkstattfunk in zwei Minuten",
                                 "https://werkstattfunk.example/trailer.mp3",
                                 "Mon, 08 Jan 2024 06:00:00 +0100", "2490000", "audio/mpeg", ""}};
        show.PodcastLicense = {"CC-BY-SA-4.0", ""};
        show.PodcastMedium = "podcast";
        show.PodcastFundings = {{"https://werkstattfunk.example/unterstuetzen", "Unterstützen"}};
        show.PodcastValue.Type = "lightning";
        show.PodcastValue.Method = "keysend";
        show.PodcastValue.Suggested = "0.00000005000";
        // The shares add up to 60 + 39 + 1 = 100. Both kinds of recipient occur, node and
        // lnaddress, and only the last has its fifth field set, so the table shows rows that
        // differ.
        show.PodcastValue.Recipients = {
            {"Mara Holm", "node",
             "03ae9f91a0cb8ff43840e3c322c4c61f019d8c1c3cea15a25cfc425ac605e61a4a", "60", "", "",
             ""},
            {"Tom Ritter", "lnaddress", "tom@getalby.com", "39", "", "", ""},
            {"Podcast Index", "node",
             "03ae9f91a0cb8ff43840e3c322c4c61f019d8c1c3cea15a25cfc425ac605e61a4a", "1", "true", "",
             ""}};
        // The text and the rule say the same: weekly with an interval of 2 on Mondays is every
        // second Monday. The start is a Monday too.
        show.PodcastUpdateFrequency = {"Jeden zweiten Montag", "", "2024-01-08T06:00:00+01:00",
                                       "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO"};
        show.PodcastTxts = {{"werkstattfunk-2024", "verify"}};
        // Carries the values set above into the input fields. Without it the pictures would show
        // the page as it was before.
        editor->ShowFeed();
        editor->ShowPage(TEditorPage::dpPodcastProperties);
        editor->findChild<QTabWidget *>(QStringLiteral("tabsPodcastProperties"))
            ->setCurrentWidget(editor->findChild<QWidget *>(QStringLiteral("tsPodcastIndex")));
        save(&main, QStringLiteral("main-podcast-index.png"));
        auto *indexScroll = editor->findChild<QScrollArea *>(QStringLiteral("scrollPodcastIndex"));
        QVERIFY(indexScroll);
        // The picture of the top is already saved, so the page may be scrolled now.
        indexScroll->ensureWidgetVisible(
            editor->findChild<QWidget *>(QStringLiteral("tblPodcastValueRecipients")));
        save(&main, QStringLiteral("main-podcast-index-value.png"));
        // Back to the first tab, so that the choice made for these two pictures does not linger in
        // the editor.
        editor->findChild<QTabWidget *>(QStringLiteral("tabsPodcastProperties"))
            ->setCurrentIndex(0);
    }

    // The help panel as a user sees it while typing the title.
    editor->ShowPage(TEditorPage::dpFeedProperties);
    // The help follows the field being edited, so the focus has to be set, and its events handled,
    // before the picture is taken.
    editor->editFeedTitle()->setFocus();
    QApplication::processEvents();
    save(&main, QStringLiteral("main-help.png"));

    // The window is the parent, yet the dialog lives on the stack. That works because it is
    // declared after main and so destroyed first, which takes it off the parent's list of
    // children. The same holds for the About dialog.
    TfrmSettings settings(&main);
    // show() returns at once, whereas exec() would wait for a user to close the dialog.
    settings.show();
    const std::pair<const char *, const char *> settingsPages[] = {
        {"tsGeneral", "settings-general.png"},
        {"tsConnections", "settings-connections.png"},
        {"tsExtTools", "settings-programs.png"},
    };
    for (const auto &[page, name] : settingsPages) {
        // Pages are chosen by name, so the names in the table above must match those the dialog
        // knows.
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
