// The start page: navigation rules, the news address and the window in the document area.
#include "shell/startpage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Answers every request with a small page and remembers the request lines, so that the
// test sees what the news frame asked for.
class TinyHttpServer : public QTcpServer
{
public:
    // Holds one request line per read, such as "GET / HTTP/1.1", in order of arrival. Tests
    // compare both its size and its text.
    QStringList requests;

    TinyHttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the loop
            // takes them until none is left.
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray head = socket->readAll();
                    requests << QString::fromLatin1(head.left(head.indexOf('\r')));
                    const QByteArray body = "<html><body>Castrel-News</body></html>";
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n"
                        "Content-Length: " +
                        QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    // Closes only after the written answer has gone out, which also keeps the
                    // promise of the Connection: close header.
                    socket->disconnectFromHost();
                });
                // The sockets are children of the server and would otherwise pile up until it is
                // destroyed.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

// Turns the asynchronous runJavaScript() into a plain call: the callback stores the value and sets
// done, while qWaitFor() runs the event loop for up to ten seconds. A timeout gives a text of its
// own, so a failed comparison shows in the log what happened.
QVariant runScript(QWebEnginePage *page, const QString &script)
{
    QVariant result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("<script timed out>");
    return result;
}

// The spy is in place before load() starts, so no signal can be missed. The result is true only if
// the signal came within 20 seconds and its argument reports success; on a timeout the && keeps
// first() from reading an empty list.
bool loadAndWait(QWebEngineView *view, const QUrl &url)
{
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    view->load(url);
    return finished.wait(20000) && finished.first().first().toBool();
}

} // namespace

// Qt Test runs the private slots on one object: initTestCase() once, init() before each test
// function and data row. The folder therefore serves the whole run, while the counters and the
// address function are set anew each time. Tests that need a page write it with writePage(), show
// a form, load the page with loadAndWait() and look inside it with runScript().
class StartPageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_helpCalls = 0;
    int m_updateCalls = 0;

    // Wraps the body in a complete page titled "Test" and returns its path, or an empty string if
    // the file cannot be opened. The bytes are UTF-8 to match the charset the page declares. A
    // second call with the same name replaces the file.
    QString writePage(const QString &name, const QString &body)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(
            QStringLiteral(
                "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Test</title></head>"
                "<body>%1</body></html>")
                .arg(body)
                .toUtf8());
        return path;
    }

    // Counts the commands the page asks the main window for.
    void countCommands(TfrmStartpage &form)
    {
        // The connections end with the form, which is local to its test, so a later test's form
        // does not count a command twice.
        connect(&form, &TfrmStartpage::onlineHelpRequested, this, [this] { ++m_helpCalls; });
        connect(&form, &TfrmStartpage::checkUpdatesRequested, this, [this] { ++m_updateCalls; });
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        m_helpCalls = 0;
        m_updateCalls = 0;
        // Other tests swap this shared function for none at all, or for one that refers to their
        // local variables. Setting it here keeps such a leftover from reaching the next test.
        StartPageCommands::instance().infoUrl = [](const QString &id) {
            return QStringLiteral("http://127.0.0.1:9/iam/get.html?contentid=") + id;
        };
    }

    void navigationRules_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<TStartPageNavigation>("expected");
        QTest::newRow("help") << "action:onlinehelp" << TStartPageNavigation::OnlineHelp;
        QTest::newRow("updates") << "action:checkupdates" << TStartPageNavigation::CheckUpdates;
        // After the exact prefix "action:" the command must match letter for letter. Whatever else
        // follows the prefix is cancelled, never navigated to, as this row and the next three
        // show.
        QTest::newRow("command in other letter case")
            << "action:OnlineHelp" << TStartPageNavigation::Cancel;
        QTest::newRow("unknown command") << "action:deletefeed" << TStartPageNavigation::Cancel;
        QTest::newRow("no command") << "action:" << TStartPageNavigation::Cancel;
        QTest::newRow("command with a tail")
            << "action:onlinehelp/" << TStartPageNavigation::Cancel;
        // Without the exact prefix an address counts as an ordinary one and is left to the web
        // engine; the same holds when the prefix stands further inside, as in the next row.
        QTest::newRow("prefix in other letter case")
            << "Action:onlinehelp" << TStartPageNavigation::Navigate;
        QTest::newRow("prefix not at the start")
            << "https://example.org/action:onlinehelp" << TStartPageNavigation::Navigate;
        QTest::newRow("web page") << "https://www.orvanta.de/" << TStartPageNavigation::Navigate;
        // The news address passes as ordinary navigation here; turning it into a web address is
        // the job of TranslateAddress(), tested below.
        QTest::newRow("news address") << "online:news" << TStartPageNavigation::Navigate;
    }
    void navigationRules()
    {
        QFETCH(QString, address);
        QFETCH(TStartPageNavigation, expected);
        QCOMPARE(TfrmStartpage::ClassifyNavigation(address), expected);
    }

    void onlyTheExactNewsAddressIsTranslated_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("news") << "online:news"
                              << "http://127.0.0.1:9/iam/get.html?contentid=news";
        // An empty result means that there is no translation. The match covers the whole address,
        // so other capitals, a longer word or an added query all miss it.
        QTest::newRow("capitals") << "online:NEWS" << QString();
        QTest::newRow("other content") << "online:newsletter" << QString();
        QTest::newRow("with a query") << "online:news?x=1" << QString();
        QTest::newRow("web address") << "https://example.org/online:news" << QString();
    }
    void onlyTheExactNewsAddressIsTranslated()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(TfrmStartpage::TranslateAddress(address), expected);
    }

    void newsWithoutInfoServiceHasNoTranslation()
    {
        // With no function set, TranslateAddress() has to test for that before calling it and
        // return an empty string. init() puts the function back for the next test.
        StartPageCommands::instance().infoUrl = nullptr;
        QCOMPARE(TfrmStartpage::TranslateAddress(QStringLiteral("online:news")), QString());
    }

    void actionLinksRunCommandsAndNeverNavigate()
    {
        const QString path =
            writePage(QStringLiteral("links.html"),
                      QStringLiteral("<a id='help' href='action:onlinehelp'>h</a>"
                                     "<a id='updates' href='action:checkupdates'>u</a>"
                                     "<a id='mixed' href='action:OnlineHelp'>m</a>"
                                     "<a id='unknown' href='action:format'>x</a>"));
        TfrmStartpage form;
        countCommands(form);
        form.resize(600, 400);
        form.show();
        auto *view = qobject_cast<QWebEngineView *>(form.browser());
        QVERIFY(loadAndWait(view, QUrl::fromLocalFile(path)));
        // Kept to compare at the end: neither the two commands nor the two refused links may move
        // the view away from this page.
        const QUrl page = view->url();

        auto click = [&](const char *id) {
            runScript(
                view->page(),
                QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id)));
        };
        // Each accepted click is awaited through its counter before the next one, so a count of 1
        // belongs to exactly that link.
        click("help");
        QTRY_COMPARE(m_helpCalls, 1);
        click("updates");
        QTRY_COMPARE(m_updateCalls, 1);
        click("mixed");
        click("unknown");
        // A refused link sends no signal to wait for, so the test allows a fixed time for a wrong
        // reaction. Had the mixed-case link run its command, m_helpCalls would now be 2.
        QTest::qWait(500);
        QCOMPARE(m_helpCalls, 1);
        QCOMPARE(m_updateCalls, 1);
        QCOMPARE(view->url(), page);
        // A script that still reads the title shows that the page itself is alive, not merely that
        // the address is unchanged.
        QCOMPARE(runScript(view->page(), QStringLiteral("document.title")).toString(),
                 QStringLiteral("Test"));
    }

    void newsFrameLoadsTheInfoPage()
    {
        TinyHttpServer server;
        // No port is given, so the system picks a free one. serverPort() is known only after this
        // call, which is why the base address is built next.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
        // Has to be set before the page loads, because the address is translated when the frame
        // asks for it.
        StartPageCommands::instance().infoUrl = [&](const QString &id) {
            return base + QStringLiteral("/iam/get.html?productid=CSTL1&contentid=") + id +
                   QStringLiteral("&cs=1010");
        };
        const QString path =
            writePage(QStringLiteral("news.html"),
                      QStringLiteral("<iframe id='news' src='online:news'></iframe>"
                                     "<iframe id='capitals' src='online:NEWS'></iframe>"));
        TfrmStartpage form;
        form.show();
        auto *view = qobject_cast<QWebEngineView *>(form.browser());
        QVERIFY(loadAndWait(view, QUrl::fromLocalFile(path)));
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 10000);
        QCOMPARE(
            server.requests.first(),
            QStringLiteral("GET /iam/get.html?productid=CSTL1&contentid=news&cs=1010 HTTP/1.1"));
        // Gives the second frame time to send a request, which would raise the count to 2.
        QTest::qWait(300);
        QCOMPARE(server.requests.size(), 1); // the capitalised address went nowhere
    }

    void welcomePageWorksOffline()
    {
        const QString welcome = QStringLiteral(CASTREL_BIN_DIR "/Iam/Welcome.html");
        QVERIFY2(QFile::exists(welcome), qPrintable(welcome));
        TfrmStartpage form;
        countCommands(form);
        form.resize(1000, 700);
        form.show();
        auto *view = qobject_cast<QWebEngineView *>(form.browser());
        // Port 9 on the loopback answers nothing: the news frame fails, the page does not.
        QVERIFY(loadAndWait(view, QUrl::fromLocalFile(welcome)));
        QCOMPARE(view->title(), QStringLiteral("Willkommen bei Castrel"));
        // The selector matches the src attribute exactly as written, so the page has to spell the
        // address the way the translation expects it. A script that timed out gives a text, which
        // toInt() turns into 0.
        QCOMPARE(runScript(view->page(),
                           QStringLiteral(
                               "document.querySelectorAll('iframe[src=\"online:news\"]').length"))
                     .toInt(),
                 1);
        // The style sheet and the logo beside the page were found.
        QCOMPARE(
            runScript(view->page(), QStringLiteral("document.styleSheets[0].cssRules.length > 10"))
                .toBool(),
            true);
        // naturalWidth is 0 until an image has been loaded and stays 0 if the file is missing, so
        // the check is repeated for a while.
        QTRY_VERIFY(
            runScript(view->page(),
                      QStringLiteral("document.querySelector('header img').naturalWidth > 0"))
                .toBool());
        runScript(
            view->page(),
            QStringLiteral("document.querySelector('a[href=\"action:onlinehelp\"]').click()"));
        QTRY_COMPARE(m_helpCalls, 1);
        runScript(
            view->page(),
            QStringLiteral("document.querySelector('a[href=\"action:checkupdates\"]').click()"));
        QTRY_COMPARE(m_updateCalls, 1);
        QCOMPARE(view->url(), QUrl::fromLocalFile(welcome));
    }

    void pageShowsNoContextMenu()
    {
        const QString path = writePage(QStringLiteral("menu.html"),
                                       QStringLiteral("<p style='height:300px'>Text</p>"));
        TfrmStartpage form;
        form.resize(600, 400);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *view = qobject_cast<QWebEngineView *>(form.browser());
        QVERIFY(loadAndWait(view, QUrl::fromLocalFile(path)));
        // The web view hands its input to an inner widget, its focus proxy. A click sent to the
        // view itself would not reach the page, and the test would pass without trying anything.
        QWidget *target = view->focusProxy() ? view->focusProxy() : view;
        // The point lies inside the paragraph, which is 300 pixels high, so the click lands on
        // page content.
        QTest::mouseClick(target, Qt::RightButton, {}, QPoint(50, 50));
        QTest::qWait(700);
        // An open menu is a top-level window of its own and not a child of the form, so it is
        // looked for among all windows of the program.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!(qobject_cast<QMenu *>(w) && w->isVisible()), "a context menu opened");
    }

    // Not a check: tools/screenshots-webinfo.sh sets CASTREL_SCREENSHOT_DIR to take the picture.
    void screenshot()
    {
        const QString dir = qEnvironmentVariable("CASTREL_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("CASTREL_SCREENSHOT_DIR not set");
        TfrmStartpage form;
        form.resize(1100, 780);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *view = qobject_cast<QWebEngineView *>(form.browser());
        QVERIFY(loadAndWait(
            view, QUrl::fromLocalFile(QStringLiteral(CASTREL_BIN_DIR "/Iam/Welcome.html"))));
        QTest::qWait(1500); // the news frame gives up and the page settles
        QVERIFY(form.grab().save(QDir(dir).filePath(QStringLiteral("start-page.png"))));
    }

    void childWindowStaysMaximizedAndIsNoDocument()
    {
        QMdiArea area;
        area.resize(800, 600);
        area.show();
        TfrmStartpage *form = ShowStartPage(&area);
        QVERIFY(form);
        auto *window = qobject_cast<QMdiSubWindow *>(form->parentWidget());
        QVERIFY(window);
        // Form and frame are separate objects with separate properties, so the mark has to be set
        // on both to be found from either side.
        QCOMPARE(form->property("tag").toInt(), -1);
        QCOMPARE(window->property("tag").toInt(), -1);
        QVERIFY(window->isMaximized());
        // With no close button, no size buttons and no system menu, the frame offers the user no
        // control for closing or shrinking the page.
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!window->systemMenu());

        // Another window takes the front; activating the start page again maximizes it.
        QMdiSubWindow *other = area.addSubWindow(new QWidget);
        other->show();
        area.setActiveSubWindow(other);
        // Takes the window out of its maximized state first. Otherwise the last check would hold
        // even if activating the page did nothing.
        window->showNormal();
        area.setActiveSubWindow(window);
        QTRY_VERIFY(window->isMaximized());

        // The guarded pointer turns null when the form is destroyed, so the test sees that closing
        // deletes the page and does not just hide it. The deletion may come later through the
        // event loop, hence the wait.
        QPointer<TfrmStartpage> guard(form);
        window->close();
        QTRY_VERIFY(guard.isNull());
    }
};

// Written out instead of using QTEST_MAIN because two steps must come before the QApplication:
// registering the schemes and turning on shared OpenGL contexts, which the web engine needs for
// drawing.
int main(int argc, char **argv)
{
    RegisterStartPageSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    StartPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "startpage_test.moc"
