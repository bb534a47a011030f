// Feeds saved to and opened from real servers on 127.0.0.1 through the main window's
// "Auf FTP-Server speichern", Ctrl+S and "Vom FTP-Server öffnen".
#include "shell_test_support.h"

#include "base/transfer_job.h"
#include "editor/editor.h"
#include "settings/directory_addresses.h"
#include "settings/ftp_profiles.h"
#include "shell/open_from_ftp_dialog.h"
#include "shell/save_to_ftp_dialog.h"
#include "tests/support/files_server.h"
#include "tests/support/transfer_servers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using castrel::TransferProtocol;
namespace fs = std::filesystem;

namespace {

// Runs act on the next modal dialog of type Dialog once it is up. Should another window
// stay up instead for ten seconds, it is rejected, so that a test never hangs.
template <typename Dialog> void whenShown(std::function<void(Dialog *)> act)
{
    // Nobody holds this timer: it polls until a dialog of the wanted type comes and then deletes
    // itself. There is no way to call it off, so arm it only right before an action that is sure
    // to open that dialog.
    auto *timer = new QTimer;
    timer->setInterval(20);
    auto *waited = new QElapsedTimer;
    waited->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, act] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            // Rejecting the foreign window does not end the watch; it goes on waiting for its own
            // type. With no modal dialog up, nothing happens even after the ten seconds.
            if (waited->elapsed() > 10000 && qobject_cast<QDialog *>(modal))
                qobject_cast<QDialog *>(modal)->reject();
            return;
        }
        // Stopped before act runs, because act may wait for a listing and process events
        // meanwhile; another tick would then act on the same dialog twice.
        timer->stop();
        // The timer is just emitting the signal that runs this lambda, so it must not be deleted
        // on the spot. The clock is no longer read after this point and can go at once.
        timer->deleteLater();
        delete waited;
        act(dialog);
    });
    timer->start();
}

} // namespace

// The servers are started once and shared by all tests, while the window, the settings and the
// local folder are new for each. A server pointer is null when its program is not installed, so a
// test checks it before calling feedFolder() or profileFor().
class RemoteDocumentsTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // Qt Test pairs a slot ending in _data with the slot of the same name without it and runs that
    // one once for each row, with init() and cleanup() around every run.
    void save_edit_save_again_and_open_back_data();
    void save_edit_save_again_and_open_back();
    void failed_upload_changes_nothing();
    void open_offers_feeds_and_names_what_it_cannot_open();
    void failed_archive_keeps_both_old_files();
    void caption_follows_the_name_on_the_server();
    void side_files_go_up_first_and_the_feed_names_them_data();
    void side_files_go_up_first_and_the_feed_names_them();
    void failed_side_file_leaves_the_feed_as_it_was();
    void a_publish_tells_the_hub_the_feed_names();

private:
    QAction *action(const char *name) const
    {
        return m_main->findChild<QAction *>(QLatin1String(name));
    }
    // Looked up anew on each call instead of being kept, so tests can close one document and open
    // another between two calls.
    QLineEdit *titleField() const
    {
        return m_main->editor()->findChild<QLineEdit *>(QStringLiteral("editFeedTitle"));
    }
    FtpProfile profileFor(TransferProtocol protocol) const;
    /// A podcast in the local folder whose first episode names a chapters file and a
    /// transcript beside it; returns the feed's path.
    QString podcastWithSideFiles() const;
    // Refers into the open document, so it needs one with at least one entry. Call it again after
    // a save instead of keeping the reference.
    const castrel::TFeedItem &firstEntry() const
    {
        return m_main->document().parser().Items(0).FeedItems().Items(0);
    }
    fs::path feedFolder(TransferProtocol protocol) const;

    // Reverse destruction order matters here: window and local folder go first, then the servers,
    // and last the scratch folder that holds their files.
    std::unique_ptr<castrel_test::ScratchFolder> m_servers;
    std::unique_ptr<castrel_test::FtpServer> m_ftp;
    std::unique_ptr<castrel_test::FtpServer> m_ftps;
    std::unique_ptr<castrel_test::SftpServer> m_sftp;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_main;
};

void RemoteDocumentsTest::initTestCase()
{
    m_servers = std::make_unique<castrel_test::ScratchFolder>("remote-documents");
    const fs::path home = m_servers->path() / "home";
    fs::create_directories(home / ".ssh");
    // Points the whole process to an empty home, so that SSH files are looked up in the test's
    // folder and not in those of the person running it. It has to happen before the first SFTP
    // transfer.
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    TransferJob::timeouts() = {5, 5, 5};
    // Plain FTP and FTPS are started together from the same program, so later checks of m_ftp
    // alone also answer for m_ftps.
    if (fs::exists(castrel_test::kVsftpd)) {
        m_ftp = std::make_unique<castrel_test::FtpServer>(m_servers->path() / "ftp",
                                                          castrel_test::FtpServer::Options{});
        m_ftps = std::make_unique<castrel_test::FtpServer>(
            m_servers->path() / "ftps", castrel_test::FtpServer::Options{true, false});
        QCOMPARE(QString::fromStdString(m_ftp->error()), QString());
        QCOMPARE(QString::fromStdString(m_ftps->error()), QString());
    }
    // Checked on its own, so the SFTP cases still run where vsftpd is missing, and the other way
    // round.
    if (fs::exists(castrel_test::kSshd)) {
        m_sftp = std::make_unique<castrel_test::SftpServer>(m_servers->path() / "sftp",
                                                            castrel_test::SftpServer::Options{});
        QCOMPARE(QString::fromStdString(m_sftp->error()), QString());
        // Makes the server's host key a known one in the home set above, so that connecting needs
        // no decision about an unknown host.
        castrel_test::writeText(home / ".ssh" / "known_hosts", m_sftp->knownHostsLine());
    }
}

void RemoteDocumentsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Has to precede the change to Settings() and the creation of the window, so that both use
    // this test's private folder.
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    MessageBox::clearAnswers();
    MessageBox::resetCount();
    m_main = std::make_unique<TfrmMain>();
    m_main->show();
}

void RemoteDocumentsTest::cleanup()
{
    // Without the queued "No", a document that a test left modified would bring up the question
    // about saving while the window is being closed down.
    if (m_main && m_main->hasDocument()) {
        MessageBox::setNextAnswer(QMessageBox::No);
        m_main->AskForSave();
    }
    m_main.reset();
    MessageBox::clearAnswers();
}

// Gives the folder's place on the local disk, so tests can prepare and inspect the server's files
// directly. The server for the protocol must be running, as its pointer is used unchecked.
fs::path RemoteDocumentsTest::feedFolder(TransferProtocol protocol) const
{
    switch (protocol) {
    case TransferProtocol::Ftp:
        return m_ftp->root() / "feeds";
    case TransferProtocol::Ftps:
        return m_ftps->root() / "feeds";
    // SFTP leaves the switch and is served by the last return, so every path yields a value
    // without a default label, and compilers can still warn when a new protocol is not handled.
    case TransferProtocol::Sftp:
        break;
    }
    return m_sftp->root() / "feeds";
}

// Builds a profile that connects without any question: SFTP with a key file and a known host, FTP
// and FTPS with user and password. Tests change the returned copy and store it with
// SaveFtpProfiles().
FtpProfile RemoteDocumentsTest::profileFor(TransferProtocol protocol) const
{
    FtpProfile p;
    p.Name = ProtocolText(protocol);
    p.Protocol = protocol;
    p.Host = QStringLiteral("127.0.0.1");
    if (protocol == TransferProtocol::Sftp) {
        p.Port = m_sftp->port();
        p.User = QString::fromStdString(m_sftp->user());
        p.KeyFile = QString::fromStdString(m_sftp->userKey().string());
        // Over SFTP the folder is given as an absolute path of the real file system, whereas the
        // FTP servers below take "feeds" relative to their root.
        p.FeedFolder = QString::fromStdString(feedFolder(protocol).string());
    } else {
        const castrel_test::FtpServer &server =
            protocol == TransferProtocol::Ftps ? *m_ftps : *m_ftp;
        p.Port = server.port();
        p.User = QString::fromLatin1(castrel_test::kFtpUser);
        p.Password = QString::fromLatin1(castrel_test::kFtpPassword);
        p.FeedFolder = QStringLiteral("feeds");
        // Accepting the server's fingerprint in advance stands in for the decision a user would
        // otherwise have to make about its certificate.
        if (protocol == TransferProtocol::Ftps)
            p.AcceptedFingerprint = QString::fromStdString(server.fingerprint());
    }
    return p;
}

void RemoteDocumentsTest::save_edit_save_again_and_open_back_data()
{
    // The protocol travels as an int, since a column of the enum's own type would need that type
    // registered with Qt's meta-type system.
    QTest::addColumn<int>("protocol");
    QTest::newRow("ftp") << int(TransferProtocol::Ftp);
    QTest::newRow("ftps") << int(TransferProtocol::Ftps);
    QTest::newRow("sftp") << int(TransferProtocol::Sftp);
}

void RemoteDocumentsTest::save_edit_save_again_and_open_back()
{
    QFETCH(int, protocol);
    const auto p = static_cast<TransferProtocol>(protocol);
    // The "ftps" row falls under the m_ftp check as well, because initTestCase() starts both
    // servers or neither.
    if (p == TransferProtocol::Sftp ? !m_sftp : !m_ftp)
        QSKIP("server not installed");
    const FtpProfile profile = profileFor(p);
    SaveFtpProfiles({profile});
    const fs::path folder = feedFolder(p);
    // The servers keep their files between tests, so leftovers would blur what this run has
    // uploaded.
    fs::remove_all(folder);
    fs::create_directories(folder);

    // A local feed with an archive beside it.
    const QString local =
        copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"), QStringLiteral("news.xml"));
    // The archive belongs to the feed by its name alone, "Archive_" in front of the feed's file
    // name. The save is expected to take it along without being told.
    copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"), QStringLiteral("Archive_news.xml"));
    // Read before the edit, to show later that saving to the server never wrote to the local file.
    const QByteArray original = readAll(local);
    QVERIFY(m_main->OpenFeedFile(local));
    titleField()->setText(QStringLiteral("Erste Fassung"));

    whenShown<SaveToFtpDialog>([](SaveToFtpDialog *dialog) {
        // The dialog is expected to suggest the local file's name, so confirming it unchanged
        // uploads to news.xml.
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("editRemoteName"))->text(),
                 QStringLiteral("news.xml"));
        dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    action("actSaveToFTP")->trigger();
    QCOMPARE(MessageBox::count(), 0);
    QVERIFY(!m_main->editor()->IsModified());
    const std::string uploaded = castrel_test::readText(folder / "news.xml");
    QVERIFY(uploaded.find("Erste Fassung") != std::string::npos);
    QVERIFY(fs::file_size(folder / "Archive_news.xml") > 0);
    QCOMPARE(readAll(local), original); // the local file is not the document any more
    QCOMPARE(m_main->document().origin(), Document::Origin::Remote);
    const QString remoteName = profile.FeedFolder + QStringLiteral("/news.xml");
    // The first status field joins profile name and remote path. For the FTP row this is the
    // protocol's text followed by ": feeds/news.xml".
    QCOMPARE(m_main->statusText(0), profile.Name + QStringLiteral(": ") + remoteName);

    // Ctrl+S uploads again.
    titleField()->setText(QStringLiteral("Zweite Fassung"));
    // Confirms that the edit registered, as otherwise the same check after saving would pass even
    // if the save did nothing.
    QVERIFY(m_main->editor()->IsModified());
    // The shortcut is checked as a property and the action triggered directly, so the test does
    // not depend on which window has the keyboard focus.
    QCOMPARE(action("actSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    action("actSave")->trigger();
    QVERIFY(!m_main->editor()->IsModified());
    QVERIFY(castrel_test::readText(folder / "news.xml").find("Zweite Fassung") !=
            std::string::npos);
    QCOMPARE(RecentFiles().size(), 1); // the working copy is not a recent file

    MessageBox::setNextAnswer(QMessageBox::No);
    QVERIFY(m_main->AskForSave());
    // From here on the counter covers the opening alone; the final check for zero must not pick up
    // a question asked while leaving the old document.
    MessageBox::resetCount();

    whenShown<OpenFromFtpDialog>([](OpenFromFtpDialog *dialog) {
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("lvRemoteFiles"));
        // The listing arrives over the network after the dialog is up. Both feed and archive must
        // be listed before hasArchive() can say anything about the selected feed.
        QTRY_VERIFY_WITH_TIMEOUT(list->topLevelItemCount() >= 2, 10000);
        dialog->SelectEntry(QStringLiteral("news.xml"));
        QVERIFY(dialog->hasArchive());
        dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    action("actOpenFromFTP")->trigger();
    QVERIFY(m_main->hasDocument());
    // "Zweite Fassung" was only ever saved to the server, so the title proves that the document
    // came from there and not from the local news.xml.
    QCOMPARE(titleField()->text(), QStringLiteral("Zweite Fassung"));
    QVERIFY(!m_main->editor()->IsModified());
    QVERIFY(m_main->document().hasArchive());
    QCOMPARE(m_main->document().origin(), Document::Origin::Remote);
    QCOMPARE(m_main->statusText(0), profile.Name + QStringLiteral(": ") + remoteName);
    QCOMPARE(MessageBox::count(), 0);
}

void RemoteDocumentsTest::failed_upload_changes_nothing()
{
    if (!m_ftp)
        QSKIP("vsftpd is not installed");
    FtpProfile profile = profileFor(TransferProtocol::Ftp);
    // Everything but the password is right, so the failure comes from the login and not from
    // reaching the server or its folder.
    profile.Password = QStringLiteral("falsch");
    SaveFtpProfiles({profile});
    fs::create_directories(feedFolder(TransferProtocol::Ftp));
    castrel_test::writeText(feedFolder(TransferProtocol::Ftp) / "kept.xml", "alt");

    QVERIFY(m_main->NewFeed(castrel::TFeedType::xtRSS20));
    titleField()->setText(QStringLiteral("Nicht verlieren"));
    QVERIFY(m_main->editor()->IsModified());
    whenShown<SaveToFtpDialog>([](SaveToFtpDialog *dialog) {
        // A new feed has no file behind it, so the test enters a name, and on purpose one that is
        // already taken on the server.
        dialog->findChild<QLineEdit *>(QStringLiteral("editRemoteName"))
            ->setText(QStringLiteral("kept.xml"));
        dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    // The message appears inside trigger(), so its answer has to be waiting before the action
    // starts.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    action("actSaveToFTP")->trigger();
    QCOMPARE(MessageBox::count(), 1);
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("abgelehnt")),
             qPrintable(MessageBox::lastText()));
    // The document may only become the server's file once the upload has succeeded. Until then it
    // stays new and modified, so that closing it cannot silently lose the text.
    QCOMPARE(m_main->document().origin(), Document::Origin::New);
    QVERIFY(m_main->editor()->IsModified()); // closing still asks
    QCOMPARE(m_main->statusText(0), QStringLiteral("Neu"));
    QCOMPARE(castrel_test::readText(feedFolder(TransferProtocol::Ftp) / "kept.xml"),
             std::string("alt"));
}

void RemoteDocumentsTest::open_offers_feeds_and_names_what_it_cannot_open()
{
    if (!m_ftp)
        QSKIP("vsftpd is not installed");
    const FtpProfile profile = profileFor(TransferProtocol::Ftp);
    SaveFtpProfiles({profile});
    const fs::path folder = feedFolder(TransferProtocol::Ftp);
    fs::remove_all(folder);
    fs::create_directories(folder);
    // copy_file() throws when the target exists, so the folder has to be emptied first, as done
    // above.
    fs::copy_file(CASTREL_TEST_DATA "/sample-rss20.xml", folder / "news.xml");
    fs::copy_file(CASTREL_TEST_DATA "/tool/atom.xml", folder / "atom.xml");
    castrel_test::writeText(folder / "empty.xml", "");
    castrel_test::writeText(folder / "folge1.mp3", "ID3 audio");

    // A local feed first, so that the open dialog has a folder of the user's to start in.
    const QString local =
        copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"), QStringLiteral("local.xml"));
    QVERIFY(m_main->OpenFeedFile(local));
    action("actClose")->trigger();
    QVERIFY(!m_main->hasDocument());

    // Opens one server file by name through the dialog and checks the listing on the way. It
    // returns after the document has been opened or refused, so the caller can check the result at
    // once.
    const auto openRemote = [this](const QString &name, bool allFiles = false) {
        whenShown<OpenFromFtpDialog>([name, allFiles](OpenFromFtpDialog *dialog) {
            auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("lvRemoteFiles"));
            // Three and not four: the folder holds four files, but the list leaves out the MP3
            // until all files are asked for.
            QTRY_VERIFY_WITH_TIMEOUT(list->topLevelItemCount() >= 3, 10000);
            QStringList shown;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                shown << list->topLevelItem(i)->text(0);
            // Media beside the feeds are not offered unless asked for.
            QCOMPARE(shown, (QStringList{QStringLiteral("atom.xml"), QStringLiteral("empty.xml"),
                                         QStringLiteral("news.xml")}));
            auto *all = dialog->findChild<QCheckBox *>(QStringLiteral("chkAllFiles"));
            all->setChecked(true);
            // The count is read right after ticking the box, without waiting, so the filter must
            // work on the list already fetched. It is then set back to the wanted state before an
            // entry is selected.
            QCOMPARE(list->topLevelItemCount(), 4);
            all->setChecked(allFiles);
            dialog->SelectEntry(name);
            QCOMPARE(dialog->remotePath(), QStringLiteral("feeds/") + name);
            dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        });
        // Queued for the files that are refused. When the file opens normally no box uses it up,
        // and cleanup() clears what is left.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        action("actOpenFromFTP")->trigger();
    };

    const struct
    {
        QString name;
        QString said;
    } refused[] = {
        {QStringLiteral("empty.xml"), QStringLiteral("ist leer (0 Bytes)")},
        {QStringLiteral("atom.xml"), QStringLiteral("Unbekannter Feed-Typ")},
    };
    for (const auto &c : refused) {
        // Reset in every round, so that the count of one below belongs to this file alone.
        MessageBox::resetCount();
        openRemote(c.name);
        QVERIFY(!m_main->hasDocument());
        QCOMPARE(MessageBox::count(), 1);
        // The message has to name the file as the user knows it, by its path on the server and the
        // host, and not by the temporary copy that was actually read.
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("\"feeds/") + c.name +
                                                 QStringLiteral("\" auf 127.0.0.1")),
                 qPrintable(MessageBox::lastText()));
        QVERIFY2(MessageBox::lastText().contains(c.said), qPrintable(MessageBox::lastText()));
    }

    MessageBox::resetCount();
    openRemote(QStringLiteral("news.xml"));
    QVERIFY(m_main->hasDocument());
    QCOMPARE(MessageBox::count(), 0);

    // Ctrl+O starts in the user's folder, not in the working copy's temporary one.
    QString startFolder;
    // Capturing startFolder by reference works because trigger() comes back only after the dialog
    // has been rejected, while the variable is still in scope.
    whenShown<QFileDialog>([&startFolder](QFileDialog *dialog) {
        startFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    action("actOpen")->trigger();
    QCOMPARE(startFolder, QFileInfo(local).absolutePath());
}

void RemoteDocumentsTest::failed_archive_keeps_both_old_files()
{
    if (!m_sftp)
        QSKIP("sshd is not installed");
    const FtpProfile profile = profileFor(TransferProtocol::Sftp);
    SaveFtpProfiles({profile});
    const fs::path folder = feedFolder(TransferProtocol::Sftp);
    fs::remove_all(folder);
    fs::create_directories(folder);
    castrel_test::writeText(folder / "news.xml", "alter Feed");
    // The old archive cannot be moved aside: a folder holds the name it would take.
    castrel_test::writeText(folder / "Archive_news.xml", "altes Archiv");
    // The inner folder "x" keeps the blocking folder from being empty, so it can be neither
    // replaced by a rename nor removed with a plain rmdir.
    fs::create_directories(folder / ".Archive_news.xml.castrel-old" / "x");

    const QString local =
        copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"), QStringLiteral("news.xml"));
    copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"), QStringLiteral("Archive_news.xml"));
    QVERIFY(m_main->OpenFeedFile(local));
    titleField()->setText(QStringLiteral("Neu"));
    whenShown<SaveToFtpDialog>([](SaveToFtpDialog *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    MessageBox::setNextAnswer(QMessageBox::Ok);
    action("actSaveToFTP")->trigger();
    QCOMPARE(MessageBox::count(), 1);
    const QString said = MessageBox::lastText();
    const QString feedPath = profile.FeedFolder + QStringLiteral("/news.xml");
    // The message has to state for each file what the server now holds. Here both are unchanged,
    // so the feed must not have been replaced although only the archive failed.
    QVERIFY2(said.contains(QStringLiteral("Auf dem Server ist \"%1\" unverändert.").arg(feedPath)),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Archive_news.xml\" unverändert.")), qPrintable(said));
    QCOMPARE(castrel_test::readText(folder / "news.xml"), std::string("alter Feed"));
    QCOMPARE(castrel_test::readText(folder / "Archive_news.xml"), std::string("altes Archiv"));
    // A save that fails halfway is no save: the document stays the local file with unsaved changes
    // and can be sent again.
    QCOMPARE(m_main->document().origin(), Document::Origin::Local);
    QVERIFY(m_main->editor()->IsModified());
}

void RemoteDocumentsTest::caption_follows_the_name_on_the_server()
{
    if (!m_ftp)
        QSKIP("vsftpd is not installed");
    SaveFtpProfiles({profileFor(TransferProtocol::Ftp)});
    fs::create_directories(feedFolder(TransferProtocol::Ftp));
    const QString local =
        copyFixture(*m_dir, QStringLiteral("sample-rss20.xml"), QStringLiteral("news.xml"));
    QVERIFY(m_main->OpenFeedFile(local));
    // The caption sits on the widget around the editor. The pointer is kept over both saves, so
    // the document has to stay in the same window.
    auto *window = m_main->editor()->parentWidget();
    QCOMPARE(window->windowTitle(), QStringLiteral("news.xml"));

    // Saved under a new name, the document is that file: the next edit marks that name.
    whenShown<SaveToFtpDialog>([](SaveToFtpDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("editRemoteName"))
            ->setText(QStringLiteral("sendung.xml"));
        dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    action("actSaveToFTP")->trigger();
    QCOMPARE(MessageBox::count(), 0);
    QCOMPARE(window->windowTitle(), QStringLiteral("sendung.xml"));
    titleField()->setText(QStringLiteral("Geändert"));
    // The asterisk marks unsaved changes and must be put behind the new name. A caption still
    // built from the local file would read "news.xml*".
    QCOMPARE(window->windowTitle(), QStringLiteral("sendung.xml*"));
    action("actSave")->trigger();
    QCOMPARE(window->windowTitle(), QStringLiteral("sendung.xml"));
}

// Covers both ways of naming a side file. The chapters are given by a bare file name, the
// transcript by a web address whose last part, "folge%201.de.vtt", decodes to the local "folge
// 1.de.vtt". No local file is written for the MP3, so only these two can go up.
QString RemoteDocumentsTest::podcastWithSideFiles() const
{
    const fs::path folder = m_dir->path().toStdString();
    castrel_test::writeText(folder / "podcast.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0" xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" xmlns:podcast="https://podcastindex.org/namespace/1.0">
  <channel>
    <title>Werkstattfunk</title>
    <item>
      <title>Folge 1</title>
      <enclosure url="https://alt.example/folge1.mp3" length="1000" type="audio/mpeg"/>
      <podcast:transcript url="https://alt.example/folge%201.de.vtt" type="text/vtt"/>
      <podcast:chapters url="folge1-kapitel.json" type="application/json+chapters"/>
    </item>
  </channel>
</rss>
)");
    castrel_test::writeText(folder / "folge1-kapitel.json",
                            "{\n  \"version\": \"1.2.0\",\n  \"chapters\": []\n}\n");
    castrel_test::writeText(folder / "folge 1.de.vtt", "WEBVTT\n");
    return QString::fromStdString((folder / "podcast.xml").string());
}

void RemoteDocumentsTest::side_files_go_up_first_and_the_feed_names_them_data()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("ftp") << int(TransferProtocol::Ftp);
    QTest::newRow("sftp") << int(TransferProtocol::Sftp);
}

void RemoteDocumentsTest::side_files_go_up_first_and_the_feed_names_them()
{
    QFETCH(int, protocol);
    const auto p = static_cast<TransferProtocol>(protocol);
    if (p == TransferProtocol::Sftp ? !m_sftp : !m_ftp)
        QSKIP("server not installed");
    FtpProfile profile = profileFor(p);
    const fs::path feeds = feedFolder(p);
    // The media folder lies beside the feed folder, not inside it, so a side file that ended up
    // next to the feed would fail the checks below.
    const fs::path media = feeds.parent_path() / "media";
    fs::remove_all(feeds);
    fs::remove_all(media);
    fs::create_directories(feeds);
    fs::create_directories(media);
    // As with the feed folder, SFTP needs the absolute path while FTP takes one relative to the
    // server's root.
    profile.MediaFolder = p == TransferProtocol::Sftp ? QString::fromStdString(media.string())
                                                      : QStringLiteral("media");
    // Written without a closing slash; the expected addresses below show that exactly one slash is
    // put between it and the file name.
    profile.MediaURL = QStringLiteral("https://media.example/podcast");
    SaveFtpProfiles({profile});

    QVERIFY(m_main->OpenFeedFile(podcastWithSideFiles()));
    whenShown<SaveToFtpDialog>([](SaveToFtpDialog *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    action("actSaveToFTP")->trigger();
    QCOMPARE(MessageBox::count(), 0);
    QCOMPARE(castrel_test::readText(media / "folge1-kapitel.json"),
             castrel_test::readText(
                 m_dir->filePath(QStringLiteral("folge1-kapitel.json")).toStdString()));
    // On the server the file carries its real name with a space, while the feed must name it with
    // "%20". Encoding belongs in the address only, not in the uploaded name.
    QCOMPARE(castrel_test::readText(media / "folge 1.de.vtt"), std::string("WEBVTT\n"));
    const std::string chapters = "https://media.example/podcast/folge1-kapitel.json";
    const std::string transcript = "https://media.example/podcast/folge%201.de.vtt";
    const std::string published = castrel_test::readText(feeds / "podcast.xml");
    QVERIFY2(published.find("url=\"" + chapters + "\"") != std::string::npos, published.c_str());
    QVERIFY2(published.find("url=\"" + transcript + "\"") != std::string::npos, published.c_str());
    // The document is what the server holds.
    QCOMPARE(firstEntry().PodcastChaptersURL, chapters);
    QCOMPARE(firstEntry().PodcastTranscripts.size(), std::size_t(1));
    QCOMPARE(firstEntry().PodcastTranscripts[0].Url, transcript);
    // The upload itself rewrote both addresses in the document. As the server holds the same text,
    // this must not count as an unsaved edit.
    QVERIFY(!m_main->editor()->IsModified());

    // Saved again, the feed keeps naming them.
    titleField()->setText(QStringLiteral("Zweite Fassung"));
    // Now the entries hold full web addresses and the document is a remote one. Saving must
    // neither complain about side files nor change the addresses back.
    action("actSave")->trigger();
    QCOMPARE(MessageBox::count(), 0);
    QVERIFY(castrel_test::readText(feeds / "podcast.xml").find("url=\"" + chapters + "\"") !=
            std::string::npos);
}

void RemoteDocumentsTest::failed_side_file_leaves_the_feed_as_it_was()
{
    if (!m_ftp)
        QSKIP("vsftpd is not installed");
    FtpProfile profile = profileFor(TransferProtocol::Ftp);
    const fs::path feeds = feedFolder(TransferProtocol::Ftp);
    const fs::path media = m_ftp->root() / "media";
    fs::remove_all(feeds);
    fs::remove_all(media);
    fs::create_directories(feeds);
    castrel_test::writeText(feeds / "podcast.xml", "alter Feed");
    // The transcript's name on the server is taken by a folder.
    fs::create_directories(media / "folge 1.de.vtt");
    // MediaURL is left unset at first, so the first attempt has a folder to upload to but no
    // address to write into the feed.
    profile.MediaFolder = QStringLiteral("media");
    SaveFtpProfiles({profile});
    QVERIFY(m_main->OpenFeedFile(podcastWithSideFiles()));
    const auto saveToFtp = [this] {
        whenShown<SaveToFtpDialog>([](SaveToFtpDialog *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        });
        MessageBox::setNextAnswer(QMessageBox::Ok);
        action("actSaveToFTP")->trigger();
    };

    // A profile without the media folder's web address cannot name the files.
    saveToFtp();
    QCOMPARE(MessageBox::count(), 1);
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("Web-Adresse")),
             qPrintable(MessageBox::lastText()));
    // The missing address must be noticed before anything is sent: not even the chapters file,
    // which could have been uploaded, may be on the server.
    QVERIFY(!fs::exists(media / "folge1-kapitel.json"));

    profile.MediaURL = QStringLiteral("https://media.example/podcast/");
    SaveFtpProfiles({profile});
    // The first attempt has already counted one message, so without this the check below would see
    // two.
    MessageBox::resetCount();
    saveToFtp();
    QCOMPARE(MessageBox::count(), 1);
    const QString said = MessageBox::lastText();
    QVERIFY2(said.contains(QStringLiteral("\"media/folge 1.de.vtt\" ein Ordner")),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Auf dem Server ist \"feeds/podcast.xml\" unverändert.")),
             qPrintable(said));
    // The chapters file went up before the transcript failed and is not taken back, so the message
    // has to say that this one is already new while the feed is still the old one.
    QVERIFY2(said.contains(
                 QStringLiteral("Auf dem Server ist \"media/folge1-kapitel.json\" schon die neue "
                                "Fassung.")),
             qPrintable(said));
    // Side files go ahead of the feed for this case: a failure leaves a published feed that never
    // names a file which is not there.
    QCOMPARE(castrel_test::readText(feeds / "podcast.xml"), std::string("alter Feed"));
    // The document names the files as before and still lives on this computer.
    QCOMPARE(firstEntry().PodcastChaptersURL, std::string("folge1-kapitel.json"));
    // The addresses in the document may change only after the whole publish has worked. Otherwise
    // a failed one would leave the local feed pointing to files that were never uploaded.
    QCOMPARE(firstEntry().PodcastTranscripts.size(), std::size_t(1));
    QCOMPARE(firstEntry().PodcastTranscripts[0].Url,
             std::string("https://alt.example/folge%201.de.vtt"));
    QCOMPARE(m_main->document().origin(), Document::Origin::Local);
}

void RemoteDocumentsTest::a_publish_tells_the_hub_the_feed_names()
{
    if (!m_ftp)
        QSKIP("vsftpd is not installed");
    const fs::path web = m_dir->filePath(QStringLiteral("web")).toStdString();
    fs::create_directories(web);
    const QString log = m_dir->filePath(QStringLiteral("pings.log"));
    // A local web server stands in for both receivers, the hub and the Podcast Index. It writes
    // each request to the log, which the end of the test reads.
    FilesServer hub(web, {"--log", log.toStdString()});
    QVERIFY(hub.Port() > 0);
    // Starts from the defaults and swaps only the notify address, so the rest stays as the program
    // ships it while this ping goes to the local server.
    DirectoryAddresses addresses = DefaultDirectoryAddresses();
    addresses.PodcastIndexNotify = QString::fromStdString(hub.Url("pubnotify"));
    SaveDirectoryAddresses(addresses);
    FtpProfile profile = profileFor(TransferProtocol::Ftp);
    profile.NotifyPodcastIndex = true;
    SaveFtpProfiles({profile});
    fs::create_directories(feedFolder(TransferProtocol::Ftp));

    const QString local = m_dir->filePath(QStringLiteral("hub.xml"));
    // The feed is put together here because the hub's address contains a port known only once the
    // server runs. The "self" link gives the address to announce, the "hub" link says whom to
    // tell.
    writeFile(local, "<?xml version=\"1.0\"?>\n<rss version=\"2.0\" "
                     "xmlns:atom=\"http://www.w3.org/2005/Atom\"><channel><title>T</title>"
                     "<link>https://example.org/</link><description>D</description>"
                     "<atom:link href=\"https://example.org/hub.xml\" rel=\"self\"/>"
                     "<atom:link rel=\"hub\" href=\"" +
                         QByteArray::fromStdString(hub.Url("hub")) + "\"/></channel></rss>\n");
    QVERIFY(m_main->OpenFeedFile(local));
    whenShown<SaveToFtpDialog>([](SaveToFtpDialog *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    action("actSaveToFTP")->trigger();
    QCOMPARE(MessageBox::count(), 0);
    QVERIFY(fs::exists(feedFolder(TransferProtocol::Ftp) / "hub.xml"));
    // The notifications may finish after the save has returned, so the status text is polled
    // instead of being read once.
    QTRY_VERIFY(m_main->statusText(3).contains(QStringLiteral("Podcast Index benachrichtigt.")));
    QTRY_VERIFY(m_main->statusText(3).contains(QStringLiteral("WebSub-Hub %1 benachrichtigt.")
                                                   .arg(QString::fromStdString(hub.Url("hub")))));
    // Read only after both confirmations have appeared in the status bar, since the log could
    // still lack a request before that.
    const QByteArray pings = readAll(log);
    // The hub gets a form POST with the feed's "self" address percent-encoded: ":" becomes %3A and
    // "/" becomes %2F. Unencoded, characters in an address could be taken for part of the form.
    QVERIFY2(
        pings.contains("POST /hub hub.mode=publish&hub.url=https%3A%2F%2Fexample.org%2Fhub.xml"),
        pings.constData());
    // The index is told by a GET with the same encoded address as its url parameter. Both requests
    // carry the feed's public address, not the FTP path it was uploaded to.
    QVERIFY2(pings.contains("GET /pubnotify?url=https%3A%2F%2Fexample.org%2Fhub.xml"),
             pings.constData());
}

QTEST_MAIN(RemoteDocumentsTest)
#include "remote_documents_test.moc"
