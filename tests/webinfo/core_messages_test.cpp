// The core's failures in the language of the user interface, by their code: every code of
// every error class has a template the language module translates, the German program
// shows exactly the core's text, and a real failure of each kind reaches a message box
// translated.
#include "base/core_messages.h"
#include "base/message_box.h"
#include "base/transfer_job.h"
#include "check/feed_check.h"
#include "model/chapters.h"
#include "model/feed_conversion.h"
#include "model/feed_model.h"
#include "model/feed_parser.h"
#include "sheets/spreadsheet.h"
#include "transfer/transfer_address.h"
#include "transfer/transfer_error.h"
#include "transfer/web_fetch.h"
#include "webinfo/language_module.h"
#include "xmlio/feed_error.h"
#include "xmlio/save_file.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace castrel;

namespace {

using Make = std::function<std::unique_ptr<CoreError>(int code)>;

// Raises the core's errors by code, by hand and through real calls, and compares what
// TranslatedCoreError returns with what() and with the English module. Each error keeps its
// template and arguments apart, so the same object can be shown in German and then, once
// loadEnglish has run, in English. The loaded module is state of the whole process: a test makes
// its German checks first, then loads the module, and cleanup unloads it again. The first argument
// here holds "%2" on purpose: filling the placeholders one after another would put "B" into the
// file name.
const std::vector<std::string> kArguments = {"/tmp/a%2.xml", "B", "C"};

// Every error class with its last code and how to raise one of its codes.
struct Domain
{
    // Serves only to name the class in the fault lines; the translation context comes from the
    // error's own domain().
    const char *name;
    // The highest valid code, included in the loop. The tests count up from 0, so the codes must
    // run without gaps.
    int last;
    Make make;
};

// The table is built on the first call and shared afterwards. A new error class needs a row here,
// or its codes are not covered by the loop over all codes. A new code in a listed class is picked
// up through its kLast constant, provided that constant is moved along.
const std::vector<Domain> &domains()
{
    static const std::vector<Domain> all = {
        {"feed", static_cast<int>(kLastFeedErrorCode),
         [](int code) {
             return std::make_unique<EFeedError>(static_cast<FeedErrorCode>(code), kArguments);
         }},
        {"list", static_cast<int>(kLastListErrorCode),
         [](int) { return std::make_unique<EListError>(7); }},
        {"chapters", static_cast<int>(kLastChaptersErrorCode),
         [](int code) {
             // Three arguments are passed whatever the code, so that a template using up to %3
             // finds its values.
             return std::make_unique<EChaptersError>(static_cast<ChaptersErrorCode>(code),
                                                     kArguments);
         }},
        {"transfer", static_cast<int>(kLastTransferErrorCode),
         [](int code) {
             const auto transfer = static_cast<TransferErrorCode>(code);
             // The certificate's reason comes as the text of its problem, as the client
             // raises it.
             if (transfer == TransferErrorCode::CertificateUntrusted)
                 return std::make_unique<ETransferError>(
                     transfer,
                     std::vector<std::string>{"host:21", "AB:CD",
                                              CertificateProblemText(CertificateProblem::Expired)},
                     CertificateProblem::Expired);
             // The other transfer codes need no certificate problem, so the plain arguments do.
             return std::make_unique<ETransferError>(transfer, kArguments);
         }},
        {"web", static_cast<int>(kLastWebFetchErrorCode),
         [](int code) {
             return std::make_unique<EWebFetchError>(static_cast<WebFetchErrorCode>(code),
                                                     kArguments);
         }},
        {"sheet", static_cast<int>(kLastSheetErrorCode),
         [](int code) {
             return std::make_unique<ESheetError>(static_cast<SheetErrorCode>(code), kArguments);
         }},
    };
    return all;
}

// Codes whose message is no German template: a text of its own, and the one English
// message of the XML writer.
bool untranslated(const CoreError &error)
{
    // The string_view makes this a comparison of characters; comparing the two const char pointers
    // would compare addresses. A template of just "%1" has no words to translate, since the whole
    // message is the argument.
    return std::string_view(error.messageTemplate()) == "%1" ||
           (error.domain() == ErrorDomain::Feed &&
            static_cast<FeedErrorCode>(error.code()) == FeedErrorCode::CDataEnd);
}

// Collects the distinct placeholders %1 to %9 of a text. Being a set, it ignores order and
// repetition, so a translation may move %2 before %1 to suit its grammar, but may not drop one or
// add one.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const auto &match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Returns the result instead of checking it here, because QVERIFY leaves only the function it
// stands in; the calling test has to stop itself with QVERIFY(loadEnglish()).
bool loadEnglish()
{
    return LoadLanguageModule(QStringLiteral("ENU"), QStringLiteral(CASTREL_BIN_DIR "/castrel"));
}

// The text of the error box a window shows for the failure the body raises.
QString shownFor(const std::function<void()> &body)
{
    try {
        body();
    } catch (const std::exception &error) {
        // The answer is laid down before the box is asked for, since no user is there to press a
        // button.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        MessageBox::showError(nullptr, error);
        return MessageBox::lastText();
    }
    // Not an empty string, so a body that raises nothing shows up in the comparison with a
    // readable text.
    return QStringLiteral("nothing raised");
}

} // namespace

// QTest keeps the values of a data table by their meta type, so both types must be declared before
// addColumn and QFETCH name them. The shared pointer lets a row hold any exception class without
// slicing it to std::exception.
Q_DECLARE_METATYPE(std::shared_ptr<std::exception>)
Q_DECLARE_METATYPE(std::function<void()>)

class CoreMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after every test function and after every data row, even when the test
    // failed. Each row therefore starts in German again, which the first comparison of
    // messagesByTheirCode depends on.
    void cleanup()
    {
        UnloadLanguageModule();
        MessageBox::clearAnswers();
    }

    // Every code of every class: a template of its own, the core's text unchanged in the
    // German program, and an English text with the same placeholders in the module.
    void everyCodeIsTranslatedByItsTemplate()
    {
        // Faults are gathered and reported together at the end, so one run names every code that
        // lacks a translation instead of stopping at the first.
        QStringList faults;
        // The German pass has to come first: the module loaded for the second pass stays loaded
        // until cleanup.
        for (const bool english : {false, true}) {
            if (english)
                QVERIFY(loadEnglish());
            for (const Domain &domain : domains()) {
                for (int code = 0; code <= domain.last; ++code) {
                    const std::unique_ptr<CoreError> error = domain.make(code);
                    const QString where = QStringLiteral("%1 %2: ").arg(domain.name).arg(code);
                    // Checked before use, as the calls below build strings from this pointer.
                    QVERIFY(error->messageTemplate() != nullptr);
                    const QString shown = TranslatedCoreError(*error);
                    const QString german = QString::fromUtf8(error->what());
                    if (!english) {
                        if (shown != german)
                            faults << where + shown + QStringLiteral(" != ") + german;
                        continue;
                    }
                    // These messages must come out unchanged in the English program too, so they
                    // are compared with what() and skip the template checks.
                    if (untranslated(*error)) {
                        if (shown != german)
                            faults << where + QStringLiteral("changed: ") + shown;
                        continue;
                    }
                    const QString source = QString::fromUtf8(error->messageTemplate());
                    // translate() returns the source text when it finds no entry, so equality with
                    // the source means a missing translation. For the same reason a translation
                    // worded exactly like its German source would count as a fault.
                    const QString translation = QCoreApplication::translate(
                        ErrorDomainContext(error->domain()), error->messageTemplate());
                    if (translation == source)
                        faults << where + QStringLiteral("not translated: ") + source;
                    else if (placeholders(translation) != placeholders(source))
                        faults << where + QStringLiteral("placeholders differ: ") + source;
                    else if (shown == german)
                        faults << where + QStringLiteral("shown in German: ") + shown;
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A check rule or a chapters finding whose message is not marked where it stands
    // would reach the English window in German.
    void everyCheckMessageIsTranslated()
    {
        QVERIFY(loadEnglish());
        QStringList faults;
        // Looks the message up directly, without an error object, because rules and findings carry
        // only their German source text. The context must be the one the text was marked with;
        // under another context the lookup finds nothing and reports a fault.
        const auto verify = [&faults](const char *context, const char *message,
                                      const QString &where) {
            const QString source = QString::fromUtf8(message);
            const QString translation = QCoreApplication::translate(context, message);
            if (translation == source)
                faults << where + QStringLiteral(" not translated: ") + source;
            else if (placeholders(translation) != placeholders(source))
                faults << where + QStringLiteral(" placeholders differ: ") + source;
        };
        for (const CheckRule &rule : CheckRules())
            verify("FeedCheck", rule.message, QString::fromUtf8(rule.id));
        // One document is made to break many rules at once: a negative start, an end before the
        // start, addresses with the schemes ftp and mailto, an empty location and the same chapter
        // twice.
        ChaptersDocument chapters;
        chapters.version = "2.0";
        Chapter chapter;
        chapter.startTime = -1;
        chapter.endTime = -2;
        chapter.img = "ftp://host/a.jpg";
        chapter.url = "mailto:a@b";
        chapter.location = ChapterLocation{};
        chapters.chapters = {chapter, chapter};
        std::vector<ChaptersFinding> findings = CheckChapters(chapters);
        // A document without content adds the findings that the filled one above cannot give.
        for (const ChaptersFinding &none : CheckChapters(ChaptersDocument{}))
            findings.push_back(none);
        // Keeps the loop below from passing on a nearly empty list, should CheckChapters stop
        // reporting these cases.
        QVERIFY(findings.size() >= 8);
        for (const ChaptersFinding &finding : findings)
            verify(ErrorDomainContext(ErrorDomain::Chapters), finding.text,
                   QStringLiteral("chapters"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The messages a failure of the transfer adds: the certificate's reason and what each
    // remote file holds. In German byte for byte the core's text; in English no German left.
    void transferReasonsAndServerFiles()
    {
        // Covers the three states, and New both with and without a second file name, as the
        // wording may depend on either.
        const std::vector<RemoteFileOutcome> files = {
            {"feeds/news.xml", RemoteFileState::Unchanged, {}},
            {"feeds/Archive_news.xml", RemoteFileState::New, {}},
            {"feeds/a.xml", RemoteFileState::New, "feeds/.a.xml.castrel-old"},
            {"feeds/b.xml", RemoteFileState::Missing, "feeds/.b.xml.castrel-old"},
        };
        std::vector<ETransferError> errors;
        for (const CertificateProblem problem :
             {CertificateProblem::SelfSigned, CertificateProblem::UnknownIssuer,
              CertificateProblem::Expired, CertificateProblem::NotYetValid,
              CertificateProblem::WrongHost, CertificateProblem::Other}) {
            // The reason is stored as German text among the arguments and again as the enum value.
            // The English check below thus requires that the reason is translated as well, not
            // merely the sentence around it.
            errors.emplace_back(
                TransferErrorCode::CertificateUntrusted,
                std::vector<std::string>{"host:21", "AB:CD", CertificateProblemText(problem)},
                problem);
        }
        errors.emplace_back(TransferErrorCode::RenameRefused,
                            std::vector<std::string>{"host:21", "a.tmp", "a.xml"});
        // back() is the rename error just added; the certificate errors before it carry no server
        // files.
        errors.back().setServerFiles(files);
        for (const ETransferError &error : errors)
            QCOMPARE(TranslatedCoreError(error), QString::fromUtf8(error.what()));

        QVERIFY(loadEnglish());
        // A rough sign of leftover German: an umlaut or sharp s, or one of two phrases without
        // any. The file names and arguments above are chosen so that they do not match it
        // themselves.
        static const QRegularExpression german(QStringLiteral("[äöüÄÖÜß]|Server ist|Datei"));
        for (const ETransferError &error : errors) {
            const QString shown = TranslatedCoreError(error);
            QVERIFY2(!german.match(shown).hasMatch(), qPrintable(shown));
            // Shows that the arguments survive the translation, which the search for German words
            // alone would not notice.
            QVERIFY2(shown.contains(QStringLiteral("host:21")), qPrintable(shown));
        }
        // Four files give four line breaks, one for each, after a first line with the message
        // itself.
        QCOMPARE(TranslatedCoreError(errors.back()).count(u'\n'), 4);
    }

    void messagesByTheirCode_data()
    {
        QTest::addColumn<std::shared_ptr<std::exception>>("error");
        QTest::addColumn<QString>("english");
        const auto row = [](const char *name, std::shared_ptr<std::exception> error,
                            const char *english) {
            // The exception is streamed as a shared pointer to the base class, so it has exactly
            // the type of the column; the object keeps its own class, and what() still works
            // through the base.
            QTest::newRow(name) << error << QString::fromUtf8(english);
        };
        row("unknown type",
            std::make_shared<EFeedError>(FeedErrorCode::UnknownFeedType,
                                         std::vector<std::string>{}),
            "Unknown feed type");
        row("stream",
            std::make_shared<EFeedError>(FeedErrorCode::StreamLoad, std::vector<std::string>{}),
            "Error loading the stream!");
        row("integer",
            std::make_shared<EFeedError>(FeedErrorCode::InvalidInteger,
                                         std::vector<std::string>{"12a"}),
            "'12a' is not a valid integer value");
        // A negative index is reported with its sign, like one past the end.
        row("list index", std::make_shared<EListError>(-1), "List index exceeds the maximum (-1)");
        row("write error",
            std::make_shared<EFeedError>(FeedErrorCode::FileWrite,
                                         std::vector<std::string>{"/tmp/a.xml"}),
            "The file \"/tmp/a.xml\" cannot be saved: write error");
        // A file name that looks like another message, or holds "%2", changes nothing.
        row("save with system reason",
            std::make_shared<EFeedError>(
                FeedErrorCode::FileSave,
                std::vector<std::string>{"/tmp/%2 kann nicht gelesen werden: x", "Disk full"}),
            "The file \"/tmp/%2 kann nicht gelesen werden: x\" cannot be saved: Disk full");
        row("open",
            std::make_shared<EFeedError>(
                FeedErrorCode::FileOpen,
                std::vector<std::string>{"/x/y.xml", "No such file or directory"}),
            "The file \"/x/y.xml\" cannot be opened: No such file or directory");
        row("read",
            std::make_shared<EFeedError>(FeedErrorCode::FileRead,
                                         std::vector<std::string>{"/x/y.xml", "Is a directory"}),
            "The file \"/x/y.xml\" cannot be read: Is a directory");
        // An error built from a finished text has no template, so it stays German even with the
        // English module loaded.
        row("a text of its own", std::make_shared<EFeedError>("Datei nicht beschreibbar"),
            "Datei nicht beschreibbar");
        row("someone else's text",
            std::make_shared<std::runtime_error>("Opening and ending tag mismatch"),
            "Opening and ending tag mismatch");
        // A German text that is no failure of the core stays as it is: nothing is
        // recognised by its wording.
        row("German text without a code",
            std::make_shared<std::runtime_error>("Fehler beim Laden des Streams!"),
            "Fehler beim Laden des Streams!");
    }
    void messagesByTheirCode()
    {
        QFETCH(std::shared_ptr<std::exception>, error);
        QFETCH(QString, english);
        // The same object is shown before and after loading the module, so the language must be
        // chosen when the text is asked for, not when the error is created.
        QCOMPARE(TranslatedCoreError(*error), QString::fromUtf8(error->what()));
        QVERIFY(loadEnglish());
        QCOMPARE(TranslatedCoreError(*error), english);
    }

    // A real failure of each kind, raised by the core, reaches the standard error box in
    // the language of the interface.
    void failuresReachTheErrorBoxTranslated_data()
    {
        // The column holds the failing call itself rather than an exception, so that the test can
        // raise the failure several times, under either language. The lambdas are wrapped in
        // std::function explicitly, because the stream operator takes the value's type as it is
        // and would not convert it to that of the column.
        QTest::addColumn<std::function<void()>>("body");
        QTest::addColumn<QString>("english");
        // The expected text ends at the colon; the reason that follows comes from the system and
        // differs between platforms.
        QTest::newRow("feed file")
            << std::function<void()>([] { ReadWholeFile("/nonexistent/castrel/feed.xml"); })
            << QStringLiteral("The file \"/nonexistent/castrel/feed.xml\" cannot be opened: ");
        // The list is new and empty, so index 3 lies past its end.
        QTest::newRow("entry list") << std::function<void()>([] {
            TFeedItemClass items;
            items.Items(3);
        }) << QStringLiteral("List index exceeds the maximum (3)");
        QTest::newRow("conversion") << std::function<void()>([] {
            TFeedParser parser;
            parser.NewFeed(TFeedType::xtRSS20);
            ConvertFeed(parser.Items(0), TFeedType::xtAtom);
        }) << QStringLiteral("Unknown feed type");
        // Valid JSON, but an array where an object is needed, so the failure is not one of JSON
        // syntax.
        QTest::newRow("chapters") << std::function<void()>([] { ReadChaptersJson("[1, 2]"); })
                                  << QStringLiteral("The chapters file holds no JSON object.");
        QTest::newRow("transfer") << std::function<void()>([] {
            ParseTransferUrl("gopher://host/feed.xml");
        }) << QStringLiteral("The server address is invalid: ");
        QTest::newRow("web") << std::function<void()>([] {
            FetchWebAddress("ftp://host/feed.xml", {});
        }) << QStringLiteral("\"ftp://host/feed.xml\" is not a valid web address");
        // Starts with the letters PK like a ZIP file, but has no archive behind them.
        QTest::newRow("sheet") << std::function<void()>([] {
            ReadXlsx("PK no archive", {});
        }) << QStringLiteral("The file is not a valid Excel workbook (.xlsx) or is damaged.");
    }
    void failuresReachTheErrorBoxTranslated()
    {
        QFETCH(std::function<void()>, body);
        QFETCH(QString, english);
        QString german;
        try {
            body();
        } catch (const std::exception &error) {
            german = QString::fromUtf8(error.what());
        }
        // An empty text means that the body raised nothing; without this check such a row would
        // fail only later and less clearly.
        QVERIFY(!german.isEmpty());
        QCOMPARE(shownFor(body), german);
        QVERIFY(loadEnglish());
        // The body runs a third time here, now with the module loaded, so it must fail the same
        // way on each call and leave nothing behind.
        const QString shown = shownFor(body);
        // Only the beginning is compared, as some rows leave out the reason at the end.
        QVERIFY2(shown.startsWith(english), qPrintable(shown));
    }
};

// Starts a QCoreApplication without a graphical interface, so the tests run without a display. No
// widget can be created under it, hence the prepared answers for MessageBox.
QTEST_GUILESS_MAIN(CoreMessagesTest)
#include "core_messages_test.moc"
