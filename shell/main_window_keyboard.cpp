// The main window without a mouse: the desktop's keys for the menu bar (F10), for going
// from one area of the window to the next (F6) and for turning the document's pages
// (Ctrl+PgDn, Ctrl+Tab and back).
#include "main_window.h"

#include "ui_shell_main.h"

#include "check_results_dock.h"
#include "editor/editor.h"

#include <QApplication>
#include <QDockWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QShortcut>
#include <QTabBar>
#include <QToolButton>

void TfrmMain::setupKeyboard()
{
    auto shortcut = [this](const QKeySequence &keys, auto slot) {
        auto *key = new QShortcut(keys, this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, slot);
        return key;
    };
    shortcut(QKeySequence(Qt::Key_F10), [this] { OpenMenuBar(); });
    shortcut(QKeySequence(Qt::Key_F6), [this] { FocusNextArea(1); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), [this] { FocusNextArea(-1); });
    auto turn = [this](int step) {
        return [this, step] {
            if (TfrmEditor *e = editor())
                e->ShowNeighbourPage(step);
        };
    };
    // Ctrl+Tab turns the document's pages, as in every window with tabs; the document
    // area would otherwise take it to switch between the document and the start page.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)})
        shortcut(keys, turn(1));
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)})
        shortcut(keys, turn(-1));
    documentTabs();
}

QTabBar *TfrmMain::documentTabs() const
{
    QTabBar *tabs = m_ui->MDIClient->findChild<QTabBar *>();
    // The tabs of the open windows take the focus from the keyboard too, and the arrows
    // then switch between the document and the start page.
    if (tabs && tabs->focusPolicy() == Qt::NoFocus)
        tabs->setFocusPolicy(Qt::TabFocus);
    return tabs;
}

void TfrmMain::OpenMenuBar()
{
    for (QAction *menu : m_ui->menubar->actions()) {
        if (menu->isVisible() && menu->isEnabled() && menu->menu()) {
            m_ui->menubar->setActiveAction(menu);
            return;
        }
    }
}

QList<QWidget *> TfrmMain::focusAreas() const
{
    QList<QWidget *> areas;
    if (m_documentWindow)
        areas << m_documentWindow->widget();
    else if (QMdiSubWindow *active = m_ui->MDIClient->activeSubWindow())
        areas << active->widget();
    if (QTabBar *tabs = documentTabs(); tabs && tabs->isVisible())
        areas << tabs;
    for (QDockWidget *dock :
         {static_cast<QDockWidget *>(m_ui->dpFeed), static_cast<QDockWidget *>(m_checkDock)}) {
        if (dock->isVisible())
            areas << dock;
    }
    return areas;
}

void TfrmMain::FocusNextArea(int step)
{
    const QList<QWidget *> areas = focusAreas();
    if (areas.isEmpty())
        return;
    QWidget *focus = QApplication::focusWidget();
    qsizetype current = -1;
    for (qsizetype i = 0; i < areas.size(); ++i) {
        if (focus && (areas.at(i) == focus || areas.at(i)->isAncestorOf(focus)))
            current = i;
    }
    const qsizetype count = areas.size();
    const qsizetype next =
        current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    QWidget *area = areas.at(next);
    if (m_documentWindow && area == m_documentWindow->widget()) {
        m_ui->MDIClient->setActiveSubWindow(m_documentWindow);
        if (TfrmEditor *e = editor()) {
            // Back to the field left last, else the page's first.
            QWidget *last = e->focusWidget();
            if (last && last->isVisible() && last->isEnabled())
                last->setFocus(Qt::ShortcutFocusReason);
            else
                e->FocusCurrentPage();
        }
        return;
    }
    if (qobject_cast<QTabBar *>(area)) {
        area->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // A panel or the start page: its first control that takes the focus.
    QWidget *first = area;
    do {
        first = first->nextInFocusChain();
    } while (first != area && !(area->isAncestorOf(first) && first->isVisible() &&
                                first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)));
    (first != area ? first : area)->setFocus(Qt::ShortcutFocusReason);
}
