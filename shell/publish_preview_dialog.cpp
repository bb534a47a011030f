/*
 * Shows a feed comparison as a summary sentence and a list of changes under group headings, and
 * lets the user publish, cancel or pick an entry. fillChanges() builds everything shown from
 * m_comparison and m_target, and runs again on a language change because the items hold finished
 * text. The static text methods need no dialog, so they also serve callers outside it. Each list
 * item carries an entry index in its user data, which a double-click hands to chosenEntry() before
 * the dialog is rejected.
 */
#include "publish_preview_dialog.h"

#include "ui_shell_publish_preview.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>

using castrel::FeedChange;
using castrel::FeedChangeKind;
using castrel::FeedComparison;

namespace {

// The core's texts are source strings; they are looked up in the core's own translation context,
// not in this dialog's.
QString coreText(const char *text)
{
    return QCoreApplication::translate(castrel::kFeedComparisonContext, text);
}

// Makes stored values readable: an empty one becomes "(leer)", "true" becomes "ja", "false"
// becomes "nein", and the rest is put in quotation marks.
QString quotedValue(const std::string &value)
{
    if (value.empty())
        return PublishPreviewDialog::tr("(leer)");
    if (value == "true")
        return PublishPreviewDialog::tr("ja");
    if (value == "false")
        return PublishPreviewDialog::tr("nein");
    return PublishPreviewDialog::tr("„%1“").arg(QString::fromStdString(value));
}

// An episode as a listener knows it: by its title, else by its GUID.
QString episodeName(const FeedChange &change)
{
    if (!change.title.empty())
        return PublishPreviewDialog::tr("„%1“").arg(QString::fromStdString(change.title));
    if (!change.guid.empty())
        return PublishPreviewDialog::tr("GUID „%1“").arg(QString::fromStdString(change.guid));
    return PublishPreviewDialog::tr("(ohne Titel und GUID)");
}

// The order of the counts in summaryText(). A kind left out here would be missing from that
// sentence; the list itself follows the order of the comparison.
constexpr FeedChangeKind kGroupOrder[] = {
    FeedChangeKind::Channel,          FeedChangeKind::GuidChanged, FeedChangeKind::Removed,
    FeedChangeKind::EnclosureChanged, FeedChangeKind::Redated,     FeedChangeKind::Added,
};

} // namespace

PublishPreviewDialog::PublishPreviewDialog(FeedComparison comparison, const QString &target,
                                           QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::PublishPreviewDialog>()),
      m_comparison(std::move(comparison)), m_target(target)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->tvChanges->header()->setStretchLastSection(true);
    connect(m_ui->btnPublish, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->tvChanges, &QTreeWidget::itemDoubleClicked, this,
            &PublishPreviewDialog::tvChangesDblClick);
    fillChanges();
}

PublishPreviewDialog::~PublishPreviewDialog() = default;

void PublishPreviewDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The headings, lines and tooltips were translated when they were built, so the list is
        // built again.
        fillChanges();
    }
    QDialog::changeEvent(event);
}

QString PublishPreviewDialog::changeText(const FeedChange &change)
{
    switch (change.kind) {
    case FeedChangeKind::Channel:
        // The values go in through a single arg() call, which fills all places at once; a "%2"
        // inside a feed's own text is therefore not taken for a placeholder.
        return tr("%1: %2 → %3")
            .arg(coreText(castrel::ChannelFieldName(change.field)), quotedValue(change.oldValue),
                 quotedValue(change.newValue));
    case FeedChangeKind::GuidChanged:
        return tr("%1: GUID %2 → %3")
            .arg(episodeName(change), quotedValue(change.oldValue), quotedValue(change.newValue));
    case FeedChangeKind::EnclosureChanged:
        return tr("%1: %2 %3 → %4")
            .arg(episodeName(change), coreText(castrel::EnclosurePartName(change.enclosurePart)),
                 quotedValue(change.oldValue), quotedValue(change.newValue));
    case FeedChangeKind::Redated:
        return tr("%1: Datum %2 → %3")
            .arg(episodeName(change), quotedValue(change.oldValue), quotedValue(change.newValue));
    // Nothing is set against an old value here: the group heading says what happened, and the line
    // only names the episode. Without a default label the compiler can point out a kind that was
    // added but not handled.
    case FeedChangeKind::Added:
    case FeedChangeKind::Removed:
        break;
    }
    return episodeName(change);
}

QString PublishPreviewDialog::reasonText(const FeedChange &change)
{
    return coreText(castrel::FeedChangeReason(change));
}

QString PublishPreviewDialog::summaryText(const FeedComparison &comparison)
{
    // Asked before Empty(), so a first publish without episodes is still told as a first publish,
    // with 0 episodes.
    if (comparison.firstPublish)
        return tr("Erste Veröffentlichung (Folgen: %1), nichts riskant.")
            .arg(comparison.Count(FeedChangeKind::Added));
    if (comparison.Empty())
        return tr("Für Hörer ändert sich nichts.");
    QStringList groups;
    // Kinds that do not occur are left out. With two Added, one Redated and one risky change the
    // sentence lists Redated with 1, then Added with 2, and ends in "Riskant: 1."
    for (const FeedChangeKind kind : kGroupOrder) {
        const int count = comparison.Count(kind);
        if (count > 0)
            groups << tr("%1: %2").arg(coreText(castrel::FeedChangeGroupTitle(kind))).arg(count);
    }
    const int risky = comparison.RiskyCount();
    return tr("Für Hörer ändert sich: %1. %2")
        .arg(groups.join(QStringLiteral(", ")),
             risky == 0 ? tr("Nichts davon ist riskant.") : tr("Riskant: %1.").arg(risky));
}

void PublishPreviewDialog::fillChanges()
{
    m_ui->lblSummary->setText(tr("%1 wird ersetzt.").arg(m_target) + QLatin1Char(' ') +
                              summaryText(m_comparison));
    QTreeWidget *tree = m_ui->tvChanges;
    tree->clear();
    const QIcon riskyIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QTreeWidgetItem *group = nullptr;
    const FeedChange *previous = nullptr;
    QList<QTreeWidgetItem *> items;
    // Headings and changes are all top-level items, set apart by bold type and an indent. A
    // heading is made whenever the kind differs from the previous change, so changes of one kind
    // must stand together in the comparison or their heading would repeat.
    for (const FeedChange &change : m_comparison.changes) {
        if (!previous || previous->kind != change.kind) {
            group = new QTreeWidgetItem;
            group->setText(0, coreText(castrel::FeedChangeGroupTitle(change.kind)));
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            // Needed because missing data reads as 0, which is a valid entry index: a double-click
            // on a heading would then choose the first entry.
            group->setData(0, Qt::UserRole, -1);
            items << group;
        }
        previous = &change;
        auto *line = new QTreeWidgetItem;
        line->setText(0, QStringLiteral("    ") + changeText(change));
        line->setText(1, reasonText(change));
        // A negative index makes the line ignore double-clicks, just as a heading does.
        line->setData(0, Qt::UserRole, change.newIndex);
        if (change.risky) {
            line->setIcon(0, riskyIcon);
            line->setToolTip(0, tr("Riskant für Hörer"));
        }
        items << line;
    }
    // The tree takes ownership of the items here; the clear() above deletes those of an earlier
    // run.
    tree->addTopLevelItems(items);
    tree->resizeColumnToContents(0);
    // Item 0 is a group heading, so the first real change is at 1.
    if (!items.isEmpty())
        tree->setCurrentItem(items.size() > 1 ? items.at(1) : items.at(0));
}

void PublishPreviewDialog::tvChangesDblClick(QTreeWidgetItem *item)
{
    const int entry = item ? item->data(0, Qt::UserRole).toInt() : -1;
    if (entry < 0)
        return;
    // Set before reject(), so that the caller, who sees a rejected dialog either way, can tell a
    // chosen entry from a plain cancel, which leaves -1.
    m_chosenEntry = entry;
    reject();
}
