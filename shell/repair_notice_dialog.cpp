/*
 * Shows how many places of a feed were mended while reading, with a table of the repairs behind a
 * details button. The constructor copies the repairs, fill() turns them into summary and rows, and
 * showDetails() switches table and copy button together. The copied text is read back from the
 * table, not from the stored repairs, so it has the wording on screen.
 */
#include "repair_notice_dialog.h"

#include "ui_shell_repair_notice.h"

#include "base/core_messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStyle>

RepairNoticeDialog::RepairNoticeDialog(const QString &fileName,
                                       const std::vector<castrel::FeedRepair> &repairs,
                                       QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::RepairNoticeDialog>()), m_fileName(fileName)
{
    // Only the repair part of each entry is kept, as a copy, so the caller's list need not outlive
    // the dialog.
    m_repairs.reserve(repairs.size());
    for (const castrel::FeedRepair &r : repairs)
        m_repairs.push_back(r.repair);
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    m_ui->lblRepairIcon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(size));
    connect(m_ui->btnDetails, &QPushButton::toggled, this, &RepairNoticeDialog::showDetails);
    connect(m_ui->btnCopy, &QPushButton::clicked, this, &RepairNoticeDialog::copyList);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    fill();
    // Called directly because toggled fires only on a change; after fill(), so that the size fits
    // the final summary.
    showDetails(false);
}

RepairNoticeDialog::~RepairNoticeDialog() = default;

void RepairNoticeDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Summary and rows are put together at run time, so retranslateUi() cannot renew them.
        fill();
    }
    QDialog::changeEvent(event);
}

void RepairNoticeDialog::fill()
{
    const int count = static_cast<int>(m_repairs.size());
    const QString places =
        count == 1 ? tr("1 Stelle repariert …") : tr("%1 Stellen repariert …").arg(count);
    m_ui->lblRepairSummary->setText(
        places + QLatin1Char('\n') +
        tr("\"%1\" war kein wohlgeformtes XML. Castrel hat beim Lesen berichtigt, was Feeds oft "
           "falsch haben; beim Speichern wird die reparierte Fassung geschrieben.")
            .arg(m_fileName));
    // A language change runs this again; without clearing, each repair would be listed twice.
    m_ui->lvRepairs->clear();
    for (const castrel::XmlRepair &repair : m_repairs) {
        auto *row = new QTreeWidgetItem(m_ui->lvRepairs);
        row->setText(0, QString::number(repair.line));
        row->setText(1, QString::number(repair.column));
        row->setText(2, TranslatedRepairFound(repair));
        row->setText(3, TranslatedRepairMade(repair));
        row->setText(4, TranslatedRepairExplanation(repair));
    }
    // Columns 0 to 3 fit their content; column 4, the explanation, is left as the view sizes it.
    for (int column = 0; column < 4; ++column)
        m_ui->lvRepairs->resizeColumnToContents(column);
}

void RepairNoticeDialog::showDetails(bool shown)
{
    m_ui->lvRepairs->setVisible(shown);
    m_ui->btnCopy->setVisible(shown);
    adjustSize();
}

// Two repairs give three lines, titles first, each ending in a newline.
QString RepairNoticeDialog::listText() const
{
    QString text;
    const QTreeWidgetItem *header = m_ui->lvRepairs->headerItem();
    QStringList titles;
    for (int column = 0; column < header->columnCount(); ++column)
        titles << header->text(column);
    text += titles.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int i = 0; i < m_ui->lvRepairs->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = m_ui->lvRepairs->topLevelItem(i);
        QStringList cells;
        for (int column = 0; column < row->columnCount(); ++column)
            cells << row->text(column);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void RepairNoticeDialog::copyList()
{
    QGuiApplication::clipboard()->setText(listText());
}
