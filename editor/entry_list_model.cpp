/*
 * Serves the entry list to the views straight from the document: items() looks up the active slot
 * on each call, and rowCount() and data() read through it, a row number being the entry's index.
 * addOnTop(), deleteRows() and moveRows() change the entries and send the matching signals
 * themselves. Code that changes entries or switches the slot by other means has to call reload()
 * or refreshRow() afterwards, or the views keep showing the old state. The number column is
 * derived from the row, so inserting or deleting also refreshes the numbers further down.
 */
#include "entry_list_model.h"

#include "base/document.h"
#include "base/model_dates.h"
#include "model/feed_dates.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <algorithm>

using castrel::TFeedItem;
using castrel::TFeedItemClass;

EntryListModel::EntryListModel(Document &document, QObject *parent)
    : QAbstractTableModel(parent), m_document(document),
      m_feedIcon(QStringLiteral(":/icons/feed.svg")),
      m_enclosureIcon(QStringLiteral(":/icons/enclosure.svg"))
{}

// Returns null when the active slot lies outside the parser's slots; the callers then act as for
// an empty list. The pointer is fetched anew each time because the active slot can change between
// calls.
TFeedItemClass *EntryListModel::items() const
{
    Document &state = m_document;
    if (state.activeSlot() < 0 || state.activeSlot() >= state.parser().Count())
        return nullptr;
    return &state.parser().Items(state.activeSlot()).FeedItems();
}

int EntryListModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows; a cell has no children in a table.
    if (parent.isValid())
        return 0;
    const TFeedItemClass *list = items();
    return list ? list->Count() : 0;
}

int EntryListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString EntryListModel::DateText(castrel::TDateTime value)
{
    // Zero stands for "no date" and must not be decoded as one.
    if (value == 0)
        return QStringLiteral("-");
    const castrel::DateTimeParts p = castrel::DecodeDateTime(value);
    const QDate date(p.year, p.month, p.day);
    const QTime time(p.hour, p.minute, p.second);
    // The user's own formats, but with the full year (feeds carry dates of any century)
    // and without a time zone: the long time format would name today's zone, not the
    // one in force on that date.
    const QLocale locale;
    QString text = locale.toString(date, PickerDateFormat(locale));
    if (time != QTime(0, 0))
        text += QLatin1Char(' ') + locale.toString(time, PickerTimeFormat(locale));
    return text;
}

QVariant EntryListModel::data(const QModelIndex &index, int role) const
{
    const TFeedItemClass *list = items();
    // The row is checked against the list itself, which may have become shorter before the views
    // hear of it.
    if (!list || !index.isValid() || index.row() >= list->Count())
        return {};
    const TFeedItem &item = list->Items(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (index.column()) {
        case ColNumber:
            return role == Qt::DisplayRole ? QVariant(index.row() + 1) : QVariant();
        case ColTitle:
            return QString::fromStdString(item.Title);
        case ColDate:
            return DateText(item.pubDate);
        default:
            return {};
        }
    case Qt::DecorationRole:
        // The icon moves to the title column in list mode; an entry with an enclosure URL gets the
        // enclosure icon.
        if (index.column() == (m_listMode ? ColTitle : ColIcon))
            return item.EnclosureURL.empty() ? m_feedIcon : m_enclosureIcon;
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == ColNumber)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColNumber:
        return QStringLiteral("#");
    case ColTitle:
        return tr("Titel");
    case ColDate:
        return tr("Datum");
    default:
        return QString();
    }
}

void EntryListModel::retranslateHeaders()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void EntryListModel::reload()
{
    // Nothing happens between the two calls because the entries have already changed. The reset
    // makes the views drop selection and current row and ask for everything again.
    beginResetModel();
    endResetModel();
}

void EntryListModel::refreshRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void EntryListModel::addOnTop()
{
    TFeedItemClass *list = items();
    if (!list)
        return;
    auto item = std::make_unique<TFeedItem>();
    item->Title = tr("Neuer Eintrag").toStdString();
    item->pubDate = castrel::NowLocal();
    // The insertion has to sit between begin and end, so that the views adjust their indexes to
    // the row that is really added.
    beginInsertRows({}, 0, 0);
    list->Insert(0, std::move(item));
    endInsertRows();
    // Every number below the new row changed.
    if (list->Count() > 1)
        emit dataChanged(index(1, ColNumber), index(list->Count() - 1, ColNumber));
}

void EntryListModel::deleteRows(QList<int> rows)
{
    TFeedItemClass *list = items();
    if (!list || rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    // Duplicates would spoil the test below: 2, 3, 3 spans 2 rows but has 3 elements.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Sorted and unique, 2, 3, 4 gives 4 - 2 + 1 = 3, equal to its size, so it is one block; 2, 4
    // gives 3 against 2 and is not.
    const bool contiguous = rows.last() - rows.first() + 1 == rows.size();
    if (contiguous) {
        beginRemoveRows({}, rows.first(), rows.last());
        list->DeleteMany(std::vector<int>(rows.begin(), rows.end()));
        endRemoveRows();
        // Deleting rows 2 to 4 of 10 leaves 7, and rows 2 to 6 have new numbers. If the end of the
        // list was deleted, no row is left to refresh.
        if (rows.first() < list->Count())
            emit dataChanged(index(rows.first(), ColNumber), index(list->Count() - 1, ColNumber));
        return;
    }
    // Scattered rows: one pass over the list and one reset instead of a removal per row.
    beginResetModel();
    list->DeleteMany(std::vector<int>(rows.begin(), rows.end()));
    endResetModel();
}

// Swaps neighbours in the list, the flags travelling with their entries. Moving 0, 1 and 3 up
// gives 0, 1 and 2: the block at the top has no free place above it, while 3 changes places with
// 2.
QList<int> EntryListModel::moveRows(const QList<int> &rows, bool up)
{
    TFeedItemClass *list = items();
    if (!list || rows.isEmpty())
        return rows;
    const int count = list->Count();
    std::vector<char> selected(static_cast<std::size_t>(count), 0);
    for (int r : rows)
        if (r >= 0 && r < count)
            selected[static_cast<std::size_t>(r)] = 1;

    // These start values mean that no swap has happened; last then stays -1 and no signal is sent.
    int first = count;
    int last = -1;
    auto swapRows = [&](int a, int b) {
        list->Exchange(a, b);
        std::swap(selected[static_cast<std::size_t>(a)], selected[static_cast<std::size_t>(b)]);
        first = std::min({first, a, b});
        last = std::max({last, a, b});
    };
    if (up) {
        // A selected row can move only into a place that is free; a selected block
        // already at the top stays where it is.
        for (int i = 1; i < count; ++i)
            if (selected[static_cast<std::size_t>(i)] && !selected[static_cast<std::size_t>(i - 1)])
                swapRows(i, i - 1);
    } else {
        // Runs from the bottom, so that the lower row of a block makes room for the one above: 1,
        // 2 becomes 2, 3. The other direction would find row 2 still occupied and tear the block
        // apart.
        for (int i = count - 2; i >= 0; --i)
            if (selected[static_cast<std::size_t>(i)] && !selected[static_cast<std::size_t>(i + 1)])
                swapRows(i, i + 1);
    }
    // One signal covers the whole span touched. It reports changed contents, not moved rows, so a
    // view's selection stays put and the caller needs the returned rows to select the entries
    // again.
    if (last >= 0)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
    QList<int> result;
    for (int i = 0; i < count; ++i)
        if (selected[static_cast<std::size_t>(i)])
            result << i;
    return result;
}

void EntryListModel::setListMode(bool on)
{
    if (m_listMode == on)
        return;
    m_listMode = on;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::DecorationRole});
}
