/*
 * Searches Qt's focus chain for the next control that Tab may reach and focuses it. LeaveOnTab()
 * puts a filter on a field that turns Tab into MoveFocusOn().
 */
#include "focus_chain.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace {

bool isTabStop(const QWidget *w, const QWidget *window)
{
    // Comparing window() lets the search cross embedded inner windows. A widget with a focus proxy
    // is passed over, as it would only hand the focus on.
    return w->window() == window && w != window && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy() && w->isVisible() && w->isEnabled();
}

class LeaveOnTabFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Shift is not in this mask, since Shift+Tab has to get through.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        // True swallows the key; with no other stop, the field handles it itself.
        return MoveFocusOn(static_cast<QWidget *>(watched), forward);
    }
};

} // namespace

QWidget *NextTabStop(QWidget *from, bool forward)
{
    if (!from)
        return nullptr;
    const QWidget *window = from->window();
    QWidget *w = from;
    while (true) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        // The chain is a ring, so meeting the start again ends the search.
        if (!w || w == from)
            return nullptr;
        if (isTabStop(w, window))
            return w;
    }
}

bool MoveFocusOn(QWidget *from, bool forward)
{
    QWidget *next = NextTabStop(from, forward);
    if (!next)
        return false;
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void LeaveOnTab(QAbstractSpinBox *field)
{
    field->installEventFilter(new LeaveOnTabFilter(field));
}
