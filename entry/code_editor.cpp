/*
 * Opens the owner's menu at the click position, or QScintilla's built-in menu while none is set.
 */
#include "code_editor.h"

#include <QContextMenuEvent>
#include <QMenu>

CodeEditorView::CodeEditorView(QWidget *parent) : QsciScintilla(parent) {}

void CodeEditorView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_menu) {
        QsciScintilla::contextMenuEvent(event);
        return;
    }
    m_menu->exec(event->globalPos());
    event->accept();
}
