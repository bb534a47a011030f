// The feed check in the editor: "Feed prüfen" (F7) checks the open document with its unsaved
// changes, the dock "Prüfergebnis" takes the user to each finding's field, Ctrl+V only
// pastes, F7 checks again, the online box asks a local server, and the external validator
// opens in the browser from its own command.
#include "shell_test_support.h"

#include "tests/support/http_test_server.h"
#include "tests/support/translation_check.h"

#include "base/browser.h"
#include "base/record_table.h"
#include "check/feed_check.h"
#include "editor/editor.h"
#include "entry/item_editor.h"
#include "model/feed_fields.h"
#include "shell/check_messages.h"
#include "shell/check_results_dock.h"
#include "shell/online_feed_check.h"
#include "shell/startpage.h"
#include "webinfo/language_module.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <functional>

// Drives the main window through its actions, keys and clicks, and reads back what the check
// lists, where a finding leads and what reaches the browser hooks. init() builds a fresh window on
// private settings for each test and cleanup() takes it down again. A typical test opens a feed
// made from kPodcast, triggers the check, finds a finding with row() by its rule id and follows it
// with activate(), or with lookIntoEntryEditor() when the jump ends in a modal dialog. Message
// boxes take answers queued beforehand, so the answer has to be set before the step that asks.
class FeedCheckWindowTest : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain() before it constructs the QApplication, so this is the place for
    // preparation that has to come before the application object.
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void init();
    void cleanup();
    void check_includes_unsaved_changes_and_jumps_to_channel_fields();
    void entry_finding_opens_the_entry_editor_on_its_field();
    void record_finding_selects_its_row_and_cell();
    void ctrl_v_pastes_in_text_fields();
    void f7_checks_again_after_an_edit();
    void profiles_come_from_the_settings();
    void online_check_asks_a_local_server();
    void online_check_can_be_cancelled();
    void external_validator_gets_the_feed_address_or_text();
    void every_rule_message_is_translated();
    void a_file_read_in_part_is_reported_in_the_interface_language();
    void a_podcast_made_here_with_its_required_fields_has_no_error();
    void every_field_of_a_finding_has_its_control();
    void errors_come_first_and_closing_keeps_the_document_in_front();

private:
    // Looks the action up by its object name, so renaming an action in the window needs the same
    // change in these tests; an unknown name gives null.
    QAction *action(const char *name) const
    {
        return m_main->findChild<QAction *>(QLatin1String(name));
    }
    // The search starts at the editor, so a document has to be open. Name and type must both fit:
    // a control of that name but of another class gives null as well.
    template <typename T> T *editorChild(const char *name) const
    {
        return m_main->editor()->findChild<T *>(QLatin1String(name));
    }
    CheckResultsDock *dock() const { return m_main->checkResultsDock(); }
    QTreeWidgetItem *row(const char *rule) const;
    void activate(QTreeWidgetItem *item) const;
    /// Activates an entry's finding and lets look see the entry editor it opens, which is
    /// then closed; false when no editor opened.
    bool lookIntoEntryEditor(QTreeWidgetItem *finding,
                             const std::function<void(TfrmItemEditor &)> &look);
    QString writeFeed(const QByteArray &xml);

    // Declared before m_main and therefore destroyed after it, so the window is gone before the
    // folder with its settings and feed file is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_main;
};

namespace {

// ENCLOSURE and LENGTH are placeholders that podcastWith() fills in. QByteArray::replace() heeds
// case, so the lower-case element name "enclosure" and attribute name "length" stay as they are.
const QByteArray kPodcast = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" version="2.0">
  <channel>
    <title>Hörzeit</title>
    <link>https://example.org/</link>
    <description>Gespräche.</description>
    <language>de</language>
    <itunes:author>Anna</itunes:author>
    <itunes:image href="https://example.org/cover.jpg" />
    <itunes:category text="Arts" />
    <item>
      <title>Eins</title>
      <guid isPermaLink="false">eins</guid>
      <pubDate>Tue, 5 Feb 2008 14:30:00 +0100</pubDate>
      <enclosure url="ENCLOSURE" length="LENGTH" type="audio/mpeg" />
    </item>
  </channel>
</rss>)";

// Both values go into the XML as they are, so a caller has to escape markup itself. They need not
// be valid: "1,2 MB" as a length is how a test provokes a finding.
QByteArray podcastWith(const QByteArray &enclosure, const QByteArray &length)
{
    // The copy is changed, not kPodcast, so the next call finds the placeholders again.
    QByteArray xml = kPodcast;
    xml.replace("ENCLOSURE", enclosure);
    xml.replace("LENGTH", length);
    return xml;
}

// The same without its cover: online tests ask no address but the local server's.
QByteArray localPodcastWith(const QByteArray &enclosure, const QByteArray &length)
{
    // The text to remove must match the image line of kPodcast character for character. If the two
    // drift apart, replace() silently changes nothing and the cover's address stays in the feed
    // for the online check to ask.
    QByteArray xml = podcastWith(enclosure, length);
    xml.replace("<itunes:image href=\"https://example.org/cover.jpg\" />", "");
    return xml;
}

} // namespace

void FeedCheckWindowTest::init()
{
    // Assigning a new folder deletes that of the previous test, which cleanup() has already freed
    // of its window.
    m_dir = std::make_unique<QTemporaryDir>();
    // Private settings come before the window is built, so that the window starts from them and a
    // test may change Settings() without touching the user's own.
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    // An answer that an earlier test queued but did not use would otherwise be given to the first
    // question of this one.
    MessageBox::clearAnswers();
    m_main = std::make_unique<TfrmMain>();
    m_main->show();
    // Several tests compare QApplication::focusWidget(), which is set only while a window of the
    // program is active, so showing the window is not enough.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void FeedCheckWindowTest::cleanup()
{
    // The hooks set by the validator test capture that test's local lists by reference. They are
    // taken out here, which also covers a test that stopped early at a failed check.
    SetBrowserLauncher({});
    SetDesktopOpener({});
    if (m_main && m_main->hasDocument()) {
        // Most tests leave unsaved changes behind. The queued No answers the question about saving
        // them, so the window can be taken down without waiting for a user.
        MessageBox::setNextAnswer(QMessageBox::No);
        m_main->AskForSave();
    }
    m_main.reset();
    MessageBox::clearAnswers();
}

// Uses one fixed name in the test's folder, so a second call in the same test overwrites the first
// feed.
QString FeedCheckWindowTest::writeFeed(const QByteArray &xml)
{
    const QString path = m_dir->filePath(QStringLiteral("feed.xml"));
    writeFile(path, xml);
    return path;
}

// Finds the first finding of a rule in list order, or null when there is none, which the tests use
// to show that a rule did not report. Look a finding up again after another check instead of
// keeping the pointer, as the list may have been filled anew.
QTreeWidgetItem *FeedCheckWindowTest::row(const char *rule) const
{
    QTreeWidget *list = dock()->resultList();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        // The rule's id stands in brackets at the end of the tooltip. Matching both brackets keeps
        // an id that is merely part of a longer one from fitting: "rss-link-missing" needs a tip
        // ending in "[rss-link-missing]". It also makes the search independent of the interface
        // language.
        if (item->toolTip(0).endsWith(QStringLiteral("[%1]").arg(QLatin1String(rule))))
            return item;
    }
    return nullptr;
}

// Follows a finding as a user does with the mouse. The item must not be null, so callers verify
// the result of row() first.
void FeedCheckWindowTest::activate(QTreeWidgetItem *item) const
{
    QTreeWidget *list = dock()->resultList();
    // An item outside the visible part has no usable rectangle, so it is scrolled into view before
    // its centre is taken.
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    // A double-click is a press and a release followed by the double-click press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    // The rectangle is in viewport coordinates, hence the events go to the viewport and not to the
    // list widget.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The entry editor is modal, so activate() does not come back until it is closed. The work on the
// dialog is therefore queued first and runs inside the dialog's own event loop; reject() then lets
// activate() return. Whatever look needs to keep must be copied out, as the dialog is gone
// afterwards.
bool FeedCheckWindowTest::lookIntoEntryEditor(QTreeWidgetItem *finding,
                                              const std::function<void(TfrmItemEditor &)> &look)
{
    bool opened = false;
    QTimer::singleShot(0, this, [&] {
        // Waits until the dialog is the active modal widget. If none appears in time, the macro
        // records a failure and leaves the lambda, so opened stays false.
        QTRY_VERIFY(qobject_cast<TfrmItemEditor *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<TfrmItemEditor *>(QApplication::activeModalWidget());
        opened = true;
        // Lets the events that follow the opening run, so that look sees the page, selection and
        // focus the dialog settles on.
        QTest::qWait(50);
        look(*dialog);
        dialog->reject();
    });
    activate(finding);
    return opened;
}

void FeedCheckWindowTest::check_includes_unsaved_changes_and_jumps_to_channel_fields()
{
    action("actNewPodcast")->trigger();
    QVERIFY(m_main->hasDocument());
    QVERIFY(action("actValidateFeed")->isEnabled());
    // The title is only typed into the field, not saved. That the title rule stays silent below
    // shows that the check takes over the controls before it runs.
    editorChild<QLineEdit>("editFeedTitle")->setText(QStringLiteral("Ungespeichert"));
    action("actValidateFeed")->trigger();
    QVERIFY(dock()->isVisible());
    QVERIFY(!row("rss-title-missing")); // the typed title counts
    QTreeWidgetItem *link = row("rss-link-missing");
    QVERIFY(link);
    QCOMPARE(link->text(1), QStringLiteral("/rss/channel/link"));
    QVERIFY(!link->icon(0).isNull());

    // Moves to another page first, so that the page compared after the jump can only come from the
    // jump.
    m_main->editor()->ShowPage(TEditorPage::dpFeedLogo);
    activate(link);
    QCOMPARE(m_main->editor()->currentPage(), TEditorPage::dpFeedProperties);
    // Focus may arrive a little later than the page change, so this comparison is retried while
    // the page is compared at once.
    QTRY_COMPARE(QApplication::focusWidget(), editorChild<QWidget>("editFeedLink"));

    QTreeWidgetItem *cover = row("apple-image-missing");
    QVERIFY(cover);
    QCOMPARE(cover->text(1), QStringLiteral("/rss/channel/itunes:image/@href"));
    // The keyboard way: the Enter key on the chosen finding.
    dock()->resultList()->setCurrentItem(cover);
    dock()->resultList()->setFocus();
    QTest::keyClick(dock()->resultList(), Qt::Key_Return);
    QCOMPARE(m_main->editor()->currentPage(), TEditorPage::dpPodcastProperties);
    QTRY_COMPARE(QApplication::focusWidget(), editorChild<QWidget>("editPodcastLogo"));

    // The findings go with the document.
    MessageBox::setNextAnswer(QMessageBox::No);
    action("actClose")->trigger();
    QVERIFY(!dock()->isVisible());
    QCOMPARE(dock()->resultList()->topLevelItemCount(), 0);
    QVERIFY(!action("actValidateFeed")->isEnabled());
}

void FeedCheckWindowTest::entry_finding_opens_the_entry_editor_on_its_field()
{
    // The length "1,2 MB" is not a number, so the rule reports it and quotes the value in the
    // message.
    QVERIFY(m_main->OpenFeedFile(writeFeed(podcastWith("https://example.org/1.mp3", "1,2 MB"))));
    action("actValidateFeed")->trigger();
    QTreeWidgetItem *length = row("rss-enclosure-length-number");
    QVERIFY(length);
    // The path counts as XPath does, from 1, while the editor's rows count from 0: item[1] here is
    // the selected row 0 further down.
    QCOMPARE(length->text(1), QStringLiteral("/rss/channel/item[1]/enclosure/@length"));
    QVERIFY(length->text(0).contains(QStringLiteral("„1,2 MB“")));

    QString page, focus;
    // Page and focus are copied as names inside the callback, because the dialog no longer exists
    // when they are compared.
    QVERIFY(lookIntoEntryEditor(length, [&](TfrmItemEditor &dialog) {
        page = dialog.findChild<QTabWidget *>(QStringLiteral("PageControl"))
                   ->currentWidget()
                   ->objectName();
        focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }));
    QCOMPARE(page, QStringLiteral("tsFeedItemEnclosure"));
    QCOMPARE(focus, QStringLiteral("editEnclosureSize"));
    QCOMPARE(m_main->editor()->currentPage(), TEditorPage::dpCurrentNews);
    QCOMPARE(m_main->editor()->selectedRows(), QList<int>{0});
}

void FeedCheckWindowTest::record_finding_selects_its_row_and_cell()
{
    // The second person's role, and the second source of an episode's second file.
    QByteArray xml = podcastWith("https://example.org/1.mp3", "1200");
    // The podcast prefix has to be declared on the root element before elements with it are put
    // in. The trailing space in "<rss " limits the match to the start tag.
    xml.replace("<rss ", "<rss xmlns:podcast=\"https://podcastindex.org/namespace/1.0\" ");
    xml.replace("<itunes:category text=\"Arts\" />",
                "<itunes:category text=\"Arts\" />"
                "<podcast:person role=\"host\">Anna</podcast:person>"
                "<podcast:person role=\"Erzählerin\">Ben</podcast:person>");
    xml.replace("</item>", "<podcast:alternateEnclosure type=\"audio/opus\">"
                           "<podcast:source uri=\"https://example.org/1.opus\" />"
                           "</podcast:alternateEnclosure>"
                           "<podcast:alternateEnclosure type=\"audio/aac\">"
                           "<podcast:source uri=\"https://example.org/1.aac\" />"
                           "<podcast:source uri=\"kein Ort\" />"
                           "</podcast:alternateEnclosure></item>");
    QVERIFY(m_main->OpenFeedFile(writeFeed(xml)));
    action("actValidateFeed")->trigger();

    // Only the role "Erzählerin" is expected to be reported; "host" on the first person is there
    // so that the jump has to find the right one of two rows.
    QTreeWidgetItem *role = row("podcastindex-person-role");
    QVERIFY(role);
    activate(role);
    QCOMPARE(m_main->editor()->currentPage(), TEditorPage::dpPodcastProperties);
    const QTableWidget *persons = editorChild<RecordTable>("tblPodcastPersons")->table();
    // Rows and columns count from 0: Ben is the second person, so row 1, and the role is in column
    // 1.
    QCOMPARE(persons->currentRow(), 1);
    QCOMPARE(persons->currentColumn(), 1);
    QTRY_VERIFY(persons->hasFocus());

    QTreeWidgetItem *source = row("podcastindex-source-uri");
    QVERIFY(source);
    // Starting at -1, which is no row or column, keeps a callback that did not run from looking
    // like a hit on row 0.
    int fileRow = -1, sourceRow = -1, sourceColumn = -1;
    QString shownUri;
    // Two tables depend on each other here: the file row has to be chosen before the sources table
    // shows that file's sources. The finding is in the second file and its second source, so both
    // rows are 1, and the address is in column 0.
    QVERIFY(lookIntoEntryEditor(source, [&](TfrmItemEditor &dialog) {
        fileRow = dialog.findChild<RecordTable *>(QStringLiteral("tblPodcastAlternateEnclosures"))
                      ->currentRow();
        const QTableWidget *sources =
            dialog.findChild<RecordTable *>(QStringLiteral("tblPodcastAlternateEnclosureSources"))
                ->table();
        sourceRow = sources->currentRow();
        sourceColumn = sources->currentColumn();
        // With no current cell the text stays empty, and the comparison after the dialog reports
        // it instead of a null access.
        if (sources->currentItem())
            shownUri = sources->currentItem()->text();
    }));
    QCOMPARE(fileRow, 1);
    QCOMPARE(sourceRow, 1);
    QCOMPARE(sourceColumn, 0);
    QCOMPARE(shownUri, QStringLiteral("kein Ort"));
}

void FeedCheckWindowTest::ctrl_v_pastes_in_text_fields()
{
    action("actNewRSS20")->trigger();
    // The check is "Feed prüfen" on F7 in the Feed menu, the validator an entry beside it.
    QCOMPARE(action("actValidateFeed")->shortcut(), QKeySequence(Qt::Key_F7));
    // The text carries an ampersand that marks the menu's access key, so it is removed before
    // comparing.
    QCOMPARE(action("actValidateFeed")->text().remove(u'&'), QStringLiteral("Feed prüfen"));
    auto *feedMenu = m_main->findChild<QMenu *>(QStringLiteral("mnuFeed"));
    QVERIFY(feedMenu->actions().contains(action("actValidateFeed")));
    QVERIFY(feedMenu->actions().contains(action("actOnlineValidation")));
    QApplication::clipboard()->setText(QStringLiteral("eingefügt"));
    auto *title = editorChild<QLineEdit>("editFeedTitle");
    // Emptied first, so the field can hold the clipboard's text only through the paste.
    title->clear();
    title->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), title);
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(title->text(), QStringLiteral("eingefügt"));
    QVERIFY(!dock()->isVisible());

    // Where nothing takes a paste, Ctrl+V is no command either.
    m_main->editor()->ShowCurrentEntries();
    // The entry list takes no text, so a shortcut bound to Ctrl+V would get the key here. A dock
    // that stays hidden shows that no check was started.
    QWidget *list = editorChild<QWidget>("lvFeedItems");
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!dock()->isVisible());
}

void FeedCheckWindowTest::f7_checks_again_after_an_edit()
{
    action("actNewRSS20")->trigger();
    action("actValidateFeed")->trigger();
    QVERIFY(row("rss-link-missing"));
    auto *link = editorChild<QLineEdit>("editFeedLink");
    link->setText(QStringLiteral("https://example.org/"));
    link->setFocus();
    // The key goes to the text field, as it would while the user is typing there, so this also
    // shows that the field does not swallow F7.
    QTest::keyClick(link, Qt::Key_F7);
    QVERIFY(!row("rss-link-missing"));
    // The title is still empty. Its finding proves that the list was filled by a new check, as an
    // emptied list would pass the line before as well.
    QVERIFY(row("rss-title-missing"));
}

void FeedCheckWindowTest::profiles_come_from_the_settings()
{
    action("actNewPodcast")->trigger();
    action("actValidateFeed")->trigger();
    QVERIFY(row("apple-image-missing"));
    QVERIFY(row("podcastindex-guid-missing"));
    // Only the settings change, the document does not. The profiles therefore have to be read at
    // each check and not once when the window is built.
    Settings().CheckProfileApple = false;
    Settings().CheckProfilePodcastIndex = false;
    QTest::keyClick(m_main.get(), Qt::Key_F7);
    QVERIFY(!row("apple-image-missing"));
    QVERIFY(!row("podcastindex-guid-missing"));
    // A finding of the RSS rules remains, which tells a check without the two profiles from a
    // check that did not run.
    QVERIFY(row("rss-link-missing"));
}

void FeedCheckWindowTest::online_check_asks_a_local_server()
{
    const QString files = m_dir->filePath(QStringLiteral("files"));
    QDir().mkpath(files);
    // The file has 1000 bytes while the feed below claims 999, so the online check has a
    // difference of one byte to report.
    writeFile(files + QStringLiteral("/eins.mp3"), QByteArray(1000, 'a'));
    // Runs the server as a separate process. If a check below fails and leaves the test early, the
    // QProcess destructor still ends it.
    QProcess server;
    server.start(QStringLiteral("python3"),
                 {QStringLiteral(CASTREL_SOURCE_DIR "/tests/support/feed_files_server.py"), files});
    QVERIFY(server.waitForStarted());
    QVERIFY(server.waitForReadyRead(10000));
    // The server's first line of output is its port. Reading it also means waiting until the
    // server is ready to be asked.
    const QByteArray port = server.readLine().trimmed();
    QVERIFY(!port.isEmpty());
    const QByteArray url = "http://127.0.0.1:" + port + "/eins.mp3";

    QVERIFY(m_main->OpenFeedFile(writeFeed(localPodcastWith(url, "999"))));
    auto *online = dock()->findChild<QCheckBox *>(QStringLiteral("chbCheckOnline"));
    QVERIFY(!online->isChecked()); // off until the user asks
    // The same feed is checked first with the box off: no online run starts and the wrong length
    // goes unnoticed, so the later finding can only come from the server's answer.
    action("actValidateFeed")->trigger();
    QVERIFY(!m_main->onlineFeedCheck()->IsRunning());
    QVERIFY(!row("rss-online-length"));

    online->setChecked(true);
    // The spy has to exist before the check is triggered, or a quick answer could emit the signal
    // unrecorded.
    QSignalSpy finished(m_main->onlineFeedCheck(), &OnlineFeedCheck::finished);
    action("actValidateFeed")->trigger();
    QVERIFY(finished.wait(20000));
    // The signal's argument tells whether the run was cancelled: false here after a complete run,
    // true in the test of the cancel button.
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(!row("rss-online-unreachable"));
    QTreeWidgetItem *length = row("rss-online-length");
    QVERIFY(length);
    QCOMPARE(length->text(1), QStringLiteral("/rss/channel/item[1]/enclosure/@length"));
    QVERIFY(length->text(0).contains(QStringLiteral("1000")));

    server.kill();
    server.waitForFinished();
}

void FeedCheckWindowTest::online_check_can_be_cancelled()
{
    TestHttpServer server; // its /hang never answers
    QVERIFY(server.isListening());
    QVERIFY(m_main->OpenFeedFile(
        writeFeed(localPodcastWith(server.url(QStringLiteral("/hang")).toUtf8(), "1"))));
    dock()->findChild<QCheckBox *>(QStringLiteral("chbCheckOnline"))->setChecked(true);
    QSignalSpy finished(m_main->onlineFeedCheck(), &OnlineFeedCheck::finished);
    action("actValidateFeed")->trigger();
    QVERIFY(m_main->onlineFeedCheck()->IsRunning());
    auto *cancel = dock()->findChild<QPushButton *>(QStringLiteral("btnCancelCheck"));
    QTRY_VERIFY(cancel->isVisible());
    // Waits until the request has reached the server, so that the cancel meets a transfer under
    // way and not one still to be started.
    QTRY_VERIFY(!server.requests.isEmpty());
    cancel->click();
    // Counted without waiting: cancelling has to emit finished before click() returns, and once.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(!m_main->onlineFeedCheck()->IsRunning());
    QVERIFY(!cancel->isVisible());
    // A request broken off by the user says nothing about the address, so it must not turn into a
    // finding.
    QVERIFY(!row("rss-online-unreachable"));
}

void FeedCheckWindowTest::external_validator_gets_the_feed_address_or_text()
{
    QList<QUrl> opened;
    QStringList launched;
    // Both ways out to a browser are caught, since which one is taken depends on the desktop the
    // test runs on. Returning true reports a successful start.
    SetDesktopOpener([&](const QUrl &u) {
        opened << u;
        return true;
    });
    SetBrowserLauncher([&](const QString &, const QStringList &arguments) {
        launched << arguments.join(QLatin1Char(' '));
        return true;
    });
    Settings().ExternalFeedValidation = true;
    QByteArray xml = podcastWith("https://example.org/1.mp3", "1");
    xml.replace("<rss ", "<rss xmlns:atom=\"http://www.w3.org/2005/Atom\" ");
    // The address holds an ampersand, written as an entity in the XML. Read back it is "a=1&b=2",
    // and as a parameter of the validator's own address it has to appear as "a%3D1%26b%3D2", or
    // its second half would be taken for another parameter.
    xml.replace("<language>", "<atom:link href=\"https://example.org/feed.xml?a=1&amp;b=2\" "
                              "rel=\"self\" type=\"application/rss+xml\" /><language>");
    QVERIFY(m_main->OpenFeedFile(writeFeed(xml)));
    // "Feed prüfen" checks here even where an older setting chose the validator.
    action("actValidateFeed")->trigger();
    QVERIFY(dock()->isVisible());
    QVERIFY(opened.isEmpty() && launched.isEmpty());
    QVERIFY(action("actOnlineValidation")->shortcut().isEmpty());
    action("actOnlineValidation")->trigger();
    // Joins the targets of both hooks into one text, so the check below holds whichever way was
    // used.
    const QString all = launched.join(QLatin1Char('\n')) + [&] {
        QString t;
        for (const QUrl &u : opened)
            t += u.toString(QUrl::FullyEncoded) + QLatin1Char('\n');
        return t;
    }();
    QVERIFY2(all.contains(QStringLiteral(
                 "https://validator.w3.org/feed/"
                 "check.cgi?url=https%3A%2F%2Fexample.org%2Ffeed.xml%3Fa%3D1%26b%3D2")),
             qPrintable(all));

    // Without an address of its own the feed's text goes to the validator.
    MessageBox::setNextAnswer(QMessageBox::No);
    // The open document is settled before a new one is made, so no question about saving comes up
    // during the action.
    m_main->AskForSave();
    opened.clear();
    launched.clear();
    action("actNewRSS20")->trigger();
    editorChild<QLineEdit>("editFeedTitle")->setText(QStringLiteral("Tom & <Jerry>"));
    action("actOnlineValidation")->trigger();
    // The feed's text goes out as a form in a page in the temporary folder, which the browser then
    // opens.
    const QByteArray page = readAll(TempDir() + QStringLiteral("feedvalidator.htm"));
    QVERIFY(page.contains("action=\"https://validator.w3.org/feed/check.cgi\""));
    QVERIFY(page.contains("name=\"rawdata\""));
    // The title is escaped twice: the feed turns "&" into "&amp;", and the form field turns that
    // into "&amp;amp;". The browser undoes one level, so the validator receives proper XML.
    QVERIFY(page.contains("Tom &amp;amp; &amp;lt;Jerry&amp;gt;"));
    QCOMPARE(launched.size() + opened.size(), 1);

    // An address that is not a web address is refused, not opened.
    opened.clear();
    launched.clear();
    Settings().ValidatorURL = QStringLiteral("file:///etc/passwd");
    // The counter runs on across message boxes, so it is set back to let the 1 below mean the
    // refusal alone.
    MessageBox::resetCount();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    action("actOnlineValidation")->trigger();
    QCOMPARE(launched.size() + opened.size(), 0);
    QCOMPARE(MessageBox::count(), 1);
}

void FeedCheckWindowTest::every_rule_message_is_translated()
{
    // The core keeps the messages; the interface lists them for the translation tools.
    QString error;
    const QList<TsMessage> messages = readTs(TsFile, &error);
    // A file that cannot be read is reported with its own error, before the loop would blame the
    // first rule.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const castrel::CheckRule &rule : castrel::CheckRules()) {
        // The source text in the translation file must equal the rule's message exactly, so
        // rewording a message in the core needs the same change there. The rule's id is printed on
        // failure to name the culprit.
        const QString german = QString::fromUtf8(rule.message);
        const auto found = std::find_if(messages.begin(), messages.end(), [&](const TsMessage &m) {
            return m.context == QLatin1String("FeedCheck") && m.source == german;
        });
        QVERIFY2(found != messages.end(), rule.id);
        QVERIFY2(found->finished && !found->translation.isEmpty(), rule.id);
    }
}

void FeedCheckWindowTest::a_file_read_in_part_is_reported_in_the_interface_language()
{
    const QByteArray mistyped = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<rss version=\"2.0\">\n<channel>\n<title>T</title>\n"
                                "<item><title>eins</b></item>\n"
                                "</channel>\n</rss>\n";
    // A stray end tag is no slip the reader may mend: the file is read up to it.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(m_main->OpenFeedFile(writeFeed(mistyped)));
    action("actValidateFeed")->trigger();
    QTreeWidgetItem *finding = row("rss-xml-malformed");
    QVERIFY(finding);
    QVERIFY2(finding->text(0).contains(
                 QStringLiteral("das End-Tag „b“ passt nicht zum Start-Tag „title“")),
             qPrintable(finding->text(0)));
    QCOMPARE(finding->text(1), QStringLiteral("Zeile 5, Spalte 22"));

    QVERIFY(LoadLanguageModule(QStringLiteral("ENU"), QStringLiteral(CASTREL_BIN_DIR "/castrel")));
    ReloadOpenWindows();
    QApplication::processEvents();
    // Looked up anew after the windows were reloaded, as the earlier pointer may belong to a list
    // that no longer exists.
    finding = row("rss-xml-malformed");
    QVERIFY(finding);
    // The texts are copied and the language is put back before they are compared, because a failed
    // comparison leaves the test and would pass English on to the next one.
    const QString english = finding->text(0);
    const QString place = finding->text(1);
    UnloadLanguageModule();
    ReloadOpenWindows();
    QVERIFY2(english.contains(QStringLiteral("“b”")) && !english.contains(QStringLiteral("passt")),
             qPrintable(english));
    QCOMPARE(place, QStringLiteral("Line 5, column 22"));
}

void FeedCheckWindowTest::a_podcast_made_here_with_its_required_fields_has_no_error()
{
    action("actNewPodcast")->trigger();
    editorChild<QLineEdit>("editFeedTitle")->setText(QStringLiteral("Hörzeit"));
    editorChild<QLineEdit>("editFeedLink")->setText(QStringLiteral("https://example.org/"));
    editorChild<QPlainTextEdit>("memoFeedDescription")->setPlainText(QStringLiteral("Gespräche."));
    editorChild<QComboBox>("cbFeedLanguage")->setCurrentText(QStringLiteral("de"));
    editorChild<QLineEdit>("editPodcastLogo")->setText(QStringLiteral("https://example.org/c.png"));
    editorChild<QComboBox>("cbPodcastCategory")->setCurrentText(QStringLiteral("Arts"));
    auto entry = std::make_unique<castrel::TFeedItem>();
    entry->Title = "Folge 1";
    entry->EnclosureURL = "https://example.org/1.mp3";
    entry->EnclosureSize = "1234";
    entry->EnclosureType = "audio/mpeg";
    // The entry goes straight into the document's first feed, past the entry editor, and the feed
    // takes over its ownership.
    m_main->document().parser().Items(0).FeedItems().Add(std::move(entry));
    action("actValidateFeed")->trigger();
    QString errors;
    for (const castrel::FeedFinding &f : dock()->findings()) {
        // Warnings and hints are allowed; only errors are collected, by rule id, so that a failure
        // lists them all at once.
        if (f.Severity() == castrel::FindingSeverity::Error)
            errors += QString::fromLatin1(f.rule->id) + QLatin1Char(' ');
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

void FeedCheckWindowTest::every_field_of_a_finding_has_its_control()
{
    // A renamed control would leave the jump from the dock on the page only.
    action("actNewPodcast")->trigger();
    // An empty control name means that the field has no control to jump to and is skipped. Any
    // name given must belong to an existing widget.
    for (const auto &field : castrel::ChannelFields()) {
        const QString control = TfrmEditor::ControlOfChannelField(QLatin1String(field.name));
        if (!control.isEmpty())
            QVERIFY2(m_main->editor()->findChild<QWidget *>(control), field.name);
    }
    // Declared before the dialog that works on it, so it is destroyed after it. The dialog is
    // built but not shown, which is enough to search its controls.
    castrel::TFeedItemClass items;
    TfrmItemEditor dialog(items, castrel::TFeedType::xtPodcast, m_main->editor());
    for (const auto &field : castrel::ItemFields()) {
        const QString control = TfrmItemEditor::ControlOfField(QLatin1String(field.name));
        if (!control.isEmpty())
            QVERIFY2(dialog.findChild<QWidget *>(control), field.name);
    }
    // Two fields that must have a control: without them, mappings that gave an empty name for
    // everything would pass both loops.
    QVERIFY(!TfrmItemEditor::ControlOfField(QStringLiteral("EnclosureSize")).isEmpty());
    QVERIFY(!TfrmEditor::ControlOfChannelField(QStringLiteral("PodcastOwnerEmail")).isEmpty());
}

void FeedCheckWindowTest::errors_come_first_and_closing_keeps_the_document_in_front()
{
    auto *area = m_main->findChild<QMdiArea *>(QStringLiteral("MDIClient"));
    // The start page is a second window in the area, so closing the dock later has a wrong window
    // it could bring to the front.
    ShowStartPage(area);
    action("actNewPodcast")->trigger();
    action("actValidateFeed")->trigger();
    QVERIFY(dock()->isVisible());

    // Errors first, then warnings, then hints.
    QList<int> severities;
    QTreeWidget *list = dock()->resultList();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QString tip = list->topLevelItem(i)->toolTip(0);
        // Severities become ranks, 0 for errors, 1 for warnings and 2 for the rest, read from the
        // start of the tooltip. A list such as 0, 0, 1, 2 is sorted, while 0, 1, 0 is not.
        severities << (tip.startsWith(SeverityText(castrel::FindingSeverity::Error))     ? 0
                       : tip.startsWith(SeverityText(castrel::FindingSeverity::Warning)) ? 1
                                                                                         : 2);
    }
    // With just one kind of finding the order would hold by itself, so both errors and warnings
    // must be present.
    QVERIFY(severities.contains(0) && severities.contains(1));
    QVERIFY2(std::is_sorted(severities.begin(), severities.end()),
             qPrintable(QString::number(severities.size())));
    QCOMPARE(list->currentItem(), list->topLevelItem(0));

    // The help panel keeps its height beside the findings: a long help text shows whole.
    auto *help = m_main->findChild<QLabel *>(QStringLiteral("lblHelp"));
    editorChild<QPlainTextEdit>("memoFeedDescription")->setFocus();
    QTRY_VERIFY(!help->text().isEmpty());
    QTest::qWait(50);
    QVERIFY(help->isVisible());
    // heightForWidth() is what the wrapped text needs at the label's present width; a smaller
    // height would cut it off.
    QVERIFY(help->height() >= help->heightForWidth(help->width()));
    auto *panel = m_main->findChild<QDockWidget *>(QStringLiteral("dpFeed"));
    // Coordinates grow downwards, so a panel ending below the dock's upper edge lies beside the
    // dock and not above it.
    QVERIFY(panel->geometry().bottom() > dock()->geometry().top());

    // Closed by its close box while it has the focus, the dock leaves the document in
    // front and the focus in it, not in the start page.
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    dock()->close();
    QTest::qWait(100);
    QVERIFY(!dock()->isVisible());
    QMdiSubWindow *active = area->activeSubWindow();
    QVERIFY(active);
    // The start page's window is told by a tag of -1. A window without that property yields 0 and
    // passes as a document window.
    QVERIFY(active->property("tag").toInt() != -1);
    QVERIFY(QApplication::focusWidget());
    QVERIFY(m_main->editor()->isAncestorOf(QApplication::focusWidget()));
}

QTEST_MAIN(FeedCheckWindowTest)
#include "feed_check_window_test.moc"
