// The chapters editor: where its file lies and what address it proposes, loading from an
// MP3, a file beside the feed and an address, editing the table, saving, and its place in the
// entry editor.
#include "entry_test_support.h"

#include "base/message_box.h"
#include "entry/chapters_dialog.h"
#include "entry/item_editor.h"
#include "model/chapters.h"

#include "../support/http_test_server.h"
#include "../support/mp3_with_chapters.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using castrel::TFeedType;
using namespace entrytest;

namespace {

QTableWidget *table(QWidget &dialog)
{
    return control<QTableWidget>(dialog, "tblChapters");
}

// The columns used here are 0 for the start, 1 for the title, 2 for the image, 3 for the link and
// 4 for a check box. item() returns null for a cell without an item, so the row must exist before
// this is called.
QString cell(QWidget &dialog, int row, int column)
{
    return table(dialog)->item(row, column)->text();
}

// click() runs the connected slots before it returns, so the answer to a box that the click brings
// up must be queued beforehand. A disabled button ignores the click.
void click(QWidget &dialog, const char *button)
{
    control<QPushButton>(dialog, button)->click();
}

// The QFile destructor flushes and closes the file on return, so a dialog opened afterwards reads
// the complete bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file, so tests for absence
// use QFile::exists instead.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

castrel::ChaptersDocument readChapters(const QString &path)
{
    // The string_view passed on does not own its bytes, so they sit in a named local that lives
    // until the parse has returned.
    const QByteArray bytes = readAll(path);
    return castrel::ReadChaptersJson(std::string_view(bytes.constData(), bytes.size()));
}

// Times are in milliseconds: 65000 appears in the table as 00:01:05. The closing list names c1 and
// c2 but not c3, which is why the third chapter loads with its box unchecked. A failed QVERIFY
// returns only from this helper; the calling test runs on, marked as failed.
void writeMp3(const QString &path)
{
    QVERIFY(castrel::test::WriteMp3WithChapters(
        QFile::encodeName(path).toStdString(),
        {{"c1", 0, 65000, "Begrüßung", ""},
         {"c2", 65000, 300000, "Thema", "https://example.org/thema"},
         {"c3", 300000, 330000, "Werbung", ""}},
        {"c1", "c2"}));
}

} // namespace

// QTest runs the private slots in the order they are declared, on this one object. They share the
// temporary directory and the static state of MessageBox, so a test must not leave a chapters file
// behind that a later test would trip over.
class ChaptersDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives a path inside the temporary directory without creating the file. The dialog uses it to
    // find the directory in which media and chapters files lie.
    QString feed() const { return m_dir.filePath(QStringLiteral("feed.xml")); }

private slots:
    // Runs before each test. Answers and the count are static, so without this reset an expected
    // count such as 1 would depend on the tests run earlier.
    void init()
    {
        MessageBox::clearAnswers();
        MessageBox::resetCount();
    }
    // An answer that no box consumed fails the test here, so queueing one also proves that the box
    // appeared, even where a test does not check the count.
    void cleanup()
    {
        // Every box a test caused was answered by it.
        QCOMPARE(MessageBox::pendingAnswers(), 0);
    }

    void fileAndAddress_data()
    {
        QTest::addColumn<QString>("chapters");
        QTest::addColumn<QString>("enclosure");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("feedFile");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("url");
        // A given address wins over media and title: it is kept unchanged, and its last segment,
        // f12.json, names the file in the feed's directory.
        QTest::newRow("the address's name") << "https://cdn.example/k/f12.json"
                                            << "https://example.com/media/folge12.mp3"
                                            << "Titel"
                                            << "/p/feed.xml"
                                            << "/p/f12.json"
                                            << "https://cdn.example/k/f12.json";
        // The media name is lowercased, its space becomes a hyphen and its extension gives way to
        // the ending. The address keeps the directory of the enclosure.
        QTest::newRow("from the media file") << ""
                                             << "https://example.com/media/Folge 12.mp3"
                                             << "Titel"
                                             << "/p/feed.xml"
                                             << "/p/folge-12-kapitel.json"
                                             << "https://example.com/media/folge-12-kapitel.json";
        // Umlauts lose their dots, ß becomes ss, and the colon and exclamation mark disappear.
        // With no enclosure there is no base address, so only the bare file name is proposed.
        QTest::newRow("from the title") << ""
                                        << ""
                                        << "Über Größen: Teil 2!"
                                        << "/p/feed.xml"
                                        << "/p/uber-grossen-teil-2-kapitel.json"
                                        << "uber-grossen-teil-2-kapitel.json";
        // A file: address still supplies the name, but is not taken as the base of a published
        // address.
        QTest::newRow("local media") << ""
                                     << "file:///m/f.mp3"
                                     << ""
                                     << "/p/feed.xml"
                                     << "/p/f-kapitel.json"
                                     << "f-kapitel.json";
        // Without a feed path there is no directory to write to, so both results are empty
        // although the enclosure could supply a name.
        QTest::newRow("unsaved feed") << ""
                                      << "https://example.com/f.mp3"
                                      << "T"
                                      << ""
                                      << ""
                                      << "";
    }
    void fileAndAddress()
    {
        QFETCH(QString, chapters);
        QFETCH(QString, enclosure);
        QFETCH(QString, title);
        QFETCH(QString, feedFile);
        QFETCH(QString, file);
        QFETCH(QString, url);
        // The initialiser is positional: chapters address, enclosure, title, a field left empty
        // throughout these tests, and the feed's path.
        const ChaptersEpisode episode{chapters, enclosure, title, QString(), feedFile};
        QCOMPARE(ChaptersDialog::ChaptersFileFor(episode), file);
        QCOMPARE(ChaptersDialog::ChaptersUrlFor(episode), url);
    }

    void loadsAnMp3BesideTheFeedEditsAndSaves()
    {
        writeMp3(m_dir.filePath(QStringLiteral("folge12.mp3")));
        ChaptersDialog dialog(ChaptersEpisode{QString(), "https://example.com/media/folge12.mp3",
                                              "Folge 12", QString(), feed()});
        QVERIFY(dialog.LoadEpisodeChapters()); // names no chapters file: nothing to load
        QCOMPARE(table(dialog)->rowCount(), 0);
        // The enclosure is a web address, yet the button is enabled because a file of the same
        // name, folge12.mp3, lies beside the feed.
        QVERIFY(control<QPushButton>(dialog, "btnLoadFromMedia")->isEnabled());
        click(dialog, "btnLoadFromMedia");
        // The table was empty, so nothing could be lost and no question was asked.
        QCOMPARE(MessageBox::count(), 0);
        QCOMPARE(table(dialog)->rowCount(), 3);
        QCOMPARE(cell(dialog, 1, 0), "00:01:05");
        QCOMPARE(cell(dialog, 1, 1), "Thema");
        QCOMPARE(cell(dialog, 1, 3), "https://example.org/thema");
        QCOMPARE(table(dialog)->item(2, 4)->checkState(), Qt::Unchecked);

        // Loading again asks before the table is replaced.
        MessageBox::setNextAnswer(QMessageBox::No);
        // The answer No leaves the three rows in place; the edits below build on them.
        click(dialog, "btnLoadFromMedia");
        QCOMPARE(MessageBox::count(), 1);

        // Edit: a title, a new chapter after the second, the advert moved up and removed.
        table(dialog)->item(0, 1)->setText("Hallo");
        table(dialog)->setCurrentCell(1, 0);
        // The new row goes below the current one and becomes current itself: with row 1 selected
        // it lands at row 2. Its start is taken over from the chapter above, hence 00:01:05.
        click(dialog, "btnAddChapter");
        QCOMPARE(table(dialog)->rowCount(), 4);
        QCOMPARE(table(dialog)->currentRow(), 2);
        QCOMPARE(cell(dialog, 2, 0), "00:01:05");
        // Minutes and fractions of a second are accepted: 2 * 60 + 30.5 gives the 150.5 checked
        // after saving.
        table(dialog)->item(2, 0)->setText("2:30.5");
        table(dialog)->item(2, 1)->setText("Neu");
        table(dialog)->item(2, 2)->setText("https://example.org/neu.png");
        // The insertion pushed the advert from row 2 to row 3. The selection follows a moved row,
        // so the clicks below keep acting on the advert until it is removed.
        table(dialog)->setCurrentCell(3, 0);
        click(dialog, "btnMoveChapterUp");
        QCOMPARE(table(dialog)->currentRow(), 2);
        QCOMPARE(cell(dialog, 2, 1), "Werbung");
        QVERIFY(control<QPushButton>(dialog, "btnMoveChapterDown")->isEnabled());
        click(dialog, "btnMoveChapterDown");
        QCOMPARE(cell(dialog, 3, 1), "Werbung");
        QVERIFY(!control<QPushButton>(dialog, "btnMoveChapterDown")->isEnabled());
        click(dialog, "btnRemoveChapter");
        QCOMPARE(table(dialog)->rowCount(), 3);

        // The chapter the file ends later now overlaps the new one: said before saving.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        // "Thema" still ends at 300 seconds while "Neu" starts at 150.5. The answer Yes saves all
        // the same, and the count of 2 is this question plus the one about reloading.
        click(dialog, "btnOK");
        QCOMPARE(MessageBox::count(), 2);
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("endet erst nach dem Beginn")),
                 qPrintable(MessageBox::lastText()));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.ChaptersUrl(), "https://example.com/media/folge12-kapitel.json");
        const QString saved = m_dir.filePath(QStringLiteral("folge12-kapitel.json"));
        QCOMPARE(dialog.ChaptersFile(), saved);
        const castrel::ChaptersDocument document = readChapters(saved);
        QCOMPARE(document.chapters.size(), 3u);
        QCOMPARE(document.chapters[0].title, "Hallo");
        // The end time has survived from the MP3, 65000 ms read as 65 seconds, although the title
        // of this chapter was edited.
        QCOMPARE(document.chapters[0].endTime, 65.0);
        QCOMPARE(document.chapters[1].url, "https://example.org/thema");
        QCOMPARE(document.chapters[2].startTime, 150.5);
        QCOMPARE(document.chapters[2].img, "https://example.org/neu.png");
        QVERIFY(!document.chapters[2].toc);
        // The entry editor test saves under this same name and queues no answers, so a leftover
        // file could bring up a question there.
        QFile::remove(saved);
    }

    void keepsAFileItDidNotChange()
    {
        const QString file = m_dir.filePath(QStringLiteral("ep7.json"));
        // QFile::copy does not overwrite, so ep7.json must not exist yet; the removal at the end
        // keeps that true.
        QVERIFY(QFile::copy(QStringLiteral(CASTREL_TEST_DATA "/chapters/documentation-full.json"),
                            file));
        const QByteArray before = readAll(file);
        ChaptersDialog dialog(
            ChaptersEpisode{"https://example.com/ep7.json", QString(), "Ep 7", QString(), feed()});
        QVERIFY(dialog.LoadEpisodeChapters());
        QCOMPARE(table(dialog)->rowCount(), 4);
        QCOMPARE(cell(dialog, 1, 0), "00:00:12.5");
        QCOMPARE(table(dialog)->item(0, 4)->checkState(), Qt::Unchecked);
        // This episode has no enclosure, so there is no media file to load from.
        QVERIFY(!control<QPushButton>(dialog, "btnLoadFromMedia")->isEnabled());
        click(dialog, "btnOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(MessageBox::count(), 0);
        // Comparing bytes rather than parsed chapters also catches a rewrite that changes only the
        // formatting.
        QCOMPARE(readAll(file), before);

        // Chapters from elsewhere replace the file only when the user says so.
        castrel::ChaptersDocument other;
        // One default chapter is enough to make the table differ from the four in the file.
        other.chapters.emplace_back();
        dialog.SetChapters(other);
        MessageBox::setNextAnswer(QMessageBox::No);
        click(dialog, "btnOK");
        QCOMPARE(MessageBox::lastText(), "Neben dem Feed gibt es schon eine Kapiteldatei "
                                         "\"ep7.json\". Durch diese Kapitel ersetzen?");
        // The result is still Accepted from the first click on OK, so only the file's bytes can
        // show that No prevented the write.
        QCOMPARE(readAll(file), before);
        QFile::remove(file);
    }

    void anUnreadableFileIsNotReplacedUnasked()
    {
        const QString file = m_dir.filePath(QStringLiteral("kaputt.json"));
        writeFile(file, "{\"version\": \"1.2.0\", \"chapters\": [");
        ChaptersDialog dialog(ChaptersEpisode{"https://example.com/kaputt.json", QString(),
                                              QString(), QString(), feed()});
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(!dialog.LoadEpisodeChapters());
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
        // Gives the table a chapter, so that OK has something to save over the unreadable file.
        click(dialog, "btnAddChapter");
        MessageBox::setNextAnswer(QMessageBox::No);
        click(dialog, "btnOK");
        // Rejected is also the value a QDialog starts with, so this shows that OK did not accept
        // the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(readAll(file), QByteArray("{\"version\": \"1.2.0\", \"chapters\": ["));
        QFile::remove(file);
    }

    void loadsFromItsAddress()
    {
        TestHttpServer server;
        server.setBody(QStringLiteral("/k.json"),
                       R"({"version":"1.2.0","chapters":[{"startTime":0,"title":"Fern"}]})");
        server.setBody(QStringLiteral("/kaputt.json"), "{\"version\": ");
        // No k.json lies beside the feed, so the chapters have to come from the server.
        ChaptersDialog dialog(ChaptersEpisode{server.url(QStringLiteral("/k.json")), QString(),
                                              QString(), QString(), feed()});
        QVERIFY(dialog.LoadEpisodeChapters());
        QCOMPARE(table(dialog)->rowCount(), 1);
        QCOMPARE(cell(dialog, 0, 1), "Fern");

        MessageBox::setNextAnswer(QMessageBox::Ok);
        // The server was given no body for this path and answers with 404.
        QVERIFY(!dialog.LoadAddress(server.url(QStringLiteral("/missing"))));
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
        QVERIFY2(MessageBox::lastText().contains("HTTP-Status 404"),
                 qPrintable(MessageBox::lastText()));
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(!dialog.LoadAddress(server.url(QStringLiteral("/kaputt.json"))));
        // The body is 12 characters long: the brace, nine for the quoted name, the colon and a
        // space. The parser therefore misses the value at column 13.
        QCOMPARE(MessageBox::lastText(),
                 "Die Kapiteldatei ist kein gültiges JSON (Zeile 1, Spalte 13).");
        // What the table held stays.
        QCOMPARE(table(dialog)->rowCount(), 1);
    }

    void refusesBadTimesAndAsksAboutDoubtfulOnes()
    {
        const QString saved = m_dir.filePath(QStringLiteral("x-kapitel.json"));
        ChaptersDialog dialog(
            ChaptersEpisode{QString(), "https://example.com/x.mp3", QString(), QString(), feed()});
        click(dialog, "btnAddChapter");
        click(dialog, "btnAddChapter");
        // Seconds must stay below 60 once minutes are given, so 1:99 is refused outright, with no
        // choice to save anyway. The message counts chapters from 1, so row 0 is "Kapitel 1".
        table(dialog)->item(0, 0)->setText("1:99");
        MessageBox::setNextAnswer(QMessageBox::Ok);
        click(dialog, "btnOK");
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Warning);
        QCOMPARE(MessageBox::lastText(), "Der Beginn von Kapitel 1 ist keine Zeit. Bitte im "
                                         "Format HH:MM:SS oder in Sekunden angeben.");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(saved));

        // Out of order: asked, and "Nein" keeps the dialog open with nothing written.
        table(dialog)->item(0, 0)->setText("10");
        MessageBox::setNextAnswer(QMessageBox::No);
        click(dialog, "btnOK");
        QVERIFY(MessageBox::lastText().contains("Kapitel 2 beginnt vor dem Kapitel, das davor "
                                                "steht."));
        QVERIFY(!QFile::exists(saved));
        MessageBox::setNextAnswer(QMessageBox::Yes);
        click(dialog, "btnOK");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(readChapters(saved).chapters.size(), 2u);
        QFile::remove(saved);
    }

    void keepsTextsAsReadUnlessEdited()
    {
        castrel::ChaptersDocument document;
        document.chapters.resize(2);
        document.chapters[0].title = " Intro ";
        document.chapters[0].img = "";
        // The display drops the fraction, so reading the start back from the cell's text would
        // turn 1.0004 into 1. Chapters() must return the stored value as long as the cell is
        // unedited.
        document.chapters[1].startTime = 1.0004; // shown as 00:00:01
        document.chapters[1].title = "Alt";
        ChaptersDialog dialog(ChaptersEpisode{});
        dialog.SetChapters(document);
        // Edited text is trimmed, giving "Neu", while the untouched " Intro " keeps its spaces.
        table(dialog)->item(1, 1)->setText("  Neu  ");
        const auto read = dialog.Chapters();
        QVERIFY(read);
        QCOMPARE(read->chapters[0].title, " Intro ");
        QCOMPARE(read->chapters[0].img, "");
        QCOMPARE(read->chapters[1].startTime, 1.0004);
        QCOMPARE(read->chapters[1].title, "Neu");
        // Once the cell is edited, its text replaces the stored 1.0004.
        table(dialog)->item(1, 0)->setText("00:00:02");
        QCOMPARE(dialog.Chapters()->chapters[1].startTime, 2.0);
    }

    void saveNeedsASavedFeed()
    {
        // An empty episode has no feed path, so there is no directory for the chapters file, and
        // OK ends in a message instead of a save.
        ChaptersDialog dialog(ChaptersEpisode{});
        click(dialog, "btnAddChapter");
        MessageBox::setNextAnswer(QMessageBox::Ok);
        click(dialog, "btnOK");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(MessageBox::lastText().contains("Bitte speichern Sie zuerst den Feed"));
    }

    void entryEditorFillsItsChaptersAddress()
    {
        writeMp3(m_dir.filePath(QStringLiteral("folge12.mp3")));
        openFeed(TFeedType::xtPodcast);
        castrel::TFeedItem item = fullItem();
        // With the address cleared, the dialog has to derive one from the enclosure.
        item.PodcastChaptersURL.clear();
        const int index = addItem(item);
        TfrmItemEditor editor(items(), feedType());
        editor.SetFeedFileName(feed());
        editor.LoadItem(index);
        bool seen = false;
        // The timer is set before the click because the dialog is modal and the click returns only
        // after it closes. The lambda runs in the dialog's own event loop and operates it from
        // there.
        QTimer::singleShot(0, [&seen] {
            // If some other window or none is modal, the cast gives null, seen stays false and the
            // check after the click fails.
            auto *dialog = qobject_cast<ChaptersDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            click(*dialog, "btnLoadFromMedia");
            click(*dialog, "btnOK");
        });
        click(editor, "btnEditChapters");
        QVERIFY(seen);
        QCOMPARE(control<QLineEdit>(editor, "editPodcastChaptersURL")->text(),
                 "https://example.com/media/folge12-kapitel.json");
        // The dialog's address first reaches only the line edit; SaveItem carries it into the
        // item.
        editor.SaveItem(index);
        QCOMPARE(items().Items(index).PodcastChaptersURL,
                 "https://example.com/media/folge12-kapitel.json");
        QCOMPARE(
            readChapters(m_dir.filePath(QStringLiteral("folge12-kapitel.json"))).chapters.size(),
            3u);
    }
};

int main(int argc, char **argv)
{
    // Qt requires this attribute to be set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Redirects the standard paths to test locations, so a run does not touch the user's own
    // settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ChaptersDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "chapters_dialog_test.moc"
