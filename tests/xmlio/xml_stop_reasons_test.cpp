// Why reading stopped, in the program's words: the errors feeds commonly have, each with the
// names and numbers that point at the fault; libxml2's words stay beside them.

#include "xmlio/xml_reader.h"

#include <gtest/gtest.h>

#include <string>

using namespace castrel;

namespace {

// Checks how ReadXml explains why it stopped. stopOf reads a faulty text with a handler that
// ignores the events and returns the XmlReadStop that the reader filled in. The first test pairs
// common faults with an exact German explanation and a part of libxml2's own message; the second
// covers a fault for which there is no explanation.
class Ignore final : public XmlEventHandler
{
public:
    void StartElement(std::string_view, const XmlAttribute *, std::size_t) override {}
    void EndElement() override {}
    void Characters(std::string_view) override {}
    void ProcessingInstruction(std::string_view, std::string_view) override {}
};

XmlReadStop stopOf(const std::string &xml)
{
    Ignore ignore;
    XmlReadStop stop;
    // These tests want the stop of a malformed text, so a text read with another result fails here
    // and is printed.
    EXPECT_EQ(ReadXml(xml, ignore, &stop), XmlReadResult::Malformed) << xml;
    return stop;
}

} // namespace

TEST(XmlStopReasons, CommonFaultsAreSaidInGermanWithWhatTheyName)
{
    // The bytes in the UTF-8 row can be checked by hand: from the bad one on they are E4, s = 73,
    // e = 65 and < = 3C. In the row with \x01 the space ends the escape, since b is a hex digit.
    const struct
    {
        std::string xml;
        const char *explained;
        const char *english; // a part of libxml2's words, kept
    } cases[] = {
        // The reader counts no lines of start tags: the stop's own line points there.
        {"<rss><channel>\n<titel>x</title></channel></rss>",
         "das End-Tag „title“ passt nicht zum Start-Tag „titel“", "mismatch"},
        {"<rss><channel><title>x",
         "die Datei endet, bevor das Element „title“ aus Zeile 1 geschlossen ist", "Premature"},
        {"<rss/><rss/>", "nach dem Ende des Dokuments steht noch etwas", "Extra content"},
        {"", "die Datei ist leer", "empty"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss>K\xe4se</rss>",
         "die Bytes 0xE4 0x73 0x65 0x3C sind kein UTF-8: die Datei ist anders kodiert, als sie "
         "angibt",
         "UTF-8"},
        {"<rss>a\x01 b</rss>", "das Zeichen mit dem Code 1 darf in XML nicht vorkommen", "Char"},
        {"<rss>Salz & Pfeffer</rss>", "ein „&“ ohne Namen dahinter: im Text muss es „&amp;“ heißen",
         "EntityRef"},
        {"<rss>Salz&Pfeffer</rss>",
         "nach einem „&“ fehlt das „;“: im Text muss ein „&“ als „&amp;“ stehen", "expecting ';'"},
        {"<rss>3 < 4</rss>", "ein „<“ ohne Elementnamen dahinter: im Text muss es „&lt;“ heißen",
         "invalid element name"},
        {"<rss>&ouml;&euro;</rss>",
         "das Entity „&euro;“ ist nicht definiert (HTML-Namen wie „&nbsp;“ kennt XML nicht)",
         "euro"},
        {"<rss a=\"1\" a=\"2\"/>", "das Attribut „a“ steht zweimal im selben Tag", "redefined"},
        {"<rss a=\"x<y\"/>", "ein „<“ im Wert eines Attributs: dort muss es „&lt;“ heißen",
         "Unescaped"},
        {"<rss></rss", "ein Tag ist nicht mit „>“ geschlossen", "expected '>'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.xml);
        const XmlReadStop stop = stopOf(c.xml);
        EXPECT_EQ(stop.Explained(), c.explained);
        // Only a part of libxml2's message is compared, since its full wording belongs to the
        // library.
        EXPECT_NE(stop.reason.find(c.english), std::string::npos) << stop.reason;
    }
}

TEST(XmlStopReasons, AFaultWithoutWordsOfItsOwnKeepsLibxmlsWords)
{
    // The missing space between the two attributes is the fault. Without an explanation Explained
    // falls back to reason, so the caller still gets a message.
    const XmlReadStop stop = stopOf("<rss a='1'b='2'/>");
    EXPECT_EQ(stop.explanation, nullptr);
    EXPECT_FALSE(stop.reason.empty());
    EXPECT_EQ(stop.Explained(), stop.reason);
}
