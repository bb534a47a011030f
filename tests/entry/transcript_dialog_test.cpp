// Attaching a transcript: type and language told from the file, the file copied beside the
// feed, and each attached file one more transcript of the entry in the entry editor.
#include "entry_test_support.h"

#include "base/message_box.h"
#include "base/record_table.h"
#include "entry/item_editor.h"
#include "entry/transcript_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using castrel::TFeedType;
using namespace entrytest;

namespace {

// Returns void because QVERIFY leaves the function with a plain return. A failure is recorded, but
// it ends only this helper, and the calling slot goes on.
void writeText(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened reads as empty, so a missing copy differs from a source with content
// and the comparison fails.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The slots share both temporary folders for the whole run, so files written or copied by one slot
// are still there in the next. Keep this in mind when reusing a file name: a file already beside
// the feed brings up the question about replacing it.
class TranscriptDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_feedDir;
    // A folder apart from the feed's, so that a file attached from here has to be copied.
    QTemporaryDir m_elsewhere;

    // No slot writes this file itself; its path tells the dialog which folder receives the copies.
    QString feed() const { return m_feedDir.filePath(QStringLiteral("feed.xml")); }

private slots:
    // Answers and the count are static and outlive a slot. An answer left over would otherwise be
    // given to the wrong question in the next one.
    void init()
    {
        MessageBox::clearAnswers();
        MessageBox::resetCount();
    }
    // An answer still waiting means that a message the slot expected never came up.
    void cleanup() { QCOMPARE(MessageBox::pendingAnswers(), 0); }

    void detectsAndCopiesBesideTheFeed()
    {
        // The part between the last two dots carries the language, here "en". In the next slot
        // "folge.vtt" has no such part and its language stays empty.
        const QString source = m_elsewhere.filePath(QStringLiteral("folge12.en.srt"));
        writeText(source, "1\r\n00:00:00,000 --> 00:00:02,000\r\nHello\r\n");
        TranscriptDialog dialog(TranscriptEpisode{QString(), QString(), QString(),
                                                  "https://example.com/media/folge12.mp3", feed()});
        dialog.SetFile(source);
        QCOMPARE(dialog.Type(), "application/x-subrip");
        QCOMPARE(dialog.Language(), "en");
        // The address is the folder of the episode's media file plus the name of the transcript.
        // The dialog below has no media address and offers the bare file name.
        QCOMPARE(dialog.Url(), "https://example.com/media/folge12.en.srt");
        control<QPushButton>(dialog, "btnOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(readAll(m_feedDir.filePath(QStringLiteral("folge12.en.srt"))), readAll(source));

        // A second time the file beside the feed is there: replacing it is asked.
        TranscriptDialog again(
            TranscriptEpisode{QString(), QString(), QString(), QString(), feed()});
        again.SetFile(source);
        QCOMPARE(again.Url(), "folge12.en.srt");
        // Queued before the click because the question comes up while the click is being handled.
        // "No" must keep the dialog from being accepted.
        MessageBox::setNextAnswer(QMessageBox::No);
        control<QPushButton>(again, "btnOK")->click();
        QCOMPARE(again.result(), int(QDialog::Rejected));
        QVERIFY(MessageBox::lastText().contains("folge12.en.srt"));
    }

    void refusesWhatCannotBeRight()
    {
        const QString source = m_feedDir.filePath(QStringLiteral("folge.vtt"));
        writeText(source, "WEBVTT\n\n00:00.000 --> 00:01.000\nHallo\n");
        TranscriptDialog dialog(
            TranscriptEpisode{QString(), QString(), QString(), QString(), feed()});
        dialog.SetFile(source);
        QCOMPARE(dialog.Type(), "text/vtt");
        QCOMPARE(dialog.Language(), "");
        control<QLineEdit>(dialog, "editTranscriptLanguage")->setText("Deutsch");
        MessageBox::setNextAnswer(QMessageBox::Ok);
        control<QPushButton>(dialog, "btnOK")->click();
        // Rejected is 0, which is also the result of a dialog not yet finished. This proves only
        // that OK did not accept the input; the same dialog is corrected and confirmed below.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(MessageBox::lastText(), "\"Deutsch\" ist kein Sprachkürzel. Bitte z.B. de oder "
                                         "en-US angeben, oder das Feld leer lassen.");
        // The file already beside the feed is taken as it is.
        control<QLineEdit>(dialog, "editTranscriptLanguage")->setText("de");
        control<QPushButton>(dialog, "btnOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Still the one message about the language: the source lies in the feed's folder already,
        // so the second OK had nothing to ask about replacing.
        QCOMPARE(MessageBox::count(), 1);

        // An episode without a feed path has no folder to copy into, so OK refuses and asks for
        // the feed to be saved first.
        TranscriptDialog unsaved(TranscriptEpisode{});
        unsaved.SetFile(source);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        control<QPushButton>(unsaved, "btnOK")->click();
        QCOMPARE(unsaved.result(), int(QDialog::Rejected));
        QVERIFY(MessageBox::lastText().contains("Bitte speichern Sie zuerst den Feed"));
    }

    void entryEditorAddsATranscriptWithItsLanguage()
    {
        const QString german = m_feedDir.filePath(QStringLiteral("folge12.de-AT.vtt"));
        writeText(german, "WEBVTT\n");
        const QString english = m_feedDir.filePath(QStringLiteral("folge12.en.srt"));
        writeText(english, "1\r\n00:00:00,000 --> 00:00:02,000\r\nHello\r\n");
        openFeed(TFeedType::xtPodcast);
        castrel::TFeedItem episode = fullItem();
        episode.PodcastTranscripts.clear(); // the attached files are its only transcripts
        const int index = addItem(episode);
        TfrmItemEditor editor(items(), feedType());
        editor.SetFeedFileName(feed());
        editor.LoadItem(index);
        auto attach = [&editor](const QString &file) {
            // The click below does not return until the modal dialog closes. The timer is
            // therefore set first and fires inside the dialog's own event loop, where the dialog
            // is the active modal widget. The path is captured by value for that later call.
            QTimer::singleShot(0, [file] {
                auto *dialog = qobject_cast<TranscriptDialog *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                // Each attached file starts afresh, not from the transcript before it.
                QCOMPARE(control<QLineEdit>(*dialog, "editTranscriptLanguage")->text(), "");
                dialog->SetFile(file);
                control<QPushButton>(*dialog, "btnOK")->click();
            });
            control<QPushButton>(editor, "btnAttachTranscript")->click();
        };
        attach(german);
        attach(english);
        auto *rows = editor.findChild<RecordTable *>(QStringLiteral("tblPodcastTranscripts"));
        QVERIFY(rows);
        QCOMPARE(rows->table()->rowCount(), 2);
        // Column 2 holds the language, and the region after the hyphen is kept. Rows follow the
        // order of attaching, and the newest one becomes the current row.
        QCOMPARE(rows->table()->item(0, 2)->text(), "de-AT");
        QCOMPARE(rows->currentRow(), 1);
        QVERIFY(editor.IsModified());
        // Until "Übernehmen" the entry is as it was.
        QVERIFY(items().Items(index).PodcastTranscripts.empty());

        editor.SaveItem(index);
        const castrel::TFeedItem &after = items().Items(index);
        using castrel::podcastindex::Transcript;
        // The saved entry must hold both transcripts in the order they were attached, with the
        // fourth field left empty.
        const std::vector<Transcript> expected = {
            {"https://example.com/media/folge12.de-AT.vtt", "text/vtt", "de-AT", ""},
            {"https://example.com/media/folge12.en.srt", "application/x-subrip", "en", ""},
        };
        QVERIFY(after.PodcastTranscripts == expected);
        // Checks the feed as it is written out. The tag closes right after the language, so the
        // empty fourth field must not produce an attribute.
        const std::string written = document().feed().SaveToString();
        QVERIFY2(
            written.find("<podcast:transcript url=\"https://example.com/media/folge12.de-AT.vtt\" "
                         "type=\"text/vtt\" language=\"de-AT\" />") != std::string::npos,
            written.c_str());
    }
};

int main(int argc, char **argv)
{
    // Qt needs this attribute set before the application object exists, so it can't move below the
    // constructor.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Sends the standard settings and data locations to test folders, so that a run does not touch
    // the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TranscriptDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "transcript_dialog_test.moc"
