#include "browser.h"

#include "message_box.h"
#include "user_folders.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdlib>

namespace {

BrowserLauncher &launcherHook()
{
    static BrowserLauncher hook;
    return hook;
}

DesktopOpener &openerHook()
{
    static DesktopOpener hook;
    return hook;
}

// Looks up the desktop file named for http addresses in the mimeapps.list files, in the
// order of the freedesktop.org association rules (user config first).
QString defaultHttpDesktopFile()
{
    QStringList lists;
    for (const QString &dir :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << dir + QStringLiteral("/mimeapps.list");
    for (const QString &dir :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        lists << dir + QStringLiteral("/applications/mimeapps.list");
    for (const QString &path : lists) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        bool inDefaults = false;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                inDefaults = line == QLatin1String("[Default Applications]");
                continue;
            }
            if (!inDefaults || !line.startsWith(QLatin1String("x-scheme-handler/http=")))
                continue;
            const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1);
            for (const QString &entry : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString desktop =
                    QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry.trimmed());
                if (!desktop.isEmpty())
                    return desktop;
            }
        }
    }
    return {};
}

// The Exec line of a desktop file with its URL field code turned into "%1" and the
// other field codes removed (desktop entry specification, "Exec key").
QString execCommand(const QString &desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    bool inEntry = false;
    QString exec;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Exec="))) {
            exec = line.mid(5);
            break;
        }
    }
    if (exec.isEmpty())
        return {};
    QString result;
    bool placed = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c != QLatin1Char('%') || i + 1 >= exec.size()) {
            result += c;
            continue;
        }
        const QChar code = exec.at(++i);
        if (code == QLatin1Char('%')) {
            result += QLatin1Char('%');
        } else if (QStringLiteral("uUfF").contains(code)) {
            if (!placed)
                result += QStringLiteral("%1");
            placed = true;
        }
        // %i, %c, %k and the deprecated codes are dropped.
    }
    return result.trimmed();
}

} // namespace

QString GetBrowserCommand()
{
    const QString desktop = defaultHttpDesktopFile();
    return desktop.isEmpty() ? QString() : execCommand(desktop);
}

QStringList BrowserArguments(const QString &command, const QString &urlOrPath)
{
    QStringList parts = QProcess::splitCommand(command);
    if (parts.isEmpty())
        return {};
    bool placed = false;
    for (int i = 1; i < parts.size() && !placed; ++i) {
        const qsizetype at = parts[i].indexOf(QLatin1String("%1"));
        if (at >= 0) {
            parts[i].replace(at, 2, urlOrPath);
            placed = true;
        }
    }
    if (!placed)
        parts << urlOrPath;
    return parts;
}

bool StartDetachedProgram(const QString &program, const QStringList &arguments)
{
    if (launcherHook())
        return launcherHook()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

bool OpenWithDesktop(const QUrl &url)
{
    if (openerHook())
        return openerHook()(url);
    return QDesktopServices::openUrl(url);
}

namespace {

QString howToChooseABrowser()
{
    return QCoreApplication::translate(
        "Browser", "Einen Standard-Browser wählen Sie in den Einstellungen Ihrer "
                   "Arbeitsumgebung (Standardanwendungen, Web-Browser) oder im Terminal, "
                   "etwa mit: xdg-settings set default-web-browser firefox-esr.desktop");
}

} // namespace

bool OpenInBrowser(const QString &urlOrPath, QWidget *parent)
{
    // The desktop's default browser first: it takes local files as they are, where the
    // desktop's opener would hand a feed file to whatever program opens XML.
    const QString command = GetBrowserCommand();
    if (!command.isEmpty()) {
        const QStringList parts = BrowserArguments(command, urlOrPath);
        if (!parts.isEmpty() && StartDetachedProgram(parts.first(), parts.mid(1)))
            return true;
        MessageBox::critical(
            parent,
            QCoreApplication::translate(
                "Browser", "„%1“ kann nicht im Browser geöffnet werden: Der Standard-Browser Ihrer "
                           "Arbeitsumgebung, das Programm „%2“, lässt sich nicht starten.")
                    .arg(urlOrPath, parts.isEmpty() ? command : parts.first()) +
                QStringLiteral("\n\n") + howToChooseABrowser(),
            QMessageBox::Ok);
        return false;
    }
    QUrl url;
    if (QFileInfo(urlOrPath).isAbsolute() && !urlOrPath.contains(QLatin1String("://")))
        url = QUrl::fromLocalFile(urlOrPath);
    else
        url = QUrl::fromUserInput(urlOrPath);
    if (url.isValid() && !urlOrPath.trimmed().isEmpty() && OpenWithDesktop(url))
        return true;
    // Without a default browser the desktop's opener, xdg-open, was asked.
    const QString opener = QStringLiteral("xdg-open");
    const QString reason =
        QStandardPaths::findExecutable(opener).isEmpty()
            ? QCoreApplication::translate(
                  "Browser", "Ihre Arbeitsumgebung nennt keinen Standard-Browser, und das "
                             "Programm „%1“ (Paket xdg-utils), das sonst einen wählt, ist "
                             "nicht installiert.")
                  .arg(opener)
            : QCoreApplication::translate("Browser",
                                          "Ihre Arbeitsumgebung nennt keinen Standard-Browser, "
                                          "und das Programm „%1“ fand keines, das die Adresse "
                                          "öffnet.")
                  .arg(opener);
    MessageBox::critical(
        parent,
        QCoreApplication::translate("Browser", "„%1“ kann nicht im Browser geöffnet werden: %2")
                .arg(urlOrPath, reason) +
            QStringLiteral("\n\n") + howToChooseABrowser(),
        QMessageBox::Ok);
    return false;
}

QString GetTempDirectory()
{
    // In the user's runtime folder, which no one else may enter: a folder shared by all
    // users would fail for everyone but its first owner, and another user could swap the
    // files the browser opens.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        const QString dir = QDir(runtime).absoluteFilePath(QStringLiteral("Castrel")) + u'/';
        if (MakePrivateFolder(dir))
            return dir;
    }
    // Without one, a folder of our own under a name no one could have prepared, kept for
    // the run.
    static const QString fallback = [] {
        QByteArray pattern =
            QFile::encodeName(QDir::tempPath() + QStringLiteral("/Castrel-XXXXXX"));
        const char *made = ::mkdtemp(pattern.data());
        // Nowhere to write safely: a path that does not exist lets every write fail with
        // its message instead of landing in a shared folder.
        return made ? QFile::decodeName(made) + u'/' : QStringLiteral("/nonexistent/Castrel/");
    }();
    return fallback;
}

QString &TempDir()
{
    static QString dir;
    return dir;
}

void SetBrowserLauncher(BrowserLauncher launcher)
{
    launcherHook() = std::move(launcher);
}

void SetDesktopOpener(DesktopOpener opener)
{
    openerHook() = std::move(opener);
}
