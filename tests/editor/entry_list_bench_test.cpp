// Benchmark, not run by ctest unless CASTREL_BENCH_FEED names a feed: opens that feed in
// the editor and shows its entry list, and times "castrel-feed dump" on the same file in
// the same run. Prints both times and their ratio (the goal is at most 2), plus the time
// to move and to delete a selection of 1,000 entries.
#include "editor_test_support.h"

#include "editor/editor.h"
#include "editor/entry_list_model.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTreeView>
#include <QtTest>

#include <algorithm>

class EntryListBench : public QObject
{
    Q_OBJECT

private slots:
    void open_and_show_against_dump();
};

static qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void EntryListBench::open_and_show_against_dump()
{
    const QString feed = qEnvironmentVariable("CASTREL_BENCH_FEED");
    if (feed.isEmpty())
        QSKIP("set CASTREL_BENCH_FEED to a generated feed (bench/generate.py 100000 FILE)");
    QTemporaryDir dir;
    usePrivateSettings(dir.filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    const int runs = qEnvironmentVariableIntValue("CASTREL_BENCH_RUNS") > 0
                         ? qEnvironmentVariableIntValue("CASTREL_BENCH_RUNS")
                         : 3;

    QList<qint64> editorMs, dumpMs, moveMs, deleteMs;
    OpenDocument document;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QProcess dump;
        dump.setStandardOutputFile(QProcess::nullDevice());
        dump.start(QStringLiteral(CASTREL_BIN_DIR "/castrel-feed"), {QStringLiteral("dump"), feed});
        QVERIFY(dump.waitForFinished(600000));
        dumpMs << timer.elapsed();

        timer.restart();
        QVERIFY(document.openFile(feed));
        auto *list = document.editor()->findChild<QTreeView *>(QStringLiteral("lvFeedItems"));
        list->viewport()->repaint();
        QCoreApplication::processEvents();
        editorMs << timer.elapsed();

        QList<int> rows;
        const int count = document.editor()->entryModel()->rowCount();
        for (int i = 0; i < 1000; ++i)
            rows << static_cast<int>((static_cast<qint64>(i) * count) / 1000);
        document.editor()->selectRows(rows);
        timer.restart();
        document.editor()->MoveSelectedDown();
        QCoreApplication::processEvents();
        moveMs << timer.elapsed();
        MessageBox::setNextAnswer(QMessageBox::Yes);
        timer.restart();
        document.editor()->DeleteSelectedEntries();
        QCoreApplication::processEvents();
        deleteMs << timer.elapsed();

        document.close();
    }
    const double ratio = double(median(editorMs)) / double(std::max<qint64>(1, median(dumpMs)));
    qInfo("castrel-feed dump: %lld ms, editor open and show: %lld ms, ratio %.2f (goal <= 2)",
          median(dumpMs), median(editorMs), ratio);
    qInfo("move 1,000 selected entries: %lld ms, delete them: %lld ms", median(moveMs),
          median(deleteMs));
}

QTEST_MAIN(EntryListBench)
#include "entry_list_bench_test.moc"
