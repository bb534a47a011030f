// Feeds opened from their web address (the command, the open dialog, the command line)
// and the notifications after a publish, against servers on 127.0.0.1.
#include "shell_test_support.h"

#include "base/feed_download.h"
#include "base/network.h"
#include "editor/editor.h"
#include "settings/directory_addresses.h"
#include "shell/address_documents.h"
#include "shell/publish_notifier.h"

#include "tests/support/files_server.h"
#include "tests/support/https_test_server.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QNetworkAccessManager>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

namespace {

// Drives the main window against servers on this machine and checks what a user would see: the
// open document, its address field, the message boxes and the status bar. init builds a window
// with private settings for each test, and cleanup puts the process-wide hooks and limits back,
// also after a failed test. A call that opens a feed returns when it is done, so the prompts are
// answered by hooks or timers set up before the call, and the message boxes by answers queued
// beforehand. kFeed is the base feed; the variants are made by inserting into or appending to a
// copy of it.
const QByteArray kFeed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<rss version=\"2.0\"><channel><title>Werkstattfunk</title>"
                         "<link>https://example.org/</link><description>Neues</description>"
                         "<item><title>Folge 1</title></item></channel></rss>\n";

// A port nobody listens on.
quint16 closedPort()
{
    QTcpServer server;
    // Port 0 lets the system pick a free port. The server is destroyed on return and stops
    // listening, so a connection to the returned number is refused instead of waiting for an
    // answer.
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

class OpenFromAddressTest : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls initMain before it creates the QApplication, so what has to be set ahead of
    // the application object belongs here and not in init.
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void init();
    void cleanup();
    void a_feed_opens_unsaved_with_its_address();
    void each_failure_is_named_and_opens_nothing();
    void a_slow_answer_can_be_cancelled();
    void a_slow_download_shows_how_much_came();
    void the_open_dialog_takes_a_typed_address();
    void an_address_on_the_command_line_opens_at_start();
    void a_failed_address_is_offered_again();
    void a_publish_tells_the_hub_and_podcast_index();

private:
    // Looks the field up by its object name on each call, because init replaces the window, and
    // one test does so again. Renaming the control in the editor makes this return null.
    QLineEdit *feedUrlField() const
    {
        return m_main->editor()->findChild<QLineEdit *>(QStringLiteral("editFeedURL"));
    }

    // Built once with the test object and shared by the test functions, while m_dir and m_main are
    // replaced by init.
    TestHttpServer m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so the window is destroyed before the directory that holds its
    // settings and files.
    std::unique_ptr<TfrmMain> m_main;
};

void OpenFromAddressTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The private settings and the switched-off welcome dialog have to be in place before the
    // TfrmMain below is built and shown. The settings live in the temporary directory, so a test
    // leaves the user's own configuration alone.
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    MessageBox::clearAnswers();
    MessageBox::resetCount();
    m_server.setBody(QStringLiteral("/feed.xml"), kFeed);
    m_server.setRedirect(QStringLiteral("/moved"), m_server.url(QStringLiteral("/feed.xml")));
    m_main = std::make_unique<TfrmMain>();
    m_main->show();
}

void OpenFromAddressTest::cleanup()
{
    // The hooks outlive a test, but the lambdas in them capture that test's local variables by
    // reference. Left in place, they would read variables that are gone when a later test opens or
    // saves something.
    AddressPromptHook() = nullptr;
    TfrmMain::saveFileHook() = nullptr;
    TfrmMain::openFileHook() = nullptr;
    SetFeedDownloadLimit(-1);
    SetNetworkWaitTimes(700, -1);
    if (m_main && m_main->hasDocument()) {
        // Queued before AskForSave, so the question about unsaved changes is answered with No and
        // closing does not wait for a click. If nothing is asked, the answer is dropped by
        // clearAnswers in the next init.
        MessageBox::setNextAnswer(QMessageBox::No);
        m_main->AskForSave();
    }
    m_main.reset();
}

void OpenFromAddressTest::a_feed_opens_unsaved_with_its_address()
{
    // The prompt gets an address that redirects to /feed.xml, so the test can tell the entered
    // address from the one the feed was finally read from.
    const QString address = m_server.url(QStringLiteral("/moved"));
    AddressPromptHook() = [&](const QString &) { return address; };
    m_main->findChild<QAction *>(QStringLiteral("actOpenFromAddress"))->trigger();
    QVERIFY(m_main->hasDocument());
    QCOMPARE(MessageBox::count(), 0);
    const Document &state = m_main->document();
    // Origin New and an empty path are what make the later save ask for a file instead of writing
    // somewhere by itself.
    QCOMPARE(state.origin(), Document::Origin::New);
    QVERIFY(state.filePath().isEmpty());
    QCOMPARE(m_main->editor()->FeedTitleText(), QStringLiteral("Werkstattfunk"));
    // The address it came from is its own address now; nothing is changed by the user yet.
    QCOMPARE(feedUrlField()->text(), address);
    QVERIFY(!m_main->editor()->IsModified());

    // Save asks for a file, and the file names the address.
    const QString target = m_dir->filePath(QStringLiteral("gespeichert.xml"));
    int asked = 0;
    TfrmMain::saveFileHook() = [&] {
        ++asked;
        return target;
    };
    QVERIFY(m_main->SaveDocument());
    QCOMPARE(asked, 1);
    QCOMPARE(m_main->document().filePath(), target);
    const QByteArray written = readAll(target);
    // kFeed has no atom:link of its own, so this one can only come from the address field.
    QVERIFY2(written.contains("<atom:link href=\"" + address.toUtf8() + "\" rel=\"self\""),
             written.constData());

    // A feed that names its own address keeps it.
    m_server.setBody(QStringLiteral("/own.xml"),
                     QByteArray(kFeed).replace("<link>", "<atom:link href=\"https://example.org/"
                                                         "feed.xml\" rel=\"self\" "
                                                         "xmlns:atom=\"http://www.w3.org/2005/"
                                                         "Atom\"/><link>"));
    // OpenFeedFile takes a web address as well as a path. The feed served here has a self link,
    // and that link wins over the address it was loaded from.
    QVERIFY(m_main->OpenFeedFile(m_server.url(QStringLiteral("/own.xml"))));
    QCOMPARE(feedUrlField()->text(), QStringLiteral("https://example.org/feed.xml"));
}

void OpenFromAddressTest::each_failure_is_named_and_opens_nothing()
{
    // Its certificate is not trusted until trustInThisProcess is called below, so the same server
    // serves first as a failure and then as a success.
    TestHttpsServer https;
    QVERIFY(https.ready());
    https.setBody(QStringLiteral("/feed.xml"), kFeed);
    m_server.setBody(QStringLiteral("/page.html"),
                     "<!DOCTYPE html><html><head><title>Start</title></head></html>");
    m_server.setBody(QStringLiteral("/atom.xml"),
                     "<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title></feed>");
    // 4096 spaces after the end tag keep the feed well-formed but put it over the limit set below,
    // which is the length of kFeed plus 100 bytes.
    m_server.setBody(QStringLiteral("/big.xml"), QByteArray(kFeed).append(4096, ' '));
    // Each case pairs an address with a part of the German message it must bring, so the reason is
    // checked and not just the failure.
    const struct
    {
        QString address;
        QString message;
    } cases[] = {
        {m_server.url(QStringLiteral("/missing")),
         QStringLiteral("gibt es nichts (HTTP-Status 404)")},
        {m_server.url(QStringLiteral("/page.html")),
         QStringLiteral("liegt eine Webseite, kein Feed")},
        {m_server.url(QStringLiteral("/atom.xml")), QStringLiteral("liegt ein Atom-Feed")},
        {QStringLiteral("http://127.0.0.1:%1/feed.xml").arg(closedPort()),
         QStringLiteral("Der Server 127.0.0.1 hat die Verbindung abgelehnt.")},
        {https.url(QStringLiteral("/feed.xml")),
         QStringLiteral("Das Zertifikat des Servers 127.0.0.1 ist nicht vertrauenswürdig")},
        {m_server.url(QStringLiteral("/big.xml")), QStringLiteral("ist größer als")},
        {QStringLiteral("http://"), QStringLiteral("ist keine gültige Web-Adresse")},
    };
    SetFeedDownloadLimit(kFeed.size() + 100);
    for (const auto &c : cases) {
        // Counting starts again for each address, so a count of 1 means exactly one box for this
        // case. The queued Ok keeps that box from waiting for a click.
        MessageBox::resetCount();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY2(!OpenFeedAddress(*m_main, c.address), qPrintable(c.address));
        QCOMPARE(MessageBox::count(), 1);
        QVERIFY2(MessageBox::lastText().contains(c.message), qPrintable(MessageBox::lastText()));
        QVERIFY(!m_main->hasDocument());
    }
    // Once trusted, the same address opens (on a new connection: the refused one is kept).
    https.trustInThisProcess();
    SharedNetwork().clearConnectionCache();
    SetFeedDownloadLimit(-1);
    // Queued although success is expected: if the opening fails, its box closes and the next check
    // prints the text instead of hanging.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    const bool opened = OpenFeedAddress(*m_main, https.url(QStringLiteral("/feed.xml")));
    QVERIFY2(opened, qPrintable(MessageBox::lastText()));
    QVERIFY(m_main->hasDocument());
}

// A failed address comes back in the box to be corrected, and the open document stays
// until a feed is open.
void OpenFromAddressTest::a_failed_address_is_offered_again()
{
    const QString file = m_dir->filePath(QStringLiteral("offen.xml"));
    writeFile(file, kFeed);
    QVERIFY(m_main->OpenFeedFile(file));
    const QStringList answers = {m_server.url(QStringLiteral("/missing")),
                                 m_server.url(QStringLiteral("/feed.xml"))};
    QStringList proposed;
    // Notes what the box was filled with and returns the answer of the same number. First call:
    // the box is empty, the size becomes 1 and answers[0], the missing page, is returned. After
    // the 404 the second call gets that address, the size becomes 2 and answers[1] opens. So
    // proposed ends as the empty text followed by the missing address.
    AddressPromptHook() = [&](const QString &inTheBox) {
        proposed << inTheBox;
        return answers.value(proposed.size() - 1);
    };
    MessageBox::setNextAnswer(QMessageBox::Ok); // the 404
    QVERIFY(OpenDocumentFromAddress(*m_main));
    QCOMPARE(proposed, (QStringList{QString(), answers.first()}));
    QCOMPARE(m_main->document().address(), answers.last());

    // Cancelled after a failure: the document that was open is still there.
    proposed.clear();
    // The first call returns the missing address again, the second an empty string, which counts
    // as cancelling. OpenDocumentFromAddress then returns false.
    AddressPromptHook() = [&](const QString &inTheBox) {
        proposed << inTheBox;
        return proposed.size() == 1 ? answers.first() : QString();
    };
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(!OpenDocumentFromAddress(*m_main));
    QCOMPARE(proposed.size(), 2);
    QVERIFY(m_main->hasDocument());
    QCOMPARE(m_main->document().address(), answers.last());
}

void OpenFromAddressTest::a_slow_answer_can_be_cancelled()
{
    SetNetworkWaitTimes(50, 20000);
    bool sawProgress = false;
    QTimer poll;
    // The progress box is created inside OpenFeedAddress, which does not return while it waits. So
    // a timer, started before the call, looks for the box among the top-level windows and presses
    // Escape in it.
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(w);
            if (progress && progress->isVisible()) {
                sawProgress = true;
                QTest::keyClick(progress, Qt::Key_Escape);
            }
        }
    });
    poll.start(100);
    QVERIFY(!OpenFeedAddress(*m_main, m_server.url(QStringLiteral("/hang"))));
    poll.stop();
    // A false result alone could also mean a failed download; this shows that the box was there
    // and was cancelled.
    QVERIFY(sawProgress);
    QCOMPARE(MessageBox::count(), 0); // the user knows why: no box
    QVERIFY(!m_main->hasDocument());
}

void OpenFromAddressTest::a_slow_download_shows_how_much_came()
{
    // Half of a feed of 200 KiB comes, then the line falls silent: the box shows the half
    // and the whole, and still lets the user give up.
    m_server.setHalfBody(QStringLiteral("/big.xml"), QByteArray(200 * 1024, 'x'));
    SetNetworkWaitTimes(50, 20000);
    QString label;
    int value = -1, maximum = -1;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(w);
            // A maximum of 0 is how QProgressDialog shows work of unknown length. Such a box is
            // passed over until the total is known, or there would be no numbers to read.
            if (progress && progress->isVisible() && progress->maximum() > 0) {
                // Label, value and maximum are read before Escape is sent, because cancelling
                // resets the dialog.
                label = progress->labelText();
                value = progress->value();
                maximum = progress->maximum();
                QTest::keyClick(progress, Qt::Key_Escape);
            }
        }
    });
    poll.start(100);
    MessageBox::setNextAnswer(QMessageBox::Ok); // a failure's box must not wait for a click
    QVERIFY(!OpenFeedAddress(*m_main, m_server.url(QStringLiteral("/big.xml"))));
    poll.stop();
    // The bar counts in thousandths and not in bytes: 102400 of 204800 bytes gives 500 of 1000.
    QCOMPARE(maximum, 1000);
    QCOMPARE(value, 500);
    // The sizes are formatted with the default locale, so the check does not depend on the decimal
    // sign or unit text of the machine it runs on.
    const QLocale locale;
    QVERIFY2(label.contains(locale.formattedDataSize(100 * 1024)) &&
                 label.contains(locale.formattedDataSize(200 * 1024)),
             qPrintable(label));
    QCOMPARE(MessageBox::count(), 0);
    QVERIFY(!m_main->hasDocument());
}

void OpenFromAddressTest::the_open_dialog_takes_a_typed_address()
{
    const QString address = m_server.url(QStringLiteral("/feed.xml"));
    bool openWasEnabled = false;
    // Triggering actOpen blocks while the dialog is open, so the typing is scheduled first and
    // runs inside the dialog's event loop.
    QTimer::singleShot(200, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The name Qt gives the file name field in its own dialog; the system's native dialog has
        // no such child.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(address);
        QPushButton *open = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
        // Kept in a variable because Return closes the dialog, and checked after the action has
        // returned.
        openWasEnabled = open->isEnabled();
        QTest::keyClick(name, Qt::Key_Return);
    });
    m_main->findChild<QAction *>(QStringLiteral("actOpen"))->trigger();
    QVERIFY(openWasEnabled);
    QCOMPARE(MessageBox::count(), 0);
    QVERIFY(m_main->hasDocument());
    QCOMPARE(feedUrlField()->text(), address);
    QVERIFY(m_main->document().filePath().isEmpty());
}

void OpenFromAddressTest::an_address_on_the_command_line_opens_at_start()
{
    // init has already shown its window, but the command line file has to be set before show, so a
    // second window is built here.
    m_main.reset();
    m_main = std::make_unique<TfrmMain>();
    m_main->setCommandLineFile(m_server.url(QStringLiteral("/feed.xml")));
    m_main->show();
    // Keeps the event loop running until the document is there, since opening may go on after show
    // has returned.
    QTRY_VERIFY(m_main->hasDocument());
    QCOMPARE(m_main->editor()->FeedTitleText(), QStringLiteral("Werkstattfunk"));
    QCOMPARE(m_main->document().origin(), Document::Origin::New);
}

void OpenFromAddressTest::a_publish_tells_the_hub_and_podcast_index()
{
    const std::filesystem::path files = m_dir->filePath(QStringLiteral("web")).toStdString();
    std::filesystem::create_directories(files);
    const QString log = m_dir->filePath(QStringLiteral("pings.log"));
    // The server writes the requests it gets to this log, which is read below to see what was
    // really sent.
    FilesServer web(files, {"--log", log.toStdString()});
    QVERIFY(web.Port() > 0);
    const QString hub = QString::fromStdString(web.Url("hub"));
    const QString self = QStringLiteral("https://example.org/feed.xml");
    // Puts a self link and a hub link before the channel's link. The self link is the address
    // announced, the hub link says whom to tell.
    const QByteArray published = QByteArray(kFeed).replace(
        "<link>", "<atom:link href=\"" + self.toUtf8() +
                      "\" rel=\"self\" xmlns:atom=\"http://www.w3.org/2005/Atom\"/>"
                      "<atom:link rel=\"hub\" href=\"" +
                      hub.toUtf8() + "\" xmlns:atom=\"http://www.w3.org/2005/Atom\"/><link>");
    const QString file = m_dir->filePath(QStringLiteral("feed.xml"));
    writeFile(file, published);
    DirectoryAddresses addresses = DefaultDirectoryAddresses();
    // Points the notification at the local server, so the test does not call the public service.
    // It has to be saved before the publish is announced.
    addresses.PodcastIndexNotify = QString::fromStdString(web.Url("pubnotify"));
    SaveDirectoryAddresses(addresses);

    AnnouncePublishedFeed(*m_main, file, true);
    // The requests run in the background, so the status bar is polled. Waiting for both messages
    // also makes sure that both requests are done before the log is read.
    QTRY_VERIFY(m_main->statusText(3).contains(QStringLiteral("Podcast Index benachrichtigt.")));
    QTRY_VERIFY(
        m_main->statusText(3).contains(QStringLiteral("WebSub-Hub %1 benachrichtigt.").arg(hub)));
    const QByteArray pings = readAll(log);
    // The address travels as a form value and must be percent-encoded: the colon becomes %3A and
    // each slash %2F.
    QVERIFY2(
        pings.contains("POST /hub hub.mode=publish&hub.url=https%3A%2F%2Fexample.org%2Ffeed.xml\n"),
        pings.constData());
    QVERIFY2(pings.contains("GET /pubnotify?url=https%3A%2F%2Fexample.org%2Ffeed.xml"),
             pings.constData());

    // Without the profile's wish Podcast Index hears nothing; a failing hub is said.
    QFile::remove(log);
    // The slash and the closing quote in the pattern limit the change to the end of the hub's
    // href; rel="hub" has no slash and stays.
    writeFile(file, QByteArray(published).replace("/hub\"", "/broken-hub\""));
    PublishNotifier notifier(readAll(file), QString());
    notifier.start();
    // A single report, the hub's, shows that Podcast Index was left out and did not merely fail.
    QTRY_COMPARE(notifier.reports().size(), 1);
    QCOMPARE(notifier.reports().first(),
             QStringLiteral("WebSub-Hub %1 nicht benachrichtigt: HTTP-Status 500")
                 .arg(QString::fromStdString(web.Url("broken-hub"))));
    QVERIFY(!readAll(log).contains("pubnotify"));
}

// Creates main with a QApplication. The moc output is included below because a class with Q_OBJECT
// that is defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(OpenFromAddressTest)
#include "open_from_address_test.moc"
