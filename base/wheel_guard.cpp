#include "wheel_guard.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QWheelEvent>

namespace {

// The box a wheel event over watched would change: the combo or spin box itself, or one
// of its parts (the line edit of an editable combo or of a spin box).
QWidget *valueBoxOf(QObject *watched)
{
    for (auto *widget = qobject_cast<QWidget *>(watched); widget; widget = widget->parentWidget()) {
        if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget))
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

bool holdsFocus(const QWidget *box)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == box || box->isAncestorOf(focus));
}

class WheelGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            // A box that took the focus from the wheel would change under a pointer that
            // only passes over it on the way down the page.
            auto *box = qobject_cast<QWidget *>(watched);
            if (box && box == valueBoxOf(box) && box->focusPolicy() == Qt::WheelFocus)
                box->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (event->type() != QEvent::Wheel)
            return false;
        QWidget *box = valueBoxOf(watched);
        if (!box || holdsFocus(box))
            return false;
        // Qt passes an event on to the parent only when it came from the window system;
        // sending it to the page's scroll area by hand works for every event alike.
        auto *wheel = static_cast<QWheelEvent *>(event);
        for (QWidget *up = box->parentWidget(); up; up = up->parentWidget()) {
            auto *area = qobject_cast<QAbstractScrollArea *>(up);
            if (!area)
                continue;
            QWidget *viewport = area->viewport();
            const QPointF at = viewport->mapFromGlobal(wheel->globalPosition());
            QWheelEvent scroll(at, wheel->globalPosition(), wheel->pixelDelta(),
                               wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                               wheel->phase(), wheel->inverted(), wheel->source());
            QCoreApplication::sendEvent(viewport, &scroll);
            break;
        }
        return true;
    }
};

QPointer<WheelGuard> &installedGuard()
{
    static QPointer<WheelGuard> guard;
    return guard;
}

} // namespace

void InstallWheelGuard()
{
    if (installedGuard() || !qApp)
        return;
    installedGuard() = new WheelGuard(qApp);
    qApp->installEventFilter(installedGuard());
}
