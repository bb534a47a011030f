// Pictures of the entry editor and the converter for reviewing their look. Runs only when
// CASTREL_SCREENSHOT_DIR names the folder for the PNG files (tools/screenshots-entry.sh).
#include "entry_test_support.h"

#include "entry/calc.h"
#include "entry/chapters_dialog.h"
#include "entry/dhtml_editor.h"
#include "entry/item_editor.h"
#include "entry/upload_assistant.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>

using castrel::TFeedItem;
using castrel::TFeedType;
using namespace entrytest;

// Builds the entry windows with realistic German sample data and saves pictures of them as PNG
// files. initTestCase reads the target folder first and skips the run when it is empty. A slot
// then opens a window, waits until it is on screen, chooses a page where needed and passes it to
// save. The pictures are compared with nothing; a slot fails when a window does not appear or a
// file cannot be written. The open feed, the settings and the default locale are shared by the
// slots.
class EntryScreenshotsTest : public QObject
{
    Q_OBJECT

    QString m_dir;

    // A failed QVERIFY here marks the running test as failed but returns only from this helper, so
    // the caller goes on to its next picture.
    void save(QWidget &window, const QString &name)
    {
        // Keeps the event loop running so that a page switch, focus change or scroll made just
        // before is laid out and painted before the grab.
        QTest::qWait(300);
        QVERIFY(window.grab().save(m_dir + u'/' + name));
    }

    // Starts from the fixture with its properties set and replaces the description by one with
    // umlauts, a comment, a list and entities, so the code view has varied markup to show.
    static TFeedItem sample()
    {
        TFeedItem item = fullItem();
        item.Description =
            "<p>In dieser Folge geht es um <b>Dateigrößen</b> und ihre Umrechnung.</p>\n"
            "<!-- Shownotes -->\n<ul>\n<li><a href=\"https://example.com/bytes\">Bytes &amp; "
            "Bits</a></li>\n"
            "<li>Kilo&shy;byte = 1024&nbsp;Bytes</li>\n</ul>";
        // Categories are stored as name=domain; a name without a domain keeps its final "=", which
        // the editor's memo leaves out.
        item.Category = {"Technik=", "Podcast=https://example.com/tags", "Wissen="};
        return item;
    }

    // The feed must be opened before items() and feedType() are read, because openFeed replaces
    // the one they refer to. The caller owns the returned dialog.
    std::unique_ptr<TfrmItemEditor> openEditor(TFeedType type)
    {
        openFeed(type);
        const int index = addItem(sample());
        auto dialog = std::make_unique<TfrmItemEditor>(items(), feedType());
        dialog->LoadItem(index);
        dialog->ShowGeneralPage();
        dialog->show();
        // QVERIFY contains a plain return, which does not compile in a function returning a
        // pointer. The lambda gives it a void function to leave; on failure the dialog is still
        // returned.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(dialog.get())); }();
        return dialog;
    }

    // Switches the outer tab widget. Both object names must exist in the dialog, since the results
    // of findChild are used directly.
    static void showPage(QWidget &dialog, const char *page)
    {
        dialog.findChild<QTabWidget *>(QStringLiteral("PageControl"))
            ->setCurrentWidget(dialog.findChild<QWidget *>(QLatin1String(page)));
    }

private slots:
    void initTestCase()
    {
        m_dir = qEnvironmentVariable("CASTREL_SCREENSHOT_DIR");
        // A skip in initTestCase skips the test slots as well, so an ordinary test run without the
        // variable does not fail.
        if (m_dir.isEmpty())
            QSKIP("CASTREL_SCREENSHOT_DIR is not set");
        // Set before a dialog is built, so the labels of required fields appear bold in the
        // pictures.
        Settings().ShowReqFields = true;
    }

    // One dialog passes through the pages in turn, so a later picture shows the state left by the
    // steps before it.
    void podcastPages()
    {
        auto dialog = openEditor(TFeedType::xtPodcast);
        save(*dialog, QStringLiteral("entry-general.png"));
        showPage(*dialog, "tsAdditional");
        save(*dialog, QStringLiteral("entry-additional.png"));
        showPage(*dialog, "tsFeedItemEnclosure");
        save(*dialog, QStringLiteral("entry-enclosure.png"));
        showPage(*dialog, "tsPodcast");
        save(*dialog, QStringLiteral("entry-podcast.png"));
        // The fields the directories read, with the focus in them.
        dialog->findChild<QWidget *>(QStringLiteral("editPodcastEpisode"))->setFocus();
        save(*dialog, QStringLiteral("entry-podcast-directories.png"));
        // The Podcasting 2.0 page, filled as a current podcast fills it, at the top and
        // scrolled to the alternate files.
        {
            // openFeed left an empty feed, so the sample entry has index 0. The reference changes
            // the model directly; the open dialog shows nothing of it until LoadItem runs again.
            TFeedItem &episode = items().Items(0);
            episode.PodcastPersons = {
                {"Anna Berg", "host", "cast", "https://example.com/anna.jpg", ""},
                {"Dr. Jens Möller", "guest", "cast", "", "https://example.com/jens"}};
            episode.PodcastLocation = {"Hamburger Hafen", "geo:53.5446,9.9665", "R62782", "DE", ""};
            episode.PodcastSeasonName = "Hafenrundfahrt";
            episode.PodcastSoundbites = {{"73.0", "60.0", "Warum Bytes nicht gleich Bytes sind"}};
            episode.PodcastTranscripts = {
                {"https://example.com/media/folge12.vtt", "text/vtt", "de", "captions"}};
            castrel::podcastindex::AlternateEnclosure opus;
            opus.Type = "audio/opus";
            opus.Length = "12034112";
            opus.Bitrate = "64000";
            opus.Title = "Opus";
            opus.Default = "";
            opus.Sources = {{"https://example.com/media/folge12.opus", ""},
                            {"ipfs://QmYwAPJzv5CZsnA625s3Xf2nemtYgPpHdWEz79ojWnPbdG", ""}};
            opus.Hash = {"sri",
                         "sha384-ExVqijgYHm15PqQqdXfW95x+Rs6C+d6E/ICxyQOeFevnxNLR/wtJNrNYTjIysUBo"};
            episode.PodcastAlternateEnclosures = {opus};
            episode.PodcastValue.Type = "lightning";
            episode.PodcastValue.Method = "keysend";
            // The two shares, 90 and 10, add up to 100.
            episode.PodcastValue.Recipients = {
                {"Anna Berg", "node",
                 "03ae9f91a0cb8ff43840e3c322c4c61f019d8c1c3cea15a25cfc425ac605e61a4a", "90", "", "",
                 ""},
                {"Podcast-App", "node",
                 "02d5c1bf8b940dc9cadca86d1b0a3c37fbe39cee4c7e839e33bef9174531d27f52", "10", "true",
                 "", ""}};
            episode.PodcastLicense = {"CC-BY-4.0", ""};
            // Reloads the controls from the entry that was changed behind the dialog's back.
            dialog->LoadItem(0);
            showPage(*dialog, "tsPodcastIndex");
            save(*dialog, QStringLiteral("entry-podcast-index.png"));
            auto *scroll =
                dialog->findChild<QScrollArea *>(QStringLiteral("scrollPodcastIndexEntry"));
            QVERIFY(scroll);
            scroll->ensureWidgetVisible(
                dialog->findChild<QWidget *>(QStringLiteral("editPodcastIntegrityValue")));
            save(*dialog, QStringLiteral("entry-podcast-index-files.png"));
            // The value split with its sum, in the English program.
            QTranslator english;
            // The path is joined at compile time, so CASTREL_BIN_DIR has to be a string literal.
            QVERIFY(english.load(QStringLiteral(CASTREL_BIN_DIR "/castrel.EN")));
            QCoreApplication::installTranslator(&english);
            QApplication::processEvents(); // the language change is posted
            scroll->ensureWidgetVisible(
                dialog->findChild<QWidget *>(QStringLiteral("tblPodcastValueRecipients")));
            save(*dialog, QStringLiteral("entry-podcast-index-value-en.png"));
            // Takes the translator out while it still exists, as it is local to this block; the
            // events processed next bring the window back to German for the last picture.
            QCoreApplication::removeTranslator(&english);
            QApplication::processEvents();
        }
        // The full show notes in the description editors.
        showPage(*dialog, "tsGeneral");
        // Swaps the text in the description editors from Description to ContentEncoded.
        dialog->findChild<QRadioButton *>(QStringLiteral("rbDescriptionFull"))->setChecked(true);
        save(*dialog, QStringLiteral("entry-shownotes.png"));
    }

    void rss20Enclosure()
    {
        auto dialog = openEditor(TFeedType::xtRSS20);
        showPage(*dialog, "tsFeedItemEnclosure");
        save(*dialog, QStringLiteral("entry-rss20-enclosure.png"));
    }

    // Builds its dialog by hand instead of through openEditor, because the entry needs a
    // description with alignment, font size, colour and a numbered list.
    void wysiwyg()
    {
        openFeed(TFeedType::xtRSS20);
        TFeedItem item = sample();
        item.Description =
            "<p style=\"text-align: center\"><font size=\"5\" color=\"#000080\"><b>Folge 12: Über "
            "Größen</b></font></p>\n<p>Heute geht es um <i>Kilobytes</i>, <u>Megabytes</u> und "
            "<a "
            "href=\"https://example.com\">Umrechner</a>.</p>\n<ol><li>Bytes</li><li>Bits</li></ol>";
        const int index = addItem(item);
        TfrmItemEditor dialog(items(), feedType());
        dialog.LoadItem(index);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("EditorPageControl"));
        pages->setCurrentWidget(dialog.findChild<QWidget *>(QStringLiteral("tsWYSIWYG")));
        auto *editor = dialog.findChild<DhtmlEditor *>(QStringLiteral("DHTMLEditor"));
        // The spy must be connected before the script runs, or the state change it reports could
        // be missed.
        QSignalSpy changed(editor, &DhtmlEditor::stateChanged);
        bool ok = false;
        // Puts the caret at offset 4 of the first bold text, between "Folg" and "e 12", and then
        // asks the page to report its state, so the window reflects formatting at a known place.
        editor->Evaluate(
            QStringLiteral("(function(){var n=document.querySelector('b').firstChild;"
                           "var r=document.createRange();r.setStart(n,4);r.collapse(true);"
                           "var s=getSelection();s.removeAllRanges();s.addRange(r);"
                           "castrelEditor.notify();return 1;})()"),
            &ok, 10000);
        QVERIFY(changed.wait(10000));
        // Leaves further time for painting after the state has arrived.
        QTest::qWait(1500);
        save(dialog, QStringLiteral("entry-wysiwyg.png"));
    }

    void uploadAssistant()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Folge 12.wav"));
        // 2465 seconds are the 41:05 of the sample episode; a sixtieth of it gives about 41
        // seconds. At 16000 bytes per second that is 657333 bytes of samples plus 44 of header,
        // which keeps the file small.
        QVERIFY(!writeSilentWav(path, 2465.0 / 60).isEmpty());
        UploadAssistant assistant(true);
        assistant.SetFolderUrl(QStringLiteral("https://example.com/podcast/"));
        assistant.SetMediaFile(path);
        assistant.show();
        QVERIFY(QTest::qWaitForWindowExposed(&assistant));
        save(assistant, QStringLiteral("entry-upload-assistant.png"));
    }

    void chaptersEditor()
    {
        castrel::ChaptersDocument document;
        const std::pair<double, const char *> chapters[] = {{0, "Begrüßung"},
                                                            {65, "Über Dateigrößen"},
                                                            {754.5, "Kilobyte oder Kibibyte?"},
                                                            {1830, "Hörerfragen"},
                                                            {2405, "Verabschiedung"}};
        for (const auto &[start, title] : chapters) {
            castrel::Chapter chapter;
            chapter.startTime = start;
            chapter.title = title;
            document.chapters.push_back(chapter);
        }
        // These indexes count from 0 in the order of the table above, so the lines must follow the
        // loop. They give single chapters an image, a link and a cleared toc flag, so the rows
        // differ.
        document.chapters[1].img = "https://example.com/media/folge12-groessen.jpg";
        document.chapters[2].url = "https://example.com/kibibyte";
        document.chapters[4].toc = false;
        ChaptersDialog dialog(ChaptersEpisode{QString(), "https://example.com/media/folge12.mp3",
                                              "Folge 12", QString(),
                                              "/home/anna/podcast/feed.xml"});
        dialog.SetChapters(document);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        save(dialog, QStringLiteral("entry-chapters.png"));
    }

    void converter()
    {
        // The German locale makes "1,5" a number with a decimal comma. It stays set afterwards,
        // which matters to no later slot because this is the last one.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TfrmCalc calc;
        calc.SetFileSizeText(QStringLiteral("1,5"));
        // Index 1 is the megabyte unit, so 1,5 stands for 1572864 bytes.
        calc.SetUnitIndex(1);
        calc.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calc));
        save(calc, QStringLiteral("converter.png"));
    }
};

int main(int argc, char **argv)
{
    // Has to be set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Redirects the standard paths to test locations, so the run does not touch the user's own
    // settings files there.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    EntryScreenshotsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "entry_screenshots_test.moc"
