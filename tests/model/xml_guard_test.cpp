// The cut before start tags with more attributes than libxml2 handles in reasonable time.

#include "xml_guard.h"

#include <gtest/gtest.h>

#include <string>

using namespace castrel;

namespace {

// Builds " a0=\"x\" a1=\"x\" ..." with a number in each name, so no name repeats within a tag. The
// leading space lets the result follow a tag name directly.
std::string attributes(std::size_t count, const std::string &value = "x")
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += " a" + std::to_string(i) + "=\"" + value + "\"";
    return out;
}

// Writes the little-endian byte-order mark and then two bytes per character, the second being
// zero. That is correct UTF-16 for ASCII input only.
std::string utf16le(const std::string &ascii)
{
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

} // namespace

TEST(XmlGuard, CutsBeforeTheFirstTagWithTooManyAttributes)
{
    const std::string many = attributes(kMaxAttributesPerTag + 1);
    const std::string enough = attributes(kMaxAttributesPerTag);
    const std::string head = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>";
    struct Case
    {
        std::string name;
        std::string text;
        // Offset of the '<' at which the text is cut; npos stands for a text that is kept whole.
        std::size_t expected;
    };
    // In the doctype case the quotes and '>' inside the internal subset must not end it early: 15
    // bytes of opening, 15 of entity, 10 of comment, 7 of instruction and 2 for "]>" put the rss
    // tag at 49.
    const Case cases[] = {
        {"plain feed", head + "<item/></channel></rss>", std::string::npos},
        {"at the limit", head + "<item" + enough + "/></channel></rss>", std::string::npos},
        {"over the limit", head + "<item" + many + "/></channel></rss>", head.size()},
        {"unterminated over the limit", head + "<item" + many, head.size()},
        {"equals signs in values", head + "<item a=\"" + std::string(5000, '=') + "\"/>",
         std::string::npos},
        {"greater-than in values", head + "<item a='>'" + many + "/>", head.size()},
        {"in a comment", head + "<!-- <item" + many + "/> --><x/>", std::string::npos},
        {"in CDATA", head + "<d><![CDATA[<item" + many + "/>]]></d>", std::string::npos},
        {"in an instruction", head + "<?pi <item" + many + "/>?>", std::string::npos},
        {"in text", head + "<d>" + std::string(5000, '=') + "</d>", std::string::npos},
        {"after a doctype", "<!DOCTYPE rss [<!ENTITY e '>'><!-- ' --><?p '?>]><rss" + many + ">",
         49},
        {"in an end tag", head + "</x" + std::string(5000, '=') + ">", std::string::npos},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The guard returns a length in either case, so "no cut" has to equal the size of the
        // whole text.
        const std::size_t expected = c.expected == std::string::npos ? c.text.size() : c.expected;
        EXPECT_EQ(GuardedXmlLength(c.text), expected);
    }
}

TEST(XmlGuard, Utf16)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><rss>";
    const std::string text = utf16le(head + "<item" + attributes(kMaxAttributesPerTag + 1) + "/>");
    // The result counts bytes, not characters: 2 for the byte-order mark and 2 for each character
    // of the head.
    EXPECT_EQ(GuardedXmlLength(text), 2 + 2 * head.size());
    const std::string fine = utf16le(head + "<item" + attributes(3) + "/>");
    EXPECT_EQ(GuardedXmlLength(fine), fine.size());
}
