// Shared set-up of the window tests: settings in a scratch folder, a copy of a fixture in a
// temporary folder, and where screenshot tests put their pictures.
#pragma once

#include "base/app_info.h"
#include "base/document.h"
#include "base/message_box.h"
#include "settings/password_protection.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

inline void usePrivateSettings(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    PasswordProtection::setUseKeychain(false);
    Settings() = TSettings();
    RecentFiles().clear();
}

inline QString copyFixture(const QTemporaryDir &dir, const QString &name, const QString &as = {})
{
    const QString target = dir.filePath(as.isEmpty() ? name : as);
    QFile::remove(target);
    QFile::copy(QStringLiteral(CASTREL_TEST_DATA "/") + name, target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

/// The folder of a screenshot test's pictures: CASTREL_SCREENSHOT_DIR when set (the
/// tools/screenshots*.sh scripts set it), else "shots" in the test's scratch folder.
inline QString screenshotFolder(const QTemporaryDir &scratch)
{
    QString folder = qEnvironmentVariable("CASTREL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = scratch.filePath(QStringLiteral("shots"));
    QDir().mkpath(folder);
    return folder;
}

/// Saves the widget as drawn once pending events have run; an empty picture fails the test.
inline void saveScreenshot(QWidget *widget, const QString &folder, const QString &name)
{
    QApplication::processEvents();
    const QImage image = widget->grab().toImage();
    QVERIFY2(!image.isNull() && image.width() > 100, qPrintable(name));
    QVERIFY(image.save(folder + QLatin1Char('/') + name));
}
