/*
 * Shows a list of records as a grid of editable cells and writes each accepted change straight
 * back to the records. Data comes in through fill(), which rebuilds the cells from m_rows, and
 * goes out through cellChanged(), which turns a cell back into its model text. The flag m_filling
 * separates the two directions: while it is set, changes to cells are not taken for user edits.
 * Adding, removing and moving change m_rows first, then refill the grid, set the current row and
 * send the signals. Columns should be set before rows are bound, since cells are read and
 * converted by column index.
 */
#include "record_table.h"

#include "model_text.h"

#include "model/check_values.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The one text that counts as checked. The comparison is exact, so "True" or "1" shows an
// unchecked box.
const QString FlagTrue = QStringLiteral("true");

/// Cell editors by column kind: numbers take only what a file may hold, choices offer
/// their values and take any other.
class RecordCellDelegate : public QStyledItemDelegate
{
public:
    // Keeps a reference to the table's column list, not a copy, so a later setColumns() takes
    // effect without a new delegate. The list must therefore outlive the delegate.
    RecordCellDelegate(const QList<RecordColumn> &columns, QObject *parent)
        : QStyledItemDelegate(parent), m_columns(columns)
    {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        const RecordColumnKind kind = kindOf(index.column());
        if (kind == RecordColumnKind::Choice) {
            auto *combo = new QComboBox(parent);
            combo->setEditable(true);
            const RecordColumn &column = m_columns.at(index.column());
            combo->addItems(column.shown.isEmpty() ? column.items : column.shown);
            return combo;
        }
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            if (kind == RecordColumnKind::Number || kind == RecordColumnKind::Shares) {
                // Number accepts "12", "12.5" and ".5", but no sign and no comma. Shares stops at
                // nine digits, so the largest entry is 999999999, which still fits a 32-bit
                // integer. Both patterns match the empty text, so a cell can be cleared.
                const QString pattern = kind == RecordColumnKind::Number
                                            ? QStringLiteral("[0-9]*(\\.[0-9]*)?")
                                            : QStringLiteral("[0-9]{0,9}");
                edit->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(pattern), edit));
            }
        }
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // On an editable combo box this fills the text field even when the text is not among
            // the offers, so opening and leaving the cell does not replace an unlisted value.
            combo->setCurrentText(index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            // Hands over the text as shown. Turning a shown name back into its stored value is
            // left to cellText(), which runs when the item reports the change.
            model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    // A column outside the list is treated as plain text, so the editor is created without a
    // lookup past the end.
    RecordColumnKind kindOf(int column) const
    {
        return column >= 0 && column < m_columns.size() ? m_columns.at(column).kind
                                                        : RecordColumnKind::Text;
    }
    const QList<RecordColumn> &m_columns;
};

} // namespace

RecordTable::RecordTable(QWidget *parent) : QWidget(parent)
{
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tblRecords"));
    // Tab goes on to the next control, the arrows from cell to cell, as in every list; the
    // caption's mnemonic leads into the table.
    m_table->setTabKeyNavigation(false);
    setFocusPolicy(m_table->focusPolicy());
    setFocusProxy(m_table);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // The columns share the width by what they hold (fitColumns); the bold caption of a
    // selected row's columns would no longer fit its section.
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setHighlightSections(false);
    // The filter sits on the viewport because its width is what the columns share; it also changes
    // when a vertical scroll bar comes or goes while the table itself keeps its size.
    m_table->viewport()->installEventFilter(this);
    m_table->verticalHeader()->setVisible(false);
    m_table->setItemDelegate(new RecordCellDelegate(m_columns, m_table));
    m_table->setMinimumHeight(110);
    setFocusPolicy(m_table->focusPolicy());
    setFocusProxy(m_table);

    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("btnAddRecord"));
    m_remove = new QPushButton(this);
    m_remove->setObjectName(QStringLiteral("btnRemoveRecord"));
    m_up = new QPushButton(this);
    m_up->setObjectName(QStringLiteral("btnRecordUp"));
    m_down = new QPushButton(this);
    m_down->setObjectName(QStringLiteral("btnRecordDown"));
    m_sum = new QLabel(this);
    m_sum->setObjectName(QStringLiteral("lblRecordSum"));
    m_sum->setVisible(false);

    auto *buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : {m_add, m_remove, m_up, m_down})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *tableAndButtons = new QHBoxLayout;
    tableAndButtons->setContentsMargins(0, 0, 0, 0);
    tableAndButtons->addWidget(m_table, 1);
    tableAndButtons->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(tableAndButtons);
    layout->addWidget(m_sum);

    connect(m_add, &QPushButton::clicked, this, &RecordTable::addRow);
    connect(m_remove, &QPushButton::clicked, this, &RecordTable::removeRow);
    connect(m_up, &QPushButton::clicked, this, &RecordTable::moveUp);
    connect(m_down, &QPushButton::clicked, this, &RecordTable::moveDown);
    // The keys work while the table has the focus, not in a cell being edited.
    const std::pair<QKeySequence, void (RecordTable::*)()> keys[] = {
        {QKeySequence(Qt::Key_Insert), &RecordTable::addRow},
        {QKeySequence(Qt::Key_Delete), &RecordTable::removeRow},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), &RecordTable::moveUp},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), &RecordTable::moveDown},
    };
    for (const auto &[key, slot] : keys) {
        auto *shortcut = new QShortcut(key, m_table);
        // A cell editor is a child widget with its own focus, so with this context Delete and
        // Insert pressed in it act on the text being typed. A context that includes children would
        // remove the whole record instead.
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    }
    connect(m_table, &QTableWidget::itemChanged, this, &RecordTable::cellChanged);
    // Also fires when just the column changes, hence the comparison of rows. During a refill the
    // signal is held back; the methods that refill for a new, removed or moved row send it
    // themselves afterwards.
    connect(m_table, &QTableWidget::currentCellChanged, this,
            [this](int current, int, int previous, int) {
                updateButtons();
                if (current != previous && !m_filling)
                    emit currentRowChanged(current);
            });
    retranslate();
    setRows(nullptr);
}

// The table is deleted here, while m_columns still exists, because its delegate refers to that
// list. Left to the base class, the child would go after the members. Text in an open editor no
// longer reaches the model, so call commitEdit() first if it matters.
RecordTable::~RecordTable()
{
    // An editor still open would write back into a table half torn down.
    m_table->disconnect(this);
    delete m_table;
}

// Column n shows text n of each row, so with bind() the columns and the members need the same
// order, and there must be at least as many members as columns: RecordVector does not check the
// index.
void RecordTable::setColumns(const QList<RecordColumn> &columns)
{
    m_columns = columns;
    m_table->setColumnCount(static_cast<int>(columns.size()));
    QStringList captions;
    for (const RecordColumn &column : columns)
        captions << column.caption;
    m_table->setHorizontalHeaderLabels(captions);
    fitCaptions();
    fill();
}

void RecordTable::fitCaptions()
{
    // Every column gets what its caption and its longest text need ("Dauer (Sekunden)" is
    // never cut); width left over is shared in the same proportion, so that no column
    // stays wide and empty while an address beside it is cut. Wider than the view, the
    // table scrolls. The user can still resize a column until the next fit.
    QHeaderView *header = m_table->horizontalHeader();
    const int columns = m_table->columnCount();
    QList<int> wanted;
    int total = 0;
    for (int column = 0; column < columns; ++column) {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = column;
        option.text = m_columns.value(column).caption;
        const int caption =
            header->style()
                ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
                .width();
        const int want = std::max({header->minimumSectionSize(), caption, contentWidth(column)});
        wanted.append(want);
        total += want;
    }
    // Wants of 50, 60 and 70 (180 in all) in a view of 250 leave 70 over. The first two columns
    // become 69 and 83, and the last takes 250 - 152 = 98, where its own share would round down to
    // 97. The product is formed in 64 bits so that it cannot overflow an int.
    const int room = m_table->viewport()->width();
    const int extra = total > 0 && room > total ? room - total : 0;
    int given = 0;
    for (int column = 0; column < columns; ++column) {
        int width = wanted.at(column) + int(qint64(extra) * wanted.at(column) / total);
        if (column == columns - 1 && extra > 0)
            width = room - given; // the rounding's rest
        header->resizeSection(column, width);
        given += width;
    }
}

// Measures the cells as they stand in the table, so fill() fits the columns after creating them.
// It walks all rows of the column, and that on each resize of the viewport too. An edit of a
// single cell does not trigger a new fit.
int RecordTable::contentWidth(int column) const
{
    // The widest text of the column with the cell's margins (and a flag's check box).
    const QFontMetrics metrics(m_table->font());
    QStyle *style = m_table->style();
    const int margins =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 4);
    const int box = m_columns.value(column).kind == RecordColumnKind::Flag
                        ? style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_table) + 6
                        : 0;
    int widest = 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (const QTableWidgetItem *cell = m_table->item(row, column))
            widest = std::max(widest, metrics.horizontalAdvance(cell->text()));
    }
    return widest + margins + box;
}

bool RecordTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitCaptions();
    // The event is passed on, so the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// Surplus captions are ignored. The captions are stored in m_columns as well because the fitting
// measures them there. Cells are not refilled, so the shown names of choices stay as setColumns()
// gave them.
void RecordTable::setCaptions(const QStringList &captions)
{
    for (int i = 0; i < captions.size() && i < m_columns.size(); ++i)
        m_columns[i].caption = captions.at(i);
    m_table->setHorizontalHeaderLabels(captions);
    fitCaptions();
}

// Takes ownership of the row adapter, but an adapter made by bind() just refers to the caller's
// vector. That vector must live until other rows or null are set, and a change made to it
// elsewhere needs reload(). The signal is sent even if the row number stays the same, because
// another record now stands behind it.
void RecordTable::setRows(std::unique_ptr<RecordRows> rows)
{
    m_rows = std::move(rows);
    fill();
    emit currentRowChanged(currentRow());
}

// Keeps the row by its number, not by its record: with row 4 current and three rows left, it is
// not restored. The current cell moves to the first column, and edited() is not sent.
void RecordTable::reload()
{
    const int row = currentRow();
    fill();
    if (row >= 0 && row < m_table->rowCount())
        setCurrentRow(row);
}

void RecordTable::fill()
{
    // Set before the row count changes, because dropping rows can already move the current cell.
    // Without it, each cell filled in would also come back through cellChanged().
    m_filling = true;
    const int count = m_rows ? m_rows->count() : 0;
    m_table->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < m_columns.size(); ++column) {
            const QString text = fromModel(m_rows->text(row, column));
            auto *cell = new QTableWidgetItem;
            if (m_columns.at(column).kind == RecordColumnKind::Flag) {
                // The editable flag is left out, so a double click or a key opens no text editor
                // on a check box.
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                cell->setCheckState(text == FlagTrue ? Qt::Checked : Qt::Unchecked);
                // A value other than "true" stays as read until the box is clicked.
                cell->setData(Qt::UserRole, text);
            } else {
                cell->setText(shownText(column, text));
            }
            // The table owns the new item and deletes the one it replaces, so item pointers do not
            // survive a refill.
            m_table->setItem(row, column, cell);
        }
    }
    m_filling = false;
    fitCaptions();
    setEnabled(m_rows != nullptr);
    updateButtons();
    updateSum();
}

// With items "a", "b" and shown "Alpha", "Beta", the text "b" appears as "Beta", while "c" appears
// as it is. An item without a counterpart in a shorter shown list also appears unchanged.
QString RecordTable::shownText(int column, const QString &text) const
{
    const RecordColumn &kind = m_columns.at(column);
    const qsizetype at = kind.shown.isEmpty() ? -1 : kind.items.indexOf(text);
    return at >= 0 && at < kind.shown.size() ? kind.shown.at(at) : text;
}

// The reverse of shownText(): "Beta" gives "b" again, and an unlisted text is passed on as typed.
// Shown names must differ within a column, since two equal ones would both lead to the first item.
std::string RecordTable::cellText(const QTableWidgetItem *cell) const
{
    const RecordColumn &column = m_columns.at(cell->column());
    if (!column.shown.isEmpty()) {
        const qsizetype at = column.shown.indexOf(cell->text());
        if (at >= 0 && at < column.items.size())
            return toModel(column.items.at(at));
    }
    if (m_columns.at(cell->column()).kind == RecordColumnKind::Flag) {
        if (cell->checkState() == Qt::Checked)
            return FlagTrue.toStdString();
        // An unchecked box with "no" read from the model gives "no" again, so the value survives
        // untouched. If the remembered text is "true", the user has just cleared the box and the
        // value becomes empty.
        const QString read = cell->data(Qt::UserRole).toString();
        return read == FlagTrue ? std::string() : toModel(read);
    }
    return toModel(cell->text());
}

void RecordTable::cellChanged(QTableWidgetItem *cell)
{
    if (m_filling || !m_rows || cell->column() >= m_columns.size())
        return;
    const std::string text = cellText(cell);
    // The item reports changes of any role, and an editor may be closed with the same text.
    // Comparing with the model keeps edited() for real changes.
    if (text == m_rows->text(cell->row(), cell->column()))
        return;
    m_rows->setText(cell->row(), cell->column(), text);
    if (m_columns.at(cell->column()).kind == RecordColumnKind::Flag) {
        // The remembered text must follow the model: after "no" was checked to "true", clearing
        // the box would otherwise bring back "no" instead of an empty value. Storing it reports
        // the item as changed again, which m_filling stops here.
        m_filling = true;
        cell->setData(Qt::UserRole, fromModel(text));
        m_filling = false;
    }
    updateSum();
    emit edited();
}

int RecordTable::currentRow() const
{
    return m_table->currentRow();
}

// Selects the first cell of the row; if the row number changes, currentRowChanged() follows from
// the table's own signal.
void RecordTable::setCurrentRow(int row)
{
    m_table->setCurrentCell(row, 0);
}

bool RecordTable::showCell(int row, const QString &member)
{
    if (row < 0 || row >= m_table->rowCount())
        return false;
    int column = 0;
    // The search runs to the end, so of several columns with the same member the last one is
    // taken.
    for (int c = 0; c < m_columns.size(); ++c) {
        if (!member.isEmpty() && m_columns.at(c).member == member)
            column = c;
    }
    m_table->setCurrentCell(row, column);
    m_table->scrollToItem(m_table->item(row, column));
    return true;
}

void RecordTable::commitEdit()
{
    // The open cell editor is the current cell's index widget.
    QWidget *editor = m_table->indexWidget(m_table->currentIndex());
    if (!editor)
        return;
    // commitData and closeEditor are the view's protected slots.
    QMetaObject::invokeMethod(m_table, "commitData", Q_ARG(QWidget *, editor));
    QMetaObject::invokeMethod(
        m_table, "closeEditor", Q_ARG(QWidget *, editor),
        Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

void RecordTable::addRow()
{
    if (!m_rows)
        return;
    // The new row goes below the current one: with row 1 of three current it becomes row 2, with
    // none current it is appended as row 3. Inserting into a bound vector may move its records in
    // memory, so references to them must be fetched again afterwards.
    const int row = currentRow() >= 0 ? currentRow() + 1 : m_rows->count();
    m_rows->insert(row);
    fill();
    setCurrentRow(row);
    emit edited();
    emit currentRowChanged(row);
    m_table->setFocus();
    // The first cell opens for typing at once, except for a check box, which has no editor.
    if (!m_columns.isEmpty() && m_columns.first().kind != RecordColumnKind::Flag)
        m_table->editItem(m_table->item(row, 0));
}

void RecordTable::removeRow()
{
    const int row = currentRow();
    if (!m_rows || row < 0 || row >= m_rows->count())
        return;
    m_rows->remove(row);
    fill();
    // The record that moves up becomes current, or the new last one: of three rows, removing row 1
    // leaves 1 and removing row 2 gives 1. Removing the sole row gives -1.
    const int next = std::min(row, m_rows->count() - 1);
    if (next >= 0)
        setCurrentRow(next);
    emit edited();
    // Needed although the table reports row changes itself: after a removal in the middle the
    // number stays the same while the record is another. When the number does change, receivers
    // can hear the same row twice.
    emit currentRowChanged(next);
}

void RecordTable::moveUp()
{
    move(-1);
}

void RecordTable::moveDown()
{
    move(1);
}

void RecordTable::move(int by)
{
    const int row = currentRow();
    const int other = row + by;
    // The shortcuts reach this method even when the buttons are disabled, so the limits are
    // checked here too. Without a current row, moving down would give other = 0, which is why row
    // is tested separately.
    if (!m_rows || row < 0 || other < 0 || other >= m_rows->count())
        return;
    m_rows->swap(row, other);
    // Read before the refill, so that the cursor stays in its column while it follows the moved
    // record.
    const int column = std::max(0, m_table->currentColumn());
    fill();
    m_table->setCurrentCell(other, column);
    emit edited();
    emit currentRowChanged(other);
}

void RecordTable::updateButtons()
{
    const int row = currentRow();
    const int count = m_table->rowCount();
    m_remove->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < count);
}

// Both numbers are column indexes passed on to the bound rows, so they must be valid there. A
// negative column hides the line and clears its warning.
void RecordTable::setSumColumn(int column, int excludeFlag)
{
    m_sumColumn = column;
    m_sumExclude = excludeFlag;
    m_sum->setVisible(column >= 0);
    updateSum();
}

QString RecordTable::sumText() const
{
    return m_sumColumn >= 0 ? m_sum->text() : QString();
}

// Adds up the model's texts, not the cells, so it has to run after a change is written. The
// warning is reset first, which leaves it off when there is no sum column or no rows.
void RecordTable::updateSum()
{
    m_sumFlagged = false;
    if (m_sumColumn < 0 || !m_rows)
        return;
    std::vector<std::string> splits, fees;
    for (int row = 0; row < m_rows->count(); ++row) {
        splits.push_back(m_rows->text(row, m_sumColumn));
        fees.push_back(m_sumExclude >= 0 ? m_rows->text(row, m_sumExclude) : std::string());
    }
    std::vector<castrel::ShareOfRecipient> recipients;
    for (std::size_t i = 0; i < splits.size(); ++i)
        recipients.push_back({splits[i], fees[i]});
    const castrel::ValueShares shares = castrel::AddShares(recipients);
    const QLocale locale;
    QString text = tr("Summe der Anteile: %1").arg(locale.toString(shares.total));
    // The test on the total also protects the division. Fees of 5 in a total of 105 are shown as
    // 4.76 %, in three significant digits and the locale's notation.
    if (shares.fees > 0 && shares.total > 0)
        text += QStringLiteral(", ") +
                tr("davon Gebühren: %1 (%2 %)")
                    .arg(locale.toString(shares.fees))
                    .arg(locale.toString(100.0 * static_cast<double>(shares.fees) /
                                             static_cast<double>(shares.total),
                                         'g', 3));
    // One warning at most is shown, and an unreadable share comes first: whether anyone is paid is
    // asked once all shares could be read.
    if (!shares.readable) {
        text += QStringLiteral(" – ") + tr("nicht jeder Anteil ist eine ganze Zahl");
        m_sumFlagged = true;
    } else if (shares.nobodyPaid(recipients.size())) {
        text += QStringLiteral(" – ") + tr("außer den Gebühren erhält niemand etwas");
        m_sumFlagged = true;
    }
    m_sum->setText(text);
    m_sum->setStyleSheet(m_sumFlagged ? QStringLiteral("color: #b00000; font-weight: bold;")
                                      : QString());
}

// Renews the buttons and the sum line. Column captions belong to the owner of the table, who
// passes new ones through setCaptions().
void RecordTable::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        updateSum();
    }
    QWidget::changeEvent(event);
}

void RecordTable::retranslate()
{
    m_add->setText(tr("Hinzufügen"));
    m_add->setToolTip(tr("Eine Zeile hinzufügen (Einfg)"));
    m_remove->setText(tr("Entfernen"));
    m_remove->setToolTip(tr("Die gewählte Zeile entfernen (Entf)"));
    m_up->setText(tr("Nach oben"));
    m_up->setToolTip(tr("Die gewählte Zeile nach oben schieben (Strg+Pfeil nach oben)"));
    m_down->setText(tr("Nach unten"));
    m_down->setToolTip(tr("Die gewählte Zeile nach unten schieben (Strg+Pfeil nach unten)"));
}
