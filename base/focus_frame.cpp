#include "focus_frame.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

constexpr int kRingWidth = 2;

QPointer<QFocusFrame> &ring()
{
    static QPointer<QFocusFrame> frame;
    return frame;
}

// Menus and the menu bar show their own highlight; a window as a whole is no control.
bool wantsRing(const QWidget *widget)
{
    return widget && widget->parentWidget() && !widget->isWindow() &&
           !qobject_cast<const QMenu *>(widget) && !qobject_cast<const QMenuBar *>(widget) &&
           (widget->focusPolicy() & Qt::TabFocus);
}

void follow(QWidget *now)
{
    QWidget *target = now;
    // A control that lends its focus to a part of it (an editable combo box's text) is
    // ringed whole.
    while (target && target->parentWidget() && target->parentWidget()->focusProxy() == target)
        target = target->parentWidget();
    // The viewport of a list or text box stands for the box.
    if (target && target->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(target->parentWidget());
            area && area->viewport() == target)
            target = area;
    if (!wantsRing(target)) {
        if (ring())
            ring()->setWidget(nullptr);
        return;
    }
    // The ring lives beside the control and goes with its parent: make it anew when gone.
    if (!ring())
        ring() = new QFocusFrame(target->parentWidget());
    ring()->setObjectName(QStringLiteral("focusRing"));
    ring()->setWidget(target);
}

} // namespace

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (element == CE_FocusFrame) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QPen pen(option->palette.color(QPalette::Active, QPalette::Highlight), kRingWidth);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        const qreal half = kRingWidth / 2.0;
        painter->drawRoundedRect(QRectF(option->rect).adjusted(half, half, -half, -half), 3, 3);
        painter->restore();
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        // The current row of a list, a button's caption: a firm line instead of dots.
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int FocusFrameStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
        return kRingWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void InstallFocusFrame()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    if (!qobject_cast<FocusFrameStyle *>(QApplication::style()))
        QApplication::setStyle(
            new FocusFrameStyle(QStyleFactory::create(QApplication::style()->name())));
    static bool following = false;
    if (!following) {
        following = true;
        QObject::connect(app, &QApplication::focusChanged, app,
                         [](QWidget *, QWidget *now) { follow(now); });
    }
    follow(QApplication::focusWidget());
}

QFocusFrame *CurrentFocusFrame()
{
    return ring();
}
