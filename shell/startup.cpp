#include "startup.h"

#include "base/app_info.h"
#include "base/focus_frame.h"
#include "base/user_folders.h"
#include "command_line.h"
#include "main_window.h"
#include "open_requests.h"
#include "settings/settings_dialog.h"
#include "settings/settings_store.h"
#include "single_instance.h"
#include "splash_screen.h"

#include "entry/calc.h"
#include "startpage.h"
#include "webinfo/language_module.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QThread>

#include <exception>
#include <memory>

namespace {

QStringList rawArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int RunCastrel(int &argc, char **argv)
{
    // Help and version are answered before the single-instance guard: a running editor
    // must neither be handed "--help" as a file nor keep this call from answering.
    const StartupCommandLine commandLine = ParseStartupCommandLine(rawArguments(argc, argv));
    if (commandLine.action != StartupCommandLine::Action::Run) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Castrel"));
        QCoreApplication::setOrganizationName(QStringLiteral("Orvanta"));
        ApplyStartupLanguage();
        return PrintStartupAnswer(commandLine);
    }

    SingleInstance instance(InstanceFolder(), DisplaySession());
    if (!instance.TryLock()) {
        // Another instance of this user runs on this display: it opens the files and comes
        // to the front.
        QCoreApplication core(argc, argv);
        instance.SendToRunning(commandLine.files);
        return 0;
    }

    RegisterStartPageSchemes();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Castrel"));
    QApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QApplication::setApplicationVersion(AppInfo::version());
    InitBaseResources();
    InstallFocusFrame();
    instance.Listen();
    // Before the first window, so that every window is built in the chosen language.
    ApplyStartupLanguage();
    // The desktop entry's name: Wayland desktops match the window to the menu entry by it.
    QApplication::setDesktopFileName(QStringLiteral("de.orvanta.Castrel"));
    // Installed, the theme holds the menu's icon; in the build tree the built-in one stands in.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("de.orvanta.Castrel"),
                                                 QIcon(QStringLiteral(":/icons/castrel.svg"))));

    std::unique_ptr<TfrmMain> mainWindow;
    std::unique_ptr<TfrmSettings> settingsDialog;
    std::unique_ptr<TfrmCalc> converter;
    {
        auto splash = std::make_unique<TSplashScreen>();
        // A machine-wide English choice made by an administrator reaches each user once.
        CheckLanguageOverride();
        SetEngineLanguage();
        splash->show();
        splash->raise();
        splash->repaint();
        splash->FadeIn();
        splash->setMessage(QCoreApplication::translate("Startup", "Programm wird geladen..."));
        splash->repaint();
        QApplication::processEvents();
        QThread::msleep(1000);

        mainWindow = std::make_unique<TfrmMain>();
        converter = std::make_unique<TfrmCalc>();
        settingsDialog = std::make_unique<TfrmSettings>(mainWindow.get());
        TfrmSettings::setInstance(settingsDialog.get());
        LoadSettings();

        splash->setMessage(QCoreApplication::translate("Startup", "Lade Einstellungen..."));
        ApplySettings();
        splash->repaint();
        QApplication::processEvents();
        QThread::msleep(1000);
        splash->close();
    }

    if (!commandLine.files.isEmpty())
        mainWindow->setCommandLineFile(commandLine.files.first());
    if (const QScreen *screen = mainWindow->screen())
        mainWindow->move(screen->availableGeometry().center() - mainWindow->rect().center());
    OpenRequests openRequests(mainWindow.get());
    QObject::connect(&instance, &SingleInstance::filesReceived, &openRequests,
                     &OpenRequests::Request);
    mainWindow->show();
    const int result = QApplication::exec();
    instance.StopListening();
    TfrmSettings::setInstance(nullptr);
    settingsDialog.reset();
    mainWindow.reset();
    return result;
}
