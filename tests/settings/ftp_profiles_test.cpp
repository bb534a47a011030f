// FTP profiles: how they are stored, the "Profile verwalten" dialog, and its connection test
// against real servers on 127.0.0.1 with the trust questions it asks.
#include "settings/ftp_profiles.h"
#include "settings/ftp_profiles_dialog.h"
#include "settings/password_protection.h"
#include "settings/settings_store.h"

#include "base/message_box.h"
#include "base/transfer_job.h"
#include "tests/support/transfer_servers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using castrel::TransferProtocol;
namespace fs = std::filesystem;

// Qt Test runs the private slots in order, calling init() before each one and before each data
// row. Settings and message box answers thus start fresh every time, while the servers and the
// home folder are shared by the whole run. The dialog tests drive the widgets by object name and
// queue the answers to message boxes before the click that raises them.
class FtpProfilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void profiles_are_stored_with_a_protected_password();
    void dialog_adds_copies_edits_and_deletes();
    void dialog_port_follows_the_protocol();
    void dialog_refuses_nameless_and_double_names();
    void connection_test_data();
    void connection_test();
    void connection_test_asks_once_and_keeps_the_answer_data();
    void connection_test_asks_once_and_keeps_the_answer();
    void changed_host_key_is_refused_until_trust_is_reset();

private:
    // Searches the dialog's children by object name and type, so renaming a control in the dialog
    // breaks these tests at run time, not at compile time. A miss ends the whole run through
    // qFatal, since callers use the pointer without checking it.
    template <typename T> T *control(QWidget &parent, const char *name)
    {
        T *found = parent.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    // Selecting everything first makes the keystrokes replace the old text, such as a copied
    // profile's name. Real key events also raise the edit signals a user's typing would, which
    // setText() does not do for textEdited.
    void type(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    FtpProfile ftpProfile(const castrel_test::FtpServer &server, TransferProtocol protocol) const;
    FtpProfile sftpProfile() const;

    // Replaced in init(), which deletes the previous folder along with the settings stored in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared before the servers so that it is destroyed after them: members go in reverse order,
    // and the servers' folders lie inside this one.
    std::unique_ptr<castrel_test::ScratchFolder> m_servers;
    // The three servers stay null when their program is not installed. Tests must check the
    // pointer and skip before they dereference it or build a profile from it.
    std::unique_ptr<castrel_test::FtpServer> m_ftp;
    std::unique_ptr<castrel_test::FtpServer> m_ftps;
    std::unique_ptr<castrel_test::SftpServer> m_sftp;
};

void FtpProfilesTest::initTestCase()
{
    m_servers = std::make_unique<castrel_test::ScratchFolder>("profiles");
    // The profiles trust what ~/.ssh/known_hosts lists: a home of the test's own.
    const fs::path home = m_servers->path() / "home";
    fs::create_directories(home / ".ssh");
    // Set before any server or connection is started, so that whatever looks up the home folder
    // finds the scratch one and the user's own known hosts are neither read nor changed.
    qputenv("HOME", QByteArray::fromStdString(home.string()));
    // Changes the timeouts for the whole process, not for a single job.
    TransferJob::timeouts() = {5, 5, 5};
    if (fs::exists(castrel_test::kVsftpd)) {
        m_ftp = std::make_unique<castrel_test::FtpServer>(m_servers->path() / "ftp",
                                                          castrel_test::FtpServer::Options{});
        m_ftps = std::make_unique<castrel_test::FtpServer>(
            m_servers->path() / "ftps", castrel_test::FtpServer::Options{true, false});
        // An empty error text means the server came up. Comparing it with an empty string puts the
        // server's own message in the test output when it did not.
        QCOMPARE(QString::fromStdString(m_ftp->error()), QString());
        QCOMPARE(QString::fromStdString(m_ftps->error()), QString());
    }
    if (fs::exists(castrel_test::kSshd)) {
        m_sftp = std::make_unique<castrel_test::SftpServer>(m_servers->path() / "sftp",
                                                            castrel_test::SftpServer::Options{});
        QCOMPARE(QString::fromStdString(m_sftp->error()), QString());
    }
}

void FtpProfilesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Both formats are redirected because a QSettings built from organization and application
    // names uses the native format whatever the default is. The default format applies only to
    // constructors that name neither.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir->path());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    PasswordProtection::setUseKeychain(false);
    // Answers left over from a test that stopped early would otherwise reply to the next test's
    // boxes, and its count would start too high.
    MessageBox::clearAnswers();
    MessageBox::resetCount();
}

// Fills in only what a login needs. Folders and the accepted fingerprint keep their defaults, so
// an FTPS profile made here has no trusted certificate yet. The port comes from the running
// server.
FtpProfile FtpProfilesTest::ftpProfile(const castrel_test::FtpServer &server,
                                       TransferProtocol protocol) const
{
    FtpProfile p;
    p.Name = protocol == TransferProtocol::Ftps ? QStringLiteral("Sicher") : QStringLiteral("Web");
    p.Protocol = protocol;
    p.Host = QStringLiteral("127.0.0.1");
    p.Port = server.port();
    p.User = QString::fromLatin1(castrel_test::kFtpUser);
    p.Password = QString::fromLatin1(castrel_test::kFtpPassword);
    return p;
}

// Needs a running SFTP server, as m_sftp is dereferenced unchecked. The login uses a key file, so
// the password stays unset. The feed folder is the server's root, so the folder check has an
// existing target.
FtpProfile FtpProfilesTest::sftpProfile() const
{
    FtpProfile p;
    p.Name = QStringLiteral("Shell");
    p.Protocol = TransferProtocol::Sftp;
    p.Host = QStringLiteral("127.0.0.1");
    p.Port = m_sftp->port();
    p.User = QString::fromStdString(m_sftp->user());
    p.KeyFile = QString::fromStdString(m_sftp->userKey().string());
    p.FeedFolder = QString::fromStdString(m_sftp->root().string());
    return p;
}

void FtpProfilesTest::profiles_are_stored_with_a_protected_password()
{
    FtpProfile p;
    p.Name = QStringLiteral("Hoster");
    p.Protocol = TransferProtocol::Sftp;
    p.Host = QStringLiteral("example.org");
    // Values that differ from the usual ones, such as port 2222 instead of 22, show that the field
    // was loaded and not just filled with a default.
    p.Port = 2222;
    p.User = QStringLiteral("anna");
    p.Password = QStringLiteral("Sehr-Geheim-42");
    p.FeedFolder = QStringLiteral("/var/www/feeds");
    p.MediaFolder = QStringLiteral("/var/www/media");
    p.MediaURL = QStringLiteral("https://example.org/media/");
    p.Passive = false;
    p.NotifyPodcastIndex = true;
    p.AcceptedFingerprint = QStringLiteral("SHA256:abc");
    SaveFtpProfiles({p});
    SetLastFtpProfile(p.Name);

    const QList<FtpProfile> loaded = LoadFtpProfiles();
    QCOMPARE(loaded.size(), 1);
    const FtpProfile &l = loaded.first();
    QCOMPARE(l.Name, p.Name);
    QCOMPARE(l.Protocol, p.Protocol);
    QCOMPARE(l.Port, 2222);
    QCOMPARE(l.Password, p.Password);
    QCOMPARE(l.FeedFolder, p.FeedFolder);
    QCOMPARE(l.MediaURL, p.MediaURL);
    QCOMPARE(l.Passive, false);
    QCOMPARE(l.NotifyPodcastIndex, true);
    QCOMPARE(l.AcceptedFingerprint, p.AcceptedFingerprint);
    QCOMPARE(LastFtpProfile(), p.Name);

    // Opens the store by name to learn which file it uses, then reads the raw bytes. Going through
    // LoadFtpProfiles() would only show the password already restored.
    QSettings store(QStringLiteral("Orvanta"), QStringLiteral("Castrel"));
    store.sync();
    QFile file(store.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // Finding the host proves that this is the right file and that it has been written. Without
    // it, the missing password below would prove nothing, since an empty file lacks it too.
    QVERIFY(raw.contains("example.org"));
    QVERIFY(!raw.contains("Sehr-Geheim-42"));
}

void FtpProfilesTest::dialog_adds_copies_edits_and_deletes()
{
    FtpProfilesDialog dialog;
    dialog.show();
    auto *list = control<QListWidget>(dialog, "lbProfiles");
    QCOMPARE(list->count(), 0);
    // With no profile selected there is nothing to edit, so the fields are locked until one is
    // added.
    QVERIFY(!control<QLineEdit>(dialog, "editHost")->isEnabled());

    QTest::mouseClick(control<QPushButton>(dialog, "btnAddProfile"), Qt::LeftButton);
    type(control<QLineEdit>(dialog, "editProfileName"), QStringLiteral("Blog"));
    type(control<QLineEdit>(dialog, "editHost"), QStringLiteral("ftp.example.org"));
    type(control<QLineEdit>(dialog, "editUser"), QStringLiteral("anna"));
    type(control<QLineEdit>(dialog, "editPassword"), QStringLiteral("pw"));
    type(control<QLineEdit>(dialog, "editFeedFolder"), QStringLiteral("htdocs"));
    type(control<QLineEdit>(dialog, "editMediaURL"), QStringLiteral("https://example.org/m/"));
    // The list entry follows the name while it is typed, before anything is stored.
    QCOMPARE(list->item(0)->text(), QStringLiteral("Blog"));

    // The copy is appended and selected, so the typing below changes the copy. The original must
    // keep "Blog" and "htdocs", which the stored profiles confirm at the end.
    QTest::mouseClick(control<QPushButton>(dialog, "btnCopyProfile"), Qt::LeftButton);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(control<QLineEdit>(dialog, "editProfileName")->text(),
             QStringLiteral("Kopie von Blog"));
    QCOMPARE(control<QLineEdit>(dialog, "editHost")->text(), QStringLiteral("ftp.example.org"));
    type(control<QLineEdit>(dialog, "editProfileName"), QStringLiteral("Podcast"));
    type(control<QLineEdit>(dialog, "editFeedFolder"), QStringLiteral("podcast"));
    QVERIFY(!control<QCheckBox>(dialog, "chbNotifyPodcastIndex")->isChecked());
    // Clicked on the copy only. The stored pair must end up as false and true, which shows that
    // the two profiles do not share their data.
    control<QCheckBox>(dialog, "chbNotifyPodcastIndex")->click();

    // This third profile exists only to be deleted. The new entry is the selected one, so the
    // delete button removes it and leaves the other two.
    QTest::mouseClick(control<QPushButton>(dialog, "btnAddProfile"), Qt::LeftButton);
    QCOMPARE(list->count(), 3);
    // Deleting asks first; the answer has to be queued before the click because the box is raised
    // during it.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(control<QPushButton>(dialog, "btnDeleteProfile"), Qt::LeftButton);
    QCOMPARE(list->count(), 2);

    QTest::mouseClick(control<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QList<FtpProfile> stored = LoadFtpProfiles();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(0).Name, QStringLiteral("Blog"));
    QCOMPARE(stored.at(0).FeedFolder, QStringLiteral("htdocs"));
    QCOMPARE(stored.at(0).Password, QStringLiteral("pw"));
    QCOMPARE(stored.at(1).Name, QStringLiteral("Podcast"));
    QCOMPARE(stored.at(1).FeedFolder, QStringLiteral("podcast"));
    QCOMPARE(stored.at(1).MediaURL, QStringLiteral("https://example.org/m/"));
    QVERIFY(!stored.at(0).NotifyPodcastIndex);
    QVERIFY(stored.at(1).NotifyPodcastIndex);

    // Cancel keeps what was stored.
    FtpProfilesDialog again;
    again.show();
    MessageBox::setNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(control<QPushButton>(again, "btnDeleteProfile"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(again, "btnCancel"), Qt::LeftButton);
    QCOMPARE(LoadFtpProfiles().size(), 2);
}

void FtpProfilesTest::dialog_port_follows_the_protocol()
{
    FtpProfilesDialog dialog;
    dialog.show();
    QTest::mouseClick(control<QPushButton>(dialog, "btnAddProfile"), Qt::LeftButton);
    auto *protocol = control<QComboBox>(dialog, "cbProtocol");
    auto *port = control<QLineEdit>(dialog, "editPort");
    QCOMPARE(port->text(), QStringLiteral("21"));
    QVERIFY(!control<QLineEdit>(dialog, "editKeyFile")->isEnabled());
    // Index 2 is SFTP. The port was still the old protocol's default, 21, so it moves to the new
    // one, 22. The key file becomes available and passive mode, an FTP matter, is disabled.
    protocol->setCurrentIndex(2);
    QCOMPARE(port->text(), QStringLiteral("22"));
    QVERIFY(control<QLineEdit>(dialog, "editKeyFile")->isEnabled());
    QVERIFY(!control<QCheckBox>(dialog, "chbPassive")->isEnabled());
    // A port typed by hand matches no default, so the switch to index 1, FTPS, leaves 2222 alone
    // instead of changing it.
    type(port, QStringLiteral("2222"));
    protocol->setCurrentIndex(1);
    QCOMPARE(port->text(), QStringLiteral("2222"));
    QCOMPARE(dialog.profiles().first().Protocol, TransferProtocol::Ftps);
    QCOMPARE(dialog.profiles().first().Port, 2222);
}

void FtpProfilesTest::dialog_refuses_nameless_and_double_names()
{
    FtpProfilesDialog dialog;
    dialog.show();
    // Both profiles have a host and the same name, so the name is the only thing OK can object to.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(control<QPushButton>(dialog, "btnAddProfile"), Qt::LeftButton);
        type(control<QLineEdit>(dialog, "editProfileName"), QStringLiteral("Gleich"));
        type(control<QLineEdit>(dialog, "editHost"), QStringLiteral("example.org"));
    }
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(control<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    // OK has to leave the dialog open so that the entries can be corrected.
    QVERIFY(dialog.isVisible());
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("mehrfach")));
    // One profile loses its name while the other keeps "Gleich". The names no longer clash, so the
    // second refusal must come from the empty name.
    control<QLineEdit>(dialog, "editProfileName")->clear();
    QTest::keyClick(control<QLineEdit>(dialog, "editProfileName"), Qt::Key_Backspace);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(control<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("Namen")));
    // Neither refused attempt may have stored anything, not even the profile that was valid by
    // itself.
    QVERIFY(LoadFtpProfiles().isEmpty());
}

void FtpProfilesTest::connection_test_data()
{
    // The server number is 0 for FTP and 2 for SFTP. An empty folder leaves the one from the
    // profile helper, and the expected text is a fragment of the message the dialog shows.
    QTest::addColumn<int>("server");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ftp") << 0 << QString::fromLatin1(castrel_test::kFtpPassword) << QString()
                         << QStringLiteral("ist in Ordnung");
    QTest::newRow("ftp wrong password")
        << 0 << QStringLiteral("falsch") << QString() << QStringLiteral("hat die Anmeldung");
    QTest::newRow("ftp missing folder") << 0 << QString::fromLatin1(castrel_test::kFtpPassword)
                                        << QStringLiteral("fehlt") << QStringLiteral("existiert");
    QTest::newRow("sftp") << 2 << QString() << QString() << QStringLiteral("ist in Ordnung");
}

void FtpProfilesTest::connection_test()
{
    QFETCH(int, server);
    QFETCH(QString, password);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    if (server == 0 && !m_ftp)
        QSKIP("vsftpd is not installed");
    if (server == 2 && !m_sftp)
        QSKIP("sshd is not installed");
    FtpProfile p = server == 0 ? ftpProfile(*m_ftp, TransferProtocol::Ftp) : sftpProfile();
    // Only the FTP rows carry a password to try; the SFTP profile logs in with its key.
    if (server == 0)
        p.Password = password;
    if (!folder.isEmpty())
        p.FeedFolder = folder;
    // Listing the host key beforehand makes the server known, so the test shows just its result.
    // Otherwise the trust question would come first and take the single queued answer.
    if (server == 2) {
        castrel_test::writeText(fs::path(qgetenv("HOME").toStdString()) / ".ssh" / "known_hosts",
                                m_sftp->knownHostsLine());
    }
    SaveFtpProfiles({p});
    FtpProfilesDialog dialog;
    dialog.show();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(control<QPushButton>(dialog, "btnTestConnection"), Qt::LeftButton);
    // A queued answer still pending would mean that no box appeared, and the text checked next
    // would be an older one.
    QCOMPARE(MessageBox::pendingAnswers(), 0);
    QVERIFY2(MessageBox::lastText().contains(expected), qPrintable(MessageBox::lastText()));
    // "falsch" is the password of the wrong-password row: the message must not repeat what was
    // entered.
    QVERIFY(!MessageBox::lastText().contains(QStringLiteral("falsch")));
    // Emptied again because the tests that follow depend on the host key being unknown. A listed
    // key would raise no trust question.
    castrel_test::writeText(fs::path(qgetenv("HOME").toStdString()) / ".ssh" / "known_hosts", "");
}

void FtpProfilesTest::connection_test_asks_once_and_keeps_the_answer_data()
{
    QTest::addColumn<bool>("sftp");
    QTest::newRow("ftps certificate") << false;
    QTest::newRow("sftp host key") << true;
}

void FtpProfilesTest::connection_test_asks_once_and_keeps_the_answer()
{
    QFETCH(bool, sftp);
    // Checks only the server this row uses, so one row can run while the other is skipped.
    if (sftp ? !m_sftp : !m_ftps)
        QSKIP("server not installed");
    const FtpProfile p = sftp ? sftpProfile() : ftpProfile(*m_ftps, TransferProtocol::Ftps);
    const QString fingerprint =
        QString::fromStdString(sftp ? m_sftp->fingerprint() : m_ftps->fingerprint());
    SaveFtpProfiles({p});

    // No: nothing is kept, and no connection is made.
    FtpProfilesDialog refused;
    refused.show();
    MessageBox::setNextAnswer(QMessageBox::No);
    QTest::mouseClick(control<QPushButton>(refused, "btnTestConnection"), Qt::LeftButton);
    // One box means just the trust question. A connection attempt would have added a second one
    // with its result.
    QCOMPARE(MessageBox::count(), 1);
    QVERIFY(MessageBox::lastText().contains(fingerprint));
    QVERIFY(refused.profiles().first().AcceptedFingerprint.isEmpty());
    refused.reject();

    // Yes: the connection is made, the answer kept with the profile once OK stores it.
    MessageBox::resetCount();
    FtpProfilesDialog dialog;
    dialog.show();
    // Answers are used in the order they are queued: Yes for the trust question, then Ok for the
    // result.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(control<QPushButton>(dialog, "btnTestConnection"), Qt::LeftButton);
    QCOMPARE(MessageBox::count(), 2);
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("in Ordnung")),
             qPrintable(MessageBox::lastText()));
    QCOMPARE(dialog.profiles().first().AcceptedFingerprint, fingerprint);
    // The accepted fingerprint is so far only in the dialog's working copy; cancelling now would
    // drop it.
    QVERIFY(LoadFtpProfiles().first().AcceptedFingerprint.isEmpty());
    // Shown whole at the dialog's usual width, where the user compares it, and selectable.
    QApplication::processEvents();
    auto *shown = control<QTextEdit>(dialog, "editFingerprint");
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->toPlainText(), fingerprint);
    QVERIFY(shown->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(shown->geometry().right() <= shown->parentWidget()->rect().right());
    // A document no taller than the viewport means the fingerprint can be read without scrolling.
    QVERIFY2(shown->document()->size().height() <= shown->viewport()->height(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(shown->document()->size().height())
                            .arg(shown->viewport()->height())));
    // The document size is fractional and the viewport's is in whole pixels; up to one pixel over
    // still passes.
    QVERIFY(shown->document()->size().width() <= shown->viewport()->width() + 1);
    QTest::mouseClick(control<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    QCOMPARE(LoadFtpProfiles().first().AcceptedFingerprint, fingerprint);

    // Asked once: the next test connects without a question.
    MessageBox::resetCount();
    // Loads the profile from the store, so it shows that the answer outlives the dialog it was
    // given in. One box, the result, is expected in place of two.
    FtpProfilesDialog later;
    later.show();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(control<QPushButton>(later, "btnTestConnection"), Qt::LeftButton);
    QCOMPARE(MessageBox::count(), 1);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("in Ordnung")));
}

void FtpProfilesTest::changed_host_key_is_refused_until_trust_is_reset()
{
    if (!m_sftp)
        QSKIP("sshd is not installed");
    FtpProfile p = sftpProfile();
    // A fingerprint other than the one the server presents, stored as if it had been accepted
    // earlier.
    p.AcceptedFingerprint = QString::fromStdString(m_sftp->fingerprint(true));
    SaveFtpProfiles({p});
    FtpProfilesDialog dialog;
    dialog.show();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(control<QPushButton>(dialog, "btnTestConnection"), Qt::LeftButton);
    // A changed key brings a single warning, not a question the user could wave through, and the
    // stored fingerprint stays as it was.
    QCOMPARE(MessageBox::count(), 1);
    QCOMPARE(MessageBox::lastIcon(), QMessageBox::Warning);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("hat sich geändert")));
    QCOMPARE(dialog.profiles().first().AcceptedFingerprint, p.AcceptedFingerprint);

    // The server's key changed legitimately: forgetting the old one lets the user accept it.
    auto *reset = control<QPushButton>(dialog, "btnResetTrust");
    QVERIFY(reset->isEnabled());
    // Resetting clears the fingerprint, and with nothing left to forget the button is disabled.
    // The profile is then like a new one, so the next test asks again and needs two answers.
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY(dialog.profiles().first().AcceptedFingerprint.isEmpty());
    QVERIFY(!reset->isEnabled());
    MessageBox::resetCount();
    MessageBox::setNextAnswer(QMessageBox::Yes);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(control<QPushButton>(dialog, "btnTestConnection"), Qt::LeftButton);
    QCOMPARE(MessageBox::count(), 2);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("in Ordnung")));
    QCOMPARE(dialog.profiles().first().AcceptedFingerprint,
             QString::fromStdString(m_sftp->fingerprint()));
    QTest::mouseClick(control<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
    // The new fingerprint replaces the old one in the store only after OK.
    QCOMPARE(LoadFtpProfiles().first().AcceptedFingerprint,
             QString::fromStdString(m_sftp->fingerprint()));
}

// The dialogs need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(FtpProfilesTest)
#include "ftp_profiles_test.moc"
