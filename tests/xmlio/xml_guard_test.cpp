// The cut before start tags with more attributes than libxml2 handles in reasonable time.

#include "xmlio/xml_reader.h"

#include <gtest/gtest.h>

#include <string>

using namespace castrel;

namespace {

// Checks where ReadXml cuts a text short: before the first start tag with more than
// kMaxAttributesPerTag attributes. attributes builds such tags, Recorder turns the events into a
// string, and read puts the result in front of it. expectCutAt compares that string with the one
// for the text shortened by hand, so both runs must agree in events and in result.
std::string attributes(std::size_t count, const std::string &value = "x")
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += " a" + std::to_string(i) + "=\"" + value + "\"";
    return out;
}

// Every character gets a zero high byte after the byte order mark FF FE, which is right for ASCII
// input only.
std::string utf16le(const std::string &ascii)
{
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

// Each element with its number of attributes, the texts, the ends and the result.
class Recorder final : public XmlEventHandler
{
public:
    std::string log;

    void StartElement(std::string_view name, const XmlAttribute *, std::size_t count) override
    {
        log.append("<").append(name).append(" ").append(std::to_string(count)).append(">");
    }
    void EndElement() override { log.append("</>"); }
    void Characters(std::string_view text) override { log.append(text); }
    void ProcessingInstruction(std::string_view target, std::string_view data) override
    {
        log.append("<?").append(target).append(" ").append(data).append("?>");
    }
};

std::string read(std::string_view text)
{
    Recorder recorder;
    const XmlReadResult result = ReadXml(text, recorder);
    return (result == XmlReadResult::Complete ? "complete: " : "ended: ") + recorder.log;
}

// The text is read as if it ended at byte cut, and no further: nothing of the marker
// element <ende/> behind the cut arrives. Where nothing is cut, the marker arrives.
void expectCutAt(const std::string &text, std::size_t cut)
{
    const std::string events = read(text);
    if (cut == std::string::npos) {
        // The marker is looked for instead of a complete result, because some cases leave rss and
        // channel open and end early anyway.
        EXPECT_NE(events.find("<ende 0>"), std::string::npos) << events;
    } else {
        EXPECT_EQ(events, read(text.substr(0, cut)));
        EXPECT_EQ(events.find("<ende"), std::string::npos) << events;
    }
}

} // namespace

TEST(XmlGuard, CutsBeforeTheFirstTagWithTooManyAttributes)
{
    // One attribute more than the limit and exactly the limit, so that a count that is off by one
    // is noticed.
    const std::string many = attributes(kMaxAttributesPerTag + 1);
    const std::string enough = attributes(kMaxAttributesPerTag);
    const std::string head = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>";
    struct Case
    {
        std::string name;
        std::string text;
        std::size_t cut;
    };
    // The expected cut is the byte offset of the offending tag's <. In the doctype row that is 49,
    // the length of the doctype: the quoted > and the single apostrophes in the comment and the
    // instruction must not confuse the scan.
    const Case cases[] = {
        {"plain feed", head + "<item/><ende/></channel></rss>", std::string::npos},
        {"at the limit", head + "<item" + enough + "/><ende/></channel></rss>", std::string::npos},
        {"over the limit", head + "<item" + many + "/><ende/></channel></rss>", head.size()},
        {"unterminated over the limit", head + "<item" + many, head.size()},
        {"equals signs in values", head + "<item a=\"" + std::string(5000, '=') + "\"/><ende/>",
         std::string::npos},
        {"greater-than in values", head + "<item a='>'" + many + "/><ende/>", head.size()},
        {"in a comment", head + "<!-- <item" + many + "/> --><ende/>", std::string::npos},
        {"in CDATA", head + "<d><![CDATA[<item" + many + "/>]]></d><ende/>", std::string::npos},
        {"in an instruction", head + "<?pi <item" + many + "/>?><ende/>", std::string::npos},
        {"in text", head + "<d>" + std::string(5000, '=') + "</d><ende/>", std::string::npos},
        {"after a doctype",
         "<!DOCTYPE rss [<!ENTITY e '>'><!-- ' --><?p '?>]><rss" + many + "><ende/></rss>", 49},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectCutAt(c.text, c.cut);
    }
}

TEST(XmlGuard, Utf16)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><rss>";
    // The head has 44 characters, so the tag starts at byte 2 + 2 * 44 = 90: two bytes for the
    // byte order mark and two for each character.
    expectCutAt(utf16le(head + "<item" + attributes(kMaxAttributesPerTag + 1) + "/><ende/>"),
                2 + 2 * head.size());
    expectCutAt(utf16le(head + "<item" + attributes(3) + "/><ende/>"), std::string::npos);
}
