// Benchmark, not run by ctest unless CASTREL_BENCH_FEED names a feed: opens that feed in
// the editor and shows its entry list, then moves 10,000 selected entries (spread over
// the whole list) to the archive and takes the move back, in the same run. Prints the
// times; the goal is a move no slower than opening the feed.
#include "shell_test_support.h"

#include "editor/editor.h"
#include "editor/entry_list_model.h"

#include <QElapsedTimer>
#include <QTreeView>
#include <QtTest>

#include <algorithm>

class ArchiveBench : public QObject
{
    Q_OBJECT

public:
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void move_to_archive_against_open();
};

static qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void ArchiveBench::move_to_archive_against_open()
{
    const QString source = qEnvironmentVariable("CASTREL_BENCH_FEED");
    if (source.isEmpty())
        QSKIP("set CASTREL_BENCH_FEED to a generated feed (bench/generate.py 100000 FILE)");
    QTemporaryDir dir;
    usePrivateSettings(dir.filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    // A copy of its own, so that no archive of an earlier run lies beside it.
    const QString feed = dir.filePath(QStringLiteral("feed.xml"));
    QVERIFY(QFile::copy(source, feed));
    const int runs = qEnvironmentVariableIntValue("CASTREL_BENCH_RUNS") > 0
                         ? qEnvironmentVariableIntValue("CASTREL_BENCH_RUNS")
                         : 3;
    constexpr int moved = 10000;

    QList<qint64> openMs, moveMs, undoMs;
    TfrmMain main;
    main.resize(1000, 720);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QVERIFY(main.OpenFeedFile(feed));
        auto *list = main.editor()->findChild<QTreeView *>(QStringLiteral("lvFeedItems"));
        list->viewport()->repaint();
        QCoreApplication::processEvents();
        openMs << timer.elapsed();

        const int count = main.editor()->entryModel()->rowCount();
        QVERIFY(count >= moved);
        QList<int> rows;
        for (int i = 0; i < moved; ++i)
            rows << static_cast<int>((static_cast<qint64>(i) * count) / moved);
        main.editor()->selectRows(rows);
        timer.restart();
        main.editor()->MoveSelectedToArchive();
        list->viewport()->repaint();
        QCoreApplication::processEvents();
        moveMs << timer.elapsed();
        QCOMPARE(main.document().parser().Items(1).FeedItems().Count(), moved);

        timer.restart();
        QVERIFY(main.editor()->UndoLastMove());
        list->viewport()->repaint();
        QCoreApplication::processEvents();
        undoMs << timer.elapsed();
        QCOMPARE(main.document().parser().Items(0).FeedItems().Count(), count);

        MessageBox::setNextAnswer(QMessageBox::No);
        QVERIFY(main.AskForSave());
    }
    qInfo("editor open and show: %lld ms, move %d entries to the archive: %lld ms (ratio %.2f, "
          "goal <= 1), undo: %lld ms",
          median(openMs), moved, median(moveMs),
          double(median(moveMs)) / double(std::max<qint64>(1, median(openMs))), median(undoMs));
}

QTEST_MAIN(ArchiveBench)
#include "archive_bench_test.moc"
