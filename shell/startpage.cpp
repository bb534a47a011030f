#include "startpage.h"

#include "base/app_paths.h"

#include "ui_shell_startpage.h"

#include <QEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace {

const QByteArray ActionScheme = QByteArrayLiteral("action");
const QByteArray OnlineScheme = QByteArrayLiteral("online");
const QString ActionPrefix = QStringLiteral("action:");
const QString NewsAddress = QStringLiteral("online:news");

// Answers the loads of the two schemes. "action:" addresses are cancelled before they get
// here; one that arrives anyway (say, as an image source) fails quietly. "online:" is the
// address translation: the news address is redirected to the info page, anything else
// fails and the engine shows its error content.
class TStartPageSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QString translated = TfrmStartpage::TranslateAddress(job->requestUrl().toString());
        if (translated.isEmpty()) {
            job->fail(job->requestUrl().scheme() == QLatin1String(ActionScheme)
                          ? QWebEngineUrlRequestJob::RequestDenied
                          : QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->redirect(QUrl(translated));
    }
};

void installSchemeHandlers(QWebEngineProfile *profile)
{
    for (const QByteArray &scheme : {ActionScheme, OnlineScheme}) {
        if (!profile->urlSchemeHandler(scheme))
            profile->installUrlSchemeHandler(scheme, new TStartPageSchemeHandler(profile));
    }
}

class TWelcomePage : public QWebEnginePage
{
public:
    TWelcomePage(QWebEngineProfile *profile, TfrmStartpage *form)
        : QWebEnginePage(profile, form), m_form(form)
    {
        // The news frame of a local page comes from the web.
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        return m_form->WelcomeBrowserBeforeNavigate2(url.toString());
    }

private:
    TfrmStartpage *m_form;
};

} // namespace

StartPageCommands &StartPageCommands::instance()
{
    static StartPageCommands commands;
    return commands;
}

void RegisterStartPageSchemes()
{
    for (const QByteArray &name : {ActionScheme, OnlineScheme}) {
        if (QWebEngineUrlScheme::schemeByName(name).name() == name)
            continue;
        QWebEngineUrlScheme scheme(name);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
}

TfrmStartpage::TfrmStartpage(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::frmStartpage>())
{
    m_ui->setupUi(this);
    setProperty("tag", Tag);
    setAttribute(Qt::WA_DeleteOnClose);
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    installSchemeHandlers(profile);
    m_ui->WelcomeBrowser->setPage(new TWelcomePage(profile, this));
    // No context menu at all, also not the engine's own.
    m_ui->WelcomeBrowser->setContextMenuPolicy(Qt::NoContextMenu);
}

TfrmStartpage::~TfrmStartpage() = default;

QWidget *TfrmStartpage::browser() const
{
    return m_ui->WelcomeBrowser;
}

QString TfrmStartpage::WelcomePagePath()
{
    const QString folder = AppDataDir() + QLatin1Char('/');
    //: The welcome page beside the program; a language module names its own copy of the page.
    const QString page = folder + tr("Iam/Welcome.html");
    if (QFileInfo::exists(page))
        return page;
    return folder + QStringLiteral("Iam/Welcome.html");
}

void TfrmStartpage::LoadWelcomePage()
{
    m_welcomePage = WelcomePagePath();
    m_ui->WelcomeBrowser->load(QUrl::fromLocalFile(m_welcomePage));
}

TStartPageNavigation TfrmStartpage::ClassifyNavigation(const QString &address)
{
    if (!address.startsWith(ActionPrefix, Qt::CaseSensitive))
        return TStartPageNavigation::Navigate;
    const QString command = address.mid(ActionPrefix.size());
    if (command == QLatin1String("onlinehelp"))
        return TStartPageNavigation::OnlineHelp;
    if (command == QLatin1String("checkupdates"))
        return TStartPageNavigation::CheckUpdates;
    return TStartPageNavigation::Cancel;
}

QString TfrmStartpage::TranslateAddress(const QString &address)
{
    const auto &commands = StartPageCommands::instance();
    if (address != NewsAddress || !commands.infoUrl)
        return {};
    // The info page address goes out as the browser would send a typed address.
    return QUrl::fromUserInput(commands.infoUrl(QStringLiteral("news")))
        .toString(QUrl::FullyEncoded);
}

bool TfrmStartpage::WelcomeBrowserBeforeNavigate2(const QString &address)
{
    switch (ClassifyNavigation(address)) {
    case TStartPageNavigation::Navigate:
        return true;
    case TStartPageNavigation::OnlineHelp:
        QTimer::singleShot(0, this, &TfrmStartpage::onlineHelpRequested);
        return false;
    case TStartPageNavigation::CheckUpdates:
        QTimer::singleShot(0, this, &TfrmStartpage::checkUpdatesRequested);
        return false;
    case TStartPageNavigation::Cancel:
        break;
    }
    return false;
}

void TfrmStartpage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The welcome page has a copy per language; show the one of the new language.
        if (!m_welcomePage.isEmpty() && WelcomePagePath() != m_welcomePage)
            LoadWelcomePage();
    }
    QWidget::changeEvent(event);
}

TfrmStartpage *ShowStartPage(QMdiArea *area)
{
    auto *form = new TfrmStartpage;
    // A child window without title-bar buttons or system menu.
    QMdiSubWindow *window =
        area->addSubWindow(form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    window->setSystemMenu(nullptr);
    window->setProperty("tag", TfrmStartpage::Tag);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(form->windowTitle());
    QObject::connect(window, &QMdiSubWindow::aboutToActivate, window, [window] {
        QTimer::singleShot(0, window, [window] {
            // Only while it is still the active window: maximizing activates it, which
            // would put it back in front of a document opened meanwhile.
            QMdiArea *owner = window->mdiArea();
            if (owner && owner->activeSubWindow() == window && !window->isMaximized())
                window->showMaximized();
        });
    });
    window->showMaximized();
    form->LoadWelcomePage();
    return form;
}

TfrmStartpage *ShowStartPage(QWidget *parent)
{
    if (auto *area = qobject_cast<QMdiArea *>(parent))
        return ShowStartPage(area);
    auto *form = new TfrmStartpage(parent);
    if (parent) {
        if (!parent->layout())
            new QVBoxLayout(parent);
        parent->layout()->addWidget(form);
    }
    form->show();
    form->LoadWelcomePage();
    return form;
}
