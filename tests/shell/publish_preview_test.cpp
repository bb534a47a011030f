// What changes for listeners, shown before a feed goes up to a server: the dialog's lines,
// and the publish that stops there, against vsftpd on 127.0.0.1.
#include "shell_test_support.h"

#include "base/transfer_job.h"
#include "editor/editor.h"
#include "model/feed_comparison.h"
#include "model/feed_parser.h"
#include "settings/ftp_profiles.h"
#include "shell/publish_preview_dialog.h"
#include "shell/save_to_ftp_dialog.h"
#include "tests/support/transfer_servers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace fs = std::filesystem;

namespace {

// Runs act on the next modal dialog of type Dialog once it is up; one that stays away for
// ten seconds fails the test's check instead of hanging it. The watch ends with the
// returned guard, so that a dialog expected not to come cannot be taken by a later step.
template <typename Dialog>
std::unique_ptr<QTimer> whenShown(std::function<void(Dialog *)> act, bool *shown = nullptr)
{
    // The caller owns the timer and must keep it alive across the action that opens the dialog,
    // because destroying it also ends the connection and the polling.
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(20);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QTimer *watch = timer.get();
    // The lambda shares ownership of the clock through waited but holds the timer only as a plain
    // pointer. It goes away with the timer, so it never sees a dangling watch.
    QObject::connect(watch, &QTimer::timeout, watch, [watch, waited, act, shown] {
        QWidget *modal = QApplication::activeModalWidget();
        // qobject_cast of a null pointer is null, so "no modal window yet" and "a modal window of
        // another type" both take the waiting branch below.
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            // Giving up rejects a foreign modal dialog, if there is one, so that the blocked
            // action can return. The flag behind shown stays false, which is what the caller's
            // check then reports.
            if (waited->elapsed() > 10000) {
                if (auto *other = qobject_cast<QDialog *>(modal))
                    other->reject();
                watch->stop();
            }
            return;
        }
        // Stopped before act runs, because act may let events through while the dialog is still
        // up, and the next tick would then act on it a second time.
        watch->stop();
        if (shown)
            *shown = true;
        act(dialog);
    });
    // Ticks arrive only while an event loop runs, normally the dialog's own. The ten seconds,
    // however, count from this call and not from the moment the action is triggered.
    watch->start();
    return timer;
}

// Every line of the dialog: group headings as they are, changes indented with their reason,
// a risky one marked by "!".
QString dialogLines(const PublishPreviewDialog &dialog)
{
    const auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("tvChanges"));
    QString text;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        // An empty second column is what tells a group heading from a change, so "Sendung" comes
        // out bare while every change gets a prefix and a reason.
        if (item->text(1).isEmpty()) {
            text += item->text(0) + u'\n';
            continue;
        }
        // Both prefixes are two characters wide, and trimmed() removes whatever indentation the
        // item itself carries. A new episode thus reads "  „Folge 8“ | Apps zeigen die Folge als
        // neu an".
        text += (item->icon(0).isNull() ? QStringLiteral("  ") : QStringLiteral("! ")) +
                item->text(0).trimmed() + QStringLiteral(" | ") + item->text(1) + u'\n';
    }
    return text;
}

// Searches the first column only and returns the first match from the top, or nullptr. Passing the
// title with its quotation marks keeps „Folge 1“ from also matching a title such as „Folge 10“.
QTreeWidgetItem *lineContaining(const PublishPreviewDialog &dialog, const QString &part)
{
    const auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("tvChanges"));
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0).contains(part))
            return tree->topLevelItem(i);
    }
    return nullptr;
}

// Returns the file's text from the feed-comparison folder of the test data. The tests use the same
// text as input and as the expected content of a server file that must stay untouched.
std::string fixture(const char *name)
{
    return castrel_test::readText(fs::path(CASTREL_TEST_DATA) / "feed-comparison" / name);
}

} // namespace

// One FTP server serves the whole run, while each test function gets its own settings folder and
// main window. Without vsftpd m_ftp stays null: the tests that publish skip themselves, and the
// pure comparison test still runs.
class PublishPreviewTest : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application object, so anything that has to be
    // set up ahead of QApplication belongs here and not in initTestCase().
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void each_kind_of_change_gives_exactly_its_line();
    void rewritten_guids_stop_the_publish_at_the_dialog();
    void the_setting_chooses_when_the_dialog_comes();

private:
    QAction *action(const char *name) const
    {
        return m_main->findChild<QAction *>(QLatin1String(name));
    }
    // The server's folder as seen on the local disk, which lets tests read and write files without
    // going through FTP. It needs m_ftp, so call it only after checking that the server exists.
    fs::path feeds() const { return m_ftp->root() / "feeds"; }
    /// Opens the published fixture as a local document whose server copy is the same.
    void openPublishedFeed();
    /// "Auf FTP-Server speichern" with the name the feed has.
    void saveToServer();

    // Members are destroyed in reverse order: the window goes first, then the temporary folder,
    // then the server, and last the folder the server works in. Keep this order when adding
    // members.
    std::unique_ptr<castrel_test::ScratchFolder> m_servers;
    std::unique_ptr<castrel_test::FtpServer> m_ftp;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_main;
};

void PublishPreviewTest::initTestCase()
{
    // timeouts() hands out a reference to a shared setting, so this one assignment holds for every
    // transfer in the run.
    TransferJob::timeouts() = {5, 5, 5};
    if (!fs::exists(castrel_test::kVsftpd))
        return;
    m_servers = std::make_unique<castrel_test::ScratchFolder>("publish-preview");
    m_ftp = std::make_unique<castrel_test::FtpServer>(m_servers->path() / "ftp",
                                                      castrel_test::FtpServer::Options{});
    // Comparing the text with an empty string, instead of testing a flag, makes a failed start
    // print the server's own message.
    QCOMPARE(QString::fromStdString(m_ftp->error()), QString());
}

void PublishPreviewTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Must come before Settings() is changed, the profile is saved and the window is built, so
    // that all of them work on this test's private folder.
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    MessageBox::clearAnswers();
    MessageBox::resetCount();
    m_main = std::make_unique<TfrmMain>();
    m_main->show();
    if (m_ftp) {
        FtpProfile profile;
        profile.Name = QStringLiteral("Werkstatt");
        profile.Host = QStringLiteral("127.0.0.1");
        profile.Port = m_ftp->port();
        profile.User = QString::fromLatin1(castrel_test::kFtpUser);
        profile.Password = QString::fromLatin1(castrel_test::kFtpPassword);
        profile.FeedFolder = QStringLiteral("feeds");
        SaveFtpProfiles({profile});
        // The server outlives the single test, so a werkstatt.xml published by an earlier one
        // would otherwise still be there to compare with.
        fs::remove_all(feeds());
        fs::create_directories(feeds());
    }
}

void PublishPreviewTest::cleanup()
{
    // A document left modified would ask whether to save it. The queued "No" answers that, and
    // clearAnswers() below drops the answer again if nobody asked.
    if (m_main && m_main->hasDocument()) {
        MessageBox::setNextAnswer(QMessageBox::No);
        m_main->AskForSave();
    }
    m_main.reset();
    MessageBox::clearAnswers();
}

void PublishPreviewTest::openPublishedFeed()
{
    castrel_test::writeText(feeds() / "werkstatt.xml", fixture("published.xml"));
    const QString local = m_dir->filePath(QStringLiteral("werkstatt.xml"));
    castrel_test::writeText(local.toStdString(), fixture("published.xml"));
    QVERIFY(m_main->OpenFeedFile(local));
}

void PublishPreviewTest::saveToServer()
{
    // Confirms the dialog without touching its name field. A caller that expects the preview arms
    // its own watch first: both then poll side by side, and each acts only on its own type of
    // dialog.
    const auto guard = whenShown<SaveToFtpDialog>([](SaveToFtpDialog *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    });
    // The callers check the server and the document right after this returns, so they rely on the
    // action running the dialogs and the upload to their end before it comes back.
    action("actSaveToFTP")->trigger();
}

void PublishPreviewTest::each_kind_of_change_gives_exactly_its_line()
{
    castrel::TFeedParser published;
    castrel::TFeedParser changed;
    QCOMPARE(published.OpenData(fixture("published.xml")), 0);
    QCOMPARE(changed.OpenData(fixture("changed.xml")), 0);
    const castrel::TParser &o = published.Items(0);
    const castrel::TParser &n = changed.Items(0);
    // The published feed goes in first and the changed one second. This order decides which value
    // stands left of the arrow and whether an episode counts as removed or new.
    PublishPreviewDialog dialog(
        castrel::CompareFeeds(o.FeedInfos(), o.FeedItems(), n.FeedInfos(), n.FeedItems()),
        QStringLiteral("\"feeds/werkstatt.xml\" auf example.org"), m_main.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Was sich für Hörer ändert"));
    // The whole text is compared, so the order of groups, the risky lines ahead of the others
    // within a group, and the absence of unchanged episodes are all checked along with the
    // wording.
    QCOMPARE(dialogLines(dialog),
             QStringLiteral(
                 "Sendung\n"
                 "! Feed-Adresse (atom:link): „https://werkstatt.example/feed.xml“ → "
                 "„https://neu.example/feed.xml“ | Apps und Verzeichnisse suchen die Sendung unter "
                 "einer anderen Adresse\n"
                 "! Neue Feed-Adresse (itunes:new-feed-url): (leer) → "
                 "„https://neu.example/feed.xml“ | Apps und Verzeichnisse ziehen mit der Sendung "
                 "zur neuen Adresse um\n"
                 "! Podcast-GUID (podcast:guid): „917393e3-1b1e-5cef-ace4-edaa54e1f810“ → "
                 "„c0ffee00-1b1e-5cef-ace4-edaa54e1f810“ | Podcast Index und Apps halten die "
                 "Sendung für eine andere\n"
                 "! Gesperrt (itunes:block): nein → ja | Apple Podcasts nimmt die Sendung aus dem "
                 "Verzeichnis\n"
                 "! Abgeschlossen (itunes:complete): nein → ja | Verzeichnisse erwarten keine "
                 "neuen Folgen mehr\n"
                 "! Gesperrt für Dienste (podcast:block): (leer) → „spotify“ | Die genannten "
                 "Dienste nehmen die Sendung aus dem Verzeichnis\n"
                 "  Umzug gesperrt (podcast:locked): nein → ja | Ändert, ob andere Plattformen die "
                 "Sendung übernehmen dürfen\n"
                 "  Anstößiger Inhalt (itunes:explicit): nein → ja | Verzeichnisse stufen die "
                 "Sendung anders ein\n"
                 "  Titel: „Werkstattfunk“ → „Werkstattfunk Spezial“ | Zur Information: Hörer "
                 "sehen das Neue beim nächsten Abruf\n"
                 "  Titelbild: „https://werkstatt.example/cover.jpg“ → "
                 "„https://werkstatt.example/cover-2.jpg“ | Zur Information: Hörer sehen das Neue "
                 "beim nächsten Abruf\n"
                 "  Kategorie: „Technology“ → „Technology / Tech News“ | Zur Information: Hörer "
                 "sehen das Neue beim nächsten Abruf\n"
                 "GUID geändert\n"
                 "! „Folge 2“: GUID „wf-2“ → „6d1f3c0e-9a8b-4c2d-8e7f-2a1b3c4d5e6f“ | Apps laden "
                 "diese Folge erneut herunter\n"
                 "Entfernte Folgen\n"
                 "! „Folge 6“ | Die Folge verschwindet aus den Bibliotheken der Hörer\n"
                 "Mediendatei geändert\n"
                 "! „Folge 3“: Adresse der Mediendatei „https://werkstatt.example/3.mp3“ → "
                 "„https://werkstatt.example/3-neu.mp3“ | Apps laden die Mediendatei erneut "
                 "herunter\n"
                 "  „Folge 4“: Größe der Mediendatei „400“ → „450“ | Manche Apps halten die "
                 "geladene Datei für unvollständig\n"
                 "  „Folge 4“: Typ der Mediendatei „audio/mpeg“ → „audio/x-m4a“ | Apps spielen "
                 "die Datei womöglich anders oder nicht ab\n"
                 "Datum geändert\n"
                 "  „Folge 5“: Datum „Mon, 29 Jan 2024 08:00:00 +0100“ → „Tue, 30 Jan 2024 "
                 "08:00:00 +0100“ | Apps sortieren die Folge um oder melden sie erneut\n"
                 "Neue Folgen\n"
                 "  „Folge 8“ | Apps zeigen die Folge als neu an\n"));
    // Nine is the number of "!" lines above: six under "Sendung" and one each for the changed
    // GUID, the removed episode and the new address of a media file.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("lblSummary"))
                ->text()
                .contains(QStringLiteral("Riskant: 9.")));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnPublish"))->text(),
             QStringLiteral("&Veröffentlichen"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(),
             QStringLiteral("Abbrechen"));

    // A removed episode has no entry to go to; one in the feed is chosen and the dialog ends.
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("tvChanges"));
    // show() returns at once, unlike exec(), so the test can send double-clicks and look at the
    // dialog's state in between.
    dialog.show();
    emit tree->itemDoubleClicked(lineContaining(dialog, QStringLiteral("„Folge 6“")), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.chosenEntry(), -1);
    emit tree->itemDoubleClicked(lineContaining(dialog, QStringLiteral("„Folge 3“")), 0);
    QVERIFY(!dialog.isVisible());
    // Jumping to an entry ends the dialog as rejected, just like cancelling, so nothing is
    // published. Only chosenEntry() tells the two apart: -1 means that no entry was chosen.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.chosenEntry(), 4); // its place in the new feed
}

void PublishPreviewTest::rewritten_guids_stop_the_publish_at_the_dialog()
{
    if (!m_ftp)
        QSKIP("vsftpd is not installed");
    openPublishedFeed();
    // As an import that gives every row a new GUID leaves the entries.
    castrel::TFeedItemClass &items = m_main->document().feed().FeedItems();
    for (int i = 0; i < items.Count(); ++i) {
        // Entries without a GUID stay without one, so only existing GUIDs change. The number is
        // the zero-based row: the first entry goes from "wf-1" to "neu-0".
        if (!items.Items(i).GUID.empty())
            items.Items(i).GUID = "neu-" + std::to_string(i);
    }
    // The GUIDs were written straight into the model, past the editor's fields, so the document
    // has to be marked as modified by hand.
    m_main->document().setModified(true);

    bool shown = false;
    auto guard1 = whenShown<PublishPreviewDialog>(
        [](PublishPreviewDialog *dialog) {
            const QString lines = dialogLines(*dialog);
            QVERIFY2(lines.startsWith(QStringLiteral("GUID geändert\n! „Folge 1“: GUID „wf-1“ → "
                                                     "„neu-0“ | Apps laden diese Folge erneut "
                                                     "herunter\n")),
                     qPrintable(lines));
            // One line for each entry whose GUID the loop above replaced, six in the fixture.
            QCOMPARE(lines.count(QStringLiteral("Apps laden diese Folge erneut herunter")), 6);
            dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        },
        &shown);
    saveToServer();
    QVERIFY(shown);
    // Cancelling must leave everything as it was: the server file unchanged, the document still a
    // local one, and the edits still marked as unsaved.
    QCOMPARE(castrel_test::readText(feeds() / "werkstatt.xml"), fixture("published.xml"));
    QCOMPARE(m_main->document().origin(), Document::Origin::Local);
    QVERIFY(m_main->editor()->IsModified());

    // A double-click on an episode's line leaves the server alone and selects the entry.
    shown = false;
    auto guard2 = whenShown<PublishPreviewDialog>(
        [](PublishPreviewDialog *dialog) {
            auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("tvChanges"));
            emit tree->itemDoubleClicked(lineContaining(*dialog, QStringLiteral("„Folge 3“")), 0);
        },
        &shown);
    saveToServer();
    QVERIFY(shown);
    // Rows count from zero, so the third episode is row 2.
    QCOMPARE(m_main->editor()->selectedRows(), QList<int>{2});
    QCOMPARE(castrel_test::readText(feeds() / "werkstatt.xml"), fixture("published.xml"));

    // "Veröffentlichen" goes on.
    auto guard3 = whenShown<PublishPreviewDialog>([](PublishPreviewDialog *dialog) {
        dialog->findChild<QPushButton *>(QStringLiteral("btnPublish"))->click();
    });
    saveToServer();
    // The counter was last reset in init(), so this covers all three saves: neither cancelling,
    // nor jumping to an entry, nor publishing may bring up a message box.
    QCOMPARE(MessageBox::count(), 0);
    QVERIFY(castrel_test::readText(feeds() / "werkstatt.xml").find("neu-0") != std::string::npos);
    QCOMPARE(m_main->document().origin(), Document::Origin::Remote);
}

void PublishPreviewTest::the_setting_chooses_when_the_dialog_comes()
{
    if (!m_ftp)
        QSKIP("vsftpd is not installed");
    QCOMPARE(Settings().PublishPreview, PublishPreviewMode::Risky); // the default
    openPublishedFeed();
    // The pointer is fetched once and used again after the first upload, so the test depends on
    // the editor keeping its widgets when a local document becomes a remote one.
    auto *title = m_main->editor()->findChild<QLineEdit *>(QStringLiteral("editFeedTitle"));

    // Nothing risky: a line in the status bar, no dialog.
    title->setText(QStringLiteral("Werkstattfunk 2"));
    bool shown = false;
    auto guard4 = whenShown<PublishPreviewDialog>(
        [](PublishPreviewDialog *dialog) { dialog->reject(); }, &shown);
    saveToServer();
    // This watch has met no dialog and is still polling. Left alive, it would reject the preview
    // that the next step expects to confirm.
    guard4.reset();
    QVERIFY(!shown);
    QCOMPARE(m_main->statusText(3),
             QStringLiteral("Für Hörer ändert sich: Sendung: 1. Nichts davon ist riskant."));
    QVERIFY(castrel_test::readText(feeds() / "werkstatt.xml").find("Werkstattfunk 2") !=
            std::string::npos);

    // "Immer": the dialog comes for that as well.
    Settings().PublishPreview = PublishPreviewMode::Always;
    title->setText(QStringLiteral("Werkstattfunk 3"));
    shown = false;
    auto guard5 = whenShown<PublishPreviewDialog>(
        [](PublishPreviewDialog *dialog) {
            // The old title is "Werkstattfunk 2" and not the fixture's, because the comparison
            // runs against what the server holds since the first publish.
            QCOMPARE(dialogLines(*dialog),
                     QStringLiteral("Sendung\n  Titel: „Werkstattfunk 2“ → „Werkstattfunk 3“ | "
                                    "Zur Information: Hörer sehen das Neue beim nächsten "
                                    "Abruf\n"));
            dialog->findChild<QPushButton *>(QStringLiteral("btnPublish"))->click();
        },
        &shown);
    // The first publish made this a remote document, so a plain save uploads it without asking for
    // profile and name again.
    action("actSave")->trigger();
    QVERIFY(shown);
    QVERIFY(castrel_test::readText(feeds() / "werkstatt.xml").find("Werkstattfunk 3") !=
            std::string::npos);

    // "Nie": not even risky changes stop it.
    Settings().PublishPreview = PublishPreviewMode::Never;
    // Selects the first entry, which DeleteSelectedEntries() then removes. The "Yes" has to be
    // queued beforehand because the question comes up inside that call.
    m_main->editor()->ShowField(0, QString());
    MessageBox::setNextAnswer(QMessageBox::Yes);
    m_main->editor()->DeleteSelectedEntries();
    QVERIFY(m_main->editor()->IsModified());
    shown = false;
    auto guard6 = whenShown<PublishPreviewDialog>(
        [](PublishPreviewDialog *dialog) { dialog->reject(); }, &shown);
    action("actSave")->trigger();
    guard6.reset();
    QVERIFY(!shown);
    // A removed episode is among the risky changes, so the "Risky" mode would have stopped here.
    // That it is gone from the server shows that "Never" let it through.
    QVERIFY(castrel_test::readText(feeds() / "werkstatt.xml").find("<title>Folge 1</title>") ==
            std::string::npos);

    // The choice is kept in the store and shown in the settings.
    SaveSettings();
    // Puts a different value in memory first, so that "Never" can only come back from the stored
    // settings and not from what was already set.
    Settings().PublishPreview = PublishPreviewMode::Risky;
    LoadSettings();
    QCOMPARE(Settings().PublishPreview, PublishPreviewMode::Never);
}

// Creates the QApplication that widgets need and runs the slots. The class with Q_OBJECT lives in
// this source file, which is why the generated .moc is included below it.
QTEST_MAIN(PublishPreviewTest)
#include "publish_preview_test.moc"
