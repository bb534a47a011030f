// "Feed-Typ ändern": a blog feed becomes a podcast and a podcast RSS 0.91, each after the
// question that names what the target cannot carry; declining changes nothing.
#include "shell_test_support.h"

#include "editor/editor.h"
#include "model/feed_parser.h"
#include "shell/feed_type_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using castrel::TFeedType;

// Drives a real main window through changes of feed type and checks the question asked, the
// resulting document and the written file. Each test gets a fresh temporary folder, private
// settings and a new window from init(), and cleanup() closes them down again. Questions are
// answered from a queue, so an answer must be set before the call that asks, and the text and
// count are read afterwards. The type change is reached three ways: by menu action, by saving
// under another type and by calling ChangeFeedType() directly.
class FeedTypeChangeTest : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this static hook before it constructs the application object, so it suits
    // setup that must come first.
    static void initMain() { PrepareLikeTheProgram(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so the window is destroyed before the folder holding its files and
    // settings.
    std::unique_ptr<TfrmMain> m_main;

    // Reads the type from the document on every call, so it can be compared before and after a
    // conversion.
    TFeedType openType() const { return m_main->document().feed().FeedInfos().FeedType; }

    // The name must be the action's object name: findChild() gives null for an unknown one, and
    // the tests dereference the result at once.
    QAction *typeAction(const char *name) const
    {
        return m_main->findChild<QAction *>(QLatin1String(name));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Comes before the first use of Settings() and before the window is built, so both work
        // with the private folder.
        usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
        Settings().ShowWelcomeDialog = false;
        // Needed although cleanup() clears too: a failing QCOMPARE there returns before its own
        // clearAnswers().
        MessageBox::clearAnswers();
        MessageBox::resetCount();
        m_main = std::make_unique<TfrmMain>();
        m_main->show();
    }
    void cleanup()
    {
        // A modified document is answered with No here, so edits a test leaves behind are
        // discarded by a scripted answer before the window goes.
        if (m_main && m_main->hasDocument() && m_main->editor()->IsModified()) {
            MessageBox::setNextAnswer(QMessageBox::No);
            m_main->AskForSave();
        }
        m_main.reset();
        // An answer still queued means an expected question never came. This has to be checked
        // before the queue is cleared.
        QCOMPARE(MessageBox::pendingAnswers(), 0);
        MessageBox::clearAnswers();
    }

    void theMenuFollowsTheDocument()
    {
        auto *menu = m_main->findChild<FeedTypeMenu *>(QStringLiteral("mnuChangeFeedType"));
        QVERIFY(menu);
        // The title may hold an ampersand marking the mnemonic, so it is removed before comparing.
        QCOMPARE(menu->title().remove(u'&'), "Feed-Typ ändern");
        auto *feedMenu = m_main->findChild<QMenu *>(QStringLiteral("mnuFeed"));
        QVERIFY(feedMenu->actions().contains(menu->menuAction()));
        typeAction("actNewRSS092")->trigger();
        // The test never opens the menu, so it refreshes the check marks itself.
        menu->updateEntries();
        QVERIFY(typeAction("actChangeToRSS092")->isChecked());
        QVERIFY(!typeAction("actChangeToRSS20")->isChecked());
    }

    void blogFeedBecomesAPodcast()
    {
        const QString path = copyFixture(*m_dir, QStringLiteral("blog-rss20.xml"));
        QVERIFY(m_main->OpenFeedFile(path));
        // An unsaved edit of the channel goes along.
        m_main->findChild<QLineEdit *>(QStringLiteral("editFeedTitle"))->setText("Werkstattfunk");

        // Declined: nothing changes.
        MessageBox::setNextAnswer(QMessageBox::No);
        typeAction("actChangeToPodcast")->trigger();
        // init() reset the count, so 1 also shows that opening the file asked nothing.
        QCOMPARE(MessageBox::count(), 1);
        QCOMPARE(MessageBox::lastText(), "Den Feed von RSS 2.0 in Podcast umwandeln? Dabei geht "
                                         "nichts verloren.");
        QCOMPARE(openType(), TFeedType::xtRSS20);
        // Triggering a checkable action moves its check mark, so after a refusal the mark must be
        // back on the old type.
        QVERIFY(typeAction("actChangeToRSS20")->isChecked());

        MessageBox::setNextAnswer(QMessageBox::Yes);
        typeAction("actChangeToPodcast")->trigger();
        QCOMPARE(openType(), TFeedType::xtPodcast);
        QVERIFY(typeAction("actChangeToPodcast")->isChecked());
        QVERIFY(m_main->editor()->IsModified());
        QVERIFY(
            m_main->findChild<QAction *>(QStringLiteral("actShowPodcastProperties"))->isVisible());
        QCOMPARE(m_main->findChild<QLineEdit *>(QStringLiteral("editFeedTitle"))->text(),
                 "Werkstattfunk");

        // Saved, it is a podcast file with the entry's enclosure.
        QVERIFY(m_main->SaveDocument());
        // A separate parser reads the file back, so the checks rest on what was written and not on
        // the window's state. Items(0) is the feed, and its FeedItems().Items(0) the first entry.
        castrel::TFeedParser saved;
        QCOMPARE(saved.OpenFile(path.toStdString()), 0);
        QCOMPARE(saved.Items(0).FeedInfos().FeedType, TFeedType::xtPodcast);
        QCOMPARE(saved.Items(0).FeedInfos().Title, "Werkstattfunk");
        QCOMPARE(saved.Items(0).FeedItems().Items(0).EnclosureURL, "https://blog.example/1.mp3");
        QVERIFY(readAll(path).contains("xmlns:itunes="));
    }

    void saveAsInAnotherTypeConvertsFirst()
    {
        const QString path = copyFixture(*m_dir, QStringLiteral("sample-podcast.xml"));
        const QString target = m_dir->filePath(QStringLiteral("klein.xml"));
        QVERIFY(m_main->OpenFeedFile(path));
        // The two hooks supply the file name and type for the save. The lambda holds its own copy
        // of target.
        TfrmMain::saveFileHook() = [target] { return target; };
        TfrmMain::saveTypeHook() = [] { return TFeedType::xtRSS091; };
        QWidget *window = m_main->editor()->parentWidget();

        // Declined: the type change and with it the saving.
        MessageBox::setNextAnswer(QMessageBox::No);
        // A refusal must return false, create no target file and leave both type and path of the
        // open document as they were.
        QVERIFY(!m_main->SaveDocumentAs());
        QVERIFY(MessageBox::lastText().startsWith("Den Feed von Podcast in RSS 0.91 umwandeln?"));
        QVERIFY(MessageBox::lastText().contains(QString::fromUtf8("• item/guid (4×)")));
        QVERIFY(!QFile::exists(target));
        QCOMPARE(openType(), TFeedType::xtPodcast);
        QCOMPARE(m_main->document().filePath(), path);

        // Accepted: the file is written in the chosen type and the document lives there.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        QVERIFY(m_main->SaveDocumentAs());
        window = m_main->editor()->parentWidget();
        QCOMPARE(openType(), TFeedType::xtRSS091);
        QVERIFY(readAll(target).contains("<rss version=\"0.91\">"));
        QVERIFY(!readAll(target).contains("itunes"));
        // The source file keeps its podcast elements, as only the target is written.
        QVERIFY(readAll(path).contains("itunes"));
        QCOMPARE(m_main->document().filePath(), target);
        QVERIFY(!m_main->editor()->IsModified());
        QCOMPARE(window->windowTitle(), QStringLiteral("klein.xml"));

        // The same type asks nothing.
        MessageBox::resetCount();
        // The document is already RSS 0.91 by now, so choosing it again must save without a
        // question.
        TfrmMain::saveTypeHook() = [] { return TFeedType::xtRSS091; };
        QVERIFY(m_main->SaveDocumentAs());
        QCOMPARE(MessageBox::count(), 0);
        // The hooks are reached through static functions and outlive this window, so they are
        // emptied for the tests that follow.
        TfrmMain::saveFileHook() = nullptr;
        TfrmMain::saveTypeHook() = nullptr;
    }

    void podcastBecomesRss091AfterNamingTheLosses()
    {
        const QString path = copyFixture(*m_dir, QStringLiteral("sample-podcast.xml"));
        QVERIFY(m_main->OpenFeedFile(path));
        MessageBox::setNextAnswer(QMessageBox::Yes);
        QVERIFY(m_main->ChangeFeedType(TFeedType::xtRSS091));
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Question);
        const QString question = MessageBox::lastText();
        QVERIFY2(question.startsWith("Den Feed von Podcast in RSS 0.91 umwandeln?\n\nRSS 0.91 kann "
                                     "Folgendes nicht aufnehmen; es fällt beim Umwandeln weg:\n"),
                 qPrintable(question));
        // Each line gives an element's path and how often it would be lost, so "item/guid (4×)"
        // stands for four guids. The failure message names the missing line.
        for (const char *line :
             {"• channel/itunes:author (1×)", "• item/guid (4×)", "• item/enclosure (4×)",
              "• channel/category (2×)", "• item/itunes:duration (4×)"})
            QVERIFY2(question.contains(QString::fromUtf8(line)), line);
        // Whole elements, none left out: no attribute lines, no cut.
        QVERIFY2(!question.contains(QStringLiteral("/@")), qPrintable(question));
        QVERIFY2(!question.contains(QChar(u'…')), qPrintable(question));
        QCOMPARE(openType(), TFeedType::xtRSS091);
        QVERIFY(
            !m_main->findChild<QAction *>(QStringLiteral("actShowPodcastProperties"))->isVisible());
        // Overwrites the copy in the temporary folder, not the fixture. The raw bytes are then
        // searched for podcast remains.
        QVERIFY(m_main->WriteDocumentTo(path));
        const QByteArray written = readAll(path);
        QVERIFY(written.contains("<rss version=\"0.91\">"));
        QVERIFY(!written.contains("itunes"));
        QVERIFY(!written.contains("<enclosure"));
        // The same type again is no change and asks nothing.
        MessageBox::resetCount();
        // False covers "nothing to change" as well as a refusal; the count of 0 tells them apart.
        QVERIFY(!m_main->ChangeFeedType(TFeedType::xtRSS091));
        QCOMPARE(MessageBox::count(), 0);
    }

    // RSS 0.91 requires a logo the feed lacks: the question says it comes empty and what
    // to do about it.
    void rss091SaysTheLogoItAdds()
    {
        const QString path = m_dir->filePath(QStringLiteral("ohne-logo.xml"));
        // A minimal channel with title, link, description and language but no image, so the logo
        // is what the question has to mention.
        writeFile(path, "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>T</title>"
                        "<link>https://x.example/</link><description>D</description>"
                        "<language>de</language></channel></rss>");
        QVERIFY(m_main->OpenFeedFile(path));
        MessageBox::setNextAnswer(QMessageBox::No);
        // Declined, as only the wording matters here.
        QVERIFY(!m_main->ChangeFeedType(TFeedType::xtRSS091));
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("RSS 0.91 verlangt ein Logo")),
                 qPrintable(MessageBox::lastText()));
        QVERIFY(MessageBox::lastText().contains(QStringLiteral("„Feed prüfen“")));
    }
};

QTEST_MAIN(FeedTypeChangeTest)
#include "feed_type_change_test.moc"
