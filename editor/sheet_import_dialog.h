// The mapping dialog of a spreadsheet import: the first rows of the table, an entry field
// chosen over each column (guessed from the header row), the rows that do not convert,
// and nothing added to the feed until the user confirms.
#pragma once

#include "sheets/entry_columns.h"
#include "sheets/spreadsheet.h"

#include <QDialog>

#include <memory>

namespace Ui {
class SheetImportDialog;
}

class QComboBox;

class SheetImportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SheetImportDialog(QWidget *parent = nullptr);
    ~SheetImportDialog() override;

    /// Reads the table, with a progress window the user can cancel; false with a message
    /// in the user's language when it cannot, with an empty one when it was cancelled.
    bool Load(const QString &fileName, QString &error);

    /// The field chosen for a column; the tests and the screenshots choose through it too.
    void SetColumnField(int column, castrel::EntryField field);
    castrel::EntryField ColumnField(int column) const;

    /// The entries the current mapping makes and the rows it leaves out.
    const castrel::RowConversion &Conversion() const { return m_conversion; }
    /// Hands the entries over (after the dialog was accepted).
    std::vector<std::unique_ptr<castrel::TFeedItem>> TakeItems();

    /// A row problem in the user's language.
    static QString ProblemText(const castrel::RowProblem &problem);

    /// How many rows of the table the preview shows.
    static constexpr int PreviewRows = 20;

protected:
    void changeEvent(QEvent *event) override;

private:
    bool readSheet(QString &error);
    void fillCsvOptions();
    void fillPreview();
    void fillPreviewTexts();
    void fillFieldCombo(QComboBox *combo);
    void convert();
    void retranslateCodeTexts();

    std::unique_ptr<Ui::SheetImportDialog> m_ui;
    QString m_fileName;
    castrel::SheetReadOptions m_options;
    castrel::SheetReadResult m_sheet;
    castrel::ColumnMapping m_mapping;
    castrel::RowConversion m_conversion;
    QList<QComboBox *> m_fieldCombos;
    bool m_filling = false;
};
