// The field table drives the document window: each channel field with a control there is
// bound to the model (an edit reaches the model and marks the document changed before
// anything is saved), has its help, its required mark and is found again from a finding of
// the check.
#include "editor_test_support.h"

#include "base/model_dates.h"
#include "base/required_fields.h"
#include "check/feed_check.h"
#include "editor/editor.h"
#include "entry/item_editor.h"
#include "model/feed_fields.h"
#include "model/feed_parser.h"
#include "model/text_rules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QtTest>

using castrel::FeedField;
using castrel::TFeed;
using castrel::TFeedType;

namespace {

/// The value leaves its control as when the user tabs on.
void leave(QWidget *control)
{
    // The event goes straight to the control with sendEvent, so its handlers have run when this
    // function returns, and neither an active window nor real keyboard focus is needed. The
    // control may well still hold the focus afterwards.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &out);
}

// Runs the whole check on the parser and looks for one channel finding. The podcast profiles are
// used whatever type the feed has, so callers pass podcast feeds.
bool checkFinds(const castrel::TParser &parser, const char *rule, const std::string &field)
{
    const auto findings = castrel::CheckFeed(castrel::CheckInputOf(parser),
                                             castrel::DefaultProfiles(TFeedType::xtPodcast));
    return std::any_of(findings.begin(), findings.end(), [&](const castrel::FeedFinding &f) {
        // Wrapping the id in a string_view compares characters rather than addresses. A negative
        // item marks a finding about the channel, so the same rule firing on an entry does not
        // count.
        return std::string_view(f.rule->id) == rule && f.item < 0 && f.field == field;
    });
}

} // namespace

class FieldTableTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void every_channel_field_is_bound_checked_and_helped();
    void every_edited_channel_field_is_written_and_dumped();
    void stored_values_wait_until_they_leave_their_control();
    void a_field_without_a_control_shows_its_page();
    void every_entry_field_is_bound_to_the_copy_until_applied();
    // QtTest pairs this slot with the test below through the suffix _data. Renaming one of the two
    // without the other leaves the test without its rows.
    void required_marks_follow_the_table_data();
    void required_marks_follow_the_table();

private:
    // A reference into the open document, fetched again at each call, so an expression such as
    // feed().Title reads the current model. Keep a copy where the state before an edit is needed.
    TFeed &feed() { return m_doc->document().parser().Items(0).FeedInfos(); }
    template <typename Widget> Widget *child(const char *name)
    {
        // findChild gives null when no child has both this name and this type, and most callers
        // use the result directly.
        return m_doc->editor()->findChild<Widget *>(QLatin1String(name));
    }

    // Declared before m_doc and therefore destroyed after it, so the directory outlives the
    // document that uses it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<OpenDocument> m_doc;
};

void FieldTableTest::init()
{
    // Assigning a new directory deletes the one of the previous test, whose document cleanup() has
    // already released.
    m_dir = std::make_unique<QTemporaryDir>();
    // The redirect comes before Settings() is touched and before the document is built, so that
    // both work with the temporary directory and not with the settings of the person running the
    // test.
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    MessageBox::clearAnswers();
    m_doc = std::make_unique<OpenDocument>();
}

void FieldTableTest::cleanup()
{
    // QtTest calls cleanup() after a failed test as well. A failing QVERIFY leaves the test
    // function at once, so the document is released here and not at the end of the tests.
    m_doc.reset();
}

void FieldTableTest::every_channel_field_is_bound_checked_and_helped()
{
    QVERIFY(m_doc->newFeed(TFeedType::xtPodcast));
    TfrmEditor *editor = m_doc->editor();
    QString helpShown;
    connect(editor, &TfrmEditor::helpTextRequested, this,
            [&helpShown](const QString &text) { helpShown = text; });

    for (const FeedField<TFeed> &row : castrel::ChannelFields()) {
        // The name is a C string that is empty, not null, for a field without a control, so its
        // first character decides. label and help work the same way.
        if (!*row.control)
            continue;
        const QByteArray name = row.name;
        auto *control = editor->findChild<QWidget *>(QLatin1String(row.control));
        QVERIFY2(control, name);
        QVERIFY2(!*row.label || editor->findChild<QLabel *>(QLatin1String(row.label)), name);
        // The help panel follows the focus to the control.
        if (*row.help) {
            QVERIFY2(!TfrmEditor::HelpTextOfField(QLatin1String(name)).isEmpty(), name);
            // Cleared for each row, or the text left by the previous control could stand in for a
            // signal that never came.
            helpShown.clear();
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(control, &in);
            QCOMPARE(helpShown, TfrmEditor::HelpTextOfField(QLatin1String(name)));
        }
        // The way back from field name to control name, which a jump from a finding needs.
        QCOMPARE(TfrmEditor::ControlOfChannelField(QLatin1String(name)),
                 QLatin1String(row.control));

        // An edit reaches the model without saving or storing, and marks the document.
        editor->SetModified(false);
        // A full copy, because feed() already shows the new value once the control is edited.
        const TFeed before = feed();
        // row.member is a variant of member pointers, and the lambda is compiled once per member
        // type. A failing check inside it returns from the lambda only, so the loop goes on to the
        // IsModified() test. A type without a branch compiles too, but edits nothing and fails
        // there.
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(feed().*member)>;
                // Applying a member pointer to a reference gives an lvalue reference type. Without
                // remove_reference_t none of the comparisons with plain types would match.
                if constexpr (std::is_same_v<Value, std::string>) {
                    // A control character the check finds under the field's name.
                    const QString text = QStringLiteral("Wert\u0001") + QString::fromLatin1(name);
                    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
                        edit->setText(text);
                    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
                        memo->setPlainText(text);
                    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
                        if (!combo->isEditable()) { // a choice of defined values
                            // Moves to an index that surely differs: 1 becomes 2, anything else,
                            // such as 0, becomes 1. The box needs at least three entries for this.
                            combo->setCurrentIndex(combo->currentIndex() == 1 ? 2 : 1);
                            QVERIFY2(feed().*member != before.*member, name);
                            // A fixed choice cannot take the text with the control character, so
                            // the text comparison and the check are left out for it.
                            return;
                        }
                        combo->setCurrentText(text);
                    }
                    leave(control);
                    // The control character sits between "Wert" and the field name, where trimming
                    // the ends does not reach it, so the text is expected back unchanged.
                    QCOMPARE(QString::fromStdString(feed().*member), text);
                    QVERIFY2(checkFinds(m_doc->document().parser().Items(0),
                                        "rss-control-character", row.name),
                             name);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    // Toggling gives a change from either starting state, which setChecked(true)
                    // would not.
                    qobject_cast<QCheckBox *>(control)->toggle();
                    QCOMPARE(feed().*member, !(before.*member));
                } else if constexpr (std::is_same_v<Value, castrel::CategoryList>) {
                    qobject_cast<QPlainTextEdit *>(control)->setPlainText(
                        QStringLiteral("Kultur\u0001=dom"));
                    leave(control);
                    // The equals sign is no hex digit and so ends the \x01 escape. A letter from a
                    // to f in its place would be read as part of the number.
                    QCOMPARE(feed().*member, castrel::CategoryList{"Kultur\x01=dom"});
                    QVERIFY2(checkFinds(m_doc->document().parser().Items(0),
                                        "rss-control-character", row.name),
                             name);
                } else if constexpr (std::is_same_v<Value, castrel::TDateTime>) {
                    auto *date = qobject_cast<QDateTimeEdit *>(control);
                    child<QCheckBox>("chbDate")->setChecked(true);
                    date->setDate(QDate(2021, 3, 4));
                    leave(control);
                    // Just the day is compared, since the test sets no time of day.
                    QCOMPARE(ModelDateToQDateTime(feed().*member).date(), QDate(2021, 3, 4));
                } else if constexpr (std::is_same_v<Value, castrel::TSkipDays> ||
                                     std::is_same_v<Value, castrel::TSkipHours>) {
                    // The sets of days and hours: one ticked.
                    auto *list = qobject_cast<QListWidget *>(control);
                    // Row 2 of the list must be bit 2 of the set, so the rows have to start at bit
                    // 0 without a heading. No leave() follows: a tick reaches the model at once.
                    list->item(2)->setCheckState(Qt::Checked);
                    QVERIFY2((feed().*member).test(2), name);
                }
            },
            row.member);
        QVERIFY2(editor->IsModified(), name);
    }
}

void FieldTableTest::every_edited_channel_field_is_written_and_dumped()
{
    // What the user typed into each control goes through the file to the tool's dump under
    // the field's name: the table's element, writer and reader agree.
    QVERIFY(m_doc->newFeed(TFeedType::xtPodcast));
    // Expected values by field name. They are QJsonValue because a tick box has to come back as
    // the JSON value true, while the others come back as strings.
    QHash<QString, QJsonValue> typed;
    for (const FeedField<TFeed> &row : castrel::ChannelFields()) {
        if (!*row.control)
            continue;
        auto *control = m_doc->editor()->findChild<QWidget *>(QLatin1String(row.control));
        const QString name = QString::fromLatin1(row.name);
        const QString text = QStringLiteral("Wert ") + name;
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            edit->setText(text);
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control);
                   memo && row.kind != castrel::FieldKind::Categories) {
            memo->setPlainText(text);
        } else if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->isEditable()) {
            combo->setCurrentText(text);
        } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
            // Set rather than toggled, because the dump is compared with true whatever the box
            // started with.
            box->setChecked(true);
            typed.insert(name, true);
            continue;
        } else {
            // Dates, lists and fixed choices are shown by the test above.
            QVERIFY2(row.kind == castrel::FieldKind::Date ||
                         row.kind == castrel::FieldKind::Categories ||
                         row.kind == castrel::FieldKind::Weekdays ||
                         row.kind == castrel::FieldKind::Hours ||
                         row.kind == castrel::FieldKind::Choice,
                     row.name);
            // The condition above names the kinds that may be passed over. A new kind whose
            // control fits none of the branches fails there instead of going untested.
            continue;
        }
        leave(control);
        typed.insert(name, text);
    }

    const QString file = m_dir->filePath(QStringLiteral("alle.xml"));
    m_doc->editor()->SaveFeedToFile(file);
    QProcess tool;
    tool.start(QStringLiteral(CASTREL_BIN_DIR "/castrel-feed"), {QStringLiteral("dump"), file});
    // False when the tool cannot be started or has not ended within 30 seconds. The exit code
    // below means something only after this.
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    // Output that is no valid JSON, or has no channel object, ends as an empty object. The loop
    // below then fails on its first name, as an absent key gives an undefined value.
    const QJsonObject channel =
        QJsonDocument::fromJson(tool.readAllStandardOutput()).object().value(u"channel").toObject();
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        QVERIFY2(channel.value(it.key()) == it.value(), qPrintable(it.key()));
}

void FieldTableTest::stored_values_wait_until_they_leave_their_control()
{
    QVERIFY(m_doc->newFeed(TFeedType::xtRSS20));
    TfrmEditor *editor = m_doc->editor();
    QVERIFY(!editor->IsModified());
    auto *memo = child<QPlainTextEdit>("memoFeedDescription");
    const QString typed = QStringLiteral("\n  Über den Zoo  \n");
    memo->setPlainText(typed);
    // Typed, not yet trimmed into the model: the document is changed all the same.
    QVERIFY(editor->IsModified());
    QCOMPARE(memo->toPlainText(), typed);
    QCOMPARE(feed().Description, std::string());
    leave(memo);
    // The expected text comes from TrimControl itself, so the test follows the rule for trimming
    // instead of repeating it. The control keeps the untrimmed text, as the next line shows.
    QCOMPARE(feed().Description, std::string(castrel::TrimControl(typed.toStdString())));
    QCOMPARE(memo->toPlainText(), typed);

    // The check and saving take what is still in the control with the focus.
    auto *categories = child<QPlainTextEdit>("memoFeedCategories");
    categories->setPlainText(QStringLiteral("Tiere\nZoo=birkenau"));
    QVERIFY(feed().Category.empty());
    editor->StoreFeedProperties();
    // One category per line, stored as name, equals sign and domain. "Tiere" has no domain and
    // becomes "Tiere=", while "Zoo=birkenau" stays as typed.
    QCOMPARE(feed().Category, (castrel::CategoryList{"Tiere=", "Zoo=birkenau"}));

    // Showing the model again is no edit.
    editor->SetModified(false);
    feed().Title = "Neu gelesen";
    editor->ShowFeed();
    QCOMPARE(child<QLineEdit>("editFeedTitle")->text(), QStringLiteral("Neu gelesen"));
    QVERIFY(!editor->IsModified());
}

void FieldTableTest::a_field_without_a_control_shows_its_page()
{
    QVERIFY(m_doc->newFeed(TFeedType::xtPodcast));
    TfrmEditor *editor = m_doc->editor();
    for (const FeedField<TFeed> &row : castrel::ChannelFields()) {
        if (*row.control)
            continue;
        // Starting each round on another page makes sure that ShowField does the switching. Its -1
        // stands for the channel instead of an entry.
        editor->ShowPage(TEditorPage::dpFeedOptions);
        editor->ShowField(-1, QLatin1String(row.name));
        // The Podcast Index records have their controls on the podcast page.
        QCOMPARE(editor->currentPage(), std::string_view(row.name).starts_with("Podcast")
                                            ? TEditorPage::dpPodcastProperties
                                            : TEditorPage::dpFeedProperties);
    }
}

void FieldTableTest::every_entry_field_is_bound_to_the_copy_until_applied()
{
    QVERIFY(m_doc->newFeed(TFeedType::xtPodcast));
    castrel::TFeedItemClass &items = m_doc->items();
    items.Add(std::make_unique<castrel::TFeedItem>());
    TfrmItemEditor dialog(items, TFeedType::xtPodcast);
    dialog.LoadItem(0);
    QVERIFY(!dialog.IsModified());
    // Copied from the list, not from the dialog, so it serves twice: to show that editing leaves
    // the entry alone and to find what saving changed.
    const castrel::TFeedItem before = items.Items(0);
    QStringList edited;
    for (const FeedField<castrel::TFeedItem> &row : castrel::ItemFields()) {
        if (!*row.control || row.kind == castrel::FieldKind::Html)
            continue; // the descriptions have editors of their own
        auto *control = dialog.findChild<QWidget *>(QLatin1String(row.control));
        QVERIFY2(control, row.name);
        const QString text = QStringLiteral("Wert ") + QLatin1String(row.name);
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setText(text);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
            memo->setPlainText(text);
        else if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->isEditable())
            combo->setCurrentText(text);
        else if (combo) // a choice of defined values
            combo->setCurrentIndex(combo->currentIndex() == 1 ? 2 : 1);
        else if (auto *box = qobject_cast<QCheckBox *>(control))
            box->toggle();
        else if (auto *date = qobject_cast<QDateTimeEdit *>(control)) {
            dialog.findChild<QCheckBox *>(QStringLiteral("chbDate"))->setChecked(true);
            date->setDate(QDate(2022, 5, 6));
        }
        leave(control);
        edited << QLatin1String(row.name);
    }
    // The entry itself is untouched until "Übernehmen".
    QVERIFY(dialog.IsModified());
    // Goes through all rows, also those without a control, so a write to any field of the table
    // before SaveItem is noticed.
    for (const FeedField<castrel::TFeedItem> &row : castrel::ItemFields())
        QVERIFY2(std::visit([&](auto member) { return items.Items(0).*member == before.*member; },
                            row.member),
                 row.name);
    dialog.SaveItem(0);
    const castrel::TFeedItem &after = items.Items(0);
    for (const FeedField<castrel::TFeedItem> &row : castrel::ItemFields()) {
        const bool changed =
            std::visit([&](auto member) { return after.*member != before.*member; }, row.member);
        // Works in both directions: an edited field must differ, and one that was not edited must
        // be the same. The descriptions skipped above thus have to pass through loading and saving
        // unchanged.
        QVERIFY2(changed == edited.contains(QLatin1String(row.name)), row.name);
    }
    QCOMPARE(after.EnclosureSize, std::string("Wert EnclosureSize"));
    QCOMPARE(after.Category, castrel::CategoryList{"Wert Category="});
}

void FieldTableTest::required_marks_follow_the_table_data()
{
    QTest::addColumn<TFeedType>("type");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("RSS 0.91") << TFeedType::xtRSS091
                              << QStringList{"lblFeedTitle",   "lblFeedDescription",
                                             "lblFeedLink",    "lblFeedLanguage",
                                             "lblFeedLogoURL", "lblFeedLogoTitle",
                                             "lblFeedLogoLink"};
    QTest::newRow("RSS 2.0") << TFeedType::xtRSS20
                             << QStringList{"lblFeedTitle", "lblFeedDescription", "lblFeedLink"};
    QTest::newRow("Podcast") << TFeedType::xtPodcast
                             << QStringList{"lblFeedTitle",       "lblFeedDescription",
                                            "lblFeedLink",        "lblFeedLanguage",
                                            "lblPodcastCategory", "lblPodcastImage"};
}

// Runs once per row of the data function, with init() and cleanup() around each run, so no marks
// carry over from one feed type to the next.
void FieldTableTest::required_marks_follow_the_table()
{
    QFETCH(TFeedType, type);
    QFETCH(QStringList, labels);
    QVERIFY(m_doc->newFeed(type));
    m_doc->editor()->MarkRequiredFields(true);
    QStringList bold;
    for (const FeedField<TFeed> &row : castrel::ChannelFields()) {
        auto *label = *row.label ? child<QLabel>(row.label) : nullptr;
        if (label && label->font().bold())
            bold << QString::fromLatin1(row.label);
    }
    // The rows above and the field table list the labels in different orders. Sorting both leaves
    // a comparison of which labels are bold.
    labels.sort();
    bold.sort();
    QCOMPARE(bold, labels);
}

QTEST_MAIN(FieldTableTest)
#include "field_table_test.moc"
