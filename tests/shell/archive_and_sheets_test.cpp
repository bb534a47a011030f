// The archive in the entry list, moves between feed and archive and their undo, the
// spreadsheet import with its mapping dialog, the export, and feed templates.
#include "shell_test_support.h"

#include "check/feed_check.h"
#include "editor/editor.h"
#include "editor/entry_list_model.h"
#include "editor/sheet_import_dialog.h"
#include "editor/sheet_reading.h"
#include "model/feed_parser.h"
#include "settings/settings_dialog.h"
#include "sheets/entry_columns.h"
#include "sheets/sheet_writer.h"
#include "sheets/spreadsheet.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

using castrel::EntryField;

// Drives the real main window through the archive, sheet and template commands and then compares
// the parser's contents, the widgets and the files on disk. Qt Test calls init and cleanup around
// each test slot, so a test gets its own window, settings and temporary directory. Parser slot 0
// holds the feed and slot 1 its archive. Static hooks stand in for the file and mapping dialogs,
// and message box answers are queued before the click or call that raises the question. A failed
// check returns from the test at once, and cleanup still runs.
class ArchiveAndSheetsTest : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it constructs the application object, so this is the place
    // for preparation that would come too late in init.
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void init();
    void cleanup();
    void archive_is_shown_in_the_same_list();
    void moves_go_both_ways_and_undo();
    void first_move_makes_the_archive_written_with_the_feed();
    void show_archive_offers_to_start_one();
    void unreadable_archive_is_never_replaced();
    void import_maps_columns_and_appends_on_confirm();
    void import_cancelled_or_broken_adds_nothing();
    void import_names_its_formats_and_counts_in_words();
    void import_preview_shows_dates_as_dates();
    void export_writes_selected_or_all();
    void template_shapes_new_feeds();
    void template_lends_no_identity();
    void template_missing_gives_warning_and_plain_feed();
    void settings_choose_and_delete_template();

private:
    // Returns the full path of the written file. The directory is the test's own, so the fixed
    // names news.xml and Archive_news.xml do not collide between tests.
    QString writeFeed(const QString &name, const QStringList &titles, const char *version = "2.0");
    // The slot must exist: 1 is valid only once the document has an archive.
    QStringList titles(int slot) const;
    // Finds the button by its object name below the editor. An unknown name gives null, and the
    // callers use the result unchecked, so renaming a widget in the form means changing the name
    // here too.
    QToolButton *button(const char *name) const
    {
        return m_main->editor()->findChild<QToolButton *>(QLatin1String(name));
    }
    // Searches from the main window and not from the editor, because the actions are looked up
    // among the window's children.
    QAction *action(const char *name) const
    {
        return m_main->findChild<QAction *>(QLatin1String(name));
    }
    QString caption() const { return m_main->editor()->InfoCaptionText(); }

    // Declared before the window so that it is destroyed after it: the files stay in place as long
    // as the window exists.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_main;
};

void ArchiveAndSheetsTest::init()
{
    // The order counts. Replacing the directory object deletes the previous test's files, the
    // settings are then pointed into the new directory, the welcome dialog is switched off in
    // those settings, and only after that is the window built and shown.
    m_dir = std::make_unique<QTemporaryDir>();
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    MessageBox::clearAnswers();
    MessageBox::resetCount();
    m_main = std::make_unique<TfrmMain>();
    m_main->show();
}

void ArchiveAndSheetsTest::cleanup()
{
    // The hooks are static and outlive the test. Several of them capture local variables of the
    // test by reference, so one left in place would refer to dead variables when the next test
    // clicks a button.
    TfrmEditor::importFileHook() = nullptr;
    TfrmEditor::exportFileHook() = nullptr;
    TfrmEditor::importDialogHook() = nullptr;
    SheetReading::progressHook() = nullptr;
    TfrmSettings::feedTemplateFileHook() = nullptr;
    if (m_main && m_main->hasDocument()) {
        // Queued for the question whether to save, so that a test may end with a modified feed
        // without blocking on a message box. If no question comes, the answer stays in the queue
        // until clearAnswers below removes it.
        MessageBox::setNextAnswer(QMessageBox::No);
        m_main->AskForSave();
    }
    m_main.reset();
    MessageBox::clearAnswers();
}

QString ArchiveAndSheetsTest::writeFeed(const QString &name, const QStringList &titles,
                                        const char *version)
{
    // Titles go into the XML unescaped, so they must not contain characters such as & or <. Each
    // GUID is derived from its title: "B" becomes "g-B", which later checks use to recognise an
    // entry.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"" +
                     QByteArray(version) + "\"><channel><title>T</title><link>http://l/</link>";
    for (const QString &t : titles)
        xml += "<item><title>" + t.toUtf8() + "</title><guid>g-" + t.toUtf8() + "</guid></item>";
    xml += "</channel></rss>";
    const QString path = m_dir->filePath(name);
    writeFile(path, xml);
    return path;
}

QStringList ArchiveAndSheetsTest::titles(int slot) const
{
    // Reads the parser and not the list widget, so a test can check the feed while the archive is
    // shown, and the other way round.
    QStringList result;
    const castrel::TFeedItemClass &items = m_main->document().parser().Items(slot).FeedItems();
    for (int i = 0; i < items.Count(); ++i)
        result << QString::fromStdString(items.Items(i).Title);
    return result;
}

void ArchiveAndSheetsTest::archive_is_shown_in_the_same_list()
{
    // The archive is found by its name, Archive_ plus the feed's file name in the same directory,
    // so it is written before the feed is opened.
    writeFeed(QStringLiteral("Archive_news.xml"), {"X", "Y"});
    QVERIFY(m_main->OpenFeedFile(writeFeed(QStringLiteral("news.xml"), {"A", "B", "C"})));
    QVERIFY(action("actShowArchive")->isEnabled());
    action("actShowArchive")->trigger();
    TfrmEditor *editor = m_main->editor();
    QCOMPARE(caption(), QStringLiteral("Archivierte Einträge"));
    QVERIFY(editor->ArchiveShown());
    QCOMPARE(editor->entryModel()->rowCount(), 2);
    // Row 1 is the second archived entry, and column 2 is where the list shows the title.
    QCOMPARE(editor->entryModel()->index(1, 2).data().toString(), QStringLiteral("Y"));
    QCOMPARE(m_main->statusText(2), QStringLiteral("Einträge: 2"));
    QVERIFY(button("tbFromArchive")->isVisible());
    QVERIFY(!button("tbToArchive")->isVisible());
    // Import is off while the archive is shown; it comes back with the feed's entries below.
    QVERIFY(!button("tbImportFromExcel")->isEnabled());

    // The same commands work on the archive's entries.
    editor->selectRows({0});
    // Deleting asks first, so the answer has to be queued before the click. Row 0 is X, which
    // leaves only Y in slot 1.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    button("ToolButton4")->click();
    QCOMPARE(titles(1), QStringList{"Y"});

    action("actShowCurrentNews")->trigger();
    QCOMPARE(caption(), QStringLiteral("Feed-Einträge"));
    // Still three entries: the deletion above touched the archive, not the feed.
    QCOMPARE(editor->entryModel()->rowCount(), 3);
    QVERIFY(button("tbToArchive")->isVisible());
    QVERIFY(button("tbImportFromExcel")->isEnabled());
}

void ArchiveAndSheetsTest::moves_go_both_ways_and_undo()
{
    writeFeed(QStringLiteral("Archive_news.xml"), {"X"});
    QVERIFY(m_main->OpenFeedFile(writeFeed(QStringLiteral("news.xml"), {"A", "B", "C", "D"})));
    TfrmEditor *editor = m_main->editor();
    QVERIFY(!editor->IsModified());
    // Rows 1 and 3 are B and D. They are appended after X in the order they had in the feed, and
    // the feed closes up to A and C.
    editor->selectRows({1, 3});
    button("tbToArchive")->click();
    QVERIFY(editor->IsModified()); // closing now must ask
    QCOMPARE(titles(0), (QStringList{"A", "C"}));
    QCOMPARE(titles(1), (QStringList{"X", "B", "D"}));
    QCOMPARE(m_main->statusText(2), QStringLiteral("Einträge: 2"));

    // Ctrl+Z in the list takes the move back and selects the entries again.
    QTreeView *list = editor->findChild<QTreeView *>(QStringLiteral("lvFeedItems"));
    // The shortcut is sent as a real key press, which needs an active window and the focus in the
    // list. Without the wait the key could arrive before the window is active.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    list->setFocus();
    // Clearing the flag first makes the next check prove that undo itself marks the document as
    // modified, and not the move before it.
    editor->SetModified(false); // as if saved with the entries moved
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(editor->IsModified());
    // B and D return to their old places between and after A and C, not to the end of the list.
    QCOMPARE(titles(0), (QStringList{"A", "B", "C", "D"}));
    QCOMPARE(titles(1), QStringList{"X"});
    QCOMPARE(editor->selectedRows(), (QList<int>{1, 3}));
    QVERIFY(!editor->UndoLastMove()); // nothing left to take back

    // From the archive back into the feed, with every field of the entry.
    editor->selectRows({0});
    button("tbToArchive")->click();
    action("actShowArchive")->trigger();
    editor->selectRows({1});
    // Row 1 of the archive is A, appended after X. It gets a category ending in an equals sign,
    // which has to come through the move unchanged.
    m_main->document().parser().Items(1).FeedItems().Items(1).Category = {"Kat="};
    editor->SetModified(false);
    button("tbFromArchive")->click();
    QVERIFY(editor->IsModified());
    // A move back is not an undo: A is appended at the end and does not return to its old first
    // place.
    QCOMPARE(titles(0), (QStringList{"B", "C", "D", "A"}));
    QCOMPARE(m_main->document().parser().Items(0).FeedItems().Items(3).GUID, std::string("g-A"));
    QCOMPARE(m_main->document().parser().Items(0).FeedItems().Items(3).Category,
             castrel::CategoryList{"Kat="});
    QCOMPARE(titles(1), QStringList{"X"});

    // A move whose entries were deleted since cannot be taken back; nothing changes.
    editor->selectRows({0});
    button("tbFromArchive")->click();
    action("actShowCurrentNews")->trigger();
    editor->selectRows({4});
    MessageBox::setNextAnswer(QMessageBox::Yes);
    button("ToolButton4")->click();
    // The deletion has already shown a question. Resetting here makes the count of 1 below stand
    // for the undo message alone.
    MessageBox::resetCount();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(!editor->UndoLastMove());
    QCOMPARE(MessageBox::count(), 1);
    QCOMPARE(titles(0), (QStringList{"B", "C", "D", "A"}));
}

void ArchiveAndSheetsTest::first_move_makes_the_archive_written_with_the_feed()
{
    // B carries a part the model does not know: it moves with the entry.
    const QString feed = m_dir->filePath(QStringLiteral("news.xml"));
    // Written by hand because writeFeed has no way to add a foreign element to an item.
    writeFile(feed, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\">"
                    "<channel><title>T</title><link>http://l/</link>"
                    "<item><title>A</title></item><item><title>B</title>"
                    "<x:note xmlns:x=\"urn:x\">behalten</x:note></item></channel></rss>");
    QVERIFY(m_main->OpenFeedFile(feed));
    m_main->editor()->selectRows({1});
    button("tbToArchive")->click();
    // So far the archive exists in the document only; SaveDocument writes it together with the
    // feed.
    QVERIFY(m_main->document().hasArchive());
    QVERIFY(m_main->SaveDocument());
    const QString archive = m_dir->filePath(QStringLiteral("Archive_news.xml"));
    // A second parser reads the file from disk, so the checks cover what was written and not what
    // the window holds. Opened on its own, the archive is in slot 0 here.
    castrel::TFeedParser read;
    QCOMPARE(read.OpenFile(QFile::encodeName(archive).toStdString()), 0);
    QCOMPARE(read.Items(0).FeedInfos().FeedType, castrel::TFeedType::xtRSS20);
    QCOMPARE(read.Items(0).FeedInfos().Title, std::string("T - Archiv"));
    // RSS wants a description: the archive passes the editor's own check.
    QCOMPARE(QString::fromStdString(read.Items(0).FeedInfos().Description),
             QStringLiteral("Ältere Einträge des Feeds „T“"));
    const auto findings = castrel::CheckFeed(castrel::CheckInputOf(read.Items(0)),
                                             castrel::DefaultProfiles(castrel::TFeedType::xtRSS20));
    // Findings of lower severity are allowed; only an error fails the test, with the finding's
    // text as the message.
    for (const castrel::FeedFinding &finding : findings)
        QVERIFY2(finding.Severity() != castrel::FindingSeverity::Error, finding.Message().c_str());
    QCOMPARE(read.Items(0).FeedItems().Count(), 1);
    QCOMPARE(read.Items(0).FeedItems().Items(0).Title, std::string("B"));
    // Compared as raw bytes, since the model does not know this element. It has to be in the
    // archive and gone from the feed.
    QVERIFY(readAll(archive).contains("<x:note xmlns:x=\"urn:x\">behalten</x:note>"));
    QVERIFY(!readAll(feed).contains("behalten"));

    // Undoing the move that made the archive leaves no archive to write.
    QVERIFY(QFile::remove(archive));
    QVERIFY(m_main->editor()->UndoLastMove());
    QVERIFY(!m_main->document().hasArchive());
    QVERIFY(m_main->SaveDocument());
    QVERIFY(!QFile::exists(archive));
}

void ArchiveAndSheetsTest::show_archive_offers_to_start_one()
{
    QVERIFY(m_main->OpenFeedFile(writeFeed(QStringLiteral("news.xml"), {"A"})));
    // Declining leaves the parser with the feed alone and the list on the feed's entries.
    MessageBox::setNextAnswer(QMessageBox::No);
    action("actShowArchive")->trigger();
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Question);
    QVERIFY(!m_main->editor()->ArchiveShown());
    QCOMPARE(m_main->document().parser().Count(), 1);

    // Accepting creates the archive and shows it at once, with no entries in it.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    action("actShowArchive")->trigger();
    QVERIFY(m_main->editor()->ArchiveShown());
    QCOMPARE(m_main->editor()->entryModel()->rowCount(), 0);
    QCOMPARE(caption(), QStringLiteral("Archivierte Einträge"));
}

void ArchiveAndSheetsTest::unreadable_archive_is_never_replaced()
{
    const QString archive = m_dir->filePath(QStringLiteral("Archive_news.xml"));
    // Takes the archive's place with a file that is not a feed. The user's file must survive the
    // opening, the refused move, the refused display and the save, byte for byte.
    writeFile(archive, "<html>kein Feed</html>");
    MessageBox::setNextAnswer(QMessageBox::Ok); // the archive is not readable
    QVERIFY(m_main->OpenFeedFile(writeFeed(QStringLiteral("news.xml"), {"A", "B"})));
    m_main->editor()->selectRows({0});
    // Each attempt to reach the unreadable archive raises its own message, so each needs its own
    // queued answer.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    button("tbToArchive")->click();
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Warning);
    // The refused move leaves A in the feed; nothing may be taken out before there is an archive
    // to put it in.
    QCOMPARE(titles(0), (QStringList{"A", "B"}));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    action("actShowArchive")->trigger();
    QVERIFY(!m_main->editor()->ArchiveShown());
    QVERIFY(m_main->SaveDocument());
    QCOMPARE(readAll(archive), QByteArray("<html>kein Feed</html>"));
}

void ArchiveAndSheetsTest::import_maps_columns_and_appends_on_confirm()
{
    QVERIFY(m_main->OpenFeedFile(writeFeed(QStringLiteral("news.xml"), {"A"})));
    const QString sheet = m_dir->filePath(QStringLiteral("plan.csv"));
    // The rows cover one case each: a day-first date with a size in MB, a day that does not exist,
    // and an ISO date with a time and a plain byte count. The header is row 1 of the file, so
    // Folge 2 is reported as row 3.
    writeFile(sheet, "Titel;Notiz;Datum;Größe\n"
                     "Folge 1;egal;01.03.2024;1 MB\n"
                     "Folge 2;;31.02.2024;\n"
                     "Folge 3;x;2024-03-15 18:00;2048\n");
    TfrmEditor::importFileHook() = [sheet] { return sheet; };
    // The check macros return without a value and cannot be used in a function that returns int. A
    // wrong expectation therefore rejects the dialog, which imports nothing and lets the
    // IsModified check after the click fail.
    TfrmEditor::importDialogHook() = [](SheetImportDialog &dialog) {
        // guessed from the header
        if (dialog.ColumnField(0) != EntryField::Title ||
            dialog.ColumnField(1) != EntryField::None ||
            dialog.ColumnField(2) != EntryField::Date ||
            dialog.ColumnField(3) != EntryField::EnclosureSize)
            return int(QDialog::Rejected);
        // Only 31.02.2024 is a problem. The empty size of the same row is not one, nor is the
        // unmapped note column.
        if (dialog.Conversion().problems.size() != 1 ||
            SheetImportDialog::ProblemText(dialog.Conversion().problems[0]) !=
                QStringLiteral("Zeile 3: „31.02.2024“ ist kein Datum."))
            return int(QDialog::Rejected);
        auto *problems = dialog.findChild<QListWidget *>(QStringLiteral("lstProblems"));
        if (!problems || problems->count() != 1)
            return int(QDialog::Rejected);
        // The user takes the note column as the description.
        dialog.SetColumnField(1, EntryField::Description);
        return int(QDialog::Accepted);
    };
    TfrmEditor *editor = m_main->editor();
    QVERIFY(!editor->IsModified());
    button("tbImportFromExcel")->click();
    QVERIFY(editor->IsModified());
    // A row with a problem is left out as a whole, so Folge 2 is missing although its title was
    // readable.
    QCOMPARE(titles(0), (QStringList{"A", "Folge 1", "Folge 3"}));
    const castrel::TFeedItemClass &items = m_main->document().parser().Items(0).FeedItems();
    QCOMPARE(items.Items(1).Description, std::string("egal"));
    // 1 MB counts as 1024 * 1024 = 1048576 bytes; the 2048 of the other row is taken over as it
    // stands.
    QCOMPARE(items.Items(1).EnclosureSize, std::string("1048576"));
    QCOMPARE(items.Items(2).EnclosureSize, std::string("2048"));
    // Day numbers count from 30 December 1899, and 45366 is 15 March 2024. With 18:00 the value is
    // 45366.75, so being greater shows that the time was kept.
    QVERIFY(items.Items(2).pubDate > 45366);
    // The new entries are selected, rows 1 and 2 behind the existing A.
    QCOMPARE(editor->selectedRows(), (QList<int>{1, 2}));
    QCOMPARE(m_main->statusText(2), QStringLiteral("Einträge: 3"));
    QCOMPARE(editor->entryModel()->rowCount(), 3);
}

void ArchiveAndSheetsTest::import_cancelled_or_broken_adds_nothing()
{
    QVERIFY(m_main->OpenFeedFile(writeFeed(QStringLiteral("news.xml"), {"A"})));
    const QString sheet = m_dir->filePath(QStringLiteral("plan.csv"));
    writeFile(sheet, "Titel\nNeu\n");
    TfrmEditor::importFileHook() = [sheet] { return sheet; };
    // The sheet itself is valid here, so only the rejected dialog keeps the entry out.
    TfrmEditor::importDialogHook() = [](SheetImportDialog &) { return int(QDialog::Rejected); };
    button("tbImportFromExcel")->click();
    QCOMPARE(titles(0), QStringList{"A"});
    QVERIFY(!m_main->editor()->IsModified());

    const QString broken = m_dir->filePath(QStringLiteral("kaputt.xlsx"));
    // Begins like a ZIP file, which an .xlsx is, but no usable content follows. Reading therefore
    // fails before there is anything to map.
    writeFile(broken, "PK\x03\x04 kaputt");
    TfrmEditor::importFileHook() = [broken] { return broken; };
    // Also used by the stopped reading further down: the dialog hook set here stays installed and
    // must not be called there either.
    bool dialogShown = false;
    TfrmEditor::importDialogHook() = [&dialogShown](SheetImportDialog &) {
        dialogShown = true;
        return int(QDialog::Accepted);
    };
    MessageBox::setNextAnswer(QMessageBox::Ok);
    button("tbImportFromExcel")->click();
    QVERIFY(!dialogShown);
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("Excel-Arbeitsmappe")));
    QCOMPARE(titles(0), QStringList{"A"});

    // A long table whose reading the user stops: no message, no mapping, nothing added.
    const QString large = m_dir->filePath(QStringLiteral("gross.csv"));
    // Long enough for the progress dialog to appear; the short sheets of the other tests do not
    // serve for that. The hook cancels it at once.
    QByteArray rows = "Titel\n";
    for (int i = 0; i < 5000; ++i)
        rows += "Folge " + QByteArray::number(i) + '\n';
    writeFile(large, rows);
    TfrmEditor::importFileHook() = [large] { return large; };
    bool progressShown = false;
    SheetReading::progressHook() = [&progressShown](QProgressDialog &progress) {
        progressShown = true;
        progress.cancel();
    };
    MessageBox::resetCount();
    button("tbImportFromExcel")->click();
    SheetReading::progressHook() = nullptr;
    QVERIFY(progressShown);
    QVERIFY(!dialogShown);
    // Stopping is the user's own choice, so unlike the broken workbook it raises no message.
    QCOMPARE(MessageBox::count(), 0);
    QCOMPARE(titles(0), QStringList{"A"});
    QVERIFY(!m_main->editor()->IsModified());
}

void ArchiveAndSheetsTest::import_names_its_formats_and_counts_in_words()
{
    QVERIFY(m_main->OpenFeedFile(writeFeed(QStringLiteral("news.xml"), {"A"})));
    const QString name = QStringLiteral("Aus Tabelle importieren (Excel, OpenDocument, CSV)");
    QCOMPARE(button("tbImportFromExcel")->toolTip(), name);

    // The file dialog starts with every table it reads.
    QString title;
    QString filter;
    // The click below blocks in the file dialog's own event loop. The timer has to be started
    // first; it then fires inside that loop, reads the open dialog and closes it. No import file
    // hook is set yet, so the real dialog is what opens.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        filter = dialog->selectedNameFilter();
        dialog->reject();
    });
    button("tbImportFromExcel")->click();
    QCOMPARE(title, name);
    // The filter selected at the start has to hold all four patterns together, not only one
    // format.
    for (const char *pattern : {"*.xlsx", "*.ods", "*.csv", "*.xml"})
        QVERIFY2(filter.contains(QLatin1String(pattern)), qPrintable(filter));

    const QString sheet = m_dir->filePath(QStringLiteral("plan.csv"));
    TfrmEditor::importFileHook() = [sheet] { return sheet; };
    // Rewrites the same file with new rows, runs the import and returns the summary label's text.
    // Rejecting keeps the feed unchanged, so the calls do not affect each other. The text is
    // filled by the time click returns, because the dialog hook runs within it.
    const auto summary = [&](const QByteArray &rows) {
        writeFile(sheet, "Titel;Datum\n" + rows);
        QString text;
        TfrmEditor::importDialogHook() = [&text](SheetImportDialog &dialog) {
            text = dialog.findChild<QLabel *>(QStringLiteral("lblSummary"))->text();
            return int(QDialog::Rejected);
        };
        button("tbImportFromExcel")->click();
        return text;
    };
    // One good and one bad row: both counts take the singular.
    QCOMPARE(summary("Eins;01.03.2024\nZwei;31.02.2024\n"),
             QStringLiteral("1 Eintrag wird am Ende der Liste angefügt, 1 Zeile ausgelassen."));
    // The first two rows have a title and no date, which is no problem, so they count as entries.
    // The last two have an impossible date and are left out, which gives 2 and 2.
    QCOMPARE(summary("Eins;\nZwei;\n;31.02.2024\n;31.02.2024\n"),
             QStringLiteral("2 Einträge werden am Ende der Liste angefügt, 2 Zeilen ausgelassen."));
}

void ArchiveAndSheetsTest::import_preview_shows_dates_as_dates()
{
    QVERIFY(m_main->OpenFeedFile(writeFeed(QStringLiteral("news.xml"), {"A"})));
    // A workbook with a real date cell, and a CSV file with the same date as its serial.
    castrel::TFeedItem entry;
    entry.Title = "Folge";
    // The fraction is the time of day: 0.375 * 24 = 9 hours.
    entry.pubDate = 45369.375; // 18 March 2024, 9:00
    const QString workbook = m_dir->filePath(QStringLiteral("plan.xlsx"));
    castrel::ExportEntries(QFile::encodeName(workbook).toStdString(), {&entry});
    const QString csv = m_dir->filePath(QStringLiteral("plan.csv"));
    writeFile(csv, "Titel;Datum\nFolge;45369.375\n");

    for (const QString &file : {workbook, csv}) {
        TfrmEditor::importFileHook() = [file] { return file; };
        QString shown;
        QString unmapped;
        bool converted = false;
        TfrmEditor::importDialogHook() = [&](SheetImportDialog &dialog) {
            auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tblPreview"));
            int date = 0;
            // The exported workbook and the two-column CSV file need not have the date in the same
            // place, so the column is searched by its mapping.
            while (dialog.ColumnField(date) != EntryField::Date && date < table->columnCount())
                ++date;
            // Row 2 of the preview is where the entry's values stand. A missing cell becomes an
            // empty text, which fails the check below instead of crashing.
            shown = table->item(2, date) ? table->item(2, date)->text() : QString();
            // Comparing exactly is fine for this value: 0.375 is 3/8 and has an exact binary form,
            // so a correct conversion loses nothing.
            converted = dialog.Conversion().problems.empty() &&
                        dialog.Conversion().items.size() == 1 &&
                        dialog.Conversion().items[0]->pubDate == 45369.375;
            // Not taken as a date, the column shows what the file holds.
            dialog.SetColumnField(date, EntryField::None);
            unmapped = table->item(2, date) ? table->item(2, date)->text() : QString();
            // Rejected so that the second file meets the same feed as the first.
            return int(QDialog::Rejected);
        };
        button("tbImportFromExcel")->click();
        QVERIFY2(shown.contains(QStringLiteral("2024")) && shown.contains(QStringLiteral("09:00")),
                 qPrintable(file + QStringLiteral(": ") + shown));
        QVERIFY(converted);
        QVERIFY2(unmapped.startsWith(QStringLiteral("45369.375")), qPrintable(unmapped));
    }
}

void ArchiveAndSheetsTest::export_writes_selected_or_all()
{
    QVERIFY(m_main->OpenFeedFile(writeFeed(QStringLiteral("news.xml"), {"A", "B", "C"})));
    TfrmEditor *editor = m_main->editor();
    const QString all = m_dir->filePath(QStringLiteral("alle.xlsx"));
    const QString some = m_dir->filePath(QStringLiteral("auswahl.csv"));
    // Reads an exported file back with the import's own functions and guessed mapping. This shows
    // that the export's headings are recognised again, and the GUID beside the title shows that
    // more than the title survives.
    const auto importedTitles = [](const QString &path) {
        const castrel::SheetReadResult read =
            castrel::ReadSpreadsheetFile(QFile::encodeName(path).toStdString());
        const castrel::RowConversion rows =
            castrel::ConvertRows(read.data, castrel::GuessColumnMapping(read.data));
        QStringList result;
        for (const auto &item : rows.items)
            result << QString::fromStdString(item->Title) + QLatin1Char('/') +
                          QString::fromStdString(item->GUID);
        return result;
    };
    // With nothing selected the export takes all entries; with a selection, as below, only the
    // selected ones.
    editor->ClearEntrySelection();
    TfrmEditor::exportFileHook() = [all] { return all; };
    button("tbExportToSheet")->click();
    QCOMPARE(importedTitles(all), (QStringList{"A/g-A", "B/g-B", "C/g-C"}));

    editor->selectRows({0, 2});
    TfrmEditor::exportFileHook() = [some] { return some; };
    button("tbExportToSheet")->click();
    QCOMPARE(importedTitles(some), (QStringList{"A/g-A", "C/g-C"}));

    // A name without a known ending becomes a workbook; a failure is reported.
    TfrmEditor::exportFileHook() = [this] { return m_dir->filePath(QStringLiteral("ohne")); };
    button("tbExportToSheet")->click();
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("ohne.xlsx"))));
    // The directory fehlt does not exist, so the file cannot be created and the export has to
    // report it.
    TfrmEditor::exportFileHook() = [this] {
        return m_dir->filePath(QStringLiteral("fehlt/x.csv"));
    };
    MessageBox::setNextAnswer(QMessageBox::Ok);
    button("tbExportToSheet")->click();
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
}

void ArchiveAndSheetsTest::template_shapes_new_feeds()
{
    const QString templ = copyFixture(*m_dir, QStringLiteral("sample-podcast.xml"));
    Settings().FeedTemplate = templ;
    // Set to a type other than the template's, so that the podcast type below can only come from
    // the template.
    Settings().DefaultFormat = QStringLiteral("RSS 2.0");
    action("actNew")->trigger();
    QVERIFY(m_main->hasDocument());
    const castrel::TParser &feed = m_main->document().parser().Items(0);
    // the plain New takes the template's type and channel, not its entries
    QCOMPARE(feed.FeedInfos().FeedType, castrel::TFeedType::xtPodcast);
    QCOMPARE(QString::fromStdString(feed.FeedInfos().Title),
             QStringLiteral("Zwischen Schäre und Förde – der Küstenpodcast"));
    QCOMPARE(feed.FeedInfos().Language, std::string("de-de"));
    // Zero means no date: the template's publication date is not carried into the new feed.
    QCOMPARE(feed.FeedInfos().pubDate, 0.0);
    QCOMPARE(feed.FeedItems().Count(), 0);
    QCOMPARE(m_main->editor()->FeedTitleText(),
             QStringLiteral("Zwischen Schäre und Förde – der Küstenpodcast"));

    // A typed New keeps its own type and starts from the template's channel too.
    MessageBox::setNextAnswer(QMessageBox::No);
    action("actNewRSS091")->trigger();
    const castrel::TFeed &channel = m_main->document().parser().Items(0).FeedInfos();
    QCOMPARE(channel.FeedType, castrel::TFeedType::xtRSS091);
    QCOMPARE(channel.Link, std::string("https://kuestenpodcast.example.de/"));
}

void ArchiveAndSheetsTest::template_lends_no_identity()
{
    // A template that is a published show: its GUID and its addresses are its own.
    Settings().FeedTemplate = copyFixture(
        *m_dir, QStringLiteral("current-podcast/werkstattfunk.xml"), QStringLiteral("vorlage.xml"));
    action("actNew")->trigger();
    QVERIFY(m_main->hasDocument());
    TfrmEditor *editor = m_main->editor();
    for (const char *name : {"editPodcastGUID", "editFeedURL", "editPodcastNewFeedURL"}) {
        // The pointer is tested together with the text, so a renamed field fails with its name
        // instead of crashing.
        const auto *edit = editor->findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY2(edit && edit->text().isEmpty(), name);
    }
    // Writes the form's fields into the model before it is saved. The XML is thus checked after
    // the step in which a value left in the form would get back into the feed.
    editor->StoreFeedProperties();
    castrel::TParser &feed = m_main->document().parser().Items(0);
    QCOMPARE(feed.FeedInfos().Title, std::string("Werkstattfunk"));
    const QByteArray xml = QByteArray::fromStdString(feed.SaveToString());
    QVERIFY(!xml.contains("podcast:guid"));
    QVERIFY(!xml.contains("rel=\"self\""));
    QVERIFY(!xml.contains("new-feed-url"));
    QVERIFY(!xml.contains("werkstattfunk.example/feed.xml"));
    // The rest of the channel is the template's.
    QVERIFY(xml.contains("jana@werkstattfunk.example"));
}

void ArchiveAndSheetsTest::template_missing_gives_warning_and_plain_feed()
{
    // Never created, so the template is missing. The new feed is made all the same, after a
    // warning that names the file.
    Settings().FeedTemplate = m_dir->filePath(QStringLiteral("weg.xml"));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    action("actNew")->trigger();
    QVERIFY(m_main->hasDocument());
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Warning);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("weg.xml")));
    const castrel::TFeed &channel = m_main->document().parser().Items(0).FeedInfos();
    QCOMPARE(channel.FeedType, castrel::TFeedType::xtRSS20);
    QVERIFY(channel.Title.empty());

    // Not a feed at all: the same.
    const QString html = m_dir->filePath(QStringLiteral("seite.xml"));
    writeFile(html, "<html/>");
    Settings().FeedTemplate = html;
    // Answers are used in the order they are queued: first the question about the open feed, then
    // the warning about the template. Swapping them would give each box the other's answer.
    MessageBox::setNextAnswer(QMessageBox::No); // do not save the open one
    MessageBox::setNextAnswer(QMessageBox::Ok);
    action("actNewPodcast")->trigger();
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Warning);
    // The chosen type holds even when the template cannot be used.
    QCOMPARE(m_main->document().parser().Items(0).FeedInfos().FeedType,
             castrel::TFeedType::xtPodcast);
}

void ArchiveAndSheetsTest::settings_choose_and_delete_template()
{
    // The dialog is never shown; its controls are filled and read back directly. The paths are
    // only text here and need not exist.
    TfrmSettings dialog;
    Settings().FeedTemplate = QStringLiteral("/alt/vorlage.xml");
    dialog.SettingsToControls();
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("editFeedTemplate"));
    auto *open = dialog.findChild<QToolButton *>(QStringLiteral("btnOpenFeedTemplate"));
    auto *remove = dialog.findChild<QToolButton *>(QStringLiteral("btnDeleteFeedTemplate"));
    QVERIFY(edit && open && remove);
    QVERIFY(edit->isEnabled() && open->isEnabled() && remove->isEnabled());
    QCOMPARE(edit->text(), QStringLiteral("/alt/vorlage.xml"));
    TfrmSettings::feedTemplateFileHook() = [] { return QStringLiteral("/neu/vorlage.xml"); };
    open->click();
    // Choosing a file changes the field first. The setting follows only with ControlsToSettings,
    // and the same goes for the delete button below.
    QCOMPARE(edit->text(), QStringLiteral("/neu/vorlage.xml"));
    dialog.ControlsToSettings();
    QCOMPARE(Settings().FeedTemplate, QStringLiteral("/neu/vorlage.xml"));
    remove->click();
    dialog.ControlsToSettings();
    QVERIFY(Settings().FeedTemplate.isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included at the
// end, after the class definition.
QTEST_MAIN(ArchiveAndSheetsTest)
#include "archive_and_sheets_test.moc"
