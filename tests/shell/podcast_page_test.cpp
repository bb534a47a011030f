// The document window's fields for today's podcast directories: the feed's own address,
// the directory group of the podcast page, the category pair, the podcast GUID button,
// the e-mail warning on saving and a podcast made from nothing that Apple would list.
#include "shell_test_support.h"

#include "base/record_table.h"
#include "editor/editor.h"
#include "model/feed_fields.h"
#include "model/feed_parser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

// Checks that the podcast controls of the document window and the feed model agree in both
// directions, and that saving writes what was entered. Each test opens a fixture or a new document
// in a window built by init, changes controls or the model, and compares the other side. Values
// pass from the controls to the model in StoreFeedProperties, or when saving, and from the model
// to the controls in ShowFeed, so a test must call one of them before it compares. Category and
// type boxes show German words while the model holds the English values, which is why many checks
// name both.
class PodcastPageTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void init();
    void cleanup();
    void current_podcast_is_shown_and_stored_back();
    void every_directory_field_reaches_the_model();
    void every_directory_control_marks_the_feed_changed_data();
    void every_directory_control_marks_the_feed_changed();
    void category_pair_offers_apples_list();
    void feeds_own_categories_are_kept();
    void podcast_guid_from_the_feed_address();
    void email_fields_warn_but_save();
    void podcast_from_nothing_carries_apples_required_tags();
    void feed_address_only_where_the_format_writes_it();
    void wheel_changes_a_box_only_with_the_focus();

private:
    // Finds a control of the editor by object name and type. A wrong name or type ends the whole
    // program through qFatal, so callers can use the result without a null check.
    template <typename T> T *field(const char *name) const
    {
        T *w = m_main->editor()->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no field %s", name);
        return w;
    }
    QString text(const char *name) const { return field<QLineEdit>(name)->text(); }
    // Gives the text on display, which may be a translation; the value that is stored has to be
    // read from feed().
    QString combo(const char *name) const { return field<QComboBox>(name)->currentText(); }
    // Actions belong to the main window and not to the editor, so they are searched from there.
    QAction *action(const char *name) const
    {
        return m_main->findChild<QAction *>(QLatin1String(name));
    }
    // A reference into the open document's model, not a copy. It shows typed values only after
    // they have been stored, and must not be kept once another document is opened.
    castrel::TFeed &feed() const { return m_main->document().parser().Items(0).FeedInfos(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so the window goes before the directory it has its settings and files
    // in.
    std::unique_ptr<TfrmMain> m_main;
};

void PodcastPageTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Has to come before the window is built, so that it starts with settings of its own.
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    MessageBox::clearAnswers();
    MessageBox::resetCount();
    m_main = std::make_unique<TfrmMain>();
    m_main->show();
}

void PodcastPageTest::cleanup()
{
    TfrmMain::saveFileHook() = nullptr;
    if (m_main && m_main->hasDocument()) {
        // Answers the question about unsaved changes with No, so the document is discarded without
        // a click.
        MessageBox::setNextAnswer(QMessageBox::No);
        m_main->AskForSave();
    }
    m_main.reset();
    // If AskForSave had nothing to ask, the No is still queued. Clearing it keeps it from
    // answering a box of the next test.
    MessageBox::clearAnswers();
}

void PodcastPageTest::current_podcast_is_shown_and_stored_back()
{
    // Works on a copy, because the test saves over the file at the end.
    const QString path = copyFixture(*m_dir, QStringLiteral("current-podcast/input.xml"),
                                     QStringLiteral("kuestenfunk.xml"));
    QVERIFY(m_main->OpenFeedFile(path));
    QCOMPARE(text("editFeedURL"), QStringLiteral("https://kuestenfunk.example.de/feed.xml"));
    QCOMPARE(text("editPodcastLogo"), QStringLiteral("https://kuestenfunk.example.de/cover.jpg"));
    // Apple's names are shown in the interface language and written in English.
    QCOMPARE(combo("cbPodcastCategory"), QStringLiteral("Gesellschaft & Kultur"));
    QCOMPARE(combo("cbPodcastSubCategory"), QStringLiteral("Dokumentation"));
    QCOMPARE(text("editPodcastOwnerName"), QStringLiteral("Anna Möller"));
    QCOMPARE(text("editPodcastOwnerEmail"), QStringLiteral("anna@kuestenfunk.example.de"));
    QCOMPARE(text("editPodcastTitle"), QString());
    QCOMPARE(combo("cbPodcastType"), QStringLiteral("Episodisch"));
    QCOMPARE(text("editPodcastNewFeedURL"), QString());
    QVERIFY(!field<QCheckBox>("chbPodcastComplete")->isChecked());
    QVERIFY(field<QCheckBox>("chbPodcastLocked")->isChecked());
    QCOMPARE(text("editPodcastLockedOwner"), QStringLiteral("anna@kuestenfunk.example.de"));
    // RecordTable wraps the actual table widget. Column 0 holds the address of a funding entry,
    // column 1 its text.
    const QTableWidget *fundings = field<RecordTable>("tblPodcastFundings")->table();
    QCOMPARE(fundings->rowCount(), 1);
    QCOMPARE(fundings->item(0, 0)->text(),
             QStringLiteral("https://kuestenfunk.example.de/unterstuetzen"));
    QCOMPARE(fundings->item(0, 1)->text(), QStringLiteral("Unterstütze den Küstenfunk!"));
    QCOMPARE(text("editPodcastGUID"), QStringLiteral("917393e3-1b1e-5cef-ace4-edaa54e1f810"));
    QVERIFY(!field<QCheckBox>("chbPodcastExplicit")->isChecked());

    // Stored without a change, the model is what was read (but the generator stamp).
    const castrel::TFeed before = feed();
    // The copy in before was taken ahead of this call, while after refers to the live model. With
    // two references the comparison below would compare the model with itself.
    m_main->editor()->StoreFeedProperties();
    const castrel::TFeed &after = feed();
    // ChannelFields lists the feed's fields as names with pointers to members, so a field added to
    // that list is compared here without a change to the test.
    for (const castrel::FeedField<castrel::TFeed> &f : castrel::ChannelFields()) {
        // Storing stamps the generator, so this field may differ even when the user changed
        // nothing.
        if (std::string_view(f.name) == "Generator")
            continue;
        // The member pointers have different types and sit in a variant; visit picks the right one
        // and compares that member in both feeds.
        const bool same =
            std::visit([&](auto member) { return before.*member == after.*member; }, f.member);
        QVERIFY2(same, f.name);
    }
    // KeptParts is compared by itself, next to the fields from the list.
    QVERIFY(before.KeptParts == after.KeptParts);

    // Saved from the window, the file is what the core writes for it: every part kept.
    castrel::TFeedParser core;
    // Must read the file before actSave overwrites it, or the expected text would be made from the
    // result under test. OpenFile returns 0 on success.
    QCOMPARE(core.OpenFile(path.toStdString()), 0);
    // Takes over the stamp from the window's model, so that the two outputs can be compared byte
    // by byte.
    core.Items(0).FeedInfos().Generator = after.Generator;
    const QByteArray expected = QByteArray::fromStdString(core.Items(0).SaveToString());
    action("actSave")->trigger();
    QCOMPARE(MessageBox::count(), 0); // valid addresses: no warning
    QCOMPARE(readAll(path), expected);
}

void PodcastPageTest::every_directory_field_reaches_the_model()
{
    action("actNewPodcast")->trigger();
    field<QLineEdit>("editFeedURL")->setText(QStringLiteral("https://x.example/feed.xml"));
    field<QLineEdit>("editPodcastOwnerName")->setText(QStringLiteral("Name"));
    field<QLineEdit>("editPodcastOwnerEmail")->setText(QStringLiteral("n@x.example"));
    field<QLineEdit>("editPodcastTitle")->setText(QStringLiteral("Apple-Titel"));
    // Chosen by the displayed word; the check below expects the stored value serial.
    field<QComboBox>("cbPodcastType")->setCurrentText(QStringLiteral("Seriell"));
    field<QLineEdit>("editPodcastNewFeedURL")->setText(QStringLiteral("https://neu.example/"));
    field<QCheckBox>("chbPodcastComplete")->setChecked(true);
    field<QCheckBox>("chbPodcastLocked")->setChecked(true);
    field<QLineEdit>("editPodcastLockedOwner")->setText(QStringLiteral("l@x.example"));
    auto *fundings = field<RecordTable>("tblPodcastFundings");
    fundings->addRow();
    // Closes the cell editor before the texts are set, since an open editor could write its own
    // content back over the first cell.
    fundings->commitEdit(); // addRow opens the first cell for typing
    fundings->table()->item(0, 0)->setText(QStringLiteral("https://x.example/geld"));
    fundings->table()->item(0, 1)->setText(QStringLiteral("Danke"));
    field<QLineEdit>("editPodcastGUID")->setText(QStringLiteral("g-u-i-d"));
    // The category is set before the subcategory, because the choices of the second box depend on
    // the first. The English names can be entered although the lists show German ones.
    field<QComboBox>("cbPodcastCategory")->setCurrentText(QStringLiteral("Science"));
    field<QComboBox>("cbPodcastSubCategory")->setCurrentText(QStringLiteral("Physics"));
    // Up to here the values stand in the controls alone; this call moves them into the model that
    // is checked next.
    m_main->editor()->StoreFeedProperties();
    const castrel::TFeed &f = feed();
    QCOMPARE(f.FeedURL, std::string("https://x.example/feed.xml"));
    QCOMPARE(f.PodcastOwnerName, std::string("Name"));
    QCOMPARE(f.PodcastOwnerEmail, std::string("n@x.example"));
    QCOMPARE(f.PodcastTitle, std::string("Apple-Titel"));
    QCOMPARE(f.PodcastType, std::string("serial")); // shown in words, stored as Apple's value
    QCOMPARE(f.PodcastNewFeedURL, std::string("https://neu.example/"));
    QVERIFY(f.PodcastComplete);
    QVERIFY(f.PodcastLocked);
    QCOMPARE(f.PodcastLockedOwner, std::string("l@x.example"));
    QCOMPARE(f.PodcastFundings.size(), std::size_t(1));
    QCOMPARE(f.PodcastFundings[0].Url, std::string("https://x.example/geld"));
    QCOMPARE(f.PodcastFundings[0].Text, std::string("Danke"));
    QCOMPARE(f.PodcastGUID, std::string("g-u-i-d"));
    QCOMPARE(f.PodcastCategory, std::string("Science"));
    QCOMPARE(f.PodcastSubCategory, std::string("Physics"));

    // And back: the model's values into the controls.
    castrel::TFeed &m = feed();
    // Changes the model behind the controls' back; the window shows the new values after ShowFeed.
    m.PodcastComplete = false;
    m.PodcastOwnerName = "Zurück";
    m.PodcastType = "";
    m_main->editor()->ShowFeed();
    QVERIFY(!field<QCheckBox>("chbPodcastComplete")->isChecked());
    QCOMPARE(text("editPodcastOwnerName"), QStringLiteral("Zurück"));
    QCOMPARE(combo("cbPodcastType"), QString());
    // A value Apple does not define is shown as written and stored unchanged.
    m.PodcastType = "Serial";
    m_main->editor()->ShowFeed();
    QCOMPARE(combo("cbPodcastType"), QStringLiteral("Serial"));
    m_main->editor()->StoreFeedProperties();
    QCOMPARE(feed().PodcastType, std::string("Serial"));
}

void PodcastPageTest::every_directory_control_marks_the_feed_changed_data()
{
    // Qt Test pairs this function with the test of the same name without _data and runs that test
    // once per row, with init and cleanup around each run.
    QTest::addColumn<QString>("control");
    for (const char *name :
         {"editFeedURL", "editPodcastOwnerName", "editPodcastOwnerEmail", "editPodcastTitle",
          "cbPodcastType", "editPodcastNewFeedURL", "chbPodcastComplete", "chbPodcastLocked",
          "editPodcastLockedOwner", "tblPodcastFundings", "editPodcastGUID", "btnCreatePodcastGUID",
          "cbPodcastCategory", "cbPodcastSubCategory"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void PodcastPageTest::every_directory_control_marks_the_feed_changed()
{
    QFETCH(QString, control);
    const QString path = copyFixture(*m_dir, QStringLiteral("current-podcast/input.xml"),
                                     QStringLiteral("kuestenfunk.xml"));
    QVERIFY(m_main->OpenFeedFile(path));
    // Opening alone must not mark the feed as changed, or the check at the end would prove
    // nothing.
    QVERIFY(!m_main->editor()->IsModified());
    QWidget *widget = m_main->editor()->findChild<QWidget *>(control);
    QVERIFY(widget);
    // Picks the way of editing by the type of the control. Each branch makes sure the new value
    // differs from the old one, because setting an equal value need not send a change signal.
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(edit->text() + QStringLiteral("x"));
    } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
        // An editable box may show a text that is not its current item: pick another text.
        int other = 0;
        // Finds the first entry whose text differs from the one shown. If entry 0 is the current
        // text, other becomes 1; if no entry differs, it reaches count and the check below fails.
        while (other < box->count() && box->itemText(other) == box->currentText())
            ++other;
        QVERIFY(other < box->count());
        box->setCurrentIndex(other);
    } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        check->toggle();
    } else if (auto *table = qobject_cast<RecordTable *>(widget)) {
        // The fixture has one funding entry, so row 0 exists; column 1 is its text.
        QTableWidgetItem *cell = table->table()->item(0, 1);
        cell->setText(cell->text() + QStringLiteral("x"));
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        // The fixture already has a GUID, so the button asks first. That GUID belongs to another
        // address than the fixture's own, so the computed one differs and the field really
        // changes.
        MessageBox::setNextAnswer(QMessageBox::Yes); // replace the GUID that is there
        button->click();
    }
    QVERIFY(m_main->editor()->IsModified());
}

void PodcastPageTest::category_pair_offers_apples_list()
{
    action("actNewPodcast")->trigger();
    auto *category = field<QComboBox>("cbPodcastCategory");
    auto *sub = field<QComboBox>("cbPodcastSubCategory");
    // The list has 19 entries. The display text is German, and the item data holds the English
    // name that goes into the file.
    QCOMPARE(category->count(), 19);
    QCOMPARE(category->itemText(0), QStringLiteral("Kunst"));
    QCOMPARE(category->itemData(0).toString(), QStringLiteral("Arts"));
    // This category is not on the current list, so it is not offered in a new podcast.
    QCOMPARE(category->findData(QStringLiteral("Games & Hobbies")), -1);
    QCOMPARE(category->currentText(), QString());
    // Selects by the English item data, so the test does not depend on the position or the
    // translation.
    category->setCurrentIndex(category->findData(QStringLiteral("Leisure")));
    QCOMPARE(category->currentText(), QStringLiteral("Freizeit"));
    const int crafts = sub->findData(QStringLiteral("Crafts"));
    // Index 0 is the empty choice and -1 means not found, so a real subcategory must be above 0.
    QVERIFY(crafts > 0);
    QCOMPARE(sub->itemText(crafts), QStringLiteral("Handwerk"));
    QCOMPARE(sub->itemText(0), QString()); // no subcategory is a choice
    sub->setCurrentIndex(crafts);
    m_main->editor()->StoreFeedProperties();
    QCOMPARE(feed().PodcastCategory, std::string("Leisure"));
    QCOMPARE(feed().PodcastSubCategory, std::string("Crafts"));
    category->setCurrentIndex(category->findData(QStringLiteral("Technology")));
    // The one entry left is the empty choice at index 0.
    QCOMPARE(sub->count(), 1); // Technology has no subcategories
    // What was chosen is not lost; out of the list it shows as Apple names it.
    QCOMPARE(sub->currentText(), QStringLiteral("Crafts"));
}

void PodcastPageTest::feeds_own_categories_are_kept()
{
    const QString path = m_dir->filePath(QStringLiteral("alt.xml"));
    // Written by hand with a category that the current list does not offer. The &amp; is read as a
    // plain &, so the expected names below have that form.
    writeFile(path, "<?xml version=\"1.0\"?><rss version=\"2.0\" "
                    "xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"><channel>"
                    "<title>Alt</title><itunes:category text=\"Games &amp; Hobbies\">"
                    "<itunes:category text=\"Video Games\"/></itunes:category></channel></rss>");
    QVERIFY(m_main->OpenFeedFile(path));
    auto *category = field<QComboBox>("cbPodcastCategory");
    auto *sub = field<QComboBox>("cbPodcastSubCategory");
    QCOMPARE(category->currentText(), QStringLiteral("Games & Hobbies"));
    // The 19 offered categories plus the one this feed brought along.
    QCOMPARE(category->count(), 20);
    // The subcategory is still translated for display, although its parent is not on the current
    // list.
    QCOMPARE(sub->currentText(), QStringLiteral("Videospiele"));
    // The former list's subcategories for a former name.
    QVERIFY(sub->findText(QStringLiteral("Other Games")) > 0);
    m_main->editor()->StoreFeedProperties();
    // Storing gives back the names from the file, not the German text on display.
    QCOMPARE(feed().PodcastCategory, std::string("Games & Hobbies"));
    QCOMPARE(feed().PodcastSubCategory, std::string("Video Games"));
}

void PodcastPageTest::podcast_guid_from_the_feed_address()
{
    action("actNewPodcast")->trigger();
    auto *button = field<QPushButton>("btnCreatePodcastGUID");
    auto *guid = field<QLineEdit>("editPodcastGUID");

    // Without an address there is nothing to compute from.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // The address field is still empty, so this click brings an information box and leaves the
    // GUID field alone.
    button->click();
    QCOMPARE(MessageBox::count(), 1);
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Information);
    QVERIFY(guid->text().isEmpty());

    field<QLineEdit>("editFeedURL")
        ->setText(QStringLiteral("https://mp3s.nashownotes.com/pc20rss.xml"));
    button->click();
    // The GUID is computed from the address and not drawn at random, so a fixed result can be
    // expected. The 5 that starts the third group marks a name-based UUID.
    QCOMPARE(guid->text(), QStringLiteral("917393e3-1b1e-5cef-ace4-edaa54e1f810"));
    // Still the one box from the first click.
    QCOMPARE(MessageBox::count(), 1); // an empty field is filled without asking

    // A GUID that is there is replaced only when the user says so.
    field<QLineEdit>("editFeedURL")->setText(QStringLiteral("https://anders.example/feed.xml"));
    // The address has changed but the GUID is still the old one, so the button has to ask. No
    // keeps the old GUID, Yes below computes the new one.
    MessageBox::setNextAnswer(QMessageBox::No);
    button->click();
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Question);
    QCOMPARE(guid->text(), QStringLiteral("917393e3-1b1e-5cef-ace4-edaa54e1f810"));
    MessageBox::setNextAnswer(QMessageBox::Yes);
    button->click();
    QVERIFY(guid->text() != QStringLiteral("917393e3-1b1e-5cef-ace4-edaa54e1f810"));
    // 32 hexadecimal digits and 4 hyphens make 36 characters.
    QCOMPARE(guid->text().size(), 36);
}

void PodcastPageTest::email_fields_warn_but_save()
{
    const QString path = m_dir->filePath(QStringLiteral("mail.xml"));
    // A new document has no file yet, so saving asks for one; the hook answers in place of the
    // dialog.
    TfrmMain::saveFileHook() = [path] { return path; };
    action("actNewPodcast")->trigger();
    // One address without an @ and one valid address, so the test can see that the warning names
    // the first field and leaves out the second.
    field<QLineEdit>("editPodcastOwnerEmail")->setText(QStringLiteral("jana at example"));
    field<QLineEdit>("editPodcastLockedOwner")->setText(QStringLiteral("ok@example.org"));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    action("actSave")->trigger();
    QCOMPARE(MessageBox::count(), 1);
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Warning);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("Email des Inhabers")));
    // The label of the locked owner's field must not appear, as its address is valid.
    QVERIFY(!MessageBox::lastText().contains(QStringLiteral("Umzüge")));
    // Saved all the same, with the text as typed.
    castrel::TFeedParser saved;
    // Reads the file back with a parser of its own, so the check covers what was written and not
    // what the window holds.
    QCOMPARE(saved.OpenFile(path.toStdString()), 0);
    QCOMPARE(saved.Items(0).FeedInfos().PodcastOwnerEmail, std::string("jana at example"));
    QCOMPARE(m_main->editor()->InvalidEmailFields().size(), 1);
    field<QLineEdit>("editPodcastOwnerEmail")->setText(QStringLiteral("jana@example.org"));
    // The list follows the text in the fields at once; no store or save is needed in between.
    QVERIFY(m_main->editor()->InvalidEmailFields().isEmpty());
}

// What Apple requires, filled in the fields the editor marks as required, gives a feed with
// every required tag in the form Apple reads.
void PodcastPageTest::podcast_from_nothing_carries_apples_required_tags()
{
    const QString path = m_dir->filePath(QStringLiteral("neu.xml"));
    TfrmMain::saveFileHook() = [path] { return path; };
    action("actNewPodcast")->trigger();
    // Makes the editor show the labels of required fields in bold, which the search below relies
    // on.
    action("actShowRequiredFields")->trigger();
    const std::pair<const char *, QString> values[] = {
        {"editFeedTitle", QStringLiteral("Neuer Podcast")},
        {"editFeedLink", QStringLiteral("https://neu.example/")},
        {"editPodcastLogo", QStringLiteral("https://neu.example/cover.jpg")},
    };
    for (const auto &[name, value] : values)
        field<QLineEdit>(name)->setText(value);
    field<QPlainTextEdit>("memoFeedDescription")->setPlainText(QStringLiteral("Worum es geht"));
    field<QComboBox>("cbFeedLanguage")->setCurrentText(QStringLiteral("de"));
    field<QComboBox>("cbPodcastCategory")->setCurrentText(QStringLiteral("Technology"));
    QStringList marked;
    // Collects the bold labels by object name. Section headings, which start with lblSection, are
    // left out because they are no fields.
    for (QLabel *label : m_main->editor()->findChildren<QLabel *>())
        if (label->font().bold() && label->objectName().startsWith(QLatin1String("lbl")) &&
            !label->objectName().startsWith(QLatin1String("lblSection")))
            marked << label->objectName();
    // findChildren returns the labels in the order of the widget tree, so both lists are compared
    // in alphabetical order. The six names match the six fields filled above: a field newly marked
    // as required fails here until the test fills it too.
    marked.sort();
    QCOMPARE(marked, (QStringList{"lblFeedDescription", "lblFeedLanguage", "lblFeedLink",
                                  "lblFeedTitle", "lblPodcastCategory", "lblPodcastImage"}));
    // The episode goes straight into the model, while the channel's values are still in the
    // controls; saving has to bring both together.
    auto entry = std::make_unique<castrel::TFeedItem>();
    entry->Title = "Folge 1";
    entry->EnclosureURL = "https://neu.example/1.mp3";
    entry->EnclosureSize = "1234";
    entry->EnclosureType = "audio/mpeg";
    // The list takes over the ownership, so entry is empty after this line.
    m_main->document().parser().Items(0).FeedItems().Add(std::move(entry));
    action("actSave")->trigger();
    const QByteArray written = readAll(path);
    // The tags are compared as text, with their exact spacing. The explicit tag must be there as
    // false, although the test sets no value for it.
    for (const char *tag :
         {"<title>Neuer Podcast</title>", "<description>Worum es geht</description>",
          "<language>de</language>", "<itunes:image href=\"https://neu.example/cover.jpg\" />",
          "<itunes:category text=\"Technology\" />", "<itunes:explicit>false</itunes:explicit>",
          "<enclosure url=\"https://neu.example/1.mp3\" length=\"1234\" type=\"audio/mpeg\" />"})
        QVERIFY2(written.contains(tag), tag);
}

void PodcastPageTest::feed_address_only_where_the_format_writes_it()
{
    action("actNewRSS20")->trigger();
    QVERIFY(field<QLineEdit>("editFeedURL")->isEnabled());
    // Answers a possible question about the first document when the second one is created.
    MessageBox::setNextAnswer(QMessageBox::No);
    action("actNewRSS092")->trigger();
    // Looked up again after the new document, now in a format that does not write the address.
    QVERIFY(!field<QLineEdit>("editFeedURL")->isEnabled());
}

// main and the moc code need just the declarations in the class, so the last test can be defined
// below them.
QTEST_MAIN(PodcastPageTest)
#include "podcast_page_test.moc"

// The wheel over a box the pointer only passes on the way down scrolls the page; a box
// the user chose (focus) turns its value.
void PodcastPageTest::wheel_changes_a_box_only_with_the_focus()
{
    action("actNewPodcast")->trigger();
    // Small enough that the podcast page does not fit, which gives the scroll bar a range to move
    // in.
    m_main->resize(900, 560);
    auto *scroll = field<QScrollArea>("scrollPodcastProperties");
    // A tab's page stands in the tab widget's stack.
    for (QWidget *page = scroll; page->parentWidget(); page = page->parentWidget()) {
        // Climbs from the scroll area to the window and brings each tab on the way to the front.
        // This also works for nested tab widgets and needs no tab numbers. Without it the page
        // could stay hidden and the wheel checks would mean nothing.
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
            tabs && tabs->indexOf(page) >= 0) {
            tabs->setCurrentWidget(page);
        }
    }
    m_main->activateWindow();
    // hasFocus is true just in an active window, so the focus checks below have to wait for the
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    QScrollBar *bar = scroll->verticalScrollBar();
    QVERIFY(scroll->isVisible());
    QVERIFY(bar->maximum() > 0);

    auto *type = field<QComboBox>("cbPodcastType");
    // The default for a combo box is WheelFocus, with which turning the wheel would itself give
    // the box the focus. StrongFocus takes Tab and clicks, not the wheel.
    QCOMPARE(type->focusPolicy(), Qt::StrongFocus);
    // Starts at the first entry, so one step down has a known result, index 1.
    type->setCurrentIndex(0);
    auto wheelDown = [](QWidget *widget) {
        const QPoint at = widget->rect().center();
        // An angle of -120 is one notch of an ordinary wheel towards the user, that is, downwards.
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // The event goes through the application's normal delivery, so when the box ignores it, it
        // passes on to the parents and reaches the scroll area.
        QCoreApplication::sendEvent(widget, &wheel);
    };
    // Takes the focus away from the box, so the first half tests the case where the pointer merely
    // passes over it.
    m_main->editor()->setFocus();
    QVERIFY(!type->hasFocus());
    const int before = bar->value();
    wheelDown(type);
    wheelDown(type);
    QCOMPARE(type->currentIndex(), 0);
    QVERIFY(!type->hasFocus());
    // Two notches moved the page and left the box at index 0.
    QVERIFY(bar->value() > before);

    type->setFocus();
    QVERIFY(type->hasFocus());
    // Read again after the focus change, so the last check sees the effect of this notch alone:
    // the box goes to 1 and the page stays where it is.
    const int scrolled = bar->value();
    wheelDown(type);
    QCOMPARE(type->currentIndex(), 1);
    QCOMPARE(bar->value(), scrolled);
}
