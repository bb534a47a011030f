/*
 * Edits the chapters of one episode in a table and saves them as a JSON file beside the feed.
 * Chapters come from that file, from a web address or from a media file, and each source ends in
 * SetChapters, which keeps the document as read and fills one row per chapter. Chapters() goes the
 * other way and lays the edited cells over the chapters that were read, so untouched values
 * survive. The OK button runs save(), which checks, asks and writes; the dialog closes only when
 * that succeeds.
 */
#include "chapters_dialog.h"

#include "ui_entry_chapters.h"

#include "base/mnemonics.h"

#include "base/core_messages.h"
#include "base/message_box.h"
#include "base/model_text.h"
#include "base/network.h"
#include "model/media_chapters.h"
#include "xmlio/feed_error.h"
#include "xmlio/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

using castrel::Chapter;
using castrel::ChaptersDocument;

namespace {

// The order is the order of the table's columns. columnCount has to stay last, because moveRow
// uses it as the number of cells to swap.
enum Column { colStart, colTitle, colImage, colLink, colToc, columnCount };

// The role that holds which loaded chapter a row shows (-1: a new one).
constexpr int LoadedRole = Qt::UserRole + 1;

/// A finding of the chapters check in the interface language.
QString translatedFinding(const castrel::ChaptersFinding &finding)
{
    return TranslatedCoreMessage(castrel::ErrorDomainContext(castrel::ErrorDomain::Chapters),
                                 finding.text, {finding.argument});
}

std::string fileNameForCore(const QString &fileName)
{
    // The core functions take file names as bytes, so the name is put into the encoding that the
    // file system functions of the platform expect.
    return QFile::encodeName(fileName).toStdString();
}

/// A file name made of a text: letters and digits, the rest as single hyphens.
QString fileNamePart(const QString &text)
{
    QString name;
    // The KD form splits an umlaut into its base letter and a combining mark, and the mark is
    // dropped without leaving a hyphen: "Über uns!" becomes "uber-uns-" here, and the loop below
    // removes the last hyphen. A hyphen is added neither at the start nor after another one.
    for (const QChar c : text.normalized(QString::NormalizationForm_KD).toLower()) {
        if (c == u'ß')
            name += QStringLiteral("ss");
        else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            name += c;
        else if (c.category() != QChar::Mark_NonSpacing && !name.isEmpty() && !name.endsWith(u'-'))
            name += u'-';
    }
    while (name.endsWith(u'-'))
        name.chop(1);
    return name.left(80);
}

bool isWebAddress(const QString &text)
{
    // QUrl lowercases the scheme, so an address typed in capitals passes as well. A bare file name
    // or a relative path has no scheme and fails.
    const QString scheme = QUrl(text).scheme();
    return scheme == u"http" || scheme == u"https";
}

/// An edited text over what was read: unchanged text keeps what was read (also an empty text
/// or blanks read as such), changed text is trimmed, and empty text means none.
std::optional<std::string> editedText(const QString &text, const std::optional<std::string> &read)
{
    // The comparison needs the same text that addRow put into the cell, where a missing value
    // shows as empty. So a missing value whose cell stays empty remains missing, and a value read
    // as empty remains an empty one.
    if (text == fromModel(read.value_or(std::string())))
        return read;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return toModel(trimmed);
}

} // namespace

ChaptersDialog::ChaptersDialog(const ChaptersEpisode &episode, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ChaptersDialog>()), m_episode(episode)
{
    m_ui->setupUi(this);
    KeepMnemonics(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->editChaptersFile->setText(QDir::toNativeSeparators(ChaptersFileFor(episode)));
    m_ui->editChaptersURL->setText(ChaptersUrlFor(episode));
    QHeaderView *header = m_ui->tblChapters->horizontalHeader();
    // This call sets the mode of all columns at once, so it has to come before the calls that give
    // single columns a mode of their own.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(colTitle, QHeaderView::Stretch);
    m_ui->tblChapters->setColumnWidth(colStart, 100);
    m_ui->tblChapters->setColumnWidth(colImage, 140);
    m_ui->tblChapters->setColumnWidth(colLink, 140);
    header->setSectionResizeMode(colToc, QHeaderView::ResizeToContents);
    m_ui->btnLoadFromMedia->setEnabled(!LocalMediaFile().isEmpty());
    connectHandlers();
    updateButtons();
}

ChaptersDialog::~ChaptersDialog() = default;

void ChaptersDialog::connectHandlers()
{
    connect(m_ui->btnOK, &QPushButton::clicked, this, &ChaptersDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &ChaptersDialog::reject);
    connect(m_ui->btnLoadChapters, &QPushButton::clicked, this,
            &ChaptersDialog::btnLoadChaptersClick);
    connect(m_ui->btnOpenChaptersFile, &QPushButton::clicked, this,
            &ChaptersDialog::btnOpenChaptersFileClick);
    connect(m_ui->btnLoadFromMedia, &QPushButton::clicked, this,
            &ChaptersDialog::btnLoadFromMediaClick);
    connect(m_ui->btnOpenMediaFile, &QPushButton::clicked, this,
            &ChaptersDialog::btnOpenMediaFileClick);
    connect(m_ui->btnAddChapter, &QPushButton::clicked, this, &ChaptersDialog::btnAddChapterClick);
    connect(m_ui->btnRemoveChapter, &QPushButton::clicked, this,
            &ChaptersDialog::btnRemoveChapterClick);
    // The handler does not check the row itself: moveRow ignores a source or target outside the
    // table, including the -1 of a table without a current row.
    connect(m_ui->btnMoveChapterUp, &QPushButton::clicked, this, [this] {
        const int row = m_ui->tblChapters->currentRow();
        moveRow(row, row - 1);
    });
    connect(m_ui->btnMoveChapterDown, &QPushButton::clicked, this, [this] {
        const int row = m_ui->tblChapters->currentRow();
        moveRow(row, row + 1);
    });
    connect(m_ui->tblChapters, &QTableWidget::currentCellChanged, this,
            &ChaptersDialog::updateButtons);
}

void ChaptersDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void ChaptersDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter ends the editing of a cell, not the dialog; saving is a button of its own.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The file is placed in the feed's folder, whatever folder the chapters address names; only the
// last part of that address is used. Without one, the name is built from the first of media file
// name, title and guid that yields a letter or digit: "Folge 12.mp3" gives
// "folge-12-kapitel.json". A feed without a file name gives empty text, which save() refuses.
QString ChaptersDialog::ChaptersFileFor(const ChaptersEpisode &episode)
{
    if (episode.feedFileName.isEmpty())
        return {};
    const QString folder = QFileInfo(episode.feedFileName).absolutePath();
    QString name = QFileInfo(QUrl(episode.chaptersUrl).path()).fileName();
    if (name.isEmpty()) {
        QString base = QFileInfo(QUrl(episode.enclosureUrl).path()).completeBaseName();
        base = fileNamePart(base);
        if (base.isEmpty())
            base = fileNamePart(episode.title);
        if (base.isEmpty())
            base = fileNamePart(episode.guid);
        if (base.isEmpty())
            base = QStringLiteral("folge");
        name = base + QStringLiteral("-kapitel.json");
    }
    return QDir(folder).filePath(name);
}

// An address the episode already has wins. Otherwise the chapters file is assumed to lie next to
// the media file on the server, so the last part of the media address is replaced by the chapters
// file name. When the media address is not on the web, the bare file name is returned, and save()
// asks before accepting that.
QString ChaptersDialog::ChaptersUrlFor(const ChaptersEpisode &episode)
{
    if (!episode.chaptersUrl.trimmed().isEmpty())
        return episode.chaptersUrl.trimmed();
    const QString file = QFileInfo(ChaptersFileFor(episode)).fileName();
    const QUrl media(episode.enclosureUrl.trimmed());
    if (file.isEmpty() || !isWebAddress(media.toString()))
        return file;
    return media.resolved(QUrl(QString::fromUtf8(QUrl::toPercentEncoding(file)))).toString();
}

QString ChaptersDialog::ChaptersFile() const
{
    return QDir::fromNativeSeparators(m_ui->editChaptersFile->text());
}

QString ChaptersDialog::ChaptersUrl() const
{
    return m_ui->editChaptersURL->text().trimmed();
}

// Tries the enclosure as a file URL, then as an absolute path, then looks for its file name in the
// feed's folder. Each candidate must exist as a file, so a result that is not empty could be found
// at the time of the call. It is looked up anew on each call.
QString ChaptersDialog::LocalMediaFile() const
{
    const QString enclosure = m_episode.enclosureUrl.trimmed();
    if (enclosure.isEmpty())
        return {};
    const QUrl url(enclosure);
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
        return url.toLocalFile();
    if (QDir::isAbsolutePath(enclosure) && QFileInfo(enclosure).isFile())
        return enclosure;
    // Before it is uploaded the media file often lies beside the feed.
    const QString beside = mediaFolder();
    const QString name = QFileInfo(url.path()).fileName();
    if (!beside.isEmpty() && !name.isEmpty() && QFileInfo(QDir(beside).filePath(name)).isFile())
        return QDir(beside).filePath(name);
    return {};
}

QString ChaptersDialog::mediaFolder() const
{
    return m_episode.feedFileName.isEmpty() ? QString()
                                            : QFileInfo(m_episode.feedFileName).absolutePath();
}

QWidget *ChaptersDialog::boxParent()
{
    // The chapters are read before the dialog first shows: a box over the dialog would
    // stand where the dialog is not yet, so it goes over the window that opened it.
    return isVisible() || !parentWidget() ? static_cast<QWidget *>(this) : parentWidget();
}

bool ChaptersDialog::LoadEpisodeChapters()
{
    // The file beside the feed comes first, because that is where save() writes; the address in
    // the feed may still lead to an older upload.
    const QString local = ChaptersFile();
    if (!local.isEmpty() && QFileInfo(local).isFile())
        return LoadFile(local);
    const QString address = m_episode.chaptersUrl.trimmed();
    // An episode without a chapters address is not a failure: the result is true and the table
    // stays as it is.
    if (address.isEmpty())
        return true;
    const QUrl url(address);
    if (url.isLocalFile())
        return LoadFile(url.toLocalFile());
    if (isWebAddress(address))
        return LoadAddress(address);
    if (QDir::isAbsolutePath(address))
        return LoadFile(address);
    MessageBox::warning(boxParent(),
                        tr("Die Kapiteldatei \"%1\" liegt weder neben dem Feed noch unter einer "
                           "http- oder https-Adresse.")
                            .arg(address));
    return false;
}

bool ChaptersDialog::LoadFile(const QString &fileName)
{
    try {
        // Reading comes first, so a file that cannot be read leaves the table and m_loadedFile
        // unchanged. SetChapters clears m_loadedFile, which is why the name is stored only after
        // it.
        SetChapters(castrel::ReadChaptersFromFile(fileNameForCore(fileName)));
        m_loadedFile = QFileInfo(fileName).absoluteFilePath();
        return true;
    } catch (const castrel::EChaptersError &error) {
        MessageBox::critical(boxParent(), TranslatedCoreError(error));
    } catch (const std::exception &error) {
        MessageBox::showError(boxParent(), error);
    }
    return false;
}

bool ChaptersDialog::LoadAddress(const QString &url)
{
    const NetworkResult result =
        WaitForReply(SharedNetwork().get(MakeNetworkRequest(QUrl(url))), this);
    // The user stopped the download, so there is nothing to report and the table keeps its rows.
    if (result.cancelled)
        return false;
    if (!result.finished || result.status != 200) {
        // The most telling cause is picked: a timeout first, then the HTTP status if the server
        // answered at all, and only then the network error text.
        const QString reason = result.timedOut      ? tr("Zeitüberschreitung")
                               : result.status != 0 ? tr("HTTP-Status %1").arg(result.status)
                                                    : result.errorString;
        MessageBox::critical(
            this, tr("Die Kapiteldatei \"%1\" konnte nicht geladen werden: %2").arg(url, reason));
        return false;
    }
    try {
        // The view points into result.body without copying it, so result has to live until the
        // reader returns. m_loadedFile stays empty after this path, and save() therefore asks
        // before it replaces an existing file.
        SetChapters(castrel::ReadChaptersJson(std::string_view(
            result.body.constData(), static_cast<std::size_t>(result.body.size()))));
        return true;
    } catch (const castrel::EChaptersError &error) {
        MessageBox::critical(boxParent(), TranslatedCoreError(error));
    } catch (const std::exception &error) {
        MessageBox::showError(boxParent(), error);
    }
    return false;
}

// Splits the document in two: m_loaded keeps the chapters as read, and m_document keeps the rest
// with an empty chapter list, to which Chapters() appends the rows on its copy. Each row remembers
// its index in m_loaded, so both must be replaced together with the rows.
void ChaptersDialog::SetChapters(const ChaptersDocument &document)
{
    m_loadedFile.clear();
    m_document = document;
    m_loaded = document.chapters;
    m_document.chapters.clear();
    m_ui->tblChapters->setRowCount(0);
    for (std::size_t i = 0; i < m_loaded.size(); ++i)
        addRow(static_cast<int>(i), m_loaded[i], static_cast<int>(i));
    if (!m_loaded.empty())
        m_ui->tblChapters->setCurrentCell(0, colStart);
    updateButtons();
}

void ChaptersDialog::addRow(int row, const Chapter &chapter, int loadedIndex)
{
    QTableWidget *table = m_ui->tblChapters;
    table->insertRow(row);
    auto *start = new QTableWidgetItem(fromModel(castrel::FormatChapterTime(chapter.startTime)));
    // The index sits on the start item, and moveRow moves whole items, so a row still finds its
    // loaded chapter after it was moved. The table owns the items once they are set.
    start->setData(LoadedRole, loadedIndex);
    table->setItem(row, colStart, start);
    table->setItem(row, colTitle, new QTableWidgetItem(fromModel(chapter.title.value_or(""))));
    table->setItem(row, colImage, new QTableWidgetItem(fromModel(chapter.img.value_or(""))));
    table->setItem(row, colLink, new QTableWidgetItem(fromModel(chapter.url.value_or(""))));
    auto *toc = new QTableWidgetItem();
    // Without the editable flag the cell offers only its check box and no text editor. A chapter
    // that says nothing about the table of contents shows as checked.
    toc->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    toc->setCheckState(chapter.toc.value_or(true) ? Qt::Checked : Qt::Unchecked);
    table->setItem(row, colToc, toc);
}

void ChaptersDialog::moveRow(int from, int to)
{
    QTableWidget *table = m_ui->tblChapters;
    if (from < 0 || to < 0 || from >= table->rowCount() || to >= table->rowCount())
        return;
    for (int column = 0; column < columnCount; ++column) {
        // Both items are taken out before either is set, because setItem deletes the item it
        // replaces. Taking them also hands their ownership over until they are set again.
        QTableWidgetItem *a = table->takeItem(from, column);
        QTableWidgetItem *b = table->takeItem(to, column);
        table->setItem(from, column, b);
        table->setItem(to, column, a);
    }
    table->setCurrentCell(to, table->currentColumn() < 0 ? colStart : table->currentColumn());
    updateButtons();
}

// The state depends on the number of rows as well as on the current one, so methods that add,
// remove or move rows call this themselves besides the signal.
void ChaptersDialog::updateButtons()
{
    const int row = m_ui->tblChapters->currentRow();
    const int count = m_ui->tblChapters->rowCount();
    m_ui->btnRemoveChapter->setEnabled(row >= 0);
    m_ui->btnMoveChapterUp->setEnabled(row > 0);
    m_ui->btnMoveChapterDown->setEnabled(row >= 0 && row + 1 < count);
}

// Builds the document from the rows in their present order. The first start time that cannot be
// parsed ends it with nullopt and, if badRow is given, its zero-based row; on success badRow is
// not touched.
std::optional<ChaptersDocument> ChaptersDialog::Chapters(int *badRow) const
{
    ChaptersDocument document = m_document;
    const QTableWidget *table = m_ui->tblChapters;
    for (int row = 0; row < table->rowCount(); ++row) {
        const int loaded = table->item(row, colStart)->data(LoadedRole).toInt();
        const bool known = loaded >= 0 && loaded < static_cast<int>(m_loaded.size());
        // Starting from the loaded chapter keeps whatever the columns do not edit.
        Chapter chapter = known ? m_loaded[static_cast<std::size_t>(loaded)] : Chapter();
        const QString start = table->item(row, colStart)->text().trimmed();
        // The cell shows a formatted time. As long as its text is unchanged, the number that was
        // read is kept instead of being parsed back from that text; a new row has no such number
        // and is always parsed.
        if (!known || start != fromModel(castrel::FormatChapterTime(chapter.startTime))) {
            const auto seconds = castrel::ParseChapterTime(toModel(start));
            if (!seconds) {
                if (badRow)
                    *badRow = row;
                return std::nullopt;
            }
            chapter.startTime = *seconds;
        }
        chapter.title = editedText(table->item(row, colTitle)->text(), chapter.title);
        chapter.img = editedText(table->item(row, colImage)->text(), chapter.img);
        chapter.url = editedText(table->item(row, colLink)->text(), chapter.url);
        // A value is stored only when the box differs from what the chapter means already: a
        // chapter without one stays without one while checked, and unchecking it stores false.
        const bool inToc = table->item(row, colToc)->checkState() == Qt::Checked;
        // Listed is what the format assumes when nothing is said.
        if (inToc != chapter.toc.value_or(true))
            chapter.toc = inToc;
        document.chapters.push_back(std::move(chapter));
    }
    return document;
}

bool ChaptersDialog::mayReplace()
{
    // An empty table has nothing to lose, so no question is asked.
    if (m_ui->tblChapters->rowCount() == 0)
        return true;
    return MessageBox::question(boxParent(),
                                tr("Die Kapitel in der Tabelle werden ersetzt. Fortfahren?")) ==
           QMessageBox::Yes;
}

void ChaptersDialog::btnLoadChaptersClick()
{
    if (mayReplace())
        LoadEpisodeChapters();
}

void ChaptersDialog::btnOpenChaptersFileClick()
{
    if (!mayReplace())
        return;
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Kapiteldatei öffnen"), mediaFolder(),
                                     tr("Kapiteldateien (*.json);;Alle Dateien (*)"));
    if (!file.isEmpty())
        LoadFile(file);
}

void ChaptersDialog::btnLoadFromMediaClick()
{
    const QString media = LocalMediaFile();
    if (media.isEmpty()) {
        // The button was enabled by a lookup in the constructor, and the file may be gone by now;
        // the user then picks one. The called method asks about replacing by itself, so asking
        // here too would show the question twice.
        btnOpenMediaFileClick();
        return;
    }
    if (mayReplace())
        LoadFile(media);
}

void ChaptersDialog::btnOpenMediaFileClick()
{
    if (!mayReplace())
        return;
    const QString file =
        QFileDialog::getOpenFileName(this, tr("MP3-Datei mit Kapiteln wählen"), mediaFolder(),
                                     tr("MP3-Dateien (*.mp3);;Alle Dateien (*)"));
    if (!file.isEmpty())
        LoadFile(file);
}

void ChaptersDialog::btnAddChapterClick()
{
    QTableWidget *table = m_ui->tblChapters;
    const int current = table->currentRow();
    // The new row goes below the current one, or to the end when no row is current.
    const int row = current < 0 ? table->rowCount() : current + 1;
    Chapter chapter;
    // A new chapter starts where the one before it starts, to be moved on from there.
    if (row > 0) {
        if (const auto before =
                castrel::ParseChapterTime(toModel(table->item(row - 1, colStart)->text())))
            chapter.startTime = *before;
    }
    // The index -1 marks the row as new, so Chapters() starts it from an empty chapter. If the
    // time above could not be parsed, the start keeps its default.
    addRow(row, chapter, -1);
    table->setCurrentCell(row, colStart);
    table->editItem(table->item(row, colStart));
    updateButtons();
}

void ChaptersDialog::btnRemoveChapterClick()
{
    QTableWidget *table = m_ui->tblChapters;
    const int row = table->currentRow();
    if (row < 0)
        return;
    table->removeRow(row);
    // The row that moved up becomes current, or the new last one: after removing row 4 of rows 0
    // to 4, four remain and min(4, 3) selects row 3.
    if (table->rowCount() > 0)
        table->setCurrentCell(std::min(row, table->rowCount() - 1), colStart);
    updateButtons();
}

void ChaptersDialog::accept()
{
    if (save())
        QDialog::accept();
}

// Nothing is written before all checks and questions are passed, and each refusal returns false,
// which keeps the dialog open with the edits in place. Findings and an incomplete address can be
// overridden by the user; a missing feed file or an unreadable start time cannot.
bool ChaptersDialog::save()
{
    const QString file = ChaptersFile();
    if (file.isEmpty()) {
        MessageBox::warning(boxParent(),
                            tr("Bitte speichern Sie zuerst den Feed: Die Kapiteldatei wird "
                               "neben ihm gespeichert."));
        return false;
    }
    int badRow = -1;
    const std::optional<ChaptersDocument> document = Chapters(&badRow);
    if (!document) {
        MessageBox::warning(boxParent(),
                            tr("Der Beginn von Kapitel %1 ist keine Zeit. Bitte im Format "
                               "HH:MM:SS oder in Sekunden angeben.")
                                .arg(badRow + 1));
        // Puts the user on the cell to correct; the row is zero-based here, while the message
        // counts from 1.
        m_ui->tblChapters->setCurrentCell(badRow, colStart);
        m_ui->tblChapters->setFocus();
        return false;
    }
    QStringList findings;
    for (const castrel::ChaptersFinding &finding : castrel::CheckChapters(*document))
        findings.append(translatedFinding(finding));
    if (!findings.isEmpty() &&
        MessageBox::question(boxParent(),
                             tr("Podcast-Apps könnten mit diesen Kapiteln stolpern:\n\n%1\n\n"
                                "Trotzdem speichern?")
                                 .arg(findings.join(u'\n'))) != QMessageBox::Yes)
        return false;
    if (!isWebAddress(ChaptersUrl()) &&
        MessageBox::question(boxParent(),
                             tr("Die Adresse \"%1\" ist keine vollständige http- oder "
                                "https-Adresse; Podcast-Apps finden die Kapitel so nicht. "
                                "Trotzdem übernehmen?")
                                 .arg(ChaptersUrl())) != QMessageBox::Yes) {
        m_ui->editChaptersURL->setFocus();
        return false;
    }
    // A file there that the table did not come from (unreadable, or chapters taken from
    // elsewhere) is replaced only when the user says so.
    if (QFileInfo::exists(file) && QFileInfo(file).absoluteFilePath() != m_loadedFile &&
        MessageBox::question(boxParent(),
                             tr("Neben dem Feed gibt es schon eine Kapiteldatei \"%1\". "
                                "Durch diese Kapitel ersetzen?")
                                 .arg(QFileInfo(file).fileName())) != QMessageBox::Yes)
        return false;
    try {
        // The JSON is built as an argument, so it is complete before the writing starts: a
        // document that cannot be converted throws while the existing file is still untouched.
        castrel::WriteFileAtomically(fileNameForCore(file), castrel::WriteChaptersJson(*document));
    } catch (const castrel::EChaptersError &error) {
        MessageBox::critical(boxParent(), TranslatedCoreError(error));
        return false;
    } catch (const std::exception &error) {
        MessageBox::showError(boxParent(), error);
        return false;
    }
    return true;
}
