#include "user_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reason(const char *text, const QString &path)
{
    return QCoreApplication::translate("UserFolders", text).arg(QDir::toNativeSeparators(path));
}

// A real folder of this user that no one else may enter.
bool isOwnClosedFolder(const QString &path)
{
    struct stat info
    {
    };
    const QByteArray name = QFile::encodeName(path);
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

} // namespace

bool MakePrivateFolder(const QString &path, QString *error)
{
    const QByteArray name = QFile::encodeName(QDir::cleanPath(path));
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = reason(QT_TRANSLATE_NOOP("UserFolders",
                                              "Der Ordner \"%1\" kann nicht angelegt werden: "),
                            path) +
                     QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Whether made just now or found: it must be ours and a folder, not a link that
    // another user planted to point elsewhere.
    struct stat info
    {
    };
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid()) {
        if (error)
            *error = reason(
                QT_TRANSLATE_NOOP("UserFolders",
                                  "Der Ordner \"%1\" gehört nicht Ihnen oder ist kein Ordner."),
                path);
        return false;
    }
    if ((info.st_mode & 07777) != 0700 && ::chmod(name.constData(), 0700) != 0) {
        if (error)
            *error = reason(QT_TRANSLATE_NOOP("UserFolders",
                                              "Der Ordner \"%1\" kann nicht geschützt werden: "),
                            path) +
                     QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

QString InstanceFolder()
{
    const auto user = static_cast<unsigned long>(::geteuid());
    const QString runtime = QStringLiteral("/run/user/%1").arg(user);
    if (isOwnClosedFolder(runtime))
        return runtime;
    // Fixed in /tmp rather than the temporary folder of the environment, which may differ
    // between two starts of the same user.
    const QString own = QStringLiteral("/tmp/castrel-%1").arg(user);
    return MakePrivateFolder(own) ? own : QString();
}
