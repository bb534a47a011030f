/*
 * Builds the main window from its form, wires the actions to their commands and keeps the panel,
 * the status bar and the enabled states in step with the open document. Commands that need a
 * document ask editor() or hasDocument(), which look through a QPointer at the one document
 * window, so they do nothing once it is gone. Signals of m_document refresh the caption, while
 * ActionListUpdate works out the enabled states whenever it is called. Feeds come in through the
 * first showing, a drop or the actions. A drop and the closing of the window both ask AskForSave
 * first.
 */
#include "main_window.h"

#include "ui_shell_main.h"

#include "about_dialog.h"
#include "base/app_info.h"
#include "base/browser.h"
#include "base/document.h"
#include "base/message_box.h"
#include "base/wheel_guard.h"
#include "editor/editor.h"
#include "model/feed_parser.h"
#include "settings/settings_dialog.h"
#include "settings/settings_store.h"

#include "address_documents.h"
#include "feed_tools.h"
#include "remote_documents.h"
#include "startpage.h"
#include "webinfo/iam_system.h"
#include "webinfo/language_module.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QToolTip>

#include <exception>

using castrel::TFeedType;

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent), m_ui(std::make_unique<Ui::TfrmMain>())
{
    InitBaseResources();
    InstallWheelGuard();
    m_ui->setupUi(this);
    setWindowTitle(AppInfo::title());

    m_document = new Document(this);
    connect(m_document, &Document::modifiedChanged, this, [this] { setDocumentCaption(); });
    connect(m_document, &Document::locationChanged, this, [this] { setDocumentCaption(); });
    // The handler holds this window's pointer, so the destructor has to take it off the parser
    // again.
    m_document->parser().OnStreamError = [this](const castrel::EFeedError &error) {
        MessageBox::showError(this, error);
    };
    Settings().ExternalFeedValidation = false;
    // File names are appended to this path without a separator, here and in the feed check, so it
    // has to end with one.
    TempDir() = GetTempDirectory();
    setAcceptDrops(true);

    m_iam = std::make_unique<TIamSystem>(QString::fromLatin1(TIamSystem::CastrelProductId),
                                         AppInfo::version(), TIamSystem::InterfaceLanguage());
    m_feedTools = new FeedTools(this);
    connect(m_feedTools, &FeedTools::settingsPageRequested, this,
            [this](const QString &page) { ShowSettingsDialog(this, page); });
    // The engine may still ask for the news address after this window is gone (its pages
    // load on their own time), so the answer must not reach into a destroyed window.
    StartPageCommands::instance().infoUrl = [self = QPointer<TfrmMain>(this)](const QString &id) {
        return self && self->m_iam ? self->m_iam->GetInfoUrl(id) : QString();
    };

    // The order counts: setupFeedCheck creates m_actCheckAgain and the findings dock, and
    // ActionListUpdate below uses that action without a null test. setupStatusBar has to run
    // before anything writes to a status panel.
    connectActions();
    setupFeedCheck();
    setupNavigation();
    setupStatusBar();
    setupRecentMenus();
    setupMenus();
    setupKeyboard();
    // The language chosen in the settings lives with the language overrides.
    Settings().InterfaceLanguage = InterfaceLanguageChoice();
    connect(&SettingsEvents::instance(), &SettingsEvents::languageChosen, this,
            [](const QString &language) { ChooseInterfaceLanguage(language); });
    connect(&SettingsEvents::instance(), &SettingsEvents::applied, this, [this] {
        // Without the blocker setChecked would emit toggled and run actShowRequiredFieldsExecute,
        // which would write back the setting just read and mark the editor's fields again.
        const QSignalBlocker block(m_ui->actShowRequiredFields);
        m_ui->actShowRequiredFields->setChecked(Settings().ShowReqFields);
    });
    m_ui->MDIClient->setActivationOrder(QMdiArea::CreationOrder);
    m_ui->dpFeed->hide();
    ActionListUpdate();
    resize(980, 720);
}

TfrmMain::~TfrmMain()
{
    // The document window goes first, while m_ui, m_document and the status labels still exist.
    // Left to Qt it would be deleted as a child after this destructor, when the members held by
    // unique_ptr are already gone.
    if (m_documentWindow) {
        m_closingDocument = true;
        delete m_documentWindow.data();
    }
    m_document->close();
    // The document is a child object and outlives this destructor's body, and its parser with it.
    // An error reported after this point would otherwise call into a half-destroyed window.
    m_document->parser().OnStreamError = nullptr;
    // With an empty path the names below would be relative and would delete files in the working
    // directory.
    if (!TempDir().isEmpty()) {
        QFile::remove(TempDir() + QStringLiteral("tolvo_feedpreview.xml"));
        QFile::remove(TempDir() + QStringLiteral("feedvalidator.htm"));
    }
}

void TfrmMain::connectActions()
{
    Ui::TfrmMain &ui = *m_ui;
    connect(ui.actNew, &QAction::triggered, this, &TfrmMain::actNewExecute);
    connect(ui.actNewRSS20, &QAction::triggered, this,
            [this] { newFeedCommand(TFeedType::xtRSS20); });
    connect(ui.actNewRSS091, &QAction::triggered, this,
            [this] { newFeedCommand(TFeedType::xtRSS091); });
    connect(ui.actNewRSS092, &QAction::triggered, this,
            [this] { newFeedCommand(TFeedType::xtRSS092); });
    connect(ui.actNewPodcast, &QAction::triggered, this,
            [this] { newFeedCommand(TFeedType::xtPodcast); });
    connect(ui.actOpen, &QAction::triggered, this, &TfrmMain::actOpenExecute);
    connect(ui.actClearMruFiles, &QAction::triggered, this, &TfrmMain::ClearRecentFiles);
    connect(ui.actSave, &QAction::triggered, this, [this] {
        if (hasDocument())
            SaveDocument();
    });
    connect(ui.actSaveAs, &QAction::triggered, this, [this] {
        if (hasDocument())
            SaveDocumentAs();
    });
    // AskForSave closes the document itself when the user agrees, so its result is not needed
    // here.
    connect(ui.actClose, &QAction::triggered, this, [this] { AskForSave(); });
    connect(ui.actSaveToFTP, &QAction::triggered, this, [this] {
        if (hasDocument())
            SaveDocumentToFtp(*this);
    });
    connect(ui.actOpenFromFTP, &QAction::triggered, this, [this] { OpenDocumentFromFtp(*this); });
    connect(ui.actOpenFromAddress, &QAction::triggered, this,
            [this] { OpenDocumentFromAddress(*this); });
    connect(ui.actExit, &QAction::triggered, this, &QWidget::close);
    connect(ui.actImportFromSheet, &QAction::triggered, this, [this] {
        // The editor is looked up when the action is triggered, not when it is connected, because
        // document windows come and go during the run.
        if (TfrmEditor *e = editor()) {
            // Entries come in into the feed, never into the archive.
            e->ShowCurrentEntries();
            e->ImportFromSheet();
        }
    });
    connect(ui.actExportToSheet, &QAction::triggered, this, [this] {
        if (TfrmEditor *e = editor()) {
            e->ShowPage(TEditorPage::dpCurrentNews);
            e->ExportToSheet();
        }
    });

    // A page chosen in the panel or the menu takes the focus to its first field, so that
    // the keyboard goes on where the eye goes.
    connect(ui.actShowCurrentNews, &QAction::triggered, this, [this] {
        if (TfrmEditor *e = editor()) {
            e->ShowCurrentEntries();
            e->FocusCurrentPage();
        }
    });
    connect(ui.actShowArchive, &QAction::triggered, this, [this] {
        if (TfrmEditor *e = editor())
            e->ShowArchivedEntries();
    });
    // Makes the handler for one page. The inner lambda copies this and p, so it stays valid after
    // the local variable page has gone.
    auto page = [this](TEditorPage p) {
        return [this, p] {
            if (TfrmEditor *e = editor()) {
                e->ShowPage(p);
                e->FocusCurrentPage();
            }
        };
    };
    connect(ui.actShowFeedProperties, &QAction::triggered, this,
            page(TEditorPage::dpFeedProperties));
    connect(ui.actShowFeedLogoProperties, &QAction::triggered, this, page(TEditorPage::dpFeedLogo));
    connect(ui.actShowFeedOptions, &QAction::triggered, this, page(TEditorPage::dpFeedOptions));
    connect(ui.actShowPodcastProperties, &QAction::triggered, this,
            page(TEditorPage::dpPodcastProperties));
    // toggled also fires when code changes the check mark, unlike triggered; code that only
    // mirrors the setting has to block the signal.
    connect(ui.actShowRequiredFields, &QAction::toggled, this,
            &TfrmMain::actShowRequiredFieldsExecute);
    connect(ui.actSettings, &QAction::triggered, this,
            [this] { ShowSettingsDialog(this, QStringLiteral("tsGeneral")); });
    connect(ui.actAbout, &QAction::triggered, this, &TfrmMain::actAboutExecute);
    connect(ui.actPublishFeed, &QAction::triggered, this, [this] {
        if (hasDocument())
            m_feedTools->publishFeed();
    });
    connect(ui.actBrowserPreview, &QAction::triggered, this, [this] {
        if (hasDocument())
            m_feedTools->browserPreview();
    });
    connect(ui.actShowCodePreview, &QAction::triggered, this, [this] {
        if (hasDocument())
            m_feedTools->showCodePreview(false);
    });
    connect(ui.actShowStyleSheetPreview, &QAction::triggered, this, [this] {
        if (hasDocument())
            m_feedTools->showCodePreview(true);
    });
    connect(ui.ActOnlinehelp, &QAction::triggered, m_feedTools, &FeedTools::onlineHelp);
    connect(ui.actProductHomepage, &QAction::triggered, m_feedTools, &FeedTools::productHomepage);
    connect(ui.actReference, &QAction::triggered, m_feedTools, &FeedTools::reference);
    connect(ui.actOpenExtPlayer, &QAction::triggered, m_feedTools, &FeedTools::openExtPlayer);
    connect(ui.actOpenExtRecorder, &QAction::triggered, m_feedTools, &FeedTools::openExtRecorder);
    connect(ui.actOnlineUpdate, &QAction::triggered, this,
            [this] { m_iam->CheckForUpdates(this); });
}

void TfrmMain::setupNavigation()
{
    Ui::TfrmMain &ui = *m_ui;
    // The texts are kept as untranslated literals: QT_TR_NOOP only marks them for the translation
    // files, and tr() looks them up each time a button is synchronised.
    struct Item
    {
        QToolButton *button;
        QAction *action;
        const char *text;
    };
    // The buttons' own texts differ from their actions' texts in places.
    const Item items[] = {
        {ui.nbiCurrentNews, ui.actShowCurrentNews, QT_TR_NOOP("Aktuelle Einträge")},
        {ui.nbiArchive, ui.actShowArchive, QT_TR_NOOP("Archivierte Einträge")},
        {ui.nbiFeedProperties, ui.actShowFeedProperties, QT_TR_NOOP("Feed-Eigenschaften")},
        {ui.nbiFeedLogo, ui.actShowFeedLogoProperties, QT_TR_NOOP("Logo-Eigenschaften")},
        {ui.nbiFeedOptions, ui.actShowFeedOptions, QT_TR_NOOP("Optionale Eigenschaften")},
        {ui.nbiPodcastProperties, ui.actShowPodcastProperties, QT_TR_NOOP("Podcast-Eigenschaften")},
    };
    for (const Item &item : items) {
        QToolButton *button = item.button;
        QAction *action = item.action;
        const char *text = item.text;
        // Copies the action's state to its button, but the text from the table. It captures plain
        // pointers by value, so the copy stored in m_navigationSync works after this method has
        // returned.
        auto sync = [button, action, text] {
            button->setText(tr(text));
            button->setIcon(action->icon());
            button->setEnabled(action->isEnabled());
            button->setVisible(action->isVisible());
        };
        // Needed once by hand, since changed reports only later changes. The stored copy serves
        // changeEvent, because a new language must reach the button even when its action did not
        // change.
        sync();
        m_navigationSync.push_back(sync);
        // The button is the context object, so the connection ends with it.
        connect(action, &QAction::changed, button, sync);
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
    }
    const std::pair<QToolButton *, QWidget *> groups[] = {
        {ui.nbgFeedItemsHeader, ui.nbgFeedItems},
        {ui.nbgFeedOptionsHeader, ui.nbgFeedOptions},
        {ui.nbgHelpHeader, ui.nbgHelp},
    };
    for (const auto &[header, body] : groups) {
        // Plain copies for the lambda: structured bindings cannot be captured before C++20.
        QToolButton *h = header;
        QWidget *b = body;
        // The header's check mark is the one switch for folding: ShowHelpText and HideHelpText
        // only set it and leave the body and the arrow to this handler.
        connect(h, &QToolButton::toggled, b, [h, b](bool on) {
            b->setVisible(on);
            h->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
        });
    }
    ui.nbgHelpHeader->setChecked(false);
    // The panel keeps its width whatever the help says: a long text wraps instead of
    // widening the panel, which would slide the document's form under the pointer.
    QSizePolicy helpPolicy = ui.lblHelp->sizePolicy();
    helpPolicy.setHorizontalPolicy(QSizePolicy::Ignored);
    ui.lblHelp->setSizePolicy(helpPolicy);
    // In the colours of info tips; style sheets know no palette role for them.
    const QPalette tips = QToolTip::palette();
    ui.lblHelp->setStyleSheet(
        QStringLiteral("QLabel#lblHelp { background-color: %1; color: %2; padding: 8px; "
                       "border: 1px solid palette(mid); }")
            .arg(tips.color(QPalette::ToolTipBase).name(),
                 tips.color(QPalette::ToolTipText).name()));
}

void TfrmMain::setupStatusBar()
{
    // Widths as wide as the German texts need, the last panel takes the rest.
    const int widths[] = {50, 130, 110, 0};
    // Panels 0 to 2 get a minimum width and stretch 0; panel 3 has width 0, so it gets no minimum
    // and stretch 1 and takes the remaining space. The index is the panel number used by
    // SetStatusText.
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("dxStatusBarPanel%1").arg(i));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        if (widths[i] > 0)
            label->setMinimumWidth(widths[i]);
        m_ui->dxStatusBar->addWidget(label, widths[i] > 0 ? 0 : 1);
        m_status[i] = label;
    }
}

TfrmEditor *TfrmMain::editor() const
{
    // Null in two cases: the window was destroyed, which clears the QPointer, or its widget is not
    // a TfrmEditor. hasDocument() rests on this result.
    return m_documentWindow ? qobject_cast<TfrmEditor *>(m_documentWindow->widget()) : nullptr;
}

void TfrmMain::SetStatusText(int panel, const QString &text)
{
    // Panels run from 0 to 3; any other number is ignored here and gives an empty text in
    // statusText.
    if (panel >= 0 && panel < 4)
        m_status[panel]->setText(text);
}

QString TfrmMain::statusText(int panel) const
{
    return panel >= 0 && panel < 4 ? m_status[panel]->text() : QString();
}

void TfrmMain::ClearStatusBar()
{
    for (QLabel *label : m_status)
        label->clear();
}

void TfrmMain::ShowHelpText(const QString &text)
{
    m_ui->lblHelp->setText(text);
    // Unfolds the help group through the toggled handler from setupNavigation; if it is open
    // already, only the text changes.
    m_ui->nbgHelpHeader->setChecked(true);
}

void TfrmMain::HideHelpText()
{
    m_ui->lblHelp->clear();
    m_ui->nbgHelpHeader->setChecked(false);
}

bool TfrmMain::event(QEvent *event)
{
    // Hints go into the fourth panel instead of covering the whole status bar.
    if (event->type() == QEvent::StatusTip) {
        // This panel is shared with SetStatusText(3, ...): a tip replaces the message standing
        // there, and the empty tip sent when the pointer leaves clears it.
        m_status[3]->setText(static_cast<QStatusTipEvent *>(event)->tip());
        // Returning true ends the event here; passed on, QMainWindow would show the tip as a
        // temporary message over the panels.
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Covers only what the form created. Texts set in code, such as that of m_actCheckAgain,
        // follow by hand, and they come after this call so that the form's texts cannot overwrite
        // them.
        m_ui->retranslateUi(this);
        if (m_actCheckAgain)
            m_actCheckAgain->setText(tr("Erneut prüfen"));
        for (const auto &sync : m_navigationSync)
            sync();
        rebuildRecentMenu(m_ui->miRecentFiles);
        rebuildRecentMenu(m_recentToolMenu);
        updateMnemonics();
        // The event can arrive while the constructor is still running, before m_iam exists; the
        // constructor passes the language itself.
        if (m_iam)
            m_iam->Language = TIamSystem::InterfaceLanguage();
        // The caption may hold a text of the program ("Unbenannt", "unvollständig gelesen").
        setDocumentCaption();
    }
    QMainWindow::changeEvent(event);
}

void TfrmMain::ActionListUpdate()
{
    Ui::TfrmMain &ui = *m_ui;
    // One look at the document decides all states below, so this has to be called after each
    // opening and closing.
    const bool open = hasDocument();
    for (QAction *action :
         {ui.actClose, ui.actSave, ui.actSaveAs, ui.actShowCodePreview, ui.actShowStyleSheetPreview,
          ui.actBrowserPreview, ui.actPublishFeed, ui.actValidateFeed, ui.actOnlineValidation,
          ui.actImportFromSheet, ui.actExportToSheet, m_actCheckAgain})
        action->setEnabled(open);
    ui.actSaveToFTP->setEnabled(open);
    // Fetching a feed from a server needs no open document, so this stays enabled when its upload
    // counterpart does not.
    ui.actOpenFromFTP->setEnabled(true);
    ui.actShowArchive->setEnabled(open);
    ui.mnuFeed->menuAction()->setVisible(open);
    // Findings point to fields of the document, so without one a running online check is cancelled
    // and the dock is emptied and hidden.
    if (!open)
        resetFeedCheck();
    ui.dpFeed->toggleViewAction()->setEnabled(open);
}

void TfrmMain::actShowRequiredFieldsExecute(bool checked)
{
    // With no window in the document area the change is not stored. With a window that is no feed
    // editor it is stored, but there is nothing to mark.
    if (m_ui->MDIClient->subWindowList().isEmpty())
        return;
    Settings().ShowReqFields = checked;
    if (TfrmEditor *e = editor())
        e->MarkRequiredFields(checked);
}

void TfrmMain::actAboutExecute()
{
    AboutDialog about(this);
    about.exec();
}

// --- start, drop, close

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_firstShow) {
        // Show events come again, for instance after the window was minimised. The flag falls
        // before FormShow, because opening a file can show dialogs, and a show event during them
        // must not start it a second time.
        m_firstShow = false;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    // A file from the command line takes the place of the start page, even when it cannot be
    // opened.
    if (!m_commandLineFile.isEmpty()) {
        OpenFeedFile(m_commandLineFile);
        return;
    }
    if (Settings().ShowWelcomeDialog) {
        TfrmStartpage *page = ShowStartPage(m_ui->MDIClient);
        // The page's links trigger the menu actions, so they run the same commands and obey the
        // same enabled states.
        connect(page, &TfrmStartpage::onlineHelpRequested, m_ui->ActOnlinehelp, &QAction::trigger);
        connect(page, &TfrmStartpage::checkUpdatesRequested, m_ui->actOnlineUpdate,
                &QAction::trigger);
    }
}

void TfrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        // One local file among the URLs is enough. A drag with only web addresses is not accepted,
        // so no drop follows.
        for (const QUrl &url : event->mimeData()->urls()) {
            if (url.isLocalFile()) {
                event->acceptProposedAction();
                return;
            }
        }
    }
}

void TfrmMain::dropEvent(QDropEvent *event)
{
    QString path;
    // Takes the first local file and ignores the rest: of a web link, a.xml and b.xml it opens
    // a.xml.
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            path = url.toLocalFile();
            break;
        }
    }
    event->acceptProposedAction();
    if (path.isEmpty())
        return;
    // The old document is closed before the new file is read, and a cancelled question leaves it
    // open and the dropped file unread.
    if (AskForSave())
        OpenFeedFile(path);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Without a document nothing can object, so the window may close.
    bool mayClose = true;
    if (hasDocument()) {
        mayClose = AskForSave();
        try {
            SaveSettings();
        } catch (const std::exception &error) {
            // Settings that cannot be written are reported but do not keep the window open;
            // mayClose stays as the save question left it.
            MessageBox::showError(this, error);
        }
    }
    if (m_iam && !m_iam->EndRun())
        MessageBox::showError(this, m_iam->SaveError());
    // Only the answer to the save question counts here. Ignoring the event keeps the window open,
    // with its document.
    if (mayClose)
        event->accept();
    else
        event->ignore();
}
