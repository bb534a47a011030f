// How feed files are read as XML: encodings, line ends, references, text, broken and
// hostile documents.

#include "model/feed_parser.h"
#include "tests/support/test_support.h"
#include "xmlio/xml_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace castrel;
using namespace std::string_literals;

namespace {

// Google Test builds a new fixture for each test, so a parser and any ReadOptions changed in one
// test do not reach the next.
class XmlReading : public ::testing::Test
{
protected:
    // Opens the bytes as a feed; the test fails when they do not open as RSS.
    TParser &open(const std::string &bytes)
    {
        const int slot = m_parser.OpenData(bytes);
        // A negative slot means the bytes were not recognised as a feed. The helper returns a
        // reference and has nothing to return then, so it throws, which Google Test reports as a
        // failure.
        if (slot < 0)
            throw std::runtime_error("not opened as RSS");
        return m_parser.Items(slot);
    }
    // The channel title of a feed whose title element holds the given markup.
    std::string titleOf(const std::string &titleMarkup, const std::string &declaration = "")
    {
        // The declaration goes in front of everything else because XML allows it at the very start
        // of a document only.
        return open(declaration + "<rss version=\"2.0\"><channel><title>" + titleMarkup +
                    "</title></channel></rss>")
            .FeedInfos()
            .Title;
    }

    TFeedParser m_parser;
};

// Puts the zero byte after the character for little-endian and before it for big-endian, so 'A'
// becomes 41 00 or 00 41. The byte-order mark in front follows the same choice. The input has to
// be ASCII.
std::string utf16(const std::string &ascii, bool littleEndian)
{
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : ascii) {
        if (littleEndian) {
            out.push_back(c);
            out.push_back('\0');
        } else {
            out.push_back('\0');
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

TEST_F(XmlReading, EncodingsNamedInTheDeclaration)
{
    struct Case
    {
        const char *encoding;
        std::string bytes;
        const char *utf8;
    };
    // The literals are split before "e" because a hex escape takes in all hex digits that follow:
    // "\x9Fe" would be read as one oversized character. The same character also has different
    // bytes here: the euro sign is E2 82 AC in UTF-8, A4 in ISO-8859-15 and 80 in windows-1252.
    const Case cases[] = {
        {"UTF-8",
         "Gr\xC3\xBC\xC3\x9F"
         "e \xE2\x82\xAC",
         "Grüße €"},
        {"ISO-8859-1",
         "Gr\xFC\xDF"
         "e",
         "Grüße"},
        {"iso-8859-1", "\xC4\xD6\xDC", "ÄÖÜ"},
        {"ISO-8859-15", "\xA4 \xFC", "€ ü"},
        {"windows-1252",
         "\x80 \x84"
         "Zitat\x93 \xFC",
         "€ „Zitat“ ü"},
    };
    for (const Case &c : cases) {
        const std::string declaration =
            std::string("<?xml version=\"1.0\" encoding=\"") + c.encoding + "\"?>";
        EXPECT_EQ(titleOf(c.bytes, declaration), c.utf8) << c.encoding;
    }
}

TEST_F(XmlReading, UnicodeInputs)
{
    // The two characters are written as numeric references, 228 for ä and hex 20AC for €, so the
    // body stays ASCII and can go through utf16() below.
    const std::string body =
        "<rss version=\"2.0\"><channel><title>&#228;&#x20AC;</title></channel></rss>";
    // UTF-8 is the default, with or without a byte-order mark.
    EXPECT_EQ(open("\xEF\xBB\xBF" + body).FeedInfos().Title, "ä€");
    EXPECT_EQ(
        open("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body).FeedInfos().Title,
        "ä€");
    // The declaration says just "UTF-16" in both rounds, so the byte-order mark is what tells the
    // two byte orders apart.
    for (bool littleEndian : {true, false}) {
        const std::string bytes =
            utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + body, littleEndian);
        EXPECT_EQ(open(bytes).FeedInfos().Title, "ä€") << littleEndian;
    }
}

TEST_F(XmlReading, LineEndsBecomeLF)
{
    // CR LF must give one line feed, not two, and a lone CR counts as a line end as well. The
    // second check asks for the same inside CDATA, where markup is otherwise left alone.
    EXPECT_EQ(titleOf("a\r\nb\rc\nd"), "a\nb\nc\nd");
    EXPECT_EQ(titleOf("<![CDATA[a\r\nb\rc]]>"), "a\nb\nc");
}

TEST_F(XmlReading, References)
{
    // The no-break space is spelled as its UTF-8 bytes C2 A0, since it could not be told from a
    // normal space in the source.
    const std::pair<const char *, const char *> cases[] = {
        {"&#65;&#x42;&#x43;", "ABC"},
        {"&quot;&amp;&apos;&lt;&gt;", "\"&'<>"},
        {"&nbsp;", "\xC2\xA0"},
        {"&iexcl;&copy;&reg;&deg;&frac12;", "¡©®°½"},
        {"&auml;&ouml;&uuml;&Auml;&Ouml;&Uuml;&szlig;", "äöüÄÖÜß"},
        {"&yuml;", "ÿ"},
        {"&eth;&ETH;&thorn;&THORN;", "ðÐþÞ"},
        // The exact name first, so the small letter stays small ...
        {"&agrave;&Agrave;&aelig;&AElig;", "àÀæÆ"},
        // ... and letter case is ignored only when no name matches exactly.
        {"&AGRAVE;&Copy;&NBSP;&AMP;&Lt;&SZLIG;", "À©\xC2\xA0&<ß"},
        {"a &amp; b", "a & b"},
    };
    for (const auto &[markup, text] : cases)
        EXPECT_EQ(titleOf(markup), text) << markup;
    // The euro sign lies outside Latin-1 and is not in the table; an unknown name gives an empty
    // string.
    EXPECT_EQ(LookupEntity("euro"), "");
}

TEST_F(XmlReading, ReferencesInAttributeValues)
{
    // In the last row tab and line ends become spaces, as XML prescribes for attribute values. CR
    // LF is first reduced to one line feed, which is why it leaves one space and not two.
    const std::pair<const char *, const char *> cases[] = {
        {"http://x/?a=1&amp;b=2", "http://x/?a=1&b=2"},
        {"&#38;&#x26;&quot;&apos;&lt;&gt;", "&&\"'<>"},
        {"M&uuml;nchen &auml;&Auml;&szlig;", "München äÄß"},
        {"&AUML;&Amp;&COPY;", "Ä&©"},
        {"&#228;&#x20AC;", "ä€"},
        {"a\tb\nc\r\nd", "a b c d"},
    };
    for (const auto &[markup, value] : cases) {
        // The same markup is put once between double and once between single quotes, so both
        // delimiters are covered. A new row must therefore contain neither quote character
        // literally.
        TParser &feed = open(std::string("<rss version=\"2.0\"><channel><item><enclosure url=\"") +
                             markup + "\" type='" + markup + "'/></item></channel></rss>");
        ASSERT_EQ(feed.FeedItems().Count(), 1);
        EXPECT_EQ(feed.FeedItems().Items(0).EnclosureURL, value) << markup;
        EXPECT_EQ(feed.FeedItems().Items(0).EnclosureType, value) << markup;
    }
}

TEST_F(XmlReading, ManyReferencesInTextAndAttributes)
{
    // 40,000 references in the title and as many in the attribute. The markup has 11 bytes per
    // round and the result 3, so 220,000 bytes shrink to 60,000, and a reference lost or doubled
    // on the way shows in the comparison.
    std::string many;
    for (int i = 0; i < 20000; ++i)
        many += "&auml;&amp;";
    TParser &feed = open("<rss version=\"2.0\"><channel><title>" + many +
                         "</title><item><enclosure url=\"" + many + "\"/></item></channel></rss>");
    std::string expected;
    for (int i = 0; i < 20000; ++i)
        expected += "ä&";
    EXPECT_EQ(feed.FeedInfos().Title, expected);
    ASSERT_EQ(feed.FeedItems().Count(), 1);
    EXPECT_EQ(feed.FeedItems().Items(0).EnclosureURL, expected);
}

TEST_F(XmlReading, AllNinetySixLatin1NamesAreKnown)
{
    // The order matters: the names stand in the order of their code points, from nbsp at 160 to
    // yuml at 255, and the loop below works out the expected character from the position alone.
    const char *names[] = {
        "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
        "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
        "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
        "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
        "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
        "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
        "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
        "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
        "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
        "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
        "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
    // A name left out would shift the code of all names behind it, so the length is checked before
    // the loop.
    ASSERT_EQ(std::size(names), 96u);
    std::string markup, expected;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        markup += std::string("&") + names[i] + ";";
        // Codes from 160 to 255 take two bytes in UTF-8. Auml at index 36 is 196, hex C4: the
        // upper bits give C0 | 3 = C3, the lower six give 80 | 4 = 84.
        const unsigned code = 160 + static_cast<unsigned>(i);
        expected.push_back(static_cast<char>(0xC0 | (code >> 6)));
        expected.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    EXPECT_EQ(titleOf(markup), expected);
}

TEST_F(XmlReading, UnknownEntityEndsTheReadingThere)
{
    m_parser.ReadOptions.repair = false; // the repairing reader knows the HTML names
    TParser &feed = open("<rss version=\"2.0\"><channel><title>T</title><item><title>Eins"
                         "</title></item><item><title>a &euro; b</title></item><item><title>"
                         "Drei</title></item></channel></rss>");
    EXPECT_EQ(feed.FeedInfos().Title, "T");
    // The second entry was already open when the unknown name came up, so it counts and keeps the
    // text before the reference. The third is never reached.
    ASSERT_EQ(feed.FeedItems().Count(), 2);
    EXPECT_EQ(feed.FeedItems().Items(1).Title, "a ");
}

TEST_F(XmlReading, TextIsAllCharacterDataBelowTheElement)
{
    // A comment's content counts as text, with the spaces inside its delimiters, while an
    // instruction vanishes completely. Markup inside CDATA stays as written, nested elements add
    // their text in document order, and a title made of white space is not trimmed.
    const std::pair<const char *, const char *> cases[] = {
        {"a<!-- Kommentar -->b", "a Kommentar b"},
        {"<![CDATA[<b>fett</b>]]> und <![CDATA[x]]>", "<b>fett</b> und x"},
        {"a<b>b<i>c</i></b>d", "abcd"},
        {"  \n  ", "  \n  "},
        {"", ""},
        {"<?pi ignoriert?>x", "x"},
    };
    for (const auto &[markup, text] : cases)
        EXPECT_EQ(titleOf(markup), text) << markup;
}

TEST_F(XmlReading, UndeclaredPrefixesAreNoError)
{
    // None of the prefixes has an xmlns declaration. dc:language and dc:title still fill the
    // fields of the model, whereas elements the model has no field for are kept as XML with their
    // prefixes, even the name with two colons.
    TParser &feed = open("<rss version=\"2.0\"><channel><dc:language>de</dc:language>"
                         "<itunes:author>A</itunes:author><item><dc:title>D</dc:title>"
                         "<x:y:z>?</x:y:z></item></channel></rss>");
    EXPECT_EQ(feed.FeedInfos().Language, "de");
    // Find returns a null pointer when nothing was kept for the element, so this has to stop the
    // test before the pointer is used.
    ASSERT_NE(feed.FeedInfos().KeptParts.Find("channel"), nullptr);
    EXPECT_EQ(feed.FeedInfos().KeptParts.Find("channel")->NodesXml(),
              "<itunes:author>A</itunes:author>");
    ASSERT_EQ(feed.FeedItems().Count(), 1);
    EXPECT_EQ(feed.FeedItems().Items(0).Title, "D");
    EXPECT_EQ(feed.FeedItems().Items(0).KeptParts.Find("item")->NodesXml(), "<x:y:z>?</x:y:z>");
}

TEST_F(XmlReading, OldNetscapeDoctypeIsReadWithoutLoadingIt)
{
    // The doctype names a DTD on the local machine, so even an attempt to load it would stay
    // there. &uuml; has to be resolved without it, from the reader's own names.
    TParser &feed =
        open("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!DOCTYPE rss PUBLIC \"-//Netscape "
             "Communications//DTD RSS 0.91//EN\" \"http://127.0.0.1:9/rss-0.91.dtd\">\n<rss "
             "version=\"0.91\"><channel><title>M&uuml;nchen &amp; mehr</title><item><link>http://a/"
             "?x=1&amp;y=2</link></item></channel></rss>");
    EXPECT_EQ(feed.FeedInfos().StrFeedType(), "RSS 0.91");
    EXPECT_EQ(feed.FeedInfos().Title, "München & mehr");
    ASSERT_EQ(feed.FeedItems().Count(), 1);
    EXPECT_EQ(feed.FeedItems().Items(0).Link, "http://a/?x=1&y=2");
}

TEST_F(XmlReading, TruncatedFileKeepsWhatCameBefore)
{
    const std::string whole =
        "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>T</title>"
        "<item><title>Eins</title><description>erste</description></item>"
        "<item><title>Zwei</title><description>zweite Beschreibung</description></item>"
        "</channel></rss>";
    // The text breaks off at "zweite Besc", inside the second description, with five elements
    // still open.
    const std::string cut = whole.substr(0, whole.find("Beschreibung") + 4);
    TParser &feed = open(cut);
    EXPECT_EQ(feed.FeedInfos().Title, "T");
    ASSERT_EQ(feed.FeedItems().Count(), 2);
    EXPECT_EQ(feed.FeedItems().Items(0).Description, "erste");
    EXPECT_EQ(feed.FeedItems().Items(1).Title, "Zwei");
    // rfind with position 0 tests for a prefix. It leaves open how much of the word that was cut
    // survives.
    EXPECT_EQ(feed.FeedItems().Items(1).Description.rfind("zweite", 0), 0u);
    // Cut inside a start tag: the entry before the cut is complete.
    TParser &tagCut = open(whole.substr(0, whole.find("<item><title>Zwei") + 4));
    // The text ends in "<ite", and such an unfinished tag must not create an empty second entry.
    EXPECT_EQ(tagCut.FeedItems().Count(), 1);
}

TEST_F(XmlReading, MismatchedTagEndsTheReading)
{
    m_parser.ReadOptions.repair = false; // the repairing reader mends the slip
    TParser &feed = open("<rss version=\"2.0\"><channel><title>T</title><item><title>A</titel>"
                         "</item><item><title>B</title></item></channel></rss>");
    // The first entry was begun before the wrong end tag and stays in the model; the second comes
    // after it and is not read.
    EXPECT_EQ(feed.FeedItems().Count(), 1);
}

TEST_F(XmlReading, TextsLargerThanTenMegabytesAreRead)
{
    // 12,582,912 bytes, above the 10,000,000 that libxml2 accepts for a single text by default.
    // The text is used as CDATA, as an attribute value and as plain text, as these are parsed in
    // different ways.
    const std::string big(12 * 1024 * 1024, 'y');
    TParser &feed =
        open("<rss version=\"2.0\"><channel><item><title>vorher</title></item><item>"
             "<description><![CDATA[" +
             big + "]]></description><enclosure url=\"" + big + "\"/></item><item><title>" + big +
             "</title></item><item><title>danach</title></item></channel></rss>");
    ASSERT_EQ(feed.FeedItems().Count(), 4);
    EXPECT_EQ(feed.FeedItems().Items(1).Description.size(), big.size());
    EXPECT_EQ(feed.FeedItems().Items(1).EnclosureURL.size(), big.size());
    EXPECT_EQ(feed.FeedItems().Items(2).Title.size(), big.size());
    // The small entry at the end shows that reading goes on after the large ones.
    EXPECT_EQ(feed.FeedItems().Items(3).Title, "danach");
}

// ---------------------------------------------------------------------------------------
// Hostile input: never another file, never the network, never a hang or a crash.

class HostileInput : public XmlReading
{
protected:
    // Writes a file with a marker word that no test document contains; finding it in the model
    // would prove that the file was read. The process id in the name keeps test runs side by side
    // from deleting each other's file.
    void SetUp() override
    {
        m_secret = std::filesystem::temp_directory_path() /
                   ("castrel-secret-" + std::to_string(::getpid()) + ".txt");
        test::writeFile(m_secret.string(), "GEHEIM");
    }
    void TearDown() override { std::filesystem::remove(m_secret); }

    std::string secretUrl() const { return "file://" + m_secret.string(); }

    // Everything the model holds, in one text, to look for leaked content.
    std::string everything(const std::string &bytes)
    {
        // A document that is refused gives an empty text. That satisfies the callers, since
        // nothing can have leaked from it.
        const int slot = m_parser.OpenData(bytes);
        if (slot < 0)
            return {};
        std::string all = m_parser.Items(slot).SaveToString();
        return all;
    }

    std::filesystem::path m_secret;
};

TEST_F(HostileInput, ExternalEntitiesAndDtdsAreNeverLoaded)
{
    const std::string url = secretUrl();
    // The ways to pull in outside content: an external DTD, external general and parameter
    // entities, a parameter entity whose text declares another one, a web address, XInclude and a
    // system file. Whether a document opens at all is left open; what counts is the content of the
    // model.
    const std::string documents[] = {
        "<!DOCTYPE rss SYSTEM \"" + url +
            "\"><rss version=\"2.0\"><channel><title>&x;</title>"
            "</channel></rss>",
        "<!DOCTYPE rss [<!ENTITY x SYSTEM \"" + url +
            "\">]><rss version=\"2.0\"><channel>"
            "<title>&x;</title></channel></rss>",
        "<!DOCTYPE rss [<!ENTITY % p SYSTEM \"" + url +
            "\"> %p;]><rss version=\"2.0\">"
            "<channel><title>t</title></channel></rss>",
        "<!DOCTYPE rss [<!ENTITY % p SYSTEM \"" + url +
            "\"> <!ENTITY % q \"<!ENTITY x '%p;'>\">"
            " %q;]><rss version=\"2.0\"><channel><title>&x;</title></channel></rss>",
        "<!DOCTYPE rss [<!ENTITY x SYSTEM \"http://127.0.0.1:9/x\">]><rss version=\"2.0\">"
        "<channel><title>&x;</title></channel></rss>",
        "<rss version=\"2.0\" xmlns:xi=\"http://www.w3.org/2001/XInclude\"><channel><title>"
        "<xi:include href=\"" +
            url + "\" parse=\"text\"/></title></channel></rss>",
        "<!DOCTYPE rss SYSTEM \"/etc/passwd\"><rss version=\"2.0\"><channel><title>t</title>"
        "</channel></rss>",
    };
    for (const std::string &document : documents) {
        const std::string model = everything(document);
        EXPECT_EQ(model.find("GEHEIM"), std::string::npos) << document;
        // Lines of /etc/passwd usually begin with the user name, so "root:" would show up if the
        // last document's DTD had been read into the model.
        EXPECT_EQ(model.find("root:"), std::string::npos) << document;
    }
}

TEST_F(HostileInput, InternalEntitiesAreNotExpanded)
{
    std::string laughs = "<!DOCTYPE rss [<!ENTITY l0 \"hahahahaha\">";
    // Each level names the one below ten times. l0 has 10 characters, l1 has 100, and l10 would
    // come to 10 to the power of 11, far more than memory holds.
    for (int i = 1; i <= 10; ++i) {
        laughs += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            laughs += "&l" + std::to_string(i - 1) + ";";
        laughs += "\">";
    }
    laughs += "]><rss version=\"2.0\"><channel><title>vorher</title><description>&l10;"
              "</description></channel></rss>";
    const int slot = m_parser.OpenData(laughs);
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(m_parser.Items(0).FeedInfos().Title, "vorher");
    // The limit leaves room for the unexpanded reference or nothing at all, but not for l2, which
    // already has 1,000 characters.
    EXPECT_LT(m_parser.Items(0).FeedInfos().Description.size(), 100u);
}

TEST_F(HostileInput, DeepNestingIsReadUpToTheLimit)
{
    // Title and entry stand in front of the deep part, so they must survive wherever the reader
    // stops descending.
    std::string deep = "<rss version=\"2.0\"><channel><title>T</title><item><title>E</title>"
                       "</item><description>";
    for (int i = 0; i < 100000; ++i)
        deep += "<x>";
    deep += "tief";
    for (int i = 0; i < 100000; ++i)
        deep += "</x>";
    deep += "</description></channel></rss>";
    TParser &feed = open(deep);
    EXPECT_EQ(feed.FeedInfos().Title, "T");
    EXPECT_EQ(feed.FeedItems().Count(), 1);
    // Saving walks the tree as well and has to cope with whatever depth the reader let through.
    EXPECT_FALSE(feed.SaveToString().empty());
}

TEST_F(HostileInput, HugeAttributeAndText)
{
    const std::string big(11 * 1024 * 1024, 'a');
    TParser &feed =
        open("<rss version=\"2.0\"><channel><title>T</title><item><title>E</title>"
             "<enclosure url=\"" +
             big + "\"/></item><item><title>" + big + "</title></item></channel></rss>");
    EXPECT_EQ(feed.FeedInfos().Title, "T");
    // Asks for the first entry only and leaves open what becomes of the huge title in the second.
    // The first one's own title must be intact although its enclosure address has 11 MiB.
    ASSERT_GE(feed.FeedItems().Count(), 1);
    EXPECT_EQ(feed.FeedItems().Items(0).Title, "E");
}

TEST_F(HostileInput, TagWithCountlessAttributesEndsTheReadingQuickly)
{
    std::string tag = "<item";
    // The number makes the names distinct; repeated names would be an XML error in their own
    // right, and the test would then stop for another reason.
    for (int i = 0; i < 200000; ++i)
        tag += " a" + std::to_string(i) + "=\"x\"";
    tag += "><title>nie gelesen</title></item>";
    TParser &feed = open("<rss version=\"2.0\"><channel><title>T</title><item><title>E</title>"
                         "</item>" +
                         tag + "</channel></rss>");
    EXPECT_EQ(feed.FeedInfos().Title, "T");
    // The oversized tag must not leave an entry behind. This differs from a fault inside an entry,
    // where the entry begun before it still counts.
    ASSERT_EQ(feed.FeedItems().Count(), 1);
    EXPECT_EQ(feed.FeedItems().Items(0).Title, "E");
}

TEST_F(HostileInput, InvalidBytesEndTheReading)
{
    // FF and FE occur nowhere in UTF-8, control character 1 and the zero byte are not allowed in
    // XML 1.0, and C3 is a lead byte whose second byte is missing. The s suffix keeps the part
    // behind the zero byte, where a plain literal would end.
    const std::string documents[] = {
        "<rss version=\"2.0\"><channel><title>T</title><item><title>ok</title></item>"
        "<item><title>\xFF\xFE kaputt</title></item></channel></rss>",
        "<rss version=\"2.0\"><channel><title>T</title><item><title>ok</title></item>"
        "<item><title>a\x01"
        "b</title></item></channel></rss>",
        std::string("<rss version=\"2.0\"><channel><title>T</title><item><title>ok</title></item>"
                    "<item><title>a\0b</title></item></channel></rss>"s),
        "<rss version=\"2.0\"><channel><title>T</title><item><title>ok</title></item>"
        "<item><title>\xC3</title></item></channel></rss>",
    };
    for (const std::string &document : documents) {
        TParser &feed = open(document);
        EXPECT_EQ(feed.FeedInfos().Title, "T");
        // How much of the damaged second entry is kept is left open; the one before it has to be
        // complete.
        ASSERT_GE(feed.FeedItems().Count(), 1);
        EXPECT_EQ(feed.FeedItems().Items(0).Title, "ok");
        EXPECT_FALSE(feed.SaveToString().empty());
    }
}

TEST_F(HostileInput, UnknownEncodingAndGarbage)
{
    // An encoding nobody knows is named instead of calling the file an unknown feed type.
    EXPECT_THROW(m_parser.OpenData("<?xml version=\"1.0\" encoding=\"x-gibts-nicht\"?>"
                                   "<rss version=\"2.0\"><channel/></rss>"),
                 EFeedError);
    std::string garbage;
    // 7919 is odd, so 256 consecutive steps produce each byte value once, and the sequence is the
    // same in every run. The largest product, about 792 million, still fits an int.
    for (int i = 0; i < 100000; ++i)
        garbage.push_back(static_cast<char>((i * 7919) & 0xFF));
    EXPECT_EQ(m_parser.OpenData(garbage), -1);
    // An rss start tag is enough to open the feed, whatever follows it. Slot 0 also shows that the
    // two refused inputs before it took up no slot.
    EXPECT_EQ(m_parser.OpenData("<rss version=\"2.0\">" + garbage), 0);
}
