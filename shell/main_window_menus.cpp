// The menus beyond their layout: the plain New command in "Datei > Neu", the panel in
// "Ansicht", visible check marks, and keyboard mnemonics.
#include "main_window.h"

#include "ui_shell_main.h"

#include "base/mnemonics.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>

void TfrmMain::setupMenus()
{
    Ui::TfrmMain &ui = *m_ui;
    // "Datei > Neu" offers the plain New command with its shortcut above the formats.
    QAction *firstFormat = ui.pmNew->actions().value(0);
    ui.pmNew->insertAction(firstFormat, ui.actNew);
    ui.pmNew->insertSeparator(firstFormat);

    // The panel can be closed with its X; this brings it back.
    QAction *panel = ui.dpFeed->toggleViewAction();
    panel->setObjectName(QStringLiteral("actShowFeedPanel"));
    ui.mnuView->addAction(panel);

    // A check item drawn with its icon shows its state only as a faint frame: the menu
    // draws a check box instead.
    for (QAction *check : {ui.actShowRequiredFields, panel})
        check->setIconVisibleInMenu(false);

    setupFeedTypeMenu();

    updateMnemonics();
    for (QMenu *menu : ui.menubar->findChildren<QMenu *>()) {
        // Menus filled when they open (the recent files) get theirs then.
        connect(menu, &QMenu::aboutToShow, menu, [menu] { AddMnemonics(menu); });
    }
}

void TfrmMain::updateMnemonics()
{
    AddMnemonics(m_ui->menubar);
}
