// The logo download with "Größe auslesen", and the logo and link checks of the pages,
// against a local HTTP server.
#include "shell_test_support.h"

#include "base/browser.h"
#include "editor/editor.h"
#include "tests/support/http_test_server.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <tuple>

// Drives the logo page of the editor through its own buttons while a local HTTP server supplies
// the pictures. Before each test init builds a fresh settings folder, a main window and a new RSS
// 2.0 document turned to the logo page; the results are read back from the edit fields, the
// preview label and the message boxes. An answer has to be queued in MessageBox before the click
// that raises the box. The helpers look widgets up by object name in the current editor, so they
// need an open document.
class LogoDownloadTest : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application object, so it is the place for what
    // has to be settled by then.
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void init();
    void cleanup();
    void download_shows_the_logo_and_reads_its_size_data();
    void download_shows_the_logo_and_reads_its_size();
    void largest_logo_size_keeps_the_side_ratio();
    void size_without_a_logo_asks_for_the_download();
    void failed_download_keeps_the_old_picture();
    void check_buttons_use_their_fields();

private:
    QLineEdit *edit(const char *name) const
    {
        return m_main->editor()->findChild<QLineEdit *>(QLatin1String(name));
    }
    QPushButton *push(const char *name) const
    {
        return m_main->editor()->findChild<QPushButton *>(QLatin1String(name));
    }
    QLabel *picture() const
    {
        return m_main->editor()->findChild<QLabel *>(QStringLiteral("imgFeedLogo"));
    }

    TestHttpServer m_server;
    // Declared before the window so that on destruction the window goes first and the folder with
    // its settings afterwards.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_main;
};

// The picture is one flat colour, because only its size matters to the tests. The buffer has to be
// open for writing before the image is saved into it.
static QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

void LogoDownloadTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The private settings and the switched-off welcome dialog come before the window is built, so
    // whatever it reads while starting is already the test's own.
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    MessageBox::clearAnswers();
    m_server.setBody(QStringLiteral("/img/logo.png"), png(144, 100));
    m_server.setBody(QStringLiteral("/logo"), png(88, 31));
    m_server.setBody(QStringLiteral("/big.png"), png(1400, 1400));
    m_server.setBody(QStringLiteral("/img/evil..png"), png(10, 10));
    m_main = std::make_unique<TfrmMain>();
    m_main->show();
    m_main->findChild<QAction *>(QStringLiteral("actNewRSS20"))->trigger();
    // A new feed opens on its properties page, so the logo page has to be chosen explicitly.
    m_main->editor()->ShowPage(TEditorPage::dpFeedLogo);
}

void LogoDownloadTest::cleanup()
{
    // "No" closes a changed document without writing it. Where nothing was changed no box comes up
    // and the answer stays queued, which is why init clears the answers.
    MessageBox::setNextAnswer(QMessageBox::No);
    m_main->AskForSave();
    m_main.reset();
}

void LogoDownloadTest::download_shows_the_logo_and_reads_its_size_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("png by extension") << "/img/logo.png" << 144 << 100;
    QTest::newRow("larger than RSS allows") << "/big.png" << 1400 << 1400;
    QTest::newRow("no extension") << "/logo" << 88 << 31;
    // The query and the fragment must play no part in the result: the server's picture for /logo
    // arrives with 88 x 31, and the "../../x.png" in the query must not become a file name.
    QTest::newRow("query names another file") << "/logo?name=../../x.png#frag" << 88 << 31;
}

void LogoDownloadTest::download_shows_the_logo_and_reads_its_size()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    const QString temp = GetTempDirectory();
    edit("editFeedLogoURL")->setText(m_server.url(path));
    MessageBox::resetCount();
    MessageBox::setNextAnswer(QMessageBox::Ok); // answers an unexpected error box
    push("btnGetFeedLogo")->click();
    QVERIFY2(MessageBox::count() == 0, qPrintable(MessageBox::lastText()));
    // The "Ok" was not used up when all went well; left in the queue it would answer a later box.
    MessageBox::clearAnswers();
    // The preview shows the whole picture, smaller where it would not fit.
    const QSize room = picture()->contentsRect().size();
    const QSize size(width, height);
    const bool fits = width <= room.width() && height <= room.height();
    // A picture that fits is shown in its own size, any other is scaled into the label. In a room
    // of 200 x 100 the 1400 x 1400 picture would become 100 x 100.
    QCOMPARE(picture()->pixmap().size(), fits ? size : size.scaled(room, Qt::KeepAspectRatio));
    // The temporary file is gone again, and nothing was written beside the folder.
    QVERIFY(QDir(temp).entryList({QStringLiteral("tmplogo*")}, QDir::Files).isEmpty());
    QVERIFY(!QFile::exists(QDir(temp).absoluteFilePath(QStringLiteral("../../x.png"))));
    // A logo larger than RSS allows gets the largest size with its side ratio, and a word.
    const QSize allowed = LargestLogoSize(QSize(width, height));
    MessageBox::resetCount();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    push("btnGetFeedLogoSize")->click();
    QCOMPARE(edit("editFeedLogoWidth")->text(), QString::number(allowed.width()));
    QCOMPARE(edit("editFeedLogoHeight")->text(), QString::number(allowed.height()));
    // The box belongs to the reduced size only: 1400 x 1400 becomes 144 x 144 and brings one
    // message, 88 x 31 stays as it is and brings none.
    QCOMPARE(MessageBox::count(), allowed == QSize(width, height) ? 0 : 1);
    MessageBox::clearAnswers();
}

void LogoDownloadTest::largest_logo_size_keeps_the_side_ratio()
{
    // The limits are 144 wide and 400 high, and the tighter one decides. 300 x 100 is cut by its
    // width to 144 x 48, 100 x 800 by its height to 50 x 400. 3000 x 1 would come out at a height
    // of 0.048, but no side falls below 1.
    const std::tuple<QSize, QSize> cases[] = {
        {{88, 31}, {88, 31}},    {{144, 400}, {144, 400}}, {{1400, 1400}, {144, 144}},
        {{300, 100}, {144, 48}}, {{100, 800}, {50, 400}},  {{3000, 1}, {144, 1}},
    };
    for (const auto &[picture, expected] : cases)
        QCOMPARE(LargestLogoSize(picture), expected);
}

void LogoDownloadTest::size_without_a_logo_asks_for_the_download()
{
    // A value typed by hand, to show that the refused reading leaves the field alone.
    edit("editFeedLogoWidth")->setText(QStringLiteral("5"));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    push("btnGetFeedLogoSize")->click();
    QCOMPARE(
        MessageBox::lastText(),
        QStringLiteral(
            "Sie müssen erst das Logo herunterladen, damit die Größe ausgelesen werden kann!"));
    QCOMPARE(edit("editFeedLogoWidth")->text(), QStringLiteral("5"));
    // An empty address does nothing at all.
    MessageBox::resetCount();
    push("btnGetFeedLogo")->click();
    QCOMPARE(MessageBox::count(), 0);
}

void LogoDownloadTest::failed_download_keeps_the_old_picture()
{
    edit("editFeedLogoURL")->setText(m_server.url(QStringLiteral("/img/logo.png")));
    push("btnGetFeedLogo")->click();
    QVERIFY(!picture()->pixmap().isNull());
    // The cache key identifies the contents of a pixmap. An equal key later means that the label
    // still holds this very picture and not a newly loaded one that looks the same.
    const qint64 shown = picture()->pixmap().cacheKey();
    // Three ways to fail: a path without a picture, an address that answers but gives no logo, and
    // a port on which no server is expected.
    const QStringList failing = {m_server.url(QStringLiteral("/missing")),
                                 m_server.url(QStringLiteral("/ok")),
                                 QStringLiteral("http://127.0.0.1:1/logo.png")};
    for (const QString &url : failing) {
        edit("editFeedLogoURL")->setText(url);
        MessageBox::resetCount();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        push("btnGetFeedLogo")->click();
        QCOMPARE(MessageBox::count(), 1);
        QCOMPARE(MessageBox::lastIcon(), QMessageBox::Critical);
        QCOMPARE(picture()->pixmap().cacheKey(), shown);
    }
}

void LogoDownloadTest::check_buttons_use_their_fields()
{
    // One field gets an address that answers and the other one that does not, so the two different
    // messages tell which field each button has read.
    edit("editFeedLogoURL")->setText(m_server.url(QStringLiteral("/ok")));
    edit("editFeedLogoLink")->setText(m_server.url(QStringLiteral("/missing")));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    m_main->editor()->findChild<QToolButton *>(QStringLiteral("BitBtn6"))->click();
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Erfolg! Die angegebene URL ist erreichbar!"));
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    m_main->editor()->findChild<QToolButton *>(QStringLiteral("BitBtn7"))->click();
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("Fehler! Die angegebene URL ist nicht erreichbar!"));

    QStringList opened;
    // The link may go out through the browser launcher or through the desktop. Both are caught in
    // one list, so the test does not depend on the way taken, and the count below still notices a
    // link opened twice.
    SetBrowserLauncher([&](const QString &, const QStringList &arguments) {
        opened << arguments.last();
        return true;
    });
    SetDesktopOpener([&](const QUrl &url) {
        opened << url.toString();
        return true;
    });
    m_main->editor()->findChild<QToolButton *>(QStringLiteral("btnOpenLink3"))->click();
    // Both functions hold a reference to the local list. They are removed before the checks, since
    // a failing check returns from the test at once.
    SetBrowserLauncher({});
    SetDesktopOpener({});
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().contains(QLatin1String("/missing")));
}

QTEST_MAIN(LogoDownloadTest)
#include "logo_download_test.moc"
