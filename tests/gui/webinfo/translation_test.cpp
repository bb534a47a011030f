// The English language module: every text of the program translated, the built module in
// step with the translation, and windows that change language in place.
#include "language_module.h"
#include "settings_dialog.h"
#include "startpage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWebEngineView>
#include <QXmlStreamReader>

namespace {

// One text of the translation file as readTs() collects it. Context, source and comment together
// identify the text; the tests compare the translation with the built module and with the texts on
// the windows.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    // True when the translation element has no type, which is how the file marks a text that is
    // done.
    bool finished = true;
};

// Reads the file in one pass and returns its messages in file order. `error` is written on failure
// alone, so callers start with an empty string. If the file cannot be opened the list is empty;
// after broken XML it holds what was read up to there.
QList<TsMessage> readTs(const QString &fileName, QString *error)
{
    QList<TsMessage> messages;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts from the context read last, which holds for the messages that follow it. The
            // fresh value also keeps the comment of one message from passing to the next, since
            // not each message has one.
            message = TsMessage{context, {}, {}, {}, true};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Texts that are gone from the sources stay in the file with these types; they are
            // read past and not added.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                xml.readElementText();
                continue;
            }
            message.finished = type.isEmpty();
            // readElementText() accepts plain text alone, so a translation with child elements,
            // such as plural forms, ends in an error instead of an empty text.
            message.translation = xml.readElementText();
            // Added here and not at the end of the message, because source and comment come before
            // the translation in the file.
            messages << message;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Returned as a set, so order and repetition do not count: "%1 von %2" matches "%2 of %1", while
// leaving out %2 does not.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const auto &match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// "&&" stands for a visible ampersand and is taken out first: "&Datei" has a shortcut, "Kopieren
// && Einfügen" has none.
bool hasMnemonic(const QString &text)
{
    return QString(text).remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

// Every text a user can see or hear on a window: captions, labels, buttons, tabs, list
// entries, tool tips and accessible names.
QStringList windowTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren() leaves out the window itself, whose own tool tip and actions count too.
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        texts << w->toolTip() << w->statusTip() << w->whatsThis() << w->accessibleName();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title();
        else if (auto *line = qobject_cast<QLineEdit *>(w))
            texts << line->placeholderText();
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        }
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        for (QAction *action : w->actions())
            texts << action->text() << action->toolTip();
    }
    // Many widgets have no tool tip or accessible name. Without the empty entries the size of the
    // list tells how much text there is.
    texts.removeAll(QString());
    return texts;
}

// The texts of a window that are German sources with a different English translation.
QStringList germanLeft(QWidget *window, const QList<TsMessage> &messages)
{
    QSet<QString> german;
    for (const TsMessage &m : messages) {
        // Words that read the same in both languages are no sign of German and are left out. The
        // "&" is dropped here and in the comparison below, so a shortcut on another letter does
        // not hide a match.
        if (m.translation != m.source)
            german.insert(QString(m.source).remove(QLatin1Char('&')));
    }
    QStringList left;
    for (const QString &text : windowTexts(window)) {
        if (german.contains(QString(text).remove(QLatin1Char('&'))))
            left << text;
    }
    return left;
}


const QString TsFile = QStringLiteral(CASTREL_SOURCE_DIR "/resources/translations/castrel_en.ts");
// The built module with its ending, for QTranslator. The tests that call LoadLanguageModule() pass
// the path without it, and the language code separately.
const QString Module = QStringLiteral(CASTREL_BIN_DIR "/castrel.EN");

} // namespace

// Checks the English translation from the text file to the open window. The first tests read the
// TS file with readTs(): they look at its entries, run the update script on a copy, and ask the
// built module for each text. The others load the module into the program and look at real windows
// and the welcome page. A loaded module applies to the whole program, so cleanup() unloads it and
// each test begins in German.
class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UnloadLanguageModule(); }

    void everyMessageIsTranslated()
    {
        QString error;
        const QList<TsMessage> messages = readTs(TsFile, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty or wrongly read file would have no faults either, so a minimum is required.
        QVERIFY(messages.size() > 100);
        // Umlauts and ß hardly occur in English, so one of them in a translation points to German
        // text left standing.
        static const QRegularExpression german(QStringLiteral("[äöüÄÖÜß]"));
        QStringList faults;
        // The faults are collected and shown together at the end, one for each message at most:
        // the first that applies.
        for (const TsMessage &m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            if (!m.finished || m.translation.isEmpty())
                faults << QStringLiteral("untranslated: ") + where;
            else if (placeholders(m.source) != placeholders(m.translation))
                faults << QStringLiteral("placeholders differ: ") + where;
            else if (hasMnemonic(m.source) != hasMnemonic(m.translation))
                faults << QStringLiteral("keyboard shortcut lost: ") + where;
            else if (german.match(m.translation).hasMatch())
                faults << QStringLiteral("German letters left: ") + where;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Texts added to the sources since the last translation run come in unfinished.
    void translationCoversTheSources()
    {
        const QString script = QStringLiteral(CASTREL_SOURCE_DIR "/tools/update-translations.sh");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QStringLiteral("castrel_en.ts"));
        // The script rewrites the file it is given, so it gets a copy and the source folder stays
        // as it is.
        QVERIFY(QFile::copy(TsFile, copy));
        QProcess lupdate;
        lupdate.start(QStringLiteral("/bin/sh"), {script, copy});
        QVERIFY(lupdate.waitForFinished(120000));
        // Must hold before the copy is read: after a failed run it could still be the old file, in
        // which nothing would look unfinished.
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        QString error;
        QStringList missing;
        for (const TsMessage &m : readTs(copy, &error)) {
            if (!m.finished)
                missing << m.context + QStringLiteral(": ") + m.source;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("not yet in castrel_en.ts (run tools/update-translations.sh):\n")
                            + missing.join(QLatin1Char('\n'))));
    }

    void builtModuleAnswersEveryMessage()
    {
        QTranslator module;
        // If a file is missing, the search cuts its name at the delimiters and tries again; the
        // usual "_." would turn castrel.EN into castrel. "\x01" does not occur in the path, so
        // nothing is cut off and a missing module fails here.
        QVERIFY2(module.load(Module, QString(), QStringLiteral("\x01"), QStringLiteral("")), qPrintable(Module));
        QString error;
        QStringList faults;
        for (const TsMessage &m : readTs(TsFile, &error)) {
            // Named variables, because translate() takes plain pointers into them and they must
            // live until the call is over.
            const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(), comment = m.comment.toUtf8();
            QString answer = module.translate(context.constData(), source.constData(),
                                              m.comment.isEmpty() ? nullptr : comment.constData());
            if (answer.isEmpty()) // left out of the module because it reads the same
                answer = m.source;
            if (answer != m.translation)
                faults << m.context + QStringLiteral(": ") + m.source;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void openStartPageTurnsEnglishAtOnce()
    {
        QMdiArea area;
        area.show();
        TfrmStartpage &page = *ShowStartPage(&area);
        // value(0) gives null for an empty list, so a page without a window fails in the next line
        // instead of crashing.
        QMdiSubWindow *window = area.subWindowList().value(0);
        QVERIFY(window);
        auto *view = qobject_cast<QWebEngineView *>(page.browser());
        // The page loads in the background, so its title is polled. This also makes sure that the
        // German page was on show before the language changes.
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Willkommen bei Castrel"), 20000);
        QCOMPARE(page.windowTitle(), QStringLiteral("Startseite"));
        QVERIFY(TfrmStartpage::WelcomePagePath().endsWith(QLatin1String("/Iam/Welcome.html")));

        // The module beside this test program is the one beside the editor.
        QVERIFY(LoadLanguageModule(QStringLiteral("ENU"), QStringLiteral(CASTREL_BIN_DIR "/castrel")));
        // Loading the module does not change the texts of windows that are already open; they have
        // to be told, and after the loading.
        ReloadOpenWindows();
        QCOMPARE(page.windowTitle(), QStringLiteral("Start Page"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Start Page"));
        QCOMPARE(page.browser()->accessibleName(), QStringLiteral("Welcome page"));
        QCOMPARE(QCoreApplication::translate("TIamSystem", "de"), QStringLiteral("en"));
        QVERIFY(TfrmStartpage::WelcomePagePath().endsWith(QLatin1String("/Iam/Welcome_en.html")));
        // The page on show follows the language too.
        QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("Welcome to Castrel"), 20000);
    }

    void settingsDialogIsEnglish()
    {
        QString error;
        const QList<TsMessage> messages = readTs(TsFile, &error);
        {
            // Made before the module is loaded: if germanLeft() found nothing here, an empty
            // result further down would prove nothing. The block destroys this dialog before the
            // language changes.
            TfrmSettings german;
            QVERIFY(!germanLeft(&german, messages).isEmpty()); // the check sees German
        }
        QVERIFY(LoadLanguageModule(QStringLiteral("ENU"), QStringLiteral(CASTREL_BIN_DIR "/castrel")));
        // Created after the loading, so this covers a window built in English; the start page test
        // covers one that changes while open.
        TfrmSettings dialog;
        dialog.SelectPage(QStringLiteral("tsGeneral"));
        dialog.show();
        QVERIFY(windowTexts(&dialog).size() > 10);
        const QStringList left = germanLeft(&dialog, messages);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));

        // A picture is saved on request alone, when the variable names a folder; the checks above
        // do not depend on it.
        const QString dir = qEnvironmentVariable("CASTREL_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            // Grows the dialog to the size it asks for but does not shrink it, so no text is cut
            // off in the picture.
            dialog.resize(dialog.sizeHint().expandedTo(dialog.size()));
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QVERIFY(dialog.grab().save(dir + QStringLiteral("/settings-general-en.png")));
        }
    }

    void englishWelcomePageShipsBesideTheGermanOne()
    {
        QVERIFY(LoadLanguageModule(QStringLiteral("EN"), QStringLiteral(CASTREL_BIN_DIR "/castrel")));
        // The file name of the page is itself a translated text, so this is the path the English
        // program would open.
        const QString english = QStringLiteral(CASTREL_BIN_DIR "/")
                                + QCoreApplication::translate("TfrmStartpage", "Iam/Welcome.html");
        QVERIFY2(QFileInfo::exists(english), qPrintable(english));
        QFile file(english);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray html = file.readAll();
        // Text the English page has to contain; on failure the missing piece is printed as the
        // message.
        for (const char *needed : {"action:onlinehelp", "action:checkupdates", "online:news"})
            QVERIFY2(html.contains(needed), needed);
    }
};

int main(int argc, char **argv)
{
    // Before the application object: the browser engine accepts schemes of one's own, and shared
    // OpenGL contexts, only if they are set up before it starts.
    RegisterStartPageSchemes();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
