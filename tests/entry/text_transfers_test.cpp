// The pure text steps of the entry editor: HTML colouring tokens, the transfers between
// the description pages, and the size converter's arithmetic and number format.
#include "entry/calc.h"
#include "entry/description_transfers.h"
#include "entry/html_tokenizer.h"
#include "entry/upload_assistant.h"

#include "entry_test_support.h"

#include <QtTest>

using namespace castrel::entry;
using castrel::html::TokenKind;

namespace {

// Gives each token kind a two-letter code so that the expected strings in the tables stay short.
// The switch has no default; a kind without a case falls through to the empty string and would
// show up as a bare "[text]".
QString kindName(TokenKind kind)
{
    switch (kind) {
    case TokenKind::Bracket:
        return QStringLiteral("Br");
    case TokenKind::DefaultText:
        return QStringLiteral("Tx");
    case TokenKind::HtmlKeyword:
        return QStringLiteral("Kw");
    case TokenKind::HtmlTag:
        return QStringLiteral("Tg");
    case TokenKind::HtmlComment:
        return QStringLiteral("Cm");
    case TokenKind::HtmlAttribute:
        return QStringLiteral("At");
    case TokenKind::HtmlAttributeValue:
        return QStringLiteral("Va");
    case TokenKind::PerlScript:
        return QStringLiteral("Pl");
    case TokenKind::ScriptTag:
        return QStringLiteral("St");
    case TokenKind::ScriptContent:
        return QStringLiteral("Sc");
    case TokenKind::SpecialChars:
        return QStringLiteral("Sp");
    case TokenKind::UnknownTag:
        return QStringLiteral("Uk");
    }
    return {};
}

/// "Kind[text]" per token, joined by blanks: readable expectations in the tables.
QString describe(const QString &text)
{
    // Token offsets count UTF-8 bytes, not characters, so the slices are cut from this array and
    // decoded one by one: "Größe €" has 7 characters but 11 bytes. The array must outlive the loop
    // because the tokenizer gets only a view of it.
    const QByteArray utf8 = text.toUtf8();
    QStringList parts;
    // Byte offset at which the next token has to start. Starting from 0, it makes the tokens cover
    // the text from its first byte in order.
    std::size_t expected = 0;
    for (const auto &token :
         castrel::html::TokenizeHtml(std::string_view(utf8.constData(), utf8.size()))) {
        // A gap or an overlap returns this message in place of the token list, so the comparison
        // in tokenizer() fails and shows the position. With a first token of 2 bytes and the next
        // one starting at 3, the result is "gap at 2".
        if (token.start != expected)
            return QStringLiteral("gap at %1").arg(expected);
        expected = token.start + token.length;
        parts.append(kindName(token.kind) + u'[' +
                     QString::fromUtf8(utf8.mid(static_cast<qsizetype>(token.start),
                                                static_cast<qsizetype>(token.length))) +
                     u']');
    }
    // The loop can't notice tokens that end too early, so the total is checked here: 8 of 10 bytes
    // covered gives "short by 2".
    if (expected != static_cast<std::size_t>(utf8.size()))
        return QStringLiteral("short by %1").arg(utf8.size() - static_cast<qsizetype>(expected));
    return parts.join(u' ');
}

} // namespace

// Table-driven checks: Qt Test calls a slot ending in _data first and then runs the slot of the
// same name once per row. QFETCH finds a column by its name and type, so a column and its fetch
// must be changed together.
class TextTransfersTest : public QObject
{
    Q_OBJECT

private slots:
    void tokenizer_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("tokens");
        QTest::newRow("plain text") << "Hallo Welt"
                                    << "Tx[Hallo Welt]";
        QTest::newRow("known element") << "a <b>x</b>"
                                       << "Tx[a ] Br[<] Kw[b] Br[>] Tx[x] Br[</] Kw[b] Br[>]";
        QTest::newRow("upper case element") << "<P>"
                                            << "Br[<] Kw[P] Br[>]";
        QTest::newRow("unknown element") << "<blub>"
                                         << "Br[<] Uk[blub] Br[>]";
        // The blanks between attributes and the equals signs count as tag text (Tg), while quotes
        // stay part of the value. Double-quoted, unquoted and single-quoted values are all
        // covered.
        QTest::newRow("attributes")
            << "<a href=\"x.html\" target=_blank title='t'>"
            << "Br[<] Kw[a] Tg[ ] At[href] Tg[=] Va[\"x.html\"] Tg[ ] At[target] Tg[=] Va[_blank] "
               "Tg[ ] At[title] Tg[=] Va['t'] Br[>]";
        QTest::newRow("attribute without value, self-closing")
            << "<input disabled/>"
            << "Br[<] Kw[input] Tg[ ] At[disabled] Br[/>]";
        // A ">" inside quotes must not close the tag; otherwise the value would break off after
        // "a".
        QTest::newRow("quoted value with >")
            << "<p title=\"a>b\">"
            << "Br[<] Kw[p] Tg[ ] At[title] Tg[=] Va[\"a>b\"] Br[>]";
        QTest::newRow("comment") << "x<!-- <b>nicht</b> -->y"
                                 << "Tx[x] Cm[<!-- <b>nicht</b> -->] Tx[y]";
        // Without "-->" the comment runs to the end of the text, so no byte is left uncovered.
        QTest::newRow("unclosed comment") << "<!-- offen"
                                          << "Cm[<!-- offen]";
        QTest::newRow("doctype") << "<!DOCTYPE html>"
                                 << "Br[<!] Tg[DOCTYPE html] Br[>]";
        // Both server script forms, "<?" and "<%", give the same kind, and two blocks that touch
        // come out as a single token.
        QTest::newRow("server script") << "<?php echo 1; ?><% x %>"
                                       << "Pl[<?php echo 1; ?><% x %>]";
        // After an opening script tag everything up to the closing tag is one content token, so
        // the "<" in "a<b" opens no tag. The attributes of the script tag itself are split as in
        // other tags.
        QTest::newRow("script content is not markup")
            << "<script type=\"x\">if (a<b) f();</script>"
            << "Br[<] St[script] Tg[ ] At[type] Tg[=] Va[\"x\"] Br[>] Sc[if (a<b) f();] Br[</] "
               "St[script] Br[>]";
        // Style elements share the kinds of script elements, and the closing tag is found whatever
        // its case: "Style" ends "STYLE".
        QTest::newRow("style content") << "<STYLE>p{}</Style>"
                                       << "Br[<] St[STYLE] Br[>] Sc[p{}] Br[</] St[Style] Br[>]";
        // Only complete references become Sp tokens. A lone "&", an empty "&#;" and "&nope"
        // without a semicolon stay in one run of default text together with the blanks around
        // them.
        QTest::newRow("character references")
            << "&amp; &#8364; &#x20AC; & &#; &nope"
            << "Sp[&amp;] Tx[ ] Sp[&#8364;] Tx[ ] Sp[&#x20AC;] Tx[ & &#; &nope]";
        // A "<" followed by a blank is ordinary text and does not even split the run.
        QTest::newRow("lone brackets") << "a < b > c"
                                       << "Tx[a < b > c]";
        // A new "<" ends the tag before it. The first tag then has no closing bracket token, and
        // its trailing blank stays tag text.
        QTest::newRow("unclosed tag before next") << "<b <i>"
                                                  << "Br[<] Kw[b] Tg[ ] Br[<] Kw[i] Br[>]";
        QTest::newRow("multi-byte text") << "<b>Größe €</b>"
                                         << "Br[<] Kw[b] Br[>] Tx[Größe €] Br[</] Kw[b] Br[>]";
    }
    void tokenizer()
    {
        QFETCH(QString, html);
        QFETCH(QString, tokens);
        QCOMPARE(describe(html), tokens);
    }

    void stripBodyTags_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        // The line breaks beside the removed tags go as well, since the result is trimmed at both
        // ends.
        QTest::newRow("lower case") << "<body>\n<p>x</p>\n</body>"
                                    << "<p>x</p>";
        QTest::newRow("upper case") << "<BODY><P>x</P></BODY>"
                                    << "<P>x</P>";
        QTest::newRow("every occurrence") << "<body>a</body><body>b</body>"
                                          << "ab";
        // Only the bare opening tag is matched, while the closing tag is removed in any event, so
        // the opening tag is left alone here.
        QTest::newRow("attributes stay") << "<body class=\"x\">a</body>"
                                         << "<body class=\"x\">a";
        // The tags are matched in all lower or all upper case, not case-insensitively.
        QTest::newRow("mixed case stays") << "<Body>a</Body>"
                                          << "<Body>a</Body>";
        // Trimming covers control characters too: \x01 is not white space, so QString::trimmed()
        // would leave it in place.
        QTest::newRow("trims controls") << "\t\r\n a \x01"
                                        << "a";
    }
    void stripBodyTags()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QCOMPARE(StripBodyTags(input), output);
    }

    void removeIndent_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("CR LF two spaces") << "a\r\n  b"
                                          << "a\r\nb";
        QTest::newRow("LF two spaces") << "a\n  b\n  c"
                                       << "a\nb\nc";
        // One call takes two blanks per line, that is one step of indentation; deeper lines keep
        // the rest.
        QTest::newRow("four spaces keep two") << "a\r\n    b"
                                              << "a\r\n  b";
        QTest::newRow("one space stays") << "a\n b"
                                         << "a\n b";
        // The blanks are removed only after a line break, which the first line does not have in
        // front of it.
        QTest::newRow("first line untouched") << "  a\n  b"
                                              << "  a\nb";
    }
    void removeIndent()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QCOMPARE(RemoveIndent(input), output);
    }

    void decodeCharRefs_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        // 8364 is 0x20AC, the euro sign, which the next row writes in hexadecimal with both "x"
        // and "X".
        QTest::newRow("decimal euro") << "5 &#8364;!" << QStringLiteral("5 €!") << "";
        QTest::newRow("hexadecimal euro") << "&#x20AC;&#X20ac;" << QStringLiteral("€€") << "";
        QTest::newRow("named kept") << "a&nbsp;b&amp;"
                                    << "a&nbsp;b&amp;"
                                    << "";
        QTest::newRow("ampersand without #") << "a & b"
                                             << "a & b"
                                             << "";
        QTest::newRow("no semicolon after") << "x &#65 y"
                                            << "x &#65 y"
                                            << "";
        // 128512 is 0x1F600, beyond 0xFFFF, so the decoded character takes two UTF-16 units in a
        // QString.
        QTest::newRow("above 16 bits") << "&#128512;" << QString::fromUcs4(U"\U0001F600") << "";
        // Zero, a surrogate and 1114112 (0x110000, one past the last code point) are numbers but
        // not characters. They stay as written and raise no error.
        QTest::newRow("no character keeps reference") << "&#0;&#xD800;&#1114112;"
                                                      << "&#0;&#xD800;&#1114112;"
                                                      << "";
        // A reference that is no number leaves the text unchanged and reports what stands between
        // "&#" and ";". In the hexadecimal row further down, the quoted part includes the "x".
        QTest::newRow("invalid decimal") << "a &#12a; b"
                                         << "a &#12a; b"
                                         << "'12a' ist kein gültiger Integerwert";
        QTest::newRow("empty reference") << "&#;"
                                         << "&#;"
                                         << "'' ist kein gültiger Integerwert";
        QTest::newRow("empty hexadecimal") << "&#x;"
                                           << "&#x;"
                                           << "'x' ist kein gültiger Integerwert";
    }
    void decodeCharRefs()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, error);
        // Filled beforehand so that the rows with an empty error prove that the call clears the
        // message rather than leaving it untouched.
        QString message = QStringLiteral("stale");
        QCOMPARE(DecodeCharRefs(input, &message), output);
        QCOMPARE(message, error);
    }

    // The unit is an index from 0 for KB to 3 for TB, and the result is the size times 1024 to the
    // power of unit + 1. Results are compared as text because the number format of the locale is
    // under test as well.
    void converter_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("bytes");
        // 1.5 × 1048576 = 1572864.
        QTest::newRow("de 1,5 MB") << "de_DE"
                                   << "1,5" << 1 << "1572864";
        // In German the dot groups digits and is dropped, so this reads 1536, and 1536 × 1024
        // gives the same 1572864 as the row above.
        QTest::newRow("de 1.536 KB drops the dot") << "de_DE"
                                                   << "1.536" << 0 << "1572864";
        // 1.1 × 1024 = 1126.4; the result is not rounded to whole bytes.
        QTest::newRow("de 1,1 KB keeps the fraction") << "de_DE"
                                                      << "1,1" << 0 << "1126,4";
        QTest::newRow("de 1 TB") << "de_DE"
                                 << "1" << 3 << "1099511627776";
        // 1 TB above is written out with its 13 digits, while this value of 16 digits changes to
        // scientific notation, still with the decimal comma of the locale.
        QTest::newRow("de 1000 TB scientific") << "de_DE"
                                               << "1000" << 3 << "1,099511627776E15";
        QTest::newRow("de 1 GB") << "de_DE"
                                 << "1" << 2 << "1073741824";
        QTest::newRow("de 0") << "de_DE"
                              << "0" << 0 << "0";
        QTest::newRow("de -2 KB") << "de_DE"
                                  << "-2" << 0 << "-2048";
        // Input that can't be read as a number gives an empty string, which keeps it apart from a
        // real "0". The empty field and the second comma below are treated alike.
        QTest::newRow("de abc") << "de_DE"
                                << "abc" << 0 << "";
        QTest::newRow("de empty") << "de_DE"
                                  << "" << 0 << "";
        QTest::newRow("de two separators") << "de_DE"
                                           << "1,2,3" << 0 << "";
        QTest::newRow("de exponent") << "de_DE"
                                     << "1,5E3" << 0 << "1536000";
        QTest::newRow("de small fraction") << "de_DE"
                                           << "0,000001" << 0 << "0,001024";
        // Small values change notation too: 0.001024 in the row above is written out, 0.000001024
        // is not.
        QTest::newRow("de below 0.00001") << "de_DE"
                                          << "0,000000001" << 0 << "1,024E-6";
        QTest::newRow("en 1.5 KB reads 15") << "en_US"
                                            << "1.5" << 0 << "15360";
        QTest::newRow("en comma is no decimal") << "en_US"
                                                << "1,5" << 0 << "";
        QTest::newRow("en 1000 TB") << "en_US"
                                    << "1000" << 3 << "1.099511627776E15";
        // 11e-1 is 1.1, so the result is 1126.4, now with the decimal point of en_US. The exponent
        // may be a lower-case "e".
        QTest::newRow("en exponent") << "en_US"
                                     << "11e-1" << 0 << "1126.4";
    }
    void converter()
    {
        QFETCH(QString, locale);
        QFETCH(QString, size);
        QFETCH(int, unit);
        QFETCH(QString, bytes);
        QCOMPARE(ConvertSizeToBytes(size, unit, QLocale(locale)), bytes);
    }

    void converterDialogUsesTheUsersLocale()
    {
        // The dialog is given no locale of its own here, so the default has to be German before
        // the size is converted.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TfrmCalc calc;
        QCOMPARE(calc.windowTitle(), QStringLiteral("Umrechner"));
        QCOMPARE(calc.UnitIndex(), 0);
        calc.SetFileSizeText(QStringLiteral("1,1"));
        QCOMPARE(GetSizeInBytes(calc), QStringLiteral("1126,4"));
        calc.SetUnitIndex(3);
        calc.SetFileSizeText(QStringLiteral("1000"));
        QCOMPARE(GetSizeInBytes(calc), QStringLiteral("1,099511627776E15"));
        // Reset() has to undo both inputs, which is why the unit was moved away from 0 before it.
        calc.Reset();
        QCOMPARE(calc.FileSizeText(), QString());
        QCOMPARE(calc.UnitIndex(), 0);
        // The default locale holds for the whole process, so it is set back for the slots that run
        // later.
        QLocale::setDefault(QLocale::system());
    }

    void mediaHelpers_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("url");
        QTest::newRow("slash added") << "https://example.com/pod"
                                     << "a.mp3"
                                     << "https://example.com/pod/a.mp3";
        QTest::newRow("slash kept") << "https://example.com/pod/"
                                    << "a.mp3"
                                    << "https://example.com/pod/a.mp3";
        // A raw "#" would start the fragment of the address and cut the name short. The "ä" is
        // encoded as its two UTF-8 bytes, C3 and A4.
        QTest::newRow("name encoded") << "https://example.com/"
                                      << "Folge 1 #2 ä.mp3"
                                      << "https://example.com/Folge%201%20%232%20%C3%A4.mp3";
        // A folder of blanks counts as no folder, and then there is no address at all rather than
        // a bare file name.
        QTest::newRow("no folder") << "  "
                                   << "a.mp3"
                                   << "";
    }
    void mediaHelpers()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, url);
        QCOMPARE(UploadUrl(folder, file), url);
    }

    void durationFormat()
    {
        QCOMPARE(FormatDuration(0), QStringLiteral("00:00:00"));
        // 2465 = 41 × 60 + 5. The next value is ten hours plus 61 seconds, which carries into the
        // minutes.
        QCOMPARE(FormatDuration(2465), QStringLiteral("00:41:05"));
        QCOMPARE(FormatDuration(36000 + 61), QStringLiteral("10:01:01"));
        // A negative duration gives an empty string, whereas zero is a valid duration.
        QCOMPARE(FormatDuration(-1), QString());
    }

    void mediaFileIsMeasured()
    {
        // Named like a text file so that only its content can tell the type.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aufnahme.txt"));
        const QByteArray wav = entrytest::writeSilentWav(path, 3.5);
        QVERIFY(!wav.isEmpty());

        const MediaFileInfo info = ReadMediaFileInfo(path);
        QVERIFY(info.error.isEmpty());
        QCOMPARE(info.size, qint64(wav.size()));
        QVERIFY2(info.mimeType.startsWith(QLatin1String("audio/")), qPrintable(info.mimeType));
        // The 3.5 seconds show as 3: the fraction is cut off, as rounding would give 4.
        QCOMPARE(info.duration, QStringLiteral("00:00:03"));

        const MediaFileInfo missing = ReadMediaFileInfo(dir.filePath(QStringLiteral("fehlt.mp3")));
        // A size of -1 tells a file that could not be read from an empty one, whose size is 0.
        QCOMPARE(missing.size, qint64(-1));
        QVERIFY(missing.error.contains(QLatin1String("fehlt.mp3")));
    }
};

// The converter dialog is a window and needs an application object, which this macro creates
// before it runs the slots.
QTEST_MAIN(TextTransfersTest)
#include "text_transfers_test.moc"
