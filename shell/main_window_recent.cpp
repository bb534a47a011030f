// The recent files: the list in the settings and the two menus that offer it.
#include "main_window.h"

#include "ui_shell_main.h"

#include "settings/settings_store.h"

#include <QDir>
#include <QMenu>
#include <QToolButton>

void TfrmMain::setupRecentMenus()
{
    // Both menus are rebuilt each time they open, so the tool button's copy needs no update when
    // the list changes.
    connect(m_ui->miRecentFiles, &QMenu::aboutToShow, this,
            [this] { rebuildRecentMenu(m_ui->miRecentFiles); });
    m_recentToolMenu = new QMenu(this);
    m_recentToolMenu->setObjectName(QStringLiteral("pmRecentFiles"));
    connect(m_recentToolMenu, &QMenu::aboutToShow, this,
            [this] { rebuildRecentMenu(m_recentToolMenu); });
    // If the action has no tool button on the toolbar, the cast gives null and the step is
    // skipped. With MenuButtonPopup a click still runs the action and only the arrow opens the
    // menu.
    if (auto *open =
            qobject_cast<QToolButton *>(m_ui->FileToolbar->widgetForAction(m_ui->actOpen))) {
        open->setMenu(m_recentToolMenu);
        open->setPopupMode(QToolButton::MenuButtonPopup);
    }
    if (auto *newButton =
            qobject_cast<QToolButton *>(m_ui->FileToolbar->widgetForAction(m_ui->actNew))) {
        newButton->setMenu(m_ui->pmNew);
        newButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
    rebuildRecentMenu(m_ui->miRecentFiles);
}

void TfrmMain::rebuildRecentMenu(QMenu *menu)
{
    menu->clear();
    const QStringList &files = RecentFiles();
    // An empty list gets one disabled placeholder, and the loop below adds nothing.
    if (files.isEmpty()) {
        QAction *empty = menu->addAction(tr("Leer"));
        empty->setEnabled(false);
    }
    const QFontMetrics metrics(menu->font());
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        const QString shown =
            metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, 300);
        // The path is inserted last, so a "%1" inside it is not taken for a placeholder. Index 0
        // gives "&1 …", opened with the key 1.
        QAction *action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        action->setObjectName(QStringLiteral("actMRUFileOpen%1").arg(i));
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] {
            if (AskForSave())
                OpenFeedFile(path);
        });
    }
    menu->addSeparator();
    menu->addAction(m_ui->actClearMruFiles);
}

bool TfrmMain::SamePath(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

void TfrmMain::AddToRecentFiles(const QString &path)
{
    QStringList &files = RecentFiles();
    // Walking backwards keeps the indexes still to be visited valid after a removal.
    for (qsizetype i = files.size() - 1; i >= 0; --i)
        if (SamePath(files.at(i), path))
            files.removeAt(i);
    // With A B C D E stored, adding C gives C A B D E, and adding F gives F A B C D.
    files.prepend(path);
    while (files.size() > 5)
        files.removeLast();
    // ClearRecentFiles disables this menu, so the first new entry has to enable it again.
    m_ui->miRecentFiles->setEnabled(true);
    rebuildRecentMenu(m_ui->miRecentFiles);
}

void TfrmMain::ClearRecentFiles()
{
    RecentFiles().clear();
    rebuildRecentMenu(m_ui->miRecentFiles);
    m_ui->miRecentFiles->setEnabled(false);
}
