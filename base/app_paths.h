// Where the program finds the files it ships beside itself: the welcome page (Iam/),
// the stylesheet templates (Templates/), the help (help/) and the language modules.
#pragma once

#include <QString>
#include <QStringList>

/// The folder holding Iam/, Templates/, help/ and the language modules, without a
/// trailing separator. In the build tree (and in an unpacked copy) that is the
/// program's own folder; an installed program finds them in <prefix>/share/castrel,
/// wherever the prefix was moved to.
QString AppDataDir();

/// The decision behind AppDataDir(): the program folder when it holds Iam/, Templates/
/// or help/; else the first existing folder of candidates (relative ones are taken
/// from the program folder); else the program folder, so that a missing file is
/// reported as missing beside the program.
QString AppDataDirFor(const QString &programDir, const QStringList &candidates);
