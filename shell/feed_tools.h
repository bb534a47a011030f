// The main window's feed tools: the link tag for publishing, the browser preview, the code
// and stylesheet preview, help, the product and reference pages and the external programs.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

/// What the feed tools need of the open document window. The main window fills these in
/// (they may capture the current TfrmEditor). The feed commands do nothing while
/// FeedParser holds no feed.
struct FeedDocumentAccess
{
    /// Copies the document window's controls into the model of FeedParser slot 0.
    std::function<void()> storeFeedProperties;
    /// Takes the controls into the model and writes the feed to the path. Must leave
    /// FeedFileName, FeedOrigin and the recent-files list alone. Errors are thrown
    /// (castrel::EFeedError or std::exception) and shown by the feed tools.
    std::function<void(const QString &path)> saveFeedToFile;
    /// What the title field editFeedTitle shows now (saved or not).
    std::function<QString()> feedTitleText;
};

/// One method per command; the main window connects its actions to them. Constructed
/// with the main window as parent widget, which also owns the boxes and dialogs shown.
class FeedTools : public QObject
{
    Q_OBJECT

public:
    explicit FeedTools(QWidget *mainWindow);
    ~FeedTools() override;

    void setDocumentAccess(FeedDocumentAccess access) { m_document = std::move(access); }
    const FeedDocumentAccess &documentAccess() const { return m_document; }

    /// actPublishFeed "Feed veröffentlichen": offers the link tag and copies it on Yes.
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
    /// The help's start page, or empty when none is installed.
    static QString helpFile();
    /// The product home page (a build option, CASTREL_HOMEPAGE_URL).
    static QString homepageUrl();

private:
    void openExternalProgram(const QString &path);
    bool documentOpen() const;
    /// The temporary folder, computed here when the main window has not done so.
    static QString tempDir();

    QWidget *m_mainWindow;
    FeedDocumentAccess m_document;
};
