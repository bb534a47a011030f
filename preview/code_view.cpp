/*
 * Sets up a QScintilla editor as a wrapped, line-numbered XML view that starts read-only and can
 * be opened for editing with setReadOnly. retranslateMenu fills the menu texts at the start and
 * after a language change, and the enabled states are worked out whenever the menu opens. event
 * picks out the keys that have to reach the surrounding dialog before the editor can consume them.
 */
#include "code_view.h"

#include "xml_lexer.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>

CodeView::CodeView(QWidget *parent) : QsciScintilla(parent), m_menu(new QMenu(this))
{
    setUtf8(true);
    setEolMode(EolWindows);
    setLexer(new XmlPreviewLexer(this));
    setFont(XmlPreviewLexer::codeFont());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWrapMode(WrapWord);
    setWrapIndentMode(WrapIndentIndented);
    setMarginType(0, NumberMargin);
    setMarginWidth(0, 30);
    // Wide enough for every line number once a feed runs into the thousands of lines.
    connect(this, &QsciScintilla::linesChanged, this, [this] {
        // Measures one digit more than the line count has: 1234 lines give five zeros plus 6
        // pixels, and the width does not fall below 30.
        const QString digits(QString::number(lines()).size() + 1, QLatin1Char('0'));
        setMarginWidth(
            0, qMax(30, QFontMetrics(XmlPreviewLexer::codeFont()).horizontalAdvance(digits) + 6));
    });
    setMarginsBackgroundColor(palette().color(QPalette::Midlight));
    setMarginsForegroundColor(palette().color(QPalette::Text));
    setMarginsFont(XmlPreviewLexer::codeFont());
    setMarginWidth(1, 0);
    setReadOnly(true);

    m_menu->setObjectName(QStringLiteral("CodeEditorContextMenu"));
    m_undo = m_menu->addAction(QString(), this, &QsciScintilla::undo);
    m_menu->addSeparator();
    m_cut = m_menu->addAction(QString(), this, &QsciScintilla::cut);
    m_copy = m_menu->addAction(QString(), this, &QsciScintilla::copy);
    m_paste = m_menu->addAction(QString(), this, &QsciScintilla::paste);
    m_delete = m_menu->addAction(QString(), this, &QsciScintilla::removeSelectedText);
    m_menu->addSeparator();
    // The lambda is needed because triggered passes its checked flag, false here, and
    // selectAll(false) would clear the selection.
    m_selectAll = m_menu->addAction(QString(), this, [this] { selectAll(true); });
    // Needs the six actions above, which are created without text.
    retranslateMenu();
    m_undo->setObjectName(QStringLiteral("miUndo"));
    m_cut->setObjectName(QStringLiteral("miCut"));
    m_copy->setObjectName(QStringLiteral("miCopy"));
    m_paste->setObjectName(QStringLiteral("miPaste"));
    m_delete->setObjectName(QStringLiteral("miDelete"));
    m_selectAll->setObjectName(QStringLiteral("miSelectAll"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_cut->setShortcut(QKeySequence::Cut);
    m_copy->setShortcut(QKeySequence::Copy);
    m_paste->setShortcut(QKeySequence::Paste);
    m_delete->setShortcut(QKeySequence::Delete);
    m_selectAll->setShortcut(QKeySequence::SelectAll);
    for (QAction *action : m_menu->actions())
        action->setShortcutContext(Qt::WidgetShortcut); // shown only; the view handles the keys
    connect(m_menu, &QMenu::aboutToShow, this, &CodeView::updateContextMenu);
}

void CodeView::retranslateMenu()
{
    m_undo->setText(tr("Rückgängig"));
    m_cut->setText(tr("Ausschneiden"));
    m_copy->setText(tr("Kopieren"));
    m_paste->setText(tr("Einfügen"));
    m_delete->setText(tr("Löschen"));
    m_selectAll->setText(tr("Alles markieren"));
}

void CodeView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateMenu();
    QsciScintilla::changeEvent(event);
}

void CodeView::updateContextMenu()
{
    // Read when the menu opens, since nothing here is told about a change of the read-only state.
    const bool editable = !isReadOnly();
    m_undo->setEnabled(editable);
    m_cut->setEnabled(editable);
    m_paste->setEnabled(editable);
    m_delete->setEnabled(editable);
    m_copy->setEnabled(true);
    m_selectAll->setEnabled(true);
}

bool CodeView::event(QEvent *event)
{
    // Tab indents only where one writes; in the read-only view, and with Ctrl everywhere,
    // it leaves the view (Ctrl+Tab goes on to the dialog's pages).
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Escape closes the dialog, unless a list of completions is open to close first.
        if (key->key() == Qt::Key_Escape && !isListActive() && !isCallTipActive()) {
            // An ignored key goes on to the parent widget and so up to the dialog, which closes on
            // Escape.
            event->ignore();
            return false;
        }
        // Qt reports Shift+Tab as Key_Backtab, so both keys have to be tested.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && (key->modifiers() & Qt::ControlModifier)) {
            event->ignore();
            return false;
        }
        if (tab && isReadOnly() && !(key->modifiers() & Qt::AltModifier)) {
            const bool backwards =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            // Naming the class calls its version directly and bypasses any override in QScintilla.
            // In an editable view a plain Tab is not caught and reaches the editor below.
            QAbstractScrollArea::focusNextPrevChild(!backwards);
            return true;
        }
    }
    return QsciScintilla::event(event);
}

void CodeView::contextMenuEvent(QContextMenuEvent *event)
{
    // popup returns at once. The editor's own menu does not appear, because the base class is not
    // called.
    m_menu->popup(event->globalPos());
    event->accept();
}
