// The formatted-text page through the real browser engine: transfers to and from the
// source page, the stored description and the tool bar following the caret.
#include "entry_test_support.h"

#include "base/message_box.h"
#include "entry/code_editor.h"
#include "entry/color_box.h"
#include "entry/dhtml_editor.h"
#include "entry/hyperlink_dialog.h"
#include "entry/item_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QWebEnginePage>

using castrel::TFeedItem;
using castrel::TFeedType;
using namespace entrytest;

// Drives the item editor with a live browser view and follows one description between the source
// page, the formatted page and the stored item. A test calls open() with a description, changes
// pages with toWysiwyg() and toCode(), and then compares code(), body() or the description that
// SaveItem() wrote. The page reports its state asynchronously: caretInto() and selectAllIn() wait
// for stateChanged, and other checks poll with QTRY macros. cleanup() drops the dialog after each
// test.
class WysiwygTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmItemEditor> m_dialog;
    // Index of the item open() added last; the tests save to it and read the stored description
    // back from it.
    int m_index = 0;

    // Looked up by object name at each call instead of being kept, so the result stays right when
    // open() replaces the dialog within a test. The dialog must exist by then.
    DhtmlEditor *editor() { return control<DhtmlEditor>(*m_dialog, "DHTMLEditor"); }
    QsciScintilla *code() { return control<QsciScintilla>(*m_dialog, "CodeEditor"); }
    QTabWidget *pages() { return control<QTabWidget>(*m_dialog, "EditorPageControl"); }

    // Starts a new feed, puts one item with this description into it and loads that item into a
    // new dialog. A dialog from an earlier call in the same test is destroyed on the way.
    void open(const QString &description)
    {
        openFeed(TFeedType::xtRSS20);
        TFeedItem entry;
        entry.Description = description.toStdString();
        m_index = addItem(entry);
        m_dialog = std::make_unique<TfrmItemEditor>(items(), feedType());
        m_dialog->LoadItem(m_index);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        // QApplication::focusWidget() gives nothing while no window of the program is active, and
        // several tests depend on it, so activation is requested and waited for.
        QApplication::setActiveWindow(m_dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    // Changing the tab is what carries the text across. Tests read the other page straight after
    // these calls, so the transfer has to be complete when they return.
    void toWysiwyg() { pages()->setCurrentWidget(control<QWidget>(*m_dialog, "tsWYSIWYG")); }
    void toCode() { pages()->setCurrentWidget(control<QWidget>(*m_dialog, "tsCode")); }

    /// Puts the caret `offset` characters into the first text of the element `selector`
    /// and waits until the tool bars have followed.
    void caretInto(const QString &selector, int offset = 1)
    {
        QSignalSpy changed(editor(), &DhtmlEditor::stateChanged);
        bool ok = false;
        // Walks down the first children to the innermost node, so "#l" ends at the text "Liste"
        // and an offset of 1 puts the caret behind the "L". The selector goes through JsString()
        // to become a quoted script string. notify() asks the page to report its state, which the
        // spy waits for.
        editor()->Evaluate(
            QStringLiteral("(function(){var n=document.querySelector(%1);"
                           "while(n.firstChild)n=n.firstChild;var r=document.createRange();"
                           "r.setStart(n,%2);r.collapse(true);var s=getSelection();"
                           "s.removeAllRanges();s.addRange(r);castrelEditor.notify();return 1;})()")
                .arg(DhtmlEditor::JsString(selector))
                .arg(offset),
            &ok, 10000);
        QVERIFY(ok);
        QVERIFY(changed.wait(10000));
        // Several notifications may be queued; take the state after the last one.
        while (changed.wait(300)) {
        }
    }

    // Selects the whole contents of the element, for commands that work on a selection rather than
    // a caret.
    void selectAllIn(const QString &selector)
    {
        QSignalSpy changed(editor(), &DhtmlEditor::stateChanged);
        bool ok = false;
        editor()->Evaluate(
            QStringLiteral("(function(){var r=document.createRange();"
                           "r.selectNodeContents(document.querySelector(%1));var s=getSelection();"
                           "s.removeAllRanges();s.addRange(r);castrelEditor.notify();return 1;})()")
                .arg(DhtmlEditor::JsString(selector)),
            &ok, 10000);
        QVERIFY(ok);
        QVERIFY(changed.wait(10000));
        // Ends after 300 ms of silence: with signals at 100 ms and 250 ms the loop runs until 550
        // ms, so the state read afterwards is the last one.
        while (changed.wait(300)) {
        }
    }

    /// Answers the hyperlink dialog once it shows; any other modal window is closed so
    /// that a failing test cannot hang.
    static void answerHyperlinkDialog(std::function<void(HyperlinkDialog *)> answer)
    {
        // Must be called before the click that opens the dialog. That click blocks in the dialog's
        // own event loop, and the timer fires there. The lambda keeps a copy of `answer`, since
        // this function has returned by then.
        QTimer::singleShot(50, [answer] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<HyperlinkDialog *>(modal))
                answer(dialog);
            else if (auto *other = qobject_cast<QDialog *>(modal))
                other->reject();
        });
    }

    // The page's present HTML including the body tags, which the source page does not show.
    QString body()
    {
        bool ok = false;
        const QString html = editor()->BodyHtml(&ok, 10000);
        // QVERIFY leaves by a plain return, which would not compile in a function with a result,
        // hence the lambda around it.
        [&] { QVERIFY(ok); }();
        return html;
    }

private slots:
    void cleanup()
    {
        // Runs after failed tests too. Prepared answers that no box used up would otherwise be
        // given to a box in a later test.
        m_dialog.reset();
        MessageBox::clearAnswers();
    }

    void sourceComesBackAsTheEnginesBodyWithoutBodyTags()
    {
        // Blanks at the start, a capital tag and a line break at the end: three things that the
        // trip through the engine is expected to normalise.
        open(QStringLiteral("  Hello <B>world</B>\n"));
        toWysiwyg();
        // Loading has to be over when the page change returns, since the user could switch back at
        // once.
        QVERIFY(!editor()->Busy());
        QVERIFY(body().startsWith(QLatin1String("<body>")));
        toCode();
        QCOMPARE(code()->text(), QStringLiteral("Hello <b>world</b>"));
        // Back and forth once more changes nothing: the text is in the engine's form.
        toWysiwyg();
        toCode();
        QCOMPARE(code()->text(), QStringLiteral("Hello <b>world</b>"));
    }

    void confirmingOnTheFormattedPageStoresTheEnginesSerialisation()
    {
        open(QStringLiteral("<p>Preis: 5&nbsp;&euro;</p><ul><li>eins</li></ul>"));
        toWysiwyg();
        // Saved with the formatted page still in front, so the text must come from the engine and
        // not from the source page.
        m_dialog->SaveItem(m_index);
        const QString stored = QString::fromStdString(items().Items(m_index).Description);
        // The no-break space stays an entity, as it could not be told from a blank in the source,
        // while &euro; becomes the character itself.
        QCOMPARE(stored, QStringLiteral("<p>Preis: 5&nbsp;€</p>\n<ul>\n<li>eins</li>\n</ul>"));
        QVERIFY(!stored.contains(QLatin1String("body")));
    }

    void largeDescriptionsSurviveTheFormattedPage()
    {
        // Beyond the 2 MB the engine takes as an inline document.
        QString large;
        const QString filler(90, u'x');
        for (int i = 0; i < 20000; ++i)
            large += QStringLiteral("<p>%1 äöü € %2</p>").arg(i).arg(filler);
        // Each paragraph has 109 bytes in UTF-8 besides its number: 7 for the tags, 12 for the
        // middle part and 90 for the filler. With 88890 digits the 20000 paragraphs come to
        // 2268890 bytes, against a limit of 2097152.
        QVERIFY(large.toUtf8().size() > 2 * 1024 * 1024);
        open(large);
        // A box about a failed load is answered rather than left waiting for a user.
        MessageBox::resetCount();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        toWysiwyg();
        QCOMPARE(MessageBox::count(), 0);
        toCode();
        // The line breaks between paragraphs are the sole difference allowed. replace() changes
        // its string in place, so it works on a copy.
        QCOMPARE(code()->text(),
                 QString(large).replace(QLatin1String("</p><p>"), QLatin1String("</p>\n<p>")));
    }

    void confirmedDialogStillGivesTheFormattedText()
    {
        open(QStringLiteral("<p>vorher</p>"));
        toWysiwyg();
        bool ok = false;
        // Changed by script and not by typing, so the dialog has to ask the page for its text
        // instead of relying on what it loaded.
        editor()->Evaluate(QStringLiteral("document.querySelector('p').textContent='nachher'; 1"),
                           &ok, 10000);
        QVERIFY(ok);
        // exec() blocks, so the click is queued first and is delivered once the dialog's event
        // loop runs.
        QTimer::singleShot(0, m_dialog.get(),
                           [this] { control<QPushButton>(*m_dialog, "btnApply")->click(); });
        QCOMPARE(m_dialog->exec(), int(QDialog::Accepted));
        // Saved after the dialog has closed: the formatted text must still be available then.
        m_dialog->SaveItem(m_index);
        QCOMPARE(QString::fromStdString(items().Items(m_index).Description),
                 QStringLiteral("<p>nachher</p>"));
    }

    void formattingTypedOnTheFormattedPageReachesTheSource()
    {
        open(QStringLiteral("<p>eins zwei</p>"));
        toWysiwyg();
        selectAllIn(QStringLiteral("p"));
        QTest::mouseClick(control<QToolButton>(*m_dialog, "btnBold"), Qt::LeftButton);
        // The command takes effect in the page some time after the click, so the body is polled.
        // The button's state comes back later still and gets its own wait.
        QTRY_VERIFY_WITH_TIMEOUT(body().contains(QLatin1String("<b>eins zwei</b>")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(control<QToolButton>(*m_dialog, "btnBold")->isChecked(), 10000);

        // "7  (36 pt)" applies size 7.
        control<QComboBox>(*m_dialog, "cbFontSize")->setCurrentIndex(6);
        QTRY_VERIFY_WITH_TIMEOUT(body().contains(QLatin1String("<font size=\"7\">")), 10000);

        control<ColorBox>(*m_dialog, "cbFontColor")->setCurrentIndex(10); // Rot
        // setCurrentIndex() does not emit activated(), which a combo box keeps for a choice made
        // by the user, so the test emits it by hand.
        emit control<ColorBox>(*m_dialog, "cbFontColor")->activated(10);
        QTRY_VERIFY_WITH_TIMEOUT(body().contains(QLatin1String("color=\"#ff0000\"")), 10000);

        toCode();
        // A loose check, because the nesting of the bold and font tags is up to the engine. The
        // stored text is then compared exactly with the source page.
        QVERIFY2(code()->text().contains(QLatin1String("<b>")), qPrintable(code()->text()));
        m_dialog->SaveItem(m_index);
        QCOMPARE(QString::fromStdString(items().Items(m_index).Description), code()->text());
    }

    void toolBarFollowsTheCaret()
    {
        // One paragraph for each case: centred with bold text, a font size, and no formatting,
        // followed by a numbered list.
        open(QStringLiteral("<p id=\"c\" style=\"text-align: center\"><b>fett</b> normal</p>"
                            "<p id=\"s\"><font size=\"3\">drei</font></p><p id=\"n\">ohne</p>"
                            "<ol><li id=\"l\">Liste</li></ol>"));
        toWysiwyg();
        auto *bold = control<QToolButton>(*m_dialog, "btnBold");
        auto *size = control<QComboBox>(*m_dialog, "cbFontSize");
        const char *aligns[] = {"btnAlignLeft", "btnAlignCenter", "btnAlignRight", "btnAlignFull"};

        caretInto(QStringLiteral("b"));
        QVERIFY(bold->isChecked());
        QVERIFY(bold->isEnabled());
        // Exactly one of the four buttons may be down, and it has to be the centred one.
        for (const char *name : aligns)
            QCOMPARE(control<QToolButton>(*m_dialog, name)->isChecked(),
                     QByteArray(name) == "btnAlignCenter");
        // -1 leaves the box empty, for text that has no font size of its own.
        QCOMPARE(size->currentIndex(), -1);

        caretInto(QStringLiteral("#s font"));
        QVERIFY(!bold->isChecked());
        // Size 3 is the third entry, so its index is 2.
        QCOMPARE(size->currentIndex(), 2);
        QCOMPARE(size->currentText(), QStringLiteral("3  (12 pt)"));
        QVERIFY(!control<QToolButton>(*m_dialog, "btnAlignCenter")->isChecked());

        // Plain text after formatted text: the size shown for the previous paragraph has to go
        // away again.
        caretInto(QStringLiteral("#n"));
        QCOMPARE(size->currentIndex(), -1);
        QVERIFY(!control<QToolButton>(*m_dialog, "btnNumbering")->isChecked());

        caretInto(QStringLiteral("#l"));
        QVERIFY(control<QToolButton>(*m_dialog, "btnNumbering")->isChecked());
        QVERIFY(!control<QToolButton>(*m_dialog, "btnBullets")->isChecked());
    }

    void switchingPutsTheFocusIntoTheText()
    {
        open(QStringLiteral("<p>Text</p>"));
        toWysiwyg();
        // The engine's view puts the focus on a child widget of its own, so a descendant of the
        // editor counts as well.
        auto inEditor = [this] {
            QWidget *focus = QApplication::focusWidget();
            return focus && (focus == editor() || editor()->isAncestorOf(focus));
        };
        QTRY_VERIFY_WITH_TIMEOUT(inEditor(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(control<QToolButton>(*m_dialog, "btnBold")->isEnabled(), 10000);
        // The page itself has the focus and a caret in the text.
        auto caretInText = [this] {
            bool ok = false;
            // Focus on the widget does not mean that the document has it, so the page is asked
            // too. A script that failed counts as "not yet" and is tried again.
            return editor()
                       ->Evaluate(
                           QStringLiteral("document.hasFocus() && getSelection().rangeCount > 0"
                                          " && document.body.contains(getSelection().anchorNode)"),
                           &ok, 10000)
                       .toBool() &&
                   ok;
        };
        QTRY_VERIFY_WITH_TIMEOUT(caretInText(), 10000);
        QTest::qWait(1000); // the engine takes keys a moment after it has the focus
        // Sent to the widget that has the focus, since the editor around it does not take the keys
        // itself.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Neu "));
        QTRY_VERIFY2_WITH_TIMEOUT(body().contains(QLatin1String("Neu")), qPrintable(body()), 10000);
    }

    void newParagraphsAndTheFontAreThoseOfADescription()
    {
        // With an empty description there is no paragraph to continue, so the page has to bring
        // its own rule for new ones.
        open(QString());
        toWysiwyg();
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() &&
                                     editor()->isAncestorOf(QApplication::focusWidget()),
                                 10000);
        QWidget *surface = QApplication::focusWidget();
        QTest::qWait(1000); // the engine takes keys a moment after it has the focus
        QTest::keyClicks(surface, QStringLiteral("eins"));
        QTest::keyClick(surface, Qt::Key_Return);
        QTest::keyClicks(surface, QStringLiteral("zwei"));
        QTRY_VERIFY_WITH_TIMEOUT(body().contains(QLatin1String("zwei")), 10000);
        // Browsers of this family make a <div> on Return unless told otherwise, and a description
        // should have paragraphs.
        QVERIFY2(body().contains(QLatin1String("<p>zwei</p>")), qPrintable(body()));
        QVERIFY2(!body().contains(QLatin1String("<div")), qPrintable(body()));
        bool ok = false;
        const QString family =
            editor()
                ->Evaluate(QStringLiteral("getComputedStyle(document.body).fontFamily"), &ok, 10000)
                .toString();
        QVERIFY(ok);
        QVERIFY2(family.contains(QApplication::font().family()), qPrintable(family));
    }

    void blockElementsComeBackOneALine()
    {
        // A break inside a paragraph, neighbouring paragraphs, a list with entries, and a <pre>,
        // whose own line break and blank are content and must come back untouched.
        open(QStringLiteral("<p>eins<br>zwei</p><p>drei</p><ul><li>a</li><li>b</li></ul>"
                            "<pre>x\n y</pre>"));
        toWysiwyg();
        toCode();
        QCOMPARE(code()->text(),
                 QStringLiteral("<p>eins<br>\nzwei</p>\n<p>drei</p>\n<ul>\n<li>a</li>\n"
                                "<li>b</li>\n</ul>\n<pre>x\n y</pre>"));
        // What the page shows is unchanged by the line breaks.
        toWysiwyg();
        toCode();
        // If the added breaks were taken for content, the second trip would add more of them, and
        // the text would grow at each change of page.
        QCOMPARE(code()->text(),
                 QStringLiteral("<p>eins<br>\nzwei</p>\n<p>drei</p>\n<ul>\n<li>a</li>\n"
                                "<li>b</li>\n</ul>\n<pre>x\n y</pre>"));
    }

    void listsMadeInAParagraphStandOnTheirOwn()
    {
        open(QStringLiteral("<p>vor</p>"));
        toWysiwyg();
        // The engine's own list command on a paragraph's line, then the shape it may leave:
        // a list inside a paragraph.
        bool ok = false;
        // The nested list is built with DOM calls because it could not be loaded as source: an
        // HTML parser closes an open <p> as soon as it meets <ul>.
        editor()->Evaluate(
            QStringLiteral("(function(){var p=document.querySelector('p');"
                           "var r=document.createRange();r.selectNodeContents(p);"
                           "var s=getSelection();s.removeAllRanges();s.addRange(r);"
                           "document.execCommand('insertUnorderedList');"
                           "var q=document.createElement('p');q.className='x';"
                           "q.appendChild(document.createTextNode('davor'));"
                           "var ul=document.createElement('ul');ul.innerHTML='<li>eins</li>';"
                           "q.appendChild(ul);q.appendChild(document.createTextNode('danach'));"
                           "document.body.appendChild(q);return 1;})()"),
            &ok, 10000);
        QVERIFY(ok);
        toCode();
        const QString source = code()->text();
        QVERIFY2(!source.contains(QRegularExpression(QStringLiteral("<p[^>]*>\\s*<[uo]l"))),
                 qPrintable(source));
        // The paragraph is split around the list: "davor" and "danach" each get a <p>, and both
        // keep the class of the original.
        QVERIFY2(source.endsWith(QStringLiteral("<p class=\"x\">davor</p>\n<ul>\n<li>eins</li>\n"
                                                "</ul>\n<p class=\"x\">danach</p>")),
                 qPrintable(source));
        // Where the engine puts the list it made itself is left open; its text has to be there as
        // an entry.
        QVERIFY2(source.contains(QLatin1String("<li>vor</li>")), qPrintable(source));
    }

    void aBlankTypedBeforeALinkStaysABlank()
    {
        open(QStringLiteral("<p>Text</p>"));
        toWysiwyg();
        bool ok = false;
        // The caret goes behind "Text" and the typed words end in a blank. An editing engine
        // writes such a blank at the end of a line as a no-break space, which has to be a plain
        // one again once the link follows. Nothing is selected, so the link shows its own address.
        editor()->Evaluate(
            QStringLiteral("(function(){var p=document.querySelector('p');"
                           "var r=document.createRange();r.selectNodeContents(p);r.collapse(false);"
                           "var s=getSelection();s.removeAllRanges();s.addRange(r);"
                           "document.execCommand('insertText',false,' mehr unter ');"
                           "castrelEditor.setLink('https://example.org/');return 1;})()"),
            &ok, 10000);
        QVERIFY(ok);
        toCode();
        QCOMPARE(code()->text(),
                 QStringLiteral("<p>Text mehr unter <a href=\"https://example.org/\">"
                                "https://example.org/</a></p>"));
        // A no-break space written on purpose inside a text stays.
        open(QStringLiteral("<p>5&nbsp;km und <b>fett</b>&nbsp;und</p>"));
        toWysiwyg();
        toCode();
        // Between "5" and "km" the no-break space stands inside one text and stays. The one right
        // after </b> begins a new text and becomes a blank.
        QCOMPARE(code()->text(), QStringLiteral("<p>5&nbsp;km und <b>fett</b> und</p>"));
    }

    void theDialogStaysWhereItIsWhenTheFormattedPageFirstShows()
    {
        open(QStringLiteral("<p>Text</p>"));
        // Kept for comparison alone and not followed later, so it would do no harm if that window
        // had been destroyed.
        const QWindow *before = m_dialog->windowHandle();
        const QPoint position = m_dialog->pos();
        toWysiwyg();
        // The focus proxy appears with the engine's view, so from here on the view exists; the
        // short wait gives a window manager time to move the dialog.
        QTRY_VERIFY_WITH_TIMEOUT(editor()->focusProxy(), 10000);
        QTest::qWait(200);
        // The window is not made anew for the engine's view (a window manager would place
        // the new one 22 pixels lower, by its title bar).
        QCOMPARE(m_dialog->windowHandle(), before);
        QCOMPARE(m_dialog->pos(), position);
    }

    void toolBarIsReadyRightAfterSwitching()
    {
        open(QStringLiteral("<p>Text</p>"));
        toWysiwyg();
        // No caret is placed here: the page has to report its first state unasked, or the tool bar
        // would stay disabled until the user clicked.
        QTRY_VERIFY_WITH_TIMEOUT(control<QToolButton>(*m_dialog, "btnBold")->isEnabled(), 10000);
        QVERIFY(control<QToolButton>(*m_dialog, "btnHyperlink")->isEnabled());
    }

    void typingAFontNameIsNotUndoneByTheCaretState()
    {
        open(QStringLiteral("<p id=\"p\">Text</p>"));
        toWysiwyg();
        selectAllIn(QStringLiteral("#p"));
        auto *fonts = control<QComboBox>(*m_dialog, "cbFonts");
        fonts->setFocus();
        fonts->lineEdit()->selectAll();
        // Typing into the box can bring state reports from the page, and these must not overwrite
        // a half-typed name with the font at the caret.
        QTest::keyClicks(fonts, QStringLiteral("Xyz"));
        QTest::qWait(500);
        QCOMPARE(fonts->currentText(), QStringLiteral("Xyz"));
        // No Return was sent, so typing alone has to apply the font.
        QTRY_VERIFY_WITH_TIMEOUT(body().contains(QLatin1String("face=\"Xyz\"")), 10000);
    }

    void contextMenuOffersEditingOnly()
    {
        open(QStringLiteral("<p>Kontext</p>"));
        toWysiwyg();
        selectAllIn(QStringLiteral("p"));
        // Mouse events have to go to the engine's inner widget, which the focus proxy names; the
        // editor stands in if there is none.
        QWidget *surface = editor()->focusProxy() ? editor()->focusProxy() : editor();
        const QPoint inText(30, 15);
        QTest::mousePress(surface, Qt::RightButton, {}, inText);
        QTest::mouseRelease(surface, Qt::RightButton, {}, inText);
        QMenu *menu = nullptr;
        // The assignment is part of the condition: it is repeated at each try, and `menu` is set
        // once a popup is open.
        QTRY_VERIFY_WITH_TIMEOUT(
            (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr, 10000);
        // The list is taken before closing because the menu may not outlive that. The entries
        // compared below belong to the page, not to the menu.
        QList<QAction *> actions = menu->actions();
        menu->close();
        QVERIFY(actions.contains(editor()->pageAction(QWebEnginePage::Copy)));
        QVERIFY(actions.contains(editor()->pageAction(QWebEnginePage::Paste)));
        QVERIFY(!actions.contains(editor()->pageAction(QWebEnginePage::Reload)));
        QVERIFY(!actions.contains(editor()->pageAction(QWebEnginePage::Back)));
        QVERIFY(!actions.contains(editor()->pageAction(QWebEnginePage::ViewSource)));
    }

    void hyperlinkDialogSetsAndRemovesLinks()
    {
        open(QStringLiteral("<p id=\"p\">Seite</p>"));
        toWysiwyg();
        selectAllIn(QStringLiteral("#p"));
        // The "&" in the address is the point here: the body has to contain it as &amp; while
        // CurrentLink() gives it back plain.
        answerHyperlinkDialog([](HyperlinkDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("editAddress"))
                ->setText(QStringLiteral("https://example.com/a?b=1&c=2"));
            dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        });
        QTest::mouseClick(control<QToolButton>(*m_dialog, "btnHyperlink"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(body().contains(QLatin1String(
                                     "<a href=\"https://example.com/a?b=1&amp;c=2\">Seite</a>")),
                                 10000);

        // Caret between "Se" and "ite", with nothing selected: the link has to be found, and later
        // removed, from the caret alone.
        caretInto(QStringLiteral("a"), 2);
        QCOMPARE(editor()->CurrentLink(), QStringLiteral("https://example.com/a?b=1&c=2"));
        QString offered;
        // Capturing `offered` by reference works because the click below returns after the dialog
        // has closed, with the variable still in scope.
        answerHyperlinkDialog([&offered](HyperlinkDialog *dialog) {
            offered = dialog->Address();
            dialog->findChild<QPushButton *>(QStringLiteral("btnRemoveLink"))->click();
        });
        QTest::mouseClick(control<QToolButton>(*m_dialog, "btnHyperlink"), Qt::LeftButton);
        QCOMPARE(offered, QStringLiteral("https://example.com/a?b=1&c=2"));
        QTRY_VERIFY_WITH_TIMEOUT(!body().contains(QLatin1String("<a ")), 10000);
        QVERIFY(body().contains(QLatin1String("Seite")));
    }

    void fontListIsSortedWithoutRegardToCase()
    {
        open(QString());
        auto *fonts = control<QComboBox>(*m_dialog, "cbFonts");
        QVERIFY(fonts->count() > 0);
        // Comparing neighbours is enough to show the whole order; <= 0 also lets names pass that
        // differ in case alone.
        for (int i = 1; i < fonts->count(); ++i)
            QVERIFY2(fonts->itemText(i - 1).compare(fonts->itemText(i), Qt::CaseInsensitive) <= 0,
                     qPrintable(fonts->itemText(i)));
        auto *size = control<QComboBox>(*m_dialog, "cbFontSize");
        QStringList sizes;
        for (int i = 0; i < size->count(); ++i)
            sizes.append(size->itemText(i));
        // The extra parentheses keep the macro from taking the commas between the braces as
        // separators of its arguments.
        QCOMPARE(sizes, (QStringList{"1  (  8 pt)", "2  (10 pt)", "3  (12 pt)", "4  (14 pt)",
                                     "5  (18 pt)", "6  (24 pt)", "7  (36 pt)"}));
        QCOMPARE(size->currentIndex(), -1);
    }
};

// Written out instead of QTEST_MAIN because two settings have to be made before the application
// object exists.
int main(int argc, char **argv)
{
    // The browser engine needs shared OpenGL contexts, and the attribute has no effect once the
    // application has been created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Moves the standard folders to test locations, away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    WysiwygTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wysiwyg_test.moc"
