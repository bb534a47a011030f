// Link checks through the shared HTTP client against a local server, and the browser
// start with the desktop's http handler.
#include "base/browser.h"
#include "base/input_filters.h"
#include "base/message_box.h"
#include "base/network.h"
#include "tests/support/http_test_server.h"
#include "tests/support/https_test_server.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Runs link checks, request waiting, the browser start, the temp folder and digit-only fields, the
// network parts against one plain and one TLS server on this machine. initTestCase comes first and
// sets up the redirects and XDG folders that later tests build on. Wait times, browser launcher,
// desktop opener and runtime folder are process-wide, so a test that changes one puts it back for
// those that follow.
class NetworkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void link_check_judges_the_final_status_data();
    void link_check_judges_the_final_status();
    void requests_carry_agent_and_accept();
    void a_request_that_never_ends_times_out();
    void a_waiting_request_can_be_cancelled();
    void browser_arguments_keep_the_address_whole_data();
    void browser_arguments_keep_the_address_whole();
    void browser_command_comes_from_the_desktop_default();
    void open_in_browser_reports_failures();
    void temp_directory_is_private_data();
    void temp_directory_is_private();
    void digit_filter_data();
    void digit_filter();
    void tab_leaves_a_digit_field();

private:
    TestHttpServer m_server;
    TestHttpsServer m_https;
    QTemporaryDir m_dir;
};

void NetworkTest::initTestCase()
{
    QVERIFY(m_server.isListening());
    QVERIFY(m_https.isListening());
    QVERIFY2(m_https.ready(), "no test certificate (is openssl installed?)");
    m_https.trustInThisProcess();
    // Both redirects change the scheme: the step from https to http has to be followed, the one
    // from http to a local file has to be refused.
    m_https.setRedirect(QStringLiteral("/to-http"), m_server.url(QStringLiteral("/ok")));
    m_server.setRedirect(QStringLiteral("/to-file"), QStringLiteral("file:///etc/hostname"));
    QVERIFY(m_dir.isValid());
    // With all four XDG roots below the temporary folder, the browser lookup cannot pick up the
    // desktop settings of the machine running the test.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", m_dir.filePath(QStringLiteral("etc")).toUtf8());
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("share")).toUtf8());
}

void NetworkTest::link_check_judges_the_final_status_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("200") << m_server.url(QStringLiteral("/ok")) << true;
    QTest::newRow("redirect to 200") << m_server.url(QStringLiteral("/redirect")) << true;
    QTest::newRow("https") << m_https.url(QStringLiteral("/ok")) << true;
    QTest::newRow("https redirected to http") << m_https.url(QStringLiteral("/to-http")) << true;
    // The refusal must come from the scheme, as the target file may well exist on the machine.
    QTest::newRow("redirect to a local file") << m_server.url(QStringLiteral("/to-file")) << false;
    QTest::newRow("404") << m_server.url(QStringLiteral("/missing")) << false;
    // 204 is a success status as well, yet the link counts as unreachable: a success code alone is
    // not enough.
    QTest::newRow("HEAD answered 204") << m_server.url(QStringLiteral("/empty")) << false;
    // Port 1 on the loopback address normally has no listener, so the connection fails at once and
    // without any outside network.
    QTest::newRow("refused connection") << QStringLiteral("http://127.0.0.1:1/") << false;
    QTest::newRow("empty field") << QString() << false;
    QTest::newRow("not an address") << QStringLiteral("::::") << false;
}

void NetworkTest::link_check_judges_the_final_status()
{
    QFETCH(QString, url);
    QFETCH(bool, reachable);
    // The count starts at zero for each row, and the answer is given in advance because nobody is
    // there to press a button.
    MessageBox::resetCount();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QCOMPARE(CheckUrl(url, nullptr), reachable);
    QCOMPARE(MessageBox::count(), 1); // one message, never a second one
    if (reachable) {
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("Erfolg! Die angegebene URL ist erreichbar!"));
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Information);
        QCOMPARE(MessageBox::lastButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    } else {
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("Fehler! Die angegebene URL ist nicht erreichbar!"));
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
        QCOMPARE(MessageBox::lastButtons(), QMessageBox::StandardButtons(QMessageBox::Cancel));
    }
}

void NetworkTest::requests_carry_agent_and_accept()
{
    // Earlier link checks used the same server. Without the clearing, the size check could not
    // show that one reachable link costs exactly one HEAD request and no GET after it.
    m_server.requests.clear();
    QVERIFY(IsUrlReachable(m_server.url(QStringLiteral("/ok")), nullptr));
    QCOMPARE(m_server.requests.size(), 1);
    const QByteArray request = m_server.requests.first();
    QVERIFY(request.startsWith("HEAD /ok "));
    // The line end belongs to the match, so the header value has to stop right there.
    QVERIFY(request.contains("User-Agent: Mozilla/3.0 (compatible; Orvanta Castrel)\r\n"));
    QVERIFY(request.contains("Accept: text/html, */*\r\n"));
}

void NetworkTest::a_request_that_never_ends_times_out()
{
    // Only the 300 can end this request within the 5000 ms allowed below; the 10000 lies beyond
    // that bound.
    SetNetworkWaitTimes(10000, 300);
    QElapsedTimer timer;
    timer.start();
    const NetworkResult result = WaitForReply(
        SharedNetwork().get(MakeNetworkRequest(QUrl(m_server.url(QStringLiteral("/hang"))))),
        nullptr);
    // Put back before the checks: a failed QVERIFY returns from the function at once and would
    // leave the short limit to the later tests.
    SetNetworkWaitTimes(700, -1);
    QVERIFY(result.timedOut);
    QVERIFY(!result.finished);
    QVERIFY(!result.errorString.isEmpty());
    QVERIFY(timer.elapsed() < 5000);
}

void NetworkTest::a_waiting_request_can_be_cancelled()
{
    // The other way round from the timeout test: the progress dialog has to come up soon, and the
    // 20000 ms limit lies beyond the 10000 ms allowed below, so only the cancel can end the wait
    // in time.
    SetNetworkWaitTimes(50, 20000);
    bool sawProgress = false;
    QTimer poll;
    // CheckUrl does not return while it waits, so this timer fires from inside that wait. It
    // repeats because the moment the dialog appears is not known.
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(w);
                progress && progress->isVisible()) {
                sawProgress = true;
                if (auto *button = progress->findChild<QPushButton *>())
                    button->click();
            }
        }
    });
    poll.start(100);
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    QElapsedTimer timer;
    timer.start();
    // A cancelled check answers false and shows the same message as an unreachable link.
    QVERIFY(!CheckUrl(m_server.url(QStringLiteral("/hang")), nullptr));
    QVERIFY(timer.elapsed() < 10000);
    poll.stop();
    SetNetworkWaitTimes(700, -1);
    QVERIFY(sawProgress);
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("Fehler! Die angegebene URL ist nicht erreichbar!"));
}

void NetworkTest::browser_arguments_keep_the_address_whole_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("expected");
    // A space, a quote and shell characters in one address. If it were put into the command before
    // the command is split, it would fall apart into several arguments.
    const QString evil = QStringLiteral("https://example.com/a b\"; rm -rf ~ &x=1");
    QTest::newRow("no placeholder: appended")
        << "/usr/bin/firefox --new-window" << evil
        << QStringList{"/usr/bin/firefox", "--new-window", evil};
    // The quotes hold the program path together despite its space and are not part of the
    // resulting arguments.
    QTest::newRow("quoted placeholder") << "\"/opt/my browser/run\" \"%1\" --flag" << evil
                                        << QStringList{"/opt/my browser/run", evil, "--flag"};
    QTest::newRow("second placeholder stays")
        << "browser %1 %1"
        << "http://x/" << QStringList{"browser", "http://x/", "%1"};
    QTest::newRow("placeholder inside an option")
        << "browser --url=%1"
        << "http://x/" << QStringList{"browser", "--url=http://x/"};
}

void NetworkTest::browser_arguments_keep_the_address_whole()
{
    QFETCH(QString, command);
    QFETCH(QString, url);
    QFETCH(QStringList, expected);
    QCOMPARE(BrowserArguments(command, url), expected);
}

void NetworkTest::browser_command_comes_from_the_desktop_default()
{
    // No mimeapps.list exists below the XDG roots yet, and without a default the command is empty.
    QCOMPARE(GetBrowserCommand(), QString());
    QDir().mkpath(m_dir.filePath(QStringLiteral("config")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("data/applications")));
    QFile list(m_dir.filePath(QStringLiteral("config/mimeapps.list")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // Two traps for the lookup: other.desktop is merely an added association, not a default, and
    // missing.desktop has no file. The answer has to be the second default, testbrowser.desktop.
    list.write(
        "[Added Associations]\nx-scheme-handler/http=other.desktop;\n"
        "[Default Applications]\nx-scheme-handler/http=missing.desktop;testbrowser.desktop;\n");
    list.close();
    QFile desktop(m_dir.filePath(QStringLiteral("data/applications/testbrowser.desktop")));
    QVERIFY(desktop.open(QIODevice::WriteOnly));
    // From this entry %U turns into %1 and %i disappears. The Exec line of the action group below
    // must not replace the main one.
    desktop.write("[Desktop Entry]\nName=Test\nExec=/usr/bin/testbrowser --private %U %i\n"
                  "[Desktop Action new]\nExec=/usr/bin/other %u\n");
    desktop.close();
    QCOMPARE(GetBrowserCommand(), QStringLiteral("/usr/bin/testbrowser --private %1"));

    QString program;
    QStringList arguments;
    // The launcher writes to local variables by reference, so it has to be replaced before this
    // function ends.
    SetBrowserLauncher([&](const QString &p, const QStringList &a) {
        program = p;
        arguments = a;
        return true;
    });
    QVERIFY(OpenInBrowser(QStringLiteral("https://example.com/?q=a b"), nullptr));
    QCOMPARE(program, QStringLiteral("/usr/bin/testbrowser"));
    // The space in the address does not split it: the program gets two arguments, not three.
    QCOMPARE(arguments, (QStringList{"--private", "https://example.com/?q=a b"}));

    // A default browser that does not start: the message names it and the way to another.
    SetBrowserLauncher([](const QString &, const QStringList &) { return false; });
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    QVERIFY(!OpenInBrowser(QStringLiteral("https://example.com/"), nullptr));
    SetBrowserLauncher({});
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("„/usr/bin/testbrowser“")));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("Standardanwendungen")));
    QVERIFY(!MessageBox::lastText().contains(QStringLiteral("Fehler Nr.")));
    // Without the list there is no default browser again, which the next test needs to get as far
    // as the desktop opener.
    QFile::remove(list.fileName());
}

void NetworkTest::open_in_browser_reports_failures()
{
    QUrl opened;
    // Records the address and reports failure, so nothing is really opened and the error message
    // can be read.
    SetDesktopOpener([&](const QUrl &url) {
        opened = url;
        return false;
    });
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    QVERIFY(!OpenInBrowser(QStringLiteral("/tmp/feed preview.xml"), nullptr));
    SetDesktopOpener({});
    // A plain path arrives as a file URL with its space intact.
    QCOMPARE(opened, QUrl::fromLocalFile(QStringLiteral("/tmp/feed preview.xml")));
    // Not a bare error number: what was tried, and how to choose a browser.
    const QString text = MessageBox::lastText();
    QVERIFY2(text.contains(QStringLiteral("„/tmp/feed preview.xml“")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("keinen Standard-Browser")));
    QVERIFY(text.contains(QStringLiteral("„xdg-open“")));
    QVERIFY(text.contains(QStringLiteral("xdg-settings set default-web-browser")));
    QVERIFY(!text.contains(QStringLiteral("Fehler Nr.")));
    // Nothing is left to cancel: the box only says so.
    QCOMPARE(MessageBox::lastButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
}

void NetworkTest::temp_directory_is_private_data()
{
    QTest::addColumn<QString>("planted"); // what another user left at <runtime>/Castrel
    QTest::newRow("nothing") << QString();
    QTest::newRow("a link to another folder") << QStringLiteral("link");
    QTest::newRow("an open folder") << QStringLiteral("open");
    QTest::newRow("another user's folder") << QStringLiteral("foreign");
}

// Plants something at the place GetTempDirectory would like to use, then checks that the answer is
// a folder of this user with mode 0700, whatever was found there.
void NetworkTest::temp_directory_is_private()
{
    QFETCH(QString, planted);
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir scratch;
    const QString runtime = scratch.filePath(QStringLiteral("run"));
    const QString elsewhere = scratch.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(runtime) && QDir().mkpath(elsewhere));
    // The runtime folder itself is open to its owner alone, so the planted entry is the one thing
    // that can put GetTempDirectory off.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString castrel = runtime + QStringLiteral("/Castrel");
    if (planted == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, castrel));
    } else if (planted == QLatin1String("open")) {
        QVERIFY(QDir().mkpath(castrel));
        // The mode given to a new folder is reduced by the umask, so the full 0777 needs its own
        // chmod.
        QVERIFY(::chmod(QFile::encodeName(castrel).constData(), 0777) == 0);
    } else if (planted == QLatin1String("foreign")) {
        QVERIFY(QDir().mkpath(castrel));
        // The skip leaves the function before XDG_RUNTIME_DIR is changed, so there is nothing to
        // restore.
        if (::chown(QFile::encodeName(castrel).constData(), 65534, 65534) != 0)
            QSKIP("only root can give a folder to another user");
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const QString dir = GetTempDirectory();
    // Restored straight after the call, as each check below may leave the function.
    qputenv("XDG_RUNTIME_DIR", savedRuntime);

    QVERIFY(dir.endsWith(u'/'));
    struct stat info
    {
    };
    QVERIFY(::lstat(QFile::encodeName(dir).constData(), &info) == 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_uid, ::geteuid());
    // The mask also covers the set-id and sticky bits, so the mode must be 0700 exactly.
    QCOMPARE(info.st_mode & 07777, 0700u);
    // The canonical path has links resolved, so a planted link that was followed shows up here.
    QVERIFY(!QFileInfo(dir).canonicalFilePath().startsWith(elsewhere));
    // An open folder of the user's own is kept and tightened from 0777 to 0700. A link or a
    // foreign folder is given up for another place.
    if (planted.isEmpty() || planted == QLatin1String("open"))
        QCOMPARE(dir, castrel + u'/');
    else
        QVERIFY(dir != castrel + u'/');
}

void NetworkTest::digit_filter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digits and junk") << "12a%"
                                     << "12";
    QTest::newRow("apostrophe and minus") << "'-7"
                                          << "7";
}

void NetworkTest::digit_filter()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QLineEdit edit;
    InstallDigitKeyOnly(&edit);
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), expected);
    // The filter may stop characters but not editing keys: Backspace has to turn "12" into "1",
    // and "7" into an empty field.
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text().size(), expected.size() - 1);
}

void NetworkTest::tab_leaves_a_digit_field()
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    // Qt's default tab order is the order of creation, so the digit field sits between the other
    // two.
    auto *before = new QLineEdit(&form);
    auto *digits = new QLineEdit(&form);
    auto *after = new QLineEdit(&form);
    for (QLineEdit *edit : {before, digits, after})
        layout->addWidget(edit);
    InstallDigitKeyOnly(digits);
    form.show();
    // Keyboard focus needs an active window; without the wait the focus checks below would depend
    // on timing.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    digits->setFocus();
    QTest::keyClick(digits, Qt::Key_Tab);
    QTRY_VERIFY(after->hasFocus());
    digits->setFocus();
    // Qt reports Shift+Tab as a key of its own, Backtab, so both directions have to pass the
    // filter.
    QTest::keyClick(digits, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(before->hasFocus());
    // Neither key may leave a character behind in the field.
    QVERIFY(digits->text().isEmpty());
}

QTEST_MAIN(NetworkTest)
#include "network_test.moc"
