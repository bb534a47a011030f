/*
 * Lets the user pick an encoding by looking at titles decoded with it. Each change of the combo
 * box parses the kept bytes again with the chosen encoding and refills the preview list. ask()
 * runs the whole exchange and returns the encoding's name, or an empty text on cancel.
 */
#include "encoding_choice_dialog.h"

#include "ui_shell_encoding_choice.h"

#include "model/feed_parser.h"

#include <QPushButton>

namespace {
// Enough titles to tell a right encoding from a wrong one at a glance.
constexpr int kPreviewTitles = 5;
} // namespace

EncodingChoiceDialog::EncodingChoiceDialog(const QString &fileName, const std::string &bytes,
                                           const std::vector<std::string> &candidates,
                                           QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::EncodingChoiceDialog>()), m_fileName(fileName),
      m_bytes(bytes)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (const std::string &name : candidates)
        m_ui->cbEncoding->addItem(QString::fromStdString(name));
    // Connected only after the box is filled: adding the first item already changes the index from
    // -1 to 0 and would parse the bytes early. The call to showPreview() below does it once.
    connect(m_ui->cbEncoding, &QComboBox::currentIndexChanged, this,
            &EncodingChoiceDialog::showPreview);
    connect(m_ui->btnsEncoding, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->btnsEncoding, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showQuestion();
    showPreview();
}

EncodingChoiceDialog::~EncodingChoiceDialog() = default;

void EncodingChoiceDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() puts the form's own texts back, so the question with the file name and
        // the button labels have to be set again afterwards.
        m_ui->retranslateUi(this);
        showQuestion();
    }
    QDialog::changeEvent(event);
}

void EncodingChoiceDialog::showQuestion()
{
    m_ui->lblEncodingQuestion->setText(
        tr("\"%1\" gibt keine Kodierung an und ist kein UTF-8. Castrel kann nicht sicher sagen, "
           "wie die Datei kodiert ist: Wählen Sie die Kodierung, in der die Titel richtig "
           "aussehen.")
            .arg(m_fileName));
    m_ui->btnsEncoding->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_ui->btnsEncoding->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
}

QString EncodingChoiceDialog::chosenEncoding() const
{
    return m_ui->cbEncoding->currentText();
}

QStringList EncodingChoiceDialog::previewTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_ui->lvPreview->count(); ++i)
        titles << m_ui->lvPreview->item(i)->text();
    return titles;
}

void EncodingChoiceDialog::showPreview()
{
    // Cleared before parsing, so that an encoding which fails leaves an empty list and not the
    // titles of the previous choice.
    m_ui->lvPreview->clear();
    castrel::TFeedParser parser;
    parser.ReadOptions.encoding = chosenEncoding().toStdString();
    try {
        if (parser.OpenData(m_bytes) < 0)
            return;
    } catch (const std::exception &) {
        return;
    }
    const castrel::TParser &feed = parser.Items(0);
    m_ui->lvPreview->addItem(QString::fromStdString(feed.FeedInfos().Title));
    // The feed's title has taken one of the five lines, which leaves four for entries: a feed with
    // ten entries shows 1 + 4 lines, one with two entries 1 + 2.
    for (int i = 0; i < feed.FeedItems().Count() && i < kPreviewTitles - 1; ++i)
        m_ui->lvPreview->addItem(QString::fromStdString(feed.FeedItems().Items(i).Title));
}

std::function<QString(EncodingChoiceDialog &)> &EncodingChoiceDialog::answerHook()
{
    // Returned by reference, so a caller sets the hook by assigning to the result.
    static std::function<QString(EncodingChoiceDialog &)> hook;
    return hook;
}

QString EncodingChoiceDialog::ask(const QString &fileName, const std::string &bytes,
                                  const std::vector<std::string> &candidates, QWidget *parent)
{
    EncodingChoiceDialog dialog(fileName, bytes, candidates, parent);
    // The hook's answer is returned as it is, without a check against the candidates.
    if (answerHook())
        return answerHook()(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.chosenEncoding() : QString();
}
