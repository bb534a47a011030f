// Attaching a transcript: type and language told from the file, the file copied beside the
// feed, and the entry's transcript filled through the entry editor.
#include "entry_test_support.h"

#include "base/message_box.h"
#include "entry/item_editor.h"
#include "entry/transcript_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using castrel::TFeedType;
using namespace entrytest;

namespace {

void writeText(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TranscriptDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_feedDir;
    QTemporaryDir m_elsewhere;

    QString feed() const { return m_feedDir.filePath(QStringLiteral("feed.xml")); }

private slots:
    void init()
    {
        MessageBox::clearAnswers();
        MessageBox::resetCount();
    }
    void cleanup() { QCOMPARE(MessageBox::pendingAnswers(), 0); }

    void detectsAndCopiesBesideTheFeed()
    {
        const QString source = m_elsewhere.filePath(QStringLiteral("folge12.en.srt"));
        writeText(source, "1\r\n00:00:00,000 --> 00:00:02,000\r\nHello\r\n");
        TranscriptDialog dialog(TranscriptEpisode{QString(), QString(), QString(),
                                                  "https://example.com/media/folge12.mp3", feed()});
        dialog.SetFile(source);
        QCOMPARE(dialog.Type(), "application/x-subrip");
        QCOMPARE(dialog.Language(), "en");
        QCOMPARE(dialog.Url(), "https://example.com/media/folge12.en.srt");
        control<QPushButton>(dialog, "btnOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(readAll(m_feedDir.filePath(QStringLiteral("folge12.en.srt"))), readAll(source));

        // A second time the file beside the feed is there: replacing it is asked.
        TranscriptDialog again(
            TranscriptEpisode{QString(), QString(), QString(), QString(), feed()});
        again.SetFile(source);
        QCOMPARE(again.Url(), "folge12.en.srt");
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
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(MessageBox::lastText(), "\"Deutsch\" ist kein Sprachkürzel. Bitte z.B. de oder "
                                         "en-US angeben, oder das Feld leer lassen.");
        // The file already beside the feed is taken as it is.
        control<QLineEdit>(dialog, "editTranscriptLanguage")->setText("de");
        control<QPushButton>(dialog, "btnOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(MessageBox::count(), 1);

        TranscriptDialog unsaved(TranscriptEpisode{});
        unsaved.SetFile(source);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        control<QPushButton>(unsaved, "btnOK")->click();
        QCOMPARE(unsaved.result(), int(QDialog::Rejected));
        QVERIFY(MessageBox::lastText().contains("Bitte speichern Sie zuerst den Feed"));
    }

    void entryEditorKeepsTheLanguageWithTheTranscript()
    {
        const QString source = m_feedDir.filePath(QStringLiteral("folge12.de-AT.vtt"));
        writeText(source, "WEBVTT\n");
        openFeed(TFeedType::xtPodcast);
        const int index = addItem(fullItem());
        TfrmItemEditor editor(items(), feedType());
        editor.SetFeedFileName(feed());
        editor.LoadItem(index);
        QTimer::singleShot(0, [source] {
            auto *dialog = qobject_cast<TranscriptDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->SetFile(source);
            control<QPushButton>(*dialog, "btnOK")->click();
        });
        control<QPushButton>(editor, "btnAttachTranscript")->click();
        QCOMPARE(control<QLineEdit>(editor, "editPodcastTranscriptURL")->text(),
                 "https://example.com/media/folge12.de-AT.vtt");
        QCOMPARE(control<QComboBox>(editor, "cbPodcastTranscriptType")->currentText(), "text/vtt");
        const castrel::TFeedItem before = items().Items(index);
        editor.SaveItem(index);
        const castrel::TFeedItem &after = items().Items(index);
        QCOMPARE(after.PodcastTranscripts.size(), std::size_t(1));
        QCOMPARE(after.PodcastTranscripts[0].Url, "https://example.com/media/folge12.de-AT.vtt");
        QCOMPARE(TranscriptDialog::LanguageOf(after), "de-AT");
        QCOMPARE(TranscriptDialog::LanguageOf(before), "");
        const std::string written = DocumentState().FeedParser.Items(0).SaveToString();
        QVERIFY2(
            written.find("<podcast:transcript url=\"https://example.com/media/folge12.de-AT.vtt\" "
                         "type=\"text/vtt\" language=\"de-AT\" />") != std::string::npos,
            written.c_str());

        // Read back by a new editor, and removed again when emptied.
        TfrmItemEditor second(items(), feedType());
        second.LoadItem(index);
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<TranscriptDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            QCOMPARE(control<QLineEdit>(*dialog, "editTranscriptLanguage")->text(), "de-AT");
            control<QLineEdit>(*dialog, "editTranscriptLanguage")->clear();
            control<QPushButton>(*dialog, "btnOK")->click();
        });
        control<QPushButton>(second, "btnAttachTranscript")->click();
        second.SaveItem(index);
        QCOMPARE(TranscriptDialog::LanguageOf(items().Items(index)), "");
        QVERIFY(items().Items(index).KeptParts.Empty());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TranscriptDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "transcript_dialog_test.moc"
