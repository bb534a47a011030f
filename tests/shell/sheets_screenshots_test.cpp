// Renders the archive in the entry list and the import's mapping dialog to PNG files
// (CASTREL_SCREENSHOT_DIR, or a scratch folder), so a person can look at them.
#include "shell_test_support.h"

#include "editor/editor.h"
#include "editor/sheet_import_dialog.h"

#include <QAction>
#include <QApplication>
#include <QtTest>

// Prepares two states that take some work to reach by hand and saves a picture of each. One test
// moves entries of a podcast to the archive and shows them in the list; the other loads a table
// written on the spot into the mapping dialog, without a main window. Both share the scratch
// folder and the output folder set up once in initTestCase(), and neither needs the other to have
// run.
class SheetsScreenshotsTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void initTestCase();
    void archive_list();
    void import_mapping();

private:
    void save(QWidget *widget, const QString &name) { saveScreenshot(widget, m_out, name); }
    QTemporaryDir m_scratch;
    QString m_out;
};

void SheetsScreenshotsTest::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    // Comes before any window or dialog is built, so that none reads the user's own settings.
    usePrivateSettings(m_scratch.filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    m_out = screenshotFolder(m_scratch);
}

void SheetsScreenshotsTest::archive_list()
{
    // The podcast's two newest entries stay in the feed, the rest goes to the archive.
    const QString feed = copyFixture(m_scratch, QStringLiteral("sample-podcast.xml"),
                                     QStringLiteral("kuestenpodcast.xml"));
    TfrmMain main;
    main.resize(1000, 720);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(main.OpenFeedFile(feed));
    TfrmEditor *editor = main.editor();
    const int count = main.document().parser().Items(0).FeedItems().Count();
    QList<int> old;
    // Rows count from 0, so with five entries this collects 2, 3 and 4 and leaves 0 and 1 in the
    // feed.
    for (int row = 2; row < count; ++row)
        old << row;
    // With one or two entries the loop finds nothing. The last one is taken instead, so that the
    // archive has something to show.
    if (old.isEmpty())
        old << count - 1;
    editor->selectRows(old);
    // Works on the selection, so selectRows() has to come first.
    editor->MoveSelectedToArchive();
    main.findChild<QAction *>(QStringLiteral("actShowArchive"))->trigger();
    QVERIFY(editor->ArchiveShown());
    // The list now shows the archive, so row 0 is an archived entry and not the feed's newest.
    editor->selectRows({0});
    save(&main, QStringLiteral("main-archive.png"));
    MessageBox::setNextAnswer(QMessageBox::No);
    QVERIFY(main.AskForSave());
}

void SheetsScreenshotsTest::import_mapping()
{
    const QString sheet = m_scratch.filePath(QStringLiteral("planung.csv"));
    // Each row tries other spellings: sizes with a decimal comma, with dots between thousands or
    // as a word, lengths with and without hours, and a day that does not exist. In the serial
    // number .25 is a quarter of a day, 06:00 as in the rows above, and the whole part is a week
    // after the row before.
    writeFile(sheet, "Folge;Titel;Veröffentlichung;Audiodatei;Größe;Dauer;Notizen\n"
                     "41;Fähren im Winter;05.01.2025 06:00;https://kuestenpodcast.example.de/"
                     "041.mp3;48,2 MB;52:10;Mit Kapitän Hansen\n"
                     "42;Fischbrötchen-Test;12.01.2025 06:00;https://kuestenpodcast.example.de/"
                     "042.mp3;39 MB;41:03;Sechs Buden, ein Urteil\n"
                     // a date cell saved as its serial number
                     "43;Leuchttürme;45676.25;https://kuestenpodcast.example.de/043.mp3;"
                     "51.204.112;55:47;\n"
                     "44;Sturmflut 1872;31.02.2025;https://kuestenpodcast.example.de/044.mp3;"
                     "viel;1:02:00;Datum noch offen\n"
                     "45;;;;;;Thema offen\n");
    SheetImportDialog dialog;
    QString error;
    QVERIFY2(dialog.Load(sheet, error), qPrintable(error));
    // Columns count from 0, so 6 is the seventh, Notizen. It is assigned by hand, as a user would
    // do it.
    dialog.SetColumnField(6, castrel::EntryField::Description);
    dialog.resize(900, 560);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    save(&dialog, QStringLiteral("import-mapping.png"));
    // Five rows of data, but four items: row 45 has only a number and a note, while row 44 has a
    // title and an audio file despite its impossible date.
    QCOMPARE(dialog.Conversion().items.size(), std::size_t(4));
}

QTEST_MAIN(SheetsScreenshotsTest)
#include "sheets_screenshots_test.moc"
