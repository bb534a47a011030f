// Commands of the main window that windows deeper down may trigger. The main window
// installs them; until then (and in tests) they do nothing or what a test installs.
#pragma once

#include <QString>

#include <functional>

class QWidget;

struct AppCommands
{
    /// Shows the settings dialog on the page with this object name (for example "tsExtTools").
    std::function<void(QWidget *parent, const QString &pageName)> showSettingsPage;
    /// Starts the external media player or recorder (or asks for one in the settings).
    std::function<void(QWidget *parent)> openExternalPlayer;
    std::function<void(QWidget *parent)> openExternalRecorder;

    static AppCommands &instance();
};
