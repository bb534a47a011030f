// Working the document window with the keyboard alone: the first field of a page takes
// the focus, the pages turn with Ctrl+PgDn/PgUp, Return opens the current entry, every
// field caption has its mnemonic and no text box keeps the Tab key.
#include "editor.h"

#include "ui_editor_document.h"

#include "base/mnemonics.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

void TfrmEditor::setupKeyboard()
{
    // A feed's texts hold no tab characters: Tab goes on to the next field.
    for (QPlainTextEdit *memo : findChildren<QPlainTextEdit *>())
        memo->setTabChangesFocus(true);
    for (QTextEdit *memo : findChildren<QTextEdit *>())
        memo->setTabChangesFocus(true);
    for (QWidget *page : mnemonicScopes())
        SetLabelBuddies(page);
}

QList<QWidget *> TfrmEditor::mnemonicScopes() const
{
    // The pages one sees at a time: each has its own set of letters.
    return {m_ui->dpCurrentNews,    m_ui->dpFeedProperties, m_ui->dpFeedLogo,
            m_ui->tsPodcastGeneral, m_ui->tsPodcastIndex,   m_ui->dpFeedOptions};
}

void TfrmEditor::UpdateMnemonics()
{
    // The menu bar's letters stay with the menus, and a command on Alt+letter keeps its
    // key: Alt+letter must not mean two things.
    QSet<QChar> reserved = AltShortcutLetters(window());
    if (const QMenuBar *bar =
            window()->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
        reserved += MnemonicsIn(bar);
    for (QWidget *page : mnemonicScopes())
        AddLabelMnemonics(page, reserved);
}

void TfrmEditor::ShowNeighbourPage(int step)
{
    QTabWidget *tabs = m_ui->dxTabContainerDockSite1;
    const int count = tabs->count();
    int index = tabs->currentIndex();
    for (int i = 0; i < count; ++i) {
        index = (index + step + count) % count;
        if (tabs->isTabVisible(index) && tabs->isTabEnabled(index))
            break;
    }
    if (index == tabs->currentIndex())
        return;
    ShowPage(static_cast<TEditorPage>(index));
    FocusCurrentPage();
}

void TfrmEditor::FocusCurrentPage()
{
    QWidget *page = m_ui->dxTabContainerDockSite1->currentWidget();
    if (!page)
        return;
    if (page == m_ui->dpCurrentNews) {
        QAbstractItemView *entries =
            m_ui->lvFeedItems->isVisible() || !m_ui->lvFeedItemsList->isVisible()
                ? static_cast<QAbstractItemView *>(m_ui->lvFeedItems)
                : m_ui->lvFeedItemsList;
        // Without a current row the list shows no focus at all.
        if (!entries->currentIndex().isValid() && entries->model()->rowCount() > 0)
            entries->selectionModel()->setCurrentIndex(entries->model()->index(0, 0),
                                                       QItemSelectionModel::NoUpdate);
        entries->setFocus(Qt::TabFocusReason);
        return;
    }
    // The first field of the page in the Tab order (not the tabs of an inner page, not a
    // frame that only scrolls).
    auto isField = [page](QWidget *w) {
        return page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
               !qobject_cast<QTabBar *>(w) && !qobject_cast<QScrollArea *>(w);
    };
    QWidget *first = page;
    do {
        first = first->nextInFocusChain();
    } while (first != page && !isField(first));
    (first != page ? first : page)->setFocus(Qt::TabFocusReason);
}

bool TfrmEditor::openCurrentEntryOnReturn(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress ||
        (watched != m_ui->lvFeedItems && watched != m_ui->lvFeedItemsList))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const QModelIndex current = static_cast<QAbstractItemView *>(watched)->currentIndex();
    if (current.isValid())
        EditEntry(current.row());
    else
        EditSelectedEntry();
    return true;
}
