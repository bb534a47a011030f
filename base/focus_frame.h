// A clearly visible mark on the control that has the keyboard focus: a ring in the
// highlight colour of the program's style around it, and a firm focus rectangle on the
// current row of a list.
#pragma once

#include <QProxyStyle>

class QFocusFrame;

/// The program's style with a bold focus ring and focus rectangle.
class FocusFrameStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

/// Puts the style on the application (over the style it has) and lets the ring follow the
/// focus from window to window. Call once, after the QApplication is made.
void InstallFocusFrame();
/// The ring, or null while no control has the focus (tests).
QFocusFrame *CurrentFocusFrame();
