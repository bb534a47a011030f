// The code preview's XML view: QScintilla with the XML highlighter, a line-number gutter
// and the German context menu CodeEditorContextMenu.
#pragma once

#include <Qsci/qsciscintilla.h>

class QAction;
class QMenu;

class CodeView : public QsciScintilla
{
    Q_OBJECT

public:
    explicit CodeView(QWidget *parent = nullptr);

    QMenu *contextMenu() const { return m_menu; }
    /// Enables the menu's editing items exactly when the view is not read-only.
    void updateContextMenu();

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateMenu();
    QMenu *m_menu;
    QAction *m_undo;
    QAction *m_cut;
    QAction *m_copy;
    QAction *m_paste;
    QAction *m_delete;
    QAction *m_selectAll;
};
