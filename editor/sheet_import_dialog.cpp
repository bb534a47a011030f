/*
 * Turns a spreadsheet or CSV file into feed entries, with a preview in which the user assigns a
 * field to each column. Load leads to readSheet, which stores the table, guesses the mapping,
 * fills the controls and runs convert. A changed field or header choice alters m_mapping and
 * converts again, whereas a changed encoding or separator reads the file anew and so guesses the
 * mapping again. While code fills the controls, m_filling keeps their signals from starting this
 * work. The result waits in m_conversion until TakeItems moves it out.
 */
#include "sheet_import_dialog.h"

#include "ui_editor_sheet_import.h"

#include "base/mnemonics.h"

#include "sheet_reading.h"

#include "base/busy_cursor.h"
#include "base/core_messages.h"
#include "base/model_dates.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>

using castrel::CsvEncoding;
using castrel::EntryField;
using castrel::RowProblem;
using castrel::RowProblemKind;

namespace {

// One choice in the column heads. The text is the untranslated source string, which fillFieldCombo
// passes through tr() so that a change of language can be followed.
struct FieldText
{
    EntryField field;
    const char *text;
};

// The entry fields in the order the choice offers them.
const FieldText FieldTexts[] = {
    {EntryField::None, QT_TRANSLATE_NOOP("SheetImportDialog", "– nicht übernehmen –")},
    {EntryField::Title, QT_TRANSLATE_NOOP("SheetImportDialog", "Titel")},
    {EntryField::Link, QT_TRANSLATE_NOOP("SheetImportDialog", "Link")},
    {EntryField::Description, QT_TRANSLATE_NOOP("SheetImportDialog", "Beschreibung")},
    {EntryField::Date, QT_TRANSLATE_NOOP("SheetImportDialog", "Datum")},
    {EntryField::GUID, QT_TRANSLATE_NOOP("SheetImportDialog", "GUID")},
    {EntryField::PermaLink, QT_TRANSLATE_NOOP("SheetImportDialog", "GUID ist Permalink")},
    {EntryField::EnclosureURL, QT_TRANSLATE_NOOP("SheetImportDialog", "Enclosure-URL")},
    {EntryField::EnclosureSize, QT_TRANSLATE_NOOP("SheetImportDialog", "Enclosure-Größe (Bytes)")},
    {EntryField::EnclosureType, QT_TRANSLATE_NOOP("SheetImportDialog", "Enclosure-Typ")},
    {EntryField::Duration, QT_TRANSLATE_NOOP("SheetImportDialog", "Dauer")},
    {EntryField::Categories, QT_TRANSLATE_NOOP("SheetImportDialog", "Kategorien")},
    {EntryField::Author, QT_TRANSLATE_NOOP("SheetImportDialog", "Autor")},
    {EntryField::Comments, QT_TRANSLATE_NOOP("SheetImportDialog", "Kommentare")},
    {EntryField::SourceName, QT_TRANSLATE_NOOP("SheetImportDialog", "Quelle")},
    {EntryField::SourceURL, QT_TRANSLATE_NOOP("SheetImportDialog", "Quellen-URL")},
    {EntryField::PodcastAuthor, QT_TRANSLATE_NOOP("SheetImportDialog", "iTunes-Autor")},
    {EntryField::Subtitle, QT_TRANSLATE_NOOP("SheetImportDialog", "Untertitel")},
    {EntryField::Summary, QT_TRANSLATE_NOOP("SheetImportDialog", "Zusammenfassung")},
    {EntryField::Keywords, QT_TRANSLATE_NOOP("SheetImportDialog", "Schlüsselwörter")},
    {EntryField::Explicit, QT_TRANSLATE_NOOP("SheetImportDialog", "Explizit")},
    {EntryField::Block, QT_TRANSLATE_NOOP("SheetImportDialog", "Gesperrt")},
    {EntryField::EpisodeTitle, QT_TRANSLATE_NOOP("SheetImportDialog", "Titel bei Apple")},
    {EntryField::Episode, QT_TRANSLATE_NOOP("SheetImportDialog", "Folge Nr.")},
    {EntryField::Season, QT_TRANSLATE_NOOP("SheetImportDialog", "Staffel")},
    {EntryField::EpisodeType, QT_TRANSLATE_NOOP("SheetImportDialog", "Folgentyp")},
    {EntryField::EpisodeImage, QT_TRANSLATE_NOOP("SheetImportDialog", "Bild der Folge")},
    {EntryField::ContentEncoded, QT_TRANSLATE_NOOP("SheetImportDialog", "Shownotes (HTML)")},
};

// The position is the index in cbEncoding, so the order must match the names added in
// retranslateCodeTexts: index 3 is Windows-1252 in both.
const CsvEncoding Encodings[] = {CsvEncoding::Utf8, CsvEncoding::Utf16LE, CsvEncoding::Utf16BE,
                                 CsvEncoding::Windows1252, CsvEncoding::Latin1};
// Tied to cbSeparator in the same way; index 2 is the tab.
const char Separators[] = {';', ',', '\t', '|'};

// A cell as the preview shows it. A date kept as a number (a real date cell, or its serial
// in a CSV file) would show as "45369.39583"; under the field "Datum" it shows as the date
// it imports as.
QString previewText(const castrel::SheetCell &cell, EntryField field)
{
    // Plain text such as a written date is left as it stands in the file; only numbers are turned
    // into a date here. In the usual spreadsheet count of days, 45369 is 18 March 2024 and .39583
    // of a day is half past nine.
    if (field == EntryField::Date && (cell.number || castrel::ParseSheetSerial(cell.text))) {
        const castrel::FieldValue value = castrel::ConvertCell(cell, field);
        // A number that gives no date falls through to the raw text, so the user sees the value
        // the problem list complains about.
        if (!value.problem && value.date != 0) {
            const QDateTime date = ModelDateToQDateTime(value.date);
            return date.toString(PickerDateFormat() + QLatin1Char(' ') + PickerTimeFormat());
        }
    }
    return QString::fromStdString(cell.text);
}

} // namespace

SheetImportDialog::SheetImportDialog(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::SheetImportDialog>())
{
    m_ui->setupUi(this);
    KeepMnemonics(this);
    m_ui->tblPreview->horizontalHeader()->setDefaultSectionSize(170);
    // The preview only shows the first rows: the keyboard goes to the field choices in its
    // head, not to the cells.
    m_ui->tblPreview->setFocusPolicy(Qt::NoFocus);
    connect(m_ui->btnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // fillPreview sets this box to the guessed value, which also sends toggled; m_filling tells
    // that apart from a click.
    connect(m_ui->chbHeaderRow, &QCheckBox::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        m_mapping.firstRowIsHeader = on;
        convert();
    });
    const auto reread = [this] {
        if (m_filling)
            return;
        // An empty combo box has the index -1, which must not reach the array; it counts as the
        // first choice.
        m_options.encoding = Encodings[std::max(0, m_ui->cbEncoding->currentIndex())];
        m_options.separator = Separators[std::max(0, m_ui->cbSeparator->currentIndex())];
        QString error;
        // There are three outcomes: true has already refreshed the window, false with a text is an
        // error, and false with an empty text means the reading was cancelled.
        if (readSheet(error))
            return;
        if (error.isEmpty()) {
            // Cancelled: the table shown stays, and so do the choices it was read with.
            m_options.encoding = m_sheet.encoding;
            m_options.separator = m_sheet.separator;
            // Puts the boxes back under m_filling, so that resetting them does not start another
            // reading.
            fillCsvOptions();
        } else {
            m_ui->lblSummary->setText(error);
        }
    };
    connect(m_ui->cbEncoding, &QComboBox::currentIndexChanged, this, reread);
    connect(m_ui->cbSeparator, &QComboBox::currentIndexChanged, this, reread);
    // Fills the two option boxes, which must happen before a sheet is loaded because
    // fillCsvOptions selects entries by index. With no file name yet, it skips the conversion.
    retranslateCodeTexts();
}

// Placed here, where the Ui class is complete, as the unique_ptr holding it requires.
SheetImportDialog::~SheetImportDialog() = default;

// The cell's value is inserted last, after the row number, so a "%1" or "%2" inside it is shown as
// it is and not taken for a placeholder.
QString SheetImportDialog::ProblemText(const RowProblem &problem)
{
    const QString value = QString::fromStdString(problem.value);
    switch (problem.kind) {
    case RowProblemKind::NoTitleOrDescription:
        return tr("Zeile %1: weder Titel noch Beschreibung.").arg(problem.row);
    case RowProblemKind::BadDate:
        return tr("Zeile %1: „%2“ ist kein Datum.").arg(problem.row).arg(value);
    case RowProblemKind::BadSize:
        return tr("Zeile %1: „%2“ ist keine Größe in Bytes.").arg(problem.row).arg(value);
    case RowProblemKind::BadFlag:
        return tr("Zeile %1: „%2“ ist weder Ja noch Nein.").arg(problem.row).arg(value);
    case RowProblemKind::BadDuration:
        return tr("Zeile %1: „%2“ ist keine Dauer.").arg(problem.row).arg(value);
    case RowProblemKind::BadNumber:
        return tr("Zeile %1: „%2“ ist keine ganze Zahl.").arg(problem.row).arg(value);
    }
    // Reached only for a kind without a case above. The switch has no default, so compilers can
    // warn when a new kind is added and not handled.
    return {};
}

// Returns false both on an error and when cancelled. The two differ only in error, which is not
// cleared here, so the caller should pass an empty string.
bool SheetImportDialog::Load(const QString &fileName, QString &error)
{
    m_fileName = fileName;
    // An encoding or separator chosen for an earlier file must not be applied to this one.
    m_options = {};
    m_ui->lblFile->setText(tr("Datei: %1").arg(fileName));
    return readSheet(error);
}

bool SheetImportDialog::readSheet(QString &error)
{
    try {
        std::optional<castrel::SheetReadResult> read =
            SheetReading::Read(this, m_fileName, m_options);
        // Leaves before m_sheet is touched, so the preview and the conversion still belong
        // together.
        if (!read)
            return false;
        m_sheet = std::move(*read);
    } catch (const castrel::ESheetError &e) {
        error = TranslatedCoreError(e);
        return false;
    }
    // Choices made by hand are dropped on purpose of order: with another separator the columns can
    // be different ones, and the old mapping would no longer fit them.
    m_mapping = castrel::GuessColumnMapping(m_sheet.data);
    fillCsvOptions();
    // Must come before convert, which writes into the cells created here.
    fillPreview();
    convert();
    return true;
}

void SheetImportDialog::fillCsvOptions()
{
    // Other formats have neither encoding nor separator to choose, so the options are hidden.
    const bool csv = m_sheet.format == castrel::SheetFormat::Csv;
    m_ui->pCsvOptions->setVisible(csv);
    if (!csv)
        return;
    // Selecting an entry would otherwise call the reread handler and read the file again. The flag
    // is simply set to false at the end and not restored, so this must not be called from within
    // another filling step.
    m_filling = true;
    for (int i = 0; i < static_cast<int>(std::size(Encodings)); ++i) {
        // Shows the encoding the sheet reports having been read with. One that is not in the list
        // leaves the box as it is.
        if (Encodings[i] == m_sheet.encoding)
            m_ui->cbEncoding->setCurrentIndex(i);
    }
    for (int i = 0; i < static_cast<int>(std::size(Separators)); ++i) {
        if (Separators[i] == m_sheet.separator)
            m_ui->cbSeparator->setCurrentIndex(i);
    }
    m_filling = false;
}

// Used for new boxes and for a change of language. Clearing and refilling changes the index, so
// the caller must have set m_filling.
void SheetImportDialog::fillFieldCombo(QComboBox *combo)
{
    // The order of fields is the same in each language, so the index is enough to keep the choice.
    // A new box has -1, which becomes 0, the entry for not importing the column.
    const int current = combo->currentIndex();
    combo->clear();
    for (const FieldText &f : FieldTexts)
        combo->addItem(tr(f.text), static_cast<int>(f.field));
    combo->setCurrentIndex(std::max(0, current));
}

void SheetImportDialog::fillPreview()
{
    m_filling = true;
    QTableWidget *table = m_ui->tblPreview;
    const auto &rows = m_sheet.data.rows;
    const int columns = static_cast<int>(m_sheet.data.ColumnCount());
    const int shown = std::min<int>(PreviewRows, static_cast<int>(rows.size()));
    table->clear();
    table->setColumnCount(columns);
    // Table row 0 holds the field choices, so sheet row r is shown in table row r + 1. With 3 rows
    // to show, the table gets 4.
    table->setRowCount(shown + 1);
    // The old boxes go with the old table content, so their pointers must not be kept.
    m_fieldCombos.clear();
    QStringList verticalLabels{tr("Feld")};
    for (int r = 0; r < shown; ++r)
        verticalLabels << QString::number(r + 1);
    table->setVerticalHeaderLabels(verticalLabels);
    for (int c = 0; c < columns; ++c) {
        auto *combo = new QComboBox(table);
        combo->setObjectName(QStringLiteral("cbColumnField%1").arg(c));
        fillFieldCombo(combo);
        combo->setCurrentIndex(combo->findData(static_cast<int>(m_mapping.FieldOf(c))));
        connect(combo, &QComboBox::currentIndexChanged, this, [this, c, combo] {
            if (m_filling)
                return;
            const auto field = static_cast<EntryField>(combo->currentData().toInt());
            // The mapping can have fewer entries than the sheet has columns. With 2 entries and a
            // choice in column 4 it grows to 5, and columns 2 and 3 are filled in as not imported.
            if (static_cast<int>(m_mapping.columns.size()) <= c)
                m_mapping.columns.resize(static_cast<std::size_t>(c) + 1, EntryField::None);
            m_mapping.columns[static_cast<std::size_t>(c)] = field;
            convert();
        });
        table->setCellWidget(0, c, combo);
        m_fieldCombos << combo;
        // fillPreviewTexts writes into existing items and skips cells without one, so they are
        // created here.
        for (int r = 0; r < shown; ++r)
            table->setItem(r + 1, c, new QTableWidgetItem);
    }
    fillPreviewTexts();
    m_ui->chbHeaderRow->setChecked(m_mapping.firstRowIsHeader);
    // The field choices are made after the rest of the window: Tab reaches them after the
    // options above the table, in their order, and then goes on below it.
    QWidget *previous = m_ui->chbHeaderRow;
    // setTabOrder links just two widgets, hence the chain from the header box through the choices
    // to the problem list.
    for (QComboBox *combo : std::as_const(m_fieldCombos)) {
        QWidget::setTabOrder(previous, combo);
        previous = combo;
    }
    QWidget::setTabOrder(previous, m_ui->lstProblems);
    m_filling = false;
}

// Expects a table built from the present m_sheet, since table rows are used as indexes into its
// rows. It runs again after each conversion because a changed field can change how a cell is
// shown.
void SheetImportDialog::fillPreviewTexts()
{
    QTableWidget *table = m_ui->tblPreview;
    const auto &rows = m_sheet.data.rows;
    for (int r = 1; r < table->rowCount(); ++r) {
        const auto &row = rows[static_cast<std::size_t>(r - 1)];
        for (int c = 0; c < table->columnCount(); ++c) {
            QTableWidgetItem *item = table->item(r, c);
            if (!item)
                continue;
            const auto column = static_cast<std::size_t>(c);
            QString text;
            // Rows may be shorter than the widest one; the missing cells stay blank.
            if (column < row.size()) {
                // A header is a caption and not a value, so it is shown raw even above a date
                // column.
                const bool header = r == 1 && m_mapping.firstRowIsHeader;
                text = header ? QString::fromStdString(row[column].text)
                              : previewText(row[column], m_mapping.FieldOf(column));
            }
            // A line break is shown as a return arrow to keep the cell on one line. The
            // replacement works on a copy, so the tooltip keeps the real breaks, up to 2000
            // characters.
            item->setText(QString(text).replace(QLatin1Char('\n'), QChar(0x21B5)));
            item->setToolTip(text.left(2000));
        }
    }
}

void SheetImportDialog::convert()
{
    {
        // The inner block ends the busy cursor once the rows are converted, before the window is
        // updated.
        const BusyCursor busy;
        m_conversion = castrel::ConvertRows(m_sheet.data, m_mapping);
    }
    fillPreviewTexts();
    // The header row is shown in bold when it is not imported.
    QTableWidget *table = m_ui->tblPreview;
    for (int c = 0; c < table->columnCount(); ++c) {
        if (QTableWidgetItem *item = table->item(1, c)) {
            QFont font = item->font();
            // Set in both directions, so that clearing the header box removes the bold again.
            font.setBold(m_mapping.firstRowIsHeader);
            item->setFont(font);
        }
    }
    m_ui->lstProblems->clear();
    // A broken sheet can refuse every row: the list shows enough of them to see why.
    constexpr std::size_t shownProblems = 1000;
    for (std::size_t i = 0; i < m_conversion.problems.size() && i < shownProblems; ++i)
        m_ui->lstProblems->addItem(ProblemText(m_conversion.problems[i]));
    // Checked before subtracting, as the unsigned difference would wrap around. With 1200
    // problems, 1000 are listed and a last line speaks of 200 more.
    if (m_conversion.problems.size() > shownProblems) {
        const std::size_t more = m_conversion.problems.size() - shownProblems;
        m_ui->lstProblems->addItem(more == 1 ? tr("… und 1 weitere Zeile")
                                             : tr("… und %1 weitere Zeilen").arg(more));
    }
    m_ui->lblProblems->setVisible(!m_conversion.problems.empty());
    m_ui->lstProblems->setVisible(!m_conversion.problems.empty());
    const std::size_t added = m_conversion.items.size();
    const std::size_t left = m_conversion.problems.size();
    m_ui->lblSummary->setText(
        //: what the import adds, what it leaves out
        tr("%1, %2.").arg(
            added == 1 ? tr("1 Eintrag wird am Ende der Liste angefügt")
                       : tr("%1 Einträge werden am Ende der Liste angefügt").arg(added),
            left == 1 ? tr("1 Zeile ausgelassen") : tr("%1 Zeilen ausgelassen").arg(left)));
    // With no entry to add, the dialog can be left only by cancelling.
    if (QPushButton *ok = m_ui->btnBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(!m_conversion.items.empty());
}

// Goes through the combo box, so the handler from fillPreview updates the mapping and converts
// just as for a user's choice. A field the column already has causes no signal and no new
// conversion; a column outside the table is ignored.
void SheetImportDialog::SetColumnField(int column, EntryField field)
{
    if (column >= 0 && column < m_fieldCombos.size())
        m_fieldCombos[column]->setCurrentIndex(
            m_fieldCombos[column]->findData(static_cast<int>(field)));
}

// Reads the mapping, which is what the conversion uses, and not the combo box.
EntryField SheetImportDialog::ColumnField(int column) const
{
    return m_mapping.FieldOf(static_cast<std::size_t>(column));
}

// Hands ownership to the caller and leaves the list here empty, so a second call gets nothing
// unless convert has run in between.
std::vector<std::unique_ptr<castrel::TFeedItem>> SheetImportDialog::TakeItems()
{
    return std::move(m_conversion.items);
}

void SheetImportDialog::retranslateCodeTexts()
{
    m_ui->lblFile->setText(tr("Datei: %1").arg(m_fileName));
    m_filling = true;
    // Clearing the box loses the selection, so the index is saved first and set again afterwards.
    const int encoding = m_ui->cbEncoding->currentIndex();
    m_ui->cbEncoding->clear();
    m_ui->cbEncoding->addItems({tr("UTF-8"), tr("UTF-16 (Little Endian)"),
                                tr("UTF-16 (Big Endian)"), tr("Windows-1252 (Westeuropäisch)"),
                                tr("ISO-8859-1 (Latin-1)")});
    m_ui->cbEncoding->setCurrentIndex(std::max(0, encoding));
    const int separator = m_ui->cbSeparator->currentIndex();
    m_ui->cbSeparator->clear();
    m_ui->cbSeparator->addItems(
        {tr("Semikolon (;)"), tr("Komma (,)"), tr("Tabulator"), tr("Senkrechter Strich (|)")});
    m_ui->cbSeparator->setCurrentIndex(std::max(0, separator));
    for (QComboBox *combo : std::as_const(m_fieldCombos))
        fillFieldCombo(combo);
    if (m_ui->tblPreview->rowCount() > 0)
        m_ui->tblPreview->setVerticalHeaderItem(0, new QTableWidgetItem(tr("Feld")));
    m_filling = false;
    // The problem list and the summary were written in the old language and are built anew by
    // converting again.
    if (!m_fileName.isEmpty())
        convert();
}

void SheetImportDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The texts set in code come second, so they have the last word over those from the form.
        m_ui->retranslateUi(this);
        retranslateCodeTexts();
    }
    QDialog::changeEvent(event);
}
