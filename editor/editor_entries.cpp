// The entry list: its views, the selection, and the commands of the tool bar above it.
#include "editor.h"

#include "ui_editor_document.h"

#include "base/message_box.h"
#include "entry_list_model.h"
#include "model/feed_parser.h"
#include "settings/settings_store.h"

#include "entry/item_editor.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QUuid>

namespace {

// Grid lines and the shaded title column of the report view.
class EntryRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Read by paint and written by SetGridLines. A change shows only once the view repaints, which
    // is why SetGridLines updates the viewport.
    bool gridLines = true;

    // Three layers, in this order: the shade of the title column, the cell itself, the grid lines.
    // Each lies over the one before it, so another order could hide text or lines.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        if (index.column() == EntryListModel::ColTitle &&
            !(option.state & QStyle::State_Selected)) {
            painter->fillRect(option.rect, option.palette.color(QPalette::AlternateBase));
        }
        QStyledItemDelegate::paint(painter, option, index);
        if (gridLines) {
            // The view uses one painter for many cells, so the pen is put back; otherwise it would
            // leak into the next cell.
            painter->save();
            painter->setPen(option.palette.color(QPalette::Midlight));
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            painter->restore();
        }
    }
};

} // namespace

// Builds both views on one model and one selection, wires the tool bar, and only then applies the
// stored settings: SetGridLines and SetViewStyle need the model, the delegate and the menu action
// created before them.
void TfrmEditor::setupEntryPage()
{
    m_model = new EntryListModel(m_document, this);
    QTreeView *view = m_ui->lvFeedItems;
    view->setModel(m_model);
    // The view does not take ownership through setItemDelegate; the parent passed here is what
    // frees the delegate. The list view gets none, so shading and grid lines belong to the report
    // view.
    auto *delegate = new EntryRowDelegate(view);
    view->setItemDelegate(delegate);
    QHeaderView *header = view->header();
    // The title column takes the spare width, so the last section must not stretch. Setting a mode
    // by column needs existing columns, hence the model is set first.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(EntryListModel::ColIcon, QHeaderView::Fixed);
    header->setSectionResizeMode(EntryListModel::ColNumber, QHeaderView::Interactive);
    header->setSectionResizeMode(EntryListModel::ColTitle, QHeaderView::Stretch);
    header->setSectionResizeMode(EntryListModel::ColDate, QHeaderView::Interactive);
    header->resizeSection(EntryListModel::ColIcon, 24);
    header->resizeSection(EntryListModel::ColNumber, 48);
    header->resizeSection(EntryListModel::ColDate, 150);
    view->setIconSize(QSize(20, 20));

    QListView *list = m_ui->lvFeedItemsList;
    list->setModel(m_model);
    list->setModelColumn(EntryListModel::ColTitle);
    // Both views share the tree's selection model, so the commands ask the tree alone and a
    // selection survives a change of view. Qt accepts this only when both views already have the
    // same model, and a later setModel on either would break the tie.
    list->setSelectionModel(view->selectionModel());
    list->setIconSize(QSize(20, 20));
    list->setWrapping(true);
    list->hide();

    m_viewsMenu = new QMenu(this);
    m_viewsMenu->setObjectName(QStringLiteral("pmViews"));
    QAction *details = m_viewsMenu->addAction(QString());
    details->setObjectName(QStringLiteral("miShowDetails"));
    QFont bold = details->font();
    bold.setBold(true);
    details->setFont(bold); // the menu's default item
    QAction *listAction = m_viewsMenu->addAction(QString());
    listAction->setObjectName(QStringLiteral("mitShowList"));
    m_viewsMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *grid = m_viewsMenu->addAction(QString());
    grid->setObjectName(QStringLiteral("miShowGridLines"));
    grid->setCheckable(true);
    m_ui->tbViews->setMenu(m_viewsMenu);
    retranslateCodeTexts();
    connect(details, &QAction::triggered, this, [this] { SetViewStyle(3); });
    connect(listAction, &QAction::triggered, this, [this] { SetViewStyle(2); });
    connect(m_ui->tbViews, &QToolButton::clicked, this, [this] { SetViewStyle(3); });
    connect(grid, &QAction::toggled, this, &TfrmEditor::SetGridLines);

    connect(m_ui->ToolButton1, &QToolButton::clicked, this, &TfrmEditor::AddEntry);
    connect(m_ui->ToolButton2, &QToolButton::clicked, this, &TfrmEditor::EditSelectedEntry);
    connect(m_ui->ToolButton4, &QToolButton::clicked, this, &TfrmEditor::DeleteSelectedEntries);
    connect(m_ui->ToolButton5, &QToolButton::clicked, this, &TfrmEditor::MoveSelectedUp);
    connect(m_ui->ToolButton6, &QToolButton::clicked, this, &TfrmEditor::MoveSelectedDown);
    connect(m_ui->ToolButton8, &QToolButton::clicked, this, &TfrmEditor::ClearEntrySelection);
    connect(m_ui->ToolButton9, &QToolButton::clicked, this, &TfrmEditor::SelectAllEntries);
    connect(view, &QAbstractItemView::doubleClicked, this, &TfrmEditor::lvFeedItemsDblClick);
    connect(list, &QAbstractItemView::doubleClicked, this, &TfrmEditor::lvFeedItemsDblClick);
    setupSheetAndArchiveCommands();
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmEditor::updateEntryCommands);
    // Rows can come and go without a change of selection: the first entry of an empty list must
    // enable export and select-all.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, &TfrmEditor::updateEntryCommands);
    // A reset clears the selection without selectionChanged, so the buttons have to be refreshed
    // separately.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TfrmEditor::updateEntryCommands);
    updateEntryCommands();

    const TSettings &s = Settings();
    SetGridLines(s.ShowGridLines);
    grid->setChecked(s.ShowGridLines);
    SetViewStyle(s.LVViewStyle);
    view->installEventFilter(this);
    list->installEventFilter(this);
    for (QAbstractItemView *entries :
         {static_cast<QAbstractItemView *>(view), static_cast<QAbstractItemView *>(list)}) {
        entries->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(entries, &QWidget::customContextMenuRequested, this,
                [this, entries](const QPoint &position) {
                    showEntryMenu(entries->viewport(), position);
                });
        // Delete deletes the selected entries, as in every list of the desktop.
        auto *remove = new QShortcut(QKeySequence::Delete, entries);
        // Limited to the view that has the focus, so Delete keeps its usual meaning in other
        // controls of the window.
        remove->setContext(Qt::WidgetShortcut);
        connect(remove, &QShortcut::activated, this, &TfrmEditor::DeleteSelectedEntries);
    }
}

void TfrmEditor::updateEntryCommands()
{
    // A command that would find nothing to act on is not offered, in the tool bar and in
    // the context menu, which follows it.
    const bool selected = m_ui->lvFeedItems->selectionModel()->hasSelection();
    const bool entries = m_model->rowCount() > 0;
    for (QToolButton *button :
         {m_ui->ToolButton2, m_ui->ToolButton4, m_ui->ToolButton5, m_ui->ToolButton6,
          m_ui->ToolButton8, m_ui->tbToArchive, m_ui->tbFromArchive})
        button->setEnabled(selected);
    // Export takes the whole list when nothing is selected.
    for (QToolButton *button : {m_ui->tbExportToSheet, m_ui->ToolButton9})
        button->setEnabled(entries);
}

void TfrmEditor::showEntryMenu(QWidget *view, const QPoint &position)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pmEntries"));
    // popup returns at once, so the menu cannot be deleted here; without this attribute each menu
    // would stay until the window goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The tool bar's buttons in their order and groups, as they stand now (enabled,
    // shown, in the interface language).
    QLayout *bar = m_ui->ToolBar1->layout();
    // Set by a non-button in the bar and used up by the next visible button, so no separator
    // leads, trails or doubles. For button, divider, hidden button, divider, button the menu gets
    // two actions with one separator between them.
    bool pendingSeparator = false;
    for (int i = 0; bar && i < bar->count(); ++i) {
        QWidget *widget = bar->itemAt(i)->widget();
        if (!widget || widget == m_ui->tbViews)
            continue;
        auto *button = qobject_cast<QToolButton *>(widget);
        if (!button) {
            pendingSeparator = !menu->isEmpty();
            continue;
        }
        // isVisibleTo asks whether the button itself is hidden within the bar; isVisible would
        // also be false while the bar or a parent is not shown.
        if (!button->isVisibleTo(m_ui->ToolBar1))
            continue;
        if (pendingSeparator)
            menu->addSeparator();
        pendingSeparator = false;
        QAction *action = menu->addAction(button->icon(), button->toolTip());
        action->setObjectName(QStringLiteral("mi") + button->objectName());
        action->setEnabled(button->isEnabled());
        if (button == m_ui->ToolButton4)
            action->setShortcut(QKeySequence::Delete);
        connect(action, &QAction::triggered, button, &QToolButton::click);
    }
    menu->popup(view->mapToGlobal(position));
}

// Returns the rows in ascending order without duplicates. It walks the ranges because the list
// view selects only its one column, and Qt's own selectedRows reports only rows selected across
// all columns.
QList<int> TfrmEditor::selectedRows() const
{
    QList<int> rows;
    const QItemSelection selection = m_ui->lvFeedItems->selectionModel()->selection();
    for (const QItemSelectionRange &range : selection)
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows << r;
    // Ranges come in no fixed order, and two may cover different columns of one row: ranges 4 to 5
    // and 1 to 1 give 4, 5, 1 and end as 1, 4, 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Replaces the selection with the given rows, joining neighbours into ranges. Rows 2, 3, 4, 7
// become the ranges 2 to 4 and 7 to 7. An empty list just clears the selection.
void TfrmEditor::selectRows(const QList<int> &rows)
{
    QItemSelection selection;
    const int lastColumn = EntryListModel::ColumnCount - 1;
    int start = -1;
    // Not -1: row 0 would then equal previous + 1 and count as part of a run that never started,
    // and start would stay -1.
    int previous = -2;
    auto flush = [&] {
        if (start >= 0)
            selection.select(m_model->index(start, 0), m_model->index(previous, lastColumn));
    };
    for (int r : rows) {
        if (r != previous + 1) {
            flush();
            start = r;
        }
        previous = r;
    }
    flush();
    QItemSelectionModel *sm = m_ui->lvFeedItems->selectionModel();
    sm->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.isEmpty()) {
        // Sets where the arrow keys go on from; NoUpdate keeps the selection made just above.
        sm->setCurrentIndex(m_model->index(rows.first(), EntryListModel::ColTitle),
                            QItemSelectionModel::NoUpdate);
        m_ui->lvFeedItems->scrollTo(m_model->index(rows.first(), EntryListModel::ColTitle));
    }
}

// Inserts the entry first and opens the dialog on it; on Cancel the entry, the modified state and
// the selection are taken back. Row 0 is the new entry throughout.
void TfrmEditor::AddEntry()
{
    const QList<int> selectedBefore = selectedRows();
    const bool modifiedBefore = m_document.isModified();
    ClearEntrySelection();
    m_model->addOnTop();
    if (Settings().NewEntryGUID) {
        // The permanent identity directories rely on, from the entry's first moment.
        castrel::TFeedItem &entry =
            m_document.parser().Items(m_document.activeSlot()).FeedItems().Items(0);
        entry.GUID = TfrmItemEditor::CreateGUIDString().toStdString();
        entry.GUIDIsPermaLink = false;
    }
    UpdateStatusTexts();
    selectRows({0});
    // EditEntry marks the document only when something was changed in the dialog. An accepted new
    // entry is a change even if left as it was, so it is marked here.
    if (EditEntry(0)) {
        markModified();
    } else {
        // An entry the user never took over was never there: the document is as before.
        m_model->deleteRows({0});
        m_document.setModified(modifiedBefore);
        UpdateStatusTexts();
        // The old row numbers hold again now that row 0 is gone; EditEntry had selected row 0 when
        // it closed.
        selectRows(selectedBefore);
        focusEntryList();
    }
    m_ui->lvFeedItems->viewport()->update();
}

void TfrmEditor::EditSelectedEntry()
{
    const QList<int> rows = selectedRows();
    if (!rows.isEmpty())
        EditEntry(rows.first());
}

void TfrmEditor::lvFeedItemsDblClick()
{
    EditSelectedEntry();
}

// Returns whether the dialog was accepted, not whether the entry changed; AddEntry relies on that
// to keep or drop its new entry.
bool TfrmEditor::EditEntry(int index, const FieldPlace &place)
{
    castrel::TFeedParser &parser = m_document.parser();
    // The entries come from the active slot, the feed type from slot 0 whichever slot is active.
    auto *dialog = new TfrmItemEditor(parser.Items(m_document.activeSlot()).FeedItems(),
                                      parser.Items(0).FeedInfos().FeedType, this);
    connect(dialog, &TfrmItemEditor::externalPlayerRequested, this,
            &TfrmEditor::externalPlayerRequested);
    connect(dialog, &TfrmItemEditor::externalRecorderRequested, this,
            &TfrmEditor::externalRecorderRequested);
    dialog->setProperty("tag", index);
    dialog->SetFeedFileName(m_document.filePath());
    dialog->LoadItem(index);
    dialog->ShowGeneralPage();
    // An empty field leaves the general page in front; ShowField passes a filled one to lead to
    // the control in question.
    if (!place.field.isEmpty())
        dialog->ShowField(place);
    dialog->MarkRequiredFields(Settings().ShowReqFields);
    const int result = dialog->exec();
    // "Übernehmen" without a change leaves the entry as it was read.
    if (result == QDialog::Accepted && dialog->IsModified()) {
        dialog->SaveItem(index);
        refreshRow(index);
        markModified();
    }
    delete dialog;
    // The keyboard goes on where the user left for the dialog.
    selectRows({index});
    focusEntryList();
    return result == QDialog::Accepted;
}

void TfrmEditor::focusEntryList()
{
    QAbstractItemView *view = m_ui->lvFeedItems->isVisible()
                                  ? static_cast<QAbstractItemView *>(m_ui->lvFeedItems)
                                  : m_ui->lvFeedItemsList;
    if (!view->isVisible())
        return;
    // The dialog that just closed left no window active: the keyboard would do nothing
    // until a click.
    view->activateWindow();
    view->setFocus(Qt::OtherFocusReason);
}

void TfrmEditor::refreshRow(int row)
{
    m_model->refreshRow(row);
}

void TfrmEditor::DeleteSelectedEntries()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    const QString question =
        rows.size() == 1
            ? tr("Möchten Sie den markierten Eintrag wirklich löschen?")
            : tr("Möchten Sie die %1 markierten Einträge wirklich löschen?").arg(rows.size());
    if (MessageBox::warning(this, question, QMessageBox::Yes | QMessageBox::Cancel) !=
        QMessageBox::Yes)
        return;
    const int scroll = m_ui->lvFeedItems->verticalScrollBar()->value();
    m_model->deleteRows(rows);
    markModified();
    m_ui->lvFeedItems->verticalScrollBar()->setValue(scroll);
    UpdateStatusTexts();
    m_ui->lvFeedItems->viewport()->update();
}

void TfrmEditor::MoveSelectedUp()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    const QList<int> moved = m_model->moveRows(rows, true);
    // moveRows returns where the rows are now. If that equals the old rows, nothing moved and the
    // document is not marked as modified.
    selectRows(moved);
    if (moved != rows)
        markModified();
}

void TfrmEditor::MoveSelectedDown()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    const QList<int> moved = m_model->moveRows(rows, false);
    selectRows(moved);
    if (moved != rows)
        markModified();
}

void TfrmEditor::SelectAllEntries()
{
    m_ui->lvFeedItems->selectAll();
}

void TfrmEditor::ClearEntrySelection()
{
    m_ui->lvFeedItems->selectionModel()->clearSelection();
}

// Style 3 is the report view, 0 the list view in icon mode, and any other value the plain list.
// The value is stored at once, and setupEntryPage reads it back.
void TfrmEditor::SetViewStyle(int style)
{
    Settings().LVViewStyle = style;
    const bool report = style == 3;
    m_model->setListMode(!report);
    m_ui->lvFeedItems->setVisible(report);
    m_ui->lvFeedItemsList->setVisible(!report);
    m_ui->lvFeedItemsList->setViewMode(style == 0 ? QListView::IconMode : QListView::ListMode);
}

void TfrmEditor::SetGridLines(bool on)
{
    Settings().ShowGridLines = on;
    if (auto *delegate = dynamic_cast<EntryRowDelegate *>(m_ui->lvFeedItems->itemDelegate()))
        delegate->gridLines = on;
    m_ui->lvFeedItems->viewport()->update();
    if (QAction *grid = findChild<QAction *>(QStringLiteral("miShowGridLines"))) {
        // toggled is connected to this method; without the blocker setChecked would call it a
        // second time.
        const QSignalBlocker block(grid);
        grid->setChecked(on);
    }
}
