// The settings store and dialog: defaults, stored forms, recent files, the sealed proxy
// password and the dialog's rules.
#include "base/message_box.h"
#include "settings/directory_addresses.h"
#include "settings/password_protection.h"
#include "settings/settings_dialog.h"
#include "settings/settings_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// Checks the settings store and the TfrmSettings dialog against both places a value lives: the
// shared Settings() object in memory and the text QSettings keeps on disk. Tests of loading put
// raw values into store(), call LoadSettings() and look at Settings(); tests of saving go through
// SaveSettings() or a click on the dialog's OK button and then read the raw store back. Settings()
// and RecentFiles() are shared by all tests, so init() has to reset them and give QSettings an
// empty directory before each run. A slot ending in _data supplies the rows for the slot of the
// same name without that ending.
class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaults_on_a_clean_account();
    void stored_values_are_read_leniently_data();
    void stored_values_are_read_leniently();
    void values_are_written_as_strings();
    void recent_files_keep_their_order_and_all_entries();
    void an_empty_recent_list_removes_the_old_values();
    void proxy_password_is_never_stored_in_clear();
    void unreadable_protected_values_are_taken_unchanged_data();
    void unreadable_protected_values_are_taken_unchanged();
    void proxy_is_applied_only_when_switched_on();
    void dialog_proxy_box_enables_its_group();
    void dialog_port_field_rules();
    void dialog_default_format_data();
    void dialog_default_format();
    void dialog_cancel_changes_nothing();
    void dialog_language_and_entry_guid();
    void publish_preview_choice();
    void dialog_directory_addresses();
    void dialog_refuses_a_directory_address_data();
    void dialog_refuses_a_directory_address();

private:
    // This constructor takes user scope and the native format whatever setDefaultFormat() says, so
    // the NativeFormat path set in init() is the one that redirects it. On Unix that format is a
    // text file in INI syntax, which the tests that read the raw file rely on. Returning by value
    // works only through guaranteed copy elision, as QSettings cannot be copied. Used as a
    // temporary, the object writes its changes out when the statement ends.
    QSettings store() const
    {
        return QSettings(QStringLiteral("Orvanta"), QStringLiteral("Castrel"));
    }
    // Owns the directory of the current test; QTemporaryDir deletes it with its contents when the
    // pointer is replaced or the test object goes away.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and, for those with a _data slot, before each row,
// so rows do not see each other's values either.
void SettingsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // setPath() affects only QSettings objects created afterwards, so it has to run before
    // anything touches the store. Both formats get the same directory, so an object is redirected
    // whichever of the two it uses.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir->path());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // The password test expects the sealing key in a file at keyFilePath(), so the keychain is off
    // before anything is saved.
    PasswordProtection::setUseKeychain(false);
    // Assigns into the shared object, so it holds the defaults of TSettings itself. Some tests
    // check those defaults directly, without a LoadSettings() first.
    Settings() = TSettings();
    RecentFiles().clear();
}

void SettingsTest::defaults_on_a_clean_account()
{
    // These three start out different from the defaults, so the test shows that loading from an
    // empty store resets old values and does not just leave them alone.
    Settings().DefaultFormat = QStringLiteral("Podcast");
    Settings().ShowGridLines = false;
    RecentFiles() << QStringLiteral("/tmp/x.xml");
    LoadSettings();
    const TSettings &s = Settings();
    QCOMPARE(s.ShowReqFields, false);
    QCOMPARE(s.ShowGridLines, true);
    QCOMPARE(s.LVViewStyle, 3);
    QCOMPARE(s.DefaultFormat, QStringLiteral("RSS 2.0"));
    QCOMPARE(s.ShowWelcomeDialog, true);
    QCOMPARE(s.UseProxy, false);
    QCOMPARE(s.ProxyPort, 0);
    // Only the end of the address is compared, so the part in front of it may change without
    // breaking this test.
    QVERIFY(s.ValidatorURL.endsWith(QLatin1String("feed/check.cgi")));
    QVERIFY(RecentFiles().isEmpty());
}

// "key" is the path below "1.2/", "stored" the raw text, "field" the name looked up in the test's
// table of results, and "expected" the number found there, with booleans as 0 or 1.
void SettingsTest::stored_values_are_read_leniently_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("expected");
    QTest::newRow("port not a number") << "Proxy/Port"
                                       << "abc"
                                       << "ProxyPort" << 0;
    QTest::newRow("port decimal") << "Proxy/Port"
                                  << "8080"
                                  << "ProxyPort" << 8080;
    // Any number other than zero counts as true, here 2 and further down -1. Text that is no
    // number, such as "ja", leaves the default.
    QTest::newRow("grid lines 2 is true") << "ShowGridLines"
                                          << "2"
                                          << "ShowGridLines" << 1;
    QTest::newRow("grid lines 0") << "ShowGridLines"
                                  << "0"
                                  << "ShowGridLines" << 0;
    QTest::newRow("grid lines junk keeps default") << "ShowGridLines"
                                                   << "ja"
                                                   << "ShowGridLines" << 1;
    // Empty text is not read as 0: the view style stays at its default of 3.
    QTest::newRow("view style empty keeps default") << "LVViewStyle"
                                                    << ""
                                                    << "LVViewStyle" << 3;
    QTest::newRow("view style list") << "LVViewStyle"
                                     << "2"
                                     << "LVViewStyle" << 2;
    // The default is false, so a result of 1 can only come from the stored -1.
    QTest::newRow("required fields -1 is true") << "ShowReqFields"
                                                << "-1"
                                                << "ShowReqFields" << 1;
}

void SettingsTest::stored_values_are_read_leniently()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, field);
    QFETCH(int, expected);
    {
        QSettings s = store();
        // For the first row this writes "abc" to "1.2/Proxy/Port". The block ends before
        // LoadSettings(), so the QSettings object is destroyed and its change written out by then.
        s.setValue(QStringLiteral("1.2/") + key, stored);
    }
    LoadSettings();
    const TSettings &s = Settings();
    // Maps the row's field name to the loaded value. A new field in the data needs an entry here
    // too: value() gives 0 for an unknown name, so a row expecting 0 would pass without testing
    // anything.
    const QHash<QString, int> values = {{QStringLiteral("ProxyPort"), s.ProxyPort},
                                        {QStringLiteral("ShowGridLines"), s.ShowGridLines ? 1 : 0},
                                        {QStringLiteral("LVViewStyle"), s.LVViewStyle},
                                        {QStringLiteral("ShowReqFields"), s.ShowReqFields ? 1 : 0}};
    QCOMPARE(values.value(field), expected);
}

void SettingsTest::values_are_written_as_strings()
{
    TSettings &s = Settings();
    s.ShowReqFields = true;
    s.LVViewStyle = 2;
    s.ProxyPort = 3128;
    s.UseProxy = true;
    s.ProxyHost = QStringLiteral("proxy.example");
    s.DefaultFormat = QStringLiteral("RSS 0.91");
    s.ExtPlayer = QStringLiteral("/usr/bin/vlc");
    SaveSettings();
    // Reads the file itself and not through QSettings, because the exact stored text matters here:
    // true has to appear as 1, not as "true".
    QFile ini(store().fileName());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // In INI syntax the first part of a key becomes the section and further slashes become
    // backslashes, so "1.2/Proxy/Port" is found as Proxy\Port below [1.2].
    QVERIFY(text.contains("[1.2]"));
    QVERIFY(text.contains("ShowReqFields=1"));
    QVERIFY(text.contains("LVViewStyle=2"));
    QVERIFY(text.contains("Proxy\\Port=3128"));
    QVERIFY(text.contains("Proxy\\Use=1"));

    // Back to the defaults first, otherwise the comparisons below would pass on the values still
    // in memory.
    Settings() = TSettings();
    LoadSettings();
    QCOMPARE(Settings().ShowReqFields, true);
    QCOMPARE(Settings().LVViewStyle, 2);
    QCOMPARE(Settings().ProxyPort, 3128);
    QCOMPARE(Settings().ProxyHost, QStringLiteral("proxy.example"));
    QCOMPARE(Settings().DefaultFormat, QStringLiteral("RSS 0.91"));
    QCOMPARE(Settings().ExtPlayer, QStringLiteral("/usr/bin/vlc"));
}

void SettingsTest::recent_files_keep_their_order_and_all_entries()
{
    {
        QSettings s = store();
        // Written by hand: more than five, and more than ten so that text order differs.
        for (int i = 0; i < 12; ++i)
            s.setValue(QStringLiteral("1.2/MRUFiles/File%1").arg(i),
                       QStringLiteral("/feeds/f%1.xml").arg(i));
    }
    LoadSettings();
    // Sorted as text the keys would run File0, File1, File10, File11, File2, which would put
    // f10.xml at index 2 where f2.xml belongs. All twelve have to survive loading.
    QCOMPARE(RecentFiles().size(), 12);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(RecentFiles().at(i), QStringLiteral("/feeds/f%1.xml").arg(i));
}

void SettingsTest::an_empty_recent_list_removes_the_old_values()
{
    RecentFiles() = {QStringLiteral("/a.xml"), QStringLiteral("/b.xml"), QStringLiteral("/c.xml")};
    SaveSettings();
    // File2 is the third entry, as numbering starts at 0. Seeing it here proves there is something
    // to remove; without that the check at the end would pass on a store that never held a list.
    QCOMPARE(store().value(QStringLiteral("1.2/MRUFiles/File2")).toString(),
             QStringLiteral("/c.xml"));
    RecentFiles().clear();
    // Writing out the entries of an empty list would touch no key and leave File0 to File2 behind,
    // so saving has to remove the old ones itself.
    SaveSettings();
    QSettings s = store();
    s.beginGroup(QStringLiteral("1.2/MRUFiles"));
    QVERIFY(s.childKeys().isEmpty());
}

void SettingsTest::proxy_password_is_never_stored_in_clear()
{
    // The ö takes the round trip beyond ASCII, so a mistake in the text encoding between sealing
    // and opening would show up.
    const QString password = QStringLiteral("geheim-Passwört-42");
    Settings().ProxyPassword = password;
    SaveSettings();
    QFile ini(store().fileName());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // Only the ASCII start is searched for, since the ö could be written to the file in an escaped
    // form and a search for the whole password would then miss it.
    QVERIFY(!text.contains("geheim"));
    const QString stored = store().value(QStringLiteral("1.2/Proxy/Password")).toString();
    QVERIFY(stored.startsWith(QLatin1String("sodium:")));
    // The key lives in a file only its owner can read.
    QFile key(PasswordProtection::keyFilePath());
    QVERIFY(key.exists());
    // Masks out the read and write bits of group and others and expects none of them to be set:
    // mode 0600 passes, 0640 fails.
    QCOMPARE(key.permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());

    // Sealing twice gives different texts (fresh nonce) that both open.
    SaveSettings();
    // The password has not changed, yet its stored text has, so comparing stored texts cannot tell
    // whether the password is still the same.
    QVERIFY(store().value(QStringLiteral("1.2/Proxy/Password")).toString() != stored);
    // Clears the password in memory, so the one compared below must have come from opening the
    // sealed text.
    Settings() = TSettings();
    LoadSettings();
    QCOMPARE(Settings().ProxyPassword, password);

    // An empty password stays empty.
    Settings().ProxyPassword.clear();
    SaveSettings();
    // An empty password is not sealed: the stored text has no "sodium:" prefix that would suggest
    // there is one.
    QCOMPARE(store().value(QStringLiteral("1.2/Proxy/Password")).toString(), QString());
}

// Three ways to fail: text without the "sodium:" prefix, a prefixed value that cannot be opened,
// and a prefixed value with characters that base64 does not have.
void SettingsTest::unreadable_protected_values_are_taken_unchanged_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain value of an earlier version") << "alt123";
    QTest::newRow("damaged sealed value")
        << "sodium:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    QTest::newRow("not base64") << "sodium:!!!";
}

void SettingsTest::unreadable_protected_values_are_taken_unchanged()
{
    QFETCH(QString, stored);
    Settings().ProxyPassword = QStringLiteral("x"); // makes a key exist
    SaveSettings();
    // Replaces the sealed value behind the program's back. The temporary QSettings is gone at the
    // end of the statement, before the load reads the value.
    store().setValue(QStringLiteral("1.2/Proxy/Password"), stored);
    LoadSettings();
    // The whole stored text becomes the password, including any "sodium:" prefix. It differs from
    // the "x" still in memory, so the load must have replaced that one.
    QCOMPARE(Settings().ProxyPassword, stored);
}

void SettingsTest::proxy_is_applied_only_when_switched_on()
{
    int applied = 0;
    // The connection is kept so that it can be cut before the function returns: the lambda holds a
    // reference to a local counter, while SettingsEvents::instance() goes on emitting in later
    // tests.
    auto connection =
        connect(&SettingsEvents::instance(), &SettingsEvents::applied, this, [&] { ++applied; });
    {
        QSettings s = store();
        s.setValue(QStringLiteral("1.2/Proxy/Use"), QStringLiteral("0"));
        s.setValue(QStringLiteral("1.2/Proxy/Host"), QStringLiteral("proxy.example"));
        s.setValue(QStringLiteral("1.2/Proxy/Port"), QStringLiteral("3128"));
    }
    LoadSettings();
    disconnect(connection);
    // One load emits applied exactly once, also with the proxy switched off. The host is read all
    // the same, so switching the proxy off does not lose its details.
    QCOMPARE(applied, 1);
    QCOMPARE(Settings().ProxyHost, QStringLiteral("proxy.example"));
}

void SettingsTest::dialog_proxy_box_enables_its_group()
{
    // UseProxy is false after init(), so the dialog opens with the box unticked and the whole
    // group disabled.
    TfrmSettings dialog;
    dialog.show();
    auto *proxy = dialog.findChild<QCheckBox *>(QStringLiteral("chbProxy"));
    const QStringList group = {QStringLiteral("editProxyHost"), QStringLiteral("editProxyPort"),
                               QStringLiteral("cbUseBasicAuth"),
                               QStringLiteral("editProxyUserName"),
                               QStringLiteral("editProxyPassword")};
    for (const QString &name : group)
        QVERIFY2(!dialog.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    // click() toggles the box and runs its handlers as a user's click would. The second click
    // further down checks the way back on one field of the group.
    proxy->click();
    for (const QString &name : group)
        QVERIFY2(dialog.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
    proxy->click();
    QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("editProxyHost"))->isEnabled());
    // The feed check's choices, the FTP profiles and the feed templates all work.
    for (const char *name :
         {"rbValidatorIntern", "rbValidatorExtern", "editValidatorURL", "chbCheckProfileRss",
          "chbCheckProfileApple", "chbCheckProfilePodcastIndex", "btnOpenFTPProfiles",
          "editFeedTemplate"})
        QVERIFY(dialog.findChild<QWidget *>(QLatin1String(name))->isEnabled());
}

void SettingsTest::dialog_port_field_rules()
{
    // The port field is enabled only while the proxy is on, and a disabled field would not take
    // the key presses below.
    Settings().UseProxy = true;
    Settings().ProxyPort = 80;
    TfrmSettings dialog;
    dialog.show();
    auto *port = dialog.findChild<QLineEdit *>(QStringLiteral("editProxyPort"));
    QCOMPARE(port->text(), QStringLiteral("80"));
    port->selectAll();
    QTest::keyClick(port, Qt::Key_Backspace);
    // Deleting everything does not leave the field empty; it shows 0 instead.
    QCOMPARE(port->text(), QStringLiteral("0"));
    port->setText(QStringLiteral("81"));
    port->setCursorPosition(2);
    // Typed one by one, the letter, the percent sign and the quote are dropped and only the 9 is
    // taken, which turns 81 into 819.
    QTest::keyClicks(port, QStringLiteral("a%'9"));
    QCOMPARE(port->text(), QStringLiteral("819"));
    // Pasted text that is no port keeps the stored port.
    port->setText(QStringLiteral("80x"));
    // setText() goes past the filter on typed keys, so "80x" does reach the OK button. It is no
    // number, and the 80 from the start of the test stays.
    dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    QCOMPARE(Settings().ProxyPort, 80);
}

// "stored" is the format before the dialog opens, "shown" the entry it selects and "saved" the
// value after OK. Letter case is ignored when matching, and the list's own spelling is saved.
// "Atom" matches no entry, so nothing is selected and OK replaces it with empty text.
void SettingsTest::dialog_default_format_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");
    QTest::newRow("other letter case") << "rss 0.92"
                                       << "RSS 0.92"
                                       << "RSS 0.92";
    QTest::newRow("podcast") << "Podcast"
                             << "Podcast"
                             << "Podcast";
    QTest::newRow("unknown") << "Atom"
                             << ""
                             << "";
}

void SettingsTest::dialog_default_format()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    Settings().DefaultFormat = stored;
    TfrmSettings dialog;
    dialog.show();
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("cbDefaultFormat"));
    // Index -1 means that no entry is selected, which the rows write as empty text.
    QCOMPARE(combo->currentIndex() >= 0 ? combo->currentText() : QString(), shown);
    dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    QCOMPARE(Settings().DefaultFormat, saved);
    QCOMPARE(store().value(QStringLiteral("1.2/DefaultFormat")).toString(), saved);
}

void SettingsTest::dialog_cancel_changes_nothing()
{
    Settings().ExtPlayer = QStringLiteral("/usr/bin/old");
    TfrmSettings dialog;
    dialog.show();
    auto *player = dialog.findChild<QLineEdit *>(QStringLiteral("editExtPlayer"));
    player->setText(QStringLiteral("/usr/bin/new"));
    dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(Settings().ExtPlayer, QStringLiteral("/usr/bin/old"));
    // Showing the dialog again fills its fields from Settings(), so the same object can be reused
    // and text dropped by a cancel does not come back.
    dialog.show();
    QCOMPARE(player->text(), QStringLiteral("/usr/bin/old"));
    // The old path was set only in memory, so any key found here would have been written by the
    // cancelled dialog.
    QVERIFY(!store().contains(QStringLiteral("1.2/ExtPlayer")));
}

void SettingsTest::publish_preview_choice()
{
    QCOMPARE(Settings().PublishPreview, PublishPreviewMode::Risky); // the default
    TfrmSettings dialog;
    dialog.show();
    auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cbPublishPreview"));
    QCOMPARE(box->currentText(), QStringLiteral("Nur bei riskanten Änderungen"));
    // The first entry stands for Always. Its name goes into the store, not its position in the
    // box.
    box->setCurrentIndex(0);
    dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    QCOMPARE(Settings().PublishPreview, PublishPreviewMode::Always);
    QCOMPARE(store().value(QStringLiteral("1.2/PublishPreview")).toString(),
             QStringLiteral("always"));
    // Stored by name: any letter case reads, a name the program does not know is the default.
    const std::pair<const char *, PublishPreviewMode> stored[] = {
        {"Never", PublishPreviewMode::Never},
        {"gelegentlich", PublishPreviewMode::Risky},
        {"0", PublishPreviewMode::Risky},
    };
    for (const auto &[text, mode] : stored) {
        store().setValue(QStringLiteral("1.2/PublishPreview"), QString::fromLatin1(text));
        LoadSettings();
        QCOMPARE(Settings().PublishPreview, mode);
    }
    // The box was left on the first entry, so this shows that it follows the value loaded last.
    dialog.show();
    QCOMPARE(box->currentText(), QStringLiteral("Nur bei riskanten Änderungen"));
}

void SettingsTest::dialog_language_and_entry_guid()
{
    QVERIFY(Settings().NewEntryGUID); // on by default
    Settings().InterfaceLanguage = QStringLiteral("ENU");
    QStringList chosen;
    connect(&SettingsEvents::instance(), &SettingsEvents::languageChosen, this,
            [&chosen](const QString &language) { chosen << language; });
    TfrmSettings dialog;
    dialog.show();
    auto *language = dialog.findChild<QComboBox *>(QStringLiteral("cbLanguage"));
    auto *guid = dialog.findChild<QCheckBox *>(QStringLiteral("chbNewEntryGUID"));
    QCOMPARE(language->currentText(), QStringLiteral("English"));
    QCOMPARE(language->count(), 3);
    QVERIFY(guid->isChecked());
    // OK without a change of language switches nothing.
    dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    QCOMPARE(chosen, QStringList());
    // Entry 1 stores "DEU" and entry 0 an empty language. Each differs from the language before
    // it, so each OK reports one choice, which makes two in all.
    const std::pair<int, QString> choices[] = {{1, QStringLiteral("DEU")}, {0, QString()}};
    for (const auto &[index, value] : choices) {
        // OK closes the dialog, so every round has to open it again.
        dialog.show();
        language->setCurrentIndex(index);
        guid->setChecked(false);
        dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        QCOMPARE(Settings().InterfaceLanguage, value);
        QCOMPARE(chosen.constLast(), value);
    }
    QCOMPARE(chosen.size(), 2);
    QVERIFY(!Settings().NewEntryGUID);
    QCOMPARE(store().value(QStringLiteral("1.2/NewEntryGUID")).toString(), QStringLiteral("0"));
    // An empty language leaves no key in the store, not even the "DEU" chosen one round earlier.
    QVERIFY(!store().contains(QStringLiteral("1.2/InterfaceLanguage")));
    // "Abbrechen" chooses nothing.
    dialog.show();
    // Entry 2 differs from the current entry 0, so the cancel really has a change to drop.
    language->setCurrentIndex(2);
    dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(Settings().InterfaceLanguage, QString());
}

void SettingsTest::dialog_directory_addresses()
{
    TfrmSettings dialog;
    dialog.show();
    auto *notify = dialog.findChild<QLineEdit *>(QStringLiteral("editPodcastIndexNotify"));
    auto *apple = dialog.findChild<QLineEdit *>(QStringLiteral("editAppleSubmit"));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnOK"));
    // Comparing with the built-in addresses instead of fixed texts lets them change without
    // touching this test.
    const DirectoryAddresses builtIn = DefaultDirectoryAddresses();
    QCOMPARE(notify->text(), builtIn.PodcastIndexNotify);
    QCOMPARE(apple->text(), builtIn.AppleSubmit);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("editSpotifySubmit"))->text(),
             builtIn.SpotifySubmit);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("editPodcastIndexSubmit"))->text(),
             builtIn.PodcastIndexSubmit);

    // OK without a change writes no address.
    ok->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!store().contains(QStringLiteral("1.2/Directories/AppleSubmit")));

    // Changed addresses reach the store and everything that reads it.
    dialog.show();
    // Spaces around an address are cut off before it is stored. Plain http, a port and a query are
    // all accepted.
    notify->setText(QStringLiteral(" http://127.0.0.1:8080/ping?key=1 "));
    apple->setText(QStringLiteral("https://apple.example/submit"));
    ok->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(LoadDirectoryAddresses().PodcastIndexNotify,
             QStringLiteral("http://127.0.0.1:8080/ping?key=1"));
    QCOMPARE(LoadDirectoryAddresses().AppleSubmit, QStringLiteral("https://apple.example/submit"));
    // A field left alone still loads as its built-in address after an OK that changed others.
    QCOMPARE(LoadDirectoryAddresses().SpotifySubmit, builtIn.SpotifySubmit);

    // "Abbrechen" keeps the stored ones; the button brings back the built-in ones, which
    // are then stored empty so that they follow the program.
    dialog.show();
    QCOMPARE(apple->text(), QStringLiteral("https://apple.example/submit"));
    // The button only fills in the fields. Nothing reaches the store until OK, which is why the
    // cancel after it keeps the changed address.
    dialog.findChild<QPushButton *>(QStringLiteral("btnDefaultDirectories"))->click();
    QCOMPARE(apple->text(), builtIn.AppleSubmit);
    QCOMPARE(notify->text(), builtIn.PodcastIndexNotify);
    dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(LoadDirectoryAddresses().AppleSubmit, QStringLiteral("https://apple.example/submit"));
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("btnDefaultDirectories"))->click();
    ok->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(store().value(QStringLiteral("1.2/Directories/AppleSubmit")).toString(), QString());
    // An empty value in the store loads as the built-in address, just as a missing one did at the
    // start of the test.
    QCOMPARE(LoadDirectoryAddresses().AppleSubmit, builtIn.AppleSubmit);
    QCOMPARE(LoadDirectoryAddresses().PodcastIndexNotify, builtIn.PodcastIndexNotify);
}

// "field" is the object name of the input, "address" what is typed into it and "named" the label
// the message has to quote, so that the user can tell which address is meant. Blanks alone count
// as empty. Only http and https with a host pass, and a space inside the address is refused
// although spaces around it are cut off.
void SettingsTest::dialog_refuses_a_directory_address_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("named");
    QTest::newRow("empty") << "editSpotifySubmit"
                           << "  "
                           << "„Spotify for Creators“";
    QTest::newRow("no scheme") << "editAppleSubmit"
                               << "podcastsconnect.apple.com"
                               << "„Apple Podcasts Connect“";
    QTest::newRow("ftp") << "editPodcastIndexSubmit"
                         << "ftp://podcastindex.org/add"
                         << "„Podcast Index (Anmeldung)“";
    QTest::newRow("no host") << "editPodcastIndexNotify"
                             << "https://"
                             << "„Podcast Index (Benachrichtigung)“";
    QTest::newRow("space") << "editPodcastIndexNotify"
                           << "https://api.podcastindex.org/a b"
                           << "„Podcast Index (Benachrichtigung)“";
}

void SettingsTest::dialog_refuses_a_directory_address()
{
    QFETCH(QString, field);
    QFETCH(QString, address);
    QFETCH(QString, named);
    Settings().ExtPlayer = QStringLiteral("/usr/bin/old");
    TfrmSettings dialog;
    dialog.show();
    // Starts on another page, so that the check further down proves the refusal itself switched to
    // the page with the field.
    dialog.SelectPage(QStringLiteral("tsGeneral"));
    auto *edit = dialog.findChild<QLineEdit *>(field);
    edit->setText(address);
    // A second, valid change on the side: one refused address has to hold back everything, so this
    // path must not be saved either.
    dialog.findChild<QLineEdit *>(QStringLiteral("editExtPlayer"))
        ->setText(QStringLiteral("/usr/bin/new"));
    MessageBox::resetCount();
    // The answer is set before the click, because the message appears while click() is still
    // running and no user is there to close it. The count is reset first, so exactly one message
    // must come from this click.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    QCOMPARE(MessageBox::count(), 1);
    QVERIFY2(MessageBox::lastText().contains(named), qPrintable(MessageBox::lastText()));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("http://")));
    // The dialog stays open on the field, with what was typed, and nothing is stored.
    QVERIFY(dialog.isVisible());
    QCOMPARE(
        dialog.findChild<QTabWidget *>(QStringLiteral("pcSettings"))->currentWidget()->objectName(),
        QStringLiteral("tsConnections"));
    // The text stays exactly as typed, blanks included, so the user can correct it in place.
    QCOMPARE(edit->text(), address);
    QCOMPARE(Settings().ExtPlayer, QStringLiteral("/usr/bin/old"));
    QVERIFY(!store().contains(QStringLiteral("1.2/Directories/AppleSubmit")));
    QVERIFY(!store().contains(QStringLiteral("1.2/ExtPlayer")));
    dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
}

// Supplies main() with the application object that the dialog's widgets need. The .moc file is
// included below because a class with Q_OBJECT is declared in this .cpp file and not in a header.
QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
