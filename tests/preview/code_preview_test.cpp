// The code preview dialog: code text, stylesheet label and list, write protection, the
// context menu, OK, the stylesheet rendering in the real web engine and the HTML export.
#include "base/message_box.h"
#include "preview/code_preview.h"
#include "preview/code_view.h"
#include "preview/elided_label.h"
#include "preview/preview_page.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <fstream>
#include <sstream>

namespace {

// Binary mode keeps the line ends as they are on disk, which the comparisons of saved text depend
// on. A file that cannot be opened gives an empty string.
std::string readFile(const QString &path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

QString podcastFixture()
{
    // The source directory is compiled in, so the tests find the fixture from whatever directory
    // they are started in.
    return QStringLiteral(CASTREL_SOURCE_DIR "/tests/preview/data/podcast.xml");
}

// The XML that saving writes, as the feed tools hand it over.
std::string savedXml(const std::string &input)
{
    castrel::TFeedParser parser;
    // The first document of a new parser lands in slot 0; any other result means the input was
    // refused, and the caller sees an empty string.
    if (parser.OpenData(input) != 0)
        return {};
    return parser.Items(0).SaveToString();
}

// Lets the parser write the stylesheet instruction itself, so the dialog gets it in the form that
// saving produces. The input must be a feed that opens, since slot 0 is used directly.
std::string withStyleSheet(const std::string &input, const std::string &styleSheet)
{
    castrel::TFeedParser parser;
    parser.OpenData(input);
    parser.Items(0).FeedInfos().StyleSheet = styleSheet;
    return parser.Items(0).SaveToString();
}

// Turns the engine's asynchronous answer into a return value: the callback stores it, and qWaitFor
// keeps the event loop running until then or for at most 20 seconds. On a timeout the result is an
// invalid QVariant, which converts to an empty string, 0 or false.
QVariant evaluate(QWebEngineView *view, const QString &script)
{
    QVariant result;
    bool done = false;
    // The application world sees the same document as the page but has its own script variables,
    // so the queries and the scripts of the page do not get in each other's way.
    view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                [&](const QVariant &value) {
                                    result = value;
                                    done = true;
                                });
    if (!QTest::qWaitFor([&] { return done; }, 20000))
        return {};
    return result;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the one named without it. The helpers above the slots find the dialog's
// parts by object name, so renaming a widget breaks the tests at run time and not when they are
// compiled.
class CodePreviewTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so all tests write to the same preview path. That works
    // because each dialog deletes its preview file when it is destroyed.
    QTemporaryDir m_temp;

    QString previewPath() const { return m_temp.filePath(QStringLiteral("kvt_preview.xml")); }

    // Writes the preview file as the feed tools do and fills the dialog.
    void open(TfrmCodePreview &dialog, const std::string &xml, bool stylesheetPage = false,
              const QString &feedFileName = {})
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the dialog is told its path.
        std::ofstream(previewPath().toStdString(), std::ios::binary) << xml;
        dialog.showFeed(xml, previewPath(), stylesheetPage, feedFileName);
    }

    QWebEngineView *browser(TfrmCodePreview &dialog)
    {
        // Gives a null pointer when there is no child of this type and name.
        return dialog.findChild<QWebEngineView *>(QStringLiteral("PreviewBrowser"));
    }

    // Chooses a list entry and presses "Anzeigen"; true once the engine has loaded it.
    bool showStyleSheet(TfrmCodePreview &dialog, const QString &entry)
    {
        auto *list = dialog.findChild<QComboBox *>(QStringLiteral("cbStylesheet"));
        const int index = list->findText(entry);
        // An entry missing from the list makes the helper return false, so the caller's QVERIFY
        // fails instead of the previous selection being rendered.
        if (index < 0)
            return false;
        list->setCurrentIndex(index);
        // The spy has to exist before the click, or a load that finishes early would be missed and
        // the wait would run into its 30 seconds.
        QSignalSpy loaded(browser(dialog), &QWebEngineView::loadFinished);
        dialog.findChild<QPushButton *>(QStringLiteral("btnShowStyleSheet"))->click();
        // loadFinished is also sent for a failed load; its one argument tells whether it
        // succeeded.
        return loaded.wait(30000) && loaded.last().at(0).toBool();
    }

private slots:
    void initTestCase()
    {
        // When a check fails in initTestCase, Qt Test skips the remaining tests, which could not
        // write a preview file without this folder.
        QVERIFY(m_temp.isValid());
        MessageBox::clearAnswers();
    }

    void codeText_data()
    {
        // The column types must be exactly those named in QFETCH. The rows fix three rules: LF, CR
        // and CR LF all become CR LF, a missing final break is added, and an empty text stays
        // empty instead of turning into one blank line.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LF") << QByteArray("<a>\n<b/>\n</a>\n") << "<a>\r\n<b/>\r\n</a>\r\n";
        QTest::newRow("no final break") << QByteArray("<a>\n</a>") << "<a>\r\n</a>\r\n";
        QTest::newRow("CR LF kept") << QByteArray("<a>\r\n</a>\r\n") << "<a>\r\n</a>\r\n";
        // Contains one CR and no final break, so the result has two breaks: one converted and one
        // added.
        QTest::newRow("lone CR") << QByteArray("<a>\r</a>") << "<a>\r\n</a>\r\n";
        QTest::newRow("empty line kept") << QByteArray("a\n\nb\n") << "a\r\n\r\nb\r\n";
        QTest::newRow("UTF-8") << QByteArray("<t>Grüße €</t>\n")
                               << QStringLiteral("<t>Grüße €</t>\r\n");
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void codeText()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, expected);
        QCOMPARE(TfrmCodePreview::codeText(xml.toStdString()), expected);
    }

    void codeViewShowsTheSavedXmlUnmodified()
    {
        TfrmCodePreview dialog;
        const std::string xml = savedXml(readFile(podcastFixture()));
        QVERIFY(!xml.empty());
        open(dialog, xml);
        auto *code = dialog.findChild<CodeView *>(QStringLiteral("pmemoCode"));
        const QString text = code->text();
        QCOMPARE(text, TfrmCodePreview::codeText(xml));
        QVERIFY(text.endsWith(QStringLiteral("</rss>\r\n")));
        // Equal counts mean that each line feed belongs to a CR LF pair.
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
        // Filling the editor must not count as an edit, because OK shows a message when the code
        // is modified.
        QVERIFY(!code->isModified());
        QVERIFY(code->isReadOnly());
    }

    void styleSheetReference_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QString>("feedFile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("web address") << "http://example.org/s.xsl"
                                     << "/feeds/news.xml"
                                     << "http://example.org/s.xsl";
        // A web address passes through untouched, even with a space in it. The absolute path below
        // is turned into a file address, and there the space becomes %20.
        QTest::newRow("https") << "https://example.org/a b.xsl"
                               << ""
                               << "https://example.org/a b.xsl";
        QTest::newRow("file address") << "file:///srv/s.xsl"
                                      << ""
                                      << "file:///srv/s.xsl";
        QTest::newRow("absolute path") << "/srv/my style.xsl"
                                       << ""
                                       << "file:///srv/my%20style.xsl";
        // A relative name is looked up from the feed's folder, not from that of the preview file:
        // /feeds/news.xml and style/feed.xsl give /feeds/style/feed.xsl.
        QTest::newRow("relative to the feed") << "style/feed.xsl"
                                              << "/feeds/news.xml"
                                              << "file:///feeds/style/feed.xsl";
        // Without a feed file there is no folder to start from, so the name stays as it is.
        QTest::newRow("relative, feed unsaved") << "style.xsl"
                                                << ""
                                                << "style.xsl";
        // An empty name must stay empty; joined with the feed's folder it would become the address
        // of a directory.
        QTest::newRow("empty") << ""
                               << "/feeds/news.xml"
                               << "";
    }

    void styleSheetReference()
    {
        QFETCH(QString, styleSheet);
        QFETCH(QString, feedFile);
        QFETCH(QString, expected);
        QCOMPARE(TfrmCodePreview::styleSheetReference(styleSheet, feedFile), expected);
    }

    void templateListing()
    {
        QTemporaryDir dir;
        // Two real templates, one file of another type and one with .xsl in the middle of its
        // name. Empty files will do, since the listing goes by name.
        for (const char *name : {"news.xsl", "Alpha.xsl", "readme.txt", "old.xsl.bak"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A folder whose name ends in .xsl must not be offered as a template.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.xsl")));
        QCOMPARE(TfrmCodePreview::templateNames(dir.path()), QStringList({"Alpha", "news"}));
        QCOMPARE(TfrmCodePreview::templateNames(dir.filePath(QStringLiteral("missing"))),
                 QStringList());

        TfrmCodePreview dialog;
        dialog.setTemplatesDir(dir.path());
        auto *list = dialog.findChild<QComboBox *>(QStringLiteral("cbStylesheet"));
        // "Standard" always comes first, followed by the two templates.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QStringLiteral("Standard"));
        QCOMPARE(list->itemText(2), QStringLiteral("news"));
        QCOMPARE(list->currentIndex(), 0);

        dialog.setTemplatesDir(dir.filePath(QStringLiteral("missing")));
        // Changing the folder rebuilds the list instead of adding to it, and a folder that does
        // not exist leaves "Standard" alone.
        QCOMPARE(list->count(), 1);
    }

    void shippedTemplatesAreListed()
    {
        TfrmCodePreview dialog;
        // The default folder lies beside the program and ends in a slash.
        QCOMPARE(dialog.templatesDir(), QStringLiteral(CASTREL_BIN_DIR "/Templates/"));
        QVERIFY(TfrmCodePreview::templateNames(dialog.templatesDir()).size() >= 2);
    }

    void styleSheetLabel()
    {
        QTemporaryDir templates;
        // Uses a shipped template under another name, so the engine has a working stylesheet to
        // load and the list shows an entry that can only come from this folder.
        QFile(QStringLiteral(CASTREL_BIN_DIR "/Templates/Klassisch.xsl"))
            .copy(templates.filePath(QStringLiteral("news.xsl")));
        const std::string plain = savedXml(readFile(podcastFixture()));

        {
            // Each block has its own dialog, whose end also removes the preview file, so one block
            // cannot find what another has written.
            TfrmCodePreview dialog;
            dialog.setTemplatesDir(templates.path());
            open(dialog, plain);
            auto *label = dialog.findChild<ElidedLabel *>(QStringLiteral("lblStyleSheetFileName"));
            QCOMPARE(label->text(), QStringLiteral("Standard"));
            QCOMPARE(label->toolTip(), QStringLiteral("Standard"));
            QVERIFY(dialog.feedStyleSheet().isEmpty());

            // a template: its path in the label, its file address in the preview file
            QVERIFY(showStyleSheet(dialog, QStringLiteral("news")));
            const QString path = templates.path() + QStringLiteral("/news.xsl");
            QCOMPARE(label->text(), path);
            QCOMPARE(label->toolTip(), path);
            const std::string written = readFile(previewPath());
            // The label shows the plain path, while the instruction needs it as a file address.
            // The search text stops before the closing quote and leaves the rest of the
            // instruction open.
            QVERIFY(written.find("<?xml-stylesheet href=\"" +
                                 QUrl::fromLocalFile(path).toString().toStdString()) !=
                    std::string::npos);

            // back to "Standard" on a feed without stylesheet: no instruction at all
            QVERIFY(showStyleSheet(dialog, QStringLiteral("Standard")));
            QCOMPARE(label->text(), QStringLiteral("Standard"));
            QVERIFY(readFile(previewPath()).find("xml-stylesheet") == std::string::npos);
        }
        {
            TfrmCodePreview dialog;
            // The feed's name is passed along so that the relative stylesheet can be resolved; the
            // preview file lies in a different folder.
            open(dialog, withStyleSheet(plain, "style.xsl"), false,
                 QStringLiteral("/feeds/news.xml"));
            auto *label = dialog.findChild<ElidedLabel *>(QStringLiteral("lblStyleSheetFileName"));
            QCOMPARE(label->text(), QStringLiteral("style.xsl"));
            QCOMPARE(dialog.feedStyleSheet(), QStringLiteral("style.xsl"));
            // For a feed with a stylesheet of its own, "Standard" means that stylesheet. The label
            // keeps the name as the feed has it, and the preview file gets the resolved address.
            QVERIFY(showStyleSheet(dialog, QStringLiteral("Standard")));
            QCOMPARE(label->text(), QStringLiteral("style.xsl"));
            QVERIFY(readFile(previewPath()).find("href=\"file:///feeds/style.xsl\"") !=
                    std::string::npos);
        }
        {
            TfrmCodePreview dialog;
            // Port 1 normally has no server, so no copy can be fetched. The preview file is
            // expected to go on naming the web address, and the page must still load.
            open(dialog, withStyleSheet(plain, "http://127.0.0.1:1/feed.xsl"));
            QVERIFY(showStyleSheet(dialog, QStringLiteral("Standard")));
            QVERIFY(readFile(previewPath()).find("href=\"http://127.0.0.1:1/feed.xsl\"") !=
                    std::string::npos);
        }
    }

    // The view loads no stylesheet from the web into the local preview file; the dialog
    // fetches it, once the stylesheet page is shown, and renders through the copy.
    void styleSheetFromTheWebIsFetched()
    {
        QFile xsl(QStringLiteral(CASTREL_BIN_DIR "/Templates/Klassisch.xsl"));
        QVERIFY(xsl.open(QIODevice::ReadOnly));
        const QByteArray body = xsl.readAll();
        QTcpServer server;
        // Without a port number the system picks a free one, which serverPort() supplies for the
        // address below.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int requests = 0;
        // Server and dialog share one thread: requests are answered from the event loop that runs
        // while the test waits. A blocking call in place of those waits would leave the request
        // unanswered.
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
                // The blank line ends the request's headers; until it is seen there is nothing to
                // answer.
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                ++requests;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xsl\r\nConnection: "
                              "close\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
        const std::string url =
            "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/feed.xsl";
        // The dialog puts the fetched copy in the preview file's folder, under a name derived from
        // that file's.
        const QString copy = m_temp.filePath(QStringLiteral("kvt_preview_stylesheet.xsl"));
        {
            TfrmCodePreview dialog;
            open(dialog, withStyleSheet(savedXml(readFile(podcastFixture())), url), false);
            QCOMPARE(requests, 0); // nothing fetched for the code page
            QSignalSpy loaded(browser(dialog), &QWebEngineView::loadFinished);
            // Switching to the stylesheet page is what starts the fetch, and loadFinished then
            // comes from rendering through the copy.
            dialog.findChild<QTabWidget *>(QStringLiteral("ViewPageControl"))->setCurrentIndex(1);
            QVERIFY(loaded.wait(30000));
            QCOMPARE(requests, 1);
            QVERIFY(QFile::exists(copy));
            QCOMPARE(
                dialog.findChild<ElidedLabel *>(QStringLiteral("lblStyleSheetFileName"))->text(),
                QString::fromStdString(url));
            // One h1 proves that the stylesheet was applied, as the bare XML tree has none.
            QCOMPARE(
                evaluate(browser(dialog), QStringLiteral("document.querySelectorAll('h1').length"))
                    .toInt(),
                1);
            // "Anzeigen" on "Standard" uses the copy already fetched
            QVERIFY(showStyleSheet(dialog, QStringLiteral("Standard")));
            QCOMPARE(requests, 1);
            QCOMPARE(evaluate(browser(dialog), QStringLiteral("document.title")).toString(),
                     QStringLiteral("Werkstattfunk"));
        }
        // The copy has to go together with the dialog, just as the preview file does.
        QVERIFY(!QFile::exists(copy));
    }

    void pageAndWriteProtectionButton()
    {
        TfrmCodePreview dialog;
        open(dialog, savedXml(readFile(podcastFixture())), true);
        auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("ViewPageControl"));
        auto *proof = dialog.findChild<QPushButton *>(QStringLiteral("btnCodeProof"));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("BrowserTabSheet"));
        // The dialog is never shown here, so isVisible() would be false for all its widgets.
        // isHidden() tells whether the button itself was hidden.
        QVERIFY(proof->isHidden());
        pages->setCurrentIndex(0);
        QVERIFY(!proof->isHidden());
        pages->setCurrentIndex(1);
        QVERIFY(proof->isHidden());

        TfrmCodePreview codeFirst;
        open(codeFirst, savedXml(readFile(podcastFixture())), false);
        QCOMPARE(codeFirst.findChild<QTabWidget *>(QStringLiteral("ViewPageControl"))
                     ->currentWidget()
                     ->objectName(),
                 QStringLiteral("CodeTabSheet"));
        QVERIFY(!codeFirst.findChild<QPushButton *>(QStringLiteral("btnCodeProof"))->isHidden());
    }

    void writeProtectionAndContextMenu()
    {
        TfrmCodePreview dialog;
        open(dialog, savedXml(readFile(podcastFixture())));
        // The menu and the key presses below need a dialog that is on screen.
        dialog.show();
        auto *code = dialog.findChild<CodeView *>(QStringLiteral("pmemoCode"));
        auto *proof = dialog.findChild<QPushButton *>(QStringLiteral("btnCodeProof"));
        auto *menu = dialog.findChild<QMenu *>(QStringLiteral("CodeEditorContextMenu"));
        QVERIFY(menu);
        QStringList items;
        // Separators have no text and are written as "-", so the comparison covers the grouping as
        // well as the order.
        for (QAction *action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, QStringList({"Rückgängig", "-", "Ausschneiden", "Kopieren", "Einfügen",
                                     "Löschen", "-", "Alles markieren"}));
        // Sends the signal that Qt emits before a menu opens, so the actions are brought up to
        // date without opening it. Object names are returned because they do not depend on the
        // displayed language.
        auto enabledItems = [menu] {
            emit menu->aboutToShow();
            QStringList enabled;
            for (QAction *action : menu->actions())
                if (!action->isSeparator() && action->isEnabled())
                    enabled << action->objectName();
            return enabled;
        };

        // a right click in the text opens this menu, not the control's own
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                                code->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(code->viewport(), &click);
        QTRY_VERIFY(menu->isVisible());
        // An open popup takes the keyboard input, so it has to be closed before keys are sent to
        // the editor.
        menu->hide();

        QVERIFY(proof->isChecked());
        QCOMPARE(enabledItems(), QStringList({"miCopy", "miSelectAll"}));
        code->setFocus();
        // The keys go to the viewport as a user's would; under write protection they must leave
        // the text unmodified.
        QTest::keyClicks(code->viewport(), QStringLiteral("xyz"));
        QVERIFY(!code->isModified());

        // releasing asks first; No keeps the protection
        MessageBox::resetCount();
        // The answer has to be in place before the click, because the question is asked while
        // click() is still running.
        MessageBox::setNextAnswer(QMessageBox::No);
        proof->click();
        QCOMPARE(MessageBox::count(), 1);
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Warning);
        QVERIFY(MessageBox::lastText().startsWith(
            QStringLiteral("Nur Experten sollten den Schreibschutz")));
        // click() toggles the checkable button by itself, so after No the dialog has to press it
        // in again. Button and editor must agree on the protection.
        QVERIFY(proof->isChecked());
        QVERIFY(code->isReadOnly());

        MessageBox::setNextAnswer(QMessageBox::Yes);
        proof->click();
        QVERIFY(!proof->isChecked());
        QVERIFY(!code->isReadOnly());
        // With the protection released, every entry of the menu is available; before it was just
        // copying and selecting.
        QCOMPARE(enabledItems(),
                 QStringList({"miUndo", "miCut", "miCopy", "miPaste", "miDelete", "miSelectAll"}));
        code->setCursorPosition(0, 0);
        QTest::keyClicks(code->viewport(), QStringLiteral("x"));
        QVERIFY(code->isModified());

        // pressing again protects without a question
        MessageBox::resetCount();
        proof->click();
        // Protecting again concerns further typing only. The "x" stays in the text, and the test
        // does not ask for it to be undone.
        QVERIFY(code->isReadOnly());
        QCOMPARE(MessageBox::count(), 0);
        QCOMPARE(enabledItems(), QStringList({"miCopy", "miSelectAll"}));
    }

    void okTellsAboutEditedCode()
    {
        {
            TfrmCodePreview dialog;
            open(dialog, savedXml(readFile(podcastFixture())));
            MessageBox::resetCount();
            dialog.findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
            // Unedited code closes the dialog without a message.
            QCOMPARE(MessageBox::count(), 0);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        {
            TfrmCodePreview dialog;
            open(dialog, savedXml(readFile(podcastFixture())));
            auto *code = dialog.findChild<CodeView *>(QStringLiteral("pmemoCode"));
            // Lifts the protection on the editor itself, past the button, so its warning need not
            // be answered here.
            code->setReadOnly(false);
            code->insert(QStringLiteral("<!-- -->"));
            QVERIFY(code->isModified());
            MessageBox::resetCount();
            MessageBox::setNextAnswer(QMessageBox::Ok);
            dialog.findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
            QCOMPARE(MessageBox::count(), 1);
            QCOMPARE(MessageBox::lastIcon(), QMessageBox::Information);
            QCOMPARE(MessageBox::lastText(),
                     QStringLiteral("Ihr Feed muss nun zuerst abgespeichert werden und danach neu "
                                    "geöffnet werden"));
            // The message informs and does not hold the dialog back: the result is Accepted, as
            // without an edit.
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
    }

    void previewFileDeletedWithTheDialog()
    {
        {
            // The inner scope ends the dialog's life before the second check, as it is the
            // destructor that removes the file.
            TfrmCodePreview dialog;
            open(dialog, savedXml(readFile(podcastFixture())));
            QVERIFY(QFile::exists(previewPath()));
        }
        QVERIFY(!QFile::exists(previewPath()));
    }

    // Every shipped template turns each feed type into a German page: channel title as
    // heading, entries with date, description markup as markup, the enclosure as a link.
    void rendersThroughEveryTemplate_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<int>("type");
        // The names come from the folder, so a template added there is tested without a change
        // here. With two templates and four feed types this gives eight rows.
        const QStringList names =
            TfrmCodePreview::templateNames(QStringLiteral(CASTREL_BIN_DIR "/Templates"));
        for (const QString &name : names)
            for (int type : {0, 1, 2, 3})
                QTest::newRow(qPrintable(
                    name + QLatin1Char('/') +
                    QString::fromStdString(castrel::StrFeedType(castrel::TFeedType(type)))))
                    << name << type;
    }

    void rendersThroughEveryTemplate()
    {
        QFETCH(QString, templateName);
        QFETCH(int, type);
        castrel::TFeedParser parser;
        QCOMPARE(parser.OpenData(readFile(podcastFixture())), 0);
        // Saves the podcast and reads it back as the wanted type, so all rows start from the same
        // content and differ only in what that type can hold.
        std::unique_ptr<castrel::TParser> converted =
            castrel::CreateParser(castrel::TFeedType(type), parser.Items(0).SaveToString());
        TfrmCodePreview dialog;
        open(dialog, converted->SaveToString(), true);
        QVERIFY(showStyleSheet(dialog, templateName));
        QWebEngineView *view = browser(dialog);

        QCOMPARE(evaluate(view, QStringLiteral("document.title")).toString(),
                 QStringLiteral("Werkstattfunk"));
        QCOMPARE(evaluate(view, QStringLiteral("document.documentElement.lang")).toString(),
                 QStringLiteral("de"));
        const QString text = evaluate(view, QStringLiteral("document.body.innerText")).toString();
        // On failure QVERIFY2 prints the page's text, which shows what the template produced
        // instead.
        QVERIFY2(text.contains(QStringLiteral("Folge 12: Die \"perfekte\" Hobelbank")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Lötstation")), qPrintable(text));
        if (type != 0) // RSS 0.91 entries carry no date
            QVERIFY2(text.contains(QStringLiteral("11. Dezember 2026")) ||
                         text.contains(QStringLiteral("11.12.2026")),
                     qPrintable(text));
        // the description's HTML is rendered, not shown as text
        QCOMPARE(
            evaluate(view, QStringLiteral("document.querySelectorAll('ul li').length")).toInt(), 2);
        // innerText has no tags of its own, so a visible "<i>" would mean that the description was
        // escaped instead of inserted as markup.
        QVERIFY(!text.contains(QStringLiteral("<i>")));
        QCOMPARE(evaluate(view, QStringLiteral("document.querySelectorAll('h1').length")).toInt(),
                 1);
        // The logo must be embedded as a data address. The double negation makes a boolean of the
        // element, which itself could not be passed back as a QVariant.
        QVERIFY(evaluate(view, QStringLiteral(
                                   "!!document.querySelector('object.logo[data^=\"data:image\"]')"))
                    .toBool());
        const bool enclosures = type != 0; // RSS 0.91 knows no enclosure
        // Compared in both directions: for RSS 0.91 the link has to be absent, not merely
        // optional.
        QCOMPARE(
            evaluate(view, QStringLiteral("!!document.querySelector('a[href$=\"folge12.mp3\"]')"))
                .toBool(),
            enclosures);
    }

    void standardWithoutStyleSheetShowsTheBareXml()
    {
        TfrmCodePreview dialog;
        open(dialog, savedXml(readFile(podcastFixture())), true);
        QVERIFY(showStyleSheet(dialog, QStringLiteral("Standard")));
        // Read from the root element, because a bare XML document has no body to ask.
        const QString text =
            evaluate(browser(dialog), QStringLiteral("document.documentElement.textContent"))
                .toString();
        QVERIFY(text.contains(QStringLiteral("Werkstattfunk")));
        QCOMPARE(evaluate(browser(dialog), QStringLiteral("document.querySelectorAll('h1').length"))
                     .toInt(),
                 0);
        // The engine writes the tree's header in English: the preview says it in German.
        QCOMPARE(evaluate(browser(dialog),
                          QStringLiteral("document.querySelector('div.header > span').textContent"))
                     .toString(),
                 QStringLiteral("Diese XML-Datei nennt kein Stylesheet. Der Dokumentbaum wird "
                                "unten angezeigt."));
    }

    void navigationGuard_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("http") << "http://example.org/" << true;
        QTest::newRow("https") << "https://example.org/a?b" << true;
        QTest::newRow("ftp") << "ftp://example.org/f" << true;
        QTest::newRow("news") << "news://news.example.org/group" << true;
        QTest::newRow("file") << "file:///tmp/x.xml" << true;
        QTest::newRow("mailto") << "mailto:a@example.org" << true;
        // The address is compared as text: the scheme must be in lower case, and http needs its
        // two slashes.
        QTest::newRow("upper-case scheme") << "HTTP://example.org/" << false;
        QTest::newRow("about") << "about:blank" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        QTest::newRow("http without slashes") << "http:example.org" << false;
        // Text without a scheme is accepted only as the path of an existing file. A folder, a
        // missing file and an empty text are refused.
        QTest::newRow("existing file path")
            << CASTREL_SOURCE_DIR "/tests/preview/data/podcast.xml" << true;
        QTest::newRow("missing file path") << "/no/such/file.xml" << false;
        QTest::newRow("folder path") << CASTREL_SOURCE_DIR << false;
        QTest::newRow("empty") << "" << false;
    }

    void navigationGuard()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(PreviewPage::navigationAllowed(url), allowed);
    }

    void navigationToOtherSchemesIsCancelled()
    {
        TfrmCodePreview dialog;
        QWebEngineView *view = browser(dialog);
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        open(dialog, savedXml(readFile(podcastFixture())), true);
        // The first load must be over, or the comparison of addresses would look at a view that
        // has not arrived anywhere yet.
        QVERIFY(loaded.wait(30000));
        const QUrl preview = QUrl::fromLocalFile(previewPath());
        QCOMPARE(view->url(), preview);
        loaded.clear();
        view->setUrl(QUrl(QStringLiteral("data:text/html,<h1>x</h1>")));
        // The result is ignored on purpose: a cancelled navigation need not report a finished
        // load. The wait gives a wrongly allowed one time to show.
        loaded.wait(3000);
        QCOMPARE(view->url(), preview);
    }

    void exportBytes()
    {
        const QByteArray bytes =
            TfrmCodePreview::htmlExportBytes(QStringLiteral("<p>\nä\r\n😀</p>"));
        // Two bytes of byte-order mark and 16 units: 3 for <p>, 2 for its break, 1 for ä and 2 for
        // the next, then 2 for the emoji, 4 for </p> and 2 for the added final break. The emoji
        // U+1F600 becomes the pair D83D DE00, low byte first. The length is given because the text
        // contains zero bytes.
        const QByteArray expected("\xFF\xFE"
                                  "<\0p\0>\0\r\0\n\0"
                                  "\xE4\0\r\0\n\0"
                                  "\x3D\xD8\x00\xDE<\0/\0p\0>\0\r\0\n\0",
                                  2 + 2 * 16);
        QCOMPARE(bytes, expected);
        // An empty page gives the byte-order mark alone, with no final break added.
        QCOMPARE(TfrmCodePreview::htmlExportBytes(QString()), QByteArray("\xFF\xFE"));
    }

    void exportsWhatTheBrowserShows()
    {
        TfrmCodePreview dialog;
        open(dialog, savedXml(readFile(podcastFixture())), true);
        const QStringList names = TfrmCodePreview::templateNames(dialog.templatesDir());
        QVERIFY(!names.isEmpty());
        QVERIFY(showStyleSheet(dialog, names.first()));
        const QString target = m_temp.filePath(QStringLiteral("export.htm"));
        // The export finishes later through a signal, whose second argument tells whether the file
        // was written. The spy is set up first so that the signal cannot be missed.
        QSignalSpy exported(&dialog, &TfrmCodePreview::htmlExported);
        dialog.ExportToHTML(target);
        QVERIFY(exported.wait(20000));
        QCOMPARE(exported.last().at(1).toBool(), true);

        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        QVERIFY(bytes.size() % 2 == 0);
        // Skips the two bytes of the mark and halves the rest, as fromUtf16 counts units and not
        // bytes. The units are read in the machine's byte order, so this expects a little-endian
        // one.
        const QString html = QString::fromUtf16(
            reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        QVERIFY(html.startsWith(QStringLiteral("<html")));
        QVERIFY(html.contains(QStringLiteral("Werkstattfunk")));
        QVERIFY(html.contains(QStringLiteral("<li>")));
        QVERIFY(html.endsWith(QStringLiteral("</html>\r\n")));
        // Together the two counts rule out a lone LF and a lone CR.
        QCOMPARE(html.count(QLatin1Char('\n')), html.count(QStringLiteral("\r\n")));
        QCOMPARE(html.count(QLatin1Char('\r')), html.count(QStringLiteral("\r\n")));

        // a browser reads the file back as the same page
        QWebEngineView reader;
        // Reading the file back checks what the byte comparison cannot: that a browser recognises
        // the encoding from the mark and shows the umlauts correctly.
        QSignalSpy loaded(&reader, &QWebEngineView::loadFinished);
        reader.setUrl(QUrl::fromLocalFile(target));
        QVERIFY(loaded.wait(30000));
        QCOMPARE(evaluate(&reader, QStringLiteral("document.title")).toString(),
                 QStringLiteral("Werkstattfunk"));
        QVERIFY(evaluate(&reader, QStringLiteral("document.body.innerText"))
                    .toString()
                    .contains(QStringLiteral("Lötstation")));
    }

    // Not a check: tools/screenshots-preview.sh sets CASTREL_SCREENSHOT_DIR to take the
    // pictures of the code page and of every shipped template applied to the sample podcast.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("CASTREL_SCREENSHOT_DIR");
        // QSKIP leaves the function, so a normal test run takes no pictures.
        if (dir.isEmpty())
            QSKIP("CASTREL_SCREENSHOT_DIR not set");
        QString sample = QStringLiteral(CASTREL_SOURCE_DIR "/tests/data/sample-podcast.xml");
        // Falls back to the test fixture when the sample podcast is not there.
        if (!QFile::exists(sample))
            sample = podcastFixture();
        const std::string xml = savedXml(readFile(sample));
        QVERIFY(!xml.empty());

        TfrmCodePreview dialog;
        open(dialog, xml, false);
        // A fixed size keeps the pictures comparable from one run to the next.
        dialog.resize(900, 640);
        dialog.show();
        // Grabbing before the window is exposed could catch a dialog that has not been laid out;
        // the short wait after it lets the text be painted.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(300);
        QVERIFY(dialog.grab().save(QDir(dir).filePath(QStringLiteral("preview-code.png"))));

        dialog.findChild<QTabWidget *>(QStringLiteral("ViewPageControl"))->setCurrentIndex(1);
        for (const QString &name : TfrmCodePreview::templateNames(dialog.templatesDir())) {
            QVERIFY(showStyleSheet(dialog, name));
            QTest::qWait(800); // images and layout settle
            QVERIFY(
                dialog.grab().save(QDir(dir).filePath(QStringLiteral("preview-%1.png").arg(name))));
        }
    }

    void exportFailureIsReported()
    {
        TfrmCodePreview dialog;
        open(dialog, savedXml(readFile(podcastFixture())), true);
        QSignalSpy loaded(browser(dialog), &QWebEngineView::loadFinished);
        // The page must have loaded before there is any HTML to export, so the failure below can
        // come from the target alone.
        QVERIFY(loaded.wait(30000));
        QSignalSpy exported(&dialog, &TfrmCodePreview::htmlExported);
        MessageBox::resetCount();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        // The folder does not exist, so the file cannot be created there.
        dialog.ExportToHTML(QStringLiteral("/no/such/folder/export.htm"));
        QVERIFY(exported.wait(20000));
        // The signal comes after a failure too, with false as its second argument, so a caller
        // waiting for it is not left hanging. The user gets a single message that names the
        // target.
        QCOMPARE(exported.last().at(1).toBool(), false);
        QCOMPARE(MessageBox::count(), 1);
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
        QVERIFY(MessageBox::lastText().contains(QStringLiteral("/no/such/folder/export.htm")));
    }
};

// Creates the application object that widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CodePreviewTest)
#include "code_preview_test.moc"
