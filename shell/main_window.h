// The main window: menus, tool bars, the "Feed-Verwaltung" panel, the status bar, the
// document area, and the document commands (new, open, save, close ...).
#pragma once

#include "base/field_place.h"
#include "model/feed_document.h"
#include "model/feed_model.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace castrel {
class TParser;
}
namespace Ui {
class TfrmMain;
}

class Document;
class QLabel;
class QTabBar;
class QMdiSubWindow;
class QMenu;
class TfrmEditor;
class FeedTools;
class FeedTypeMenu;
class CheckResultsDock;
class OnlineFeedCheck;
class TIamSystem;

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    /// The file named on the command line, opened at the first showing.
    void setCommandLineFile(const QString &path) { m_commandLineFile = path; }

    /// True when no feed document is open any more and the caller may go on.
    bool AskForSave();
    /// The save question before another document takes the place of this one; the
    /// document stays open until the other one is. True when the caller may go on.
    bool MayReplaceDocument();
    /// Opens a feed file as the document (a web address is read from the web); false when
    /// it could not be opened.
    bool OpenFeedFile(const QString &path);
    /// Opens a downloaded copy of a feed from a server: as OpenFeedFile, but the copy is
    /// not added to the recent files.
    bool OpenWorkingCopy(const QString &path);
    /// Opens a feed read from its web address as a new, unsaved document; the address
    /// becomes its own address when it names none. False when it could not be opened.
    bool OpenDownloadedFeed(const QByteArray &feedText, const QString &address);
    /// Writes the document and its archive to path without changing where it lives.
    bool WriteDocumentTo(const QString &path) { return writeDocument(path, WriteMode::Copy); }
    /// The open document (or the last one, closed): where it lives, whether it changed.
    Document &document() const { return *m_document; }
    /// Shows the document's caption (its name, with "*" while it has changes) and the
    /// status texts that go with it.
    void setDocumentCaption();
    /// A new feed of the type; false when none could be created.
    bool NewFeed(castrel::TFeedType type);
    /// Save; for a new feed Save As. False when cancelled or failed.
    bool SaveDocument();
    bool SaveDocumentAs();
    void AddToRecentFiles(const QString &path);
    void ClearRecentFiles();
    void ClearStatusBar();
    /// Enables and disables the commands for the current state.
    void ActionListUpdate();

    /// The open document window, or null.
    TfrmEditor *editor() const;
    /// "Online-Feed-Validierung": the check of the open document, unsaved changes included,
    /// in the dock "Prüfergebnis", or the external validator in the browser.
    void actValidateFeedExecute();
    /// The built-in check of the open document into the dock (and online when chosen there).
    void RunFeedCheck();
    CheckResultsDock *checkResultsDock() const { return m_checkDock; }
    OnlineFeedCheck *onlineFeedCheck() const { return m_onlineCheck; }
    bool hasDocument() const { return editor() != nullptr; }
    /// "Feed-Typ ändern": converts the open feed (and its archive) to another RSS type after
    /// telling what the target cannot carry. False when nothing was changed.
    bool ChangeFeedType(castrel::TFeedType target);
    /// The open feed's type, or xtUnknown without a document.
    castrel::TFeedType documentFeedType() const;

    /// F10: opens the first menu of the menu bar.
    void OpenMenuBar();
    /// F6 (step 1) and Shift+F6 (-1): the focus to the next area of the window: the
    /// document, the tabs of the open windows, the "Feed-Verwaltung" panel, the findings.
    void FocusNextArea(int step);

    void SetStatusText(int panel, const QString &text);
    QString statusText(int panel) const;
    void ShowHelpText(const QString &text);
    void HideHelpText();

    /// Test hooks for the file dialogs: return the chosen path or empty for cancel.
    static std::function<QString()> &openFileHook();
    static std::function<QString()> &saveFileHook();
    /// The file "Speichern unter" proposes: the document's own file; beside a file read
    /// only in part "<name>-repariert.<ext>", so that the broken file is kept; for a feed
    /// read from the web the name of its address.
    static QString ProposedSaveName(const QString &path, bool incomplete, const QString &address);
    /// With saveFileHook: the type chosen in the Save As dialog (unset: the feed's own).
    static std::function<castrel::TFeedType()> &saveTypeHook();

    /// Two recent-file paths name the same file (letter case counts except on Windows).
    static bool SamePath(const QString &a, const QString &b);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void FormShow();
    void connectActions();
    void setupNavigation();
    void setupStatusBar();
    void setupRecentMenus();
    void setupFeedCheck();
    void openExternalValidator();
    void showCheckFinding(const FieldPlace &place);
    /// The findings belong to the document: they go with it.
    void resetFeedCheck();
    void setupMenus();
    void setupKeyboard();
    /// The tab bar of the document area (made reachable from the keyboard), or null.
    QTabBar *documentTabs() const;
    QList<QWidget *> focusAreas() const;
    void setupFeedTypeMenu();
    void updateMnemonics();
    void rebuildRecentMenu(QMenu *menu);
    void newFeedCommand(castrel::TFeedType type);
    void actNewExecute();
    void actOpenExecute();
    void actAboutExecute();
    void actShowRequiredFieldsExecute(bool checked);
    void openDocumentWindow(int index);
    void closeDocument();
    /// The document's name as the caption shows it: its file's, its address's or "Unbenannt".
    QString documentCaption() const;
    bool openFeed(const QString &path, bool remember);
    /// Tells what the reading could not keep as it was: a malformed file read up to its
    /// error, a version saved as RSS 2.0.
    void tellAboutReading(const castrel::TParser &feed, const QString &path);
    /// Asks for the encoding of a file read in a guessed one; false when the user cancelled
    /// or reading again failed (nothing is opened then).
    bool settleUncertainEncoding(const QString &fullPath, castrel::FeedDocument &loaded, int &index,
                                 castrel::FeedDocument::ArchiveState *archive);
    /// Before a save over a file that was read only up to its error: false when the user
    /// chose Save As (done or cancelled there) or cancelled.
    bool mayOverwriteIncompleteFile(bool *savedAs);
    /// What a save over that file would lose.
    QString incompleteLossText() const;
    enum class WriteMode { Copy, Save, SaveAs };
    /// Writes feed and archive to path: a copy, over the document's file, or as its new file.
    bool writeDocument(const QString &path, WriteMode mode);
    QString runOpenDialog();
    /// The file chosen in "Speichern unter" and the type to save it in.
    QString runSaveDialog(castrel::TFeedType *type);

    std::unique_ptr<Ui::TfrmMain> m_ui;
    Document *m_document = nullptr;
    QLabel *m_status[4] = {};
    QMenu *m_recentToolMenu = nullptr;
    QPointer<QMdiSubWindow> m_documentWindow;
    FeedTools *m_feedTools = nullptr;
    CheckResultsDock *m_checkDock = nullptr;
    OnlineFeedCheck *m_onlineCheck = nullptr;
    QAction *m_actCheckAgain = nullptr;
    FeedTypeMenu *m_feedTypeMenu = nullptr;
    std::unique_ptr<TIamSystem> m_iam;
    QString m_commandLineFile;
    bool m_firstShow = true;
    bool m_closingDocument = false;
    // Copies each navigation button's text, icon and state from its action.
    std::vector<std::function<void()>> m_navigationSync;
};
