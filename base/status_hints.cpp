/*
 * Watches Enter and Leave events across the application and, for a control at or below the root,
 * sends its tool tip as a status tip event. The filter is a child of the root and goes with it.
 */
#include "status_hints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QStatusTipEvent>
#include <QWidget>

namespace {

class StatusHints : public QObject
{
public:
    explicit StatusHints(QWidget *root) : QObject(root), m_root(root)
    {
        // Installed on the application because a filter on the root would not see the events of
        // its children.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Enter && type != QEvent::Leave)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !m_root || (widget != m_root && !m_root->isAncestorOf(widget)))
            return false;
        // A status tip of its own is sent by the control itself.
        if (!widget->statusTip().isEmpty() || widget->toolTip().isEmpty())
            return false;
        QStatusTipEvent tip(type == QEvent::Enter ? widget->toolTip() : QString());
        QCoreApplication::sendEvent(widget, &tip);
        // The event is passed on, so the control still handles it.
        return false;
    }

private:
    QPointer<QWidget> m_root;
};

} // namespace

void InstallStatusHints(QWidget *root)
{
    new StatusHints(root);
}
