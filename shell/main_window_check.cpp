// The main window's feed check: "Online-Feed-Validierung" runs the built-in check on the
// open document (unsaved changes included) into the dock "Prüfergebnis", or opens the
// external validator; the dock takes the user to each finding's field.
#include "main_window.h"

#include "ui_shell_main.h"

#include "base/browser.h"
#include "base/busy_cursor.h"
#include "base/document.h"
#include "base/message_box.h"
#include "check/feed_check.h"
#include "check/online_check.h"
#include "editor/editor.h"
#include "model/feed_parser.h"
#include "settings/settings_store.h"

#include "check_results_dock.h"
#include "online_feed_check.h"

#include <QAction>
#include <QFile>
#include <QTreeWidget>
#include <QUrl>

#include <exception>

using castrel::CheckProfile;
using castrel::CheckProfiles;

namespace {

// The profiles chosen in the settings that apply to the feed: Apple Podcasts and the
// Podcast Index read podcasts only.
CheckProfiles chosenProfiles(castrel::TFeedType type)
{
    const TSettings &s = Settings();
    CheckProfiles profiles;
    profiles.set(static_cast<std::size_t>(CheckProfile::Rss), s.CheckProfileRss);
    if (type == castrel::TFeedType::xtPodcast) {
        profiles.set(static_cast<std::size_t>(CheckProfile::Apple), s.CheckProfileApple);
        profiles.set(static_cast<std::size_t>(CheckProfile::PodcastIndex),
                     s.CheckProfilePodcastIndex);
    }
    return profiles;
}

QString htmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

void TfrmMain::setupFeedCheck()
{
    m_checkDock = new CheckResultsDock(this);
    m_checkDock->setObjectName(QStringLiteral("dpCheckResults"));
    // The panel on the left or right keeps its full height beside the findings, so that
    // its help is not cut off while they show.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, m_checkDock);
    m_checkDock->hide();
    m_checkDock->installEventFilter(this);
    m_onlineCheck = new OnlineFeedCheck(this);

    // "Feed prüfen" (F7) checks the feed and, after an edit, checks it again.
    m_actCheckAgain = new QAction(tr("Erneut prüfen"), this);
    m_actCheckAgain->setObjectName(QStringLiteral("actCheckAgain"));
    addAction(m_actCheckAgain);

    connect(m_ui->actValidateFeed, &QAction::triggered, this, &TfrmMain::actValidateFeedExecute);
    connect(m_ui->actOnlineValidation, &QAction::triggered, this, [this] {
        if (hasDocument())
            openExternalValidator();
    });
    connect(m_actCheckAgain, &QAction::triggered, this, [this] {
        if (hasDocument())
            RunFeedCheck();
    });
    connect(m_checkDock, &CheckResultsDock::recheckRequested, this, [this] {
        if (hasDocument())
            RunFeedCheck();
    });
    connect(m_checkDock, &CheckResultsDock::cancelRequested, m_onlineCheck,
            &OnlineFeedCheck::Cancel);
    connect(m_checkDock, &CheckResultsDock::findingActivated, this, &TfrmMain::showCheckFinding);
    connect(m_onlineCheck, &OnlineFeedCheck::progress, m_checkDock,
            [this](int done, int total) { m_checkDock->SetOnlineProgress(true, done, total); });
    connect(m_onlineCheck, &OnlineFeedCheck::finished, m_checkDock, [this](bool) {
        m_checkDock->AddFindings(m_onlineCheck->findings());
        m_checkDock->SetOnlineProgress(false);
    });
}

void TfrmMain::actValidateFeedExecute()
{
    // The W3C validator has a command of its own: "Feed prüfen" always checks here.
    if (hasDocument())
        RunFeedCheck();
}

void TfrmMain::RunFeedCheck()
{
    TfrmEditor *e = editor();
    if (!e)
        return;
    if (m_onlineCheck->IsRunning())
        m_onlineCheck->Cancel();
    e->StoreFeedProperties();
    const castrel::TParser &parser = m_document->feed();
    const castrel::FeedCheckInput input = castrel::CheckInputOf(parser);
    const CheckProfiles profiles = chosenProfiles(input.type);
    if (profiles.none()) {
        MessageBox::information(this, tr("In den Einstellungen ist keine Prüfung gewählt, die "
                                         "für diesen Feed gilt: Wählen Sie dort mindestens RSS."));
        return;
    }
    {
        const BusyCursor busy;
        m_checkDock->ShowFindings(castrel::CheckFeed(input, profiles));
    }
    m_checkDock->show();
    m_checkDock->raise();
    if (m_checkDock->OnlineChecked())
        m_onlineCheck->Start(castrel::PlanOnlineProbes(input, profiles, castrel::OnlineLimits()));
}

void TfrmMain::resetFeedCheck()
{
    if (!m_checkDock)
        return;
    if (m_onlineCheck->IsRunning())
        m_onlineCheck->Cancel();
    m_checkDock->Clear();
    m_checkDock->hide();
}

void TfrmMain::showCheckFinding(const FieldPlace &place)
{
    if (TfrmEditor *e = editor())
        e->ShowField(place);
}

void TfrmMain::openExternalValidator()
{
    TfrmEditor *e = editor();
    if (!e)
        return;
    const QUrl validator(Settings().ValidatorURL.trimmed());
    const QString scheme = validator.scheme().toLower();
    if (!validator.isValid() || validator.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        MessageBox::showError(this, tr("Die Validator-URL „%1“ ist keine http- oder "
                                       "https-Adresse: Ändern Sie sie in den Einstellungen.")
                                        .arg(Settings().ValidatorURL));
        return;
    }
    e->StoreFeedProperties();
    castrel::TParser &parser = m_document->feed();
    const QString feedUrl = QString::fromStdString(parser.FeedInfos().FeedURL).trimmed();
    if (!feedUrl.isEmpty()) {
        // The feed's own address as the validator's "url" parameter, encoded whole.
        QUrl target = validator;
        QString query = validator.query(QUrl::FullyEncoded);
        if (!query.isEmpty())
            query += QLatin1Char('&');
        query += QStringLiteral("url=") + QString::fromLatin1(QUrl::toPercentEncoding(feedUrl));
        target.setQuery(query, QUrl::StrictMode);
        OpenInBrowser(target.toString(QUrl::FullyEncoded), this);
        return;
    }
    // Without an address of its own the feed goes to the validator as text: a page beside
    // the program's other temporary files posts it there.
    std::string text;
    try {
        const BusyCursor busy;
        text = parser.SaveToString();
    } catch (const std::exception &error) {
        MessageBox::showError(this, error);
        return;
    }
    const QString page =
        QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>"
                       "</head><body onload=\"document.forms[0].submit()\">\n"
                       "<form method=\"post\" action=\"%2\">"
                       "<input type=\"hidden\" name=\"manual\" value=\"1\">"
                       "<textarea name=\"rawdata\" hidden>%3</textarea>"
                       "<noscript><input type=\"submit\"></noscript></form>\n</body></html>\n")
            .arg(htmlEscaped(tr("Feed-Validierung")),
                 htmlEscaped(validator.toString(QUrl::FullyEncoded)),
                 htmlEscaped(QString::fromStdString(text)));
    const QString path = TempDir() + QStringLiteral("feedvalidator.htm");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(page.toUtf8()) < 0 ||
        !file.flush()) {
        MessageBox::showError(
            this,
            tr("Die Datei „%1“ kann nicht geschrieben werden: %2").arg(path, file.errorString()));
        return;
    }
    file.close();
    OpenInBrowser(path, this);
}
