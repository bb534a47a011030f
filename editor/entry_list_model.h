// The entry list as a table model over the entries of the document's active slot. It holds
// no copies: every row is read from the model when it is drawn, so long feeds stay quick.
#pragma once

#include "model/feed_model.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>

class Document;

class EntryListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColIcon, ColNumber, ColTitle, ColDate, ColumnCount };

    /// document: the open feed, which must outlive the model.
    explicit EntryListModel(Document &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Rebuilds all rows from the entries of the document's active slot.
    void reload();
    /// Re-reads one row after its entry changed.
    void refreshRow(int row);
    /// A new entry "Neuer Eintrag", dated now, at the top.
    void addOnTop();
    /// Deletes the entries of the given rows.
    void deleteRows(QList<int> rows);
    /// Moves each selected row one place up (or down); a selected block at the edge stays.
    /// Returns the rows selected afterwards.
    QList<int> moveRows(const QList<int> &rows, bool up);

    /// Tells the views that the column titles are to be read again (new language).
    void retranslateHeaders();

    /// In list view the title column carries the icon.
    void setListMode(bool on);

    /// "-" for no date; else the short date and the long time in the user's locale,
    /// the time left out at exactly midnight.
    static QString DateText(castrel::TDateTime value);

private:
    castrel::TFeedItemClass *items() const;
    Document &m_document;
    QIcon m_feedIcon;
    QIcon m_enclosureIcon;
    bool m_listMode = false;
};
