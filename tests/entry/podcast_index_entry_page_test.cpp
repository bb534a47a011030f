// The entry editor's "Podcasting 2.0" page: every field and table walked from the control
// into the entry on "Übernehmen" and from the entry back into the control, nothing stored
// before that, and an alternate file's sources and integrity following the file chosen.
#include "entry_test_support.h"

#include "base/record_table.h"
#include "entry/item_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

using castrel::TFeedItem;
using castrel::TFeedType;
using namespace castrel::podcastindex;
using namespace entrytest;

namespace {

// Pairs a control's object name with an accessor that returns a reference into the entry. One row
// therefore serves both directions: a test can read what was saved through it, or write a value
// for the editor to load.
struct TextField
{
    const char *control;
    std::string &(*member)(TFeedItem &);
};

// Line edits and combo boxes are mixed here, so code walking this list has to ask which of the two
// it has before typing or reading. A row added here is picked up by both field tests.
const TextField kTextFields[] = {
    {"editPodcastLocationName",
     [](TFeedItem &i) -> std::string & { return i.PodcastLocation.Name; }},
    {"editPodcastLocationGeo", [](TFeedItem &i) -> std::string & { return i.PodcastLocation.Geo; }},
    {"editPodcastLocationOsm", [](TFeedItem &i) -> std::string & { return i.PodcastLocation.Osm; }},
    {"editPodcastLocationCountry",
     [](TFeedItem &i) -> std::string & { return i.PodcastLocation.Country; }},
    {"cbPodcastLocationRel", [](TFeedItem &i) -> std::string & { return i.PodcastLocation.Rel; }},
    {"editPodcastSeasonName", [](TFeedItem &i) -> std::string & { return i.PodcastSeasonName; }},
    {"editPodcastEpisodeDisplay",
     [](TFeedItem &i) -> std::string & { return i.PodcastEpisodeDisplay; }},
    {"cbPodcastValueType", [](TFeedItem &i) -> std::string & { return i.PodcastValue.Type; }},
    {"cbPodcastValueMethod", [](TFeedItem &i) -> std::string & { return i.PodcastValue.Method; }},
    {"editPodcastValueSuggested",
     [](TFeedItem &i) -> std::string & { return i.PodcastValue.Suggested; }},
    {"editPodcastLicenseName", [](TFeedItem &i) -> std::string & { return i.PodcastLicense.Name; }},
    {"editPodcastLicenseURL", [](TFeedItem &i) -> std::string & { return i.PodcastLicense.Url; }},
};

// Converts from UTF-8, so a record's members can be compared with cell texts in a single
// QStringList comparison.
QStringList texts(std::initializer_list<std::string> values)
{
    QStringList result;
    for (const std::string &value : values)
        result << QString::fromStdString(value);
    return result;
}

/// A table of the page: the entry's record count, the first record's texts in column order,
/// and one record with the given texts put into an entry.
struct TableField
{
    const char *control;
    std::size_t (*count)(const TFeedItem &);
    // Calls front() on the record list, so there must be at least one record. The table test
    // compares the count with 1 first, and a failed QCOMPARE leaves the test function.
    QStringList (*first)(const TFeedItem &);
    // Replaces the whole list rather than appending. It indexes the vector directly, so the caller
    // must pass one value per column.
    void (*set)(TFeedItem &, const std::vector<std::string> &);
};

// In each row the order used by first and set is the column order of that table. Adding, removing
// or moving a column means changing both lambdas together.
const TableField kTables[] = {
    {"tblPodcastPersons", [](const TFeedItem &i) { return i.PodcastPersons.size(); },
     [](const TFeedItem &i) {
         const Person &p = i.PodcastPersons.front();
         return texts({p.Name, p.Role, p.Group, p.Img, p.Href});
     },
     [](TFeedItem &i, const std::vector<std::string> &v) {
         // The inner braces fill one record by position, so this depends on the member order of
         // Person; the outer braces make it the only element of the list.
         i.PodcastPersons = {{v[0], v[1], v[2], v[3], v[4]}};
     }},
    {"tblPodcastSoundbites", [](const TFeedItem &i) { return i.PodcastSoundbites.size(); },
     [](const TFeedItem &i) {
         const Soundbite &s = i.PodcastSoundbites.front();
         return texts({s.StartTime, s.Duration, s.Title});
     },
     [](TFeedItem &i, const std::vector<std::string> &v) {
         i.PodcastSoundbites = {{v[0], v[1], v[2]}};
     }},
    {"tblPodcastTranscripts", [](const TFeedItem &i) { return i.PodcastTranscripts.size(); },
     [](const TFeedItem &i) {
         const Transcript &t = i.PodcastTranscripts.front();
         return texts({t.Url, t.Type, t.Language, t.Rel});
     },
     [](TFeedItem &i, const std::vector<std::string> &v) {
         i.PodcastTranscripts = {{v[0], v[1], v[2], v[3]}};
     }},
    {"tblPodcastAlternateEnclosures",
     [](const TFeedItem &i) { return i.PodcastAlternateEnclosures.size(); },
     [](const TFeedItem &i) {
         const AlternateEnclosure &a = i.PodcastAlternateEnclosures.front();
         return texts(
             {a.Type, a.Length, a.Bitrate, a.Height, a.Lang, a.Title, a.Rel, a.Codecs, a.Default});
     },
     [](TFeedItem &i, const std::vector<std::string> &v) {
         // Filled by name because only these nine members are columns. Sources and Hash stay at
         // their defaults here and are covered by the alternate file test.
         AlternateEnclosure a;
         a.Type = v[0];
         a.Length = v[1];
         a.Bitrate = v[2];
         a.Height = v[3];
         a.Lang = v[4];
         a.Title = v[5];
         a.Rel = v[6];
         a.Codecs = v[7];
         a.Default = v[8];
         i.PodcastAlternateEnclosures = {a};
     }},
    {"tblPodcastValueRecipients",
     [](const TFeedItem &i) { return i.PodcastValue.Recipients.size(); },
     [](const TFeedItem &i) {
         const ValueRecipient &r = i.PodcastValue.Recipients.front();
         return texts({r.Name, r.Type, r.Address, r.Split, r.Fee, r.CustomKey, r.CustomValue});
     },
     [](TFeedItem &i, const std::vector<std::string> &v) {
         i.PodcastValue.Recipients = {{v[0], v[1], v[2], v[3], v[4], v[5], v[6]}};
     }},
    {"tblPodcastTxts", [](const TFeedItem &i) { return i.PodcastTxts.size(); },
     [](const TFeedItem &i) {
         const Txt &t = i.PodcastTxts.front();
         return texts({t.Text, t.Purpose});
     },
     [](TFeedItem &i, const std::vector<std::string> &v) {
         i.PodcastTxts = {{v[0], v[1]}};
     }},
};

// Tells a checkbox cell from a text cell: a table item returns a valid CheckStateRole value only
// once a check state has been set on it. The row test comes first because item(0, column) is null
// in an empty table, so without rows each column counts as text.
bool isFlagColumn(const QTableWidget *view, int column)
{
    return view->rowCount() > 0 && view->item(0, column)->data(Qt::CheckStateRole).isValid();
}

// Reads back what the user would see. A control that is not a combo box is taken to be a line
// edit, so other widget types cannot be passed.
QString shown(QWidget &dialog, const char *name)
{
    QWidget *w = control<QWidget>(dialog, name);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    return qobject_cast<QLineEdit *>(w)->text();
}

} // namespace

// Qt Test runs each private slot as a test, apart from init and cleanup, which surround every one
// of them. Each test thus starts with a new podcast feed, one entry and an open editor.
class PodcastIndexEntryPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmItemEditor> m_editor;
    // Position of the entry under test, set by init before the editor opens. Loading, saving and
    // entry() all go through it, so they refer to the same entry.
    int m_index = -1;

    // Looks the entry up in the feed on each call, bypassing the editor. That is how the tests see
    // whether something has really been stored, and how they plant values for the next
    // openEditor().
    TFeedItem &entry() { return items().Items(m_index); }
    QWidget &dialog() { return *m_editor; }
    // Loads the entry as it is now into a new editor. The previous editor is destroyed by the
    // assignment, so pointers to its controls are dead afterwards and must be fetched again. The
    // page is made current because controls on a hidden tab cannot take keyboard focus.
    void openEditor()
    {
        m_editor = std::make_unique<TfrmItemEditor>(items(), feedType());
        m_editor->LoadItem(m_index);
        control<QTabWidget>(dialog(), "PageControl")
            ->setCurrentWidget(control<QWidget>(dialog(), "tsPodcastIndex"));
        m_editor->show();
    }

private slots:
    void init()
    {
        openFeed(TFeedType::xtPodcast);
        // The tables start empty; the first transcript's own controls have tests of their own.
        TFeedItem item = fullItem();
        item.PodcastTranscripts.clear();
        m_index = addItem(item);
        openEditor();
    }
    // Runs after a failed test as well, so no editor window stays open into the next one.
    void cleanup() { m_editor.reset(); }

    void page_only_for_podcasts()
    {
        auto *tabs = control<QTabWidget>(dialog(), "PageControl");
        QVERIFY(tabs->isTabVisible(tabs->indexOf(control<QWidget>(dialog(), "tsPodcastIndex"))));
        openFeed(TFeedType::xtRSS20);
        m_index = addItem(fullItem());
        openEditor();
        // The earlier tab widget went away with the first editor.
        tabs = control<QTabWidget>(dialog(), "PageControl");
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(control<QWidget>(dialog(), "tsPodcastIndex"))));
    }

    void every_field_reaches_the_entry_on_apply()
    {
        QVERIFY(!m_editor->IsModified());
        for (const TextField &f : kTextFields) {
            QWidget *w = control<QWidget>(dialog(), f.control);
            // The text contains the control's own name, for example "Wert editPodcastLocationGeo",
            // so two controls wired to each other's members would be noticed.
            const QString typed = QStringLiteral("Wert %1").arg(QLatin1String(f.control));
            // Keys are sent instead of calling setText(), which would not emit textEdited as real
            // typing does. A combo box must be editable here, otherwise lineEdit() is null.
            if (auto *combo = qobject_cast<QComboBox *>(w))
                QTest::keyClicks(combo->lineEdit(), typed);
            else
                QTest::keyClicks(qobject_cast<QLineEdit *>(w), typed);
            QVERIFY2(m_editor->IsModified(), f.control);
            QCOMPARE(f.member(entry()), ""); // not before "Übernehmen"
        }
        m_editor->SaveItem(m_index);
        // A second pass after one common save also catches a field that overwrites another.
        for (const TextField &f : kTextFields)
            QCOMPARE(QString::fromStdString(f.member(entry())),
                     QStringLiteral("Wert %1").arg(QLatin1String(f.control)));
    }

    void every_field_shows_the_entry()
    {
        // Written behind the open editor's back, so the values appear only after reopening. The
        // umlaut and sharp s would come out garbled if the page did not treat the strings as
        // UTF-8.
        for (const TextField &f : kTextFields)
            f.member(entry()) = std::string("aus der Folge (Grüße): ") + f.control;
        openEditor();
        // Filling the controls while loading must not count as an edit.
        QVERIFY(!m_editor->IsModified());
        for (const TextField &f : kTextFields)
            QCOMPARE(shown(dialog(), f.control), QString::fromStdString(f.member(entry())));
    }

    void every_table_reaches_the_entry_and_back()
    {
        for (const TableField &t : kTables) {
            // A fresh editor for each table, loaded with what the earlier rounds have already
            // saved.
            openEditor();
            auto *table = control<RecordTable>(dialog(), t.control);
            QTableWidget *view = table->table();
            // Pressing the real button covers its connection too. The new row must have an item in
            // every cell, since the loop below uses them without a null check.
            table->findChild<QPushButton *>(QStringLiteral("btnAddRecord"))->click();
            QVERIFY2(m_editor->IsModified(), t.control);
            QStringList expected;
            for (int column = 0; column < view->columnCount(); ++column) {
                if (isFlagColumn(view, column)) {
                    view->item(0, column)->setCheckState(Qt::Checked);
                    expected << QStringLiteral("true");
                } else {
                    // Numbered by column, for example "tblPodcastTxts 0" and "tblPodcastTxts 1",
                    // so swapped columns fail the comparison.
                    const QString text = QStringLiteral("%1 %2").arg(t.control).arg(column);
                    view->item(0, column)->setText(text);
                    expected << text;
                }
            }
            QCOMPARE(t.count(entry()), std::size_t(0));
            m_editor->SaveItem(m_index);
            QCOMPARE(t.count(entry()), std::size_t(1));
            QCOMPARE(t.first(entry()), expected);

            // Different texts from those typed above, so the reloaded table cannot pass by showing
            // the old ones. They are built before reopening because the view still belongs to the
            // current editor.
            std::vector<std::string> values;
            for (int column = 0; column < view->columnCount(); ++column)
                values.push_back(isFlagColumn(view, column) ? "true"
                                                            : "Folge " + std::to_string(column));
            t.set(entry(), values);
            openEditor();
            view = control<RecordTable>(dialog(), t.control)->table();
            QCOMPARE(view->rowCount(), 1);
            for (int column = 0; column < view->columnCount(); ++column) {
                if (isFlagColumn(view, column))
                    QCOMPARE(view->item(0, column)->checkState(), Qt::Checked);
                else
                    QCOMPARE(view->item(0, column)->text(), t.first(entry()).at(column));
            }
        }
    }

    void cell_still_being_edited_is_taken_over()
    {
        auto *table = control<RecordTable>(dialog(), "tblPodcastSoundbites");
        m_editor->activateWindow();
        // QApplication::focusWidget() is null while no window of the application is active, and
        // the keys below need a target.
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
        table->addRow(); // opens the first cell for typing
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12.5"));
        QVERIFY(m_editor->IsModified());
        // Neither Enter nor a focus change has been sent, so "12.5" is still in the cell's open
        // editor and saving has to commit it first.
        m_editor->SaveItem(m_index);
        QCOMPARE(entry().PodcastSoundbites.size(), std::size_t(1));
        QCOMPARE(entry().PodcastSoundbites[0].StartTime, "12.5");
    }

    void alternate_file_shows_its_sources_and_integrity()
    {
        // The two files differ in number of sources, 2 against 1, and only the first has a hash,
        // so each change of row is visible in both places.
        AlternateEnclosure opus;
        opus.Type = "audio/opus";
        opus.Sources = {{"https://example.com/folge12.opus", ""}, {"ipfs://QmOpus", "audio/opus"}};
        opus.Hash = {"sri", "sha384-opus"};
        AlternateEnclosure aac;
        aac.Type = "audio/aac";
        aac.Sources = {{"https://example.com/folge12.aac", ""}};
        entry().PodcastAlternateEnclosures = {opus, aac};
        openEditor();
        auto *files = control<RecordTable>(dialog(), "tblPodcastAlternateEnclosures");
        QTableWidget *sources =
            control<RecordTable>(dialog(), "tblPodcastAlternateEnclosureSources")->table();
        auto *integrity = control<QLineEdit>(dialog(), "editPodcastIntegrityValue");
        // Opening the editor already chooses the first file; the test has not selected anything
        // yet.
        QCOMPARE(files->currentRow(), 0);
        QCOMPARE(sources->rowCount(), 2);
        QCOMPARE(sources->item(1, 0)->text(), "ipfs://QmOpus");
        QCOMPARE(integrity->text(), "sha384-opus");
        QCOMPARE(shown(dialog(), "cbPodcastIntegrityType"), "sri");

        files->setCurrentRow(1);
        QCOMPARE(sources->rowCount(), 1);
        QCOMPARE(integrity->text(), "");
        // These two edits belong to the second file and are followed through the moves below.
        QTest::keyClicks(integrity, QStringLiteral("sha384-aac"));
        sources->item(0, 1)->setText(QStringLiteral("audio/aac"));

        // A file added before the chosen one moves it in memory: the page follows.
        files->setCurrentRow(0);
        // The new row goes in after the current one: opus stays at 0, the new file takes 1 and is
        // chosen, and aac moves from 1 to 2. Removing it brings aac back to 1.
        files->addRow();
        QCOMPARE(files->currentRow(), 1);
        QCOMPARE(sources->rowCount(), 0);
        QVERIFY(integrity->isEnabled());
        files->removeRow();
        // Chosen explicitly, so the check does not depend on which row is current after a removal.
        files->setCurrentRow(1);
        QCOMPARE(sources->item(0, 1)->text(), "audio/aac");

        m_editor->SaveItem(m_index);
        const auto &saved = entry().PodcastAlternateEnclosures;
        QCOMPARE(saved.size(), std::size_t(2));
        // Compared as a whole: neither the edits to the other file nor switching between rows may
        // change the first one.
        QVERIFY(saved[0] == opus);
        QCOMPARE(saved[1].Hash.Value, "sha384-aac");
        QCOMPARE(saved[1].Sources[0].ContentType, "audio/aac");

        // Without a file chosen there is nothing to edit.
        files->removeRow();
        files->removeRow();
        QVERIFY(!integrity->isEnabled());
    }
};

int main(int argc, char **argv)
{
    // Qt requires this attribute to be set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Redirects the standard locations to test directories, so a run does not touch the user's own
    // settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // Declared after the application, so it is destroyed first, along with any editor it still
    // holds; widgets must not outlive QApplication.
    PodcastIndexEntryPageTest test;
    // Returns 0 only if no test failed, which makes it usable as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "podcast_index_entry_page_test.moc"
