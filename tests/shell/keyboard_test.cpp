// Working every window with the keyboard alone: Tab reaches every control once and never
// sticks, the desktop's keys turn pages and move between the areas of the main window,
// Return opens and accepts, each caption's mnemonic focuses its field, the open dialog
// takes a whole path, and the program answers --help and --version without a window.
#include "shell_test_support.h"

#include "base/focus_frame.h"
#include "base/mnemonics.h"
#include "editor/editor.h"
#include "editor/sheet_import_dialog.h"
#include "entry/chapters_dialog.h"
#include "entry/item_editor.h"
#include "entry/transcript_dialog.h"
#include "preview/code_preview.h"
#include "settings/ftp_profiles_dialog.h"
#include "settings/settings_dialog.h"
#include "shell/about_dialog.h"
#include "shell/check_results_dock.h"
#include "shell/open_feed_dialog.h"
#include "shell/open_from_ftp_dialog.h"
#include "shell/publish_feed_dialog.h"
#include "shell/save_to_ftp_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QFocusFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QWebEngineView>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// Qt Test runs each private slot as a test and feeds it one row at a time from the slot of the
// same name ending in _data. Every row gets a new folder and a new main window from init(), and
// cleanup() takes the window away again. makeWindow() builds the dialogs by name, and walk() does
// the Tab round that the main window's pages and the dialogs share.
class KeyboardTest : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the application object, so anything that has to be
    // set before QApplication exists belongs here and not in initTestCase().
    static void initMain() { PrepareLikeTheProgram(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tab_reaches_every_control_once_data();
    void tab_reaches_every_control_once();
    void captions_have_unique_mnemonics_that_focus_their_fields_data();
    void captions_have_unique_mnemonics_that_focus_their_fields();
    void page_keys_turn_the_documents_pages_data();
    void page_keys_turn_the_documents_pages();
    void f6_goes_round_the_areas_and_f10_opens_the_menu();
    void the_first_field_has_the_focus_after_opening();
    void return_opens_the_current_entry();
    void settings_take_return_as_ok_and_escape_as_cancel();
    void dialogs_have_a_default_and_a_cancel_button_with_mnemonics();
    void open_dialog_takes_a_whole_path_typed_into_its_name();
    void the_focus_ring_follows_the_focus();
    void check_messages_wrap_instead_of_being_cut();
    void command_line_answers_without_a_window_data();
    void command_line_answers_without_a_window();

private:
    /// Opens the podcast fixture in the main window (entries page in view).
    void openPodcast();
    /// Shows the window (a page of it made current by `prepare`) and walks its Tab chain.
    void walk(QWidget *window);
    /// A window of the table with its page chosen; null for the main window's pages.
    std::unique_ptr<QWidget> makeWindow(const QString &name);

    // Declared before m_main, so at destruction the window goes first and its files after it.
    // Between tests the folder stays until the next init() replaces it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Null outside a running test, and so also in the _data functions, which Qt Test calls before
    // init().
    std::unique_ptr<TfrmMain> m_main;
};

namespace {

// Gives a widget a name for failure messages. An unnamed widget is described by its class and,
// recursively, by its parents up to the first one with a name: a nameless QToolButton on
// "pcSettings" becomes "QToolButton in pcSettings".
QString nameOf(const QWidget *w)
{
    // Callers pass the focus widget or a label's buddy, and either may be missing just when a
    // message is needed.
    if (!w)
        return QStringLiteral("(none)");
    QString name = w->objectName();
    // Qt gives its internal children names such as qt_scrollarea_viewport, which many widgets
    // share and which would not tell them apart.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        name = QString::fromLatin1(w->metaObject()->className()) +
               (w->parentWidget() ? QStringLiteral(" in ") + nameOf(w->parentWidget()) : QString());
    return name;
}

// The web view counts as well as everything below it, since the search starts at the widget itself
// and climbs until the parents run out.
bool insideWebView(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QWebEngineView *>(w))
            return true;
    return false;
}

// The controls a keyboard user must be able to reach in the window as it shows now.
QList<QWidget *> expectedStops(QWidget *window)
{
    // The order of this list is the order of the object tree, not the Tab order. walk() therefore
    // only counts how often each entry was visited.
    QList<QWidget *> stops;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // findChildren() also returns dialogs and floating docks owned by the window, which have a
        // Tab chain of their own, hence the comparison of window(). Controls on a tab page that is
        // not in front are invisible and drop out, so each page needs its own row.
        if (w->window() != window || !w->isVisible() || !w->isEnabled() || insideWebView(w))
            continue;
        // TabFocus is one bit of the policy: StrongFocus contains it, ClickFocus does not. A
        // widget with a focus proxy passes the focus on and never holds it, while the proxy is
        // found as a child in its own right.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        // In a group of radio buttons Tab stops at the chosen one; the arrows choose.
        if (auto *radio = qobject_cast<QRadioButton *>(w);
            radio && radio->autoExclusive() && !radio->isChecked())
            continue;
        stops << w;
    }
    return stops;
}

// Presses a key where a user's key would arrive and returns the widget that has the focus
// afterwards, which may be null. One of the two receivers must exist, so a window has to be active
// before the call. The events are processed before the focus is read, because the reaction to a
// key may be queued.
QWidget *pressOn(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : QApplication::activeWindow(), key, modifiers);
    QApplication::processEvents();
    return QApplication::focusWidget();
}

// Two entries with different titles, so that one step down the list is visible in the title:
// return_opens_the_current_entry() relies on "Zwei" being the second. The text starts directly
// after the parenthesis because an XML declaration must be the very first thing in a document.
const QByteArray kPodcastFeed = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" version="2.0">
  <channel>
    <title>Hörzeit</title>
    <link>https://example.org/</link>
    <description>Gespräche.</description>
    <itunes:author>Anna</itunes:author>
    <item><title>Eins</title><guid isPermaLink="false">eins</guid></item>
    <item><title>Zwei</title><guid isPermaLink="false">zwei</guid></item>
  </channel>
</rss>)";

// The main window's pages by the name the table gives them.
const std::pair<const char *, TEditorPage> kPages[] = {
    {"entries", TEditorPage::dpCurrentNews},
    {"properties", TEditorPage::dpFeedProperties},
    {"logo", TEditorPage::dpFeedLogo},
    {"podcast", TEditorPage::dpPodcastProperties},
    {"podcast 2.0", TEditorPage::dpPodcastProperties},
    {"options", TEditorPage::dpFeedOptions},
};

} // namespace

// Runs once before all tests. The frame installed here is the one that
// the_focus_ring_follows_the_focus() later gets from CurrentFocusFrame().
void KeyboardTest::initTestCase()
{
    InstallFocusFrame();
}

void KeyboardTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The settings are redirected before Settings() is first used in this test and before the
    // window is built, so both work with the new folder.
    usePrivateSettings(m_dir->filePath(QStringLiteral("config")));
    Settings().ShowWelcomeDialog = false;
    MessageBox::clearAnswers();
    m_main = std::make_unique<TfrmMain>();
    m_main->show();
    // QApplication::focusWidget() is null while none of the program's windows is active, and
    // nearly every test here depends on it.
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

// Qt Test calls this after a failed test too, so a test that stops half way still leaves no window
// behind.
void KeyboardTest::cleanup()
{
    // The answer lies ready in case closing the window asks about a changed document. Clearing the
    // answers afterwards keeps an unused one from reaching the next test.
    MessageBox::setNextAnswer(QMessageBox::No);
    m_main.reset();
    MessageBox::clearAnswers();
}

// Needs init() to have made the folder and the window. The file is written anew for each test.
void KeyboardTest::openPodcast()
{
    const QString path = m_dir->filePath(QStringLiteral("hoerzeit.xml"));
    writeFile(path, kPodcastFeed);
    QVERIFY(m_main->OpenFeedFile(path));
    // Lets what opening has queued take place before a test looks at the focus or the page.
    QApplication::processEvents();
    QVERIFY(m_main->editor());
}

// The names are those of the rows in the _data functions and in the table of default buttons, so a
// new dialog needs an entry in both places. The window is returned hidden, without a parent and
// owned by the caller alone. An unknown name gives null, which the callers check.
std::unique_ptr<QWidget> KeyboardTest::makeWindow(const QString &name)
{
    // The prefix has ten characters, so mid(10) turns "settings: tsGeneral" into "tsGeneral", the
    // object name of the page. A name that no page bears leaves the dialog on the page it opened
    // with.
    if (name.startsWith(QLatin1String("settings: "))) {
        auto dialog = std::make_unique<TfrmSettings>();
        auto *pages = dialog->findChild<QTabWidget *>(QStringLiteral("pcSettings"));
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->objectName() == name.mid(10))
                pages->setCurrentIndex(i);
        return dialog;
    }
    if (name == QLatin1String("code preview")) {
        auto dialog = std::make_unique<TfrmCodePreview>();
        dialog->showFeed(std::string(kPodcastFeed.constData()),
                         m_dir->filePath(QStringLiteral("preview.xml")), false);
        return dialog;
    }
    if (name == QLatin1String("FTP profiles"))
        return std::make_unique<FtpProfilesDialog>();
    if (name == QLatin1String("open from FTP"))
        return std::make_unique<OpenFromFtpDialog>(QString());
    if (name == QLatin1String("save to FTP"))
        return std::make_unique<SaveToFtpDialog>(QStringLiteral("hoerzeit.xml"), QString(), true);
    if (name == QLatin1String("publish"))
        return std::make_unique<PublishFeedDialog>(
            QStringLiteral("Hörzeit"), QStringLiteral("https://example.org/feed.xml"), QString());
    if (name == QLatin1String("chapters")) {
        ChaptersEpisode episode;
        episode.title = QStringLiteral("Eins");
        auto dialog = std::make_unique<ChaptersDialog>(episode);
        return dialog;
    }
    if (name == QLatin1String("transcript"))
        return std::make_unique<TranscriptDialog>(TranscriptEpisode());
    if (name == QLatin1String("sheet import")) {
        const QString sheet = m_dir->filePath(QStringLiteral("folgen.csv"));
        // One line of headings and one record, separated by semicolons: the dialog gets real
        // columns to show, not an empty table.
        writeFile(sheet, "Titel;Link\nEins;https://example.org/1\n");
        auto dialog = std::make_unique<SheetImportDialog>();
        QString error;
        // A sheet that cannot be read ends as null and fails the caller's check, so the walk never
        // runs over a dialog without data.
        if (!dialog->Load(sheet, error))
            return nullptr;
        return dialog;
    }
    if (name == QLatin1String("about"))
        return std::make_unique<AboutDialog>();
    return nullptr;
}

// Presses Tab from the starting control until the focus is back there, noting each stop, then
// compares the notes with expectedStops(). The window must be visible and active. One Shift+Tab at
// the end checks the way back.
void KeyboardTest::walk(QWidget *window)
{
    const QList<QWidget *> stops = expectedStops(window);
    // With a single stop Tab would have nowhere to go, and the check below for a stuck focus would
    // fail with a misleading message.
    QVERIFY2(stops.size() > 1, qPrintable(nameOf(window)));
    // The round starts where the window put the focus by itself. Only if the focus is missing or
    // in another window does the first expected control take its place.
    QWidget *start = QApplication::focusWidget();
    if (!start || start->window() != window)
        start = stops.first();
    start->setFocus(Qt::TabFocusReason);
    // Read back because setFocus() may end at a proxy or be refused, and the round has to be
    // measured from the widget that really holds the focus.
    start = QApplication::focusWidget();
    QVERIFY2(start, "nothing has the focus");

    QList<QWidget *> visited;
    QWidget *focus = start;
    // The limit ends a round that never meets its start again, such as start, A, B, A, B. For ten
    // stops it allows 35 steps, enough to pass widgets that are not in the list.
    for (int step = 0; step < 3 * stops.size() + 5; ++step) {
        // Noted before the key is pressed, so the start is entered once and the last entry is the
        // stop before it. With A, B and C the notes read A, B, C when Tab returns to A and the
        // loop breaks.
        visited << focus;
        QWidget *next = pressOn(Qt::Key_Tab);
        QVERIFY2(next && next != focus,
                 qPrintable(QStringLiteral("Tab stays in %1").arg(nameOf(focus))));
        // A focus that jumps to a floating dock or another dialog would make the rest of the round
        // meaningless.
        QVERIFY2(next->window() == window,
                 qPrintable(QStringLiteral("Tab left the window from %1").arg(nameOf(focus))));
        if (next == start)
            break;
        focus = next;
    }
    // True after the break above. If the loop ran out of steps, the focus is still somewhere in a
    // smaller circle.
    QVERIFY2(QApplication::focusWidget() == start,
             qPrintable(QStringLiteral("Tab never comes back to %1").arg(nameOf(start))));

    // Collected over the whole window, so one run names all controls that are wrong and not just
    // the first.
    QStringList missing, twice;
    for (QWidget *stop : stops) {
        const qsizetype count = visited.count(stop);
        if (count == 0)
            missing << nameOf(stop);
        else if (count > 1)
            twice << nameOf(stop);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("never reached: ") + missing.join(", ")));
    QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("reached twice: ") + twice.join(", ")));

    // Shift+Tab goes the same way back.
    QWidget *before = visited.last();
    // The focus is at the start again, so one step back must reach the last stop noted: C in a
    // round of A, B, C.
    QCOMPARE(pressOn(Qt::Key_Backtab, Qt::ShiftModifier), before);
}

void KeyboardTest::tab_reaches_every_control_once_data()
{
    // The text in front of the colon decides later who builds the window: "main: " is handled in
    // the test itself, all other names go to makeWindow().
    QTest::addColumn<QString>("window");
    for (const auto &[name, page] : kPages)
        QTest::newRow(name) << QStringLiteral("main: ") + QLatin1String(name);
    // A dialog of its own, used only for the names of its pages. A page added to the settings gets
    // its row without a change here.
    TfrmSettings settings;
    auto *pages = settings.findChild<QTabWidget *>(QStringLiteral("pcSettings"));
    for (int i = 0; i < pages->count(); ++i) {
        const QString name = QStringLiteral("settings: ") + pages->widget(i)->objectName();
        QTest::newRow(qPrintable(name)) << name;
    }
    for (const char *name : {"code preview", "FTP profiles", "open from FTP", "save to FTP",
                             "publish", "chapters", "transcript", "sheet import", "about"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void KeyboardTest::tab_reaches_every_control_once()
{
    QFETCH(QString, window);
    if (window.startsWith(QLatin1String("main: "))) {
        openPodcast();
        // "main: " has six characters, so "main: logo" leaves "logo".
        const QString pageName = window.mid(6);
        for (const auto &[name, page] : kPages) {
            if (pageName == QLatin1String(name))
                m_main->editor()->ShowPage(page);
        }
        // Both podcast rows show the same page of the editor; this one then turns to the second
        // tab inside it.
        if (pageName == QLatin1String("podcast 2.0")) {
            auto *inner =
                m_main->editor()->findChild<QTabWidget *>(QStringLiteral("tabsPodcastProperties"));
            inner->setCurrentIndex(1);
        }
        // Comes after the inner tab has been chosen, so the focus goes to a control that is
        // visible on that tab.
        m_main->editor()->FocusCurrentPage();
        QApplication::processEvents();
        walk(m_main.get());
        return;
    }
    std::unique_ptr<QWidget> dialog = makeWindow(window);
    QVERIFY(dialog);
    // expandedTo() takes the larger value of each side: a hint of 500 by 700 becomes 600 by 700.
    dialog->resize(dialog->sizeHint().expandedTo(QSize(600, 400)));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    walk(dialog.get());
}

void KeyboardTest::captions_have_unique_mnemonics_that_focus_their_fields_data()
{
    QTest::addColumn<QString>("window");
    // The entries page has a list and tool buttons, no captions.
    for (const auto &[name, page] : kPages)
        if (page != TEditorPage::dpCurrentNews)
            QTest::newRow(name) << QStringLiteral("main: ") + QLatin1String(name);
    TfrmSettings settings;
    auto *pages = settings.findChild<QTabWidget *>(QStringLiteral("pcSettings"));
    for (int i = 0; i < pages->count(); ++i) {
        const QString name = QStringLiteral("settings: ") + pages->widget(i)->objectName();
        QTest::newRow(qPrintable(name)) << name;
    }
    // Each window named here must show at least one caption ending in a colon, because the test
    // refuses an empty list of captions.
    for (const char *name : {"FTP profiles", "save to FTP", "chapters", "transcript"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Works in three passes over one window: collect the letters of captions and buttons, check that
// none occurs twice, then press Alt with each caption's letter and see where the focus goes.
void KeyboardTest::captions_have_unique_mnemonics_that_focus_their_fields()
{
    QFETCH(QString, window);
    std::unique_ptr<QWidget> dialog;
    QWidget *shown = m_main.get();
    // Letters already in use. A dialog starts with none, a page of the main window with those of
    // the menus and commands around it.
    QSet<QChar> taken;
    if (window.startsWith(QLatin1String("main: "))) {
        openPodcast();
        const QString pageName = window.mid(6);
        for (const auto &[name, page] : kPages)
            if (pageName == QLatin1String(name))
                m_main->editor()->ShowPage(page);
        if (pageName == QLatin1String("podcast 2.0"))
            m_main->editor()
                ->findChild<QTabWidget *>(QStringLiteral("tabsPodcastProperties"))
                ->setCurrentIndex(1);
        // The menu bar's letters belong to the menus, Alt+letter commands keep theirs.
        taken = MnemonicsIn(m_main->menuBar()) + AltShortcutLetters(m_main.get());
    } else {
        dialog = makeWindow(window);
        QVERIFY(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        shown = dialog.get();
    }
    QApplication::processEvents();

    // Each letter with the field it should focus. Buttons are entered with null: their letters
    // count for uniqueness, but they are not pressed, since that would trigger them.
    QList<std::pair<QChar, QWidget *>> marks;
    QStringList withoutMnemonic;
    for (QLabel *label : shown->findChildren<QLabel *>()) {
        // The colon is what makes a label a caption here. Trimming lets one with a space after the
        // colon count too, and labels on hidden pages are left out.
        if (!label->isVisible() || !label->text().trimmed().endsWith(u':'))
            continue;
        // Captions of shown values that cannot be edited take no letter ("Ordner:" of the
        // server, "Vertrauen:"), nor do the last captions of the Podcast Index page: its
        // twenty captions, the menus and Alt+C use up every letter of "Herausgeber-…:".
        const QString name = label->objectName();
        if (name == QLatin1String("lblRemoteFolder") || name == QLatin1String("lblTrust") ||
            name.startsWith(QLatin1String("lblPodcastPublisherFeed")))
            continue;
        const QChar letter = MnemonicOf(label->text());
        // A letter alone is not enough: QLabel passes its mnemonic on to its buddy, and without
        // one the key would do nothing.
        if (!label->buddy() || letter.isNull()) {
            withoutMnemonic << QStringLiteral("%1 (\"%2\", field %3)")
                                   .arg(nameOf(label), label->text(), nameOf(label->buddy()));
            continue;
        }
        marks.push_back({letter, label->buddy()});
    }
    QVERIFY2(withoutMnemonic.isEmpty(),
             qPrintable(QStringLiteral("no mnemonic: ") + withoutMnemonic.join(", ")));
    // If no caption were found, the loops below would have nothing to check and the test would
    // pass without meaning.
    QVERIFY(!marks.isEmpty());
    // A button without a letter is accepted here, unlike a caption. Only a clash of letters
    // matters.
    for (QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !MnemonicOf(button->text()).isNull())
            marks.push_back({MnemonicOf(button->text()), nullptr});
    }
    // The set grows as it is checked, so the second holder of a letter fails. For T, L, T the
    // third entry finds T taken, and a letter of the menu bar fails at its first use.
    for (const auto &[letter, field] : marks) {
        QVERIFY2(!taken.contains(letter), qPrintable(QStringLiteral("&%1 twice").arg(letter)));
        taken.insert(letter);
    }
    // Alt+letter takes the focus to the caption's field.
    for (const auto &[letter, field] : marks) {
        // A field switched off (the proxy's, while no proxy is used) takes no focus; Alt
        // with an umlaut cannot be typed here without a keyboard layout.
        if (!field || !field->isEnabled() || letter.unicode() >= 128)
            continue;
        const QKeySequence keys(QStringLiteral("Alt+") + letter);
        QTest::keySequence(shown, keys);
        QApplication::processEvents();
        QWidget *focus = QApplication::focusWidget();
        // A field made of several widgets, such as an editable combo box, may hold the focus in a
        // child or a proxy, so these count as the field.
        QVERIFY2(focus &&
                     (focus == field || field->isAncestorOf(focus) || focus == field->focusProxy()),
                 qPrintable(QStringLiteral("Alt+%1 focuses %2, not %3")
                                .arg(letter, nameOf(focus), nameOf(field))));
    }
}

void KeyboardTest::page_keys_turn_the_documents_pages_data()
{
    // The page is kept as an int, and the test casts currentPage() in the same way before
    // comparing.
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("expected");
    // From the entries of a podcast; the logo page is reached through the panel only.
    QTest::newRow("Ctrl+PgDn") << QKeySequence(Qt::CTRL | Qt::Key_PageDown)
                               << int(TEditorPage::dpFeedProperties);
    QTest::newRow("Ctrl+Tab") << QKeySequence(Qt::CTRL | Qt::Key_Tab)
                              << int(TEditorPage::dpFeedProperties);
    // Going back from the first page wraps round to the last one.
    QTest::newRow("Ctrl+PgUp") << QKeySequence(Qt::CTRL | Qt::Key_PageUp)
                               << int(TEditorPage::dpFeedOptions);
    // Key_Backtab because Qt reports Tab with Shift held as that key.
    QTest::newRow("Ctrl+Shift+Tab")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << int(TEditorPage::dpFeedOptions);
}

void KeyboardTest::page_keys_turn_the_documents_pages()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, expected);
    openPodcast();
    TfrmEditor *editor = m_main->editor();
    // The expected pages in the table are counted from the entries, so the test is only valid if
    // the podcast opens there.
    QCOMPARE(editor->currentPage(), TEditorPage::dpCurrentNews);
    // From a text field, where the keys must not go to the text.
    editor->ShowPage(TEditorPage::dpFeedProperties);
    editor->editFeedTitle()->setFocus();
    editor->ShowPage(TEditorPage::dpCurrentNews);
    editor->FocusCurrentPage();
    QTest::keySequence(QApplication::focusWidget(), keys);
    QApplication::processEvents();
    QCOMPARE(int(editor->currentPage()), expected);
    // The page's first field takes the focus.
    QWidget *focus = QApplication::focusWidget();
    // The focus must have moved along with the page. If it stayed on the page left behind, the
    // next key would go to a hidden widget.
    QVERIFY(focus && editor->isAncestorOf(focus));
    QVERIFY(focus->isVisible());
    // And back.
    const bool forward = expected == int(TEditorPage::dpFeedProperties);
    QTest::keySequence(focus, forward ? QKeySequence(Qt::CTRL | Qt::Key_PageUp)
                                      : QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    QCOMPARE(editor->currentPage(), TEditorPage::dpCurrentNews);
}

// The circle runs from the editor to the tab bar, to the feed panel and back to the editor. Each
// step starts from where the one before ended, so the order of the checks matters.
void KeyboardTest::f6_goes_round_the_areas_and_f10_opens_the_menu()
{
    openPodcast();
    TfrmEditor *editor = m_main->editor();
    auto *panel = m_main->findChild<QDockWidget *>(QStringLiteral("dpFeed"));
    // The tab bar is a child that QMdiArea makes for itself, so it is looked up by type inside the
    // area.
    QTabBar *tabs = m_main->findChild<QMdiArea *>()->findChild<QTabBar *>();
    QVERIFY(tabs);
    // The starting point of the circle: from elsewhere the first F6 would lead to another area.
    QVERIFY(editor->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(pressOn(Qt::Key_F6), tabs);
    QWidget *inPanel = pressOn(Qt::Key_F6);
    QVERIFY2(panel->isAncestorOf(inPanel), qPrintable(nameOf(inPanel)));
    QVERIFY(editor->isAncestorOf(pressOn(Qt::Key_F6)));
    // From the editor, one step backwards is the panel, whereas F6 would have gone to the tab bar.
    QVERIFY(panel->isAncestorOf(pressOn(Qt::Key_F6, Qt::ShiftModifier)));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    // Waits with a time limit, because the menu bar may become active only after further events.
    QTRY_VERIFY(m_main->menuBar()->activeAction());
    QCOMPARE(m_main->menuBar()->activeAction()->menu()->objectName(), QStringLiteral("mnuFile"));
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // The first Escape may close only the menu and leave the bar active. The second goes to a
    // popup that is still open, otherwise to the bar, so that the keyboard is free again.
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                      : static_cast<QWidget *>(m_main->menuBar()),
                    Qt::Key_Escape);
}

void KeyboardTest::the_first_field_has_the_focus_after_opening()
{
    openPodcast();
    auto *entries = m_main->editor()->findChild<QTreeView *>(QStringLiteral("lvFeedItems"));
    QCOMPARE(QApplication::focusWidget(), entries);
    // A current row, or the list shows no focus at all.
    QCOMPARE(entries->currentIndex().row(), 0);

    // Laid ready before the call, in case the new feed brings up a question.
    MessageBox::setNextAnswer(QMessageBox::No);
    QVERIFY(m_main->NewFeed(castrel::TFeedType::xtRSS20));
    QApplication::processEvents();
    // The editor is fetched again because the new feed is now the current document.
    QCOMPARE(QApplication::focusWidget(), m_main->editor()->editFeedTitle());
}

void KeyboardTest::return_opens_the_current_entry()
{
    openPodcast();
    auto *entries = m_main->editor()->findChild<QTreeView *>(QStringLiteral("lvFeedItems"));
    entries->setFocus();
    // The list opens with row 0 current, so one step down makes "Zwei" the current entry.
    QTest::keyClick(entries, Qt::Key_Down);
    // Stays empty if no entry window appears, and the comparison at the end then fails.
    QString opened;
    // Has to be set before the key. The entry window is modal and holds up the key click, so only
    // a timer running in that window's event loop can read the title and close it. Rejecting it
    // lets the click return.
    QTimer::singleShot(0, this, [&opened] {
        if (auto *editor = qobject_cast<TfrmItemEditor *>(QApplication::activeModalWidget())) {
            opened = editor->findChild<QLineEdit *>(QStringLiteral("editFeedItemTitle"))->text();
            editor->reject();
        }
    });
    QTest::keyClick(entries, Qt::Key_Return);
    QCOMPARE(opened, QStringLiteral("Zwei"));
}

// The same dialog is shown twice, once for each key, so this also checks that it can be opened
// again after OK.
void KeyboardTest::settings_take_return_as_ok_and_escape_as_cancel()
{
    TfrmSettings dialog(m_main.get());
    for (const auto &[key, result] : {std::pair{Qt::Key_Return, QDialog::Accepted},
                                      std::pair{Qt::Key_Escape, QDialog::Rejected}}) {
        // A value that is neither Accepted (1) nor Rejected (0). QDialog starts with 0, so without
        // this Escape could seem to work although no result was set.
        dialog.setResult(-1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The keys are sent to a text field, which has to let them through to the dialog.
        auto *host = dialog.findChild<QLineEdit *>(QStringLiteral("editExtPlayer"));
        host->setFocus();
        QTest::keyClick(host, key);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(result));
    }
}

void KeyboardTest::dialogs_have_a_default_and_a_cancel_button_with_mnemonics()
{
    // Name of the window, its default button, its cancel button (empty: it has one button).
    const std::tuple<const char *, const char *, const char *> table[] = {
        {"settings: tsGeneral", "btnOK", "btnCancel"},
        {"FTP profiles", "btnOK", "btnCancel"},
        {"open from FTP", "btnOK", "btnCancel"},
        {"save to FTP", "btnOK", "btnCancel"},
        {"publish", "btnClose", ""},
        {"code preview", "OKButton", "CancelButton"},
        {"chapters", "btnOK", "btnCancel"},
        {"transcript", "btnOK", "btnCancel"},
        {"about", "btnOK", ""},
    };
    // The default button is checked in every row before anything is shown. Only rows with a cancel
    // button are then opened and closed by Escape.
    for (const auto &[name, ok, cancel] : table) {
        std::unique_ptr<QWidget> window = makeWindow(QString::fromLatin1(name));
        QVERIFY2(window, name);
        auto *okButton = window->findChild<QPushButton *>(QLatin1String(ok));
        QVERIFY2(okButton && okButton->isDefault(), name);
        QVERIFY2(!MnemonicOf(okButton->text()).isNull(), name);
        // An empty name begins with the terminating zero, so the condition is false and the row
        // ends here.
        if (*cancel) {
            auto *cancelButton = window->findChild<QPushButton *>(QLatin1String(cancel));
            QVERIFY2(cancelButton && !MnemonicOf(cancelButton->text()).isNull(), name);
            // Escape is the cancel button.
            window->show();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY2(!window->isVisible(), name);
            // The cast holds because every row with a cancel button names a QDialog. A new row has
            // to keep to that.
            QCOMPARE(static_cast<QDialog *>(window.get())->result(), int(QDialog::Rejected));
        }
    }
}

void KeyboardTest::open_dialog_takes_a_whole_path_typed_into_its_name()
{
    // The dialog starts in this empty folder, so the typed text cannot be found by its file name
    // alone and must be taken as a whole path.
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    const QString feed = m_dir->filePath(QStringLiteral("feeds/hoerzeit.xml"));
    QDir().mkpath(QFileInfo(feed).absolutePath());
    writeFile(feed, kPodcastFeed);
    // A neighbour whose name also begins with "hoer", so there is a wrong file that a completion
    // could pick.
    writeFile(m_dir->filePath(QStringLiteral("feeds/hoerspiel.xml")), kPodcastFeed);

    // The same file twice, once as a plain path and once as a file URL. Both must lead to the same
    // result.
    for (const QString &typed : {feed, QUrl::fromLocalFile(feed).toString()}) {
        OpenFeedDialog dialog(m_main.get(), QStringLiteral("Feed öffnen"));
        // Only Qt's own dialog has child widgets, and with them the name field that is looked up
        // below.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(elsewhere);
        // open() returns at once, while exec() would hold the test until the dialog closes.
        dialog.open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setFocus();
        // Pasted whole, then the last letter typed: the list of completions opens.
        name->setText(typed.chopped(1));
        // Setting the text does not count as typing, so it brings up no completions; the one
        // letter typed here does. For the plain path the field first holds "…/hoerzeit.xm" and
        // then receives "l".
        QTest::keyClicks(name, typed.right(1));
        QApplication::processEvents();
        // An open list of completions takes the keyboard, so Return goes there as it would for a
        // user, otherwise to the field.
        QWidget *target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : static_cast<QWidget *>(name);
        QTest::keyClick(target, Qt::Key_Return);
        QTRY_VERIFY2(!dialog.isVisible(),
                     qPrintable(QStringLiteral("%1: field holds %2, popup %3")
                                    .arg(typed, name->text(), nameOf(target))));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosen(), QFileInfo(feed).absoluteFilePath());
    }
}

void KeyboardTest::the_focus_ring_follows_the_focus()
{
    openPodcast();
    TfrmEditor *editor = m_main->editor();
    editor->ShowPage(TEditorPage::dpFeedProperties);
    editor->FocusCurrentPage();
    QApplication::processEvents();
    QFocusFrame *ring = CurrentFocusFrame();
    QVERIFY(ring);
    QCOMPARE(ring->widget(), editor->editFeedTitle());
    QVERIFY(ring->isVisible());
    // Drawn in the highlight colour, wider than the field's own frame.
    const QImage picture = ring->grab().toImage();
    const QColor highlight = ring->palette().color(QPalette::Active, QPalette::Highlight);
    int marked = 0;
    for (int x = 0; x < picture.width(); ++x)
        if (picture.pixelColor(x, 1) == highlight)
            ++marked;
    QVERIFY2(marked > picture.width() / 2, qPrintable(QString::number(marked)));

    pressOn(Qt::Key_Tab);
    // The frame object stays the same and only changes the widget it surrounds, so the pointer
    // fetched above is still the right one.
    QCOMPARE(ring->widget(), QApplication::focusWidget());
}

// Makes the dock narrow and measures the rows: a message that wraps makes its row at least two
// lines high.
void KeyboardTest::check_messages_wrap_instead_of_being_cut()
{
    openPodcast();
    // The fixture lacks much that directories ask for: the check has long things to say.
    m_main->RunFeedCheck();
    CheckResultsDock *dock = m_main->checkResultsDock();
    // Docked, the width would depend on the main window. Floating, the dock can be given the
    // narrow size that forces long messages to wrap.
    dock->setFloating(true);
    dock->resize(260, 400);
    QApplication::processEvents();
    QTreeWidget *list = dock->resultList();
    // Also needed for the message below, which reads the text of the first row.
    QVERIFY(list->topLevelItemCount() > 0);
    const int oneLine = list->fontMetrics().height();
    int tallest = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        tallest = std::max(tallest, list->visualItemRect(list->topLevelItem(i)).height());
    // Two full lines are asked for because padding alone makes a row taller than its text: with a
    // line of 17 pixels a single-line row of 25 fails and 34 is enough.
    QVERIFY2(tallest >= 2 * oneLine,
             qPrintable(QStringLiteral("%1 high, column %2 wide, list %3 wide, first: %4")
                            .arg(tallest)
                            .arg(list->header()->sectionSize(0))
                            .arg(list->width())
                            .arg(list->topLevelItem(0)->text(0))));
}

// The output column holds a piece of the expected text, not all of it, so the wording around it
// may change freely.
void KeyboardTest::command_line_answers_without_a_window_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QStringLiteral("Castrel ") + AppInfo::version();
    QTest::newRow("help") << QStringList{"--help"} << 0 << QStringLiteral("FEEDDATEI");
    QTest::newRow("short help") << QStringList{"-h"} << 0 << QStringLiteral("--version");
    QTest::newRow("help with Qt's options")
        << QStringList{"--help-all"} << 0 << QStringLiteral("--version");
    // A wrong option is an error with its own exit code, and the answer has to point to the help.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QStringLiteral("--help");
}

void KeyboardTest::command_line_answers_without_a_window()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display at all: an answer that needed a window would fail here.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The child process does not share this test's settings in memory, so it is given a
    // configuration folder of its own by way of the environment.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("xdg")));
    // The help is expected in German ("FEEDDATEI"), whatever language the machine running the test
    // uses.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CASTREL_BIN_DIR "/castrel"), arguments);
    // Also false if the program could not be started at all. The limit of 30 seconds catches one
    // that waits for a window or for input.
    QVERIFY(program.waitForFinished(30000));
    // Checked before the exit code, which says nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    // Both streams are joined because help and errors may be written to different ones.
    const QString said =
        QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(said.contains(output), qPrintable(said));
}

// Generates main(), including the call of initMain(). The moc file is included below because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
