// The main window driven by its commands: enabling, new/open/save/close, the save
// question, recent files, drop, the archive beside the feed and the document binding.
#include "shell_test_support.h"

#include "base/file_progress.h"
#include "editor/editor.h"
#include "entry/item_editor.h"
#include "model/feed_dates.h"
#include "model/feed_parser.h"
#include "shell/startpage.h"
#include "xmlio/progress.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using castrel::TFeedType;

// Runs the real main window through its named actions, menus and widgets and checks what comes
// out: the state of the commands, the captions, the status texts and the bytes in the files. Every
// test starts with a new temporary folder, private settings and a window without a document.
// Dialogs never wait for a person: message boxes take answers queued beforehand, in the order they
// appear, and the file dialogs are replaced by the hooks of TfrmMain. The hooks are static and
// outlive the window, so cleanup has to remove them. Modal dialogs are operated by timers started
// before the call that opens them.
class MainWindowTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void commands_follow_the_document_state();
    void documents_come_up_in_front_of_the_start_page();
    void the_news_address_asked_after_the_window_is_gone_has_no_answer();
    void hints_of_the_document_reach_the_fourth_panel();
    void new_feed_by_default_format_data();
    void new_feed_by_default_format();
    void edit_save_gives_the_written_bytes();
    void ask_for_save_answers_data();
    void ask_for_save_answers();
    void failed_save_keeps_the_document_open();
    void opening_closes_the_document_only_once_another_is_open();
    void caption_follows_save_as();
    void asks_only_about_changes_and_marks_them_data();
    void asks_only_about_changes_and_marks_them();
    void unknown_files_leave_the_state_alone();
    void malformed_files_open_with_a_warning_and_are_not_overwritten();
    void unreadable_dates_show_and_stay_until_a_date_is_set();
    void recent_files_hold_five_distinct_paths();
    void dropping_files_opens_the_first();
    void archive_is_read_refreshed_and_follows_save_as();
    void empty_archive_is_ignored();
    void binding_round_trip();
    void podcast_fields_only_for_podcasts();
    void required_fields_per_type_data();
    void required_fields_per_type();
    void help_text_follows_the_focus();
    void the_panel_keeps_its_width();
    void large_feeds_show_progress_while_the_window_paints();
    void progress_shows_its_whole_text();
    void menus_offer_new_the_panel_and_mnemonics();
    void save_as_proposes_a_name_that_keeps_what_was_there_data();
    void save_as_proposes_a_name_that_keeps_what_was_there();
    void checked_menu_items_show_their_state();
    void language_info_data();
    void language_info();
    void closing_writes_settings_only_with_a_document();
    void a_failed_usage_record_write_is_reported();
    void settings_open_on_the_asked_page();
    void entry_editor_runs_the_external_programs_through_the_main_window();

private:
    // Finds a widget or action by type and object name anywhere below the window. A wrong name
    // gives null and a warning with the name in the log, which tells why the test went down
    // afterwards.
    template <typename T> T *child(const char *name) const
    {
        T *w = m_main->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning("no child %s", name);
        return w;
    }
    QAction *action(const char *name) const { return child<QAction>(name); }
    QString writeFeed(const QString &name, const QByteArray &xml);
    QByteArray expectedBytes(const QString &source,
                             const std::function<void(castrel::TParser &)> &edit);

    QTemporaryDir m_scratch;
    // Holds the settings and the feed files of one test; replacing it in init deletes the folder
    // of the test before.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_main;
};

void MainWindowTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
}

void MainWindowTest::init()
{
    // The old window was destroyed in cleanup, so nothing uses the previous folder any more when
    // it is deleted here.
    m_dir = std::make_unique<QTemporaryDir>();
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    MessageBox::clearAnswers();
    MessageBox::resetCount();
    // Built only after the settings were redirected and the message box state was cleared, so that
    // nothing from an earlier test reaches the start of the window.
    m_main = std::make_unique<TfrmMain>();
    m_main->show();
}

void MainWindowTest::cleanup()
{
    // Some hooks refer to local variables of the test that set them. They go first, before the
    // closing below could call one.
    TfrmMain::saveFileHook() = nullptr;
    TfrmMain::openFileHook() = nullptr;
    // A test may have destroyed the window itself or closed its document already, so both are
    // checked before the question is provoked.
    if (m_main && m_main->hasDocument()) {
        MessageBox::setNextAnswer(QMessageBox::No);
        m_main->AskForSave();
    }
    m_main.reset();
    // An unchanged document closes without a question and leaves the "No" in the queue.
    MessageBox::clearAnswers();
}

QString MainWindowTest::writeFeed(const QString &name, const QByteArray &xml)
{
    const QString path = m_dir->filePath(name);
    writeFile(path, xml);
    return path;
}

// Works out what saving should write, without the window: the source is read by a parser of its
// own, changed by the given function, stamped with the program's generator and turned into text.
// Call it before the program saves over the source, otherwise the expectation is built from the
// result.
QByteArray MainWindowTest::expectedBytes(const QString &source,
                                         const std::function<void(castrel::TParser &)> &edit)
{
    castrel::TFeedParser parser;
    const int slot = parser.OpenFile(source.toStdString());
    castrel::TParser &p = parser.Items(slot);
    edit(p);
    // Saving in the program puts its own generator in place of the one read, so the expected bytes
    // need it too.
    p.FeedInfos().Generator = AppInfo::generator().toStdString();
    return QByteArray::fromStdString(p.SaveToString());
}

void MainWindowTest::commands_follow_the_document_state()
{
    // These commands work on a document. The same list is used twice, to see all of them disabled
    // before and enabled after a feed is created.
    const char *documentCommands[] = {"actClose",
                                      "actSave",
                                      "actSaveAs",
                                      "actShowCodePreview",
                                      "actShowStyleSheetPreview",
                                      "actBrowserPreview",
                                      "actPublishFeed",
                                      "actValidateFeed",
                                      "actOnlineValidation",
                                      "actImportFromSheet",
                                      "actExportToSheet"};
    for (const char *name : documentCommands)
        QVERIFY2(!action(name)->isEnabled(), name);
    QVERIFY(!child<QMenu>("mnuFeed")->menuAction()->isVisible());
    QVERIFY(!child<QDockWidget>("dpFeed")->isVisible());
    QVERIFY(!action("actValidateFeed")->isEnabled());
    QVERIFY(!action("actSaveToFTP")->isEnabled());
    // Opening from a server needs no document, unlike saving to one.
    QVERIFY(action("actOpenFromFTP")->isEnabled());

    QCOMPARE(action("actSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(action("actBrowserPreview")->shortcut(), QKeySequence(Qt::Key_F12));
    QCOMPARE(action("actOpen")->statusTip(), QStringLiteral("Öffnen eines bestehenden Feeds"));
    // The text contains an ampersand for the mnemonic, which is taken out so that the place of the
    // mnemonic can change without breaking the test.
    QCOMPARE(action("actSaveAs")->text().remove(u'&'), QStringLiteral("Speichern unter..."));

    action("actNewRSS20")->trigger();
    QVERIFY(m_main->hasDocument());
    for (const char *name : documentCommands)
        QVERIFY2(action(name)->isEnabled(), name);
    QVERIFY(child<QMenu>("mnuFeed")->menuAction()->isVisible());
    QVERIFY(child<QDockWidget>("dpFeed")->isVisible());
    QVERIFY(action("actShowArchive")->isEnabled());
    QVERIFY(action("actSaveToFTP")->isEnabled());
    // Showing the Feed menu is not enough to show this entry; it stays hidden for the plain RSS
    // types.
    QVERIFY(!action("actShowPodcastProperties")->isVisible());
    QCOMPARE(m_main->statusText(0), QStringLiteral("Neu"));
    QCOMPARE(m_main->statusText(1), QStringLiteral("Feed Typ: RSS 2.0"));
    QCOMPARE(m_main->statusText(2), QStringLiteral("Einträge: 0"));
    // A new feed opens on its properties, never on the logo page.
    QCOMPARE(m_main->editor()->currentPage(), TEditorPage::dpFeedProperties);
    QCOMPARE(m_main->editor()->InfoCaptionText(), QStringLiteral("Feed-Eigenschaften"));
    action("actShowFeedLogoProperties")->trigger();
    QCOMPARE(m_main->editor()->InfoCaptionText(), QStringLiteral("Logo-Eigenschaften"));
    action("actShowCurrentNews")->trigger();
    QCOMPARE(m_main->editor()->currentPage(), TEditorPage::dpCurrentNews);

    // Answers the save question, should closing ask it.
    MessageBox::setNextAnswer(QMessageBox::No);
    action("actClose")->trigger();
    QVERIFY(!m_main->hasDocument());
    QVERIFY(!child<QDockWidget>("dpFeed")->isVisible());
    // Closing must clear all four panels, or the type and entry count of the closed feed would
    // still be shown.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_main->statusText(i), QString());
    QVERIFY(!action("actSave")->isEnabled());
}

void MainWindowTest::documents_come_up_in_front_of_the_start_page()
{
    auto *area = child<QMdiArea>("MDIClient");
    // The start page is opened here explicitly, so there is a window that the documents could end
    // up behind.
    ShowStartPage(area);
    const QString recent = copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"));
    // Checks every sign of being in front at once: the active window is not the one tagged -1, it
    // is the topmost, and the selected tab belongs to it. Any of them can be wrong while the
    // others are right.
    auto inFront = [&] {
        QTest::qWait(300); // what the windows do once the command has ended
        QMdiSubWindow *active = area->activeSubWindow();
        // In stacking order the last window is the topmost. The tab below is compared with the
        // list in creation order instead, which is the order of the tabs.
        const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
        auto *tabs = area->findChild<QTabBar *>();
        return active && active->property("tag").toInt() != -1 && !stack.isEmpty() &&
               stack.constLast() == active && tabs &&
               tabs->currentIndex() == area->subWindowList().indexOf(active);
    };
    action("actNewRSS20")->trigger();
    QVERIFY(inFront());
    // The document from the step before is still open, so the next command may ask about it before
    // replacing it.
    MessageBox::setNextAnswer(QMessageBox::No);
    // The shortcut is pressed as keys here, so this also covers the way from the keyboard to the
    // command.
    QTest::keySequence(m_main.get(), QKeySequence(QStringLiteral("Ctrl+N")));
    QVERIFY(m_main->hasDocument());
    QVERIFY(inFront());
    MessageBox::setNextAnswer(QMessageBox::No);
    child<QMenu>("pmNew")->actions().constLast()->trigger(); // Podcast
    QVERIFY(inFront());
    // Puts the file on the list without opening it, so that the menu entry is what opens it.
    m_main->AddToRecentFiles(recent);
    MessageBox::setNextAnswer(QMessageBox::No);
    QAction *entry = child<QMenu>("miRecentFiles")->actions().constFirst();
    entry->trigger();
    QCOMPARE(m_main->document().filePath(), recent);
    QVERIFY(inFront());
}

void MainWindowTest::the_news_address_asked_after_the_window_is_gone_has_no_answer()
{
    // The web engine answers the start page's news link whenever it gets to it, which
    // can be after the window that knew the address has closed.
    QVERIFY(!TfrmStartpage::TranslateAddress(QStringLiteral("online:news")).isEmpty());
    // Destroys the window in the middle of the test; cleanup is prepared for finding none.
    m_main.reset();
    QCOMPARE(TfrmStartpage::TranslateAddress(QStringLiteral("online:news")), QString());
}

void MainWindowTest::hints_of_the_document_reach_the_fourth_panel()
{
    action("actNewRSS20")->trigger();
    QWidget *check = m_main->editor()->findChild<QWidget *>(QStringLiteral("BitBtn8"));
    QVERIFY(check);
    // The events are sent directly instead of moving a mouse pointer. sendEvent returns after the
    // widget has handled them, so the panel can be read without waiting.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(check, &enter);
    QCOMPARE(m_main->statusText(3), QStringLiteral("Überprüfen, ob das Link erreichbar ist"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(check, &leave);
    QCOMPARE(m_main->statusText(3), QString());
    // The panel's other texts stay.
    QCOMPARE(m_main->statusText(0), QStringLiteral("Neu"));
}

void MainWindowTest::new_feed_by_default_format_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("type");
    // The name of the format is compared without regard to case: "podcast" and "rss 0.92" are
    // found as well as "RSS 0.91".
    QTest::newRow("podcast, other case") << "podcast" << int(TFeedType::xtPodcast);
    QTest::newRow("rss 0.91") << "RSS 0.91" << int(TFeedType::xtRSS091);
    QTest::newRow("rss 0.92") << "rss 0.92" << int(TFeedType::xtRSS092);
    QTest::newRow("unknown falls back to RSS 2.0") << "Atom" << int(TFeedType::xtRSS20);
}

void MainWindowTest::new_feed_by_default_format()
{
    QFETCH(QString, format);
    QFETCH(int, type);
    // The format is read when the command runs, so it can still be changed after the window was
    // built.
    Settings().DefaultFormat = format;
    action("actNew")->trigger();
    QVERIFY(m_main->hasDocument());
    // Slot 0 of the parser is the feed itself; a document has further slots only when an archive
    // was read with it.
    QCOMPARE(int(m_main->document().parser().Items(0).FeedInfos().FeedType), type);
    QCOMPARE(m_main->document().origin(), Document::Origin::New);
    // A new document has no path until it is first saved, which is what makes saving ask for a
    // name.
    QVERIFY(m_main->document().filePath().isEmpty());
    QCOMPARE(action("actShowPodcastProperties")->isVisible(), type == int(TFeedType::xtPodcast));
}

void MainWindowTest::edit_save_gives_the_written_bytes()
{
    const QString feed =
        copyFixture(*m_dir, QStringLiteral("sample-podcast.xml"), QStringLiteral("news.xml"));
    // Taken before the feed is opened and saved, because the save goes to the same file. The
    // changes here have to match the ones typed into the fields below.
    const QByteArray expected = expectedBytes(feed, [](castrel::TParser &p) {
        p.FeedInfos().Title = "Neuer Titel – äöü";
        p.FeedInfos().PodcastAuthor = "Jemand Anderes";
    });
    QVERIFY(m_main->OpenFeedFile(feed));
    // A feed read from a file opens on its entries, while a new one opens on its properties.
    QCOMPARE(m_main->editor()->currentPage(), TEditorPage::dpCurrentNews);
    QCOMPARE(m_main->statusText(0), QStringLiteral("Lokal"));
    m_main->editor()
        ->findChild<QLineEdit *>(QStringLiteral("editFeedTitle"))
        ->setText(QStringLiteral("Neuer Titel – äöü"));
    m_main->editor()
        ->findChild<QLineEdit *>(QStringLiteral("editPodcastAuthor"))
        ->setText(QStringLiteral("Jemand Anderes"));
    action("actSave")->trigger();
    // Compares the bytes, not the parsed content, so a change in encoding, order or line ends is
    // noticed as well.
    QCOMPARE(readAll(feed), expected);
    QCOMPARE(RecentFiles().value(0), feed);
    QCOMPARE(m_main->editor()->windowTitle(), QStringLiteral("news.xml"));
}

void MainWindowTest::ask_for_save_answers_data()
{
    QTest::addColumn<int>("answer");
    // The path is relative to the test's folder. Only the last row gets as far as choosing one.
    QTest::addColumn<QString>("chosenPath"); // for the save dialog; empty = cancelled
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::newRow("no closes without saving") << int(QMessageBox::No) << QString() << true << false;
    QTest::newRow("cancel keeps it open")
        << int(QMessageBox::Cancel) << QString() << false << false;
    // NoButton stands for the box closed without pressing a button. It has to count as "Cancel"
    // and not as "No", or the changes would be lost.
    QTest::newRow("box closed keeps it open")
        << int(QMessageBox::NoButton) << QString() << false << false;
    QTest::newRow("yes then save dialog cancelled keeps it open")
        << int(QMessageBox::Yes) << QString() << false << false;
    QTest::newRow("yes and saved closes") << int(QMessageBox::Yes) << "saved.xml" << true << true;
}

void MainWindowTest::ask_for_save_answers()
{
    QFETCH(int, answer);
    QFETCH(QString, chosenPath);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    // An empty path stays empty, since that is how the hook reports a cancelled dialog. Joined to
    // the folder it would give the folder itself.
    const QString target = chosenPath.isEmpty() ? QString() : m_dir->filePath(chosenPath);
    // Captures the path by value: cleanup runs after this function has returned, and the hook is
    // still set until then.
    TfrmMain::saveFileHook() = [target] { return target; };
    action("actNewPodcast")->trigger();
    // Without a change no question would be asked and the queued answer would have nothing to
    // answer.
    m_main->editor()->editFeedTitle()->setText(QStringLiteral("Geändert"));
    MessageBox::setNextAnswer(static_cast<QMessageBox::StandardButton>(answer));
    QCOMPARE(m_main->AskForSave(), closed);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Möchten Sie die Änderungen speichern?"));
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Warning);
    QCOMPARE(m_main->hasDocument(), !closed);
    // The parser is emptied together with the window: one feed as long as the document is open,
    // none after it was closed.
    QCOMPARE(m_main->document().parser().Count(), closed ? 0 : 1);
    if (!target.isEmpty())
        QCOMPARE(QFile::exists(target), written);
}

void MainWindowTest::asks_only_about_changes_and_marks_them_data()
{
    // Each value is the object name of a control in the editor. The test finds out from the type
    // of the widget how to change it.
    QTest::addColumn<QString>("change");
    QTest::newRow("title typed") << "editFeedTitle";
    QTest::newRow("description typed") << "memoFeedDescription";
    QTest::newRow("date box") << "chbDate";
    QTest::newRow("skip day") << "clbFeedSkipDays";
    QTest::newRow("language") << "cbFeedLanguage";
    QTest::newRow("entry added") << "ToolButton1";
    QTest::newRow("entry deleted") << "ToolButton4";
    QTest::newRow("entry moved") << "ToolButton6";
}

void MainWindowTest::asks_only_about_changes_and_marks_them()
{
    QFETCH(QString, change);
    // Two entries are needed: with a single one there would be nowhere to move it.
    const QString feed = writeFeed(
        QStringLiteral("two.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>T</title>"
        "<item><title>1</title></item><item><title>2</title></item></channel></rss>");
    QVERIFY(m_main->OpenFeedFile(feed));
    TfrmEditor *editor = m_main->editor();
    auto *window = child<QMdiSubWindow>("frmEditorWindow");
    QCOMPARE(window->windowTitle(), QStringLiteral("two.xml"));
    QVERIFY(!editor->IsModified());

    // Opened and left alone: closing asks nothing.
    MessageBox::resetCount();
    // AskForSave does more than ask: with nothing to save it closes the document and returns true.
    // The feed therefore has to be opened again below.
    QVERIFY(m_main->AskForSave());
    QCOMPARE(MessageBox::count(), 0);
    QVERIFY(m_main->OpenFeedFile(feed));
    // The editor and its window were destroyed with the first document, so both pointers have to
    // be fetched anew.
    editor = m_main->editor();
    window = child<QMdiSubWindow>("frmEditorWindow");

    QWidget *control = editor->findChild<QWidget *>(change);
    QVERIFY(control);
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(QStringLiteral("Neu getippt"));
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        memo->setPlainText(QStringLiteral("Neu getippt"));
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->toggle();
    } else if (auto *list = qobject_cast<QListWidget *>(control)) {
        // Turns the state of the third day around, so the click counts as a change whatever the
        // state was before.
        list->item(2)->setCheckState(list->item(2)->checkState() == Qt::Checked ? Qt::Unchecked
                                                                                : Qt::Checked);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->setEditText(QStringLiteral("fr-fr"));
    } else if (change == QLatin1String("ToolButton1")) {
        // Taken over: a new entry that is cancelled leaves the document as it was.
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        editor->AddEntry();
    } else {
        // Deleting and moving act on the selected rows. The first of the two entries is chosen, so
        // it can be moved down.
        editor->selectRows({0});
        // Only deleting asks for confirmation. An answer queued for moving would stay and disturb
        // the count of waiting answers below.
        if (change == QLatin1String("ToolButton4"))
            MessageBox::setNextAnswer(QMessageBox::Yes);
        qobject_cast<QAbstractButton *>(control)->click();
    }
    QVERIFY(editor->IsModified());
    // The star in the caption and the editor's modified flag have to agree.
    QCOMPARE(window->windowTitle(), QStringLiteral("two.xml*"));

    // Saving clears the mark and the question.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    action("actSave")->trigger();
    QCOMPARE(MessageBox::pendingAnswers(), 1); // saving itself asks nothing
    MessageBox::clearAnswers();
    QVERIFY(!editor->IsModified());
    QCOMPARE(window->windowTitle(), QStringLiteral("two.xml"));
    MessageBox::resetCount();
    // Closes the document once more, now without a question because the save has made it
    // unchanged.
    QVERIFY(m_main->AskForSave());
    QCOMPARE(MessageBox::count(), 0);
}

void MainWindowTest::failed_save_keeps_the_document_open()
{
    // The folder does not exist, so the file cannot be created although a name was chosen.
    TfrmMain::saveFileHook() = [this] {
        return m_dir->filePath(QStringLiteral("no/such/folder/feed.xml"));
    };
    action("actNewRSS20")->trigger();
    m_main->editor()->editFeedTitle()->setText(QStringLiteral("Geändert"));
    // Answers are used up in the order they were queued: the first goes to the save question, the
    // second to the message about the failed write.
    MessageBox::setNextAnswer(QMessageBox::Yes); // save?
    MessageBox::setNextAnswer(QMessageBox::Ok);  // the error
    // A failed save has to count like "Cancel". Returning true would let the caller close the
    // document with its changes unsaved.
    QVERIFY(!m_main->AskForSave());
    QCOMPARE(MessageBox::count(), 2);
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
    QVERIFY(m_main->hasDocument());
    QCOMPARE(m_main->document().origin(), Document::Origin::New); // the name was not taken over
    QVERIFY(m_main->document().filePath().isEmpty());
}

// "Öffnen" asks first and keeps the document until another one is open: "Abbrechen" in
// the file dialog and a file that is no feed leave it as it was, changes and all.
void MainWindowTest::opening_closes_the_document_only_once_another_is_open()
{
    action("actNewRSS20")->trigger();
    m_main->editor()->editFeedTitle()->setText(QStringLiteral("Geändert"));
    const QString notAFeed = m_dir->filePath(QStringLiteral("kein-feed.xml"));
    writeFile(notAFeed, "<html><body>Nein</body></html>");
    const QString feed = m_dir->filePath(QStringLiteral("feed.xml"));
    writeFile(feed, "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Anderer"
                    "</title></channel></rss>");
    QString chosen;
    // Holds a reference, so each new value of the variable is what the next dialog returns.
    TfrmMain::openFileHook() = [&chosen] { return chosen; };
    // The empty path is the cancelled dialog, the other a file that is found but refused.
    for (const QString &path : {QString(), notAFeed}) {
        chosen = path;
        MessageBox::resetCount();
        MessageBox::setNextAnswer(QMessageBox::No);     // save? (not now)
        MessageBox::setNextAnswer(QMessageBox::Cancel); // "Unbekannter Feed-Typ"
        action("actOpen")->trigger();
        QVERIFY2(m_main->hasDocument(), qPrintable(path));
        // "No" to the save question must not throw the changes away yet, because the opening can
        // still fail or be cancelled.
        QVERIFY(m_main->document().isModified());
        QCOMPARE(m_main->editor()->editFeedTitle()->text(), QStringLiteral("Geändert"));
        // With the cancelled dialog the second answer was never asked for. It must not be left for
        // the next round.
        MessageBox::clearAnswers();
    }
    chosen = feed;
    MessageBox::setNextAnswer(QMessageBox::No);
    action("actOpen")->trigger();
    QCOMPARE(m_main->document().filePath(), feed);
    QVERIFY(!m_main->document().isModified());
    QCOMPARE(m_main->editor()->FeedTitleText(), QStringLiteral("Anderer"));
    // The hook refers to a variable of this function and is removed before that goes out of scope.
    TfrmMain::openFileHook() = nullptr;
}

void MainWindowTest::caption_follows_save_as()
{
    action("actNewRSS20")->trigger();
    // The window around the editor has a caption of its own, so both are checked further down.
    QWidget *window = m_main->editor()->parentWidget();
    auto *title = m_main->editor()->findChild<QLineEdit *>(QStringLiteral("editFeedTitle"));
    title->setText(QStringLiteral("Neu"));
    // A document without a file is called "Unbenannt", with the star for its change.
    QCOMPARE(window->windowTitle(), QStringLiteral("Unbenannt*"));
    // Each Save As names the document: the next edit marks the new name, not the old one.
    for (const QString &name : {QStringLiteral("erst.xml"), QStringLiteral("zweit.xml")}) {
        const QString target = m_dir->filePath(name);
        TfrmMain::saveFileHook() = [target] { return target; };
        action("actSaveAs")->trigger();
        QCOMPARE(window->windowTitle(), name);
        QCOMPARE(m_main->statusText(0), QStringLiteral("Lokal"));
        // Adding a character makes the text differ from the saved one in each round. Setting the
        // same text again would not count as an edit.
        title->setText(title->text() + QLatin1Char('!'));
        QCOMPARE(window->windowTitle(), name + QLatin1Char('*'));
        QCOMPARE(m_main->editor()->windowTitle(), name + QLatin1Char('*'));
    }
}

void MainWindowTest::unknown_files_leave_the_state_alone()
{
    const QString atom =
        writeFeed(QStringLiteral("atom.xml"),
                  "<?xml version=\"1.0\"?><feed xmlns=\"http://www.w3.org/2005/Atom\"/>");
    // The box for an unknown type is answered with "Cancel", which ends the attempt to open the
    // file.
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    QVERIFY(!m_main->OpenFeedFile(atom));
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Unbekannter Feed-Typ"));
    QVERIFY(!m_main->hasDocument());
    // A path enters the list of recent files only once the file was opened.
    QVERIFY(RecentFiles().isEmpty());

    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(!m_main->OpenFeedFile(m_dir->filePath(QStringLiteral("missing.xml"))));
    QVERIFY(MessageBox::lastText().contains(QLatin1String("missing.xml")));
    QVERIFY(!m_main->hasDocument());

    // A value the reader refuses ends in a message, not in a crash of the program.
    const QByteArray badHour = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>"
                               "<title>T</title><skipHours><hour>7a</hour></skipHours>"
                               "</channel></rss>";
    const QString broken = writeFeed(QStringLiteral("broken.xml"), badHour);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(!m_main->OpenFeedFile(broken));
    QCOMPARE(MessageBox::lastText(), QStringLiteral("'7a' ist kein gültiger Integerwert"));
    QVERIFY(!m_main->hasDocument());
    // What was read before the bad value must not stay in the parser, or the next document would
    // not be in slot 0.
    QCOMPARE(m_main->document().parser().Count(), 0);

    // The same in the archive beside a good feed: the feed opens, the archive is left alone.
    const QString feed =
        copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"), QStringLiteral("news.xml"));
    // The archive lies beside the feed under the name "Archive_" plus the feed's file name.
    const QString archive = Document::archivePathBeside(feed);
    writeFile(archive, badHour);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(m_main->OpenFeedFile(feed));
    QVERIFY(MessageBox::lastText().contains(QLatin1String("Archive_news.xml")));
    QVERIFY(!m_main->document().hasArchive());
    // One slot only: the archive that could not be read has left nothing behind.
    QCOMPARE(m_main->document().parser().Count(), 1);
    // Even with a "Yes" waiting, closing must leave the bytes of the unread archive as they are.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    QVERIFY(m_main->AskForSave());
    QCOMPARE(readAll(archive), badHour);
}

void MainWindowTest::malformed_files_open_with_a_warning_and_are_not_overwritten()
{
    const QByteArray mistyped = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<rss version=\"2.0\">\n<channel>\n<title>T</title>\n"
                                "<item><title>eins</title></item>\n"
                                "<item><title>zwei</title></item>\n"
                                "<item><title>drei</b></item>\n"
                                "<item><title>vier</title></item>\n"
                                "</channel>\n</rss>\n";
    const QString feed = writeFeed(QStringLiteral("kaputt.xml"), mistyped);
    const QString other = m_dir->filePath(QStringLiteral("anders.xml"));

    MessageBox::setNextAnswer(QMessageBox::Ok);
    // Opening succeeds in spite of the error; the warning tells how far the reading got.
    QVERIFY(m_main->OpenFeedFile(feed));
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Warning);
    QVERIFY2(MessageBox::lastText().contains(QLatin1String("ab Zeile 7, Spalte 22 fehlerhaft")),
             qPrintable(MessageBox::lastText()));
    // What is wrong, in the program's words and not the XML library's English.
    QVERIFY2(MessageBox::lastText().contains(
                 QStringLiteral("(das End-Tag „b“ passt nicht zum Start-Tag „title“)")),
             qPrintable(MessageBox::lastText()));
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("Geöffnet wurden 3 Einträge.")),
             qPrintable(MessageBox::lastText()));
    QCOMPARE(m_main->editor()->windowTitle(), QStringLiteral("kaputt.xml (unvollständig gelesen)"));

    // Cancelled, and Save As cancelled: nothing is written anywhere.
    TfrmMain::saveFileHook() = [] { return QString(); };
    // "Cancel" ends at the question itself, "Yes" goes on to the file dialog, which the hook
    // cancels. Both have to end with nothing written.
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
        MessageBox::setNextAnswer(answer);
        QVERIFY(!m_main->SaveDocument());
        QVERIFY2(MessageBox::lastText().contains(QLatin1String("nur bis Zeile 7 gelesen")),
                 qPrintable(MessageBox::lastText()));
        QVERIFY(MessageBox::lastText().contains(QLatin1String("ginge verloren")));
    }
    QCOMPARE(readAll(feed), mistyped);
    // Save As onto the broken file itself asks once more.
    TfrmMain::saveFileHook() = [feed] { return feed; };
    MessageBox::setNextAnswer(QMessageBox::Yes); // under another name
    MessageBox::setNextAnswer(QMessageBox::No);  // not over the broken file after all
    QVERIFY(!m_main->SaveDocument());
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("trotzdem überschreiben?")));
    QCOMPARE(readAll(feed), mistyped);

    // Save proposes Save As: the broken file stays, the document lives on in the new one.
    TfrmMain::saveFileHook() = [other] { return other; };
    // In this box "Yes" means another name, "No" means writing over the broken file and "Cancel"
    // means not saving.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    QVERIFY(m_main->SaveDocument());
    QCOMPARE(readAll(feed), mistyped);
    // The entry cut off by the mistake is written with a proper end tag.
    QVERIFY(readAll(other).contains("<title>drei</title>"));
    QCOMPARE(m_main->document().filePath(), other);
    QCOMPARE(m_main->editor()->windowTitle(), QStringLiteral("anders.xml"));
    // The count is compared with a remembered value, because several boxes have been shown by now.
    const int asked = MessageBox::count();
    QVERIFY(m_main->SaveDocument()); // complete now: no more question
    QCOMPARE(MessageBox::count(), asked);

    // Overwriting on purpose is the user's choice.
    QVERIFY(!m_main->editor()->IsModified());
    // Closes the saved document, so the broken file can be opened afresh.
    QVERIFY(m_main->AskForSave());
    // This "Ok" is for the warning that comes up each time the broken file is opened.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(m_main->OpenFeedFile(feed));
    MessageBox::setNextAnswer(QMessageBox::No);
    QVERIFY(m_main->SaveDocument());
    QVERIFY(readAll(feed) != mistyped);
    // After the overwrite the file holds what the document holds, so the note about the incomplete
    // reading goes away.
    QCOMPARE(m_main->editor()->windowTitle(), QStringLiteral("kaputt.xml"));

    // Another RSS version opens with a notice.
    QVERIFY(!m_main->editor()->IsModified());
    QVERIFY(m_main->AskForSave());
    // A version between the known ones is no error: it brings an information and not a warning,
    // and says in which version it will be saved.
    const QString odd =
        writeFeed(QStringLiteral("alt.xml"),
                  "<rss version=\"0.93\"><channel><title>T</title></channel></rss>");
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(m_main->OpenFeedFile(odd));
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Information);
    QVERIFY(MessageBox::lastText().contains(QLatin1String("RSS der Version 0.93")));
    QVERIFY(MessageBox::lastText().contains(QLatin1String("speichert sie als RSS 2.0")));
}

void MainWindowTest::unreadable_dates_show_and_stay_until_a_date_is_set()
{
    // The date is written the German way and not in the form RSS uses, so it cannot be turned into
    // a date.
    const QString feed =
        writeFeed(QStringLiteral("datum.xml"),
                  "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>T</title>"
                  "<link>http://x/</link><description>D</description>"
                  "<pubDate>31.12.2026</pubDate></channel></rss>");
    QVERIFY(m_main->OpenFeedFile(feed));
    auto *box = m_main->editor()->findChild<QCheckBox *>(QStringLiteral("chbDate"));
    QVERIFY(box);
    // The third state of the box stands for a date that is there but could not be read. Plain
    // "unchecked" would look as if the feed had none, and saving would drop it.
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    QVERIFY(box->toolTip().contains(QLatin1String("31.12.2026")));
    QVERIFY(m_main->SaveDocument());
    // The text goes back into the file exactly as it was read, as long as no date is set.
    QVERIFY2(readAll(feed).contains("<pubDate>31.12.2026</pubDate>"), readAll(feed).constData());

    // A date set replaces it for good.
    box->setCheckState(Qt::Checked);
    QVERIFY(m_main->SaveDocument());
    QVERIFY(!readAll(feed).contains("31.12.2026"));
    // Unchecked now means no date at all: the old text was given up when the box was checked and
    // does not come back.
    box->setCheckState(Qt::Unchecked);
    QVERIFY(m_main->SaveDocument());
    QVERIFY(!readAll(feed).contains("<pubDate>"));
}

void MainWindowTest::recent_files_hold_five_distinct_paths()
{
    QStringList paths;
    // Six files for a list of five, so the first one opened has to drop out.
    for (int i = 0; i < 6; ++i)
        paths << copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"),
                             QStringLiteral("f%1.xml").arg(i));
    for (const QString &path : paths) {
        MessageBox::setNextAnswer(QMessageBox::No);
        // In the first round there is no document, and AskForSave returns true without asking.
        QVERIFY(m_main->AskForSave());
        QVERIFY(m_main->OpenFeedFile(path));
    }
    QCOMPARE(RecentFiles().size(), 5);
    QCOMPARE(RecentFiles().first(), paths[5]);
    QVERIFY(!RecentFiles().contains(paths[0]));
    // Adding a known path moves it to the front instead of listing it twice: f5 f4 f3 f2 f1
    // becomes f2 f5 f4 f3 f1.
    m_main->AddToRecentFiles(paths[2]);
    QCOMPARE(RecentFiles().size(), 5);
    QCOMPARE(RecentFiles().first(), paths[2]);
    QCOMPARE(RecentFiles().count(paths[2]), 1);
    // News.xml and news.xml are two files here.
    const QString upper =
        QString(paths[3]).replace(QStringLiteral("f3.xml"), QStringLiteral("F3.xml"));
    // One more path pushes out f1 at the end, which leaves f3 as the last entry. It would be
    // missing here if F3 were taken for the same file.
    m_main->AddToRecentFiles(upper);
    QVERIFY(RecentFiles().contains(paths[3]));
    QVERIFY(RecentFiles().contains(upper));

    auto *recent = child<QMenu>("miRecentFiles");
    // The menu is filled when it is about to be shown. Emitting the signal does this without
    // opening the menu.
    emit recent->aboutToShow();
    QAction *first = recent->findChild<QAction *>(QStringLiteral("actMRUFileOpen0"));
    QVERIFY(first);
    // The digit after the ampersand is the mnemonic, so the newest file can be opened with the key
    // 1.
    QVERIFY(first->text().startsWith(QLatin1String("&1 ")));
    action("actClearMruFiles")->trigger();
    QVERIFY(RecentFiles().isEmpty());
    QVERIFY(!recent->isEnabled());
    emit recent->aboutToShow();
    // A cleared list still shows one entry that says so, instead of an empty menu.
    QCOMPARE(recent->actions().first()->text().remove(u'&'), QStringLiteral("Leer"));
}

void MainWindowTest::dropping_files_opens_the_first()
{
    QList<QUrl> urls;
    for (int i = 0; i < 3; ++i)
        urls << QUrl::fromLocalFile(copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"),
                                                QStringLiteral("d%1.xml").arg(i)));
    QMimeData data;
    data.setUrls(urls);
    // A widget gets the drop only after it has accepted the entering drag. Both events are sent
    // directly here, so the acceptance is checked separately.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_main.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_main.get(), &drop);
    QVERIFY(m_main->hasDocument());
    QCOMPARE(m_main->document().filePath(), urls[0].toLocalFile());
    // The other two files are not opened, and so they must not appear in the list either.
    QCOMPARE(RecentFiles(), QStringList{urls[0].toLocalFile()});
}

void MainWindowTest::archive_is_read_refreshed_and_follows_save_as()
{
    const QString feed =
        copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"), QStringLiteral("news.xml"));
    // Title and link differ from the feed's, so it shows which of them the save carries over. The
    // two entries have to survive it.
    const QString archive = writeFeed(
        QStringLiteral("Archive_news.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel>"
        "<title>Altes Archiv</title><link>http://old/</link><description>d</description>"
        "<item><title>Alt 1</title></item><item><title>Alt 2</title></item></channel></rss>");
    QVERIFY(m_main->OpenFeedFile(feed));
    QVERIFY(m_main->document().hasArchive());
    // The feed is in slot 0 and the archive in a second one.
    QCOMPARE(m_main->document().parser().Count(), 2);
    // The panel counts the entries of the feed and leaves out the two in the archive.
    QCOMPARE(m_main->statusText(2), QStringLiteral("Einträge: 1"));
    auto *link = m_main->editor()->findChild<QLineEdit *>(QStringLiteral("editFeedLink"));
    link->setText(QStringLiteral("https://neu.example/"));
    action("actSave")->trigger();

    // Read back with a separate parser, so the check sees the file and not what the program holds
    // in memory.
    castrel::TFeedParser check;
    check.OpenFile(archive.toStdString());
    const castrel::TFeed &header = check.Items(0).FeedInfos();
    QCOMPARE(header.Title, std::string("Altes Archiv")); // own title kept while the feed has one
    QCOMPARE(header.Link, std::string("https://neu.example/"));
    QCOMPARE(header.Generator, AppInfo::generator().toStdString());
    // Saving renews the header of the archive and leaves its entries alone.
    QCOMPARE(check.Items(0).FeedItems().Count(), 2);

    // An empty feed title makes the archive's title "Archiv".
    m_main->editor()->findChild<QLineEdit *>(QStringLiteral("editFeedTitle"))->clear();
    // Saving does not have to create the folder here, so it is made beforehand.
    QDir().mkpath(m_dir->filePath(QStringLiteral("other")));
    const QString moved = m_dir->filePath(QStringLiteral("other/other.xml"));
    TfrmMain::saveFileHook() = [moved] { return moved; };
    action("actSaveAs")->trigger();
    QVERIFY(QFile::exists(moved));
    // The archive takes its name from the new file, so the feed finds it again when it is opened
    // there.
    const QString movedArchive = m_dir->filePath(QStringLiteral("other/Archive_other.xml"));
    QVERIFY(QFile::exists(movedArchive));
    castrel::TFeedParser check2;
    check2.OpenFile(movedArchive.toStdString());
    QCOMPARE(check2.Items(0).FeedInfos().Title, std::string("Archiv"));
    QCOMPARE(m_main->editor()->windowTitle(), QStringLiteral("other.xml"));
    QCOMPARE(m_main->document().filePath(), moved);

    // The next feed without an archive reads and writes none.
    MessageBox::setNextAnswer(QMessageBox::No);
    QVERIFY(m_main->AskForSave());
    // Placed in the folder where an archive lies already, but under a name it does not belong to.
    const QString plain =
        copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"), QStringLiteral("other/plain.xml"));
    QVERIFY(m_main->OpenFeedFile(plain));
    QVERIFY(!m_main->document().hasArchive());
    action("actSave")->trigger();
    // An archive left over from the document before would be written here under the new name.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("other/Archive_plain.xml"))));
}

void MainWindowTest::empty_archive_is_ignored()
{
    const QString feed =
        copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"), QStringLiteral("news.xml"));
    // A file of zero bytes is there but holds no feed.
    const QString archive = writeFeed(QStringLiteral("Archive_news.xml"), QByteArray());
    QVERIFY(m_main->OpenFeedFile(feed));
    QVERIFY(!m_main->document().hasArchive());
    action("actSave")->trigger();
    // The save must not fill it with a header either.
    QCOMPARE(QFileInfo(archive).size(), 0);

    // An archive that is no feed is neither read nor overwritten.
    MessageBox::setNextAnswer(QMessageBox::No);
    QVERIFY(m_main->AskForSave());
    writeFile(archive, "kein Feed");
    // Unlike the empty file, one with foreign content brings a message.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(m_main->OpenFeedFile(feed));
    QVERIFY(!m_main->document().hasArchive());
    action("actSave")->trigger();
    QCOMPARE(readAll(archive), QByteArray("kein Feed"));
}

void MainWindowTest::binding_round_trip()
{
    // The text has blanks and a line end at its edges, the language is none of those offered, the
    // generator is a foreign one and an iTunes tag stands in a plain RSS feed. Each checks one
    // rule of the way into the fields and back.
    const QString feed = writeFeed(
        QStringLiteral("bind.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>T</title>"
        "<link>http://l/</link><description>  Text mit Rand\n</description><language>it</language>"
        "<generator>Fremd 9</generator><itunes:author "
        "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\">A</itunes:author>"
        "</channel></rss>");
    QVERIFY(m_main->OpenFeedFile(feed));
    TfrmEditor *editor = m_main->editor();
    auto *description = editor->findChild<QPlainTextEdit *>(QStringLiteral("memoFeedDescription"));
    QCOMPARE(description->toPlainText(), QStringLiteral("Text mit Rand"));
    auto *language = editor->findChild<QComboBox *>(QStringLiteral("cbFeedLanguage"));
    QCOMPARE(language->currentText(), QStringLiteral("it"));
    // A language that is not offered is added to the list, so it can be chosen again. It has no
    // description, hence the empty label below.
    QVERIFY(language->findText(QStringLiteral("it")) >= 0);
    QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("lblLanguageInfo"))->text(), QString());
    QVERIFY(!editor->findChild<QCheckBox *>(QStringLiteral("chbDate"))->isChecked());

    // One category per line, with the domain after the equals sign. The blank line in the middle
    // is kept as an empty category on purpose of the check below.
    editor->findChild<QPlainTextEdit *>(QStringLiteral("memoFeedCategories"))
        ->setPlainText(QStringLiteral("Business\nTech=tagdomain\n\nLetzte"));
    auto *days = editor->findChild<QListWidget *>(QStringLiteral("clbFeedSkipDays"));
    // The position in the list is the bit in the model: the seventh day gives bit 6, the last hour
    // bit 23.
    days->item(6)->setCheckState(Qt::Checked);
    editor->findChild<QListWidget *>(QStringLiteral("clbFeedSkipHours"))
        ->item(23)
        ->setCheckState(Qt::Checked);
    // "Jetzt" without the box: the date stays out of the model.
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btnDateNow")),
                      Qt::LeftButton);
    // Typing alone does not fill the model in this test; the fields are taken over by this call.
    editor->StoreFeedProperties();
    // A reference into the open document, so later calls of StoreFeedProperties show through it.
    // It must not be used once the document is replaced.
    castrel::TFeed &f = m_main->document().parser().Items(0).FeedInfos();
    QCOMPARE(f.Description, std::string("Text mit Rand"));
    QCOMPARE(f.Language, std::string("it"));
    // Zero means that the feed has no date.
    QCOMPARE(f.pubDate, 0.0);
    QCOMPARE(f.Generator, std::string("Orvanta Castrel 1.2"));
    // Each line is stored with an equals sign, even without a domain: "Business" becomes
    // "Business=" and the blank line becomes "=".
    QCOMPARE(f.Category, (castrel::CategoryList{"Business=", "Tech=tagdomain", "=", "Letzte="}));
    QVERIFY(f.SkipDays.test(6) && f.SkipDays.count() == 1);
    QVERIFY(f.SkipHours.test(23) && f.SkipHours.count() == 1);
    // RSS 2.0: an iTunes tag is no field there but a kept part, written back as read.
    QVERIFY(f.PodcastAuthor.empty());
    QVERIFY(f.KeptParts.Find("channel") != nullptr);

    // With the box checked the picked day at the picked time is stored.
    editor->findChild<QCheckBox *>(QStringLiteral("chbDate"))->setChecked(true);
    editor->findChild<QDateEdit *>(QStringLiteral("dtpDate"))->setDate(QDate(2024, 3, 15));
    editor->findChild<QTimeEdit *>(QStringLiteral("dtpTime"))->setTime(QTime(7, 30, 15));
    editor->StoreFeedProperties();
    // The stored date is a number. It is taken apart again and compared down to the second.
    const castrel::DateTimeParts p = castrel::DecodeDateTime(f.pubDate);
    QCOMPARE(QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second)),
             QDateTime(QDate(2024, 3, 15), QTime(7, 30, 15)));

    // RSS 0.91 and 0.92 have no categories to edit.
    MessageBox::setNextAnswer(QMessageBox::No);
    action("actNewRSS091")->trigger();
    QVERIFY(!m_main->editor()
                 ->findChild<QPlainTextEdit *>(QStringLiteral("memoFeedCategories"))
                 ->isEnabled());
}

void MainWindowTest::podcast_fields_only_for_podcasts()
{
    const QString feed =
        copyFixture(*m_dir, QStringLiteral("sample-podcast.xml"), QStringLiteral("pod.xml"));
    QVERIFY(m_main->OpenFeedFile(feed));
    QVERIFY(action("actShowPodcastProperties")->isVisible());
    TfrmEditor *editor = m_main->editor();
    QCOMPARE(editor->findChild<QLineEdit *>(QStringLiteral("editPodcastAuthor"))->text(),
             QStringLiteral("Grete Jürgensen"));
    QCOMPARE(editor->findChild<QComboBox *>(QStringLiteral("cbPodcastCategory"))->currentText(),
             QStringLiteral("Gesellschaft & Kultur"));
    auto *summary = editor->findChild<QPlainTextEdit *>(QStringLiteral("memoPodcastSummary"));
    // The blanks at both ends and the line break have to reach the model, while the feed's
    // description loses them when it is shown.
    summary->setPlainText(QStringLiteral("  mit Rand \n"));
    editor->StoreFeedProperties();
    QCOMPARE(m_main->document().parser().Items(0).FeedInfos().PodcastSummary,
             std::string("  mit Rand \n"));
}

void MainWindowTest::required_fields_per_type_data()
{
    QTest::addColumn<QString>("command");
    // The number of labels shown in bold, which is the number of fields the type requires.
    QTest::addColumn<int>("bold");
    QTest::newRow("RSS 0.91") << "actNewRSS091" << 7;
    QTest::newRow("RSS 0.92") << "actNewRSS092" << 6;
    QTest::newRow("RSS 2.0") << "actNewRSS20" << 3;
    // Apple also requires the language, the cover and the category.
    QTest::newRow("Podcast") << "actNewPodcast" << 6;
}

void MainWindowTest::required_fields_per_type()
{
    QFETCH(QString, command);
    QFETCH(int, bold);
    // Counts by the names of the labels, so captions that are bold for other reasons do not
    // matter. The editor is asked for each time the function runs, since there is none when it is
    // defined.
    auto countBold = [this] {
        int n = 0;
        for (QLabel *label : m_main->editor()->findChildren<QLabel *>())
            if ((label->objectName().startsWith(QLatin1String("lblFeed")) ||
                 label->objectName().startsWith(QLatin1String("lblPodcast"))) &&
                label->font().bold())
                ++n;
        return n;
    };
    // Only the start page or nothing open: the mark changes, the setting does not.
    action("actShowRequiredFields")->setChecked(true);
    QVERIFY(!Settings().ShowReqFields);
    action("actShowRequiredFields")->setChecked(false);

    action(command.toLatin1().constData())->trigger();
    // The setting is off, so a new editor has to start without bold labels; only then do the
    // counts below come from the command.
    QCOMPARE(countBold(), 0);
    action("actShowRequiredFields")->trigger();
    QVERIFY(Settings().ShowReqFields);
    QCOMPARE(countBold(), bold);
    action("actShowRequiredFields")->trigger();
    QCOMPARE(countBold(), 0);
    QVERIFY(!Settings().ShowReqFields);
}

void MainWindowTest::help_text_follows_the_focus()
{
    action("actNewRSS20")->trigger();
    // A field gets the keyboard focus only in the active window, and the help text depends on the
    // focus.
    m_main->activateWindow();
    TfrmEditor *editor = m_main->editor();
    auto *help = child<QLabel>("lblHelp");
    auto *helpGroup = child<QWidget>("nbgHelp");
    editor->findChild<QLineEdit *>(QStringLiteral("editFeedTitle"))->setFocus();
    // The focus may change with a delay, so the text is checked repeatedly until it is right or
    // the time is up.
    QTRY_VERIFY(
        help->text().startsWith(QStringLiteral("Geben Sie hier einen aussagekräftigen Namen")));
    QVERIFY(helpGroup->isVisible());
    editor->findChild<QLineEdit *>(QStringLiteral("editFeedLink"))->setFocus();
    QTRY_VERIFY(
        help->text().startsWith(QStringLiteral("Geben Sie bitte die Adresse Ihrer Website an")));
    action("actShowCurrentNews")->trigger();
    // The list of entries has no help text. The whole group has to vanish then, not just its text.
    editor->findChild<QWidget *>(QStringLiteral("lvFeedItems"))->setFocus();
    QTRY_COMPARE(help->text(), QString());
    QVERIFY(!helpGroup->isVisible());
}

void MainWindowTest::the_panel_keeps_its_width()
{
    action("actNewRSS20")->trigger();
    m_main->activateWindow();
    auto *panel = child<QDockWidget>("dpFeed");
    auto *help = child<QLabel>("lblHelp");
    // Gives the layout time to settle, so the width compared later is the final one.
    QTest::qWait(50);
    const int width = panel->width();
    QStringList texts;
    for (const char *field : {"editFeedTitle", "editFeedLink", "memoFeedDescription",
                              "memoFeedCategories", "editFeedStyleSheet"}) {
        QWidget *control = m_main->editor()->findChild<QWidget *>(QLatin1String(field));
        control->setFocus();
        // Waits for a text that none of the earlier fields had. Checking only for some text would
        // accept the one of the field before.
        QTRY_VERIFY(!help->text().isEmpty() && !texts.contains(help->text()));
        texts << help->text();
        QTest::qWait(50);
        QCOMPARE(panel->width(), width);
        // Long texts wrap instead: all of the text fits into the label.
        QVERIFY(help->height() >= help->heightForWidth(help->width()));
    }
    // The help panel in the colour of info tips.
    const QImage shot = help->grab().toImage();
    // The point lies in the middle, four pixels above the lower edge, to hit the background rather
    // than the writing.
    QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() - 4),
             QToolTip::palette().color(QPalette::ToolTipBase));
}

namespace {

/// Watches the status bar while a command runs: whether it was painted with the file
/// progress showing.
class ProgressWatch : public QObject
{
public:
    // Installed on the application, so the events of all objects pass through it, even those of a
    // bar created later. Qt removes the filter by itself when this object is destroyed.
    explicit ProgressWatch(QWidget *bar) : m_bar(bar) { qApp->installEventFilter(this); }
    int paintsWithProgress = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The progress bar does not exist yet when the watching starts, so it is recognised by its
        // name and not by a pointer.
        if (event->type() == QEvent::Paint &&
            watched->objectName() == QLatin1String("fileProgress")) {
            auto *bar = qobject_cast<QProgressBar *>(watched);
            // Counts only a bar that is visible and lies inside the status bar being watched.
            if (bar && bar->isVisible() && m_bar->isAncestorOf(bar))
                ++paintsWithProgress;
        }
        // Lets every event go on to its receiver; returning true would swallow the painting that
        // is to be counted.
        return false;
    }

private:
    // Only looked at, not owned; it has to live longer than the watch.
    QWidget *m_bar;
};

} // namespace

void MainWindowTest::large_feeds_show_progress_while_the_window_paints()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel>"
                     "<title>Gross</title>";
    const QByteArray filler(400, 'x');
    // One entry takes about 468 bytes, of which 400 are filler, so the file has some 28 million.
    // It has to be large enough for the bar to be painted while it is read.
    for (int i = 0; i < 60000; ++i)
        xml += "<item><title>Eintrag " + QByteArray::number(i) + "</title><description>" + filler +
               "</description></item>";
    xml += "</channel></rss>";
    const QString feed = writeFeed(QStringLiteral("gross.xml"), xml);
    auto *bar = child<QStatusBar>("dxStatusBar");
    {
        // Limited to this block, so the save below starts with a counter of its own at zero.
        ProgressWatch watch(bar);
        QVERIFY(m_main->OpenFeedFile(feed));
        // The command runs in one call, so the bar can be painted only if the reading lets paint
        // events through in between.
        QVERIFY(watch.paintsWithProgress > 0);
    }
    // The bar has to be removed when the work is done and not merely hidden.
    QVERIFY(!bar->findChild<QProgressBar *>(QStringLiteral("fileProgress")));
    {
        ProgressWatch watch(bar);
        QVERIFY(m_main->SaveDocument());
        QVERIFY(watch.paintsWithProgress > 0);
    }
    QVERIFY(!bar->findChild<QProgressBar *>(QStringLiteral("fileProgress")));
}

void MainWindowTest::progress_shows_its_whole_text()
{
    auto *bar = child<QStatusBar>("dxStatusBar");
    const QString longName = QStringLiteral("ein-sehr-langer-name-fuer-ein-archiv-mit-30000-"
                                            "eintraegen-und-noch-mehr-text.xml");
    for (const QString &name : {QStringLiteral("arge-30000.xml"), longName}) {
        // Lives for one round of the loop, so each name gets a bar of its own.
        const FileProgress progress(bar, QStringLiteral("Lese %1").arg(name));
        // 3 of 10 units of 1,048,576 bytes each, which gives the 30% at the end of the text.
        castrel::ReportProgress(3u << 20, 10u << 20);
        auto *shown = bar->findChild<QProgressBar *>(QStringLiteral("fileProgress"));
        QVERIFY(shown && shown->isVisible());
        const QString text = shown->text();
        QVERIFY2(text.endsWith(QStringLiteral(" 30%")), qPrintable(text));
        // The long name may be shortened to keep the bar below its greatest width; the percentage
        // has to stay readable in any case.
        if (name != longName)
            QVERIFY2(text.contains(name), qPrintable(text));
        // The whole text fits into the bar, the percentage included.
        QVERIFY2(shown->width() >= shown->fontMetrics().horizontalAdvance(text) + 8,
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(shown->width())
                                .arg(shown->fontMetrics().horizontalAdvance(text))));
        // Keeps a long file name from pushing the bar across the whole status bar.
        QVERIFY(shown->width() < 600);
    }
}

void MainWindowTest::save_as_proposes_a_name_that_keeps_what_was_there_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("incomplete");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("read whole") << "/home/a/feed.xml" << false << ""
                                << "/home/a/feed.xml";
    // A file read in part gets another name, so accepting the proposal does not write over what
    // could not be read.
    QTest::newRow("read in part") << "/home/a/feed.xml" << true << ""
                                  << "/home/a/feed-repariert.xml";
    // The addition goes before the last dot only; what stands before it is part of the name.
    QTest::newRow("read in part, two dots") << "/home/a/mein.feed.rss" << true << ""
                                            << "/home/a/mein.feed-repariert.rss";
    QTest::newRow("read in part, no extension") << "/home/a/feed" << true << ""
                                                << "/home/a/feed-repariert.xml";
    // Only the last part of the path counts, without the query. "x=1" must not end up in the file
    // name.
    QTest::newRow("from an address") << "" << false << "https://example.org/pod/feed.rss?x=1"
                                     << "feed.rss";
    QTest::newRow("from an address without a name") << "" << false << "https://example.org/"
                                                    << "feed.xml";
    // No path and no address leave nothing to derive a name from, so the proposal is empty.
    QTest::newRow("new") << "" << false << ""
                         << "";
}

void MainWindowTest::save_as_proposes_a_name_that_keeps_what_was_there()
{
    QFETCH(QString, path);
    QFETCH(bool, incomplete);
    QFETCH(QString, address);
    QFETCH(QString, proposed);
    // A static function that only works on strings, so the paths need not exist.
    QCOMPARE(TfrmMain::ProposedSaveName(path, incomplete, address), proposed);
}

void MainWindowTest::menus_offer_new_the_panel_and_mnemonics()
{
    // "Datei > Neu" holds the plain New command with its shortcut, named by what it makes
    // rather than "Neu" once more.
    auto *newMenu = child<QMenu>("pmNew");
    QCOMPARE(newMenu->actions().constFirst(), action("actNew"));
    QCOMPARE(action("actNew")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(action("actNew")->text().remove(u'&'), QStringLiteral("Im Standardformat"));

    // Shortcuts by convention: no Ctrl+V, no Alt+letter for a command; the table commands
    // in the Feed menu.
    QCOMPARE(action("actShowCodePreview")->shortcut(), QKeySequence(Qt::Key_F9));
    QCOMPARE(action("actSettings")->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    const QList<QAction *> feedMenu = child<QMenu>("mnuFeed")->actions();
    for (const char *name :
         {"actValidateFeed", "actOnlineValidation", "actImportFromSheet", "actExportToSheet"})
        QVERIFY2(feedMenu.contains(action(name)), name);

    // Every menu and every entry has its own mnemonic; the caption stays as it was.
    auto *bar = child<QMenuBar>("menubar");
    QStringList titles;
    for (QAction *menu : bar->actions())
        titles << menu->text().remove(u'&');
    QCOMPARE(titles, (QStringList{"Datei", "Feed", "Ansicht", "Extras", "?"}));
    // The entries of the bar form the first list, then each menu adds its own. A letter has to be
    // unique within one list but may return in another.
    QList<QList<QAction *>> lists{bar->actions()};
    for (QMenu *menu : bar->findChildren<QMenu *>())
        lists << menu->actions();
    for (const QList<QAction *> &actions : lists) {
        QSet<QKeySequence> keys;
        for (QAction *entry : actions) {
            // Separators and entries without text cannot have a mnemonic.
            if (entry->isSeparator() || entry->text().isEmpty())
                continue;
            // Gives the Alt combination for the letter after the ampersand, or an empty sequence
            // if the text has none.
            const QKeySequence key = QKeySequence::mnemonic(entry->text());
            QVERIFY2(!key.isEmpty(), qPrintable(entry->text()));
            QVERIFY2(!keys.contains(key), qPrintable(entry->text()));
            keys.insert(key);
        }
    }
    QCOMPARE(child<QMenu>("mnuFile")->title(), QStringLiteral("&Datei"));
    QApplication::setActiveWindow(m_main.get());
    // Without the active window the key press below would not reach the menu bar.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    QTest::keyClick(m_main.get(), Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(child<QMenu>("mnuFile")->isVisible());
    // An open popup takes the mouse and the keyboard, so it is closed before the test goes on.
    child<QMenu>("mnuFile")->close();

    // The panel, closed with its X, comes back through "Ansicht".
    auto *panel = child<QDockWidget>("dpFeed");
    QAction *showPanel = action("actShowFeedPanel");
    QVERIFY(child<QMenu>("mnuView")->actions().contains(showPanel));
    // Without a document there is no panel to show, so the command is disabled.
    QVERIFY(!showPanel->isEnabled());
    action("actNewRSS20")->trigger();
    QVERIFY(panel->isVisible());
    QVERIFY(showPanel->isEnabled() && showPanel->isChecked());
    // Closing the panel must leave the document open, and the command has to bring it back in one
    // step.
    panel->close();
    QVERIFY(!panel->isVisible());
    showPanel->trigger();
    QVERIFY(panel->isVisible());
    QCOMPARE(showPanel->text().remove(u'&'), QStringLiteral("Feed-Verwaltung"));
}

void MainWindowTest::checked_menu_items_show_their_state()
{
    auto *view = child<QMenu>("mnuView");
    QAction *required = action("actShowRequiredFields");
    // Takes a picture of this one entry in the opened menu, in the given state. The menu is really
    // shown, so that it is laid out and drawn as the user sees it.
    auto picture = [&](bool checked) {
        required->setChecked(checked);
        view->popup(m_main->mapToGlobal(QPoint(20, 20)));
        QTest::qWait(50);
        const QImage image = view->grab(view->actionGeometry(required)).toImage();
        view->close();
        return image;
    };
    auto darkPixels = [](const QImage &image) {
        int dark = 0;
        // Adds one for each pixel whose grey value is below 100 on the scale from 0 to 255.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    };
    // A check mark, not a faint frame around the icon: clearly more dark pixels when on.
    const int off = darkPixels(picture(false));
    const int on = darkPixels(picture(true));
    QVERIFY2(on - off >= 10, qPrintable(QStringLiteral("%1 -> %2").arg(off).arg(on)));
    required->setChecked(false);
}

void MainWindowTest::language_info_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Case does not matter in the comparison, but a blank at the end does: "DE-DE" is found and
    // "de-de " is not.
    QTest::newRow("upper case") << "DE-DE"
                                << "Deutsch - Deutschland";
    QTest::newRow("trailing blank") << "de-de "
                                    << "";
    QTest::newRow("unknown") << "it"
                             << "";
    QTest::newRow("last item") << "es-es"
                               << "Spanisch - Spanien";
    QTest::newRow("austria") << "de-at"
                             << "Deutsch - Österreich";
}

void MainWindowTest::language_info()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    action("actNewRSS20")->trigger();
    auto *combo = m_main->editor()->findChild<QComboBox *>(QStringLiteral("cbFeedLanguage"));
    combo->lineEdit()->clear();
    // Typed key by key, so the label also passes through the unfinished stages and must not keep a
    // description from one of them.
    QTest::keyClicks(combo->lineEdit(), typed);
    QCOMPARE(m_main->editor()->findChild<QLabel *>(QStringLiteral("lblLanguageInfo"))->text(),
             shown);
}

void MainWindowTest::a_failed_usage_record_write_is_reported()
{
    // A settings folder that cannot be made: its parent is a file.
    const QString blocker = m_dir->filePath(QStringLiteral("blocker"));
    writeFile(blocker, "no folder");
    // Redirected only now, after the window was built with a folder that worked, so the failure
    // happens at closing.
    usePrivateSettings(blocker + QStringLiteral("/config"));
    MessageBox::resetCount();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // The window closes in spite of the failed write, and there is no document that could ask a
    // question of its own.
    QVERIFY(m_main->close());
    QCOMPARE(MessageBox::count(), 1);
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("Nutzungsdaten")));
    // The message names the place, so the user can find out what stands in the way.
    QVERIFY(MessageBox::lastText().contains(blocker));
}

void MainWindowTest::closing_writes_settings_only_with_a_document()
{
    QSettings store(QStringLiteral("Orvanta"), QStringLiteral("Castrel"));
    Settings().ExtPlayer = QStringLiteral("/usr/bin/spieler");
    QVERIFY(m_main->close());
    // The changed setting is lost on purpose here: with no document open, closing writes none of
    // the settings.
    QVERIFY(!store.contains(QStringLiteral("1.2/ExtPlayer")));

    // The first window is closed, so the second half starts with a new one. It takes over the
    // settings held in memory, including the player.
    m_main = std::make_unique<TfrmMain>();
    m_main->show();
    action("actNewRSS20")->trigger();
    m_main->editor()->editFeedTitle()->setText(QStringLiteral("Geändert"));
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    // The settings are written before the question is asked, so they are stored even though
    // "Cancel" keeps the window open.
    QVERIFY(!m_main->close());
    QVERIFY(m_main->isVisible());
    QVERIFY(m_main->hasDocument());
    // Reads in what was written through another settings object since this one was created.
    store.sync();
    QCOMPARE(store.value(QStringLiteral("1.2/ExtPlayer")).toString(),
             QStringLiteral("/usr/bin/spieler"));

    MessageBox::setNextAnswer(QMessageBox::No);
    QVERIFY(m_main->close());
    QVERIFY(!m_main->hasDocument());
}

void MainWindowTest::settings_open_on_the_asked_page()
{
    QString shownPage;
    // Runs inside the event loop of the open dialog, notes the name of the page shown and closes
    // it. Without the closing, the command that opened the dialog would never return.
    auto closeDialog = [&shownPage] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("pcSettings"));
        shownPage = tabs->currentWidget()->objectName();
        dialog->reject();
    };
    // An external program that is not set up yet asks for its settings page.
    const QString player = Settings().ExtPlayer;
    Settings().ExtPlayer.clear();
    // Started before the command, because trigger() comes back only after the dialog was closed.
    QTimer::singleShot(100, this, closeDialog);
    action("actOpenExtPlayer")->trigger();
    Settings().ExtPlayer = player;
    QCOMPARE(shownPage, QStringLiteral("tsExtTools"));
    // The same dialog opened by its own command has to start on the general page and not on the
    // one shown last.
    QTimer::singleShot(100, this, closeDialog);
    action("actSettings")->trigger();
    QCOMPARE(shownPage, QStringLiteral("tsGeneral"));
}

void MainWindowTest::entry_editor_runs_the_external_programs_through_the_main_window()
{
    action("actNewRSS20")->trigger();
    QVERIFY(m_main->editor());
    // No player set up: the main window's command asks for one on the settings page.
    const QString player = Settings().ExtPlayer;
    Settings().ExtPlayer.clear();
    QString shownPage;
    bool entryEditorSeen = false;
    // Two modal dialogs lie on top of each other here, so two timers are needed. This one meets
    // the entry editor, starts the second and presses the button. The click returns only after the
    // second timer has closed the settings, and then the entry editor is closed too.
    QTimer::singleShot(100, this, [&] {
        auto *entry = qobject_cast<TfrmItemEditor *>(QApplication::activeModalWidget());
        // If another dialog or none is in front, nothing is pressed and the flag stays false,
        // which the check at the end reports.
        if (!entry)
            return;
        entryEditorSeen = true;
        QTimer::singleShot(100, this, [&shownPage] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shownPage = dialog->findChild<QTabWidget *>(QStringLiteral("pcSettings"))
                            ->currentWidget()
                            ->objectName();
            dialog->reject();
        });
        entry->findChild<QToolButton *>(QStringLiteral("btnOpenExtPlayer"))->click();
        entry->reject();
    });
    // Returns only when the entry editor was closed by the timer, so both results are ready
    // afterwards.
    m_main->editor()->AddEntry();
    Settings().ExtPlayer = player;
    QVERIFY(entryEditorSeen);
    QCOMPARE(shownPage, QStringLiteral("tsExtTools"));
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
