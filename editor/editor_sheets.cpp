// The archive in the entry list, the moves between feed and archive with their undo, and
// the import and export of entries as spreadsheets.
#include "editor.h"

#include "ui_editor_document.h"

#include "base/busy_cursor.h"
#include "base/core_messages.h"
#include "base/document.h"
#include "base/message_box.h"
#include "entry_list_model.h"
#include "model/feed_parser.h"
#include "sheet_import_dialog.h"
#include "sheets/sheet_writer.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QScrollBar>

// The hook is a function-local static, shared by all editor windows and empty until someone
// assigns it. When set, ImportFromSheet() calls it instead of opening the file dialog; an empty
// string returned from it ends the import like a cancelled dialog.
std::function<QString()> &TfrmEditor::importFileHook()
{
    static std::function<QString()> hook;
    return hook;
}

// Works like importFileHook(), but for ExportToSheet(). The name it returns still goes through the
// extension check there.
std::function<QString()> &TfrmEditor::exportFileHook()
{
    static std::function<QString()> hook;
    return hook;
}

// Replaces only the exec() of the mapping dialog: the hook gets the dialog after the file has been
// loaded into it. Its result must be QDialog::Accepted for the import to go on.
std::function<int(SheetImportDialog &)> &TfrmEditor::importDialogHook()
{
    static std::function<int(SheetImportDialog &)> hook;
    return hook;
}

void TfrmEditor::setupSheetAndArchiveCommands()
{
    connect(m_ui->tbImportFromExcel, &QToolButton::clicked, this, &TfrmEditor::ImportFromSheet);
    connect(m_ui->tbExportToSheet, &QToolButton::clicked, this, &TfrmEditor::ExportToSheet);
    connect(m_ui->tbToArchive, &QToolButton::clicked, this, &TfrmEditor::MoveSelectedToArchive);
    connect(m_ui->tbFromArchive, &QToolButton::clicked, this, &TfrmEditor::MoveSelectedFromArchive);
    // The window starts with the feed's side of the buttons; showEntrySlot() swaps the two from
    // then on.
    m_ui->tbFromArchive->hide();
    // Ctrl+Z in the entry page takes the last move back; the text fields of the other
    // pages keep their own undo.
    auto *undo = new QAction(this);
    undo->setObjectName(QStringLiteral("actUndoMove"));
    undo->setShortcut(QKeySequence::Undo);
    // The shortcut fires only while the focus is in the widget that holds the action or in one of
    // its children. That is why the action is added to the entry page, although the window is its
    // parent.
    undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_ui->dpCurrentNews->addAction(undo);
    connect(undo, &QAction::triggered, this, [this] { UndoLastMove(); });
}

// Slot 1 is the archive and slot 0 the feed; the moves below use the same numbers.
bool TfrmEditor::ArchiveShown() const
{
    return m_document.activeSlot() == 1;
}

// Switches the entry page between feed and archive. The slot must be set first, because the list
// and the tab title are both drawn from the active slot.
void TfrmEditor::showEntrySlot(int slot)
{
    m_document.setActiveSlot(slot);
    FillEntryList();
    const bool archive = slot == 1;
    m_ui->tbToArchive->setVisible(!archive);
    m_ui->tbFromArchive->setVisible(archive);
    // Entries come in from a spreadsheet into the feed itself.
    m_ui->tbImportFromExcel->setEnabled(!archive);
    // The archive's list is tinted, so that nobody takes it for the feed.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(m_ui->lvFeedItems),
                                    static_cast<QAbstractItemView *>(m_ui->lvFeedItemsList)}) {
        // Changes a copy of the view's palette, so its other colours stay. Going back to the feed
        // takes the base colour from the application's palette, not from the view, which still
        // carries the tint.
        QPalette palette = view->palette();
        palette.setColor(QPalette::Base, archive
                                             ? palette.color(QPalette::ToolTipBase)
                                             : QApplication::palette(view).color(QPalette::Base));
        view->setPalette(palette);
    }
    retranslateArchiveTexts();
    ShowPage(TEditorPage::dpCurrentNews);
}

void TfrmEditor::retranslateArchiveTexts()
{
    // The tab is looked up by its page, so the title does not depend on the page's position.
    QTabWidget *tabs = m_ui->dxTabContainerDockSite1;
    tabs->setTabText(tabs->indexOf(m_ui->dpCurrentNews),
                     ArchiveShown() ? tr("Archivierte Einträge") : tr("Feed-Einträge"));
}

void TfrmEditor::ShowArchivedEntries()
{
    // Comes before the question below, so that an archive that could not be read never leads to
    // the offer to create one.
    if (ArchiveMoves::ArchiveUnreadable(m_document)) {
        MessageBox::warning(this, tr("Das Archiv dieses Feeds konnte nicht gelesen werden. Es "
                                     "bleibt unverändert und kann nicht angezeigt werden."));
        return;
    }
    if (!ArchiveMoves::HasArchiveSlot(m_document)) {
        if (MessageBox::question(this, tr("Zu diesem Feed gibt es noch kein Archiv. Möchten Sie "
                                          "ein Archiv anlegen? Es wird beim Speichern neben "
                                          "dem Feed als „Archive_“ + Dateiname geschrieben.")) !=
            QMessageBox::Yes)
            return;
        ArchiveMoves::CreateArchive(m_document);
    }
    showEntrySlot(1);
}

// Moves the selected entries from slot 0 to slot 1 and keeps the record of the move for
// UndoLastMove(). The row numbers belong to the list on show, so the call does nothing while that
// is the archive.
void TfrmEditor::MoveSelectedToArchive()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty() || ArchiveShown())
        return;
    if (ArchiveMoves::ArchiveUnreadable(m_document)) {
        MessageBox::warning(this, tr("Das Archiv dieses Feeds konnte nicht gelesen werden. "
                                     "Damit es nicht überschrieben wird, werden keine Einträge "
                                     "hineinverschoben."));
        return;
    }
    const BusyCursor busy;
    // reload() resets the model and with it the state of the views, so the scroll position is kept
    // here and put back afterwards.
    const int scroll = m_ui->lvFeedItems->verticalScrollBar()->value();
    m_moves.push_back(ArchiveMoves::Move(m_document, 0, 1, rows));
    m_model->reload();
    markModified();
    m_ui->lvFeedItems->verticalScrollBar()->setValue(scroll);
    UpdateStatusTexts();
}

// The mirror of MoveSelectedToArchive(): the rows are those of the archive, so it must be the slot
// on show. Both directions push onto the same stack, and undo follows the order of the moves,
// whichever way they went.
void TfrmEditor::MoveSelectedFromArchive()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty() || !ArchiveShown())
        return;
    const BusyCursor busy;
    const int scroll = m_ui->lvFeedItems->verticalScrollBar()->value();
    m_moves.push_back(ArchiveMoves::Move(m_document, 1, 0, rows));
    m_model->reload();
    markModified();
    m_ui->lvFeedItems->verticalScrollBar()->setValue(scroll);
    UpdateStatusTexts();
}

// Takes back one move per call, the latest first, since a move's row numbers fit the lists only
// once the later moves are undone. Returns false when there is nothing to undo or the undo fails.
bool TfrmEditor::UndoLastMove()
{
    if (m_moves.empty())
        return false;
    // A copy, because pop_back() destroys the element while its slot and rows are still needed
    // below.
    const EntryMove move = m_moves.back();
    m_moves.pop_back();
    bool undone = false;
    {
        // The block ends the busy cursor before a message box can open.
        const BusyCursor busy;
        undone = ArchiveMoves::Undo(m_document, move);
    }
    if (!undone) {
        // The entries were edited away since: the older moves cannot be taken back either.
        m_moves.clear();
        MessageBox::information(this, tr("Das Verschieben kann nicht mehr rückgängig gemacht "
                                         "werden: Die Einträge wurden inzwischen geändert."));
        return false;
    }
    // Has to come before selectRows(): the reset drops the selection, and the returned rows are
    // known to the views only after it.
    m_model->reload();
    // Taking a move back is a change of its own: the file on disk may hold the moved state.
    markModified();
    // The entries are selected where they are back, when the list shows that side.
    if (m_document.activeSlot() == move.fromSlot)
        selectRows(move.sourceRows);
    UpdateStatusTexts();
    return true;
}

// Picks a file, lets the user map its columns and appends the resulting entries to the feed. The
// document's list is not touched until the mapping is accepted and has given at least one entry,
// so each earlier return leaves it unchanged.
void TfrmEditor::ImportFromSheet()
{
    if (ArchiveShown())
        return;
    QString fileName;
    if (importFileHook()) {
        fileName = importFileHook()();
    } else {
        QFileDialog dialog(this, tr("Aus Tabelle importieren (Excel, OpenDocument, CSV)"));
        dialog.setObjectName(QStringLiteral("dlgImportFromExcel"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        // The first filter is the one the dialog starts with: every table it reads.
        dialog.setNameFilters({tr("Alle Tabellen (*.xlsx *.ods *.csv *.xml)"),
                               tr("Excel-Arbeitsmappe (*.xlsx)"),
                               tr("OpenDocument-Tabelle (*.ods)"), tr("CSV-Datei (*.csv)"),
                               tr("XML-Kalkulationstabelle (*.xml)")});
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        fileName = dialog.selectedFiles().first();
    }
    if (fileName.isEmpty())
        return;

    SheetImportDialog mapping(this);
    QString error;
    // Load() can fail with an empty error text; the import then ends without a message.
    if (!mapping.Load(fileName, error)) {
        if (!error.isEmpty())
            MessageBox::showError(this, error);
        return;
    }
    const int result = importDialogHook() ? importDialogHook()(mapping) : mapping.exec();
    if (result != QDialog::Accepted)
        return;
    // The entries come as unique_ptrs and are moved into the list below, which owns them from then
    // on.
    std::vector<std::unique_ptr<castrel::TFeedItem>> items = mapping.TakeItems();
    if (items.empty())
        return;
    const BusyCursor busy;
    castrel::TFeedItemClass &list = m_document.parser().Items(m_document.activeSlot()).FeedItems();
    // The old count is the row of the first new entry: with 5 entries and 3 imported, first is 5,
    // the count grows to 8 and rows 5, 6 and 7 are selected.
    const int first = list.Count();
    list.Reserve(static_cast<std::size_t>(first) + items.size());
    for (auto &item : items)
        list.Add(std::move(item));
    // The entries were added behind the model's back, so it must be reset before the new rows can
    // be selected.
    m_model->reload();
    markModified();
    QList<int> added;
    added.reserve(list.Count() - first);
    for (int row = first; row < list.Count(); ++row)
        added << row;
    selectRows(added);
    UpdateStatusTexts();
}

// Exports the selected entries, or all of them when none is selected, from the slot on show, be it
// feed or archive.
void TfrmEditor::ExportToSheet()
{
    const QList<int> selected = selectedRows();
    QString fileName;
    if (exportFileHook()) {
        fileName = exportFileHook()();
    } else {
        QFileDialog dialog(this, selected.isEmpty()
                                     ? tr("Alle Einträge als Tabelle exportieren")
                                     : tr("Markierte Einträge als Tabelle exportieren"));
        dialog.setObjectName(QStringLiteral("dlgExportToSheet"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        const QString xlsx = tr("Excel-Arbeitsmappe (*.xlsx)");
        const QString csv = tr("CSV-Datei (*.csv)");
        dialog.setNameFilters({xlsx, csv});
        dialog.setDefaultSuffix(QStringLiteral("xlsx"));
        // Keeps the suffix for names typed without one in step with the chosen filter. The
        // connection has the dialog as its context and ends with it.
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, csv](const QString &f) {
            dialog.setDefaultSuffix(f == csv ? QStringLiteral("csv") : QStringLiteral("xlsx"));
        });
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        fileName = dialog.selectedFiles().first();
    }
    if (fileName.isEmpty())
        return;
    // The writer is to get a name ending in one of the two known extensions: "liste.CSV" passes,
    // "liste.txt" becomes "liste.txt.xlsx". This also covers names from the hook, which no dialog
    // has completed.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("xlsx") && suffix != QLatin1String("csv"))
        fileName += QStringLiteral(".xlsx");

    const castrel::TFeedItemClass &list =
        m_document.parser().Items(m_document.activeSlot()).FeedItems();
    // The pointers refer to entries the document owns, so the list must not change until the
    // export is done.
    std::vector<const castrel::TFeedItem *> entries;
    if (selected.isEmpty()) {
        for (int i = 0; i < list.Count(); ++i)
            entries.push_back(&list.Items(i));
    } else {
        for (int row : selected)
            entries.push_back(&list.Items(row));
    }
    // The cursor object lives inside the try block, so unwinding destroys it before the handler
    // opens its message box.
    try {
        const BusyCursor busy;
        castrel::ExportEntries(QFile::encodeName(fileName).toStdString(), entries);
    } catch (const std::exception &e) {
        MessageBox::showError(this, e);
    }
}
