// Opening a feed whose faults the reader mended: one notice with the list of repairs that
// can be copied, the document counts as changed and not as read in part, the check dock
// lists the repairs and takes the user to their entry, and a file of unsure encoding is
// read in the one the user chooses.
#include "shell_test_support.h"

#include "editor/editor.h"
#include "shell/check_results_dock.h"
#include "shell/encoding_choice_dialog.h"
#include "shell/repair_notice_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

// Drives a real main window through OpenFeedFile() with small hand-written feeds and reads the
// outcome from the dialogs, the check dock, the document and the saved bytes. QtTest calls init()
// before and cleanup() after each test, so no test sees the window, settings folder or queued
// answers of another. The tests find widgets by object name and compare German texts, so renaming
// a widget or rewording a message breaks them. Questions that would block are answered ahead
// through MessageBox and EncodingChoiceDialog::answerHook().
class RepairedFeedTest : public QObject
{
    Q_OBJECT

public:
    // QtTest calls this static function before it creates the QApplication, so it suits setup that
    // has to come that early.
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void init();
    void cleanup();
    void a_repaired_feed_opens_whole_with_one_notice();
    void the_check_dock_lists_each_repair_at_its_entry();
    void an_unsure_encoding_is_chosen_with_a_preview();

private:
    QString writeFeed(const QByteArray &xml);
    // Finds the dialog among the window's descendants, hidden ones included, and gives null if
    // there is none. The reopening check relies on that null.
    RepairNoticeDialog *notice() const { return m_main->findChild<RepairNoticeDialog *>(); }

    // Declared before m_main, so the window is destroyed first and the folder with its settings
    // and feed outlives it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_main;
};

namespace {
// Four faults in document order: the bare ampersand, an HTML entity that XML does not define, a
// misspelled end tag and a control character. The tests depend on their order, lines and columns,
// so any edit here changes the expected values below.
const QByteArray kBroken = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<rss version=\"2.0\">\n<channel>\n<title>Salz & Pfeffer</title>\n"
                           "<item><title>eins&hellip;</titel></item>\n"
                           "<item><title>zwei\x01</title></item>\n"
                           "</channel>\n</rss>\n";
} // namespace

void RepairedFeedTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Must come before the settings are touched and the window is built, so that both work on the
    // private folder.
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    MessageBox::clearAnswers();
    m_main = std::make_unique<TfrmMain>();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void RepairedFeedTest::cleanup()
{
    // The hook may still hold a lambda with references to locals of a test that has returned, also
    // after a failed check. Clear it before anything could open a feed again.
    EncodingChoiceDialog::answerHook() = {};
    if (m_main && m_main->hasDocument()) {
        // Queued before AskForSave(), which would otherwise have nobody to answer its question
        // about unsaved changes.
        MessageBox::setNextAnswer(QMessageBox::No);
        m_main->AskForSave();
    }
    m_main.reset();
    // Drops a No that no question used up.
    MessageBox::clearAnswers();
}

QString RepairedFeedTest::writeFeed(const QByteArray &xml)
{
    const QString path = m_dir->filePath(QStringLiteral("kaputt.xml"));
    writeFile(path, xml);
    return path;
}

void RepairedFeedTest::a_repaired_feed_opens_whole_with_one_notice()
{
    const QString path = writeFeed(kBroken);
    const int boxes = MessageBox::count();
    QVERIFY(m_main->OpenFeedFile(path));
    QCOMPARE(MessageBox::count(), boxes); // no warning of a reading in part
    // Counts the dialogs instead of just finding one, so that one notice per repair would fail.
    // The cast gives QCOMPARE the same type on both sides.
    QCOMPARE(m_main->findChildren<RepairNoticeDialog *>().size(), qsizetype(1));
    RepairNoticeDialog *shown = notice();
    QVERIFY(shown->isVisible());
    auto *summary = shown->findChild<QLabel *>(QStringLiteral("lblRepairSummary"));
    QVERIFY2(summary->text().startsWith(QStringLiteral("4 Stellen repariert …")),
             qPrintable(summary->text()));

    // The details list, one row per repair, and the copy of it.
    auto *list = shown->findChild<QTreeWidget *>(QStringLiteral("lvRepairs"));
    QVERIFY(!list->isVisible());
    shown->findChild<QPushButton *>(QStringLiteral("btnDetails"))->click();
    QVERIFY(list->isVisible());
    QCOMPARE(list->topLevelItemCount(), 4);
    QCOMPARE(list->topLevelItem(2)->text(0), QStringLiteral("5"));
    QCOMPARE(list->topLevelItem(2)->text(1), QStringLiteral("26"));
    QCOMPARE(list->topLevelItem(2)->text(2), QStringLiteral("</titel>"));
    QCOMPARE(list->topLevelItem(2)->text(3), QStringLiteral("</title>"));
    QCOMPARE(list->topLevelItem(3)->text(3), QStringLiteral("(entfernt)"));
    shown->findChild<QPushButton *>(QStringLiteral("btnCopy"))->click();
    const QString copied = QApplication::clipboard()->text();
    // The copy separates the columns with tabs. The tab at the end shows that a further field
    // follows the replacement.
    QVERIFY2(copied.contains(QStringLiteral("5\t26\t</titel>\t</title>\t")), qPrintable(copied));

    // The whole feed, changed, and not read in part.
    QCOMPARE(m_main->editor()->windowTitle(), QStringLiteral("kaputt.xml*"));
    QVERIFY(m_main->document().isModified());
    QVERIFY(m_main->SaveDocument());
    const QByteArray saved = readAll(path);
    QVERIFY2(saved.contains("<title>Salz &amp; Pfeffer</title>"), saved.constData());
    // The three bytes are the ellipsis in UTF-8: the entity is saved as the character it names,
    // not dropped.
    QVERIFY(saved.contains("<title>eins\xE2\x80\xA6</title>"));
    QVERIFY(saved.contains("<title>zwei</title>"));

    // Opened again: nothing to repair, no notice.
    shown->close();
    // notice() would also find a dialog that is merely closed, so the first one has to be gone
    // before the second opening can prove anything.
    QApplication::processEvents();
    // No answer is queued here, as the document has just been saved and there should be nothing to
    // ask.
    QVERIFY(m_main->AskForSave());
    QVERIFY(m_main->OpenFeedFile(path));
    QVERIFY(!notice());
    QVERIFY(!m_main->document().isModified());
}

void RepairedFeedTest::the_check_dock_lists_each_repair_at_its_entry()
{
    QVERIFY(m_main->OpenFeedFile(writeFeed(kBroken)));
    m_main->findChild<QAction *>(QStringLiteral("actValidateFeed"))->trigger();
    QTreeWidget *results = m_main->checkResultsDock()->resultList();
    QList<QTreeWidgetItem *> repairs;
    for (int i = 0; i < results->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = results->topLevelItem(i);
        // The dock may list other findings too, so rows are picked by their prefix and keep the
        // order of the list.
        if (row->text(0).startsWith(QStringLiteral("Beim Lesen repariert")))
            repairs << row;
    }
    // Also guards the access to index 2 below, since a failed QCOMPARE leaves the test.
    QCOMPARE(repairs.size(), 4);
    QCOMPARE(repairs[2]->text(1), QStringLiteral("Zeile 5, Spalte 26"));
    QVERIFY2(repairs[2]->text(0).contains(QStringLiteral("„</titel>“ wurde zu „</title>“")),
             qPrintable(repairs[2]->text(0)));
    QVERIFY(!results->findItems(QStringLiteral("kein wohlgeformtes"), Qt::MatchContains).size());
}

void RepairedFeedTest::an_unsure_encoding_is_chosen_with_a_preview()
{
    // Declares no encoding, and the bytes E4 and C4 are each followed by a plain letter, which is
    // not valid UTF-8. So neither the declaration nor the bytes settle the encoding.
    const QString path = writeFeed("<rss version=\"2.0\"><channel><title>K\xE4se</title>"
                                   "<item><title>\xC4pfel</title></item></channel></rss>");
    QStringList offered, preview;
    // Runs in place of the user while OpenFeedFile() is still at work, so capturing the local
    // lists by reference is fine for that call. What it returns is taken as the user's choice.
    EncodingChoiceDialog::answerHook() = [&](EncodingChoiceDialog &dialog) {
        auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cbEncoding"));
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        box->setCurrentIndex(box->findText(QStringLiteral("ISO-8859-15")));
        // Read only after the selection has changed, as the preview depends on the chosen
        // encoding.
        preview = dialog.previewTitles();
        return dialog.chosenEncoding();
    };
    QVERIFY(m_main->OpenFeedFile(path));
    QVERIFY(offered.size() > 1);
    // In ISO-8859-15 E4 is ä and C4 is Ä. The feed's title comes first, then the entry's.
    QCOMPARE(preview, QStringList({QStringLiteral("Käse"), QStringLiteral("Äpfel")}));
    QCOMPARE(QString::fromStdString(m_main->document().feed().FeedInfos().Title),
             QStringLiteral("Käse"));

    // Cancelled: nothing is opened.
    MessageBox::setNextAnswer(QMessageBox::No);
    // The first document has to go, or hasDocument() below could be true because of it.
    QVERIFY(m_main->AskForSave());
    EncodingChoiceDialog::answerHook() = [](EncodingChoiceDialog &) { return QString(); };
    QVERIFY(!m_main->OpenFeedFile(path));
    QVERIFY(!m_main->hasDocument());
}

// Q_OBJECT stands in a source file here, so the moc output has to be included after the class.
QTEST_MAIN(RepairedFeedTest)
#include "repaired_feed_test.moc"
