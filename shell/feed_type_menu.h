// "Feed-Typ ändern": the menu of the four RSS types the open feed can be converted to.
#pragma once

#include "model/feed_model.h"

#include <QMenu>

#include <functional>

class QAction;

/// Offers RSS 0.91, 0.92, 2.0 and Podcast, the open feed's type checked; reports the type
/// chosen. It lives in the "Feed" menu, which is there only while a feed is open.
class FeedTypeMenu : public QMenu
{
    Q_OBJECT

public:
    /// currentType: the open feed's type, xtUnknown when none is open.
    FeedTypeMenu(std::function<castrel::TFeedType()> currentType, QWidget *parent = nullptr);

    /// Checks the open feed's type.
    void updateEntries();

signals:
    void typeChosen(castrel::TFeedType type);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    std::function<castrel::TFeedType()> m_currentType;
    QAction *m_actions[4] = {};
};
