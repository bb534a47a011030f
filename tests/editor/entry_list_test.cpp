// The entry list: add on top, delete after the question, moves that carry the selection,
// selection commands, views, and the same operations on a feed of 100,000 entries.
#include "editor_test_support.h"

#include "editor/editor.h"
#include "editor/entry_list_model.h"
#include "model/feed_dates.h"
#include "model/feed_parser.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUuid>
#include <QtTest>

using castrel::TFeedItem;

// Drives the entry list through its document window. Qt Test runs each private slot as a test,
// with init() before and cleanup() after it, and once per row where a matching _data slot supplies
// rows. A test opens a small feed, selects rows, presses the window's buttons by object name and
// then compares the feed's entries, the list model, the selection and the status text. The entry
// editor is modal and holds up the click that opens it, so whatever closes it has to be set up
// beforehand.
class EntryListTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void add_puts_a_new_entry_on_top();
    void a_new_entry_not_taken_over_is_gone_data();
    void a_new_entry_not_taken_over_is_gone();
    void delete_asks_first_data();
    void delete_asks_first();
    void delete_key_and_context_menu_data();
    void delete_key_and_context_menu();
    void new_entries_get_a_guid_data();
    void new_entries_get_a_guid();
    void applying_without_a_change_changes_nothing();
    void moves_carry_the_selection_data();
    void moves_carry_the_selection();
    void select_all_and_clear();
    void rows_show_icon_number_title_and_date();
    void views_and_grid_lines();
    void large_feed_operations();

private:
    void openWithTitles(const QStringList &titles);
    QStringList titles() const;
    // Tool buttons are found by object name, so renaming one in the window breaks the tests that
    // use it.
    QToolButton *button(const char *name) const
    {
        return m_doc->editor()->findChild<QToolButton *>(QLatin1String(name));
    }
    /// Closes the next modal dialog (the entry editor) with reject.
    void rejectNextDialog();
    /// Closes the next entry editor with the named button.
    void clickInNextDialog(const QString &button);

    // Declared before the document so that the folder outlives it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<OpenDocument> m_doc;
    // Counts the dialogs closed by the two helpers above; tests that set up a timer of their own
    // do not add to it.
    int m_dialogsClosed = 0;
};

void EntryListTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The private settings come before the document, so the window made later reads these and not
    // the user's own.
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    // An answer left unused by an earlier test must not reply to a question in this one.
    MessageBox::clearAnswers();
    m_doc = std::make_unique<OpenDocument>();
    m_dialogsClosed = 0;
}

void EntryListTest::cleanup()
{
    // Closes the window and the document while the folder still exists; the next init() replaces
    // the folder.
    m_doc.reset();
}

// Builds an RSS feed with one entry per title, in the given order, and opens it. The titles go
// into the XML unescaped, so they must not contain characters such as & or <.
void EntryListTest::openWithTitles(const QStringList &titles)
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>T</title>";
    for (const QString &t : titles)
        xml += "<item><title>" + t.toUtf8() + "</title></item>";
    xml += "</channel></rss>";
    const QString path = m_dir->filePath(QStringLiteral("list.xml"));
    writeFile(path, xml);
    QVERIFY(m_doc->openFile(path));
}

// Reads the titles from the feed's own entries and not from the list model, so a test sees the
// order in the document itself.
QStringList EntryListTest::titles() const
{
    QStringList result;
    const castrel::TFeedItemClass &items = m_doc->items();
    for (int i = 0; i < items.Count(); ++i)
        result << QString::fromStdString(items.Items(i).Title);
    return result;
}

// Has to be called before the action that opens the dialog. That action does not return until the
// dialog closes, but the dialog's own event loop still fires this timer, which looks every 50 ms
// for a modal dialog.
void EntryListTest::rejectNextDialog()
{
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                ++m_dialogsClosed;
                dialog->reject();
                // The timer's own signal is being handled here, so it is deleted later and not at
                // once.
                timer->deleteLater();
            }
        }
    });
    timer->start(50);
}

void EntryListTest::clickInNextDialog(const QString &name)
{
    auto *timer = new QTimer(this);
    // The name is captured by value because the timer fires after this function has returned.
    connect(timer, &QTimer::timeout, this, [this, timer, name] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ++m_dialogsClosed;
            // The button must exist in the dialog under this name; its click ends the dialog and
            // lets the waiting test go on.
            dialog->findChild<QPushButton *>(name)->click();
            timer->deleteLater();
        }
    });
    timer->start(50);
}

void EntryListTest::add_puts_a_new_entry_on_top()
{
    openWithTitles({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    TfrmEditor *editor = m_doc->editor();
    editor->activateWindow();
    // The focus check further down needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(editor));
    // Set up before the click below, which returns once the entry editor is closed.
    clickInNextDialog(QStringLiteral("btnApply"));
    const castrel::TDateTime before = castrel::NowLocal();
    button("ToolButton1")->click();
    QCOMPARE(m_dialogsClosed, 1); // the entry editor opened on it
    QVERIFY(editor->IsModified());
    QCOMPARE(titles(), (QStringList{"Neuer Eintrag", "A", "B", "C"}));
    // The keyboard goes on in the list, on the new entry.
    auto *list = editor->findChild<QTreeView *>(QStringLiteral("lvFeedItems"));
    // The focus may arrive only after more events have been handled, so this waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    QCOMPARE(list->currentIndex().row(), 0);
    const TFeedItem &item = m_doc->items().Items(0);
    // Dates count in days, so 1.0 / 86400 is one second. The margin lets a date cut to whole
    // seconds pass although it lies slightly before the time taken above.
    QVERIFY(item.pubDate >= before - 1.0 / 86400);
    QCOMPARE(editor->selectedRows(), QList<int>{0});
    QCOMPARE(m_doc->statusText(2), QStringLiteral("Einträge: 4"));
    EntryListModel *model = editor->entryModel();
    // Numbers follow the position and start at 1, so the new entry is 1 and the former first one
    // is now 2.
    for (int row = 0; row < 4; ++row)
        QCOMPARE(model->data(model->index(row, EntryListModel::ColNumber), Qt::DisplayRole).toInt(),
                 row + 1);
}

// "Abbrechen" or Escape in the entry editor of a new entry: the entry goes again, and the
// document is as it was, unchanged when it was unchanged, with the selection it had.
void EntryListTest::a_new_entry_not_taken_over_is_gone_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("modifiedBefore");
    QTest::newRow("Abbrechen") << false << false;
    QTest::newRow("Escape") << true << false;
    QTest::newRow("Escape, changed before") << true << true;
}

void EntryListTest::a_new_entry_not_taken_over_is_gone()
{
    QFETCH(bool, escape);
    QFETCH(bool, modifiedBefore);
    openWithTitles({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    TfrmEditor *editor = m_doc->editor();
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    // Sets the state that has to be there again afterwards; the third row shows that an earlier
    // change is not forgotten when the new entry goes.
    m_doc->document().setModified(modifiedBefore);
    // Selects "B". While the new entry is on top "B" is in row 2, and once that entry is gone it
    // has to be selected in row 1 again.
    editor->selectRows({1});
    if (escape)
        rejectNextDialog();
    else
        clickInNextDialog(QStringLiteral("btnCancel"));
    button("ToolButton1")->click();
    QCOMPARE(m_dialogsClosed, 1);
    QCOMPARE(titles(), (QStringList{"A", "B", "C"}));
    QCOMPARE(editor->IsModified(), modifiedBefore);
    QCOMPARE(editor->selectedRows(), QList<int>{1});
    QCOMPARE(m_doc->statusText(2), QStringLiteral("Einträge: 3"));
    auto *list = editor->findChild<QTreeView *>(QStringLiteral("lvFeedItems"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
}

void EntryListTest::delete_asks_first_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("remaining");
    // Rows 1 and 3 are selected, counted from 0, so the entries titled 2 and 4 go.
    QTest::newRow("yes") << int(QMessageBox::Yes) << QStringList{"1", "3", "5"};
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QStringList{"1", "2", "3", "4", "5"};
}

void EntryListTest::delete_asks_first()
{
    QFETCH(int, answer);
    QFETCH(QStringList, remaining);
    openWithTitles({"1", "2", "3", "4", "5"});
    TfrmEditor *editor = m_doc->editor();
    editor->selectRows({1, 3});
    MessageBox::resetCount();
    // The answer is stored first, as the question is asked and answered within the click.
    MessageBox::setNextAnswer(static_cast<QMessageBox::StandardButton>(answer));
    button("ToolButton4")->click();
    QCOMPARE(MessageBox::count(), 1);
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("Möchten Sie die 2 markierten Einträge wirklich löschen?"));
    QCOMPARE(titles(), remaining);
    // The count in the status text follows the list after "yes" and stays at 5 after "cancel".
    QCOMPARE(m_doc->statusText(2), QStringLiteral("Einträge: %1").arg(remaining.size()));
    // One entry is one entry.
    editor->selectRows({0});
    // Cancel, because only the wording for a single entry is of interest here.
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    button("ToolButton4")->click();
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("Möchten Sie den markierten Eintrag wirklich löschen?"));
    // Nothing selected: no question at all.
    editor->ClearEntrySelection();
    button("ToolButton4")->click();
    // Two questions since the reset: one for the two entries and one for the single entry. The
    // last click added none.
    QCOMPARE(MessageBox::count(), 2);
}

void EntryListTest::delete_key_and_context_menu_data()
{
    // Both views and both ways of deleting are combined, as each view has to handle the key and
    // the menu itself.
    QTest::addColumn<bool>("listView");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("report, Delete") << false << false;
    QTest::newRow("list, Delete") << true << false;
    QTest::newRow("report, menu") << false << true;
    QTest::newRow("list, menu") << true << true;
}

void EntryListTest::delete_key_and_context_menu()
{
    QFETCH(bool, listView);
    QFETCH(bool, byMenu);
    openWithTitles({"1", "2", "3"});
    TfrmEditor *editor = m_doc->editor();
    // Style 2 is the plain list and 3 the report with columns.
    editor->SetViewStyle(listView ? 2 : 3);
    // The cast gives both branches a common type; a QListView pointer and a QTreeView pointer do
    // not convert to each other.
    QAbstractItemView *view =
        listView ? static_cast<QAbstractItemView *>(
                       editor->findChild<QListView *>(QStringLiteral("lvFeedItemsList")))
                 : editor->findChild<QTreeView *>(QStringLiteral("lvFeedItems"));
    QApplication::setActiveWindow(editor);
    // The key press and the focus below need an active window.
    QVERIFY(QTest::qWaitForWindowActive(editor));
    view->setFocus();
    editor->selectRows({1});
    MessageBox::resetCount();
    MessageBox::setNextAnswer(QMessageBox::Yes);
    if (byMenu) {
        // The signal is emitted directly in place of a right click. The menu must still be there
        // when it returns, so it cannot be one that waits for a choice.
        emit view->customContextMenuRequested(QPoint(4, 4));
        auto *menu = editor->findChild<QMenu *>(QStringLiteral("pmEntries"));
        QVERIFY(menu);
        // The list's commands, in the tool bar's order and in its words.
        QStringList texts;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        QCOMPARE(texts.first(), button("ToolButton1")->toolTip());
        QVERIFY(texts.contains(button("ToolButton2")->toolTip()));
        QVERIFY(texts.contains(button("ToolButton9")->toolTip()));
        QVERIFY(!menu->actions().constFirst()->isSeparator());
        // A menu action carries the name of its tool button with "mi" in front.
        auto *remove = menu->findChild<QAction *>(QStringLiteral("miToolButton4"));
        QVERIFY(remove);
        QCOMPARE(remove->text(), button("ToolButton4")->toolTip());
        QCOMPARE(remove->shortcut(), QKeySequence(QKeySequence::Delete));
        // The menu is closed before its action runs, so it is not open when the question comes.
        menu->close();
        remove->trigger();
    } else {
        QTest::keyClick(view, Qt::Key_Delete);
    }
    QCOMPARE(MessageBox::count(), 1); // the usual question
    QCOMPARE(titles(), (QStringList{"1", "3"}));
    QVERIFY(editor->IsModified());
}

void EntryListTest::new_entries_get_a_guid_data()
{
    QTest::addColumn<bool>("setting");
    QTest::newRow("on (the default)") << true;
    QTest::newRow("off") << false;
}

void EntryListTest::new_entries_get_a_guid()
{
    QFETCH(bool, setting);
    // Freshly made settings have the option on; this checks the default apart from the value set
    // below.
    QVERIFY(TSettings().NewEntryGUID);
    Settings().NewEntryGUID = setting;
    openWithTitles({QStringLiteral("A")});
    QString shown;
    // This test needs its own timer, because the GUID field has to be read before the dialog is
    // closed.
    auto *timer = new QTimer(this);
    // Capturing shown by reference works because the click below does not return before the dialog
    // is closed, so the variable still exists when the timer fires.
    connect(timer, &QTimer::timeout, this, [timer, &shown] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            shown = dialog->findChild<QLineEdit *>(QStringLiteral("editGUID"))->text();
            dialog->findChild<QPushButton *>(QStringLiteral("btnApply"))->click();
            timer->deleteLater();
        }
    });
    timer->start(50);
    button("ToolButton1")->click();
    const TFeedItem &item = m_doc->items().Items(0);
    const QString guid = QString::fromStdString(item.GUID);
    QCOMPARE(shown, guid); // there while the entry editor is open
    if (!setting) {
        // With the setting off the field stays empty, and the checks on the form of the GUID do
        // not apply.
        QCOMPARE(guid, QString());
        return;
    }
    // A UUID without braces, not a link.
    QCOMPARE(guid.size(), 36);
    // fromString gives a null UUID for text it cannot read, so this checks the form beyond the
    // mere length.
    QVERIFY(!QUuid::fromString(guid).isNull());
    QVERIFY(!item.GUIDIsPermaLink);
    QVERIFY(m_doc->items().Items(1).GUID.empty()); // entries that were there keep theirs
}

void EntryListTest::applying_without_a_change_changes_nothing()
{
    // A description with blanks around it and a category without "=": storing the
    // controls would rewrite both.
    const QString path = m_dir->filePath(QStringLiteral("kept.xml"));
    writeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel>"
                    "<title>T</title><item><title>A</title><description>  Text  </description>"
                    "<category>Business</category></item></channel></rss>");
    QVERIFY(m_doc->openFile(path));
    TfrmEditor *editor = m_doc->editor();
    QVERIFY(!editor->IsModified());
    // A copy and not a reference, so that it keeps the values from before the editor ran.
    const TFeedItem before = m_doc->items().Items(0);
    // Prepares the next entry editor to be confirmed with btnApply. A null title leaves the fields
    // as they are; any other is entered first.
    auto apply = [this](const QString &title) {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [timer, title] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                if (!title.isNull())
                    dialog->findChild<QLineEdit *>(QStringLiteral("editFeedItemTitle"))
                        ->setText(title);
                dialog->findChild<QPushButton *>(QStringLiteral("btnApply"))->click();
                timer->deleteLater();
            }
        });
        timer->start(50);
    };
    apply(QString());
    // Returns once the prepared timer has pressed the button.
    editor->EditEntry(0);
    QVERIFY(!editor->IsModified());
    QCOMPARE(m_doc->items().Items(0).Description, before.Description);
    QCOMPARE(m_doc->items().Items(0).Category, before.Category);

    // The counterpart: with a title that really differs, the same button has to store it and mark
    // the document as changed.
    apply(QStringLiteral("B"));
    editor->EditEntry(0);
    QVERIFY(editor->IsModified());
    QCOMPARE(m_doc->items().Items(0).Title, std::string("B"));
}

void EntryListTest::moves_carry_the_selection_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<int>>("selectedAfter");
    // The row names count from 1 and the lists from 0. Entries 3 and 4 each move up by one, so
    // entry 2 ends up below both and the selection goes from {2, 3} to {1, 2}.
    QTest::newRow("up rows 3 and 4")
        << QList<int>{2, 3} << true << QStringList{"1", "3", "4", "2", "5"} << QList<int>{1, 2};
    // Each selected entry trades places with the one below it: 3 with 4, and 1 with 2. The result
    // is 2, 1, 4, 3, 5, with rows 1 and 3 selected.
    QTest::newRow("down rows 1 and 3")
        << QList<int>{0, 2} << false << QStringList{"2", "1", "4", "3", "5"} << QList<int>{1, 3};
    // A block already at the edge stays where it is instead of trading places inside.
    QTest::newRow("up the top two")
        << QList<int>{0, 1} << true << QStringList{"1", "2", "3", "4", "5"} << QList<int>{0, 1};
    QTest::newRow("down the last two")
        << QList<int>{3, 4} << false << QStringList{"1", "2", "3", "4", "5"} << QList<int>{3, 4};
    // Entry 1 cannot go higher and stays, but that does not stop entry 4 from passing entry 3: the
    // selection goes from {0, 3} to {0, 2}.
    QTest::newRow("up top and middle")
        << QList<int>{0, 3} << true << QStringList{"1", "2", "4", "3", "5"} << QList<int>{0, 2};
}

void EntryListTest::moves_carry_the_selection()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, up);
    QFETCH(QStringList, order);
    QFETCH(QList<int>, selectedAfter);
    openWithTitles({"1", "2", "3", "4", "5"});
    TfrmEditor *editor = m_doc->editor();
    editor->selectRows(selected);
    button(up ? "ToolButton5" : "ToolButton6")->click();
    QCOMPARE(titles(), order);
    QCOMPARE(editor->selectedRows(), selectedAfter);
    // The model has to agree with the feed after the move: titles travel with their entries, while
    // the numbers stay with the rows and still run from 1 to 5.
    EntryListModel *model = editor->entryModel();
    for (int row = 0; row < 5; ++row) {
        QCOMPARE(
            model->data(model->index(row, EntryListModel::ColTitle), Qt::DisplayRole).toString(),
            order[row]);
        QCOMPARE(model->data(model->index(row, EntryListModel::ColNumber), Qt::DisplayRole).toInt(),
                 row + 1);
    }
}

void EntryListTest::select_all_and_clear()
{
    openWithTitles({"1", "2", "3"});
    TfrmEditor *editor = m_doc->editor();
    // ToolButton9 selects all entries and ToolButton8 clears the selection.
    button("ToolButton9")->click();
    QCOMPARE(editor->selectedRows(), (QList<int>{0, 1, 2}));
    button("ToolButton8")->click();
    QVERIFY(editor->selectedRows().isEmpty());
    // Editing with nothing selected does nothing.
    button("ToolButton2")->click();
    QVERIFY(!QApplication::activeModalWidget());
}

void EntryListTest::rows_show_icon_number_title_and_date()
{
    const QString path = m_dir->filePath(QStringLiteral("rows.xml"));
    // The entries cover a missing date, midnight, a winter and a summer time, and a year whose
    // last two digits could be misread. Only the second has an enclosure, which the icon check
    // further down uses.
    writeFile(
        path,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>T</title>"
        "<item><title>Ohne</title></item>"
        "<item><title>Mitternacht</title><pubDate>Fri, 15 Mar 2024 00:00:00 +0100</pubDate>"
        "<enclosure url=\"http://x/a.mp3\" length=\"1\" type=\"audio/mpeg\"/></item>"
        "<item><title>Morgens</title><pubDate>Fri, 15 Mar 2024 07:05:09 +0100</pubDate></item>"
        "<item><title>Sommer</title><pubDate>Sat, 15 Jul 2023 14:30:00 +0200</pubDate></item>"
        "<item><title>Alt</title><pubDate>Sun, 01 Jan 1933 12:00:00 +0100</pubDate></item>"
        "</channel></rss>");
    // The expected dates are in the German form, so the default locale is fixed for the time of
    // the check and set back afterwards.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(m_doc->openFile(path));
    EntryListModel *model = m_doc->editor()->entryModel();
    auto text = [model](int row, int column) {
        return model->data(model->index(row, column), Qt::DisplayRole).toString();
    };
    // Four-digit years, and no time zone; local time as it was on that day, summer or
    // winter, whatever the season of the test (the zone of 1933 is left to the zone data).
    const QStringList dates = {QStringLiteral("^-$"), QStringLiteral("^15\\.03\\.2024$"),
                               QStringLiteral("^15\\.03\\.2024 07:05:09$"),
                               QStringLiteral("^15\\.07\\.2023 14:30:00$"),
                               QStringLiteral("^01\\.01\\.1933 \\d\\d:00:00$")};
    for (int row = 0; row < dates.size(); ++row) {
        const QString shown = text(row, EntryListModel::ColDate);
        // Prints the text that was shown when a pattern does not match.
        QVERIFY2(QRegularExpression(dates.at(row)).match(shown).hasMatch(), qPrintable(shown));
    }
    QLocale::setDefault(QLocale::system());
    // The icon column has no text; its content comes through the decoration role.
    QCOMPARE(text(0, EntryListModel::ColIcon), QString());
    const QIcon plain =
        model->data(model->index(0, EntryListModel::ColIcon), Qt::DecorationRole).value<QIcon>();
    const QIcon clip =
        model->data(model->index(1, EntryListModel::ColIcon), Qt::DecorationRole).value<QIcon>();
    QVERIFY(!plain.isNull() && !clip.isNull());
    // QIcon has no comparison of its own, so both are drawn at the same size and the pictures
    // compared: an entry with an enclosure has to look different.
    QVERIFY(plain.pixmap(20).toImage() != clip.pixmap(20).toImage());
    QCOMPARE(
        model->headerData(EntryListModel::ColTitle, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("Titel"));
    QCOMPARE(
        model->headerData(EntryListModel::ColNumber, Qt::Horizontal, Qt::DisplayRole).toString(),
        QStringLiteral("#"));
}

void EntryListTest::views_and_grid_lines()
{
    openWithTitles({"1", "2"});
    TfrmEditor *editor = m_doc->editor();
    auto *report = editor->findChild<QTreeView *>(QStringLiteral("lvFeedItems"));
    auto *list = editor->findChild<QListView *>(QStringLiteral("lvFeedItemsList"));
    editor->findChild<QAction *>(QStringLiteral("mitShowList"))->trigger();
    // The choice of view is stored in the settings at once, not when the window closes.
    QCOMPARE(Settings().LVViewStyle, 2);
    QVERIFY(list->isVisible() && !report->isVisible());
    EntryListModel *model = editor->entryModel();
    // In the plain list the title carries the icon. In the report, checked further down, the title
    // has none, as a column of its own shows it.
    QVERIFY(!model->data(model->index(0, EntryListModel::ColTitle), Qt::DecorationRole)
                 .value<QIcon>()
                 .isNull());
    // This button switches from the list back to the report.
    button("tbViews")->click();
    QCOMPARE(Settings().LVViewStyle, 3);
    QVERIFY(report->isVisible() && !list->isVisible());
    QVERIFY(model->data(model->index(0, EntryListModel::ColTitle), Qt::DecorationRole).isNull());
    QAction *grid = editor->findChild<QAction *>(QStringLiteral("miShowGridLines"));
    // Grid lines are on in fresh settings, so the trigger below turns them off.
    QVERIFY(grid->isChecked());
    grid->trigger();
    QVERIFY(!Settings().ShowGridLines);

    // The next document window takes both settings.
    editor->findChild<QAction *>(QStringLiteral("mitShowList"))->trigger();
    // Closes the first window and makes a new one. The pointers fetched above belong to the old
    // window, so everything after this goes through m_doc->editor() again.
    QVERIFY(m_doc->newFeed(castrel::TFeedType::xtRSS20));
    QVERIFY(!m_doc->editor()->findChild<QAction *>(QStringLiteral("miShowGridLines"))->isChecked());
    // A widget counts as visible only when its parents are, so the entries have to be on show
    // before the view is checked.
    m_doc->editor()->ShowCurrentEntries();
    QVERIFY(
        m_doc->editor()->findChild<QListView *>(QStringLiteral("lvFeedItemsList"))->isVisible());
}

void EntryListTest::large_feed_operations()
{
    const int count = 100000;
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>T</title>";
    xml.reserve(count * 64);
    // The titles count from 0 like the rows, so E5 starts in row 5 and a later shift can be read
    // from the title.
    for (int i = 0; i < count; ++i)
        xml += "<item><title>E" + QByteArray::number(i) +
               "</title><pubDate>Fri, 15 Mar 2024 07:00:00 +0100</pubDate></item>";
    xml += "</channel></rss>";
    const QString path = m_dir->filePath(QStringLiteral("large.xml"));
    writeFile(path, xml);
    QVERIFY(m_doc->openFile(path));
    TfrmEditor *editor = m_doc->editor();
    QCOMPARE(m_doc->statusText(2), QStringLiteral("Einträge: 100000"));
    // Lets the window handle its pending events before the operations begin.
    QApplication::processEvents();

    QList<int> rows;
    // Rows 5, 102, 199 and so on up to 999 * 97 + 5 = 96908. No two are neighbours and none is the
    // last row, so each can move down by one past an unselected entry.
    for (int i = 0; i < 1000; ++i)
        rows << i * 97 + 5;
    editor->selectRows(rows);
    editor->MoveSelectedDown();
    QList<int> expectedRows;
    for (int r : rows)
        expectedRows << r + 1;
    QCOMPARE(editor->selectedRows(), expectedRows);
    const castrel::TFeedItemClass &items = m_doc->items();
    // Row 5 moved down, so E5 is now in row 6 and E6 took its place.
    QCOMPARE(items.Items(6).Title, std::string("E5"));
    QCOMPARE(items.Items(5).Title, std::string("E6"));

    MessageBox::setNextAnswer(QMessageBox::Yes);
    // The selection went along with the move, so this deletes E5 in row 6 and the other moved
    // entries, not the ones now in their former rows.
    editor->DeleteSelectedEntries();
    QCOMPARE(items.Count(), count - 1000);
    QCOMPARE(m_doc->statusText(2), QStringLiteral("Einträge: 99000"));
    QCOMPARE(items.Items(5).Title, std::string("E6"));
    // Before the deletion rows 5 to 7 held E6, E5 and E7. With E5 gone, E7 closes up to row 6.
    QCOMPARE(items.Items(6).Title, std::string("E7"));
    EntryListModel *model = editor->entryModel();
    QCOMPARE(model->rowCount(), count - 1000);
    // The last of the 99,000 rows has index 98999 and number 99000, so the numbers have closed up
    // as well.
    QCOMPARE(model->data(model->index(98999, EntryListModel::ColNumber), Qt::DisplayRole).toInt(),
             99000);
}

QTEST_MAIN(EntryListTest)
#include "entry_list_test.moc"
