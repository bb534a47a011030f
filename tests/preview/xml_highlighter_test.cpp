// The code preview's XML highlighting: region and keyword rules as style runs.
#include "preview/xml_highlight_tokenizer.h"

#include <QTest>

#include <string>

using namespace castrel;

namespace {

// One letter per byte, so that a case reads like the text it styles.
char letter(XmlHighlightStyle style)
{
    switch (style) {
    case xsDefault:
        return '.';
    case xsCData:
        return 'C';
    case xsAttrName:
        return 'n';
    case xsAttrValue:
        return 'v';
    case xsTag:
        return 'T';
    case xsEntity:
        return 'e';
    case xsKeyGrey:
        return 'g';
    case xsKeyEquals:
        return 'k';
    case xsKeyQuote:
        return 'q';
    // Listed without a letter of its own so that the switch names each enumerator and needs no
    // default. It falls through to the question mark, which no expected string contains, so a run
    // with this style fails its case.
    case xsStyleCount:
        break;
    }
    return '?';
}

// Expands each run to as many letters as it has bytes: a tag run of 2 and a name run of 5 give
// "TTnnnnn". A gap, an overlap or a wrong length therefore shows up as a shifted or shorter
// string, not only a wrong style.
std::string mask(const std::vector<XmlStyleRun> &runs)
{
    std::string result;
    for (const XmlStyleRun &run : runs)
        result.append(static_cast<std::size_t>(run.length), letter(run.style));
    return result;
}

} // namespace

class XmlHighlighterTest : public QObject
{
    Q_OBJECT

private slots:
    // Each expected string has one letter per input byte. "\r\n" takes two letters and an escaped
    // quote one.
    void styles_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("plain text")          << "abc"                        << "...";
        // The space before a name belongs to the name, so " href" gives five n. The equals sign
        // has its own style, and the value includes both quotes.
        QTest::newRow("attribute")           << "<a href=\"x\">"            << "TTnnnnnkvvvT";
        QTest::newRow("declaration")         << "<?xml version=\"1.0\"?>"   << "TTTTTnnnnnnnnkvvvvvTT";
        QTest::newRow("closing tag")         << "x</a>"                      << ".TTTT";
        QTest::newRow("self-closing")        << "<br/>"                      << "TTTTT";
        QTest::newRow("name ends at slash")  << "<a b/>"                     << "TTnnTT";
        QTest::newRow("two attributes")      << "<a b=\"1\" c=\"2\">"       << "TTnnkvvvnnkvvvT";
        // Only double quotes open a value. After the equals sign, 'x' and the closing bracket are
        // styled as plain tag text, four T.
        QTest::newRow("apostrophe value")    << "<a b='x'>"                  << "TTnnkTTTT";
        // The second bracket gets the grey style and opens no new tag; "b>" carries on the outer
        // one.
        QTest::newRow("< inside a tag")      << "<a <b>"                     << "TTngTT";
        QTest::newRow("entity")              << "a &amp; b"                  << "..eeeee..";
        // an entity runs to the next separator, not to its semicolon
        QTest::newRow("entity past ;")       << "&amp;x<b>"                  << "eeeeeeTTT";
        QTest::newRow("entities back to back") << "&lt;&gt;"                 << "eeeeeeee";
        QTest::newRow("entity at line end")  << "&amp\r\nx"                  << "eeee...";
        QTest::newRow("no entity in a tag")  << "<a b=\"&amp;\">"           << "TTnnkvvvvvvvT";
        QTest::newRow("no entity in a tag name") << "<a&b>"                  << "TTTTT";
        QTest::newRow("stray >")             << "a>b"                        << "...";
        QTest::newRow("name ends at line end") << "<a b\r\nc>"              << "TTnnTTTT";
        QTest::newRow("value across lines")  << "<a b=\"x\r\ny\">"          << "TTnnkvvvvvvT";
        QTest::newRow("cdata")               << "<d><![CDATA[<b>&x</b>]]></d>"
                                             << "TTTCCCCCCCCCCCCCCCCCCCCCTTTT";
        QTest::newRow("cdata any case")      << "<![cdata[x]]>"              << "CCCCCCCCCCCCC";
        QTest::newRow("cdata across lines")  << "<![CDATA[a\r\n<p class=\"x\">\r\n]]>&y"
                                             << "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCee";
        // A CDATA section nests inside the value: its 13 bytes, including a double quote, are C,
        // and the value then resumes for its closing quote.
        QTest::newRow("cdata in a value")    << "<a b=\"<![CDATA[\"]]>\">"  << "TTnnkvCCCCCCCCCCCCCvT";
        // clang-format on
    }

    void styles()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const std::string text = input.toStdString();
        XmlHighlightState state;
        QCOMPARE(QString::fromStdString(mask(HighlightXml(text, state))), expected);
    }

    // The editor styles a text a few lines at a time, starting from the state stored at the
    // end of the line before: the result must match styling the whole text at once.
    void stylingLineByLineMatchesWholeText()
    {
        const std::string text = "<item>\r\n  <description><![CDATA[<p>Text &amp; mehr</p>\r\n"
                                 "<a href=\"x\">Link</a>]]></description>\r\n  <link "
                                 "a=\"1\r\n2\">&amp;</link>\r\n</item>\r\n";
        XmlHighlightState whole;
        std::vector<std::pair<std::size_t, int>> lineStates;
        const std::string expected =
            mask(HighlightXml(text, whole, [&](std::size_t offset, const XmlHighlightState &s) {
                lineStates.emplace_back(offset, s.encode());
            }));
        QCOMPARE(lineStates.size(), std::size_t(6));
        // Every region opened in the text is closed again, so the stack has to be empty at the
        // end.
        QVERIFY(whole.empty());

        std::string pieces;
        std::size_t begin = 0;
        // The first line has no predecessor. Zero must decode to the same state as the fresh one
        // used for the whole text, or the first piece would already differ.
        int stored = 0;
        for (const auto &[end, encoded] : lineStates) {
            XmlHighlightState state = XmlHighlightState::decode(stored);
            pieces += mask(HighlightXml(std::string_view(text).substr(begin, end - begin), state));
            // Comparing the state after each piece finds a wrong carry-over at the line where it
            // happens, even if the styles still agree.
            QCOMPARE(state.encode(), encoded);
            begin = end;
            stored = encoded;
        }
        QCOMPARE(QString::fromStdString(pieces), QString::fromStdString(expected));
        // the CDATA section stays open over the line break, so nothing inside is tagged
        QCOMPARE(QString::fromStdString(expected.substr(text.find("<a href"), 12)),
                 QStringLiteral("CCCCCCCCCCCC"));
    }

    void stateRoundTrip()
    {
        XmlHighlightState state;
        QCOMPARE(XmlHighlightState::decode(state.encode()), state);
        state.push(3);
        state.push(2);
        state.push(0);
        QCOMPARE(XmlHighlightState::decode(state.encode()), state);
        // Pins the context number for this stack, which the round trip alone would not notice
        // changing.
        QCOMPARE(state.context(), 15);
        // garbage from an editor that never stored a state reads as "outside every region"
        QVERIFY(XmlHighlightState::decode(0xEE).empty());
    }
};

// The tokenizer works on plain strings, so no application object or event loop is needed.
QTEST_APPLESS_MAIN(XmlHighlighterTest)
#include "xml_highlighter_test.moc"
