/*
 * Finds the folder with the shipped files by testing folders on disk. AppDataDir supplies the
 * running program's folder and the two built-in candidates; AppDataDirFor decides from its
 * arguments and the disk alone.
 */
#include "app_paths.h"

#include "castrel_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool isDir(const QString &path)
{
    return QFileInfo(path).isDir();
}

bool holdsRuntimeFiles(const QDir &dir)
{
    for (const char *sub : {"Iam", "Templates", "help"}) {
        if (isDir(dir.filePath(QString::fromLatin1(sub))))
            return true;
    }
    return false;
}

} // namespace

QString AppDataDirFor(const QString &programDir, const QStringList &candidates)
{
    const QDir program(programDir);
    if (holdsRuntimeFiles(program))
        return QDir::cleanPath(program.absolutePath());
    for (const QString &candidate : candidates) {
        if (candidate.isEmpty())
            continue;
        // An absolute candidate passes unchanged; "../share/castrel" seen from /opt/castrel/bin
        // becomes /opt/castrel/share/castrel, cleaned of its "..".
        const QString path = QDir::cleanPath(program.absoluteFilePath(candidate));
        if (isDir(path))
            return path;
    }
    return QDir::cleanPath(program.absolutePath());
}

QString AppDataDir()
{
    const QStringList candidates{QStringLiteral(CASTREL_DATADIR_FROM_BINDIR),
                                 QStringLiteral(CASTREL_INSTALLED_DATADIR)};
    return AppDataDirFor(QCoreApplication::applicationDirPath(), candidates);
}
