/*
 * Turns a chosen transcript file into the values of an episode's transcript entry and, on
 * acceptance, a copy beside the feed. The form's fields hold the working state: SetFile fills them
 * from the file, the user may overwrite them, and accept and the getters read them back trimmed.
 * The episode's data handed in at construction supplies the first field values, the base for the
 * proposed address and the folder for the copy. Copying comes last in accept, so a refused entry
 * leaves the disk untouched.
 */
#include "transcript_dialog.h"

#include "ui_entry_transcript.h"

#include "base/mnemonics.h"

#include "base/message_box.h"
#include "base/model_text.h"
#include "model/transcripts.h"
#include "xmlio/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

namespace {

// Gives the name in the byte encoding QFile uses for the file system, since the core functions
// take plain byte strings and not QString.
std::string fileNameForCore(const QString &fileName)
{
    return QFile::encodeName(fileName).toStdString();
}

} // namespace

TranscriptDialog::TranscriptDialog(const TranscriptEpisode &episode, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TranscriptDialog>()), m_episode(episode)
{
    m_ui->setupUi(this);
    KeepMnemonics(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->cbTranscriptType->setCurrentText(episode.type);
    m_ui->editTranscriptLanguage->setText(episode.language);
    m_ui->editTranscriptURL->setText(episode.transcriptUrl);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &TranscriptDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TranscriptDialog::reject);
    connect(m_ui->btnChooseTranscriptFile, &QPushButton::clicked, this,
            &TranscriptDialog::btnChooseTranscriptFileClick);
    // A typed path counts only once it names an existing file, so a half-typed one leaves type,
    // language and address as they are. SetFile's own setText does not emit editingFinished, so
    // this cannot loop.
    connect(m_ui->editTranscriptFile, &QLineEdit::editingFinished, this, [this] {
        const QString file = m_ui->editTranscriptFile->text().trimmed();
        if (QFileInfo(file).isFile())
            SetFile(file);
    });
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only forward-declares that class.
TranscriptDialog::~TranscriptDialog() = default;

void TranscriptDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void TranscriptDialog::SetFile(const QString &fileName)
{
    m_ui->editTranscriptFile->setText(QDir::toNativeSeparators(fileName));
    QFile file(fileName);
    // Stays empty when the file cannot be opened; detection then has only the file name to go by.
    QByteArray head;
    if (file.open(QIODevice::ReadOnly))
        head = file.read(4096);
    const castrel::TranscriptFacts facts = castrel::DetectTranscript(
        fileNameForCore(QFileInfo(fileName).fileName()),
        std::string_view(head.constData(), static_cast<std::size_t>(head.size())));
    // An undetected type or language keeps what the field already holds, such as the episode's
    // earlier value.
    if (!facts.type.empty())
        m_ui->cbTranscriptType->setCurrentText(QString::fromStdString(facts.type));
    if (!facts.language.empty())
        m_ui->editTranscriptLanguage->setText(QString::fromStdString(facts.language));

    // Beside the media file, where publishing puts the files beside the feed.
    const QString name = QFileInfo(fileName).fileName();
    // Resolving replaces the last part of the media address: shows/ep1.mp3 with ep1.vtt gives
    // shows/ep1.vtt. The name is percent-encoded first, since a "#" or "?" in it would otherwise
    // be parsed as the start of a fragment or query. Without an http or https address the bare
    // name is offered.
    const QUrl media(m_episode.enclosureUrl.trimmed());
    if (media.scheme() == u"http" || media.scheme() == u"https")
        m_ui->editTranscriptURL->setText(
            media.resolved(QUrl(QString::fromUtf8(QUrl::toPercentEncoding(name)))).toString());
    else
        m_ui->editTranscriptURL->setText(name);
}

QString TranscriptDialog::Url() const
{
    return m_ui->editTranscriptURL->text().trimmed();
}

QString TranscriptDialog::Type() const
{
    return m_ui->cbTranscriptType->currentText().trimmed();
}

QString TranscriptDialog::Language() const
{
    return m_ui->editTranscriptLanguage->text().trimmed();
}

// Only the name of the chosen file is kept: feed/show.xml and download/ep1.vtt give feed/ep1.vtt.
// The result is empty without a file or a saved feed, and a path returned here need not exist yet.
QString TranscriptDialog::FileBesideFeed() const
{
    const QString file = QDir::fromNativeSeparators(m_ui->editTranscriptFile->text().trimmed());
    if (file.isEmpty() || m_episode.feedFileName.isEmpty())
        return {};
    return QDir(QFileInfo(m_episode.feedFileName).absolutePath())
        .filePath(QFileInfo(file).fileName());
}

void TranscriptDialog::btnChooseTranscriptFileClick()
{
    const QString folder = m_episode.feedFileName.isEmpty()
                               ? QString()
                               : QFileInfo(m_episode.feedFileName).absolutePath();
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Transkriptdatei wählen"), folder,
        tr("Transkripte (*.vtt *.srt *.json *.html *.txt);;Alle Dateien (*)"));
    if (!file.isEmpty())
        SetFile(file);
}

// Each refusal returns before QDialog::accept, so the dialog stays open with its entries. An empty
// language is allowed, an empty type is not. Without a file nothing is copied and the address
// stands alone.
void TranscriptDialog::accept()
{
    const QString language = Language();
    if (!language.isEmpty() && !castrel::IsLanguageTag(language.toStdString())) {
        MessageBox::warning(this, tr("\"%1\" ist kein Sprachkürzel. Bitte z.B. de oder en-US "
                                     "angeben, oder das Feld leer lassen.")
                                      .arg(language));
        m_ui->editTranscriptLanguage->setFocus();
        return;
    }
    if (Type().isEmpty()) {
        MessageBox::warning(this, tr("Bitte den Typ der Abschrift angeben, z.B. text/vtt."));
        m_ui->cbTranscriptType->setFocus();
        return;
    }
    if (!m_ui->editTranscriptFile->text().trimmed().isEmpty() && !copyBesideFeed())
        return;
    QDialog::accept();
}

bool TranscriptDialog::copyBesideFeed()
{
    const QString source = QDir::fromNativeSeparators(m_ui->editTranscriptFile->text().trimmed());
    if (!QFileInfo(source).isFile()) {
        MessageBox::warning(this, tr("Die Datei \"%1\" gibt es nicht.").arg(source));
        m_ui->editTranscriptFile->setFocus();
        return false;
    }
    // The source was just found to be a file, so an empty target can only mean that the feed has
    // no file name yet.
    const QString target = FileBesideFeed();
    if (target.isEmpty()) {
        MessageBox::warning(this, tr("Bitte speichern Sie zuerst den Feed: Die Abschrift wird "
                                     "neben ihm abgelegt."));
        return false;
    }
    // A file already lying beside the feed needs no copy, and must not raise the question about
    // replacing itself. A missing target has an empty canonical path, which never equals that of
    // the existing source.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true;
    if (QFileInfo::exists(target) &&
        MessageBox::question(this, tr("Neben dem Feed gibt es schon eine Datei \"%1\". "
                                      "Ersetzen?")
                                       .arg(QFileInfo(target).fileName())) != QMessageBox::Yes)
        return false;
    try {
        // The source is read completely before writing starts, so a read error leaves an existing
        // target alone.
        castrel::WriteFileAtomically(fileNameForCore(target),
                                     castrel::ReadWholeFile(fileNameForCore(source)));
    } catch (const std::exception &error) {
        MessageBox::showError(this, error);
        return false;
    }
    return true;
}
