// The description's source editor: QScintilla with the program's own context menu.
#pragma once

#include <Qsci/qsciscintilla.h>

class QMenu;

/// A QsciScintilla whose right-click shows a menu the owner supplies instead of the
/// component's built-in one.
class CodeEditorView : public QsciScintilla
{
    Q_OBJECT

public:
    explicit CodeEditorView(QWidget *parent = nullptr);

    void setContextMenu(QMenu *menu) { m_menu = menu; }
    QMenu *contextMenu() const { return m_menu; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QMenu *m_menu = nullptr;
};
