// Renders the profile dialog and the remote open dialog with a listing from a real FTP
// server on 127.0.0.1 to PNG files (CASTREL_SCREENSHOT_DIR, or a scratch folder).
#include "shell_test_support.h"

#include "base/transfer_job.h"
#include "settings/ftp_profiles.h"
#include "settings/ftp_profiles_dialog.h"
#include "shell/open_from_ftp_dialog.h"
#include "tests/support/transfer_servers.h"

#include <QApplication>
#include <QTreeWidget>
#include <QtTest>

namespace fs = std::filesystem;

// Runs a single long test: it starts a local FTP server, fills it with feeds, saves three
// profiles, and then photographs the two dialogs that read them. initTestCase() has to come first,
// since it redirects the settings and fixes the output folder that save() writes to.
class TransferScreenshotsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screenshots();

private:
    void save(QWidget *widget, const QString &name) { saveScreenshot(widget, m_out, name); }
    // Lives as long as the test object, because it holds the private settings and may hold the
    // pictures as well. Its destructor removes the folder.
    QTemporaryDir m_scratch;
    QString m_out;
};

void TransferScreenshotsTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    // Must happen before any profile is saved, so that the made-up ones do not end up in the
    // user's own settings.
    usePrivateSettings(m_scratch.filePath(QStringLiteral("config")));
    m_out = screenshotFolder(m_scratch);
    // timeouts() returns a reference to shared values, so this holds for the transfers of the
    // whole test program.
    TransferJob::timeouts() = {5, 5, 5};
}

void TransferScreenshotsTest::screenshots()
{
    if (!fs::exists(castrel_test::kVsftpd))
        QSKIP("vsftpd is not installed");
    const castrel_test::ScratchFolder folder("transfer-shots");
    // The folder is declared before the server and the server before the dialogs. Destruction runs
    // in reverse, so the server outlives the dialogs that use it, and its files outlive the
    // server.
    const castrel_test::FtpServer ftp(folder.path() / "ftp", {});
    QCOMPARE(QString::fromStdString(ftp.error()), QString());
    const fs::path feeds = ftp.root() / "htdocs" / "feeds";
    // Creates the missing parent folders too. The folder 2025 and the three files below make the
    // four entries that the listing is awaited for.
    fs::create_directories(feeds / "2025");
    const std::string feed = castrel_test::readText(CASTREL_TEST_DATA "/sample-rss20.xml");
    castrel_test::writeText(feeds / "news.xml", feed);
    castrel_test::writeText(feeds / "Archive_news.xml", feed + feed);
    castrel_test::writeText(feeds / "kuestenpodcast.xml",
                            castrel_test::readText(CASTREL_TEST_DATA "/sample-podcast.xml"));

    FtpProfile web;
    web.Name = QStringLiteral("Webseite");
    web.Host = QStringLiteral("127.0.0.1");
    // The port is known only once the server runs. This profile is the one that leads to it; the
    // other two serve the pictures of the profile dialog.
    web.Port = ftp.port();
    web.User = QString::fromLatin1(castrel_test::kFtpUser);
    web.Password = QString::fromLatin1(castrel_test::kFtpPassword);
    web.FeedFolder = QStringLiteral("htdocs/feeds");
    web.MediaFolder = QStringLiteral("htdocs/media");
    web.MediaURL = QStringLiteral("https://www.example.org/media/");
    FtpProfile podcast;
    podcast.Name = QStringLiteral("Podcast-Hoster");
    podcast.Protocol = castrel::TransferProtocol::Sftp;
    podcast.Host = QStringLiteral("sftp.example.org");
    podcast.Port = 22;
    podcast.User = QStringLiteral("kuestenfunk");
    podcast.KeyFile = QStringLiteral("~/.ssh/id_ed25519");
    podcast.FeedFolder = QStringLiteral("/var/www/podcast");
    podcast.AcceptedFingerprint =
        QStringLiteral("SHA256:Vb0Xq3m8K2pTzL1hQe7Yw4sN9cR5uJ6dF0gA3iB8kMo");
    FtpProfile hoster;
    hoster.Name = QStringLiteral("Hoster mit TLS");
    hoster.Protocol = castrel::TransferProtocol::Ftps;
    hoster.Host = QStringLiteral("ftp.example.org");
    hoster.Port = 21;
    hoster.User = QStringLiteral("kuestenfunk");
    hoster.FeedFolder = QStringLiteral("htdocs/feeds");
    hoster.AcceptedFingerprint = QStringLiteral("3A:91:0C:5E:77:D2:4B:18:A0:6F:E3:29:5C:B4:0D:81:"
                                                "9E:62:F7:13:C8:4A:2B:D5:06:7E:E1:93:58:AF:3C:D0");
    // Comes before the dialogs are built, since they are given no more than a profile's name and
    // have to find the rest in the settings.
    SaveFtpProfiles({web, podcast, hoster});

    FtpProfilesDialog profiles;
    profiles.SelectProfile(web.Name);
    profiles.resize(700, 500);
    profiles.show();
    QVERIFY(QTest::qWaitForWindowExposed(&profiles));
    save(&profiles, QStringLiteral("profiles.png"));
    // An accepted certificate's fingerprint, whole at the usual width.
    profiles.SelectProfile(hoster.Name);
    save(&profiles, QStringLiteral("profiles-trust.png"));
    profiles.reject();

    OpenFromFtpDialog open(web.Name);
    open.resize(640, 420);
    open.show();
    QVERIFY(QTest::qWaitForWindowExposed(&open));
    auto *list = open.findChild<QTreeWidget *>(QStringLiteral("lvRemoteFiles"));
    // The listing arrives over the network after the dialog is shown. The entry can be selected,
    // and the picture is worth taking, only when all four rows are there.
    QTRY_VERIFY_WITH_TIMEOUT(list->topLevelItemCount() == 4, 10000);
    open.SelectEntry(QStringLiteral("news.xml"));
    save(&open, QStringLiteral("remote-open.png"));
    open.reject();
}

QTEST_MAIN(TransferScreenshotsTest)
#include "transfer_screenshots_test.moc"
