// The main window's feed tools: the link tag for publishing, the browser preview, the code
// and stylesheet preview, help, the product and reference pages and the external programs.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class TfrmEditor;
class PublishFeedDialog;

/// One method per command; the main window connects its actions to them. Constructed
/// with the main window as parent widget, which also owns the boxes and dialogs shown.
class FeedTools : public QObject
{
    Q_OBJECT

public:
    explicit FeedTools(QWidget *mainWindow);
    ~FeedTools() override;

    /// The open document window, or null. The feed commands do nothing without one, or
    /// while its document holds no feed.
    void setEditor(TfrmEditor *editor);

    /// actPublishFeed "Feed veröffentlichen": the link tag (with the feed's address when it
    /// has one) and the podcast directories' submission pages.
    void publishFeed();
    /// actBrowserPreview "Browser-Vorschau" (F12).
    void browserPreview();
    /// actShowCodePreview "Code-Ansicht (XML)" (false) and actShowStyleSheetPreview
    /// "StyleSheet-Vorschau" (true): the preview dialog, opened on the named page.
    void showCodePreview(bool stylesheetPage);
    /// ActOnlinehelp "Hilfe" (F1): the German help beside the program, via the desktop.
    void onlineHelp();
    /// actProductHomepage "Castrel Homepage".
    void productHomepage();
    /// actReference "RSS Advisory Board (RSS-Spezifikationen)".
    void reference();
    /// actOpenExtPlayer "Medienplayer" and actOpenExtRecorder "Aufnahmeprogramm".
    void openExtPlayer();
    void openExtRecorder();

    /// The tag that embeds the feed in a web page; title and file name are escaped for
    /// an HTML attribute.
    static QString linkTag(const QString &title, const QString &fileName);
    /// Test hook: runs the publish dialog instead of exec().
    static std::function<void(PublishFeedDialog &)> &publishDialogHook();
    /// The help's start page, or empty when none is installed.
    static QString helpFile();
    /// The product home page (a build option, CASTREL_HOMEPAGE_URL).
    static QString homepageUrl();

signals:
    /// An external program is not set up yet: the settings are to open on this page.
    void settingsPageRequested(const QString &pageName);

private:
    void openExternalProgram(const QString &path);
    bool documentOpen() const;
    /// The feed's own address as its field shows it, or empty when it has none.
    QString feedAddressText() const;
    /// The temporary folder, computed here when the main window has not done so.
    static QString tempDir();

    QWidget *m_mainWindow;
    QPointer<TfrmEditor> m_editor;
};
