// The upload assistant's "Hochladen": the media file goes to the profile's media folder on a
// real server on 127.0.0.1, the enclosure address comes from the profile's web address, and
// "Abbrechen" in the progress window leaves the server as it was.
#include "entry/upload_assistant.h"

#include "base/message_box.h"
#include "base/transfer_job.h"
#include "settings/ftp_profiles.h"
#include "settings/password_protection.h"
#include "tests/support/transfer_servers.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace fs = std::filesystem;

// Runs the assistant's upload against a real FTP server and checks the files on the server as well
// as what the window shows. initTestCase() starts the server once; init() then gives each test its
// own settings folder with one profile that points at that server. The tests make a local file
// with mediaFile(), hand it to the assistant and start the upload. They share the server's "media"
// folder, so each works with a file name of its own.
class UploadAssistantUploadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void upload_fills_the_address_from_the_profile();
    void cancelled_upload_leaves_the_server_alone();

private:
    QString mediaFile(const QString &name, qint64 size);

    // Members are destroyed in reverse order, so the server goes before the folder it was started
    // in.
    std::unique_ptr<castrel_test::ScratchFolder> m_servers;
    std::unique_ptr<castrel_test::FtpServer> m_ftp;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void UploadAssistantUploadTest::initTestCase()
{
    // A skip in initTestCase() skips the whole class, so neither test runs without a server.
    if (!fs::exists(castrel_test::kVsftpd))
        QSKIP("vsftpd is not installed");
    m_servers = std::make_unique<castrel_test::ScratchFolder>("upload-assistant");
    m_ftp = std::make_unique<castrel_test::FtpServer>(m_servers->path() / "ftp",
                                                      castrel_test::FtpServer::Options{});
    // Compared as text rather than as a flag, so that a failed start prints its reason.
    QCOMPARE(QString::fromStdString(m_ftp->error()), QString());
    fs::create_directories(m_ftp->root() / "media");
    // Set through the returned reference before either test makes an assistant.
    TransferJob::timeouts() = {5, 5, 5};
}

void UploadAssistantUploadTest::init()
{
    // Holds the settings and the media files of one test; assigning the new folder deletes that of
    // the test before.
    m_dir = std::make_unique<QTemporaryDir>();
    const QString config = m_dir->filePath(QStringLiteral("config"));
    // Both formats are redirected, before the profile is saved, so that the test leaves the user's
    // own settings alone.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    PasswordProtection::setUseKeychain(false);
    MessageBox::clearAnswers();
    MessageBox::resetCount();

    FtpProfile p;
    p.Name = QStringLiteral("Medien");
    p.Host = QStringLiteral("127.0.0.1");
    p.Port = m_ftp->port();
    p.User = QString::fromLatin1(castrel_test::kFtpUser);
    p.Password = QString::fromLatin1(castrel_test::kFtpPassword);
    p.MediaFolder = QStringLiteral("media");
    // A different host from the folder address the tests set, so the result shows which of the two
    // was used.
    p.MediaURL = QStringLiteral("https://example.org/media/");
    SaveFtpProfiles({p});
}

// Writes `size` bytes in blocks of 65536 and returns the path, or an empty string if the file
// cannot be opened. 300000 bytes make four full blocks (262144) and a last one of 37856.
QString UploadAssistantUploadTest::mediaFile(const QString &name, qint64 size)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray block(1 << 16, 'x');
    for (qint64 written = 0; written < size; written += block.size())
        file.write(block.left(static_cast<int>(std::min<qint64>(block.size(), size - written))));
    return path;
}

void UploadAssistantUploadTest::upload_fills_the_address_from_the_profile()
{
    // The blank in the name is deliberate: it has to reach the server as it is but appear as %20
    // in the address.
    const QString path = mediaFile(QStringLiteral("Folge 4.mp3"), 300000);
    UploadAssistant assistant(true);
    assistant.show();
    assistant.SetFolderUrl(QStringLiteral("https://old.example.org/"));
    auto *upload = assistant.findChild<QPushButton *>(QStringLiteral("btnUpload"));
    QVERIFY(!upload->isEnabled()); // nothing chosen yet
    assistant.SetMediaFile(path);
    QVERIFY(upload->isEnabled());

    // The checks below follow without a wait, so the click has to return with the transfer
    // finished.
    QTest::mouseClick(upload, Qt::LeftButton);
    QCOMPARE(MessageBox::count(), 0);
    QCOMPARE(fs::file_size(m_ftp->root() / "media" / "Folge 4.mp3"), 300000u);
    QCOMPARE(assistant.Url(), QStringLiteral("https://example.org/media/Folge%204.mp3"));
    QCOMPARE(assistant.Result().size, 300000);
    QCOMPARE(LastFtpProfile(), QStringLiteral("Medien"));

    // The line about the upload pushes the results down; no row is drawn over another and
    // the address is shown in full.
    QApplication::processEvents();
    auto *message = assistant.findChild<QLabel *>(QStringLiteral("lblMessage"));
    auto *results = assistant.findChild<QWidget *>(QStringLiteral("grpResult"));
    auto *url = assistant.findChild<QLabel *>(QStringLiteral("lblUrlValue"));
    auto *size = assistant.findChild<QLabel *>(QStringLiteral("lblSizeValue"));
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains(QStringLiteral("hochgeladen")));
    // bottom() is the last row inside a rectangle, so touching neighbours pass: a top of 10 and a
    // height of 20 give 29, which is less than a next top of 30.
    QVERIFY(message->geometry().bottom() < results->geometry().top());
    // A wrapped address needs more height the narrower the label is, so the height is measured
    // against the label's present width.
    QVERIFY(url->height() >= url->heightForWidth(url->width()));
    QVERIFY(url->geometry().bottom() < size->geometry().top());
    QVERIFY(results->geometry().bottom() <
            assistant.findChild<QPushButton *>(QStringLiteral("btnApply"))->geometry().top());
    QVERIFY(assistant.findChild<QPushButton *>(QStringLiteral("btnApply"))->isEnabled());
}

void UploadAssistantUploadTest::cancelled_upload_leaves_the_server_alone()
{
    // An older file of the same name; its three letters show afterwards whether the upload touched
    // it.
    castrel_test::writeText(m_ftp->root() / "media" / "gross.bin", "alt");
    // Not an audio name: the assistant would read through all of it for a playing time.
    const QString path = mediaFile(QStringLiteral("gross.bin"), qint64{128} << 20);
    UploadAssistant assistant(true);
    assistant.show();
    assistant.SetFolderUrl(QStringLiteral("https://old.example.org/"));
    assistant.SetMediaFile(path);

    // "Abbrechen" in the progress window as soon as it shows.
    QTimer poll;
    // The file has 128 << 20 = 134217728 bytes, so that the transfer is still under way when a 10
    // ms tick finds the window.
    poll.setInterval(10);
    // Upload() below blocks this function, so the click has to come from a timer that fires in the
    // event loop running meanwhile.
    connect(&poll, &QTimer::timeout, this, [&poll] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(w);
            if (progress && progress->isVisible()) {
                // Stopped before the click, so that events handled during the click cannot press
                // the button a second time.
                poll.stop();
                progress->findChild<QPushButton *>()->click();
            }
        }
    });
    poll.start();
    QElapsedTimer took;
    took.start();
    // Called directly instead of through the button, to get at the return value.
    QVERIFY(!assistant.Upload());
    QCOMPARE(MessageBox::count(), 0); // a cancel is no failure to report
    QCOMPARE(castrel_test::readText(m_ftp->root() / "media" / "gross.bin"), std::string("alt"));
    // Still the folder address plus the file name; the profile's address would mean that the
    // upload counted as done.
    QCOMPARE(assistant.Url(), QStringLiteral("https://old.example.org/gross.bin"));
    QVERIFY(took.elapsed() < 30000);

    // Said in the window, and the address of a file the server does not have is not taken.
    auto *message = assistant.findChild<QLabel *>(QStringLiteral("lblMessage"));
    auto *apply = assistant.findChild<QPushButton *>(QStringLiteral("btnApply"));
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(QStringLiteral("abgebrochen")), qPrintable(message->text()));
    QVERIFY(!apply->isEnabled());
    // Goes round the disabled button: accept() itself has to refuse, which leaves the result at
    // Rejected and the window open.
    assistant.accept();
    QCOMPARE(assistant.result(), int(QDialog::Rejected));
    QVERIFY(assistant.isVisible());

    // Another choice of the file starts afresh.
    assistant.SetMediaFile(path);
    QVERIFY(apply->isEnabled());
}

QTEST_MAIN(UploadAssistantUploadTest)
#include "upload_assistant_upload_test.moc"
