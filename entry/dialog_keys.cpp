#include "dialog_keys.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>

DialogKeys::DialogKeys(QDialog *dialog, QTabWidget *pages)
    : QObject(dialog), m_dialog(dialog), m_pages(pages)
{
    // The text views and the formatted-text engine take every key for themselves before the
    // dialog sees it; only a filter in front of them all can keep the dialog's keys.
    qApp->installEventFilter(this);
}

DialogKeys::~DialogKeys()
{
    qApp->removeEventFilter(this);
}

void DialogKeys::leaveOnTab(QWidget *view)
{
    m_leaveOnTab.append(view);
}

void DialogKeys::returnMovesTo(QWidget *area, QWidget *target)
{
    m_returnMoves.append(std::make_pair(QPointer<QWidget>(area), QPointer<QWidget>(target)));
}

bool DialogKeys::completerOpen(QWidget *receiver) const
{
    for (QWidget *w = receiver; w && w != m_dialog; w = w->parentWidget()) {
        if (auto *code = qobject_cast<QsciScintilla *>(w))
            return code->isListActive() || code->isCallTipActive();
    }
    return false;
}

void DialogKeys::turnPage(int step)
{
    const int count = m_pages->count();
    int index = m_pages->currentIndex();
    for (int tries = 0; tries < count; ++tries) {
        index = (index + step + count) % count;
        if (m_pages->isTabVisible(index) && m_pages->isTabEnabled(index)) {
            m_pages->setCurrentIndex(index);
            return;
        }
    }
}

bool DialogKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *receiver = qobject_cast<QWidget *>(watched);
    // A message box or a drop-down list is a window of its own and keeps its keys.
    if (!receiver || !m_dialog || receiver->window() != m_dialog || !m_dialog->isVisible())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);

    if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        if (completerOpen(receiver))
            return false;
        m_dialog->reject();
        return true;
    }

    if (m_pages && (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
        const bool back = modifiers & Qt::ShiftModifier;
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            turnPage(back || key->key() == Qt::Key_Backtab ? -1 : 1);
            return true;
        case Qt::Key_PageDown:
            if (!back) {
                turnPage(1);
                return true;
            }
            break;
        case Qt::Key_PageUp:
            if (!back) {
                turnPage(-1);
                return true;
            }
            break;
        default:
            break;
        }
    }

    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        modifiers == Qt::NoModifier) {
        // A push button presses itself; a tool button would leave the key to the dialog's
        // default button.
        if (auto *button = qobject_cast<QToolButton *>(receiver)) {
            button->animateClick();
            return true;
        }
        for (const auto &[area, target] : m_returnMoves) {
            if (area && target && area->isAncestorOf(receiver)) {
                target->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }

    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && (modifiers | Qt::ShiftModifier) == Qt::ShiftModifier) {
        for (const QPointer<QWidget> &view : m_leaveOnTab) {
            if (view && (receiver == view || view->isAncestorOf(receiver))) {
                if (completerOpen(receiver))
                    return false;
                // The dialog moves the focus from the focus widget on, as for any control.
                const bool forward = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
                QKeyEvent move(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                               forward ? Qt::NoModifier : Qt::ShiftModifier);
                QCoreApplication::sendEvent(m_dialog, &move);
                return true;
            }
        }
    }
    return false;
}
