// The entry editor's binding to the model and the behaviour of its controls.
#include "entry_test_support.h"

#include "base/browser.h"
#include "base/message_box.h"
#include "base/record_table.h"
#include "entry/calc.h"
#include "entry/code_editor.h"
#include "entry/item_editor.h"
#include "entry/upload_assistant.h"
#include "model/feed_dates.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>

using castrel::TFeedItem;
using castrel::TFeedType;
using namespace entrytest;

// Drives the entry editor through its widgets and compares what it shows and stores with the
// model. A typical test opens a feed, adds an entry, builds a TfrmItemEditor over the feed's
// items, calls LoadItem, works on controls found by object name, calls SaveItem and reads the
// entry back by index. The feed, settings, clipboard, prepared message box answers and default
// locale belong to the whole process, so tests set what they depend on first. Expected interface
// texts are German. The metatype lets feed types travel through the QTest data tables.
Q_DECLARE_METATYPE(castrel::TFeedType)

namespace {

// Works for single-line fields; a name that is missing or belongs to another kind of widget ends
// the run inside control().
QString text(QWidget &dialog, const char *name)
{
    return control<QLineEdit>(dialog, name)->text();
}

// Replaces the whole text without key events and also works on a disabled or hidden field, which
// some tests below rely on.
void setText(QWidget &dialog, const char *name, const QString &value)
{
    control<QLineEdit>(dialog, name)->setText(value);
}

/// Runs `answer` on the next modal dialog once it is shown.
void whenModal(std::function<void(QWidget *)> answer)
{
    // The zero timer fires inside the next event loop, including the one a modal dialog runs. That
    // is why this must be called before the click that opens the dialog, as that click does not
    // return until the dialog closes.
    QTimer::singleShot(0, [answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            // No modal dialog yet: queue the same answer again and keep looking on later turns of
            // the event loop. The answer is captured by value, so it outlives this call.
            whenModal(answer);
            return;
        }
        answer(modal);
    });
}

} // namespace

// QTest runs the private slots in order; a slot with a partner named _data runs once for each row
// of that partner's table.
class ItemEditorTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a test that turns the marks on does not change
    // the label fonts for the next one.
    void init() { Settings().ShowReqFields = false; }

    // One row per feed type. loadedControlsAreNoChange reuses this table, so a new type added here
    // is covered there too.
    void roundTripLeavesEveryTypeUnchanged_data()
    {
        QTest::addColumn<TFeedType>("type");
        QTest::newRow("RSS 0.91") << TFeedType::xtRSS091;
        QTest::newRow("RSS 0.92") << TFeedType::xtRSS092;
        QTest::newRow("RSS 2.0") << TFeedType::xtRSS20;
        QTest::newRow("Podcast") << TFeedType::xtPodcast;
    }
    // Loads an entry with every property set and saves it untouched under each feed type.
    // Properties the type does not offer must come through as well, otherwise opening and
    // confirming an entry would lose data.
    void roundTripLeavesEveryTypeUnchanged()
    {
        QFETCH(TFeedType, type);
        openFeed(type);
        const TFeedItem original = fullItem();
        const int index = addItem(original);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Folge 12: Über Größen"));
        QCOMPARE(text(dialog, "editFeedItemTitle"), QStringLiteral("Folge 12: Über Größen"));
        QCOMPARE(text(dialog, "editEnclosureSize"), QStringLiteral("24986239"));
        // "Business=" has an empty domain and is shown bare; "Tech=tagdomain" is shown as stored.
        // Saving has to put the "=" back for the comparison below to hold.
        QCOMPARE(control<QPlainTextEdit>(dialog, "memoCategories")->toPlainText(),
                 QStringLiteral("Business\nTech=tagdomain"));
        // Outside a podcast feed the podcast controls stay empty although the entry has values, so
        // SaveItem must not copy those empty controls back.
        const bool podcast = type == TFeedType::xtPodcast;
        QCOMPARE(text(dialog, "editPodcastAuthor"), podcast ? QStringLiteral("Anna") : QString());
        QCOMPARE(control<QPlainTextEdit>(dialog, "memoPodcastSummary")->toPlainText(),
                 podcast ? QStringLiteral("Zeile 1\nZeile 2\n") : QString());
        dialog.SaveItem(index);
        const TFeedItem &saved = items().Items(index);
        // Compared on its own first so that a failure prints both dates. QCOMPARE allows a tiny
        // difference between doubles; sameItem then demands exact equality after the trip through
        // the date and time controls.
        QCOMPARE(saved.pubDate, original.pubDate);
        QVERIFY(sameItem(saved, original));
    }

    // Starts from an empty entry and gives the text fields values that differ from one another, so
    // a control bound to the wrong property is noticed. The podcast type is used because it offers
    // the podcast fields too.
    void everyControlReachesTheEntry()
    {
        openFeed(TFeedType::xtPodcast);
        const int index = addItem(TFeedItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        setText(dialog, "editFeedItemTitle", "T");
        setText(dialog, "editFeedItemLink", "L");
        setText(dialog, "editGUID", "G");
        control<QCheckBox>(dialog, "chbGUIDIsPermaLink")->setChecked(true);
        setText(dialog, "editAuthor", "A");
        setText(dialog, "editComments", "C");
        setText(dialog, "editSourceName", "SN");
        setText(dialog, "editSourceURL", "SU");
        setText(dialog, "editEnclosureURL", "EU");
        setText(dialog, "editEnclosureSize", "12");
        setText(dialog, "editEnclosureMIMEType", "audio/ogg");
        setText(dialog, "editPodcastDuration", "1:02");
        setText(dialog, "editPodcastAuthor", "PA");
        setText(dialog, "editPodcastSubtitle", "PS");
        setText(dialog, "editPodcastKeywords", "PK");
        // The spaces in front and the final line break are deliberate: the summary is stored
        // exactly as typed, unlike the description.
        control<QPlainTextEdit>(dialog, "memoPodcastSummary")
            ->setPlainText(QStringLiteral("  Sum\n"));
        control<QCheckBox>(dialog, "chbPodcastExplicit")->setChecked(true);
        control<QCheckBox>(dialog, "chbPodcastBlock")->setChecked(true);
        setText(dialog, "editPodcastTitle", "AT");
        auto *episodeType = control<QComboBox>(dialog, "cbPodcastEpisodeType");
        // The stored word is the item's data while the visible text is translated, so the choice
        // is made by data.
        episodeType->setCurrentIndex(episodeType->findData(QStringLiteral("trailer")));
        setText(dialog, "editPodcastSeason", "3");
        setText(dialog, "editPodcastEpisode", "14");
        setText(dialog, "editPodcastImage", "IM");
        auto *transcripts = control<RecordTable>(dialog, "tblPodcastTranscripts");
        transcripts->addRow();
        transcripts->commitEdit(); // addRow opens the first cell for typing
        // Column 0 of the transcript table holds the address and column 1 the type.
        transcripts->table()->item(0, 0)->setText(QStringLiteral("TU"));
        transcripts->table()->item(0, 1)->setText(QStringLiteral("application/x-subrip"));
        setText(dialog, "editPodcastChaptersURL", "CU");
        // The surrounding white space is there to be trimmed: the entry must receive just
        // "<i>x</i>".
        control<QsciScintilla>(dialog, "CodeEditor")->setText(QStringLiteral("\n  <i>x</i>  \n"));
        dialog.SaveItem(index);
        const TFeedItem &e = items().Items(index);
        QCOMPARE(e.Title, "T");
        QCOMPARE(e.Link, "L");
        QCOMPARE(e.GUID, "G");
        QVERIFY(e.GUIDIsPermaLink);
        QCOMPARE(e.Author, "A");
        QCOMPARE(e.Comments, "C");
        QCOMPARE(e.SourceName, "SN");
        QCOMPARE(e.SourceURL, "SU");
        QCOMPARE(e.EnclosureURL, "EU");
        QCOMPARE(e.EnclosureSize, "12");
        QCOMPARE(e.EnclosureType, "audio/ogg");
        QCOMPARE(e.PodcastDuration, "1:02");
        QCOMPARE(e.PodcastAuthor, "PA");
        QCOMPARE(e.PodcastSubtitle, "PS");
        QCOMPARE(e.PodcastKeywords, "PK");
        QCOMPARE(e.PodcastSummary, "  Sum\n");
        QVERIFY(e.PodcastExplicit);
        QVERIFY(e.PodcastBlock);
        QCOMPARE(e.PodcastTitle, "AT");
        QCOMPARE(e.PodcastEpisodeType, "trailer");
        QCOMPARE(e.PodcastSeason, "3");
        QCOMPARE(e.PodcastEpisode, "14");
        QCOMPARE(e.PodcastImage, "IM");
        QCOMPARE(e.PodcastTranscripts.size(), std::size_t(1));
        QCOMPARE(e.PodcastTranscripts[0].Url, "TU");
        QCOMPARE(e.PodcastTranscripts[0].Type, "application/x-subrip");
        QCOMPARE(e.PodcastChaptersURL, "CU");
        QCOMPARE(e.Description, "<i>x</i>");
        // The show notes were not opened or edited, so saving the description must not put its
        // text here.
        QCOMPARE(e.ContentEncoded, "");
    }

    // Values outside the editor's own lists must be shown as they are and survive saving, since a
    // feed may come from another program.
    void directoryFieldsAreShownAsTheFeedHasThem()
    {
        openFeed(TFeedType::xtPodcast);
        TFeedItem entry = fullItem();
        entry.PodcastEpisodeType = "Sonderfolge"; // not on the list: kept and shown
        entry.PodcastTranscripts[0].Type = "text/x-eigen";
        const int index = addItem(entry);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        QCOMPARE(text(dialog, "editPodcastTitle"), QStringLiteral("Über Größen"));
        QCOMPARE(text(dialog, "editPodcastSeason"), QStringLiteral("2"));
        QCOMPARE(text(dialog, "editPodcastEpisode"), QStringLiteral("12"));
        QCOMPARE(text(dialog, "editPodcastImage"),
                 QStringLiteral("https://example.com/media/folge12.jpg"));
        const QTableWidget *transcripts =
            control<RecordTable>(dialog, "tblPodcastTranscripts")->table();
        QCOMPARE(transcripts->item(0, 0)->text(),
                 QStringLiteral("https://example.com/media/folge12.vtt"));
        QCOMPARE(text(dialog, "editPodcastChaptersURL"),
                 QStringLiteral("https://example.com/media/folge12.json"));
        auto *episodeType = control<QComboBox>(dialog, "cbPodcastEpisodeType");
        // The unknown word appears unchanged as the current text, next to the translated words for
        // the known types.
        QCOMPARE(episodeType->currentText(), QStringLiteral("Sonderfolge"));
        // Apple's words are shown in the interface language.
        QCOMPARE(episodeType->itemText(episodeType->findData(QStringLiteral("full"))),
                 QStringLiteral("Normale Folge"));
        QCOMPARE(episodeType->itemText(episodeType->findData(QStringLiteral("trailer"))),
                 QStringLiteral("Trailer"));
        QCOMPARE(transcripts->item(0, 1)->text(), QStringLiteral("text/x-eigen"));
        dialog.SaveItem(index);
        // Proves that neither the unknown episode type nor the unknown transcript type was
        // replaced by a listed one.
        QVERIFY(sameItem(items().Items(index), entry));
    }

    // Typing and pasting behave differently: unwanted typed characters are dropped one at a time,
    // while a paste is taken or refused as a whole.
    void seasonAndEpisodeTakeDigitsOnly()
    {
        openFeed(TFeedType::xtPodcast);
        const int index = addItem(TFeedItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        for (const char *name : {"editPodcastSeason", "editPodcastEpisode"}) {
            auto *edit = control<QLineEdit>(dialog, name);
            // Of the seven keys just 1, 2 and 3 are digits, so "123" remains; the minus sign is
            // refused too.
            QTest::keyClicks(edit, QStringLiteral("1a2 -3,"));
            QCOMPARE(edit->text(), QStringLiteral("123"));
            // Pasted text is refused as a whole when it is not a number.
            QApplication::clipboard()->setText(QStringLiteral("4x"));
            edit->paste();
            QCOMPARE(edit->text(), QStringLiteral("123"));
            QApplication::clipboard()->setText(QStringLiteral("45"));
            // The cursor is still at the end, so the accepted paste is appended: "123" and "45"
            // give "12345".
            edit->paste();
            QCOMPARE(edit->text(), QStringLiteral("12345"));
        }
    }

    // One code view serves two texts. Switching the radio buttons must put the current text away
    // before showing the other, and SaveItem must store the visible text as well as the one put
    // away.
    void showNotesShareTheDescriptionEditors()
    {
        openFeed(TFeedType::xtPodcast);
        TFeedItem entry;
        entry.Description = "Kurz";
        entry.ContentEncoded = "\n  <p>Lang</p>\n";
        const int index = addItem(entry);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        auto *code = control<QsciScintilla>(dialog, "CodeEditor");
        auto *shortText = control<QRadioButton>(dialog, "rbDescriptionShort");
        auto *full = control<QRadioButton>(dialog, "rbDescriptionFull");
        QVERIFY(shortText->isChecked());
        QCOMPARE(code->text(), QStringLiteral("Kurz"));
        code->setText(QStringLiteral("Kurz, bearbeitet"));
        // Puts "Kurz, bearbeitet" away and shows the show notes, already trimmed of the line
        // breaks and spaces around them.
        full->setChecked(true);
        QVERIFY(dialog.ShowNotesShown());
        QCOMPARE(code->text(), QStringLiteral("<p>Lang</p>"));
        code->setText(QStringLiteral("<p>Lang, bearbeitet</p> "));
        shortText->setChecked(true);
        QCOMPARE(code->text(), QStringLiteral("Kurz, bearbeitet"));
        full->setChecked(true);
        // The space typed after the closing tag is gone, so text is also trimmed when the view
        // switches away from it.
        QCOMPARE(code->text(), QStringLiteral("<p>Lang, bearbeitet</p>"));
        // Confirmed while the show notes are in view: both texts reach the entry.
        dialog.SaveItem(index);
        QCOMPARE(items().Items(index).Description, "Kurz, bearbeitet");
        QCOMPARE(items().Items(index).ContentEncoded, "<p>Lang, bearbeitet</p>");
    }

    // RSS 0.91 and 0.92 have no place for the full show notes, so the choice is not offered there.
    void showNotesOnlyWhereTheFormatCarriesThem_data()
    {
        QTest::addColumn<TFeedType>("type");
        QTest::addColumn<bool>("offered");
        QTest::newRow("Podcast") << TFeedType::xtPodcast << true;
        QTest::newRow("RSS 2.0") << TFeedType::xtRSS20 << true;
        QTest::newRow("RSS 0.92") << TFeedType::xtRSS092 << false;
        QTest::newRow("RSS 0.91") << TFeedType::xtRSS091 << false;
    }
    void showNotesOnlyWhereTheFormatCarriesThem()
    {
        QFETCH(TFeedType, type);
        QFETCH(bool, offered);
        openFeed(type);
        TFeedItem entry;
        // Stands in the entry for all four types, including those where the editor cannot show it.
        entry.ContentEncoded = "<p>bleibt</p>";
        const int index = addItem(entry);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        // isHidden reports the widget's own flag. isVisible would be false in every row, because
        // this dialog is not shown.
        QCOMPARE(!control<QWidget>(dialog, "rbDescriptionFull")->isHidden(), offered);
        dialog.SaveItem(index);
        // Where the notes are not offered, saving must leave the stored text alone and not clear
        // it.
        QCOMPARE(items().Items(index).ContentEncoded, "<p>bleibt</p>");
    }

    // In an RSS 2.0 feed the podcast controls are not connected to the entry: they load empty, and
    // whatever is put into them is ignored on saving.
    void podcastFieldsSurviveOtherTypes()
    {
        openFeed(TFeedType::xtRSS20);
        const int index = addItem(fullItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        QVERIFY(text(dialog, "editPodcastDuration").isEmpty());
        // These changes go into controls the feed type does not use. The entry must keep "Anna",
        // the block flag and season 2.
        control<QCheckBox>(dialog, "chbPodcastBlock")->setChecked(false);
        setText(dialog, "editPodcastAuthor", "fremd");
        setText(dialog, "editPodcastSeason", "9");
        dialog.SaveItem(index);
        const TFeedItem &e = items().Items(index);
        QCOMPARE(e.PodcastAuthor, "Anna");
        QVERIFY(e.PodcastBlock);
        QCOMPARE(e.PodcastDuration, "00:41:05");
        QCOMPARE(e.PodcastSummary, "Zeile 1\nZeile 2\n");
        QCOMPARE(e.PodcastSeason, "2");
        QVERIFY(sameItem(e, fullItem()));
    }

    // Changes several kinds of control and then leaves through the cancel button. The model may
    // change in SaveItem or on acceptance, not while the user edits.
    void cancelLeavesTheEntryAsItWas()
    {
        openFeed(TFeedType::xtPodcast);
        const TFeedItem original = fullItem();
        const int index = addItem(original);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        dialog.ShowGeneralPage();
        setText(dialog, "editFeedItemTitle", "geändert");
        control<QCheckBox>(dialog, "chbDate")->setChecked(false);
        control<QPlainTextEdit>(dialog, "memoCategories")->clear();
        control<QsciScintilla>(dialog, "CodeEditor")->setText(QStringLiteral("neu"));
        // The window title names the entry as it was loaded and does not follow the typing.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Folge 12: Über Größen"));
        whenModal([](QWidget *) {});
        // exec() blocks, so the click is scheduled beforehand. With the dialog as context the
        // timer is dropped if the dialog goes away first.
        QTimer::singleShot(50, &dialog, [&dialog] {
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel")),
                              Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(sameItem(items().Items(index), original));
    }

    // Return accepts from a single-line field, as in every dialog, and presses a focused
    // button of either kind instead.
    void returnAcceptsOrPressesTheFocusedButton_data()
    {
        // QDialog::Rejected is 0, the same as the result of a dialog that is still open. The
        // "open" column is what tells the cancel button from the tool button.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("result");
        QTest::newRow("title") << "editFeedItemTitle" << false << int(QDialog::Accepted);
        QTest::newRow("date") << "dtpDate" << false << int(QDialog::Accepted);
        QTest::newRow("cancel button") << "btnCancel" << false << int(QDialog::Rejected);
        QTest::newRow("tool button") << "btnCreateGUID" << true << 0;
    }
    void returnAcceptsOrPressesTheFocusedButton()
    {
        QFETCH(QString, focus);
        QFETCH(bool, open);
        QFETCH(int, result);
        openFeed(TFeedType::xtRSS20);
        castrel::TFeedItem entry = fullItem();
        // With an empty field the GUID button has nothing to replace and asks no question, which
        // would otherwise block the test.
        entry.GUID.clear();
        const int index = addItem(entry);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        dialog.show();
        // A widget receives the keyboard focus just in an active window, so being exposed is not
        // enough here.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *target = dialog.findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus();
        MessageBox::clearAnswers();
        MessageBox::resetCount();
        // Sent to the widget that really has the focus, as a key press by the user would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.isVisible(), open);
        QCOMPARE(dialog.result(), result);
        QCOMPARE(MessageBox::count(), 0);
        if (open) // the tool button made a GUID
            QTRY_VERIFY(!text(dialog, "editGUID").isEmpty());
    }

    // No control keeps Escape, Ctrl+Tab or Tab from the dialog: the description's code view
    // neither (it would type a tab character), nor a date box or a text box.
    void keysWorkFromEveryControl_data()
    {
        // One control for each kind that might keep a key for itself: line edit, code view, text
        // box, date box and combo box. The control's name is also the row's name, so a failure
        // says which one it was.
        QTest::addColumn<QString>("focus");
        for (const char *name : {"editFeedItemTitle", "CodeEditor", "memoCategories", "dtpDate",
                                 "cbPodcastEpisodeType"})
            QTest::newRow(name) << name;
    }
    void keysWorkFromEveryControl()
    {
        QFETCH(QString, focus);
        openFeed(TFeedType::xtPodcast);
        const int index = addItem(fullItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *pages = control<QTabWidget>(dialog, "PageControl");
        auto *target = dialog.findChild<QWidget *>(focus);
        QVERIFY(target);
        // A control on a page in the background cannot take the focus. This climbs from the
        // control through its parents until it meets a page of the tab widget and turns to it.
        for (QWidget *page = target; page; page = page->parentWidget()) {
            if (pages->indexOf(page) >= 0)
                pages->setCurrentWidget(page);
        }
        target->setFocus();
        QVERIFY(target->hasFocus());
        const int page = pages->currentIndex();

        // Ctrl+Tab and Ctrl+PgDn turn the pages forward, Ctrl+Shift+Tab and Ctrl+PgUp back.
        auto press = [&dialog](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            // Turning a page moves the focus, so the receiver is looked up for each key; if
            // nothing has the focus the dialog gets the key.
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : &dialog, key, modifiers);
        };
        press(Qt::Key_Tab, Qt::ControlModifier);
        // Just a different page is expected, as the next one depends on the starting page and on
        // which tabs are visible. Going back must then reach the remembered index exactly.
        QVERIFY(pages->currentIndex() != page);
        press(Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), page);
        press(Qt::Key_PageDown, Qt::ControlModifier);
        // Shift+Tab arrives as the key Backtab, so the test sends that key together with both
        // modifiers.
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pages->currentIndex(), page);
        // The page turns took the focus away; Escape has to be tested from the control itself.
        target->setFocus();

        MessageBox::clearAnswers();
        MessageBox::resetCount();
        QTest::keyClick(target, Qt::Key_Escape);
        // Loading and turning pages changed nothing, so the dialog closes without a question.
        QCOMPARE(MessageBox::count(), 0);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // Tab leaves the description's code view both ways without typing into it.
    void tabLeavesTheCodeView()
    {
        // Tab and Shift+Tab must move the focus instead of editing, so the text is compared after
        // both.
        openFeed(TFeedType::xtRSS20);
        const int index = addItem(fullItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *code = control<CodeEditorView>(dialog, "CodeEditor");
        const QString before = code->text();
        code->setFocus();
        QTest::keyClick(code, Qt::Key_Tab);
        QCOMPARE(code->text(), before);
        QVERIFY(QApplication::focusWidget() != code);
        // The focus must not land on a child of the code view either, which would still count as
        // being inside it.
        QVERIFY(!code->isAncestorOf(QApplication::focusWidget()));
        code->setFocus();
        QTest::keyClick(code, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(code->text(), before);
        QVERIFY(QApplication::focusWidget() != code);
        QVERIFY(!code->isAncestorOf(QApplication::focusWidget()));
        // Passing through with the keyboard must not make the dialog ask about changes later.
        QVERIFY(!dialog.IsModified());
    }

    void loadedControlsAreNoChange_data() { roundTripLeavesEveryTypeUnchanged_data(); }
    // IsModified must compare with what the controls held after loading, not with the raw entry.
    // The stored texts here differ from the shown ones on purpose.
    void loadedControlsAreNoChange()
    {
        QFETCH(TFeedType, type);
        openFeed(type);
        castrel::TFeedItem stored = fullItem();
        stored.Category = {"Business", "Misc="}; // shown without "=", stored back with it
        stored.Description = "  <p>Hallo</p>\n"; // shown trimmed
        const int index = addItem(stored);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        QVERIFY(!dialog.IsModified());
        setText(dialog, "editAuthor", QStringLiteral("jemand@example.com"));
        QVERIFY(dialog.IsModified());
        // Putting the old value back makes the entry unmodified again, so the state comes from
        // comparing values and not from a flag set by the first edit.
        setText(dialog, "editAuthor", QString::fromStdString(stored.Author));
        QVERIFY(!dialog.IsModified());
        // The box alone counts as a change, since it decides whether the entry has a date.
        control<QCheckBox>(dialog, "chbDate")->toggle();
        QVERIFY(dialog.IsModified());
    }

    // Escape closes like in every dialog; with changes it asks first.
    void escapeClosesAndAsksAboutChanges_data()
    {
        // The answers map to three ends: Yes accepts, No rejects, Cancel leaves the dialog open.
        // As Rejected is 0 as well, the "open" column separates the last two.
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("open");
        QTest::newRow("unchanged")
            << false << int(QMessageBox::NoButton) << int(QDialog::Rejected) << false;
        QTest::newRow("changed, take them")
            << true << int(QMessageBox::Yes) << int(QDialog::Accepted) << false;
        QTest::newRow("changed, drop them")
            << true << int(QMessageBox::No) << int(QDialog::Rejected) << false;
        QTest::newRow("changed, stay") << true << int(QMessageBox::Cancel) << 0 << true;
    }
    void escapeClosesAndAsksAboutChanges()
    {
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(bool, open);
        openFeed(TFeedType::xtRSS20);
        const int index = addItem(fullItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *title = control<QLineEdit>(dialog, "editFeedItemTitle");
        title->setFocus();
        if (change)
            title->setText(QStringLiteral("Anders"));
        // Answers and counter are shared by the process, so leftovers of an earlier row are
        // removed before this one counts its questions.
        MessageBox::clearAnswers();
        MessageBox::resetCount();
        // An answer is prepared just when a question is expected; otherwise it would stay behind
        // for a later message box.
        if (change)
            MessageBox::setNextAnswer(static_cast<QMessageBox::StandardButton>(answer));
        QTest::keyClick(title, Qt::Key_Escape);
        QCOMPARE(MessageBox::count(), change ? 1 : 0);
        if (change)
            QCOMPARE(MessageBox::lastText(),
                     QStringLiteral("Möchten Sie die Änderungen an diesem Eintrag übernehmen?"));
        QCOMPARE(dialog.isVisible(), open);
        QCOMPARE(dialog.result(), result);
        // "Abbrechen" drops the changes without a question.
        if (open) {
            control<QPushButton>(dialog, "btnCancel")->click();
            // Still 1, the question from Escape: the cancel button did not add another although
            // the title is changed.
            QCOMPARE(MessageBox::count(), 1);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
    }

    // Each row gives the stored categories, the memo text they produce, the text then put in and
    // the list saved from it. One line is one category, split at its first "=" into name and
    // domain.
    void categoriesFollowTheMemoRules_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("domain kept, empty domain shown bare")
            << QStringList{"Business", "Tech=tagdomain", "Misc="}
            << "Business\nTech=tagdomain\nMisc"
            << "Business\nTech=tagdomain\nMisc"
            << QStringList{"Business=", "Tech=tagdomain", "Misc="};
        // Three lines give three entries: "a" and "b" get an empty domain, and the blank line
        // between them becomes a lone "=".
        QTest::newRow("empty line becomes =") << QStringList{} << ""
                                              << "a\n\nb" << QStringList{"a=", "=", "b="};
        // "a=b=c" has the name "a" and the domain "b=c"; "=x" has an empty name. Both have a
        // domain and therefore come back unchanged.
        QTest::newRow("only the first = splits") << QStringList{"a=b=c", "=x"} << "a=b=c\n=x"
                                                 << "a=b=c\n=x" << QStringList{"a=b=c", "=x"};
        // "Kultur" followed by a line break is one category, not one plus a blank one.
        QTest::newRow("final line break adds no entry") << QStringList{} << ""
                                                        << "Kultur\n"
                                                        << QStringList{"Kultur="};
        QTest::newRow("empty memo stores none") << QStringList{"x"} << "x"
                                                << "" << QStringList{};
    }
    // The whole list is compared, so the order and number of the categories count as well as their
    // text.
    void categoriesFollowTheMemoRules()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QStringList, saved);
        openFeed(TFeedType::xtRSS20);
        TFeedItem entry;
        for (const QString &category : stored)
            entry.Category.push_back(category.toStdString());
        const int index = addItem(entry);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        auto *memo = control<QPlainTextEdit>(dialog, "memoCategories");
        QCOMPARE(memo->toPlainText(), shown);
        memo->setPlainText(typed);
        dialog.SaveItem(index);
        QStringList actual;
        for (const std::string &category : items().Items(index).Category)
            actual.append(QString::fromStdString(category));
        QCOMPARE(actual, saved);
    }

    // A pubDate of 0 means no date. The pickers still need something to show and start with today,
    // but the unchecked box decides what is saved.
    void anEntryWithoutDateKeepsNoDate()
    {
        openFeed(TFeedType::xtRSS20);
        const int index = addItem(TFeedItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        QVERIFY(!control<QCheckBox>(dialog, "chbDate")->isChecked());
        QCOMPARE(control<QDateEdit>(dialog, "dtpDate")->date(), QDate::currentDate());
        // Filling the pickers must not give the entry a date as long as the box is unchecked.
        QTest::mouseClick(control<QPushButton>(dialog, "btnDateNow"), Qt::LeftButton);
        dialog.SaveItem(index);
        QCOMPARE(items().Items(index).pubDate, 0.0);
    }

    void dateComesFromDatePickerAndTimeFromTimePicker()
    {
        openFeed(TFeedType::xtRSS20);
        const int index = addItem(TFeedItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        control<QCheckBox>(dialog, "chbDate")->setChecked(true);
        auto *date = control<QDateEdit>(dialog, "dtpDate");
        // The date control is given a time of its own, 9:15. It must be ignored in favour of the
        // 14:30 from the time control.
        date->setDateTime(QDateTime(QDate(2008, 3, 3), QTime(9, 15)));
        control<QTimeEdit>(dialog, "dtpTime")->setTime(QTime(14, 30));
        dialog.SaveItem(index);
        // The date is stored as a number of days with the time as fraction, so it is split into
        // its parts before comparing.
        const auto parts = castrel::DecodeDateTime(items().Items(index).pubDate);
        QCOMPARE(QDateTime(QDate(parts.year, parts.month, parts.day),
                           QTime(parts.hour, parts.minute, parts.second)),
                 QDateTime(QDate(2008, 3, 3), QTime(14, 30)));
    }

    void nowFillsBothPickersButNotTheBox()
    {
        openFeed(TFeedType::xtRSS20);
        TFeedItem entry;
        // Days count from 30 December 1899: 1 January 1908 is day 2923, and 77 days later is 18
        // March 1908. A date this old cannot be mistaken for today's.
        entry.pubDate = 3000; // 1908
        const int index = addItem(entry);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        QCOMPARE(control<QDateEdit>(dialog, "dtpDate")->date(), QDate(1908, 3, 18));
        control<QCheckBox>(dialog, "chbDate")->setChecked(false);
        QTest::mouseClick(control<QPushButton>(dialog, "btnDateNow"), Qt::LeftButton);
        QCOMPARE(control<QDateEdit>(dialog, "dtpDate")->date(), QDate::currentDate());
        // The clock moves on between click and check, so a few seconds of difference are accepted.
        QVERIFY(qAbs(control<QTimeEdit>(dialog, "dtpTime")->time().secsTo(QTime::currentTime())) <
                5);
        QVERIFY(!control<QCheckBox>(dialog, "chbDate")->isChecked());
    }

    // The button makes a GUID of the form a new entry gets, and asks before it replaces
    // one: readers take an entry with a new GUID for a new entry.
    void guidsAreNewEntryFormAndReplacedOnlyWhenConfirmed()
    {
        openFeed(TFeedType::xtRSS20);
        const int index = addItem(TFeedItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        auto *check = control<QCheckBox>(dialog, "chbGUIDIsPermaLink");
        // Checked beforehand to show at the end that a new GUID leaves the permalink box alone.
        check->setChecked(true);
        // Lower-case hexadecimal groups of 8, 4, 4, 4 and 12 digits without braces, unlike the
        // GUID in the fixture.
        const QRegularExpression form(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
        MessageBox::clearAnswers();
        MessageBox::resetCount();
        QTest::mouseClick(control<QToolButton>(dialog, "btnCreateGUID"), Qt::LeftButton);
        QCOMPARE(MessageBox::count(), 0); // nothing to replace
        const QString first = text(dialog, "editGUID");
        QVERIFY2(form.match(first).hasMatch(), qPrintable(first));

        // Now the field is filled, so the button asks; No must leave the first GUID in place.
        MessageBox::setNextAnswer(QMessageBox::No);
        QTest::mouseClick(control<QToolButton>(dialog, "btnCreateGUID"), Qt::LeftButton);
        QCOMPARE(MessageBox::count(), 1);
        QCOMPARE(text(dialog, "editGUID"), first);

        MessageBox::setNextAnswer(QMessageBox::Yes);
        QTest::mouseClick(control<QToolButton>(dialog, "btnCreateGUID"), Qt::LeftButton);
        const QString second = text(dialog, "editGUID");
        QVERIFY2(form.match(second).hasMatch(), qPrintable(second));
        // After Yes the field holds a freshly made value and not the old one again.
        QVERIFY(first != second);
        QVERIFY(check->isChecked());
    }

    // The length field asks for HH:MM:SS: seconds from the file are shown so, and written
    // back as they were read unless the user changes them.
    void durationInSecondsIsShownAsHoursMinutesSeconds()
    {
        openFeed(TFeedType::xtPodcast);
        castrel::TFeedItem entry = fullItem();
        // 2712 seconds are 45 minutes (2700 seconds) and 12 seconds, shown as 00:45:12.
        entry.PodcastDuration = "2712";
        const int index = addItem(entry);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        QCOMPARE(text(dialog, "editPodcastDuration"), QStringLiteral("00:45:12"));
        // Showing the length in another form is not a change by the user.
        QVERIFY(!dialog.IsModified());
        dialog.SaveItem(index);
        // The text was not touched, so the entry keeps its plain number of seconds. Once the field
        // is edited, the typed form is stored instead.
        QCOMPARE(items().Items(index).PodcastDuration, std::string("2712"));
        setText(dialog, "editPodcastDuration", QStringLiteral("01:00:00"));
        QVERIFY(dialog.IsModified());
        dialog.SaveItem(index);
        QCOMPARE(items().Items(index).PodcastDuration, std::string("01:00:00"));
    }

    // The window grows with the user's wish and opens again at the size it was left at.
    void editorIsResizableAndKeepsItsSize()
    {
        // The first dialog lives in its own block, so the second one can know the size just from
        // what was remembered outside the object.
        openFeed(TFeedType::xtPodcast);
        const int index = addItem(fullItem());
        QSize chosen;
        {
            TfrmItemEditor dialog(items(), feedType());
            dialog.LoadItem(index);
            // A window of fixed size would have a small maximum here.
            QVERIFY(dialog.maximumSize().width() > 2000);
            chosen = dialog.size() + QSize(300, 200);
            dialog.resize(chosen);
            // Closing is the moment the size is kept, even when the changes are rejected.
            dialog.done(QDialog::Rejected);
        }
        QCOMPARE(TfrmItemEditor::RememberedSize(), chosen);
        TfrmItemEditor again(items(), feedType());
        // The size is already in place after construction, before an entry is loaded or the window
        // shown.
        QCOMPARE(again.size(), chosen);
    }

    // The letter and the comma are dropped while the digits around them stay. Backspace must still
    // work, so the filter may not swallow editing keys.
    void sizeFieldTakesOnlyDigits()
    {
        openFeed(TFeedType::xtRSS20);
        const int index = addItem(TFeedItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        auto *size = control<QLineEdit>(dialog, "editEnclosureSize");
        QTest::keyClicks(size, QStringLiteral("12a3,"));
        QCOMPARE(size->text(), QStringLiteral("123"));
        QTest::keyClick(size, Qt::Key_Backspace);
        QCOMPARE(size->text(), QStringLiteral("12"));
    }

    // The two last columns follow the formats: RSS 0.92 adds source and enclosure but not author,
    // GUID and date, and RSS 0.91 has none of them.
    void pagesFollowTheFeedType_data()
    {
        QTest::addColumn<TFeedType>("type");
        QTest::addColumn<QString>("enclosureCaption");
        QTest::addColumn<bool>("podcast");
        QTest::addColumn<bool>("categories");
        // What the format writes of an entry beyond title, link and description.
        QTest::addColumn<bool>("authorGuidDate");
        QTest::addColumn<bool>("sourceEnclosure");
        QTest::newRow("Podcast") << TFeedType::xtPodcast << "Audio/Video" << true << true << true
                                 << true;
        QTest::newRow("RSS 2.0") << TFeedType::xtRSS20 << "Anhang" << false << true << true << true;
        QTest::newRow("RSS 0.92") << TFeedType::xtRSS092 << "Anhang" << false << true << false
                                  << true;
        QTest::newRow("RSS 0.91") << TFeedType::xtRSS091 << "Anhang" << false << false << false
                                  << false;
    }
    // No entry is loaded: pages, captions and enabled fields depend on the feed type given to the
    // constructor alone.
    void pagesFollowTheFeedType()
    {
        QFETCH(TFeedType, type);
        QFETCH(QString, enclosureCaption);
        QFETCH(bool, podcast);
        QFETCH(bool, categories);
        QFETCH(bool, authorGuidDate);
        QFETCH(bool, sourceEnclosure);
        openFeed(type);
        TfrmItemEditor dialog(items(), feedType());
        auto *pages = control<QTabWidget>(dialog, "PageControl");
        // The tab is found through its page, so the check does not depend on the order of the
        // tabs.
        QCOMPARE(pages->tabText(pages->indexOf(control<QWidget>(dialog, "tsFeedItemEnclosure"))),
                 enclosureCaption);
        QCOMPARE(pages->isTabVisible(pages->indexOf(control<QWidget>(dialog, "tsPodcast"))),
                 podcast);
        // The duration fields are hidden outside podcasts, whereas the fields checked below stay
        // in view and are just disabled.
        for (const char *name :
             {"lblPodcastDuration", "lblPodcastDurationFormat", "editPodcastDuration"})
            QCOMPARE(!control<QWidget>(dialog, name)->isHidden(), podcast);
        for (const char *name : {"lblCategories", "memoCategories", "lblCategoryInfo"})
            QCOMPARE(control<QWidget>(dialog, name)->isEnabled(), categories);
        for (const char *name : {"editAuthor", "editComments", "editGUID", "chbGUIDIsPermaLink",
                                 "btnCreateGUID", "dtpDate", "dtpTime", "chbDate"})
            QVERIFY2(control<QWidget>(dialog, name)->isEnabled() == authorGuidDate, name);
        for (const char *name : {"editSourceName", "editSourceURL", "editEnclosureURL"})
            QVERIFY2(control<QWidget>(dialog, name)->isEnabled() == sourceEnclosure, name);
        QCOMPARE(pages->tabText(0), QStringLiteral("Allgemein"));
    }

    // The middle columns say which labels must be bold. With the marks off none may be, even for a
    // type that requires fields.
    void requiredLabelsOfTheFeedType_data()
    {
        QTest::addColumn<TFeedType>("type");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("title");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("enclosure");
        QTest::newRow("RSS 0.91, marks on") << TFeedType::xtRSS091 << true << true << true << false;
        QTest::newRow("RSS 0.91, marks off")
            << TFeedType::xtRSS091 << false << false << false << false;
        QTest::newRow("RSS 2.0, marks on") << TFeedType::xtRSS20 << true << false << false << false;
        // What Apple requires of an episode.
        QTest::newRow("Podcast, marks on") << TFeedType::xtPodcast << true << true << false << true;
    }
    void requiredLabelsOfTheFeedType()
    {
        QFETCH(TFeedType, type);
        QFETCH(bool, show);
        QFETCH(bool, title);
        QFETCH(bool, link);
        QFETCH(bool, enclosure);
        openFeed(type);
        // Must be set before the dialog is built, because the labels are checked right after
        // construction. init() turns it off again for the next row.
        Settings().ShowReqFields = show;
        TfrmItemEditor dialog(items(), feedType());
        QCOMPARE(control<QLabel>(dialog, "lblFeedItemTitle")->font().bold(), title);
        QCOMPARE(control<QLabel>(dialog, "lblFeedItemLink")->font().bold(), link);
        for (const char *name : {"lblEnclosureURL", "lblEnclosureSize", "lblEnclosureMIMEType"})
            QCOMPARE(control<QLabel>(dialog, name)->font().bold(), enclosure);
        QVERIFY(!control<QLabel>(dialog, "lblAuthor")->font().bold());
        // The marks can also be removed on an open dialog, without changing the setting or
        // building it anew.
        dialog.MarkRequiredFields(false);
        QVERIFY(!control<QLabel>(dialog, "lblFeedItemTitle")->font().bold());
    }

    void descriptionIsShownAndStoredTrimmed()
    {
        openFeed(TFeedType::xtRSS20);
        TFeedItem entry;
        // Mixes spaces, a tab and both kinds of line break at the ends, so trimming must cover all
        // of them.
        entry.Description = " \r\n\t<p>Text</p>\n  ";
        const int index = addItem(entry);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        auto *code = control<QsciScintilla>(dialog, "CodeEditor");
        QCOMPARE(code->text(), QStringLiteral("<p>Text</p>"));
        // Filling the view must not leave it marked as edited.
        QVERIFY(!code->isModified());
        code->setText(QStringLiteral("  Hallo <b>Welt</b>\n\n"));
        dialog.SaveItem(index);
        QCOMPARE(items().Items(index).Description, "Hallo <b>Welt</b>");
    }

    void codeEditorHasItsOwnContextMenu()
    {
        openFeed(TFeedType::xtRSS20);
        TfrmItemEditor dialog(items(), feedType());
        auto *editor = control<CodeEditorView>(dialog, "CodeEditor");
        QMenu *menu = editor->contextMenu();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("CodeEditorContextMenu"));
        // Separators are recorded as "-", because they take up a place in the action list that the
        // indexes below count.
        QStringList texts;
        for (QAction *action : menu->actions()) {
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            QVERIFY(action->isEnabled());
        }
        QCOMPARE(texts, (QStringList{"Rückgängig", "-", "Ausschneiden", "Kopieren", "Einfügen",
                                     "Löschen", "-", "Alles markieren"}));
        editor->setText(QStringLiteral("abc <b>def</b>"));
        // Selects columns 0 to 4 of the first line, "abc " with its space, so deleting leaves
        // exactly "<b>def</b>".
        editor->setSelection(0, 0, 0, 4);
        menu->actions().at(5)->trigger(); // Löschen
        QCOMPARE(editor->text(), QStringLiteral("<b>def</b>"));
        // One undo step brings back the deleted text and nothing earlier.
        menu->actions().at(0)->trigger(); // Rückgängig
        QCOMPARE(editor->text(), QStringLiteral("abc <b>def</b>"));
        menu->actions().at(7)->trigger(); // Alles markieren
        QCOMPARE(editor->selectedText(), QStringLiteral("abc <b>def</b>"));
    }

    void linkButtonsActOnTheirFields()
    {
        openFeed(TFeedType::xtRSS20);
        const int index = addItem(fullItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        QStringList opened;
        // Both ways of opening a link are caught and write into the same list, so no real browser
        // starts and the result does not depend on which way is used.
        SetDesktopOpener([&opened](const QUrl &url) {
            opened.append(url.toString());
            return true;
        });
        SetBrowserLauncher([&opened](const QString &, const QStringList &arguments) {
            // The address is the last argument on the browser's command line.
            opened.append(arguments.last());
            return true;
        });
        QTest::mouseClick(control<QToolButton>(dialog, "btnOpenLink1"), Qt::LeftButton);
        QTest::mouseClick(control<QToolButton>(dialog, "BitBtn2"), Qt::LeftButton);
        QTest::mouseClick(control<QToolButton>(dialog, "BitBtn5"), Qt::LeftButton);
        // The functions hold a reference to the local list, so they must be removed before the
        // test returns.
        SetDesktopOpener({});
        SetBrowserLauncher({});
        QCOMPARE(opened, (QStringList{"https://example.com/folge12",
                                      "https://example.com/folge12#kommentare",
                                      "https://example.org/feed.xml"}));

        // The address has letters outside ASCII and must arrive in the field as it stands, not
        // percent-encoded.
        QGuiApplication::clipboard()->setText(QStringLiteral("https://example.net/ünïcode"));
        QTest::mouseClick(control<QToolButton>(dialog, "BitBtn6"), Qt::LeftButton);
        QCOMPARE(text(dialog, "editFeedItemLink"), QStringLiteral("https://example.net/ünïcode"));
        QGuiApplication::clipboard()->clear();
        // With an empty clipboard the button empties its field; the enclosure address of the
        // fixture is gone.
        QTest::mouseClick(control<QToolButton>(dialog, "BitBtn7"), Qt::LeftButton);
        QCOMPARE(text(dialog, "editEnclosureURL"), QString());
    }

    // The editor starts no program itself. It emits a signal for each button, in the order of the
    // clicks, and needs no loaded entry for that.
    void externalProgramButtonsAskForTheMainWindowsCommands()
    {
        openFeed(TFeedType::xtPodcast);
        TfrmItemEditor dialog(items(), feedType());
        QStringList calls;
        connect(&dialog, &TfrmItemEditor::externalPlayerRequested, this,
                [&calls] { calls.append(QStringLiteral("player")); });
        connect(&dialog, &TfrmItemEditor::externalRecorderRequested, this,
                [&calls] { calls.append(QStringLiteral("recorder")); });
        QTest::mouseClick(control<QToolButton>(dialog, "btnOpenExtPlayer"), Qt::LeftButton);
        QTest::mouseClick(control<QToolButton>(dialog, "btnOpenExtRecorder"), Qt::LeftButton);
        QCOMPARE(calls, (QStringList{"player", "recorder"}));
    }

    // The length is taken over just where the feed type has a duration field; for RSS 2.0 that
    // control must stay empty.
    void uploadAssistantFillsTheEnclosure_data()
    {
        QTest::addColumn<TFeedType>("type");
        QTest::addColumn<QString>("duration");
        QTest::newRow("Podcast") << TFeedType::xtPodcast << "00:00:02";
        QTest::newRow("RSS 2.0") << TFeedType::xtRSS20 << "";
    }
    void uploadAssistantFillsTheEnclosure()
    {
        QFETCH(TFeedType, type);
        QFETCH(QString, duration);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Folge 3.wav"));
        // Two seconds of samples are 32000 bytes, plus a 44-byte header: 32044. The bytes are
        // returned so that the size can be compared below.
        const QByteArray wav = writeSilentWav(path, 2);
        QVERIFY(!wav.isEmpty());
        openFeed(type);
        const int index = addItem(TFeedItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        // Captures by reference are fine here, since the click below does not return before the
        // dialog is closed and this function's locals still exist.
        whenModal([&](QWidget *modal) {
            auto *assistant = qobject_cast<UploadAssistant *>(modal);
            if (!assistant) {
                // Another dialog came up, for example a message. Closing it lets the click return,
                // and the comparisons below then report the failure instead of the test hanging.
                qobject_cast<QDialog *>(modal)->reject();
                return;
            }
            // Given without a final slash on purpose: the assistant has to add it, and it encodes
            // the space of the file name as %20.
            assistant->SetFolderUrl(QStringLiteral("https://example.com/media"));
            assistant->SetMediaFile(path);
            assistant->findChild<QPushButton *>(QStringLiteral("btnApply"))->click();
        });
        QTest::mouseClick(control<QToolButton>(dialog, "btnUploadAssistent"), Qt::LeftButton);
        QCOMPARE(text(dialog, "editEnclosureSize"), QString::number(wav.size()));
        // Systems name the WAV type differently, so just the main type is checked.
        QVERIFY(text(dialog, "editEnclosureMIMEType").startsWith(QLatin1String("audio/")));
        QCOMPARE(text(dialog, "editEnclosureURL"),
                 QStringLiteral("https://example.com/media/Folge%203.wav"));
        QCOMPARE(text(dialog, "editPodcastDuration"), duration);
    }

    // 1,5 in unit 1 is 1.5 * 1024 * 1024 = 1572864 bytes. Confirming text that is no number
    // empties the field, while cancelling keeps the 999 that was there before.
    void converterResultReplacesTheSize_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("size");
        QTest::newRow("1,5 MB") << "1,5" << 1 << true << "1572864";
        QTest::newRow("not a number empties") << "abc" << 0 << true << "";
        QTest::newRow("cancel keeps") << "7" << 0 << false << "999";
    }
    void converterResultReplacesTheSize()
    {
        QFETCH(QString, typed);
        QFETCH(int, unit);
        QFETCH(bool, confirm);
        QFETCH(QString, size);
        // Needed for the comma in "1,5" to be read as the decimal sign, whatever the system's
        // language is.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        openFeed(TFeedType::xtRSS20);
        const int index = addItem(TFeedItem());
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        setText(dialog, "editEnclosureSize", "999");
        // Runs while the click on the converter button is still waiting. A failing QVERIFY leaves
        // just this lambda, which is possible because it returns nothing.
        whenModal([=](QWidget *modal) {
            auto *calc = qobject_cast<TfrmCalc *>(modal);
            QVERIFY(calc);
            calc->SetFileSizeText(typed);
            calc->SetUnitIndex(unit);
            if (confirm)
                calc->accept();
            else
                calc->reject();
        });
        QTest::mouseClick(control<QToolButton>(dialog, "btnCalc"), Qt::LeftButton);
        QCOMPARE(text(dialog, "editEnclosureSize"), size);
        // Gives later tests the system's locale back.
        QLocale::setDefault(QLocale::system());
    }
};

// The attribute has to be set before the application exists, and the test mode before paths are
// looked up, so that the standard paths lead to test locations instead of the user's files.
int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ItemEditorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "item_editor_test.moc"
