/*
 * Measures a local media file, works out its public address and can upload it by FTP before the
 * caller takes the values. Choosing a file by button, typing or SetMediaFile leads to
 * ReadMediaFileInfo, whose result is shown and kept for Result(). The address is not stored but
 * built from the folder field and the file name whenever it is needed. The chosen path, the
 * measured values and the mark of a failed upload together decide whether the dialog may be
 * applied. The folder address is remembered across sessions on acceptance, the media folder as
 * soon as a file is picked.
 */
#include "upload_assistant.h"

#include "ui_entry_upload_assistant.h"

#include "base/message_box.h"
#include "settings/ftp_profiles.h"
#include "settings/profile_transfer.h"
#include "settings/settings_store.h"
#include "transfer/side_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMimeDatabase>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <taglib/audioproperties.h>
#include <taglib/fileref.h>

namespace {

// QSettings can be neither copied nor moved, so the object has to be built directly in the return
// statement.
QSettings assistantStore()
{
    return QSettings(QString::fromLatin1(kSettingsOrganization),
                     QString::fromLatin1(kSettingsApplication));
}

// Beside the program's other values, in a group of its own.
const QString kFolderUrlKey =
    QString::fromLatin1(kSettingsGroup) + QStringLiteral("/UploadAssistant/FolderURL");
const QString kFolderKey =
    QString::fromLatin1(kSettingsGroup) + QStringLiteral("/UploadAssistant/MediaFolder");

} // namespace

// 3725 seconds give 3725 / 3600 = 1, (3725 / 60) % 60 = 2 and 3725 % 60 = 5, thus "01:02:05".
// Hours are not wrapped: 360000 seconds give "100:00:00". Negative input gives an empty text.
QString FormatDuration(qint64 seconds)
{
    if (seconds < 0)
        return {};
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString UploadUrl(const QString &folderUrl, const QString &fileName)
{
    // The same address publishing gives the chapters and transcripts beside a feed.
    return QString::fromStdString(
        castrel::PublicFileUrl(folderUrl.toStdString(), fileName.toStdString()));
}

MediaFileInfo ReadMediaFileInfo(const QString &path)
{
    MediaFileInfo info;
    const QFileInfo file(path);
    // Leaving here keeps size at -1 and the other texts empty, so a failed read cannot be mistaken
    // for an empty file of 0 bytes.
    if (!file.exists() || !file.isFile() || !file.isReadable()) {
        info.error = QCoreApplication::translate("UploadAssistant",
                                                 "Die Datei \"%1\" kann nicht gelesen werden.")
                         .arg(QDir::toNativeSeparators(path));
        return info;
    }
    info.size = file.size();

    const QMimeDatabase mimes;
    // The content goes first because a file name can mislead. The default type means that nothing
    // was recognised, so the extension is tried next, and the general binary type remains as the
    // last resort.
    QMimeType type = mimes.mimeTypeForFile(path, QMimeDatabase::MatchContent);
    if (!type.isValid() || type.isDefault())
        type = mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (type.isValid() && !type.isDefault())
        info.mimeType = type.name();
    else
        info.mimeType = QStringLiteral("application/octet-stream");

    const QByteArray encoded = QFile::encodeName(path);
    // Accurate makes TagLib take more time over the file for a better length.
    TagLib::FileRef media(encoded.constData(), true, TagLib::AudioProperties::Accurate);
    if (!media.isNull() && media.audioProperties()) {
        const int seconds = media.audioProperties()->lengthInSeconds();
        // A length of 0 is treated as unknown, so duration stays empty instead of becoming
        // "00:00:00".
        if (seconds > 0)
            info.duration = FormatDuration(seconds);
    }
    return info;
}

UploadAssistant::UploadAssistant(bool podcast, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::UploadAssistant>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Only the display depends on this flag; the duration is measured in either case.
    m_ui->lblDuration->setVisible(podcast);
    m_ui->lblDurationValue->setVisible(podcast);
    m_ui->btnApply->setEnabled(false);
    SetFolderUrl(assistantStore().value(kFolderUrlKey).toString());

    connect(m_ui->btnBrowse, &QPushButton::clicked, this, &UploadAssistant::browse);
    // A path typed or pasted is read as one chosen with the button.
    connect(m_ui->editMediaFile, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the field merely loses focus. Without the comparison the
        // same file would be read again, and SetMediaFile would clear the mark of a failed upload
        // and enable the apply button.
        const QString typed = m_ui->editMediaFile->text().trimmed();
        if (QDir::fromNativeSeparators(typed) != m_path)
            SetMediaFile(typed);
    });
    connect(m_ui->editFolderURL, &QLineEdit::textChanged, this, &UploadAssistant::updateUrl);
    connect(m_ui->btnApply, &QPushButton::clicked, this, &UploadAssistant::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btnUpload, &QPushButton::clicked, this, &UploadAssistant::Upload);
    connect(m_ui->cbUploadProfile, &QComboBox::currentIndexChanged, this,
            &UploadAssistant::updateUploadButton);
    loadUploadProfiles();
}

// The button is updated explicitly because a box that stays empty reports no change of index, and
// the hint about creating a profile must still appear.
void UploadAssistant::loadUploadProfiles()
{
    FillFtpProfileBox(m_ui->cbUploadProfile, LoadFtpProfiles(), LastFtpProfile());
    updateUploadButton();
}

void UploadAssistant::updateUploadButton()
{
    const bool profiles = m_ui->cbUploadProfile->count() > 0;
    m_ui->cbUploadProfile->setEnabled(profiles);
    m_ui->btnUpload->setEnabled(profiles && !m_path.isEmpty() && m_info.error.isEmpty());
    m_ui->btnUpload->setToolTip(profiles ? QString()
                                         : tr("Legen Sie zuerst unter Extras > Einstellungen > "
                                              "Verbindungen ein FTP-Profil an."));
}

// Sends the file under its own name into the profile's media folder. A missing file, a read error
// or a profile no longer found returns false without a message; a failed transfer shows one and
// blocks applying.
bool UploadAssistant::Upload()
{
    if (m_path.isEmpty() || !m_info.error.isEmpty())
        return false;
    std::optional<FtpProfile> profile =
        FindFtpProfile(m_ui->cbUploadProfile->currentData().toString());
    if (!profile)
        return false;
    const QString name = QFileInfo(m_path).fileName();
    const std::string remote =
        castrel::JoinRemotePath(profile->MediaFolder.toStdString(), name.toStdString());
    const std::string local = QFile::encodeName(m_path).toStdString();
    const TransferOutcome outcome = RunProfileTransfer(
        this, *profile, tr("\"%1\" wird auf %2 hochgeladen …").arg(name, profile->Host),
        [&](castrel::TransferClient &client) { client.UploadFile(local, remote); });
    if (!outcome.ok) {
        // The address would name a file that is not on the server: it is not offered until
        // an upload went through or another file is chosen.
        m_notUploaded = true;
        m_ui->btnApply->setEnabled(false);
        showMessage(outcome.cancelled()
                        ? tr("Das Hochladen wurde abgebrochen: \"%1\" ist nicht auf %2.")
                              .arg(name, profile->Host)
                        : tr("Das Hochladen ist fehlgeschlagen: \"%1\" ist nicht auf %2.")
                              .arg(name, profile->Host),
                    false);
        return false;
    }
    // Only a successful upload makes this the profile offered next time.
    SetLastFtpProfile(profile->Name);
    m_notUploaded = false;
    m_ui->btnApply->setEnabled(true);
    // A profile without a web address leaves the folder address the user entered.
    if (!profile->MediaURL.trimmed().isEmpty())
        SetFolderUrl(profile->MediaURL.trimmed());
    showMessage(tr("\"%1\" ist auf %2 hochgeladen.").arg(name, profile->Host), true);
    return true;
}

void UploadAssistant::showMessage(const QString &text, bool good)
{
    m_ui->lblMessage->setStyleSheet(good ? QStringLiteral("color: #006000;")
                                         : QStringLiteral("color: #b00000;"));
    m_ui->lblMessage->setText(text);
    m_ui->lblMessage->setVisible(true);
    // The new line pushes the rows below it down: the window grows with it.
    if (isVisible())
        fitHeight();
}

UploadAssistant::~UploadAssistant() = default;

void UploadAssistant::browse()
{
    QSettings store(QString::fromLatin1(kSettingsOrganization),
                    QString::fromLatin1(kSettingsApplication));
    QString folder = store.value(kFolderKey).toString();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Mediendatei wählen"), folder,
                                     tr("Audio- und Videodateien (*.mp3 *.m4a *.m4b *.aac *.ogg "
                                        "*.oga *.opus *.flac *.wav *.mp4 *.m4v *.mov);;"
                                        "Alle Dateien (*)"));
    // An empty path means the file dialog was cancelled; the earlier choice and the remembered
    // folder stay.
    if (path.isEmpty())
        return;
    store.setValue(kFolderKey, QFileInfo(path).absolutePath());
    SetMediaFile(path);
}

// Replaces everything known about the file. An empty path resets the values and disables applying;
// a new path starts with a clear upload mark, since a failure belonged to the file before it. An
// unreadable file still stays in the field, with the error shown and the results blank.
void UploadAssistant::SetMediaFile(const QString &path)
{
    m_path = QDir::fromNativeSeparators(path);
    if (m_path.isEmpty()) {
        m_info = MediaFileInfo();
        m_ui->editMediaFile->clear();
        for (QLabel *label :
             {m_ui->lblMessage, m_ui->lblSizeValue, m_ui->lblTypeValue, m_ui->lblDurationValue})
            label->clear();
        m_ui->lblMessage->setVisible(false);
        m_ui->btnApply->setEnabled(false);
        updateUrl();
        return;
    }
    m_notUploaded = false;
    m_info = ReadMediaFileInfo(m_path);
    m_ui->editMediaFile->setText(QDir::toNativeSeparators(path));
    const bool ok = m_info.error.isEmpty();
    m_ui->lblMessage->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_ui->lblMessage->setText(ok ? QString() : m_info.error);
    m_ui->lblMessage->setVisible(!ok);
    m_ui->lblSizeValue->setText(ok ? tr("%1 Bytes").arg(m_info.size) : QString());
    m_ui->lblTypeValue->setText(ok ? m_info.mimeType : QString());
    // The "unknown" text is for display only; the duration in Result() stays empty.
    m_ui->lblDurationValue->setText(!ok ? QString()
                                    : m_info.duration.isEmpty()
                                        ? tr("unbekannt (die Datei nennt keine Spieldauer)")
                                        : m_info.duration);
    m_ui->btnApply->setEnabled(ok);
    updateUrl();
    updateUploadButton();
}

void UploadAssistant::SetFolderUrl(const QString &url)
{
    m_ui->editFolderURL->setText(url);
    // Called explicitly because textChanged is not emitted when the text is the same, and is not
    // yet connected when the constructor sets the stored address.
    updateUrl();
}

QString UploadAssistant::Url() const
{
    return UploadUrl(m_ui->editFolderURL->text(), QFileInfo(m_path).fileName());
}

// When there is no address, the text names what is lacking, checking the folder first and then the
// file.
void UploadAssistant::updateUrl()
{
    const QString url = Url();
    if (!url.isEmpty())
        m_ui->lblUrlValue->setText(url);
    else if (m_ui->editFolderURL->text().trimmed().isEmpty())
        m_ui->lblUrlValue->setText(
            tr("(keine Ordner-Adresse angegeben: die URL bleibt unverändert)"));
    else
        m_ui->lblUrlValue->setText(tr("(noch keine Mediendatei gewählt)"));
    if (isVisible())
        fitHeight();
}

void UploadAssistant::fitHeight()
{
    // A window does not ask its labels how high they get once wrapped: without this the
    // rows are squeezed and a wrapped address is cut in half.
    QLayout *box = layout();
    if (!box || !box->hasHeightForWidth())
        return;
    box->activate();
    // The height depends on the width: a narrower window wraps more lines and needs more rows. The
    // minimum follows the need up and down, but the window itself is only ever enlarged here.
    // Resizing calls this method again through resizeEvent, which ends because the second pass
    // finds minimum and height already fitting.
    const int needed = box->totalHeightForWidth(width());
    if (needed > 0 && minimumHeight() != needed)
        setMinimumHeight(needed);
    if (height() < needed)
        resize(width(), needed);
}

void UploadAssistant::showEvent(QShowEvent *event)
{
    // Changes made before the dialog is visible skip fitHeight, so it is made up for here.
    QDialog::showEvent(event);
    fitHeight();
}

void UploadAssistant::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitHeight();
}

void UploadAssistant::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updateUploadButton();
        // The result lines are composed texts: compose them again in the new language.
        if (m_path.isEmpty()) {
            updateUrl();
        } else {
            // SetMediaFile clears the mark and enables the button for a readable file. Saving the
            // mark keeps a mere change of language from offering the address of a file that was
            // not uploaded.
            const bool notUploaded = m_notUploaded;
            SetMediaFile(m_path);
            m_notUploaded = notUploaded;
            m_ui->btnApply->setEnabled(m_ui->btnApply->isEnabled() && !notUploaded);
        }
    }
    QDialog::changeEvent(event);
}

void UploadAssistant::accept()
{
    // A size below 0 covers the case that no file was chosen, where there is no error text either.
    // The checks repeat the button's state because accept is public and can be called without the
    // button.
    if (!m_info.error.isEmpty() || m_info.size < 0 || m_notUploaded)
        return;
    assistantStore().setValue(kFolderUrlKey, m_ui->editFolderURL->text().trimmed());
    QDialog::accept();
}
