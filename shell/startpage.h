// The start page: a child window of the main window showing the welcome page that lies
// beside the program ("Iam/Welcome.html"). Its "action:" links run program commands and
// its "online:news" frame shows the news page of the info service.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QWebEngineUrlRequestJob;
namespace Ui {
class frmStartpage;
}

/// Where the start page's "online:" frames point. The address handler serves the whole web
/// profile, not one page, so the main window installs the info service's address here;
/// unset, the news frame shows the engine's error page.
struct StartPageCommands
{
    /// The address that replaces "online:news", given the content id "news".
    std::function<QString(const QString &contentId)> infoUrl;

    static StartPageCommands &instance();
};

/// Registers the "action" and "online" address schemes with the web engine. Must run
/// before the QApplication is created, or the page's special links never reach us.
void RegisterStartPageSchemes();

/// What a navigation of the start page comes down to.
enum class TStartPageNavigation { Navigate, OnlineHelp, CheckUpdates, Cancel };

class TfrmStartpage : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmStartpage(QWidget *parent = nullptr);
    ~TfrmStartpage() override;

    /// The main window's mark for windows that hold no feed document.
    static constexpr int Tag = -1;

    /// Loads the welcome page from beside the program; a missing file shows the engine's
    /// error page.
    void LoadWelcomePage();
    /// Program folder + "Iam/Welcome.html" (or the copy the language module names).
    static QString WelcomePagePath();

    /// The rule applied before each navigation: "action:" (exact letters, at the very start)
    /// cancels, and runs a command when the rest is exactly "onlinehelp" or "checkupdates".
    static TStartPageNavigation ClassifyNavigation(const QString &address);
    /// The address translation: exactly "online:news" becomes the info page address;
    /// anything else has no translation (empty answer).
    static QString TranslateAddress(const QString &address);

    /// Runs what the navigation rule asks for; answers whether the browser may go on.
    bool WelcomeBrowserBeforeNavigate2(const QString &address);

    QWidget *browser() const;

signals:
    /// "action:onlinehelp" and "action:checkupdates": the main window's commands run them.
    void onlineHelpRequested();
    void checkUpdatesRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::frmStartpage> m_ui;
    QString m_welcomePage;
};

/// Creates the start page as a maximized child window of area, without title-bar buttons,
/// kept maximized whenever it is activated, and loads the welcome page. The window deletes
/// itself when closed.
TfrmStartpage *ShowStartPage(QMdiArea *area);
/// The same for a main window without a document area: the page fills parent.
TfrmStartpage *ShowStartPage(QWidget *parent);
