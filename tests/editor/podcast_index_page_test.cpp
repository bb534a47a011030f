// The channel's "Podcasting 2.0" page: every single field and every table walked from the
// control into the model and from the model back into the control, values kept as read,
// the split sum of the value recipients, and a help text for each field.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict" // GCC bug 105329, see entry_test_support.h
#endif

#include "editor_test_support.h"

#include "base/record_table.h"
#include "editor/editor.h"
#include "model/check_values.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using castrel::TFeed;
using namespace castrel::podcastindex;

namespace {

// Pairs a control with the string it edits. The member is reached by a function because one member
// pointer cannot name a nested string such as PodcastLocation.Name.
struct TextField
{
    const char *control;
    // Returns a reference, so the same entry serves to read the model and to write it. The lambdas
    // below capture nothing and therefore convert to this plain function pointer.
    std::string &(*member)(TFeed &);
};

const TextField kTextFields[] = {
    {"editPodcastLocationName", [](TFeed &f) -> std::string & { return f.PodcastLocation.Name; }},
    {"editPodcastLocationGeo", [](TFeed &f) -> std::string & { return f.PodcastLocation.Geo; }},
    {"editPodcastLocationOsm", [](TFeed &f) -> std::string & { return f.PodcastLocation.Osm; }},
    {"editPodcastLocationCountry",
     [](TFeed &f) -> std::string & { return f.PodcastLocation.Country; }},
    {"cbPodcastLocationRel", [](TFeed &f) -> std::string & { return f.PodcastLocation.Rel; }},
    {"editPodcastLicenseName", [](TFeed &f) -> std::string & { return f.PodcastLicense.Name; }},
    {"editPodcastLicenseURL", [](TFeed &f) -> std::string & { return f.PodcastLicense.Url; }},
    {"cbPodcastMedium", [](TFeed &f) -> std::string & { return f.PodcastMedium; }},
    {"cbPodcastValueType", [](TFeed &f) -> std::string & { return f.PodcastValue.Type; }},
    {"cbPodcastValueMethod", [](TFeed &f) -> std::string & { return f.PodcastValue.Method; }},
    {"editPodcastValueSuggested",
     [](TFeed &f) -> std::string & { return f.PodcastValue.Suggested; }},
    {"editPodcastUpdateFrequencyText",
     [](TFeed &f) -> std::string & { return f.PodcastUpdateFrequency.Text; }},
    {"editPodcastUpdateFrequencyDtStart",
     [](TFeed &f) -> std::string & { return f.PodcastUpdateFrequency.DtStart; }},
    {"editPodcastUpdateFrequencyRrule",
     [](TFeed &f) -> std::string & { return f.PodcastUpdateFrequency.Rrule; }},
    {"chbPodcastUpdateFrequencyComplete",
     [](TFeed &f) -> std::string & { return f.PodcastUpdateFrequency.Complete; }},
    {"editPodcastPublisherFeedGuid",
     [](TFeed &f) -> std::string & { return f.PodcastPublisher.FeedGuid; }},
    {"editPodcastPublisherFeedURL",
     [](TFeed &f) -> std::string & { return f.PodcastPublisher.FeedUrl; }},
};

/// A table of the page: how many records the model has, the first one's texts in column
/// order, and a record with the given texts put into the model.
struct TableField
{
    const char *control;
    std::size_t (*count)(const TFeed &);
    // Takes the front of the list, so it may be called only when count is not zero.
    QStringList (*first)(const TFeed &);
    // Replaces the whole list by one record. The vector needs a value for each column, as the
    // functions below index it without a check.
    void (*set)(TFeed &, const std::vector<std::string> &);
};

QStringList texts(std::initializer_list<std::string> values)
{
    QStringList result;
    for (const std::string &value : values)
        result << QString::fromStdString(value);
    return result;
}

// In each entry first and set must follow the column order of the table on the page. The tests put
// a different text into each column, so two swapped columns show up as a mismatch.
const TableField kTables[] = {
    {"tblPodcastPersons", [](const TFeed &f) { return f.PodcastPersons.size(); },
     [](const TFeed &f) {
         const Person &p = f.PodcastPersons.front();
         return texts({p.Name, p.Role, p.Group, p.Img, p.Href});
     },
     [](TFeed &f, const std::vector<std::string> &v) {
         // The outer braces are the list and the inner ones its single record, filled in the order
         // in which the struct declares its members. Reordering those members changes what this
         // line means.
         f.PodcastPersons = {{v[0], v[1], v[2], v[3], v[4]}};
     }},
    {"tblPodcastTrailers", [](const TFeed &f) { return f.PodcastTrailers.size(); },
     [](const TFeed &f) {
         const Trailer &t = f.PodcastTrailers.front();
         return texts({t.Title, t.Url, t.PubDate, t.Length, t.Type, t.Season});
     },
     [](TFeed &f, const std::vector<std::string> &v) {
         f.PodcastTrailers = {{v[0], v[1], v[2], v[3], v[4], v[5]}};
     }},
    {"tblPodcastFundings", [](const TFeed &f) { return f.PodcastFundings.size(); },
     [](const TFeed &f) {
         const Funding &x = f.PodcastFundings.front();
         return texts({x.Url, x.Text});
     },
     [](TFeed &f, const std::vector<std::string> &v) {
         f.PodcastFundings = {{v[0], v[1]}};
     }},
    {"tblPodcastValueRecipients", [](const TFeed &f) { return f.PodcastValue.Recipients.size(); },
     [](const TFeed &f) {
         const ValueRecipient &r = f.PodcastValue.Recipients.front();
         return texts({r.Name, r.Type, r.Address, r.Split, r.Fee, r.CustomKey, r.CustomValue});
     },
     [](TFeed &f, const std::vector<std::string> &v) {
         f.PodcastValue.Recipients = {{v[0], v[1], v[2], v[3], v[4], v[5], v[6]}};
     }},
    {"tblPodcastPodroll", [](const TFeed &f) { return f.PodcastPodroll.size(); },
     [](const TFeed &f) {
         const RemoteItem &r = f.PodcastPodroll.front();
         return texts({r.FeedGuid, r.FeedUrl, r.Title});
     },
     [](TFeed &f, const std::vector<std::string> &v) {
         // Filled by member name, so this record does not depend on the order in which RemoteItem
         // declares its members.
         RemoteItem item;
         item.FeedGuid = v[0];
         item.FeedUrl = v[1];
         item.Title = v[2];
         f.PodcastPodroll = {item};
     }},
    {"tblPodcastTxts", [](const TFeed &f) { return f.PodcastTxts.size(); },
     [](const TFeed &f) {
         const Txt &t = f.PodcastTxts.front();
         return texts({t.Text, t.Purpose});
     },
     [](TFeed &f, const std::vector<std::string> &v) {
         f.PodcastTxts = {{v[0], v[1]}};
     }},
};

bool isFlagColumn(const QTableWidget *view, int column)
{
    // A cell that has a check state is a tick box, one without is text. The row count is tested
    // first because an empty table has no item to ask; the answer is then false, so callers need a
    // row in place.
    return view->rowCount() > 0 && view->item(0, column)->data(Qt::CheckStateRole).isValid();
}

} // namespace

class PodcastIndexPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir and so destroyed before it, while the directory still exists.
    std::unique_ptr<OpenDocument> m_doc;

    TfrmEditor *editor() const { return m_doc->editor(); }
    TFeed &feed() { return m_doc->document().parser().Items(0).FeedInfos(); }
    template <typename T> T *field(const char *name) const
    {
        // A missing control ends the whole run with its name. QVERIFY cannot be used here, since
        // it leaves with a plain return and this function has to return a pointer.
        T *w = editor()->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no field %s", name);
        return w;
    }
    // Gives the control's state in the form the model stores it, so that one comparison fits all
    // rows of kTextFields. A ticked box reads "true", an unticked one is empty.
    QString shown(const char *name) const
    {
        QWidget *w = field<QWidget>(name);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            return edit->text();
        if (auto *combo = qobject_cast<QComboBox *>(w))
            return combo->currentText();
        return qobject_cast<QCheckBox *>(w)->isChecked() ? QStringLiteral("true") : QString();
    }
    void showPage()
    {
        // Two levels have to be opened: the page of the editor first, then the inner tab on it.
        editor()->ShowPage(TEditorPage::dpPodcastProperties);
        field<QTabWidget>("tabsPodcastProperties")
            ->setCurrentWidget(field<QWidget>("tsPodcastIndex"));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
        Settings().ShowWelcomeDialog = false;
        m_doc = std::make_unique<OpenDocument>();
        // When this fails, QtTest skips the test itself, so the tests can rely on an open podcast
        // feed with the page showing.
        QVERIFY(m_doc->newFeed(castrel::TFeedType::xtPodcast));
        showPage();
    }
    void cleanup() { m_doc.reset(); }

    void every_field_reaches_the_model()
    {
        for (const TextField &f : kTextFields) {
            // Reset for each control, or the mark left by the previous one would satisfy the check
            // at the end of the round.
            editor()->SetModified(false);
            QWidget *w = field<QWidget>(f.control);
            QString typed = QStringLiteral("Wert %1").arg(QLatin1String(f.control));
            // Keys are sent instead of setting the text, so the widgets react as to a user. The
            // combo boxes in the table must be editable, because lineEdit() is null for others.
            if (auto *combo = qobject_cast<QComboBox *>(w))
                QTest::keyClicks(combo->lineEdit(), typed);
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                QTest::keyClicks(edit, typed);
            else {
                qobject_cast<QCheckBox *>(w)->click();
                // The box starts unticked, so one click ticks it, and the model is expected to
                // hold the word "true" instead of the typed text.
                typed = QStringLiteral("true");
            }
            // No focus change comes before this comparison: on this page the typed text has to be
            // in the model straight away.
            QCOMPARE(QString::fromStdString(f.member(feed())), typed);
            QVERIFY2(editor()->IsModified(), f.control);
        }
        // Unticking removes the attribute rather than writing "false".
        field<QCheckBox>("chbPodcastUpdateFrequencyComplete")->click();
        QCOMPARE(feed().PodcastUpdateFrequency.Complete, "");
    }

    void every_field_shows_the_model()
    {
        for (const TextField &f : kTextFields)
            f.member(feed()) = std::string("aus dem Modell (Grüße): ") + f.control;
        // The loop has put free text into this string as well, which a tick box cannot show. It
        // gets a value the box can display before the page is filled.
        feed().PodcastUpdateFrequency.Complete = "true";
        const TFeed before = feed();
        editor()->ShowFeed();
        // Filling the controls can set off their change handlers. These comparisons show that
        // doing so wrote nothing different back into the model.
        QVERIFY(feed().PodcastLocation == before.PodcastLocation);
        QVERIFY(feed().PodcastValue == before.PodcastValue);
        QVERIFY(feed().PodcastUpdateFrequency == before.PodcastUpdateFrequency);
        for (const TextField &f : kTextFields)
            QCOMPARE(shown(f.control), QString::fromStdString(f.member(feed())));

        // A value the box cannot show stays as read while other fields change.
        feed().PodcastUpdateFrequency.Complete = "false";
        editor()->ShowFeed();
        QVERIFY(!field<QCheckBox>("chbPodcastUpdateFrequencyComplete")->isChecked());
        // Changes another field of the same record. Were the record stored whole from its
        // controls, the unticked box would turn "false" into an empty string.
        QTest::keyClicks(field<QLineEdit>("editPodcastUpdateFrequencyText"), QStringLiteral("!"));
        QCOMPARE(feed().PodcastUpdateFrequency.Complete, "false");
    }

    void every_table_reaches_the_model_and_back()
    {
        for (const TableField &t : kTables) {
            auto *table = field<RecordTable>(t.control);
            QTableWidget *view = table->table();
            editor()->SetModified(false);
            table->findChild<QPushButton *>(QStringLiteral("btnAddRecord"))->click();
            // A new row is a record in the model at once, still without any text. The count of one
            // also shows that the list was empty before.
            QCOMPARE(t.count(feed()), std::size_t(1));
            QVERIFY2(editor()->IsModified(), t.control);
            QStringList expected;
            for (int column = 0; column < view->columnCount(); ++column) {
                if (isFlagColumn(view, column)) {
                    view->item(0, column)->setCheckState(Qt::Checked);
                    expected << QStringLiteral("true");
                } else {
                    // The text carries the table name and the column number, for example
                    // "tblPodcastTxts 1" for the second column, so each cell is recognisable in
                    // the model.
                    const QString text = QStringLiteral("%1 %2").arg(t.control).arg(column);
                    view->item(0, column)->setText(text);
                    expected << text;
                }
            }
            QCOMPARE(t.first(feed()), expected);

            std::vector<std::string> values;
            // The row added above is still there, which isFlagColumn needs to tell the tick boxes
            // from the texts.
            for (int column = 0; column < view->columnCount(); ++column)
                values.push_back(isFlagColumn(view, column) ? "true"
                                                            : "Modell " + std::to_string(column));
            // These texts differ from those typed before, so the comparison after ShowFeed fails
            // if the table keeps its old cells.
            t.set(feed(), values);
            editor()->ShowFeed();
            // Still one row: showing the feed replaces the rows and does not append to them.
            QCOMPARE(view->rowCount(), 1);
            for (int column = 0; column < view->columnCount(); ++column) {
                const QTableWidgetItem *cell = view->item(0, column);
                if (isFlagColumn(view, column))
                    QCOMPARE(cell->checkState(), Qt::Checked);
                else
                    QCOMPARE(cell->text(), t.first(feed()).at(column));
            }
            // The test selects no row first, so the button has to work on the single row that
            // ShowFeed has left.
            table->findChild<QPushButton *>(QStringLiteral("btnRemoveRecord"))->click();
            QCOMPARE(t.count(feed()), std::size_t(0));
        }
    }

    void cell_still_being_edited_is_saved()
    {
        editor()->activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the keys below would
        // have no receiver.
        QVERIFY(QTest::qWaitForWindowActive(editor()));
        field<RecordTable>("tblPodcastTxts")->addRow(); // opens the first cell for typing
        // The keys go to whatever has the focus, which is the editor opened inside the cell and
        // not the table itself.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc123"));
        // The record exists already, so front() is valid, but its text is still in the open cell
        // editor. StoreFeedProperties has to close that gap.
        QCOMPARE(feed().PodcastTxts.front().Text, "");
        editor()->StoreFeedProperties();
        QCOMPARE(feed().PodcastTxts.front().Text, "abc123");
    }

    void value_recipients_show_their_split_sum()
    {
        // The fourth value is the split and the fifth the fee mark. "60%" is not a whole number,
        // which makes the sum line show its warning.
        feed().PodcastValue.Recipients = {{"Anna", "node", "03ae", "60%", "", "", ""},
                                          {"Ben", "node", "02bf", "30", "", "", ""},
                                          {"App", "node", "03cc", "10", "true", "", ""}};
        editor()->ShowFeed();
        auto *table = field<RecordTable>("tblPodcastValueRecipients");
        QVERIFY(table->sumFlagged());
        QVERIFY(
            table->sumText().endsWith(QStringLiteral("nicht jeder Anteil ist eine ganze Zahl")));
        // Column 3 is the split. With 60 the sum is 60 + 30 + 10 = 100. Only the third recipient
        // is marked as a fee, which gives 10, or 10 % of the total.
        table->table()->item(0, 3)->setText(QStringLiteral("60"));
        QCOMPARE(feed().PodcastValue.Recipients[0].Split, "60");
        QCOMPARE(table->sumText(),
                 QStringLiteral("Summe der Anteile: 100, davon Gebühren: 10 (10 %)"));
        QVERIFY(!table->sumFlagged());
    }

    void medium_list_is_the_checks_list()
    {
        auto *medium = field<QComboBox>("cbPodcastMedium");
        // The box has one entry more than the list of the check. That is entry 0, which the loop
        // below leaves out by starting at 1.
        QCOMPARE(medium->count(), static_cast<int>(castrel::PodcastMedia().size()) + 1);
        for (int i = 1; i < medium->count(); ++i)
            QVERIFY2(castrel::IsPodcastMedium(medium->itemText(i).toStdString()),
                     qPrintable(medium->itemText(i)));
        // findText returns -1 for a text that is not among the entries.
        QCOMPARE(medium->findText(QStringLiteral("publisherL")), -1);
    }

    void a_publisher_typed_in_is_of_the_medium_publisher()
    {
        QTest::keyClicks(field<QLineEdit>("editPodcastPublisherFeedURL"),
                         QStringLiteral("https://verlag.example.org/feed.xml"));
        // Nobody typed the medium: entering the address alone must set it.
        QCOMPARE(feed().PodcastPublisher.Medium, "publisher");
        // Emptied again, nothing of the publisher is left to write.
        field<QLineEdit>("editPodcastPublisherFeedURL")->clear();
        // clear() changes the text from code, for which QLineEdit does not emit textEdited. Typing
        // a character and deleting it gives a real edit that ends with an empty line.
        QTest::keyClicks(field<QLineEdit>("editPodcastPublisherFeedURL"), QStringLiteral("x"));
        QTest::keyClick(field<QLineEdit>("editPodcastPublisherFeedURL"), Qt::Key_Backspace);
        // Covers the medium as well, which has to go again along with the address that brought it
        // in.
        QVERIFY(feed().PodcastPublisher.IsEmpty());
    }

    void page_and_tables_switch_language()
    {
        // A local object on purpose useful when a comparison fails: its destructor takes the
        // translator out of the application, so later tests do not run in English.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(CASTREL_BIN_DIR "/castrel.EN")));
        QCoreApplication::installTranslator(&english);
        QApplication::processEvents(); // the language change is posted
        auto *persons = field<RecordTable>("tblPodcastPersons");
        QCOMPARE(persons->table()->horizontalHeaderItem(1)->text(), QStringLiteral("Role"));
        QCOMPARE(persons->findChild<QPushButton *>(QStringLiteral("btnAddRecord"))->text(),
                 QStringLiteral("Add"));
        QCOMPARE(field<QLabel>("lblSectionPodcastPersons")->text(), QStringLiteral("People"));
        // With no recipients the sum is 0. The line is put together at run time, so it has to be
        // built anew when the language changes, without the feed being shown again.
        QCOMPARE(field<RecordTable>("tblPodcastValueRecipients")->sumText(),
                 QStringLiteral("Sum of the splits: 0"));
        QCoreApplication::removeTranslator(&english);
        QApplication::processEvents();
        // With the translator gone the texts fall back to those in the source, so the switch works
        // in both directions.
        QCOMPARE(persons->table()->horizontalHeaderItem(1)->text(), QStringLiteral("Rolle"));
    }

    void jump_to_a_field_shows_its_inner_tab()
    {
        // The check takes the user to the podcast GUID while the Podcasting 2.0 tab is open.
        auto *tabs = field<QTabWidget>("tabsPodcastProperties");
        // Makes sure of the starting point: if the general tab were open already, the last
        // comparison would prove nothing.
        QCOMPARE(tabs->currentWidget(), field<QWidget>("tsPodcastIndex"));
        editor()->ShowPage(TEditorPage::dpCurrentNews);
        editor()->ShowField(-1, QStringLiteral("PodcastGUID"));
        QCOMPARE(editor()->currentPage(), TEditorPage::dpPodcastProperties);
        QCOMPARE(tabs->currentWidget(), field<QWidget>("tsPodcastGeneral"));
    }

    void jump_to_a_podcast_index_field_reaches_its_control()
    {
        // The check names these records by their model field; each jump lands on the page's
        // control for it, with the Podcasting 2.0 tab shown.
        const std::pair<const char *, const char *> jumps[] = {
            {"PodcastPersons", "tblPodcastPersons"},
            {"PodcastLocation", "editPodcastLocationName"},
            {"PodcastTrailers", "tblPodcastTrailers"},
            {"PodcastLicense", "editPodcastLicenseName"},
            {"PodcastMedium", "cbPodcastMedium"},
            {"PodcastTxts", "tblPodcastTxts"},
            {"PodcastValue", "cbPodcastValueType"},
            {"PodcastUpdateFrequency", "editPodcastUpdateFrequencyText"},
            {"PodcastPodroll", "tblPodcastPodroll"},
            {"PodcastPublisher", "editPodcastPublisherFeedGuid"},
            {"PodcastFundings", "tblPodcastFundings"},
        };
        editor()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor()));
        auto *tabs = field<QTabWidget>("tabsPodcastProperties");
        for (const auto &[name, control] : jumps) {
            editor()->ShowPage(TEditorPage::dpCurrentNews);
            // Page and inner tab are both moved away in each round, so a jump has to switch the
            // two by itself and cannot profit from the one before.
            tabs->setCurrentWidget(field<QWidget>("tsPodcastGeneral"));
            editor()->ShowField(-1, QLatin1String(name));
            // Lets pending events run before the focus is read, in case the jump sets it through
            // the event queue.
            QApplication::processEvents();
            QCOMPARE(editor()->currentPage(), TEditorPage::dpPodcastProperties);
            QCOMPARE(tabs->currentWidget(), field<QWidget>("tsPodcastIndex"));
            QWidget *target = field<QWidget>(control);
            QWidget *focus = QApplication::focusWidget();
            // A table hands the focus to a widget inside it, so a descendant counts too.
            // isAncestorOf is false for the widget itself, which is why both conditions are
            // needed.
            QVERIFY2(focus && (focus == target || target->isAncestorOf(focus)), name);
        }
    }

    void jump_to_a_member_reaches_its_own_control()
    {
        // A finding about one member of a single record goes to that member's line, and one
        // about a recipient to the recipients' table.
        const std::pair<FieldPlace, const char *> jumps[] = {
            {{-1, QStringLiteral("PodcastLocation"), QStringLiteral("Geo")},
             "editPodcastLocationGeo"},
            {{-1, QStringLiteral("PodcastLicense"), QStringLiteral("Url")},
             "editPodcastLicenseURL"},
            {{-1, QStringLiteral("PodcastUpdateFrequency"), QStringLiteral("Rrule")},
             "editPodcastUpdateFrequencyRrule"},
            {{-1, QStringLiteral("PodcastPublisher"), QStringLiteral("FeedUrl")},
             "editPodcastPublisherFeedURL"},
            {{-1, QStringLiteral("PodcastValue"), QStringLiteral("Suggested")},
             "editPodcastValueSuggested"},
            {{-1, QStringLiteral("PodcastValue"), QStringLiteral("Recipients.Split"), 0},
             "tblPodcastValueRecipients"},
        };
        editor()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor()));
        for (const auto &[place, control] : jumps) {
            editor()->ShowPage(TEditorPage::dpCurrentNews);
            // The place names the item, the field and the member. The recipients' place also
            // carries a record index, 0 for the first, and is used here although the list is
            // empty.
            editor()->ShowField(place);
            QApplication::processEvents();
            QWidget *target = field<QWidget>(control);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus && (focus == target || target->isAncestorOf(focus)), control);
        }
    }

    void every_field_has_a_help_text()
    {
        editor()->activateWindow();
        // Real focus changes are used here instead of events sent by hand, and those reach the
        // controls only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(editor()));
        QSignalSpy help(editor(), &TfrmEditor::helpTextRequested);
        QStringList names;
        for (const TextField &f : kTextFields)
            names << QLatin1String(f.control);
        for (const TableField &t : kTables)
            names << QLatin1String(t.control);
        for (const QString &name : names) {
            // Emptied for each control, so a help text counts only if this control's own focus
            // change brought it.
            help.clear();
            editor()->findChild<QWidget *>(name)->setFocus();
            QApplication::processEvents();
            // The emptiness of the spy is tested first because last() needs at least one recorded
            // signal. at(0) is the text that the signal carried.
            QVERIFY2(!help.isEmpty() && !help.last().at(0).toString().isEmpty(), qPrintable(name));
        }
    }
};

QTEST_MAIN(PodcastIndexPageTest)
#include "podcast_index_page_test.moc"
