// The keys a dialog with pages and text views answers the same way from every control.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <utility>

class QDialog;
class QTabWidget;

/// Escape closes the dialog (through reject(), which may ask) from every control, the
/// text views included; only an open completion list of a code view gets it first.
/// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the dialog's pages from every
/// control. Tab and Shift+Tab leave the text views named by leaveOnTab instead of typing
/// a tab character. Return presses a focused tool button as it does a push button.
class DialogKeys : public QObject
{
public:
    DialogKeys(QDialog *dialog, QTabWidget *pages);
    ~DialogKeys() override;

    /// A text view in which a tab character makes no sense: Tab moves on.
    void leaveOnTab(QWidget *view);
    /// Return in the controls of area (a tool bar) ends the choice there and puts the focus
    /// into target instead of closing the dialog.
    void returnMovesTo(QWidget *area, QWidget *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool completerOpen(QWidget *receiver) const;
    void turnPage(int step);

    QPointer<QDialog> m_dialog;
    QPointer<QTabWidget> m_pages;
    QList<QPointer<QWidget>> m_leaveOnTab;
    QList<std::pair<QPointer<QWidget>, QPointer<QWidget>>> m_returnMoves;
};
