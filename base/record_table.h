// A table that edits a list of records of the model in place: one row per record, one
// column per text member, with buttons to add, remove and reorder rows.
#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

/// How a column's cells are edited.
enum class RecordColumnKind {
    Text,
    /// A decimal number with "." (what files hold).
    Number,
    /// A number of shares: a whole number without sign or unit.
    Shares,
    /// A text with suggested values; other values can be typed.
    Choice,
    /// A check box: checked is "true", unchecked removes the value.
    Flag
};

/// One column: its caption, the kind of its cells and, for a choice, the values offered.
struct RecordColumn
{
    QString caption;
    RecordColumnKind kind = RecordColumnKind::Text;
    QStringList items;
    /// The record member the column shows, as the feed check names it ("Role"), so that a
    /// finding can point at its cell.
    QString member = {};
    /// For a choice: how each of `items` is shown (a name in the interface language for a
    /// value written as a slug); empty shows the items themselves. Other texts are shown
    /// and written as they are.
    QStringList shown = {};
};

/// The records behind a RecordTable, seen as rows of texts.
class RecordRows
{
public:
    virtual ~RecordRows() = default;
    virtual int count() const = 0;
    virtual std::string text(int row, int column) const = 0;
    virtual void setText(int row, int column, const std::string &text) = 0;
    /// An empty record before row (count() appends).
    virtual void insert(int row) = 0;
    virtual void remove(int row) = 0;
    virtual void swap(int row, int other) = 0;
};

/// A std::vector of records whose columns are string members.
template <class Record> class RecordVector : public RecordRows
{
public:
    RecordVector(std::vector<Record> &records, std::vector<std::string Record::*> members)
        : m_records(records), m_members(std::move(members))
    {}
    int count() const override { return static_cast<int>(m_records.size()); }
    std::string text(int row, int column) const override
    {
        return m_records[index(row)].*m_members[index(column)];
    }
    void setText(int row, int column, const std::string &text) override
    {
        m_records[index(row)].*m_members[index(column)] = text;
    }
    void insert(int row) override { m_records.insert(m_records.begin() + row, Record{}); }
    void remove(int row) override { m_records.erase(m_records.begin() + row); }
    void swap(int row, int other) override
    {
        std::swap(m_records[index(row)], m_records[index(other)]);
    }

private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i); }
    std::vector<Record> &m_records;
    std::vector<std::string Record::*> m_members;
};

/// Edits the records it is bound to directly: every edit, addition, removal and move is in
/// the model at once and reported by edited(). Insert adds, Delete removes, Ctrl+Up and
/// Ctrl+Down move the current row.
class RecordTable : public QWidget
{
    Q_OBJECT

public:
    explicit RecordTable(QWidget *parent = nullptr);
    ~RecordTable() override;

    void setColumns(const QList<RecordColumn> &columns);
    /// New captions for the columns, in order (after a language switch).
    void setCaptions(const QStringList &captions);

    /// Shows rows and edits them from now on; null shows an empty, disabled table.
    void setRows(std::unique_ptr<RecordRows> rows);
    template <class Record>
    void bind(std::vector<Record> &records, std::vector<std::string Record::*> members)
    {
        setRows(std::make_unique<RecordVector<Record>>(records, std::move(members)));
    }
    /// Model → cells again, keeping the current row where it still exists.
    void reload();

    /// Shows "Summe der Anteile" of a shares column under the table, and the part of the
    /// rows whose flag column excludeFlag is checked (the fees; -1: none).
    void setSumColumn(int column, int excludeFlag = -1);
    /// The text of the sum line, empty without one.
    QString sumText() const;
    /// Whether the sum line warns (a split that is no whole number, or nobody but the fees
    /// paid).
    bool sumFlagged() const { return m_sumFlagged; }

    QTableWidget *table() const { return m_table; }
    int currentRow() const;
    void setCurrentRow(int row);
    /// Makes the cell of row and of the column showing member current and scrolls it into
    /// view (the row's first cell for an unknown member); false when the row does not exist.
    bool showCell(int row, const QString &member);

    /// Writes a cell still being edited into the model (before the model is saved or
    /// taken over, which the user can start without leaving the cell).
    void commitEdit();

    void addRow();
    void removeRow();
    void moveUp();
    void moveDown();

signals:
    /// Something in the model was changed through the table.
    void edited();
    /// The current row changed, or the rows were rebound (-1: none).
    void currentRowChanged(int row);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill();
    void fitCaptions();
    int contentWidth(int column) const;
    void cellChanged(QTableWidgetItem *cell);
    void move(int by);
    void updateButtons();
    void updateSum();
    void retranslate();
    std::string cellText(const QTableWidgetItem *cell) const;
    /// The text a cell shows for a model text.
    QString shownText(int column, const QString &text) const;

    QTableWidget *m_table = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QLabel *m_sum = nullptr;
    QList<RecordColumn> m_columns;
    std::unique_ptr<RecordRows> m_rows;
    int m_sumColumn = -1;
    int m_sumExclude = -1;
    bool m_sumFlagged = false;
    bool m_filling = false;
};
