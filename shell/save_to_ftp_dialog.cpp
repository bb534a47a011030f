/*
 * Asks for the server profile and the file name under which a document is to be stored; it uploads
 * nothing itself. The entries of the profile box and m_profiles run in parallel, so the box's
 * index picks the profile. Changes of profile, name or language all end in updateTexts(), which
 * sets the OK button, the folder and the archive hint. accept() checks the name once more before
 * the dialog closes.
 */
#include "save_to_ftp_dialog.h"

#include "ui_shell_save_to_ftp.h"

#include "base/mnemonics.h"

#include "base/message_box.h"
#include "settings/ftp_profiles_dialog.h"

SaveToFtpDialog::SaveToFtpDialog(const QString &name, const QString &profileName, bool hasArchive,
                                 QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::SaveToFtpDialog>()), m_hasArchive(hasArchive)
{
    m_ui->setupUi(this);
    KeepMnemonics(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->editRemoteName->setText(name);
    // Filled before the signals are connected; loadProfiles() refreshes the texts itself.
    loadProfiles(profileName);
    connect(m_ui->cbProfile, &QComboBox::currentIndexChanged, this,
            &SaveToFtpDialog::cbProfileChange);
    connect(m_ui->btnOpenFTPProfiles, &QPushButton::clicked, this,
            &SaveToFtpDialog::btnOpenFTPProfilesClick);
    connect(m_ui->editRemoteName, &QLineEdit::textChanged, this, &SaveToFtpDialog::updateTexts);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &SaveToFtpDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    updateTexts();
}

SaveToFtpDialog::~SaveToFtpDialog() = default;

void SaveToFtpDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updateTexts();
    }
    QDialog::changeEvent(event);
}

void SaveToFtpDialog::loadProfiles(const QString &select)
{
    // The list is replaced before the box is refilled: a change signal sent while filling already
    // looks up its index in the new list.
    m_profiles = LoadFtpProfiles();
    FillFtpProfileBox(m_ui->cbProfile, m_profiles, select);
    // Needed even when refilling leaves the index as it was and no signal comes.
    cbProfileChange();
}

void SaveToFtpDialog::cbProfileChange()
{
    updateTexts();
}

void SaveToFtpDialog::updateTexts()
{
    const int index = m_ui->cbProfile->currentIndex();
    const bool any = index >= 0;
    m_ui->btnOK->setEnabled(any && !m_ui->editRemoteName->text().trimmed().isEmpty());
    if (!any) {
        m_ui->lblRemoteFolderValue->setText(
            tr("(noch kein Profil: legen Sie eines mit \"Profile verwalten\" an)"));
        m_ui->lblArchiveHint->clear();
        return;
    }
    const QString folder = m_profiles.at(index).FeedFolder;
    m_ui->lblRemoteFolderValue->setText(folder.isEmpty() ? tr("(Anmeldeordner)") : folder);
    // For "news.xml" the hint names "Archive_news.xml".
    m_ui->lblArchiveHint->setText(
        m_hasArchive ? tr("Das Archiv wird als \"Archive_%1\" daneben gespeichert.")
                           .arg(m_ui->editRemoteName->text().trimmed())
                     : QString());
}

void SaveToFtpDialog::btnOpenFTPProfilesClick()
{
    // A copy, because loadProfiles() replaces the list while the name is still needed to select
    // the same profile again.
    const QString current = profile().Name;
    ShowFtpProfilesDialog(this, current);
    loadProfiles(current);
}

const FtpProfile &SaveToFtpDialog::profile() const
{
    return ChosenFtpProfile(m_ui->cbProfile, m_profiles);
}

QString SaveToFtpDialog::remoteName() const
{
    return m_ui->editRemoteName->text().trimmed();
}

void SaveToFtpDialog::accept()
{
    const QString name = remoteName();
    if (m_ui->cbProfile->currentIndex() < 0 || name.isEmpty())
        return;
    // "feeds/news.xml" is refused here and the dialog stays open, so the name can be corrected.
    if (name.contains(u'/') || name.contains(u'\\') || name == QLatin1String(".") ||
        name == QLatin1String("..")) {
        MessageBox::warning(this,
                            tr("\"%1\" ist kein Dateiname: der Ordner steht im Profil.").arg(name));
        return;
    }
    QDialog::accept();
}
