// Opening addresses and files in the user's web browser, and the program's temporary folder.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

/// The command line of the desktop's default handler for http addresses, with "%1" where
/// the address goes, or empty when the desktop names none. Read at each call.
QString GetBrowserCommand();

/// Opens an address or a local file in the user's browser and reports failures in an
/// error box. The browser command is split into arguments first and the address is
/// always passed as exactly one argument, never through a shell.
bool OpenInBrowser(const QString &urlOrPath, QWidget *parent);

/// Splits a browser command and puts the address in: the first "%1" inside an argument
/// takes it, otherwise it becomes a last argument of its own. Returns program + arguments.
QStringList BrowserArguments(const QString &command, const QString &urlOrPath);

/// The program's temporary folder, ending in a separator: "Castrel/" in the user's
/// runtime folder, created when missing and closed to other users.
QString GetTempDirectory();
/// The temporary folder computed at main window creation.
QString &TempDir();

/// Test hooks: replace the process start and the desktop open. Pass {} to restore.
using BrowserLauncher = std::function<bool(const QString &program, const QStringList &arguments)>;
using DesktopOpener = std::function<bool(const QUrl &url)>;
void SetBrowserLauncher(BrowserLauncher launcher);
void SetDesktopOpener(DesktopOpener opener);
/// Starts a program detached with an argument list, through the launcher hook when set.
bool StartDetachedProgram(const QString &program, const QStringList &arguments);
/// Opens a URL with the desktop, through the opener hook when set.
bool OpenWithDesktop(const QUrl &url);
