// The document commands: new, open, save, save as and close, and the document window.
#include "main_window.h"

#include "feed_template.h"

#include "ui_shell_main.h"

#include "base/busy_cursor.h"
#include "base/document_state.h"
#include "base/file_progress.h"
#include "base/message_box.h"
#include "editor/editor.h"
#include "feed_tools.h"
#include "model/feed_parser.h"
#include "settings/settings_store.h"
#include "transfer/web_fetch.h"
#include "xmlio/memory_advice.h"

#include "address_documents.h"
#include "check_results_dock.h"
#include "open_feed_dialog.h"
#include "remote_documents.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUrl>

#include <algorithm>
#include <exception>

using castrel::TFeedType;

std::function<QString()> &TfrmMain::openFileHook()
{
    static std::function<QString()> hook;
    return hook;
}

std::function<QString()> &TfrmMain::saveFileHook()
{
    static std::function<QString()> hook;
    return hook;
}
// --- documents

void TfrmMain::openDocumentWindow(int index, const QString &caption)
{
    auto *editor = new TfrmEditor(DocumentState(), index);
    connect(editor, &TfrmEditor::statusTextsChanged, this,
            [this](const QString &origin, const QString &feedType, const QString &entryCount) {
                SetStatusText(0, origin);
                SetStatusText(1, feedType);
                SetStatusText(2, entryCount);
            });
    connect(editor, &TfrmEditor::helpTextRequested, this, [this](const QString &text) {
        if (text.isEmpty())
            HideHelpText();
        else
            ShowHelpText(text);
    });
    connect(editor, &TfrmEditor::externalPlayerRequested, m_ui->actOpenExtPlayer,
            &QAction::trigger);
    connect(editor, &TfrmEditor::externalRecorderRequested, m_ui->actOpenExtRecorder,
            &QAction::trigger);
    m_feedTools->setEditor(editor);
    m_documentWindow = m_ui->MDIClient->addSubWindow(editor, Qt::FramelessWindowHint);
    m_documentWindow->setObjectName(QStringLiteral("frmEditorWindow"));
    m_documentWindow->setProperty("tag", index);
    setDocumentCaption(caption);
    connect(editor, &TfrmEditor::modifiedChanged, this, [this] { setDocumentCaption(); });
    m_documentWindow->installEventFilter(this);
    m_documentWindow->showMaximized();
    editor->UpdateStatusTexts();
    editor->ShowFeed();
    editor->MarkRequiredFields(Settings().ShowReqFields);
    m_ui->actShowPodcastProperties->setVisible(
        DocumentState().FeedParser.Items(0).FeedInfos().FeedType == TFeedType::xtPodcast);
    m_ui->dpFeed->show();
    m_ui->MDIClient->setActiveSubWindow(m_documentWindow);
    ActionListUpdate();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // The document window has no close box of its own: it closes through AskForSave only.
    if (watched == m_documentWindow && event->type() == QEvent::Close && !m_closingDocument) {
        event->ignore();
        return true;
    }
    // Closing the findings would hand the focus on to the next window in line, the start
    // page among them, and bring it to the front: the document keeps it instead.
    if (watched == m_checkDock && event->type() == QEvent::Close && m_documentWindow &&
        m_checkDock->isAncestorOf(QApplication::focusWidget())) {
        m_ui->MDIClient->setActiveSubWindow(m_documentWindow);
        if (TfrmEditor *e = editor()) {
            QWidget *last = e->focusWidget();
            (last ? last : e)->setFocus(Qt::OtherFocusReason);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::closeDocument()
{
    m_feedTools->setEditor(nullptr);
    DocumentState().FeedParser.Clear();
    // The allocator keeps what a large feed freed for reuse; give it back to the system.
    castrel::ReleaseFreedMemory();
    if (m_documentWindow) {
        m_closingDocument = true;
        QMdiSubWindow *window = m_documentWindow;
        m_documentWindow = nullptr;
        m_ui->MDIClient->removeSubWindow(window);
        delete window;
        m_closingDocument = false;
    }
    m_ui->dpFeed->hide();
    ClearStatusBar();
    ActionListUpdate();
}

void TfrmMain::setDocumentCaption(const QString &caption)
{
    if (!caption.isNull())
        m_documentCaption = caption;
    TfrmEditor *e = editor();
    if (!m_documentWindow || !e)
        return;
    // A changed document carries a "*", as in other desktop editors.
    const QString shown = m_documentCaption + (e->IsModified() ? QStringLiteral("*") : QString());
    m_documentWindow->setWindowTitle(shown);
    e->setWindowTitle(shown);
    e->UpdateStatusTexts();
    ActionListUpdate();
}

bool TfrmMain::AskForSave()
{
    if (!hasDocument())
        return true;
    // Nothing to lose: close without asking.
    if (!editor()->IsModified()) {
        closeDocument();
        return true;
    }
    const MessageBox::Button answer = MessageBox::warning(
        this, tr("Möchten Sie die Änderungen speichern?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        // A save that was cancelled or failed keeps the document open: closing it anyway
        // would throw the user's work away.
        if (!SaveDocument())
            return false;
    } else if (answer != QMessageBox::No) {
        return false;
    }
    closeDocument();
    return true;
}

bool TfrmMain::NewFeed(TFeedType type)
{
    TDocumentState &state = DocumentState();
    const int index = state.FeedParser.NewFeed(type);
    if (index < 0)
        return false;
    state.FeedFileName.clear();
    state.FeedOrigin = foNew;
    state.HasArchive = false;
    state.ActiveFeedIndex = index;
    ApplyFeedTemplate(state.FeedParser.Items(index), this);
    openDocumentWindow(index, tr("Unbenannt"));
    return true;
}

void TfrmMain::newFeedCommand(TFeedType type)
{
    if (!AskForSave())
        return;
    NewFeed(type);
}

void TfrmMain::actNewExecute()
{
    if (!AskForSave())
        return;
    const QString format = Settings().DefaultFormat;
    const std::pair<const char *, TFeedType> formats[] = {
        {"RSS 2.0", TFeedType::xtRSS20},
        {"RSS 0.91", TFeedType::xtRSS091},
        {"RSS 0.92", TFeedType::xtRSS092},
        {"Podcast", TFeedType::xtPodcast},
    };
    // A hand-edited format that names none of the four falls back to the default, RSS 2.0.
    TFeedType type = TFeedType::xtRSS20;
    for (const auto &[name, t] : formats) {
        if (format.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            type = t;
            break;
        }
    }
    // A feed template decides the type of the plain New command.
    if (const auto templateType = FeedTemplateType())
        type = *templateType;
    NewFeed(type);
}

QString TfrmMain::runOpenDialog()
{
    if (openFileHook())
        return openFileHook()();
    // A feed's web address typed or pasted into the file name is taken as well.
    OpenFeedDialog dialog(this, tr("Feed öffnen"));
    dialog.setObjectName(QStringLiteral("dlgOpenNewsFeed"));
    dialog.setNameFilters({tr("Feed-Dateien (*.xml *.rss *.atom *.rdf)"), tr("Alle Dateien (*)")});
    // A feed from a server lives in a temporary working copy: no folder of the user's.
    const bool local = DocumentState().FeedOrigin != foRemote;
    if (local && !DocumentState().FeedFileName.isEmpty())
        dialog.setDirectory(QFileInfo(DocumentState().FeedFileName).absolutePath());
    else if (!RecentFiles().isEmpty())
        dialog.setDirectory(QFileInfo(RecentFiles().constFirst()).absolutePath());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosen();
}

QString TfrmMain::runSaveDialog()
{
    if (saveFileHook())
        return saveFileHook()();
    QFileDialog dialog(this, tr("Aktuellen Feed speichern unter"));
    dialog.setObjectName(QStringLiteral("dlgSaveFeed"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    dialog.setNameFilters({tr("Feed-Dateien (*.xml *.rss *.atom *.rdf)"), tr("Alle Dateien (*)")});
    if (DocumentState().FeedOrigin == foRemote) {
        if (!RecentFiles().isEmpty())
            dialog.setDirectory(QFileInfo(RecentFiles().constFirst()).absolutePath());
        dialog.selectFile(QFileInfo(DocumentState().FeedFileName).fileName());
    } else if (!DocumentState().FeedFileName.isEmpty()) {
        dialog.selectFile(DocumentState().FeedFileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void TfrmMain::actOpenExecute()
{
    if (!AskForSave())
        return;
    const QString path = runOpenDialog();
    if (!path.isEmpty())
        OpenFeedFile(path);
}

bool TfrmMain::OpenFeedFile(const QString &path)
{
    if (castrel::IsWebAddress(path.trimmed().toStdString()))
        return OpenFeedAddress(*this, path);
    return openFeed(path, true);
}

bool TfrmMain::OpenWorkingCopy(const QString &path)
{
    return openFeed(path, false);
}

bool TfrmMain::openFeed(const QString &path, bool remember)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBox::showError(this, tr("Die Datei \"%1\" kann nicht geöffnet werden: %2")
                                        .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    file.close();
    const BusyCursor busy;
    const FileProgress progress(m_ui->dxStatusBar, tr("Lese %1").arg(QFileInfo(path).fileName()));
    TDocumentState &state = DocumentState();
    int index = -1;
    try {
        index = state.FeedParser.OpenFile(QFile::encodeName(path).toStdString());
    } catch (const std::exception &error) {
        // A value the reader cannot take (an hour that is no number) or a read failure:
        // said in a box, and nothing is opened.
        MessageBox::showError(this, error);
        return false;
    }
    if (index < 0) {
        MessageBox::critical(this, tr("Unbekannter Feed-Typ"), QMessageBox::Cancel);
        return false;
    }
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    state.FeedFileName = fullPath;
    state.FeedOrigin = foLocal;
    state.HasArchive = openArchive(TfrmEditor::ArchivePathFor(fullPath));
    state.ActiveFeedIndex = index;
    const castrel::TParser &feed = state.FeedParser.Items(index);
    const QString fileName = QFileInfo(fullPath).fileName();
    openDocumentWindow(index, feed.Incomplete() ? tr("%1 (unvollständig gelesen)").arg(fileName)
                                                : fileName);
    if (remember)
        AddToRecentFiles(fullPath);
    tellAboutReading(feed, fullPath);
    return true;
}

bool TfrmMain::OpenDownloadedFeed(const QByteArray &feedText, const QString &address)
{
    const BusyCursor busy;
    TDocumentState &state = DocumentState();
    int index = -1;
    try {
        index = state.FeedParser.OpenData(
            std::string_view(feedText.constData(), std::size_t(feedText.size())));
    } catch (const std::exception &error) {
        MessageBox::showError(this, error);
        return false;
    }
    if (index < 0) {
        MessageBox::critical(this, tr("Unbekannter Feed-Typ"), QMessageBox::Cancel);
        return false;
    }
    // Where it was read is where it lives, unless it says otherwise; only the formats that
    // write the feed's own address carry it.
    castrel::TFeed &feed = state.FeedParser.Items(index).FeedInfos();
    if (feed.FeedURL.empty() &&
        (feed.FeedType == TFeedType::xtRSS20 || feed.FeedType == TFeedType::xtPodcast))
        feed.FeedURL = address.toStdString();
    // Not saved anywhere yet: Save asks for a file.
    state.FeedFileName.clear();
    state.FeedOrigin = foNew;
    state.HasArchive = false;
    state.ActiveFeedIndex = index;
    const QUrl url(address);
    openDocumentWindow(index, url.fileName().isEmpty() ? url.host() : url.fileName());
    tellAboutReading(state.FeedParser.Items(index), address);
    return true;
}

void TfrmMain::tellAboutReading(const castrel::TParser &feed, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (const std::string *version = feed.OtherRssVersion()) {
        MessageBox::information(
            this, version->empty()
                      ? tr("\"%1\" nennt keine RSS-Version. Castrel liest die Datei als RSS 2.0 "
                           "und speichert sie als RSS 2.0.")
                            .arg(shown)
                      : tr("\"%1\" ist RSS der Version %2. Castrel liest die Datei als RSS 2.0 "
                           "und speichert sie als RSS 2.0.")
                            .arg(shown, QString::fromStdString(*version)));
    }
    if (const castrel::IncompleteReading *incomplete = feed.Incomplete()) {
        const int count = feed.FeedItems().Count();
        QString text = tr("\"%1\" ist ab Zeile %2, Spalte %3 fehlerhaft und konnte nur bis dahin "
                          "gelesen werden (%4).")
                           .arg(shown)
                           .arg(incomplete->stop.line)
                           .arg(incomplete->stop.column)
                           .arg(QString::fromStdString(incomplete->stop.reason));
        text += QLatin1Char('\n') + (count == 1 ? tr("Geöffnet wurde 1 Eintrag.")
                                                : tr("Geöffnet wurden %1 Einträge.").arg(count));
        if (incomplete->lastItemCut)
            text += QLatin1Char(' ') + tr("Dem letzten fehlt, was ab der Fehlerstelle stand.");
        text += QLatin1Char('\n') +
                tr("Beim Speichern fragt Castrel, bevor diese Datei überschrieben wird.");
        MessageBox::warning(this, text);
    }
}

QString TfrmMain::incompleteLossText() const
{
    TDocumentState &state = DocumentState();
    const castrel::IncompleteReading *incomplete = state.FeedParser.Items(0).Incomplete();
    const QFileInfo file(state.FeedFileName);
    const qint64 size = file.size();
    const qint64 lost = std::max<qint64>(0, size - static_cast<qint64>(incomplete->stop.offset));
    return tr("\"%1\" wurde nur bis Zeile %2 gelesen, weil die Datei dort fehlerhaft ist. "
              "Speichern überschreibt sie mit dem Gelesenen; was ab Zeile %2 steht (etwa %3 von "
              "%4 Bytes), ginge verloren.")
        .arg(file.fileName())
        .arg(incomplete->stop.line)
        .arg(lost)
        .arg(size);
}

bool TfrmMain::mayOverwriteIncompleteFile(bool *savedAs)
{
    *savedAs = false;
    if (!DocumentState().FeedParser.Items(0).Incomplete())
        return true;
    const MessageBox::Button answer = MessageBox::warning(
        this,
        incompleteLossText() + QLatin1Char('\n') +
            tr("Unter einem anderen Namen speichern? (Nein überschreibt die Datei trotzdem.)"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        *savedAs = SaveDocumentAs();
        return false;
    }
    return answer == QMessageBox::No;
}

bool TfrmMain::openArchive(const QString &archivePath)
{
    const QFileInfo archive(archivePath);
    if (!archive.isFile() || archive.size() == 0)
        return false;
    int archiveIndex = -1;
    try {
        archiveIndex =
            DocumentState().FeedParser.OpenFile(QFile::encodeName(archivePath).toStdString());
    } catch (const std::exception &) {
        archiveIndex = -1;
    }
    // An archive that cannot be read, or only up to an error, is left alone: it is neither
    // shown nor rewritten.
    if (archiveIndex != 1 || DocumentState().FeedParser.Items(1).Incomplete()) {
        MessageBox::warning(this,
                            tr("Das Archiv \"%1\" ist kein lesbarer Feed und wird beim Speichern "
                               "nicht verändert.")
                                .arg(QDir::toNativeSeparators(archivePath)),
                            QMessageBox::Ok);
        return false;
    }
    return true;
}

bool TfrmMain::writeDocument(const QString &path)
{
    TfrmEditor *e = editor();
    if (!e)
        return false;
    e->WarnAboutInvalidEmailFields();
    try {
        const BusyCursor busy;
        const FileProgress progress(m_ui->dxStatusBar,
                                    tr("Speichere %1").arg(QFileInfo(path).fileName()));
        e->SaveFeedToFile(path);
        if (DocumentState().HasArchive)
            e->SaveArchiveToFile(TfrmEditor::ArchivePathFor(path));
    } catch (const std::exception &error) {
        MessageBox::showError(this, error);
        return false;
    }
    e->SetModified(false);
    // What the file holds now is all there is: it was written on purpose.
    if (path == DocumentState().FeedFileName && DocumentState().FeedParser.Items(0).Incomplete()) {
        DocumentState().FeedParser.Items(0).ForgetIncompleteReading();
        setDocumentCaption(QFileInfo(path).fileName());
    }
    return true;
}

bool TfrmMain::SaveDocument()
{
    TDocumentState &state = DocumentState();
    if (!hasDocument())
        return false;
    if (state.FeedOrigin != foRemote && (state.FeedOrigin == foNew || state.FeedFileName.isEmpty()))
        return SaveDocumentAs();
    // A file read only up to its error is never overwritten with less without asking.
    bool savedAs = false;
    if (!mayOverwriteIncompleteFile(&savedAs))
        return savedAs;
    if (state.FeedOrigin == foRemote)
        return SaveRemoteDocument(*this);
    if (!writeDocument(state.FeedFileName))
        return false;
    AddToRecentFiles(state.FeedFileName);
    return true;
}

bool TfrmMain::SaveDocumentAs()
{
    if (!hasDocument())
        return false;
    const QString chosen = runSaveDialog();
    if (chosen.isEmpty())
        return false;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    // The broken file chosen again is overwritten only when the user says so.
    if (path == DocumentState().FeedFileName && DocumentState().FeedParser.Items(0).Incomplete() &&
        MessageBox::warning(
            this,
            incompleteLossText() + QLatin1Char('\n') + tr("Die Datei trotzdem überschreiben?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    // The document takes the new name only once it was written there.
    if (!writeDocument(path))
        return false;
    TDocumentState &state = DocumentState();
    state.FeedFileName = path;
    state.FeedParser.Items(0).ForgetIncompleteReading();
    state.FeedOrigin = foLocal;
    setDocumentCaption(QFileInfo(path).fileName());
    AddToRecentFiles(path);
    return true;
}
