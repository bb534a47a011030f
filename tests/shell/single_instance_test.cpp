// One editor per user and display: the lock's folder does not follow the environment, a
// second start on the same display hands its files to the first, one on another display
// runs on its own, and the running window opens the files once no dialog is up.
#include "tests/shell/shell_test_support.h"

#include "base/user_folders.h"
#include "editor/editor.h"
#include "shell/open_requests.h"
#include "shell/single_instance.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Checks that program starts by one user share one editor per display, and what becomes of files
// handed to it. Most tests build two or three SingleInstance objects in one process on a temporary
// folder, let one lock and listen, and send from a worker thread while the test thread's event
// loop serves the listener. The order is TryLock, then Listen, then SendToRunning from an instance
// whose TryLock failed. Tests that alter environment variables collect their results before
// checking them. The last test drives a real main window and shows that a request waits while a
// dialog is up.
class SingleInstanceTest : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it constructs the QApplication; the web engine takes custom
    // schemes only that early.
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void instance_folder_does_not_follow_the_environment();
    void a_second_start_hands_its_files_over();
    void a_stranger_on_the_socket_is_ignored();
    void each_display_has_its_own_editor();
    void display_session_names_the_display_data();
    void display_session_names_the_display();
    void requests_open_the_first_file_when_no_dialog_is_up();
};

void SingleInstanceTest::instance_folder_does_not_follow_the_environment()
{
    QTemporaryDir scratch;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    // Both variables point to an existing, writable folder, so an InstanceFolder() that followed
    // either one would return a path below scratch and fail the checks further down.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    const QString withEnvironment = InstanceFolder();
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("TMPDIR");
    const QString without = InstanceFolder();
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("TMPDIR", savedTemp);

    // The checks begin after the last change to the environment, because a failing QVERIFY returns
    // from the function at once and would skip whatever follows it.
    QVERIFY(!without.isEmpty());
    QCOMPARE(withEnvironment, without);
    QVERIFY(!without.startsWith(scratch.path()));
    struct stat info
    {
    };
    // lstat() does not follow a symbolic link, so a link to a folder fails the S_ISDIR check below
    // even if its target is a proper folder.
    QVERIFY(::lstat(QFile::encodeName(without).constData(), &info) == 0);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_uid, ::geteuid());
    // The mask keeps the permission bits of group and others: mode 0700 gives 0 and passes, while
    // 0750 gives 050 and fails.
    QCOMPARE(info.st_mode & 077, 0u);
}

void SingleInstanceTest::a_second_start_hands_its_files_over()
{
    QTemporaryDir folder;
    // Held by pointer so that the first instance can end in the middle of the test while the
    // second lives on.
    auto first = std::make_unique<SingleInstance>(folder.path());
    QVERIFY(first->TryLock());
    QVERIFY(first->Listen());
    QSignalSpy received(first.get(), &SingleInstance::filesReceived);

    SingleInstance second(folder.path());
    QVERIFY(!second.TryLock());
    bool delivered = false;
    // The sender needs a thread of its own, because the first instance answers through the event
    // loop of this one. QTRY_VERIFY below keeps that loop running; a direct call would block it.
    // The result is read only once the thread has finished.
    std::unique_ptr<QThread> start(QThread::create([&] {
        delivered = second.SendToRunning({QStringLiteral("news.xml"),
                                          QStringLiteral("/srv/feeds/other.xml"),
                                          QStringLiteral("https://example.org/feed.xml")},
                                         5000);
    }));
    start->start();
    QTRY_VERIFY(start->isFinished());
    QVERIFY(delivered);
    QCOMPARE(received.size(), 1);
    // The relative name arrives resolved against the sender's current folder, since the running
    // editor may have another one: started in /home/a, news.xml becomes /home/a/news.xml. The
    // absolute path and the web address pass through unchanged.
    QCOMPARE(received.at(0).at(0).toStringList(),
             (QStringList{QDir::current().absoluteFilePath(QStringLiteral("news.xml")),
                          QStringLiteral("/srv/feeds/other.xml"),
                          QStringLiteral("https://example.org/feed.xml")}));

    // A plain second start only asks for the window.
    start.reset(QThread::create([&] { delivered = second.SendToRunning({}, 5000); }));
    start->start();
    QTRY_VERIFY(start->isFinished());
    QVERIFY(delivered);
    QCOMPARE(received.size(), 2);
    // An empty list still has to raise the signal, as that is the only sign the running editor
    // gets of a plain start.
    QVERIFY(received.at(1).at(0).toStringList().isEmpty());

    // With the first one gone, nobody answers and the lock is free again.
    first.reset();
    QVERIFY(!second.SendToRunning({QStringLiteral("x.xml")}, 300));
    // The same object failed to lock at the start of the test, so a refused TryLock() must leave
    // it fit for another try.
    QVERIFY(second.TryLock());
}

void SingleInstanceTest::a_stranger_on_the_socket_is_ignored()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    QVERIFY(first.TryLock());
    QVERIFY(first.Listen());
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    QLocalSocket stranger;
    // A bare socket goes past SendToRunning() and so can write bytes that are no request at all.
    stranger.connectToServer(first.SocketPath());
    QVERIFY(stranger.waitForConnected(2000));
    stranger.write(QByteArray(64, 'x'));
    // The stranger never closes its end, so reaching the unconnected state means the listener
    // dropped it. Only after that does the count of zero signals mean anything.
    QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState);
    QCOMPARE(received.size(), 0);
}

void SingleInstanceTest::each_display_has_its_own_editor()
{
    QTemporaryDir folder;
    SingleInstance first(folder.path(), QStringLiteral("x11-:0"));
    QVERIFY(first.TryLock());
    QVERIFY(first.Listen());
    QSignalSpy firstReceived(&first, &SingleInstance::filesReceived);

    // A second login on display :1 starts an editor of its own.
    SingleInstance other(folder.path(), QStringLiteral("x11-:1"));
    QVERIFY(other.TryLock());
    QVERIFY(other.Listen());
    QSignalSpy otherReceived(&other, &SingleInstance::filesReceived);
    // Both instances share one folder, so the session name alone has to keep their sockets apart.
    QVERIFY(other.SocketPath() != first.SocketPath());

    // A later start on :1 reaches the editor of :1 only.
    SingleInstance later(folder.path(), QStringLiteral("x11-:1"));
    QVERIFY(!later.TryLock());
    bool delivered = false;
    std::unique_ptr<QThread> start(QThread::create(
        [&] { delivered = later.SendToRunning({QStringLiteral("/srv/zwei.xml")}, 5000); }));
    start->start();
    QTRY_VERIFY(start->isFinished());
    QVERIFY(delivered);
    QCOMPARE(otherReceived.size(), 1);
    QCOMPARE(otherReceived.at(0).at(0).toStringList(), QStringList{"/srv/zwei.xml"});
    QCOMPARE(firstReceived.size(), 0);

    // A name that is no file name still makes a short, safe socket path.
    SingleInstance remote(folder.path(), QStringLiteral("wayland-/run/") + QString(200, u'x'));
    QVERIFY(remote.TryLock());
    QVERIFY(remote.Listen());
    // The slashes in the name must not turn into subfolders: the socket has to lie directly in the
    // given folder.
    QCOMPARE(QFileInfo(remote.SocketPath()).absolutePath(), QDir(folder.path()).absolutePath());
    // The name is 213 characters long (13 plus 200), yet the path may exceed the folder by at most
    // 39, separator included. Unix socket addresses hold only about a hundred bytes, so a long
    // name cannot go in whole.
    QVERIFY(remote.SocketPath().size() < folder.path().size() + 40);
}

void SingleInstanceTest::display_session_names_the_display_data()
{
    // Two environments, and whether they are the same display.
    QTest::addColumn<QStringList>("one"); // WAYLAND_DISPLAY, DISPLAY, XDG_SESSION_ID
    QTest::addColumn<QStringList>("two");
    QTest::addColumn<bool>("same");
    // The host part unix and the screen number .1 do not count, so unix:0.1 equals :0. The
    // differing session id is ignored as long as a display is named.
    QTest::newRow("screens of one X display")
        << QStringList{"", ":0", ""} << QStringList{"", "unix:0.1", "4"} << true;
    QTest::newRow("two X displays")
        << QStringList{"", ":0", "3"} << QStringList{"", ":1", "3"} << false;
    // Here the host part does count: localhost:10.0 stays apart from :10, unlike unix:0.1 and :0
    // above.
    QTest::newRow("a remote X display")
        << QStringList{"", ":10", ""} << QStringList{"", "localhost:10.0", ""} << false;
    // With the same Wayland display, the differing X displays :0 and :1 must not matter.
    QTest::newRow("Wayland before X")
        << QStringList{"wayland-0", ":0", ""} << QStringList{"wayland-0", ":1", ""} << true;
    QTest::newRow("two Wayland logins")
        << QStringList{"wayland-0", ":0", ""} << QStringList{"wayland-1", ":0", ""} << false;
    QTest::newRow("no display, two sessions")
        << QStringList{"", "", "3"} << QStringList{"", "", "4"} << false;
}

void SingleInstanceTest::display_session_names_the_display()
{
    QFETCH(QStringList, one);
    QFETCH(QStringList, two);
    QFETCH(bool, same);
    const char *names[] = {"WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_ID"};
    QByteArray saved[3];
    for (int i = 0; i < 3; ++i)
        saved[i] = qgetenv(names[i]);
    // Applies one row's values and asks for the session name. An empty value removes the variable
    // instead of setting it to an empty text.
    const auto sessionOf = [&](const QStringList &values) {
        for (int i = 0; i < 3; ++i) {
            if (values.at(i).isEmpty())
                qunsetenv(names[i]);
            else
                qputenv(names[i], values.at(i).toUtf8());
        }
        return DisplaySession();
    };
    const QString first = sessionOf(one);
    const QString second = sessionOf(two);
    const QString none = sessionOf({QString(), QString(), QString()});
    for (int i = 0; i < 3; ++i) {
        // qgetenv() returned a null array for a variable that was not set, so that one is removed
        // again rather than left behind empty.
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
    }
    QVERIFY(!first.isEmpty());
    QCOMPARE(first == second, same);
    QVERIFY(none.isEmpty());
}

void SingleInstanceTest::requests_open_the_first_file_when_no_dialog_is_up()
{
    QTemporaryDir dir;
    usePrivateSettings(dir.filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    MessageBox::clearAnswers();
    TfrmMain main;
    main.show();
    const QString first = copyFixture(dir, QStringLiteral("sample-rss20.xml"));
    const QString second = copyFixture(dir, QStringLiteral("sample-podcast.xml"));
    QVERIFY(main.OpenFeedFile(first));
    // The edit leaves unsaved changes, so opening another feed has to raise the save question that
    // is answered below.
    main.editor()->editFeedTitle()->setText(QStringLiteral("Geändert"));

    OpenRequests requests(&main);
    QDialog dialog(&main);
    // exec() blocks until the dialog closes, so the steps that need an open dialog run from this
    // timer inside the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&] {
        requests.Request({second, first});
        // Not while a dialog is open: it may be working on the document.
        QTest::qWait(400);
        QCOMPARE(main.document().filePath(), first);
        QVERIFY(requests.Pending());
        // The answer has to be queued before the dialog closes, because the waiting request may go
        // ahead as soon as it is gone.
        MessageBox::setNextAnswer(QMessageBox::No); // the save question for the open feed
        dialog.reject();
    });
    dialog.exec();
    QTRY_VERIFY(!requests.Pending());
    QCOMPARE(main.document().filePath(), second);
    // No answer left over proves that the save question was really asked. The path checked above
    // is the first of the two requested, so the other one was not opened after it.
    QCOMPARE(MessageBox::pendingAnswers(), 0);

    MessageBox::setNextAnswer(QMessageBox::No);
    main.AskForSave();
}

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
