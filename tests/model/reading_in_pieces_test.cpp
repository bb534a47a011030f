// Reading a text piece by piece, from a file or any source, must give what reading all of
// it from memory gives, wherever the pieces end; and a source that fails is an error, not
// a feed that ends early.

#include "model/feed_parser.h"
#include "tests/support/test_support.h"
#include "xmlio/xml_reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

using namespace castrel;

namespace fs = std::filesystem;

namespace {

// Small pieces put every construct of a short fixture across a piece boundary somewhere;
// the largest equals the whole reading in one piece.
constexpr std::size_t kChunkSizes[] = {1,  2,  3,  4,  5,  7,    8,
                                       11, 13, 16, 31, 64, 4096, kXmlReadChunkSize};

// Hands out a text in the pieces asked for; after failAt bytes it raises instead.
class TextSource final : public XmlSource
{
public:
    // Without failAt the limit is npos, which no text reaches, so the source then ends normally
    // with a count of 0.
    explicit TextSource(std::string text, std::size_t failAt = std::string::npos)
        : m_text(std::move(text)), m_failAt(failAt)
    {}
    std::size_t Read(char *buffer, std::size_t size) override
    {
        // Raises only on the call after the last allowed byte was handed out. With failAt 20 and
        // pieces of 7 the calls give 7, 7 and 6 bytes, and the fourth throws. The test also keeps
        // m_failAt - m_next below from wrapping around.
        if (m_next >= m_failAt)
            throw EFeedError("Lesefehler");
        // The smallest of what is asked for, what is left of the text and what may be read before
        // the failure. At the end of the text the second is 0, which tells the reader that nothing
        // follows.
        const std::size_t count = std::min({size, m_text.size() - m_next, m_failAt - m_next});
        std::copy_n(m_text.data() + m_next, count, buffer);
        m_next += count;
        return count;
    }

private:
    std::string m_text;
    std::size_t m_failAt;
    std::size_t m_next = 0;
};

// Every event in one line; text pieces are joined, since libxml2 may split a text anywhere.
class Recorder final : public XmlEventHandler
{
public:
    std::string log;

    void StartElement(std::string_view name, const XmlAttribute *attributes,
                      std::size_t count) override
    {
        log.append("<").append(name);
        for (std::size_t i = 0; i < count; ++i)
            log.append(" ").append(attributes[i].name).append("=").append(attributes[i].value);
        log.append(">");
    }
    // The event carries no name. The bare mark is enough, since the order of starts and ends
    // already fixes which element is closed.
    void EndElement() override { log.append("</>"); }
    // Appended without a separator, so "ab" in one call and "a", "b" in two leave the same log.
    void Characters(std::string_view text) override { log.append(text); }
    void ProcessingInstruction(std::string_view target, std::string_view data) override
    {
        log.append("<?").append(target).append(" ").append(data).append("?>");
    }
};

// The result goes in front of the log, so two readings with equal events but a different ending
// still compare as different.
const char *resultName(XmlReadResult result)
{
    switch (result) {
    case XmlReadResult::Complete:
        return "complete";
    case XmlReadResult::Malformed:
        return "malformed";
    case XmlReadResult::Stopped:
        return "stopped";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn here when an enumerator is added.
    return "?";
}

// Gives the reference that the piecewise readings are compared with. It has to use the overload
// for a whole text, or both sides would share the same faults at the boundaries.
std::string readInMemory(const std::string &text)
{
    Recorder recorder;
    const XmlReadResult result = ReadXml(text, recorder);
    return std::string(resultName(result)) + ": " + recorder.log;
}

// The source gives as much as it is asked for, so chunkSize is what decides where the pieces end.
std::string readInPieces(const std::string &text, std::size_t chunkSize)
{
    Recorder recorder;
    TextSource source(text);
    const XmlReadResult result = ReadXml(source, recorder, chunkSize);
    return std::string(resultName(result)) + ": " + recorder.log;
}

// The UTF-16 form of a UTF-8 text of the Basic Multilingual Plane.
std::string utf16(std::string_view utf8, bool littleEndian, bool withMark)
{
    std::string out;
    // Writes one 16-bit unit as two bytes in the wanted order. The mark 0xFEFF becomes FF FE in
    // little endian and FE FF in big endian.
    auto unit = [&](unsigned code) {
        const char high = static_cast<char>(code >> 8), low = static_cast<char>(code & 0xFF);
        out.push_back(littleEndian ? low : high);
        out.push_back(littleEndian ? high : low);
    };
    if (withMark)
        unit(0xFEFF);
    for (std::size_t i = 0; i < utf8.size();) {
        // Taken as unsigned because char may be signed. A lead byte such as 0xC3 would then be
        // negative and pass for ASCII in the comparison with 0x80.
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length, and three bytes is the most handled here. The input must
        // be well-formed UTF-8, as the loop below reads the following bytes without checking for
        // the end.
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : 3;
        unsigned code = length == 1 ? c : length == 2 ? c & 0x1F : c & 0x0F;
        // Each following byte adds six bits. For the euro sign, E2 82 AC: the lead leaves 0x2,
        // then 0x82, then 0x20AC. For ü, C3 BC: 0x3, then 0xFC.
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        unit(code);
        i += length;
    }
    return out;
}

// Leaves the tag open, so callers add the end tag. The names count up because XML forbids the same
// attribute twice in a tag. Counting starts at 0: a tag with 257 attributes ends with a256, the
// name the event test searches for.
std::string tagWithAttributes(std::size_t count, const std::string &name = "item")
{
    std::string tag = "<" + name;
    for (std::size_t i = 0; i < count; ++i)
        tag += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    return tag + ">";
}

std::string repeated(std::string_view text, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out.append(text);
    return out;
}

// The text is a std::string and not a C string, since the UTF-16 forms contain zero bytes.
struct TextCase
{
    const char *name;
    std::string text;
};

struct GuardCase
{
    const char *name;
    std::string text;
    bool cut; // the guard cuts the text in memory before a tag
};

// The markup the guard in front of libxml2 has to tell apart, in every layout it reads.
std::vector<GuardCase> guardCases()
{
    const std::string before = "<?xml version=\"1.0\"?><rss><a>vorher</a>";
    // 300 equals signs, more than the 256 attributes a tag may have. Placed in a comment, CDATA
    // section, instruction or text, they must not be counted.
    const std::string manyEquals = repeated("x=", 300);
    // 200 attributes, each value with "=" that would make far more than 256 if counted.
    std::string quotedMarkup = "<d";
    // Each value adds three equals signs to the one of the attribute, so a count that ignored the
    // quotes would reach 800. Single and double quotes alternate to cover both.
    for (int i = 0; i < 200; ++i)
        quotedMarkup += " q" + std::to_string(i) + (i % 2 ? "=\"=x=y=\"" : "='=x=y='");
    // Puts a closing bracket and the other kind of quote inside a value. Ending the tag at the
    // first bracket, or the value at the wrong quote, would lose track here. The tag has 202
    // attributes in truth, below the limit.
    quotedMarkup += " gt=\"a>'b\" lt='c>\"d'";
    // The pair of 257 and 256 attributes pins the limit itself. The tag that is never closed is
    // cut at 3000 characters, which leaves 292 whole attributes, so it must be recognised by its
    // count without waiting for the closing bracket.
    std::vector<GuardCase> cases = {
        {"tag with 257 attributes", before + tagWithAttributes(257) + "<b>nie</b></item></rss>",
         true},
        {"tag with 256 attributes", before + tagWithAttributes(256) + "<b>ja</b></item></rss>",
         false},
        {"cut tag never closed", before + tagWithAttributes(400).substr(0, 3000), true},
        {"quoted = and > are no attributes", before + quotedMarkup + "/>Text</rss>", false},
        {"= and > in comment, CDATA, instruction and text",
         before + "<!-- > <i " + manyEquals + "> -> --><e><![CDATA[> <i " + manyEquals +
             "> ]] ]>]]></e><?pi > " + manyEquals + " ? >?>" + manyEquals + "<f/></rss>",
         false},
        {"closings that nearly match",
         before + "<!-- - -> --><e><![CDATA[ ]] ]> ]]]></e><?p ? ?? ?>" + tagWithAttributes(257) +
             "</item></rss>",
         true},
        {"quotes and > in the document type",
         "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY e \"a>b'\"><!ENTITY f 'x \"y>'>"
         "<?p > ' ?><!ATTLIST rss x CDATA 'y>'>]><rss>" +
             tagWithAttributes(257, "z") + "</z></rss>",
         true},
        {"comment in the document type",
         "<?xml version=\"1.0\"?><!DOCTYPE rss [<!-- > ] \" -->]><rss>" +
             tagWithAttributes(257, "z") + "</z></rss>",
         true},
        {"external entity and document type are not loaded",
         "<?xml version=\"1.0\"?><!DOCTYPE rss SYSTEM \"file:///etc/passwd\" "
         "[<!ENTITY x SYSTEM \"file:///etc/passwd\">]><rss><a>&x;</a></rss>",
         false},
        {"start tag longer than many pieces",
         before + "<g v=\"" + std::string(5000, 'v') + "\">lang</g></rss>", false},
        {"unterminated comment", before + "<!-- " + manyEquals, false},
        {"markup opening at the end", before + "<!-", false},
        {"lone <", "<", false},
        {"one byte", "x", false},
        {"empty", "", false},
        {"UTF-16 mark alone", "\xFF\xFE", false},
    };
    // UTF-16 by its mark or by "<?" written in it, and with an odd last byte.
    const std::string utf16Text = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><rss><a>Grüße €</a>" +
                                  tagWithAttributes(257) + "</item></rss>";
    // The byte order has to be found before the attributes can be counted, as each ASCII character
    // here is two bytes, one of them zero. The umlaut, the sharp s and the euro sign bring in
    // units from two- and three-byte characters.
    cases.push_back({"UTF-16LE with mark", utf16(utf16Text, true, true), true});
    cases.push_back({"UTF-16BE with mark", utf16(utf16Text, false, true), true});
    cases.push_back({"UTF-16LE without mark", utf16(utf16Text, true, false), true});
    // The added "<" is a single byte, half a unit, so the text ends in the middle of a character.
    cases.push_back(
        {"UTF-16BE without mark, odd last byte", utf16(utf16Text, false, false) + "<", true});
    return cases;
}

TEST(ReadingInPieces, GivesTheEventsOfTheTextInMemory)
{
    for (const GuardCase &c : guardCases()) {
        // Read once per case, since the reading from memory does not depend on the piece size.
        const std::string expected = readInMemory(c.text);
        // The fixture reaches the cut: the tag with too many attributes never arrives.
        // (That the other cases are read whole is pinned in xml_guard_test.cpp.)
        if (c.cut) {
            // If this were found, the guard would not have acted, and the comparison below would
            // hold without having tested the cut. The leading blank is the one Recorder writes
            // before each attribute name.
            EXPECT_EQ(expected.find(" a256="), std::string::npos) << c.name;
        }
        for (std::size_t chunkSize : kChunkSizes)
            EXPECT_EQ(readInPieces(c.text, chunkSize), expected)
                << c.name << ", pieces of " << chunkSize;
    }
}

// ---------------------------------------------------------------------------------------
// Files

std::string joined(const CategoryList &list)
{
    std::string out;
    // The mark after each entry keeps the lists apart: "a" and "b" give "a|b|", a single "ab"
    // gives "ab|".
    for (const std::string &entry : list)
        out.append(entry).append("|");
    return out;
}

// Every field of the model, one per line, so that a difference shows where it is.
std::string describe(const TParser &parser)
{
    std::ostringstream out;
    const TFeed &f = parser.FeedInfos();
    // The type comes first, so a feed recognised as another kind differs in the first line
    // already. A field added to the model is compared only once it is added to this list.
    out << f.StrFeedType() << '\n'
        << f.StyleSheet << '\n'
        << f.Title << '\n'
        << f.Description << '\n'
        << f.Link << '\n'
        << f.Language << '\n'
        << f.ImageURL << '\n'
        << f.ImageTitle << '\n'
        << f.ImageLink << '\n'
        << f.ImageWidth << '\n'
        << f.ImageHeight << '\n'
        << f.ImageDescription << '\n'
        << f.Copyright << '\n'
        << f.managingEditor << '\n'
        << f.webMaster << '\n'
        << f.Generator << '\n'
        << f.pubDate << ' ' << f.lastBuildDate << '\n'
        << joined(f.Category) << '\n'
        << f.SkipDays.to_string() << ' ' << f.SkipHours.to_string() << '\n'
        << f.PodcastAuthor << ' ' << f.PodcastBlock << ' ' << f.PodcastCategory << ' '
        << f.PodcastImage << ' ' << f.PodcastExplicit << ' ' << f.PodcastKeywords << ' '
        << f.PodcastSubtitle << ' ' << f.PodcastSummary << '\n';
    for (int i = 0; i < parser.FeedItems().Count(); ++i) {
        const TFeedItem &e = parser.FeedItems().Items(i);
        out << "-- " << e.Title << '\n'
            << e.Description << '\n'
            << e.Link << ' ' << e.Author << ' ' << e.Comments << ' ' << e.GUID << ' '
            << e.GUIDIsPermaLink << '\n'
            << e.EnclosureURL << ' ' << e.EnclosureSize << ' ' << e.EnclosureType << '\n'
            << e.SourceName << ' ' << e.SourceURL << ' ' << e.pubDate << '\n'
            << joined(e.Category) << '\n'
            << e.PodcastAuthor << ' ' << e.PodcastBlock << ' ' << e.PodcastDuration << ' '
            << e.PodcastExplicit << ' ' << e.PodcastKeywords << ' ' << e.PodcastSubtitle << ' '
            << e.PodcastSummary << '\n';
    }
    return out.str();
}

// Turns each ending of an opening into text that can be compared: the model, a root that is not
// RSS, or an error. The parser is new in each call, so the number of slots shows whether a failed
// opening left one behind.
template <typename Open> std::string outcome(Open &&open)
{
    TFeedParser parser;
    try {
        const int slot = open(parser);
        // A negative slot is how an opening reports a text that is not RSS; there is no feed to
        // describe then.
        if (slot < 0)
            return "not RSS, slots: " + std::to_string(parser.Count());
        return describe(parser.Items(slot));
    } catch (const EFeedError &error) {
        // Only EFeedError counts as a result. Another exception passes through and fails the test.
        return std::string("error: ") + error.what() + ", slots: " + std::to_string(parser.Count());
    }
}

// A podcast entry with an umlaut, a three-byte character, a CDATA section and references,
// repeated until the feed is far larger than the small pieces.
std::string entry(int n)
{
    const std::string number = std::to_string(n);
    // The CDATA text holds two brackets, a blank and a bracket, which nearly close the section. Of
    // the names referred to, only amp is defined by XML itself; auml and Uuml come from HTML. The
    // number makes each entry different, so a lost or repeated one shows.
    return "<item><title>Grüße € Nr. " + number +
           " &amp; &auml;&#x20AC;&Uuml;</title>"
           "<description><![CDATA[<p>Ein <b>Absatz</b> & mehr ]] > " +
           number + "</p>]]></description><link>https://example.org/" + number +
           "?a=1&amp;b=2</link><guid isPermaLink=\"false\">id-" + number +
           "</guid><category domain=\"d&amp;e\">Kat ö</category><enclosure url=\"https://"
           "example.org/" +
           number +
           ".mp3\" length=\"123\" type=\"audio/mpeg\"/>"
           "<pubDate>Mon, 02 Jan 2006 15:04:05 +0100</pubDate><itunes:duration>1:00"
           "</itunes:duration></item>\n";
}

// Ends with a line break behind the root, so the last byte of the text is no longer part of an
// element. The failure cases of FeedSource build on that.
std::string podcast(int entries)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<?xml-stylesheet type=\"text/xsl\" href=\"s.xsl\"?>\n"
                       "<rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/"
                       "podcast-1.0.dtd\"><channel><title>Kanal ä</title><description>"
                       "<![CDATA[ Beschreibung ]]></description><skipHours><hour>3</hour>"
                       "</skipHours><itunes:author>Jörg</itunes:author>\n";
    for (int i = 0; i < entries; ++i)
        text += entry(i);
    return text + "</channel></rss>\n";
}

class FeedFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep tests that run at the same time out of each other's
        // directory.
        m_dir = fs::temp_directory_path() /
                ("castrel-read-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left a directory behind, and process ids are used
        // again.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Each call overwrites the same file, so a test may have only one text on disk at a time.
    std::string write(const std::string &bytes)
    {
        const std::string path = (m_dir / "feed.xml").string();
        test::writeFile(path, bytes);
        return path;
    }

    // As a member it exists before SetUp and until after TearDown, so it covers each opening in a
    // test. The dates in the feeds become part of the compared text.
    test::ScopedTimeZone m_zone{test::kUtc};
    fs::path m_dir;
};

TEST_F(FeedFile, GivesTheModelOfOpenDataWhereverThePiecesEnd)
{
    const std::string feed = podcast(12);
    // The literal is broken after DF because a hexadecimal escape takes in all hex digits that
    // follow, and the e of the word would become part of it.
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><rss version="
                               "\"0.92\"><channel><title>Gr\xFC\xDF"
                               "e</title><item><title>"
                               "\xE4\xF6\xFC</title></item></channel></rss>";
    // Some of these end in an error or are not RSS. The test does not say which; it asks only that
    // a file in pieces ends like the same text in memory, down to message and slots. The UTF-16
    // cases change a copy of the feed, so that the declared encoding fits the bytes.
    const TextCase cases[] = {
        {"podcast", feed},
        {"UTF-16LE with mark",
         utf16(std::string(feed).replace(feed.find("UTF-8"), 5, "UTF-16"), true, true)},
        {"UTF-16BE with mark",
         utf16(std::string(feed).replace(feed.find("UTF-8"), 5, "UTF-16"), false, true)},
        {"ISO-8859-1 declared", latin1},
        {"truncated within an entry", feed.substr(0, feed.size() / 2)},
        {"mismatched tag", feed.substr(0, feed.size() / 2) + "</wrong></channel></rss>"},
        {"unknown entity", "<rss version=\"2.0\"><channel><item><title>a</title></item><item>"
                           "<title>&unbekannt;</title></item></channel></rss>"},
        {"tag with too many attributes",
         feed.substr(0, feed.rfind("<item>")) + tagWithAttributes(300) + "</item></channel></rss>"},
        {"skip hour that is not a number",
         "<rss version=\"2.0\"><channel><skipHours><hour>drei</hour></skipHours></channel></rss>"},
        {"Atom", "<feed xmlns=\"http://www.w3.org/2005/Atom\"><title>x</title></feed>"},
        {"RSS 0.91", "<rss version=\"0.91\"><channel><title>alt</title></channel></rss>"},
        {"empty", ""},
    };
    for (const TextCase &c : cases) {
        const std::string path = write(c.text);
        const std::string expected =
            outcome([&](TFeedParser &parser) { return parser.OpenData(c.text); });
        for (std::size_t chunkSize : kChunkSizes) {
            EXPECT_EQ(outcome([&](TFeedParser &p) { return p.OpenFile(path, chunkSize); }),
                      expected)
                << c.name << ", pieces of " << chunkSize;
        }
    }
}

TEST_F(FeedFile, ThatCannotBeReadRaisesAFileErrorAndAddsNothing)
{
    const std::string missing = (m_dir / "fehlt.xml").string();
    const std::string folder = m_dir.string();
    struct Case
    {
        std::string path;
        std::string message;
    };
    // Two different failures with a message each: a missing file fails when opened, a directory
    // only when read. The reason is taken from strerror, as its wording depends on the system.
    const Case cases[] = {
        {missing,
         "Die Datei \"" + missing + "\" kann nicht geöffnet werden: " + std::strerror(ENOENT)},
        {folder,
         "Die Datei \"" + folder + "\" kann nicht gelesen werden: " + std::strerror(EISDIR)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(outcome([&](TFeedParser &parser) { return parser.OpenFile(c.path); }),
                  "error: " + c.message + ", slots: 0");
    }
}

TEST(FeedSource, FailingAnywhereIsAnErrorEvenWhereTheTextEndedEarlier)
{
    const std::string feed = podcast(3);
    // Reading ends long before the failure: farther than the largest piece ahead.
    const std::string rest(kXmlReadChunkSize + (1u << 20), ' ');
    // The parse ends at the wrong end tag in the middle, but the source fails ten bytes before the
    // end of the blanks. Only reading on to the end of the source can find that.
    const std::string malformed = feed.substr(0, feed.size() / 2) + "</x>" + rest;
    const std::string atom = "<feed><title>x</title></feed>" + rest;
    // 20 bytes end inside the XML declaration. One byte less than the whole feed still delivers
    // the closed root and holds back just the line break. With two line breaks added, the failure
    // comes after the first of them, when the document is long complete.
    const struct Case
    {
        const char *name;
        std::string text;
        std::size_t failAt;
    } cases[] = {
        {"before the root", feed, 20},
        {"within the entries", feed, feed.size() / 2},
        {"at the last byte", feed, feed.size() - 1},
        {"after the end of the text", feed + "\n\n", feed.size() + 1},
        {"after a malformed part", malformed, malformed.size() - 10},
        {"after a root that is not RSS", atom, atom.size() - 10},
    };
    for (const Case &c : cases) {
        for (std::size_t chunkSize : {std::size_t{7}, kXmlReadChunkSize}) {
            // A source is used up by reading, so each round needs its own.
            TextSource source(c.text, c.failAt);
            // The source's own message has to arrive unchanged. A report of malformed text or of a
            // root that is not RSS would hide that the reading failed.
            EXPECT_EQ(outcome([&](TFeedParser &p) { return p.OpenSource(source, chunkSize); }),
                      "error: Lesefehler, slots: 0")
                << c.name << ", pieces of " << chunkSize;
        }
    }
}

} // namespace
