/*
 * Lets the user edit the program's settings on tabbed pages. Each showing fills the controls from
 * the shared Settings() object, and OK copies them back and saves, so cancelled edits are
 * overwritten at the next showing. The directory addresses take a separate path: they are loaded
 * from their own store, checked before anything is written, and saved only if they differ from the
 * copy kept at loading. ShowSettingsDialog uses the registered dialog if there is one and
 * otherwise a temporary one.
 */
#include "settings_dialog.h"

#include "ui_settings_dialog.h"

#include "base/app_info.h"
#include "base/input_filters.h"
#include "base/message_box.h"
#include "base/mnemonics.h"
#include "ftp_profiles_dialog.h"
#include "settings_store.h"

#include <QFileDialog>
#include <QPointer>
#include <QUrl>

#include <exception>
#include <iterator>
#include <utility>

namespace {
// Does not own the dialog; the pointer turns null by itself when the dialog is destroyed.
QPointer<TfrmSettings> g_instance;
// The entries of cbLanguage, in order: the system's language, German, English.
const char *const kLanguages[] = {"", "DEU", "ENU"};

bool isHttpAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty() && !text.contains(u' ');
}

// Compares field by field: an address added to the structure has to be added here as well, or a
// change to it alone would not be saved.
bool sameAddresses(const DirectoryAddresses &a, const DirectoryAddresses &b)
{
    return a.PodcastIndexNotify == b.PodcastIndexNotify && a.AppleSubmit == b.AppleSubmit &&
           a.SpotifySubmit == b.SpotifySubmit && a.PodcastIndexSubmit == b.PodcastIndexSubmit;
}

// An address equal to the built-in one is stored empty, so that it follows the program
// when a later version moves that page.
QString storedForm(const QString &address, const QString &builtIn)
{
    return address == builtIn ? QString() : address;
}
} // namespace

TfrmSettings::TfrmSettings(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TfrmSettings>())
{
    InitBaseResources();
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    InstallDigitKeyOnly(m_ui->editProxyPort);
    // Each page shows with the tabs, OK and Abbrechen, whose letters it leaves to them.
    for (int i = 0; i < m_ui->pcSettings->count(); ++i)
        KeepMnemonics(m_ui->pcSettings->widget(i), [this] {
            // The letters are taken from the current texts each time this callback runs, so they
            // follow a change of language.
            QSet<QChar> reserved{MnemonicOf(m_ui->btnOK->text()),
                                 MnemonicOf(m_ui->btnCancel->text())};
            for (int tab = 0; tab < m_ui->pcSettings->count(); ++tab)
                reserved.insert(MnemonicOf(m_ui->pcSettings->tabText(tab)));
            return reserved;
        });
    connect(m_ui->btnOK, &QPushButton::clicked, this, &TfrmSettings::btnOKClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnOpenFTPProfiles, &QPushButton::clicked, this,
            [this] { ShowFtpProfilesDialog(this); });
    connect(m_ui->chbProxy, &QCheckBox::toggled, this, &TfrmSettings::chbProxyClick);
    connect(m_ui->editProxyPort, &QLineEdit::textChanged, this, &TfrmSettings::editProxyPortChange);
    connect(m_ui->btnChooseExtRecorder, &QToolButton::clicked, this,
            &TfrmSettings::btnChooseExtRecorderClick);
    connect(m_ui->btnChooseExtPlayer, &QToolButton::clicked, this,
            &TfrmSettings::btnChooseExtPlayerClick);
    connect(m_ui->btnDeleteFeedTemplate, &QToolButton::clicked, this,
            &TfrmSettings::btnDeleteFeedTemplateClick);
    connect(m_ui->btnOpenFeedTemplate, &QToolButton::clicked, this,
            &TfrmSettings::btnOpenFeedTemplateClick);
    connect(m_ui->btnDefaultDirectories, &QPushButton::clicked, this,
            &TfrmSettings::btnDefaultDirectoriesClick);
    // Keeps the validator choice in step when settings are applied elsewhere while this dialog
    // exists.
    connect(&SettingsEvents::instance(), &SettingsEvents::applied, this,
            &TfrmSettings::applyValidatorChoice);
    // No toggled signal has come yet, so the proxy fields get their first enabled state by hand.
    chbProxyClick();
}

TfrmSettings::~TfrmSettings() = default;

void TfrmSettings::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

TfrmSettings *TfrmSettings::instance()
{
    return g_instance;
}

void TfrmSettings::setInstance(TfrmSettings *dialog)
{
    g_instance = dialog;
}

// Touches only the two radio buttons, so a signal arriving while the dialog is open leaves the
// user's other unsaved input alone.
void TfrmSettings::applyValidatorChoice()
{
    if (Settings().ExternalFeedValidation)
        m_ui->rbValidatorExtern->setChecked(true);
    else
        m_ui->rbValidatorIntern->setChecked(true);
}

void TfrmSettings::SettingsToControls()
{
    const TSettings &s = Settings();
    applyValidatorChoice();
    m_ui->editValidatorURL->setText(s.ValidatorURL);
    m_ui->chbCheckProfileRss->setChecked(s.CheckProfileRss);
    m_ui->chbCheckProfileApple->setChecked(s.CheckProfileApple);
    m_ui->chbCheckProfilePodcastIndex->setChecked(s.CheckProfilePodcastIndex);
    m_ui->chbProxy->setChecked(s.UseProxy);
    // setChecked() emits toggled only on a change; the direct call covers the case where the box
    // already had this state.
    chbProxyClick();
    m_ui->cbUseBasicAuth->setChecked(s.ProxyBasicAuthentication);
    m_ui->editProxyHost->setText(s.ProxyHost);
    m_ui->editProxyPort->setText(QString::number(s.ProxyPort));
    m_ui->editProxyUserName->setText(s.ProxyUsername);
    m_ui->editProxyPassword->setText(s.ProxyPassword);
    m_ui->editExtRecorder->setText(s.ExtRecorder);
    m_ui->editExtPlayer->setText(s.ExtPlayer);
    m_ui->cbShowWelcomeBrowser->setChecked(s.ShowWelcomeDialog);
    m_ui->chbNewEntryGUID->setChecked(s.NewEntryGUID);
    m_ui->cbPublishPreview->setCurrentIndex(static_cast<int>(s.PublishPreview));
    // Entry 0 stays selected when the stored code is not in the table; "ENU", for example, selects
    // index 2.
    m_ui->cbLanguage->setCurrentIndex(0);
    for (int i = 0; i < int(std::size(kLanguages)); ++i)
        if (s.InterfaceLanguage == QLatin1String(kLanguages[i]))
            m_ui->cbLanguage->setCurrentIndex(i);
    // -1 means no selection, for a stored format that matches no entry; ControlsToSettings turns
    // it into an empty string.
    int index = -1;
    for (int i = 0; i < m_ui->cbDefaultFormat->count(); ++i) {
        if (m_ui->cbDefaultFormat->itemText(i).compare(s.DefaultFormat, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    m_ui->cbDefaultFormat->setCurrentIndex(index);
    m_ui->editFeedTemplate->setText(s.FeedTemplate);
    // This copy is what saveDirectoryAddresses later compares with, so it has to be taken together
    // with filling the fields.
    m_shownDirectories = LoadDirectoryAddresses();
    showDirectoryAddresses(m_shownDirectories);
}

// Serves both the stored and the built-in addresses, and leaves m_shownDirectories alone so that a
// difference is still noticed on OK.
void TfrmSettings::showDirectoryAddresses(const DirectoryAddresses &addresses)
{
    m_ui->editPodcastIndexNotify->setText(addresses.PodcastIndexNotify);
    m_ui->editAppleSubmit->setText(addresses.AppleSubmit);
    m_ui->editSpotifySubmit->setText(addresses.SpotifySubmit);
    m_ui->editPodcastIndexSubmit->setText(addresses.PodcastIndexSubmit);
    // The fields are narrower than most addresses: show where each one starts.
    for (QLineEdit *edit : {m_ui->editPodcastIndexNotify, m_ui->editAppleSubmit,
                            m_ui->editSpotifySubmit, m_ui->editPodcastIndexSubmit})
        edit->setCursorPosition(0);
}

DirectoryAddresses TfrmSettings::directoryAddressesInControls() const
{
    DirectoryAddresses a;
    a.PodcastIndexNotify = m_ui->editPodcastIndexNotify->text().trimmed();
    a.AppleSubmit = m_ui->editAppleSubmit->text().trimmed();
    a.SpotifySubmit = m_ui->editSpotifySubmit->text().trimmed();
    a.PodcastIndexSubmit = m_ui->editPodcastIndexSubmit->text().trimmed();
    return a;
}

// Stops at the first bad field, so the user gets one message at a time. Empty fields are refused
// as well; the button for the defaults fills them again.
bool TfrmSettings::directoryAddressesValid()
{
    const std::pair<QLabel *, QLineEdit *> fields[] = {
        {m_ui->lblPodcastIndexNotify, m_ui->editPodcastIndexNotify},
        {m_ui->lblAppleSubmit, m_ui->editAppleSubmit},
        {m_ui->lblSpotifySubmit, m_ui->editSpotifySubmit},
        {m_ui->lblPodcastIndexSubmit, m_ui->editPodcastIndexSubmit},
    };
    for (const auto &[label, edit] : fields) {
        if (isHttpAddress(edit->text().trimmed()))
            continue;
        // The message reuses the visible label without its mnemonic sign and colon: "&Apple:"
        // becomes "Apple".
        QString name = label->text();
        name.remove(u'&');
        if (name.endsWith(u':'))
            name.chop(1);
        // The page comes to the front first, because a field on a hidden page cannot take the
        // focus.
        m_ui->pcSettings->setCurrentWidget(m_ui->tsConnections);
        edit->setFocus();
        edit->selectAll();
        MessageBox::warning(this, tr("Die Adresse für „%1“ muss eine Web-Adresse mit http:// "
                                     "oder https:// sein.")
                                      .arg(name));
        return false;
    }
    return true;
}

void TfrmSettings::saveDirectoryAddresses()
{
    const DirectoryAddresses chosen = directoryAddressesInControls();
    // Without a change nothing is written, so merely pressing OK does not touch the address store.
    if (sameAddresses(chosen, m_shownDirectories))
        return;
    // With only the Apple address edited, the other fields still go through storedForm: those
    // equal to the built-in address are stored empty, the rest as shown.
    const DirectoryAddresses builtIn = DefaultDirectoryAddresses();
    DirectoryAddresses stored;
    stored.PodcastIndexNotify = storedForm(chosen.PodcastIndexNotify, builtIn.PodcastIndexNotify);
    stored.AppleSubmit = storedForm(chosen.AppleSubmit, builtIn.AppleSubmit);
    stored.SpotifySubmit = storedForm(chosen.SpotifySubmit, builtIn.SpotifySubmit);
    stored.PodcastIndexSubmit = storedForm(chosen.PodcastIndexSubmit, builtIn.PodcastIndexSubmit);
    SaveDirectoryAddresses(stored);
    // Reached only after saving succeeded; if saving throws, the old copy remains and the next OK
    // tries again.
    m_shownDirectories = chosen;
}

// Only fills the fields; the defaults are stored with OK and dropped with cancel.
void TfrmSettings::btnDefaultDirectoriesClick()
{
    showDirectoryAddresses(DefaultDirectoryAddresses());
}

// Changes the shared settings in memory only; btnOKClick calls SaveSettings afterwards to keep
// them.
void TfrmSettings::ControlsToSettings()
{
    TSettings &s = Settings();
    if (m_ui->rbValidatorIntern->isChecked())
        s.ExternalFeedValidation = false;
    else if (m_ui->rbValidatorExtern->isChecked())
        s.ExternalFeedValidation = true;
    s.ValidatorURL = m_ui->editValidatorURL->text();
    s.CheckProfileRss = m_ui->chbCheckProfileRss->isChecked();
    s.CheckProfileApple = m_ui->chbCheckProfileApple->isChecked();
    s.CheckProfilePodcastIndex = m_ui->chbCheckProfilePodcastIndex->isChecked();
    s.UseProxy = m_ui->chbProxy->isChecked();
    s.ProxyBasicAuthentication = m_ui->cbUseBasicAuth->isChecked();
    s.ProxyHost = m_ui->editProxyHost->text();
    // Pasted text can bypass the key filter: take the leading digits, or keep the old port.
    bool ok = false;
    // The whole text must be a number: " 8080 " gives 8080, while "80a" and "70000" leave the
    // stored port as it was.
    const int port = m_ui->editProxyPort->text().trimmed().toInt(&ok, 10);
    if (ok && port >= 0 && port <= 65535)
        s.ProxyPort = port;
    s.ProxyUsername = m_ui->editProxyUserName->text();
    s.ProxyPassword = m_ui->editProxyPassword->text();
    s.ShowWelcomeDialog = m_ui->cbShowWelcomeBrowser->isChecked();
    s.NewEntryGUID = m_ui->chbNewEntryGUID->isChecked();
    // Without a selection the index is -1, which must not be cast to the enumeration; the old mode
    // stays. The cast relies on the entries having the same order as the enumeration's values.
    if (m_ui->cbPublishPreview->currentIndex() >= 0)
        s.PublishPreview = static_cast<PublishPreviewMode>(m_ui->cbPublishPreview->currentIndex());
    const int language = m_ui->cbLanguage->currentIndex();
    // The bounds check guards the table access; the order of cbLanguage and kLanguages must match.
    if (language >= 0 && language < int(std::size(kLanguages)))
        s.InterfaceLanguage = QLatin1String(kLanguages[language]);
    s.ExtRecorder = m_ui->editExtRecorder->text();
    s.ExtPlayer = m_ui->editExtPlayer->text();
    s.DefaultFormat = m_ui->cbDefaultFormat->currentIndex() >= 0
                          ? m_ui->cbDefaultFormat->currentText()
                          : QString();
    s.FeedTemplate = m_ui->editFeedTemplate->text();
}

// Looks the page up by object name, not by its translated title; an unknown name leaves the
// current page in front.
void TfrmSettings::SelectPage(const QString &pageName)
{
    if (QWidget *page = m_ui->pcSettings->findChild<QWidget *>(pageName))
        m_ui->pcSettings->setCurrentWidget(page);
}

void TfrmSettings::showEvent(QShowEvent *event)
{
    // Filled before the base class handles the event. The current page is not touched, so a page
    // chosen by SelectPage before exec() stays in front.
    SettingsToControls();
    QDialog::showEvent(event);
}

// The order matters: addresses are checked before any setting changes, and the dialog closes only
// after both saves went through.
void TfrmSettings::btnOKClick()
{
    if (!directoryAddressesValid())
        return;
    // Remembered now because ControlsToSettings overwrites it; the comparison at the end needs the
    // old value.
    const QString language = Settings().InterfaceLanguage;
    ControlsToSettings();
    try {
        SaveSettings();
        saveDirectoryAddresses();
    } catch (const std::exception &e) {
        // The dialog stays open after a failed save, so the user keeps the input and can try
        // again.
        MessageBox::showError(this, e);
        return;
    }
    accept();
    // The new language at once, in every open window.
    if (Settings().InterfaceLanguage != language)
        emit SettingsEvents::instance().languageChosen(Settings().InterfaceLanguage);
}

// findChildren() also reaches nested widgets. The check box itself must not lie inside gbProxy, or
// switching it off would lock it.
void TfrmSettings::chbProxyClick()
{
    const bool on = m_ui->chbProxy->isChecked();
    for (QWidget *w : m_ui->gbProxy->findChildren<QWidget *>())
        w->setEnabled(on);
}

// Replaces an emptied field with "0". setText() triggers this slot once more, but with text that
// is not empty, so it ends there.
void TfrmSettings::editProxyPortChange(const QString &text)
{
    if (text.isEmpty())
        m_ui->editProxyPort->setText(QStringLiteral("0"));
}

// Returns an empty string on cancel, which the callers take as a sign to keep the present path.
QString TfrmSettings::chooseProgram()
{
    QFileDialog dialog(this, tr("Programm auswählen"));
    dialog.setObjectName(QStringLiteral("dlgOpenExtProgram"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Anwendungen (*)")});
    // AllDirs keeps directories visible regardless of the other filters, so the user can still
    // browse to an executable file.
    dialog.setFilter(QDir::Files | QDir::Executable | QDir::AllDirs | QDir::NoDotAndDotDot);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void TfrmSettings::btnChooseExtRecorderClick()
{
    const QString path = chooseProgram();
    if (!path.isEmpty())
        m_ui->editExtRecorder->setText(path);
}

void TfrmSettings::btnChooseExtPlayerClick()
{
    const QString path = chooseProgram();
    if (!path.isEmpty())
        m_ui->editExtPlayer->setText(path);
}

void TfrmSettings::btnDeleteFeedTemplateClick()
{
    m_ui->editFeedTemplate->clear();
}

// Returned by reference so that a test can assign it. It starts empty, in which case the real file
// dialog is used.
std::function<QString()> &TfrmSettings::feedTemplateFileHook()
{
    static std::function<QString()> hook;
    return hook;
}

void TfrmSettings::btnOpenFeedTemplateClick()
{
    QString path;
    if (feedTemplateFileHook()) {
        path = feedTemplateFileHook()();
    } else {
        QFileDialog dialog(this, tr("Feed-Datei auswählen"));
        dialog.setObjectName(QStringLiteral("dlgOpenFeedTemplate"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(
            {tr("Feed-Dateien (*.xml *.rss *.atom *.rdf)"), tr("Alle Dateien (*)")});
        // Opens with the present template selected, so a neighbouring file is quick to reach.
        if (!m_ui->editFeedTemplate->text().isEmpty())
            dialog.selectFile(m_ui->editFeedTemplate->text());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        path = dialog.selectedFiles().constFirst();
    }
    // An empty path from the hook counts as cancel and leaves the field unchanged.
    if (!path.isEmpty())
        m_ui->editFeedTemplate->setText(path);
}

// The parent matters only for a temporary dialog; a registered one keeps its own.
bool ShowSettingsDialog(QWidget *parent, const QString &pageName)
{
    TfrmSettings *dialog = TfrmSettings::instance();
    // Owns only a dialog made here, which is destroyed on return; a registered dialog is merely
    // borrowed and survives the call.
    std::unique_ptr<TfrmSettings> own;
    if (!dialog) {
        own = std::make_unique<TfrmSettings>(parent);
        dialog = own.get();
    }
    // Set at every call, since a reused dialog would otherwise open on the page last shown.
    dialog->SelectPage(pageName.isEmpty() ? QStringLiteral("tsGeneral") : pageName);
    return dialog->exec() == QDialog::Accepted;
}
