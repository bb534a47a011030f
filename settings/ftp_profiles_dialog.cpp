#include "ftp_profiles_dialog.h"

#include "ui_settings_ftp_profiles.h"

#include "base/mnemonics.h"

#include "base/input_filters.h"
#include "base/message_box.h"
#include "profile_transfer.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QSet>
#include <QtMath>

#include <exception>

using castrel::TransferProtocol;

namespace {

TransferProtocol protocolAt(int index)
{
    switch (index) {
    case 1:
        return TransferProtocol::Ftps;
    case 2:
        return TransferProtocol::Sftp;
    default:
        return TransferProtocol::Ftp;
    }
}

int indexOf(TransferProtocol protocol)
{
    switch (protocol) {
    case TransferProtocol::Ftps:
        return 1;
    case TransferProtocol::Sftp:
        return 2;
    case TransferProtocol::Ftp:
        break;
    }
    return 0;
}

} // namespace

FtpProfilesDialog::FtpProfilesDialog(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::FtpProfilesDialog>())
{
    m_ui->setupUi(this);
    KeepMnemonics(this);
    setupFingerprintBox();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    InstallDigitKeyOnly(m_ui->editPort);
    m_profiles = LoadFtpProfiles();
    for (int i = 0; i < m_profiles.size(); ++i) {
        m_ui->lbProfiles->addItem(QString());
        updateListText(i);
    }

    connect(m_ui->lbProfiles, &QListWidget::currentRowChanged, this,
            &FtpProfilesDialog::lbProfilesCurrentRowChanged);
    connect(m_ui->btnAddProfile, &QPushButton::clicked, this,
            &FtpProfilesDialog::btnAddProfileClick);
    connect(m_ui->btnCopyProfile, &QPushButton::clicked, this,
            &FtpProfilesDialog::btnCopyProfileClick);
    connect(m_ui->btnDeleteProfile, &QPushButton::clicked, this,
            &FtpProfilesDialog::btnDeleteProfileClick);
    connect(m_ui->cbProtocol, &QComboBox::currentIndexChanged, this,
            &FtpProfilesDialog::cbProtocolChange);
    connect(m_ui->btnChooseKeyFile, &QToolButton::clicked, this,
            &FtpProfilesDialog::btnChooseKeyFileClick);
    connect(m_ui->btnTestConnection, &QPushButton::clicked, this,
            &FtpProfilesDialog::btnTestConnectionClick);
    connect(m_ui->btnResetTrust, &QPushButton::clicked, this,
            &FtpProfilesDialog::btnResetTrustClick);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &FtpProfilesDialog::btnOKClick);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Every edit goes into the profile at once, so the list shows the name as it is typed.
    for (QLineEdit *edit :
         {m_ui->editProfileName, m_ui->editHost, m_ui->editPort, m_ui->editUser, m_ui->editPassword,
          m_ui->editKeyFile, m_ui->editFeedFolder, m_ui->editMediaFolder, m_ui->editMediaURL})
        connect(edit, &QLineEdit::textEdited, this, &FtpProfilesDialog::controlsToProfile);
    connect(m_ui->chbPassive, &QCheckBox::toggled, this, &FtpProfilesDialog::controlsToProfile);
    connect(m_ui->chbNotifyPodcastIndex, &QCheckBox::toggled, this,
            &FtpProfilesDialog::controlsToProfile);

    if (!m_profiles.isEmpty())
        m_ui->lbProfiles->setCurrentRow(0);
    updateControlStates();
}

FtpProfilesDialog::~FtpProfilesDialog() = default;

void FtpProfilesDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updateTrustText();
    }
    QDialog::changeEvent(event);
}

void FtpProfilesDialog::SelectProfile(const QString &name)
{
    for (int i = 0; i < m_profiles.size(); ++i) {
        if (m_profiles.at(i).Name == name)
            m_ui->lbProfiles->setCurrentRow(i);
    }
}

void FtpProfilesDialog::updateListText(int row)
{
    if (QListWidgetItem *item = m_ui->lbProfiles->item(row))
        item->setText(m_profiles.at(row).Name);
}

void FtpProfilesDialog::updateControlStates()
{
    const bool any = m_current >= 0;
    m_ui->gbProfile->setEnabled(any);
    m_ui->btnCopyProfile->setEnabled(any);
    m_ui->btnDeleteProfile->setEnabled(any);
    if (!any)
        return;
    const TransferProtocol protocol = m_profiles.at(m_current).Protocol;
    m_ui->chbPassive->setEnabled(protocol != TransferProtocol::Sftp);
    m_ui->editKeyFile->setEnabled(protocol == TransferProtocol::Sftp);
    m_ui->btnChooseKeyFile->setEnabled(protocol == TransferProtocol::Sftp);
}

void FtpProfilesDialog::updateTrustText()
{
    m_ui->btnResetTrust->setEnabled(m_current >= 0 &&
                                    !m_profiles.at(m_current).AcceptedFingerprint.isEmpty());
    if (m_current < 0) {
        m_ui->lblTrustState->clear();
        m_ui->editFingerprint->clear();
        m_ui->editFingerprint->setVisible(false);
        return;
    }
    const FtpProfile &p = m_profiles.at(m_current);
    if (p.Protocol == TransferProtocol::Ftp)
        m_ui->lblTrustState->setText(tr("unverschlüsselt: Kennwort und Dateien gehen im Klartext"));
    else if (p.AcceptedFingerprint.isEmpty())
        m_ui->lblTrustState->setText(p.Protocol == TransferProtocol::Sftp
                                         ? tr("Schlüssel aus ~/.ssh/known_hosts")
                                         : tr("Zertifikat vom System geprüft"));
    else
        m_ui->lblTrustState->setText(tr("vom Benutzer angenommen, Fingerabdruck:"));
    m_ui->editFingerprint->setPlainText(p.AcceptedFingerprint);
    m_ui->editFingerprint->setVisible(!p.AcceptedFingerprint.isEmpty());
}

// The fingerprint is compared character by character with the provider's: it wraps anywhere
// (it has no blanks) and the box grows to show every line.
void FtpProfilesDialog::setupFingerprintBox()
{
    QTextEdit *box = m_ui->editFingerprint;
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setWordWrapMode(QTextOption::WrapAnywhere);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    box->document()->setDocumentMargin(0);
    box->viewport()->setAutoFillBackground(false);
    box->setVisible(false);
    connect(box->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
            box, [box](const QSizeF &size) {
                box->setFixedHeight(qCeil(size.height()) + 2 * box->frameWidth());
            });
}

void FtpProfilesDialog::profileToControls()
{
    m_loading = true;
    const FtpProfile empty;
    const FtpProfile &p = m_current >= 0 ? m_profiles.at(m_current) : empty;
    m_ui->editProfileName->setText(p.Name);
    m_ui->cbProtocol->setCurrentIndex(indexOf(p.Protocol));
    m_ui->editHost->setText(p.Host);
    m_ui->editPort->setText(m_current >= 0 ? QString::number(p.Port) : QString());
    m_ui->editUser->setText(p.User);
    m_ui->editPassword->setText(p.Password);
    m_ui->editKeyFile->setText(p.KeyFile);
    m_ui->editFeedFolder->setText(p.FeedFolder);
    m_ui->editMediaFolder->setText(p.MediaFolder);
    m_ui->editMediaURL->setText(p.MediaURL);
    m_ui->chbPassive->setChecked(p.Passive);
    m_ui->chbNotifyPodcastIndex->setChecked(p.NotifyPodcastIndex);
    m_loading = false;
    updateControlStates();
    updateTrustText();
}

void FtpProfilesDialog::controlsToProfile()
{
    if (m_loading || m_current < 0)
        return;
    FtpProfile &p = m_profiles[m_current];
    const FtpProfile before = p;
    p.Name = m_ui->editProfileName->text().trimmed();
    p.Protocol = protocolAt(m_ui->cbProtocol->currentIndex());
    p.Host = m_ui->editHost->text().trimmed();
    bool ok = false;
    const int port = m_ui->editPort->text().toInt(&ok, 10);
    p.Port = ok && port > 0 && port <= 65535 ? port : castrel::DefaultPort(p.Protocol);
    p.User = m_ui->editUser->text();
    p.Password = m_ui->editPassword->text();
    p.KeyFile = m_ui->editKeyFile->text().trimmed();
    p.FeedFolder = m_ui->editFeedFolder->text().trimmed();
    p.MediaFolder = m_ui->editMediaFolder->text().trimmed();
    p.MediaURL = m_ui->editMediaURL->text().trimmed();
    p.Passive = m_ui->chbPassive->isChecked();
    p.NotifyPodcastIndex = m_ui->chbNotifyPodcastIndex->isChecked();
    // Trust belongs to one server: another server (or protocol) has to earn it again.
    if (before.Host != p.Host || before.Port != p.Port || before.Protocol != p.Protocol)
        p.AcceptedFingerprint.clear();
    updateListText(m_current);
    updateTrustText();
}

// A server that legitimately got a new key is refused as "changed" while the old one is
// remembered; forgetting it lets the next connection show the new one and ask again.
void FtpProfilesDialog::btnResetTrustClick()
{
    if (m_current < 0 || m_profiles.at(m_current).AcceptedFingerprint.isEmpty())
        return;
    m_profiles[m_current].AcceptedFingerprint.clear();
    updateTrustText();
}

void FtpProfilesDialog::lbProfilesCurrentRowChanged(int row)
{
    m_current = row;
    profileToControls();
}

QString FtpProfilesDialog::uniqueName(const QString &base) const
{
    QSet<QString> taken;
    for (const FtpProfile &p : m_profiles)
        taken.insert(p.Name);
    if (!taken.contains(base))
        return base;
    for (int n = 2;; ++n) {
        const QString name = QStringLiteral("%1 (%2)").arg(base).arg(n);
        if (!taken.contains(name))
            return name;
    }
}

void FtpProfilesDialog::btnAddProfileClick()
{
    FtpProfile p;
    p.Name = uniqueName(tr("Neues Profil"));
    m_profiles << p;
    m_ui->lbProfiles->addItem(p.Name);
    m_ui->lbProfiles->setCurrentRow(static_cast<int>(m_profiles.size()) - 1);
    m_ui->editProfileName->setFocus();
    m_ui->editProfileName->selectAll();
}

void FtpProfilesDialog::btnCopyProfileClick()
{
    if (m_current < 0)
        return;
    FtpProfile copy = m_profiles.at(m_current);
    copy.Name = uniqueName(tr("Kopie von %1").arg(copy.Name));
    m_profiles << copy;
    m_ui->lbProfiles->addItem(copy.Name);
    m_ui->lbProfiles->setCurrentRow(static_cast<int>(m_profiles.size()) - 1);
}

void FtpProfilesDialog::btnDeleteProfileClick()
{
    if (m_current < 0)
        return;
    if (MessageBox::question(
            this, tr("Das Profil \"%1\" löschen?").arg(m_profiles.at(m_current).Name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const int row = m_current;
    m_profiles.removeAt(row);
    {
        // The list and the profiles agree again only once the item is gone.
        const QSignalBlocker block(m_ui->lbProfiles);
        delete m_ui->lbProfiles->takeItem(row);
    }
    const int next = std::min(row, static_cast<int>(m_profiles.size()) - 1);
    m_ui->lbProfiles->setCurrentRow(next);
    lbProfilesCurrentRowChanged(next);
}

void FtpProfilesDialog::cbProtocolChange(int index)
{
    if (m_loading || m_current < 0)
        return;
    // The port follows the protocol unless the user chose one of his own.
    const int oldDefault = castrel::DefaultPort(m_profiles.at(m_current).Protocol);
    if (m_ui->editPort->text().isEmpty() || m_ui->editPort->text().toInt() == oldDefault)
        m_ui->editPort->setText(QString::number(castrel::DefaultPort(protocolAt(index))));
    controlsToProfile();
    updateControlStates();
}

void FtpProfilesDialog::btnChooseKeyFileClick()
{
    // "~/" stands for the home folder, as the transfers read it.
    QString start = m_ui->editKeyFile->text().trimmed();
    if (start.isEmpty())
        start = QDir::homePath() + QStringLiteral("/.ssh");
    else if (start == QStringLiteral("~") || start.startsWith(QStringLiteral("~/")))
        start = QDir::homePath() + start.mid(1);
    const QString path = QFileDialog::getOpenFileName(this, tr("Schlüsseldatei auswählen"), start);
    if (path.isEmpty())
        return;
    m_ui->editKeyFile->setText(QDir::toNativeSeparators(path));
    controlsToProfile();
}

void FtpProfilesDialog::btnTestConnectionClick()
{
    if (m_current < 0)
        return;
    controlsToProfile();
    FtpProfile &p = m_profiles[m_current];
    const std::string folder = p.FeedFolder.toStdString();
    // The answer to a trust question stays with the profile being edited; OK stores it.
    const TransferOutcome outcome = RunProfileTransfer(
        this, p, tr("Verbindung mit %1 wird geprüft …").arg(p.Host),
        [folder](castrel::TransferClient &client) { client.TestConnection(folder); }, false);
    updateTrustText();
    if (outcome.ok)
        MessageBox::information(this, tr("Die Verbindung mit %1 ist in Ordnung.").arg(p.Host));
}

void FtpProfilesDialog::btnOKClick()
{
    controlsToProfile();
    QSet<QString> names;
    for (int i = 0; i < m_profiles.size(); ++i) {
        const FtpProfile &p = m_profiles.at(i);
        QString problem;
        if (p.Name.isEmpty())
            problem = tr("Jedes Profil braucht einen Namen.");
        else if (names.contains(p.Name))
            problem = tr("Der Name \"%1\" ist mehrfach vergeben.").arg(p.Name);
        else if (p.Host.isEmpty())
            problem = tr("Das Profil \"%1\" braucht einen Server.").arg(p.Name);
        if (!problem.isEmpty()) {
            m_ui->lbProfiles->setCurrentRow(i);
            MessageBox::warning(this, problem);
            return;
        }
        names.insert(p.Name);
    }
    try {
        SaveFtpProfiles(m_profiles);
    } catch (const std::exception &e) {
        MessageBox::showError(this, e);
        return;
    }
    accept();
}

bool ShowFtpProfilesDialog(QWidget *parent, const QString &selectName)
{
    FtpProfilesDialog dialog(parent);
    if (!selectName.isEmpty())
        dialog.SelectProfile(selectName);
    return dialog.exec() == QDialog::Accepted;
}
