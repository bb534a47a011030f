/*
 * Shows the findings of a feed check as a list with a summary line and turns an activated row into
 * the place of its finding. Findings are kept in m_findings, sorted by severity, and the rows are
 * built anew from there after each change, so the list itself holds nothing that must be saved.
 * The panel runs no check: its buttons emit signals, and results and progress come back through
 * ShowFindings, AddFindings and SetOnlineProgress.
 */
#include "check_results_dock.h"

#include "ui_shell_check_results.h"

#include "check_messages.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>

using castrel::FeedFinding;
using castrel::FindingSeverity;

namespace {

// Qt's list measures a row without the width of its column, so a wrapped message would
// keep the height of one line: measure it in its column.
class WrappingDelegate : public QStyledItemDelegate
{
public:
    // The view is also the parent and so owns the delegate, which keeps m_view valid for the
    // delegate's lifetime.
    explicit WrappingDelegate(QTreeView *view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem measured(option);
        // The style wraps only within a valid rectangle; the height is what is asked.
        measured.rect = QRect(0, 0, m_view->header()->sectionSize(index.column()), 100000);
        measured.features |= QStyleOptionViewItem::WrapText;
        return QStyledItemDelegate::sizeHint(measured, index);
    }

private:
    QTreeView *m_view;
};

// Roles under which addRow stores a finding's place in column 0; the activation handler reads them
// back, so both must agree on role, column and type.
constexpr int kItemRole = Qt::UserRole;
constexpr int kFieldRole = Qt::UserRole + 1;
constexpr int kMemberRole = Qt::UserRole + 2;
constexpr int kRowRole = Qt::UserRole + 3;
constexpr int kSubRowRole = Qt::UserRole + 4;
} // namespace

CheckResultsDock::CheckResultsDock(QWidget *parent)
    : QDockWidget(parent), m_ui(std::make_unique<Ui::CheckResultsDock>())
{
    m_ui->setupUi(this);
    QHeaderView *header = m_ui->lvCheckResults->header();
    // The message column takes the width that is left; a stretched last section would give it to
    // the place column instead.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // A message is read whole, also without a mouse for its tip: long ones wrap (see the
    // form), and the rows find their heights again when the panel changes its width.
    m_ui->lvCheckResults->setItemDelegate(new WrappingDelegate(m_ui->lvCheckResults));
    connect(header, &QHeaderView::sectionResized, m_ui->lvCheckResults,
            [list = m_ui->lvCheckResults] { list->doItemsLayout(); });
    connect(m_ui->btnCheckAgain, &QPushButton::clicked, this, &CheckResultsDock::recheckRequested);
    connect(m_ui->btnCancelCheck, &QPushButton::clicked, this, &CheckResultsDock::cancelRequested);
    // Activation is a double-click or the Enter key, as in every list of the program.
    connect(m_ui->lvCheckResults, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *row, int) {
                if (!row)
                    return;
                FieldPlace place;
                place.item = row->data(0, kItemRole).toInt();
                place.field = row->data(0, kFieldRole).toString();
                place.member = row->data(0, kMemberRole).toString();
                place.row = row->data(0, kRowRole).toInt();
                place.subRow = row->data(0, kSubRowRole).toInt();
                emit findingActivated(place);
            });
    updateSummary();
}

CheckResultsDock::~CheckResultsDock() = default;

QTreeWidget *CheckResultsDock::resultList() const
{
    return m_ui->lvCheckResults;
}

bool CheckResultsDock::OnlineChecked() const
{
    return m_ui->chbCheckOnline->isChecked();
}

// Replaces the earlier findings and marks the feed as checked, which lets the summary tell an
// empty result from a check not yet made.
void CheckResultsDock::ShowFindings(std::vector<FeedFinding> findings)
{
    m_findings = std::move(findings);
    m_checked = true;
    sortBySeverity();
    rebuildList();
    if (m_ui->lvCheckResults->topLevelItemCount() > 0)
        m_ui->lvCheckResults->setCurrentItem(m_ui->lvCheckResults->topLevelItem(0));
}

// Adds to the findings already there and leaves m_checked alone, so ShowFindings has to come first
// for the summary to count them.
void CheckResultsDock::AddFindings(std::vector<FeedFinding> findings)
{
    if (findings.empty())
        return;
    for (FeedFinding &f : findings)
        m_findings.push_back(std::move(f));
    // The sort is stable, so later findings go behind earlier ones of equal severity: error A and
    // warning B, joined by error C, become A, C, B.
    sortBySeverity();
    // The list keeps the row the user is on.
    QTreeWidgetItem *current = m_ui->lvCheckResults->currentItem();
    // Rebuilding deletes the items, so the pointer must not be used afterwards. The row number
    // tells only whether there was a current row; as sorting may move it, the row is found again
    // by its texts, the first match winning.
    const int currentRow = current ? m_ui->lvCheckResults->indexOfTopLevelItem(current) : -1;
    const QString currentText = current ? current->text(0) + current->text(1) : QString();
    rebuildList();
    if (currentRow >= 0) {
        for (int i = 0; i < m_ui->lvCheckResults->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = m_ui->lvCheckResults->topLevelItem(i);
            if (row->text(0) + row->text(1) == currentText) {
                m_ui->lvCheckResults->setCurrentItem(row);
                break;
            }
        }
    }
}

void CheckResultsDock::sortBySeverity()
{
    // Errors first, then warnings, then hints; within each, in the order of the feed.
    std::stable_sort(
        m_findings.begin(), m_findings.end(),
        [](const FeedFinding &a, const FeedFinding &b) { return a.Severity() < b.Severity(); });
}

// Back to the unchecked state; the online progress is left as it is.
void CheckResultsDock::Clear()
{
    m_findings.clear();
    m_checked = false;
    rebuildList();
}

// While an online check runs, cancelling is offered and a new check or a change of the option is
// blocked; done and total count only then.
void CheckResultsDock::SetOnlineProgress(bool running, int done, int total)
{
    m_onlineRunning = running;
    m_ui->pbCheckOnline->setVisible(running);
    m_ui->btnCancelCheck->setVisible(running);
    m_ui->btnCheckAgain->setEnabled(!running);
    m_ui->chbCheckOnline->setEnabled(!running);
    if (running) {
        // A total of 0 makes the range empty, which Qt shows as a busy bar without a percentage.
        m_ui->pbCheckOnline->setRange(0, total);
        m_ui->pbCheckOnline->setValue(done);
        m_ui->pbCheckOnline->setFormat(tr("%1 von %2").arg(done).arg(total));
    }
    updateSummary();
}

// Needs m_findings sorted already, since rows are added in that order. The current row is lost, so
// callers that want one set it afterwards.
void CheckResultsDock::rebuildList()
{
    m_ui->lvCheckResults->clear();
    for (const FeedFinding &f : m_findings)
        addRow(f);
    updateSummary();
}

void CheckResultsDock::addRow(const FeedFinding &finding)
{
    // Hints keep this icon; errors and warnings replace it below.
    QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
    if (finding.Severity() == FindingSeverity::Error)
        icon = QStyle::SP_MessageBoxCritical;
    else if (finding.Severity() == FindingSeverity::Warning)
        icon = QStyle::SP_MessageBoxWarning;
    // Creating the item with the list as its parent adds it there and gives the list ownership.
    auto *row = new QTreeWidgetItem(m_ui->lvCheckResults);
    row->setIcon(0, style()->standardIcon(icon));
    row->setText(0, FindingMessage(finding));
    row->setText(1, FindingPlace(finding));
    row->setToolTip(0, SeverityText(finding.Severity()) + QStringLiteral(": ") +
                           FindingMessage(finding) + QStringLiteral("\n[") +
                           QString::fromLatin1(finding.rule->id) + QLatin1Char(']'));
    row->setData(0, kItemRole, finding.item);
    row->setData(0, kFieldRole, QString::fromStdString(finding.field));
    row->setData(0, kMemberRole, QString::fromStdString(finding.member));
    row->setData(0, kRowRole, finding.row);
    row->setData(0, kSubRowRole, finding.subRow);
}

// Counts from m_findings rather than from the rows. Not checked, checked without findings and
// checked with findings get different texts, and a running online check is appended to whichever
// applies.
void CheckResultsDock::updateSummary()
{
    int errors = 0, warnings = 0, hints = 0;
    for (const FeedFinding &f : m_findings) {
        switch (f.Severity()) {
        case FindingSeverity::Error:
            ++errors;
            break;
        case FindingSeverity::Warning:
            ++warnings;
            break;
        case FindingSeverity::Hint:
            ++hints;
            break;
        }
    }
    QString text;
    if (!m_checked)
        text = tr("Noch nicht geprüft.");
    else if (m_findings.empty())
        text = tr("Keine Befunde: Der Feed erfüllt die gewählten Regeln.");
    else
        text = tr("Fehler: %1, Warnungen: %2, Hinweise: %3").arg(errors).arg(warnings).arg(hints);
    if (m_onlineRunning)
        text += QStringLiteral(" – ") + tr("Online-Prüfung läuft …");
    m_ui->lblCheckSummary->setText(text);
}

void CheckResultsDock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // Rows and summary hold finished texts in the old language, so they are made again from
        // the findings, after the form has reset its own texts.
        rebuildList();
    }
    QDockWidget::changeEvent(event);
}
