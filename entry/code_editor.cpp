#include "code_editor.h"

#include <QContextMenuEvent>
#include <QMenu>

TCodeEditor::TCodeEditor(QWidget *parent) : QsciScintilla(parent) {}

void TCodeEditor::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_menu) {
        QsciScintilla::contextMenuEvent(event);
        return;
    }
    m_menu->exec(event->globalPos());
    event->accept();
}
