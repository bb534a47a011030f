// The document commands: new, open, save, save as and close, and the document window.
#include "encoding_choice_dialog.h"
#include "main_window.h"
#include "repair_notice_dialog.h"

#include "feed_template.h"

#include "ui_shell_main.h"

#include "base/busy_cursor.h"
#include "base/core_messages.h"
#include "base/document.h"
#include "base/file_progress.h"
#include "base/message_box.h"
#include "editor/editor.h"
#include "feed_tools.h"
#include "model/feed_parser.h"
#include "settings/settings_store.h"
#include "transfer/transfer_address.h"
#include "transfer/web_fetch.h"
#include "xmlio/memory_advice.h"

#include "address_documents.h"
#include "check_results_dock.h"
#include "document_sub_window.h"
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

std::function<TFeedType()> &TfrmMain::saveTypeHook()
{
    static std::function<TFeedType()> hook;
    return hook;
}
// --- documents

void TfrmMain::openDocumentWindow(int index)
{
    auto *editor = new TfrmEditor(*m_document, index);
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
    auto *window = new DocumentSubWindow;
    window->setWidget(editor);
    m_documentWindow = m_ui->MDIClient->addSubWindow(window, Qt::FramelessWindowHint);
    m_documentWindow->setObjectName(QStringLiteral("frmEditorWindow"));
    m_documentWindow->setProperty("tag", index);
    setDocumentCaption();
    m_documentWindow->installEventFilter(this);
    m_documentWindow->showMaximized();
    editor->UpdateStatusTexts();
    editor->ShowFeed();
    editor->MarkRequiredFields(Settings().ShowReqFields);
    m_ui->actShowPodcastProperties->setVisible(m_document->feed().FeedInfos().FeedType ==
                                               TFeedType::xtPodcast);
    m_ui->dpFeed->show();
    m_ui->MDIClient->setActiveSubWindow(m_documentWindow);
    documentTabs();
    // The focus shows from the first moment: the page's first field has it.
    editor->FocusCurrentPage();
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
    if (m_documentWindow) {
        m_closingDocument = true;
        QMdiSubWindow *window = m_documentWindow;
        m_documentWindow = nullptr;
        m_ui->MDIClient->removeSubWindow(window);
        delete window;
        m_closingDocument = false;
    }
    m_document->close();
    // The allocator keeps what a large feed freed for reuse; give it back to the system.
    castrel::ReleaseFreedMemory();
    m_ui->dpFeed->hide();
    ClearStatusBar();
    ActionListUpdate();
}

QString TfrmMain::documentCaption() const
{
    switch (m_document->origin()) {
    case Document::Origin::Remote:
        return QString::fromStdString(
            castrel::RemoteNameOf(m_document->remotePath().toStdString()));
    case Document::Origin::Local: {
        const QString fileName = QFileInfo(m_document->filePath()).fileName();
        return m_document->isOpen() && m_document->feed().Incomplete()
                   ? tr("%1 (unvollständig gelesen)").arg(fileName)
                   : fileName;
    }
    case Document::Origin::New:
        break;
    }
    // A feed read from the web is named by its address until it is saved.
    if (const QUrl url(m_document->address()); !url.isEmpty())
        return url.fileName().isEmpty() ? url.host() : url.fileName();
    return tr("Unbenannt");
}

void TfrmMain::setDocumentCaption()
{
    TfrmEditor *e = editor();
    if (!m_documentWindow || !e)
        return;
    // A changed document carries a "*", as in other desktop editors.
    const QString shown =
        documentCaption() + (m_document->isModified() ? QStringLiteral("*") : QString());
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
    if (!m_document->isModified()) {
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

bool TfrmMain::MayReplaceDocument()
{
    if (!hasDocument() || !m_document->isModified())
        return true;
    const MessageBox::Button answer = MessageBox::warning(
        this, tr("Möchten Sie die Änderungen speichern?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return SaveDocument();
    return answer == QMessageBox::No;
}

bool TfrmMain::NewFeed(TFeedType type)
{
    const int index = m_document->openNew(type);
    if (index < 0)
        return false;
    ApplyFeedTemplate(m_document->parser().Items(index), this);
    openDocumentWindow(index);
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
    const bool local = m_document->origin() != Document::Origin::Remote;
    if (local && !m_document->filePath().isEmpty())
        dialog.setDirectory(QFileInfo(m_document->filePath()).absolutePath());
    else if (!RecentFiles().isEmpty())
        dialog.setDirectory(QFileInfo(RecentFiles().constFirst()).absolutePath());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosen();
}

QString TfrmMain::ProposedSaveName(const QString &path, bool incomplete, const QString &address)
{
    if (path.isEmpty()) {
        // A feed read from the web: the name it has there.
        const QString name = QFileInfo(QUrl(address).path()).fileName();
        if (address.isEmpty())
            return {};
        return name.isEmpty() ? QStringLiteral("feed.xml") : name;
    }
    if (!incomplete)
        return path;
    // What was read of a broken file goes beside it, so that the file stays for a repair.
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QStringLiteral("xml") : file.suffix();
    return file.dir().filePath(file.completeBaseName() + tr("-repariert") + QLatin1Char('.') +
                               suffix);
}

QString TfrmMain::runSaveDialog(TFeedType *type)
{
    *type = documentFeedType();
    if (saveFileHook()) {
        if (saveTypeHook())
            *type = saveTypeHook()();
        return saveFileHook()();
    }
    QFileDialog dialog(this, tr("Aktuellen Feed speichern unter"));
    dialog.setObjectName(QStringLiteral("dlgSaveFeed"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    // The file type chooses the feed type: another one converts the feed before saving.
    const TFeedType types[] = {TFeedType::xtRSS20, TFeedType::xtPodcast, TFeedType::xtRSS092,
                               TFeedType::xtRSS091};
    QStringList filters;
    for (const TFeedType t : types)
        filters.append(tr("Feed im Format %1 (*.xml *.rss)")
                           .arg(QString::fromStdString(castrel::StrFeedType(t))));
    filters.append(tr("Alle Dateien (*)"));
    dialog.setNameFilters(filters);
    for (std::size_t i = 0; i < std::size(types); ++i)
        if (types[i] == *type)
            dialog.selectNameFilter(filters.at(qsizetype(i)));
    const QString proposed = ProposedSaveName(
        m_document->filePath(), m_document->feed().Incomplete() != nullptr, m_document->address());
    if (m_document->origin() == Document::Origin::Remote) {
        if (!RecentFiles().isEmpty())
            dialog.setDirectory(QFileInfo(RecentFiles().constFirst()).absolutePath());
        dialog.selectFile(QFileInfo(proposed).fileName());
    } else if (!proposed.isEmpty()) {
        dialog.selectFile(proposed);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // "Alle Dateien" keeps the feed's type.
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0 && chosen < qsizetype(std::size(types)))
        *type = types[chosen];
    return dialog.selectedFiles().constFirst();
}

void TfrmMain::actOpenExecute()
{
    // "Abbrechen" in the file dialog or a file that cannot be read leaves the document open.
    if (!MayReplaceDocument())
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
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    Document::ArchiveState archive = Document::ArchiveState::None;
    int index = -1;
    // Read beside the open document, which is closed only once the new one is there.
    castrel::FeedDocument loaded;
    try {
        index = loaded.open(Document::corePath(fullPath), &archive);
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
    if (!settleUncertainEncoding(fullPath, loaded, index, &archive))
        return false;
    if (hasDocument())
        closeDocument();
    m_document->adopt(std::move(loaded), index);
    if (archive == Document::ArchiveState::Unreadable) {
        MessageBox::warning(
            this,
            tr("Das Archiv \"%1\" ist kein lesbarer Feed und wird beim Speichern "
               "nicht verändert.")
                .arg(QDir::toNativeSeparators(Document::archivePathBeside(fullPath))),
            QMessageBox::Ok);
    }
    openDocumentWindow(index);
    if (remember)
        AddToRecentFiles(fullPath);
    tellAboutReading(m_document->parser().Items(index), fullPath);
    return true;
}

bool TfrmMain::OpenDownloadedFeed(const QByteArray &feedText, const QString &address)
{
    const BusyCursor busy;
    int index = -1;
    castrel::FeedDocument loaded;
    try {
        index = loaded.openDownloaded(
            std::string_view(feedText.constData(), std::size_t(feedText.size())),
            address.toStdString());
    } catch (const std::exception &error) {
        MessageBox::showError(this, error);
        return false;
    }
    if (index < 0) {
        MessageBox::critical(this, tr("Unbekannter Feed-Typ"), QMessageBox::Cancel);
        return false;
    }
    if (hasDocument())
        closeDocument();
    m_document->adopt(std::move(loaded), index);
    // Where it was read is where it lives, unless it says otherwise; only the formats that
    // write the feed's own address carry it.
    castrel::TFeed &feed = m_document->parser().Items(index).FeedInfos();
    if (feed.FeedURL.empty() &&
        (feed.FeedType == TFeedType::xtRSS20 || feed.FeedType == TFeedType::xtPodcast))
        feed.FeedURL = address.toStdString();
    // Not saved anywhere yet: Save asks for a file.
    openDocumentWindow(index);
    tellAboutReading(m_document->parser().Items(index), address);
    return true;
}

// A file that names no encoding and is no UTF-8 was read in the encoding the detector
// guessed; where it was unsure, the user chooses, seeing the titles, and the file is read
// again in that encoding. False when the user cancelled: nothing stays open then.
bool TfrmMain::settleUncertainEncoding(const QString &fullPath, castrel::FeedDocument &loaded,
                                       int &index, Document::ArchiveState *archive)
{
    const castrel::DetectedEncoding *detected = loaded.feed().DetectedFileEncoding();
    if (!detected || detected->sure)
        return true;
    QFile file(fullPath);
    if (!file.open(QIODevice::ReadOnly))
        return true; // read once already: the guess stays
    const QByteArray bytes = file.readAll();
    const QString chosen = EncodingChoiceDialog::ask(
        QDir::toNativeSeparators(fullPath), bytes.toStdString(), detected->candidates, this);
    if (chosen.isEmpty())
        return false;
    if (chosen.toStdString() == detected->name)
        return true;
    loaded.close();
    castrel::FeedReadOptions &options = loaded.parser().ReadOptions;
    options.encoding = chosen.toStdString();
    try {
        index = loaded.open(Document::corePath(fullPath), archive);
    } catch (const std::exception &error) {
        options.encoding.clear();
        MessageBox::showError(this, error);
        return false;
    }
    options.encoding.clear();
    return index >= 0;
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
    if (!feed.Repairs().empty()) {
        // One notice for one document, not modal: the list can stay open while the
        // feed is worked on.
        for (RepairNoticeDialog *old : findChildren<RepairNoticeDialog *>())
            old->close();
        auto *notice = new RepairNoticeDialog(shown, feed.Repairs(), this);
        notice->setAttribute(Qt::WA_DeleteOnClose);
        notice->show();
    }
    if (const castrel::IncompleteReading *incomplete = feed.Incomplete()) {
        const int count = feed.FeedItems().Count();
        QString text = tr("\"%1\" ist ab Zeile %2, Spalte %3 fehlerhaft und konnte nur bis dahin "
                          "gelesen werden (%4).")
                           .arg(shown)
                           .arg(incomplete->stop.line)
                           .arg(incomplete->stop.column)
                           .arg(TranslatedXmlStop(incomplete->stop));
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
    const castrel::IncompleteReading *incomplete = m_document->feed().Incomplete();
    const QFileInfo file(m_document->filePath());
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
    if (!m_document->feed().Incomplete())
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

bool TfrmMain::writeDocument(const QString &path, WriteMode mode)
{
    TfrmEditor *e = editor();
    if (!e)
        return false;
    e->WarnAboutInvalidEmailFields();
    try {
        const BusyCursor busy;
        const FileProgress progress(m_ui->dxStatusBar,
                                    tr("Speichere %1").arg(QFileInfo(path).fileName()));
        e->StoreFeedProperties();
        if (m_document->hasArchive())
            e->PrepareArchive();
        switch (mode) {
        case WriteMode::Copy:
            m_document->saveCopy(path);
            break;
        case WriteMode::Save:
            m_document->save();
            break;
        case WriteMode::SaveAs:
            m_document->saveAs(path);
            break;
        }
    } catch (const std::exception &error) {
        MessageBox::showError(this, error);
        return false;
    }
    return true;
}

bool TfrmMain::SaveDocument()
{
    if (!hasDocument())
        return false;
    const Document::Origin origin = m_document->origin();
    if (origin != Document::Origin::Remote &&
        (origin == Document::Origin::New || m_document->filePath().isEmpty()))
        return SaveDocumentAs();
    // A file read only up to its error is never overwritten with less without asking.
    bool savedAs = false;
    if (!mayOverwriteIncompleteFile(&savedAs))
        return savedAs;
    if (origin == Document::Origin::Remote)
        return SaveRemoteDocument(*this);
    if (!writeDocument(m_document->filePath(), WriteMode::Save))
        return false;
    AddToRecentFiles(m_document->filePath());
    return true;
}

bool TfrmMain::SaveDocumentAs()
{
    if (!hasDocument())
        return false;
    TFeedType type = TFeedType::xtUnknown;
    const QString chosen = runSaveDialog(&type);
    if (chosen.isEmpty())
        return false;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    // The broken file chosen again is overwritten only when the user says so.
    if (path == m_document->filePath() && m_document->feed().Incomplete() &&
        MessageBox::warning(
            this,
            incompleteLossText() + QLatin1Char('\n') + tr("Die Datei trotzdem überschreiben?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    // Another type is a type change first, told and asked as in "Feed-Typ ändern".
    if (type != documentFeedType() && !ChangeFeedType(type))
        return false;
    // The document takes the new name only once it was written there.
    if (!writeDocument(path, WriteMode::SaveAs))
        return false;
    AddToRecentFiles(path);
    return true;
}
