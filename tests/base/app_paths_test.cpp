// Which folder the program takes its shipped files from, in the build tree and installed.
#include "base/app_paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class AppPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void chooses_data_dir_data();
    void chooses_data_dir();
    void running_test_uses_its_own_folder_when_it_holds_the_files();
};

void AppPathsTest::chooses_data_dir_data()
{
    // Folders and plain files to create below a temporary root, the program folder,
    // the candidate folders (absolute ones are made absolute below the root, relative
    // ones stay relative to the program folder), and the expected result.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("expected");

    const QStringList installed{"../share/castrel", "/usr/share/castrel"};
    QTest::newRow("build tree with templates")
        << QStringList{"build/bin/Templates"} << QStringList{} << "build/bin" << installed
        << "build/bin";
    QTest::newRow("build tree with welcome page only")
        << QStringList{"build/bin/Iam"} << QStringList{} << "build/bin" << installed << "build/bin";
    QTest::newRow("build tree with help only") << QStringList{"build/bin/help"} << QStringList{}
                                               << "build/bin" << installed << "build/bin";
    QTest::newRow("installed prefix")
        << QStringList{"usr/bin", "usr/share/castrel/Templates"} << QStringList{} << "usr/bin"
        << installed << "usr/share/castrel";
    QTest::newRow("own folder wins over the prefix")
        << QStringList{"opt/bin/Iam", "opt/share/castrel"} << QStringList{} << "opt/bin"
        << installed << "opt/bin";
    QTest::newRow("moved prefix wins over the configured one")
        << QStringList{"home/bin", "home/share/castrel", "usr/share/castrel"} << QStringList{}
        << "home/bin" << installed << "home/share/castrel";
    QTest::newRow("configured prefix when the program was moved")
        << QStringList{"elsewhere", "usr/share/castrel"} << QStringList{} << "elsewhere"
        << installed << "usr/share/castrel";
    QTest::newRow("other data folder relative to the program")
        << QStringList{"p/libexec/castrel", "p/share/castrel"} << QStringList{}
        << "p/libexec/castrel" << QStringList{"../../share/castrel"} << "p/share/castrel";
    QTest::newRow("nothing found falls back to the program folder")
        << QStringList{"lonely/bin"} << QStringList{} << "lonely/bin" << installed << "lonely/bin";
    QTest::newRow("a file named like a folder does not count")
        << QStringList{"x/bin"} << QStringList{"x/share/castrel"} << "x/bin" << installed
        << "x/bin";
}

void AppPathsTest::chooses_data_dir()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, program);
    QFETCH(QStringList, candidates);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir base(root.path());
    for (const QString &folder : folders)
        QVERIFY(base.mkpath(folder));
    for (const QString &name : files) {
        QVERIFY(base.mkpath(QFileInfo(name).path()));
        QFile file(base.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Absolute candidates point into the temporary root, never at the real system.
    for (QString &dir : candidates) {
        if (QDir::isAbsolutePath(dir))
            dir = base.filePath(dir.mid(1));
    }

    QCOMPARE(AppDataDirFor(base.filePath(program), candidates),
             QDir::cleanPath(base.filePath(expected)));
}

void AppPathsTest::running_test_uses_its_own_folder_when_it_holds_the_files()
{
    // The test runs from build/bin like the program; the build copies the shipped files there.
    const QDir bin(QCoreApplication::applicationDirPath());
    if (!bin.exists("Iam") && !bin.exists("Templates") && !bin.exists("help"))
        QSKIP("the build tree holds no shipped files yet");
    QCOMPARE(AppDataDir(), QDir::cleanPath(bin.absolutePath()));
}

QTEST_MAIN(AppPathsTest)
#include "app_paths_test.moc"
