// The feed tools: link tag, browser preview, code preview command, help, web pages and
// the external programs.
#include "base/browser.h"
#include "base/document.h"
#include "base/message_box.h"
#include "editor/editor.h"
#include "preview/code_preview.h"
#include "settings/directory_addresses.h"
#include "settings/settings_store.h"
#include "shell/feed_tools.h"
#include "shell/publish_feed_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "../support/window_test_support.h"

#include "preview/code_view.h"

namespace {

// Exercises the feed tools without a browser or player being started: hooks record each program
// start as a Launch and each desktop request as a URL, and answer with m_launchResult. The tools
// and hooks are set up once in initTestCase(), while init() empties the records and opens a saved
// feed again before each test. That feed's title differs between model and title field, which
// shows whether a command took the controls over. Dialogs are watched through a hook or through a
// timer queued before the call, as a modal dialog blocks the test function.
struct Launch
{
    QString program;
    QStringList arguments;
};

} // namespace

class FeedToolsTest : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, holding the settings, the saved feed and the temporary files,
    // so files of one test are still there in the next.
    QTemporaryDir m_temp;
    QWidget m_mainWindow;
    FeedTools *m_tools = nullptr;
    QList<Launch> m_launches;
    QList<QUrl> m_opened;
    // What both hooks return. A test sets it to false to play a start that failed; init() sets it
    // back.
    bool m_launchResult = true;
    // The document and its window, as the main window hands them to the tools.
    Document m_document;
    // Declared after m_document, so that it is destroyed before the document it was built on.
    std::unique_ptr<TfrmEditor> m_editor;

    // Whatever reached the browser, by program start or by the desktop.
    QString browserTarget() const
    {
        // A program start wins over a desktop request even if it is the older one, so a test that
        // runs several commands may have to empty both lists in between. The last argument is
        // taken as the target, which fits browser commands that end with the address.
        if (!m_launches.isEmpty())
            return m_launches.last().arguments.isEmpty() ? QString()
                                                         : m_launches.last().arguments.last();
        if (!m_opened.isEmpty())
            return m_opened.last().isLocalFile() ? m_opened.last().toLocalFile()
                                                 : m_opened.last().toString();
        return {};
    }

    // A saved (or a never saved) RSS 2.0 feed "Werkstattfunk" whose title field now reads
    // "Meine News".
    void openRss20Feed(bool saved = true)
    {
        // Taken down from the outside in: the tools let go of the editor, the editor goes, and
        // only then is its document closed.
        m_tools->setEditor(nullptr);
        m_editor.reset();
        m_document.close();
        QCOMPARE(m_document.openNew(castrel::TFeedType::xtRSS20), 0);
        // This title goes into the model, and into the file if the feed is saved. The field gets
        // another one below, so the two can be told apart.
        m_document.feed().FeedInfos().Title = "Werkstattfunk";
        if (saved)
            m_document.saveAs(feedPath());
        m_editor = std::make_unique<TfrmEditor>(m_document, 0);
        // Fills the controls from the model, so it has to come before the title field is changed,
        // or the change would be overwritten.
        m_editor->ShowFeed();
        setTitleField(QStringLiteral("Meine News"));
        m_tools->setEditor(m_editor.get());
    }

    QString feedPath() const { return m_temp.filePath(QStringLiteral("news.xml")); }

    void setTitleField(const QString &title) { m_editor->editFeedTitle()->setText(title); }

    // Writes out the model alone. Text typed into a control appears here only after a command has
    // taken the controls over.
    std::string feedText() { return m_document.parser().Items(0).SaveToString(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        usePrivateSettings(m_temp.filePath(QStringLiteral("settings")));
        // The trailing slash is needed, as file names are appended to TempDir() directly.
        TempDir() = m_temp.path() + QStringLiteral("/Castrel/");
        QVERIFY(QDir().mkpath(TempDir()));
        m_tools = new FeedTools(&m_mainWindow);
        // Captures this, so the hook is removed again in cleanupTestCase(), before the test object
        // goes.
        SetBrowserLauncher([this](const QString &program, const QStringList &arguments) {
            m_launches << Launch{program, arguments};
            return m_launchResult;
        });
        SetDesktopOpener([this](const QUrl &url) {
            m_opened << url;
            return m_launchResult;
        });
    }

    void cleanupTestCase()
    {
        SetBrowserLauncher({});
        SetDesktopOpener({});
        m_tools->setEditor(nullptr);
        m_editor.reset();
    }

    // Qt Test runs this before each test function and again before each data row, so rows do not
    // see one another's launches, answers or edits.
    void init()
    {
        m_launches.clear();
        m_opened.clear();
        // Tests that set this to false do not put it back themselves.
        m_launchResult = true;
        MessageBox::clearAnswers();
        MessageBox::resetCount();
        openRss20Feed();
    }

    void linkTag_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("tag");
        QTest::newRow("plain")
            << "Meine News"
            << "news.xml"
            << "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"Meine News\" "
               "href=\"news.xml\" />";
        QTest::newRow("quotes and markup")
            << "Die \"beste\" <Seite> & mehr"
            << "a&b.xml"
            << "<link rel=\"alternate\" type=\"application/rss+xml\" "
               "title=\"Die &quot;beste&quot; &lt;Seite&gt; &amp; mehr\" "
               "href=\"a&amp;b.xml\" />";
        // The attributes are enclosed in double quotes, so an apostrophe needs no escaping, unlike
        // the double quotes of the row before.
        QTest::newRow("apostrophe stays") << "Annas Feed's"
                                          << "feed.rss"
                                          << "<link rel=\"alternate\" type=\"application/rss+xml\" "
                                             "title=\"Annas Feed's\" href=\"feed.rss\" />";
    }

    void linkTag()
    {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        QFETCH(QString, tag);
        QCOMPARE(FeedTools::linkTag(title, fileName), tag);
    }

    void publishOffersTheTagAndTheDirectories()
    {
        // A known text on the clipboard, so that "not copied" can be checked as well as "copied".
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        setTitleField(QStringLiteral("Tom \"&\" Jerry"));
        struct Seen
        {
            QString tag;
            bool hint = false;
            bool directories = false;
        } seen;
        // Each run of the dialog: what it shows, then the given button pressed.
        QString press;
        // The hook receives the dialog of each run, notes its state in seen and presses the button
        // named in press. An empty name only looks.
        FeedTools::publishDialogHook() = [&](PublishFeedDialog &dialog) {
            seen.tag = dialog.findChild<QLineEdit *>(QStringLiteral("editLinkTag"))->text();
            // isHidden() asks whether the label itself was hidden, whether or not the dialog is on
            // the screen; isVisible() would also depend on its parents.
            seen.hint = !dialog.findChild<QWidget *>(QStringLiteral("lblRelativeHint"))->isHidden();
            seen.directories =
                dialog.findChild<QPushButton *>(QStringLiteral("btnAppleConnect"))->isEnabled();
            if (!press.isEmpty())
                QTest::mouseClick(dialog.findChild<QPushButton *>(press), Qt::LeftButton);
        };

        // Without the feed's address the tag can only name the file beside the page.
        m_tools->publishFeed();
        QCOMPARE(MessageBox::count(), 0);
        QCOMPARE(seen.tag,
                 QStringLiteral("<link rel=\"alternate\" type=\"application/rss+xml\" "
                                "title=\"Tom &quot;&amp;&quot; Jerry\" href=\"news.xml\" />"));
        QVERIFY(seen.hint);
        QVERIFY(!seen.directories);
        // The first run pressed nothing, so merely opening the dialog must leave the clipboard
        // alone.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        press = QStringLiteral("btnCopyLinkTag");
        m_tools->publishFeed();
        QCOMPARE(QGuiApplication::clipboard()->text(), seen.tag);

        // With it, the tag names the address (even before the first save), and each
        // directory's page opens with the address on the clipboard. The pages are settings.
        DirectoryAddresses pages = DefaultDirectoryAddresses();
        // Only this one address is changed. The button for it must therefore open the new page,
        // while the Apple button further down still opens the default.
        pages.PodcastIndexSubmit = QStringLiteral("https://index.example/neu");
        SaveDirectoryAddresses(pages);
        openRss20Feed(false);
        // Set again, because openRss20Feed() has just put "Meine News" into the title field.
        setTitleField(QStringLiteral("Tom \"&\" Jerry"));
        const QString address = QStringLiteral("https://example.org/feeds/news.xml");
        m_editor->findChild<QLineEdit *>(QStringLiteral("editFeedURL"))->setText(address);
        press = QStringLiteral("btnPodcastIndex");
        m_tools->publishFeed();
        QCOMPARE(MessageBox::count(), 0);
        QCOMPARE(seen.tag, QStringLiteral("<link rel=\"alternate\" type=\"application/rss+xml\" "
                                          "title=\"Tom &quot;&amp;&quot; Jerry\" href=\"") +
                               address + QStringLiteral("\" />"));
        QVERIFY(!seen.hint);
        QVERIFY(seen.directories);
        QCOMPARE(QGuiApplication::clipboard()->text(), address);
        QCOMPARE(browserTarget(), QStringLiteral("https://index.example/neu"));
        press = QStringLiteral("btnAppleConnect");
        m_tools->publishFeed();
        QCOMPARE(browserTarget(), DefaultDirectoryAddresses().AppleSubmit);
        // The hook refers to local variables of this function, so it must not outlive it.
        FeedTools::publishDialogHook() = {};
    }

    void publishNeedsFileNameAndTitle_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("warning");
        QTest::newRow("never saved")
            << ""
            << "Meine News"
            << "Sie müssen den Feed zuerst speichern, damit dieser einen Dateinamen erhält!";
        // The path only tells that the feed is saved: the test asks whether it is empty and then
        // saves under feedPath().
        QTest::newRow("no title") << "/home/anna/feeds/news.xml"
                                  << ""
                                  << "Bitte geben Sie zuerst einen Titel für den Feed an!";
        // With both missing, the warning about the file name is expected, which fixes the order of
        // the two checks.
        QTest::newRow("neither")
            << ""
            << ""
            << "Sie müssen den Feed zuerst speichern, damit dieser einen Dateinamen erhält!";
    }

    void publishNeedsFileNameAndTitle()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QFETCH(QString, warning);
        openRss20Feed(!fileName.isEmpty());
        setTitleField(title);
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        MessageBox::setNextAnswer(QMessageBox::Cancel);
        m_tools->publishFeed();
        QCOMPARE(MessageBox::count(), 1);
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Warning);
        QCOMPARE(MessageBox::lastButtons(), QMessageBox::StandardButtons(QMessageBox::Cancel));
        QCOMPARE(MessageBox::lastText(), warning);
        // A refused command must not have copied anything before it gave up.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    }

    void feedCommandsNeedAnOpenFeed_data()
    {
        QTest::addColumn<bool>("window");
        QTest::newRow("no document window") << false;
        QTest::newRow("document without a feed") << true;
    }

    void feedCommandsNeedAnOpenFeed()
    {
        QFETCH(bool, window);
        const QStringList previews = {TempDir() + QStringLiteral("tolvo_feedpreview.xml"),
                                      TempDir() + QStringLiteral("kvt_preview.xml")};
        // An earlier test may have left a preview file in the shared folder, which would look as
        // if it had been written here.
        for (const QString &file : previews)
            QFile::remove(file);
        // Taken before the parser is cleared, as afterwards there is no feed left to write out.
        // For the same reason the comparison at the end is made only in the case without a window.
        const std::string before = feedText();
        // Two ways of having nothing to work on: an editor whose document holds no feed, or no
        // editor at all. The commands must do nothing in both, and without a message.
        if (window)
            m_document.parser().Clear();
        else
            m_tools->setEditor(nullptr);
        m_tools->publishFeed();
        m_tools->browserPreview();
        m_tools->showCodePreview(false);
        QCOMPARE(MessageBox::count(), 0);
        for (const QString &file : previews)
            QVERIFY(!QFile::exists(file));
        QVERIFY(m_launches.isEmpty() && m_opened.isEmpty());
        if (!window)
            QCOMPARE(feedText(), before); // the title field was not taken over
    }

    void browserPreviewWritesTheTemporaryFile()
    {
        m_tools->browserPreview();
        const QString path = TempDir() + QStringLiteral("tolvo_feedpreview.xml");
        QVERIFY(QFile::exists(path));
        QCOMPARE(browserTarget(), path);
        // What the controls show now is previewed, under the document's own name still.
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("<title>Meine News</title>"));
        // Writing the preview must not act like "save as": path and origin still name the user's
        // own file, or the next save would go to the temporary one.
        QCOMPARE(m_document.filePath(), feedPath());
        QCOMPARE(m_document.origin(), Document::Origin::Local);
        QCOMPARE(MessageBox::count(), 0);
    }

    void browserPreviewReportsAWriteFailure()
    {
        const QString saved = TempDir();
        // A folder that does not exist makes the write fail without any change of permissions.
        TempDir() = m_temp.path() + QStringLiteral("/no/such/folder/");
        MessageBox::setNextAnswer(QMessageBox::Ok);
        m_tools->browserPreview();
        // Put back before the comparisons, since a failed one returns at once and the following
        // tests share TempDir().
        TempDir() = saved;
        QCOMPARE(MessageBox::count(), 1);
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
        QVERIFY(!MessageBox::lastText().isEmpty());
        QVERIFY(m_launches.isEmpty() && m_opened.isEmpty());
    }

    void webPages()
    {
        m_tools->productHomepage();
        QCOMPARE(browserTarget(), FeedTools::homepageUrl());
        QVERIFY(FeedTools::homepageUrl().startsWith(QStringLiteral("https://")));
        // browserTarget() prefers a program start to a desktop request, so a leftover of the first
        // page could hide the second.
        m_launches.clear();
        m_opened.clear();
        m_tools->reference();
        QCOMPARE(browserTarget(), QStringLiteral("https://www.rssboard.org/rss-specification"));
    }

    // With a browser registered for http addresses, the page goes to that program as one
    // argument of its own, wherever the command wants it; without one, to the desktop.
    void webPagesGoToTheRegisteredBrowser_data()
    {
        // "URL" in the expected arguments stands for the address and is replaced in the test. The
        // first command also has a quoted program path with a space, which must not be split into
        // arguments.
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("%u inside the command") << "\"/opt/mein browser/web\" --new-window %u --fast"
                                               << QStringList({"--new-window", "URL", "--fast"});
        QTest::newRow("no field code") << "/opt/web -private" << QStringList({"-private", "URL"});
    }

    void webPagesGoToTheRegisteredBrowser()
    {
        QFETCH(QString, exec);
        QFETCH(QStringList, arguments);
        QTemporaryDir home;
        // The lookup is pointed at a made-up home by the XDG variables. An unset variable reads as
        // empty here, which the XDG rules treat like unset when it is written back.
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config"))));
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("data/applications"))));
        QFile mimeapps(home.filePath(QStringLiteral("config/mimeapps.list")));
        QVERIFY(mimeapps.open(QIODevice::WriteOnly));
        // Names the desktop file that handles http addresses; its Exec line, written below, is the
        // command under test.
        mimeapps.write("[Default Applications]\nx-scheme-handler/http=testweb.desktop\n");
        mimeapps.close();
        QFile desktop(home.filePath(QStringLiteral("data/applications/testweb.desktop")));
        QVERIFY(desktop.open(QIODevice::WriteOnly));
        desktop.write("[Desktop Entry]\nType=Application\nName=Testweb\nExec=" + exec.toUtf8() +
                      "\n");
        desktop.close();

        m_tools->reference();
        // The environment belongs to the whole process, so it is put back right after the command
        // and before any comparison can leave the function.
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("XDG_DATA_HOME", oldData);
        QCOMPARE(m_launches.size(), 1);
        QVERIFY(m_opened.isEmpty());
        // Each row has one "URL", so indexOf() finds a place. For "-private" and "URL" the
        // expected list becomes "-private" and the address, as two separate arguments. The whole
        // list is compared, because in the other row the address is not last.
        arguments.replace(arguments.indexOf(QStringLiteral("URL")),
                          QStringLiteral("https://www.rssboard.org/rss-specification"));
        QCOMPARE(m_launches.first().arguments, arguments);
    }

    void helpOpensTheShippedPageThroughTheDesktop()
    {
        const QString help = FeedTools::helpFile();
        QCOMPARE(help, QStringLiteral(CASTREL_BIN_DIR "/help/index.html"));
        m_tools->onlineHelp();
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first(), QUrl::fromLocalFile(help));
        // The help page is a file, so it goes to the desktop and not through the program start
        // used for web pages.
        QVERIFY(m_launches.isEmpty());
        QCOMPARE(MessageBox::count(), 0);

        // a desktop that cannot open it is reported, not silently ignored
        m_launchResult = false;
        MessageBox::setNextAnswer(QMessageBox::Ok);
        m_tools->onlineHelp();
        QCOMPARE(MessageBox::count(), 1);
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Warning);
        QVERIFY(MessageBox::lastText().contains(help));
    }

    void codePreviewOpensOnTheRequestedPage_data()
    {
        QTest::addColumn<bool>("stylesheetPage");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("proofVisible");
        QTest::newRow("Code-Ansicht (XML)") << false << "CodeTabSheet" << true;
        QTest::newRow("StyleSheet-Vorschau") << true << "BrowserTabSheet" << false;
    }

    void codePreviewOpensOnTheRequestedPage()
    {
        QFETCH(bool, stylesheetPage);
        QFETCH(QString, page);
        QFETCH(bool, proofVisible);
        std::string stored; // the feed with the controls taken over, as previewed
        const QString previewFile = TempDir() + QStringLiteral("kvt_preview.xml");
        bool seen = false;
        // Queued before showCodePreview(), which blocks while the dialog is open; the timer then
        // fires inside the dialog's event loop. If the active modal widget is no code preview,
        // seen stays false and the test fails below.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<TfrmCodePreview *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            QCOMPARE(dialog->parentWidget(), &m_mainWindow);
            QCOMPARE(dialog->findChild<QTabWidget *>(QStringLiteral("ViewPageControl"))
                         ->currentWidget()
                         ->objectName(),
                     page);
            QCOMPARE(!dialog->findChild<QPushButton *>(QStringLiteral("btnCodeProof"))->isHidden(),
                     proofVisible);
            // Read while the dialog is open: the controls have been taken over by now, so the
            // model's title has changed from "Werkstattfunk" to "Meine News".
            stored = feedText();
            QCOMPARE(m_document.parser().Items(0).FeedInfos().Title, "Meine News");
            QCOMPARE(dialog->findChild<CodeView *>(QStringLiteral("pmemoCode"))->text(),
                     TfrmCodePreview::codeText(stored));
            QCOMPARE(dialog->previewFile(), previewFile);
            QVERIFY(QFile::exists(previewFile));
            // an edit in the dialog stays there
            dialog->previewParser().Items(0).FeedInfos().Title = "geändert";
            dialog->reject();
        });
        // A failed comparison in the lambda above returns before reject(), and the dialog would
        // stay open. This closes it after 20 seconds, so the run ends with a failure and does not
        // hang.
        QTimer::singleShot(20000, this, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_tools->showCodePreview(stylesheetPage);
        QVERIFY(seen);
        // The preview file exists only as long as the dialog does; the lambda has checked that it
        // was there.
        QVERIFY(!QFile::exists(previewFile));
        // The title was changed to "geändert" in the dialog's own parser, so an unchanged text
        // shows that the dialog works on a copy of the feed.
        QCOMPARE(feedText(), stored);
    }

    void codePreviewReportsAWriteFailure()
    {
        const QString saved = TempDir();
        TempDir() = m_temp.path() + QStringLiteral("/no/such/folder/");
        bool shown = false;
        // Should a dialog open in spite of the failed write, it is noted and closed, so that the
        // test can report it and does not wait for a user.
        QTimer::singleShot(0, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                shown = true;
                modal->close();
            }
        });
        MessageBox::setNextAnswer(QMessageBox::Ok);
        m_tools->showCodePreview(false);
        TempDir() = saved;
        QVERIFY(!shown);
        QCOMPARE(MessageBox::count(), 1);
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
    }

    void externalProgramWithoutSettingOpensTheSettings()
    {
        QStringList pages;
        // Plays the main window, which answers the request by showing its settings. Sender and
        // receiver live in the same thread, so the lambda runs, and the player is set, before
        // openExtPlayer() goes on.
        const QMetaObject::Connection asked =
            connect(m_tools, &FeedTools::settingsPageRequested, this, [&](const QString &name) {
                pages << name;
                Settings().ExtPlayer = QStringLiteral("/usr/bin/env"); // chosen and confirmed
            });
        Settings().ExtPlayer.clear();
        m_tools->openExtPlayer();
        QCOMPARE(pages, QStringList{QStringLiteral("tsExtTools")});
        // Although the setting is filled by now, the first call must not start the player; that
        // takes a second command from the user.
        QVERIFY(m_launches.isEmpty()); // not started after the settings closed
        m_tools->openExtPlayer();
        QCOMPARE(m_launches.size(), 1);
        QCOMPARE(m_launches.first().program, QStringLiteral("/usr/bin/env"));
        // The lambda writes to the local list, so the connection has to end with this function.
        disconnect(asked);
        Settings().ExtPlayer.clear();
    }

    void externalProgramIsStartedWithoutArguments_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("error");
        // Must be the same folder as in the test function, which creates the files; here only
        // names are put together. Spaces, quotes and "&" in the path would come apart if a shell
        // or a split at blanks were involved.
        const QString dir = m_temp.path() + QStringLiteral("/Meine Programme \"neu\"");
        QTest::newRow("path with spaces and quotes")
            << dir + QStringLiteral("/player & co") << dir + QStringLiteral("/player & co") << ""
            << false;
        // A bare name has to be resolved to the full path found on the search path.
        QTest::newRow("name on the search path")
            << "sh" << QStandardPaths::findExecutable(QStringLiteral("sh")) << "" << false;
        // An existing file that is not executable goes to the desktop, which opens it with the
        // program it belongs to.
        QTest::newRow("a document") << dir + QStringLiteral("/liste.m3u") << ""
                                    << dir + QStringLiteral("/liste.m3u") << false;
        QTest::newRow("missing") << dir + QStringLiteral("/weg") << ""
                                 << "" << true;
        // A folder exists and may even carry the executable permission, so checking for either is
        // not enough to take it for a program.
        QTest::newRow("a folder") << dir << ""
                                  << "" << true;
    }

    void externalProgramIsStartedWithoutArguments()
    {
        QFETCH(QString, setting);
        QFETCH(QString, program);
        QFETCH(QString, opened);
        QFETCH(bool, error);
        const QString dir = m_temp.path() + QStringLiteral("/Meine Programme \"neu\"");
        QVERIFY(QDir().mkpath(dir));
        QFile player(dir + QStringLiteral("/player & co"));
        QVERIFY(player.open(QIODevice::WriteOnly));
        player.write("#!/bin/sh\n");
        player.close();
        // The executable permission is what separates this file from liste.m3u, which goes without
        // it: the one is started, the other opened.
        player.setPermissions(player.permissions() | QFileDevice::ExeOwner);
        QFile list(dir + QStringLiteral("/liste.m3u"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.close();

        Settings().ExtRecorder = setting;
        // Queued only where a message is expected. The count of 0 in the other rows shows that no
        // box came up.
        if (error)
            MessageBox::setNextAnswer(QMessageBox::Ok);
        m_tools->openExtRecorder();
        Settings().ExtRecorder.clear();
        if (!program.isEmpty()) {
            QCOMPARE(m_launches.size(), 1);
            QCOMPARE(m_launches.first().program, program);
            QCOMPARE(m_launches.first().arguments, QStringList());
        } else {
            QVERIFY(m_launches.isEmpty());
        }
        // An empty expectation means that nothing may reach the desktop, so a program started
        // directly must not be opened there as well.
        QCOMPARE(m_opened.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(m_opened.first(), QUrl::fromLocalFile(opened));
        QCOMPARE(MessageBox::count(), error ? 1 : 0);
        if (error) {
            QCOMPARE(MessageBox::lastText(), QStringLiteral("Fehler beim Öffnen der Anwendung!"));
            QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
            QCOMPARE(MessageBox::lastButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }

    void failedStartIsReported()
    {
        m_launchResult = false;
        // The program exists, so the error can come only from the hook's result and not from the
        // search for the file.
        Settings().ExtPlayer = QStringLiteral("/usr/bin/env");
        MessageBox::setNextAnswer(QMessageBox::Ok);
        m_tools->openExtPlayer();
        Settings().ExtPlayer.clear();
        QCOMPARE(MessageBox::count(), 1);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Fehler beim Öffnen der Anwendung!"));
    }

    // Without the test hook: the program really starts, as one argument-free process.
    void realProgramStart()
    {
        SetBrowserLauncher({});
        // Blank, semicolon and "$(...)" would each be acted on by a shell. The script can run only
        // if its path is passed on as it is.
        const QString dir = m_temp.path() + QStringLiteral("/Ein Ordner; mit $(Zeichen)");
        QVERIFY(QDir().mkpath(dir));
        const QString marker = m_temp.path() + QStringLiteral("/gestartet.txt");
        QFile script(dir + QStringLiteral("/rec 'x'.sh"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes "$#", the number of its arguments, to the marker file. That proves
        // both that it ran and that it was given none.
        script.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marker).toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        Settings().ExtRecorder = script.fileName();
        m_tools->openExtRecorder();
        Settings().ExtRecorder.clear();
        // The recording hook is put back at once, since initTestCase() installs it only once and
        // later starts would otherwise be real ones.
        SetBrowserLauncher([this](const QString &program, const QStringList &arguments) {
            m_launches << Launch{program, arguments};
            return m_launchResult;
        });
        // The program runs on its own and may finish after the call has returned, so the file is
        // polled. A missing or still empty file gives an empty result and is tried again;
        // trimmed() removes the line end written by echo.
        auto written = [&marker] {
            QFile result(marker);
            return result.open(QIODevice::ReadOnly) ? result.readAll().trimmed() : QByteArray();
        };
        // the script saw no arguments at all
        QTRY_COMPARE_WITH_TIMEOUT(written(), QByteArray("0"), 10000);
        QCOMPARE(MessageBox::count(), 0);
    }
};

QTEST_MAIN(FeedToolsTest)
#include "feed_tools_test.moc"
