#include "app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The build passes where `cmake --install` puts the data: relative to the installed
// program (so that a moved prefix still works) and as the configured absolute path.
#ifndef CASTREL_DATADIR_FROM_BINDIR
#define CASTREL_DATADIR_FROM_BINDIR "../share/castrel"
#endif

namespace {

bool isDir(const QString &path) { return QFileInfo(path).isDir(); }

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
        const QString path = QDir::cleanPath(program.absoluteFilePath(candidate));
        if (isDir(path))
            return path;
    }
    return QDir::cleanPath(program.absolutePath());
}

QString AppDataDir()
{
    QStringList candidates{QStringLiteral(CASTREL_DATADIR_FROM_BINDIR)};
#ifdef CASTREL_INSTALLED_DATADIR
    candidates << QStringLiteral(CASTREL_INSTALLED_DATADIR);
#endif
    return AppDataDirFor(QCoreApplication::applicationDirPath(), candidates);
}
