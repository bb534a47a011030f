/*
 * Offers the four feed types as checkable entries and signals the one chosen. The menu keeps no
 * type of its own: updateEntries() asks the callback and sets the marks from its answer, when the
 * menu opens and around each choice.
 */
#include "feed_type_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

using castrel::TFeedType;

namespace {

// Types, ActionNames and the texts in retranslate() share one index, so a change of order must be
// made in all three: index 2 is xtRSS20, "actChangeToRSS20" and "RSS 2.0".
constexpr TFeedType Types[] = {TFeedType::xtRSS091, TFeedType::xtRSS092, TFeedType::xtRSS20,
                               TFeedType::xtPodcast};
constexpr const char *ActionNames[] = {"actChangeToRSS091", "actChangeToRSS092", "actChangeToRSS20",
                                       "actChangeToPodcast"};

} // namespace

FeedTypeMenu::FeedTypeMenu(std::function<TFeedType()> currentType, QWidget *parent)
    : QMenu(parent), m_currentType(std::move(currentType))
{
    setObjectName(QStringLiteral("mnuChangeFeedType"));
    auto *group = new QActionGroup(this);
    for (int i = 0; i < 4; ++i) {
        QAction *action = addAction(QString());
        action->setObjectName(QLatin1String(ActionNames[i]));
        action->setCheckable(true);
        group->addAction(action);
        const TFeedType type = Types[i];
        connect(action, &QAction::triggered, this, [this, type] {
            // The check mark follows the feed, not the click: the change may be declined.
            updateEntries();
            // With an RSS 2.0 feed, a click on Podcast first gets its mark reset to RSS 2.0; it
            // moves only if the callback then reports xtPodcast.
            emit typeChosen(type);
            updateEntries();
        });
        m_actions[i] = action;
    }
    connect(this, &QMenu::aboutToShow, this, &FeedTypeMenu::updateEntries);
    retranslate();
    updateEntries();
}

void FeedTypeMenu::updateEntries()
{
    // Without a callback the type is xtUnknown, which matches no entry and leaves all four
    // unchecked.
    const TFeedType current = m_currentType ? m_currentType() : TFeedType::xtUnknown;
    for (int i = 0; i < 4; ++i)
        m_actions[i]->setChecked(Types[i] == current);
}

void FeedTypeMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void FeedTypeMenu::retranslate()
{
    setTitle(tr("Feed-Typ ändern"));
    const QString texts[] = {tr("RSS 0.91"), tr("RSS 0.92"), tr("RSS 2.0"), tr("Podcast")};
    for (int i = 0; i < 4; ++i)
        m_actions[i]->setText(texts[i]);
}
