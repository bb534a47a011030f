#include "document_sub_window.h"

#include "base/focus_chain.h"

#include <QApplication>

DocumentSubWindow::DocumentSubWindow(QWidget *parent) : QMdiSubWindow(parent)
{
    // The frameless window itself shows nothing a key could act on.
    setFocusPolicy(Qt::NoFocus);
}

bool DocumentSubWindow::focusNextPrevChild(bool next)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || (focus != this && !isAncestorOf(focus)))
        return QMdiSubWindow::focusNextPrevChild(next);
    return MoveFocusOn(focus, next);
}
