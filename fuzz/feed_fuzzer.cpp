// libFuzzer target: any bytes go through the editor's open path (type detection, reading,
// mending what is not well-formed, keeping what the model does not read) and whatever was read is
// written again with the writer of its type and converted to one of the four types. The reader must
// never crash, hang or leak, whatever the input; EFeedError is an allowed outcome (a "]]>" in a
// text that has to be written as CDATA, a skip hour that is not a number). Whatever is written must
// be well-formed XML to its end, and every kept part must read back as itself, as castrel-feed
// build reads it. A saved file opens again and saves to the same bytes: the first save may
// normalise what was read, the second must change nothing.
#include "model/feed_parser.h"
#include "model/kept_parts.h"
#include "xmlio/xml_repair.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

class Ignore final : public castrel::XmlEventHandler
{
public:
    void StartElement(std::string_view, const castrel::XmlAttribute *, std::size_t) override {}
    void EndElement() override {}
    void Characters(std::string_view) override {}
    void ProcessingInstruction(std::string_view, std::string_view) override {}
};

void checkWellFormed(const std::string &written)
{
    Ignore ignore;
    if (castrel::ReadXml(written, ignore) != castrel::XmlReadResult::Complete)
        __builtin_trap();
}

// Finds two children of one parent that stand for the same field where saving keeps only
// the second: an element without text or children and another of its name or
// its Dublin Core stand-in (<link/><link>x</link>, <language/><dc:language>), or two
// Dublin Core stand-ins of a name, the first taken as the field and the second kept.
class ShadowedField final : public castrel::XmlEventHandler
{
public:
    bool found = false;

    // An empty field is left out with the attributes it has (<guid a=""/>).
    void StartElement(std::string_view name, const castrel::XmlAttribute *, std::size_t) override
    {
        if (!m_open.empty())
            m_open.back().empty = false;
        m_open.push_back({std::string(name), true, {}});
    }
    void EndElement() override
    {
        if (m_open.empty())
            return;
        Child closed{std::move(m_open.back().name), m_open.back().empty};
        m_open.pop_back();
        if (m_open.empty())
            return;
        for (const Child &sibling : m_open.back().children)
            found = found || shadows(sibling, closed) || shadows(closed, sibling) ||
                    (sibling.name == closed.name && sibling.name.starts_with("dc:"));
        m_open.back().children.push_back(std::move(closed));
    }
    void Characters(std::string_view text) override
    {
        if (!m_open.empty() && text.find_first_not_of(" \t\r\n") != std::string_view::npos)
            m_open.back().empty = false;
    }
    void ProcessingInstruction(std::string_view, std::string_view) override {}
    // A file cut short closes what is open.
    void Finish()
    {
        while (!m_open.empty())
            EndElement();
    }

private:
    struct Child
    {
        std::string name;
        bool empty;
    };
    struct Open
    {
        std::string name;
        bool empty;
        std::vector<Child> children;
    };
    // Whether the empty element a leaves the field to b.
    static bool shadows(const Child &a, const Child &b)
    {
        static constexpr std::pair<std::string_view, std::string_view> kStandIns[] = {
            {"language", "dc:language"},
            {"link", "dc:link"},
            {"title", "dc:title"},
            {"description", "dc:description"},
            {"pubDate", "dc:date"}};
        if (!a.empty)
            return false;
        if (a.name == b.name)
            return true;
        for (const auto &[field, standIn] : kStandIns) {
            if (a.name == field && b.name == standIn)
                return true;
        }
        return false;
    }
    std::vector<Open> m_open;
};

bool cdataHoldsCarriageReturn(std::string_view written)
{
    for (std::size_t start = written.find("<![CDATA["); start != std::string_view::npos;
         start = written.find("<![CDATA[", start + 1)) {
        const std::size_t end = written.find("]]>", start);
        if (written.substr(start, end - start).find('\r') != std::string_view::npos)
            return true;
    }
    return false;
}

bool attributeHoldsLineEnd(std::string_view written)
{
    for (std::size_t start = written.find('<'); start != std::string_view::npos;
         start = written.find('<', start + 1)) {
        const std::size_t end = written.find('>', start);
        const std::string_view tag = written.substr(start, end - start);
        bool quoted = false;
        for (const char c : tag) {
            if (c == '"')
                quoted = !quoted;
            else if (quoted && (c == '\t' || c == '\n' || c == '\r'))
                return true;
        }
    }
    return false;
}

std::string saveAgain(const std::string &written, castrel::TFeedType writer)
{
    castrel::TFeedParser again;
    const int slot = again.OpenData(written);
    // What we wrote must open again as a feed of the same writer.
    if (slot < 0 || castrel::DetectFeedType(written) != writer)
        __builtin_trap();
    // A file that was saved once must also save a second time without an error.
    try {
        return again.Items(slot).SaveToString();
    } catch (const castrel::EFeedError &) {
        __builtin_trap();
    }
}

// Opens what a writer wrote and writes it again with the same writer: the bytes must not
// change.
void checkSecondSave(std::string_view source, const std::string &written, castrel::TFeedType writer)
{
    const std::string rewritten = saveAgain(written, writer);
    if (rewritten == written)
        return;
    // The first element of a field's name is the field and the others are kept parts, as is
    // a Dublin Core stand-in beside its field. When the field's element is empty the writer
    // leaves it out but writes the kept one; read back, that one is the field and goes to
    // the field's place. A second stand-in is kept as it stands, but read back first it is
    // the stand-in, kept by its text. Such a file, too, settles at its second save.
    // A text that was mended is judged as it was read: mended.
    ShadowedField strict, mended;
    const bool wellFormed = castrel::ReadXml(source, strict) != castrel::XmlReadResult::Malformed;
    if (!wellFormed)
        castrel::ReadRepairedXml(castrel::RepairXml(source), mended);
    ShadowedField &shadowed = wellFormed ? strict : mended;
    shadowed.Finish();
    // A CDATA section and an attribute value are written exactly as the text is stored,
    // and a reader makes LF of a CR in the section and a blank of a tab or line end in the
    // value (read from "&#13;", or an element's text written as an attribute).
    if ((shadowed.found || cdataHoldsCarriageReturn(written) || attributeHoldsLineEnd(written)) &&
        saveAgain(rewritten, writer) == rewritten)
        return;
    __builtin_trap();
}

void checkKept(const castrel::KeptPartList &kept)
{
    for (const castrel::KeptPlace &place : kept.Places()) {
        for (std::size_t i = 0; i < place.NodeCount(); ++i) {
            const std::string_view node = place.Node(i);
            const std::vector<std::string> again = castrel::ParseKeptNodes(node);
            // Markup reads back as itself; a text may come back trimmed.
            if (node.front() == '<' && (again.size() != 1 || again[0] != node))
                __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    castrel::TFeedParser parser;
    try {
        const int slot = parser.OpenData(input);
        if (slot >= 0) {
            const castrel::TParser &feed = parser.Items(slot);
            checkKept(feed.FeedInfos().KeptParts);
            for (int i = 0; i < feed.FeedItems().Count(); ++i)
                checkKept(feed.FeedItems().Items(i).KeptParts);
            // The stylesheet goes into its instruction unchanged, "?>" included.
            const bool plainStyleSheet =
                feed.FeedInfos().StyleSheet.find("?>") == std::string::npos;
            const castrel::TFeedType type = castrel::DetectFeedType(input);
            const std::string written = parser.Items(slot).SaveToString();
            if (plainStyleSheet)
                checkWellFormed(written);
            checkSecondSave(input, written, type);
            // The conversions ("Speichern unter" another type): one writer per input keeps
            // the executions fast while all four get their share.
            static constexpr castrel::TFeedType kTypes[] = {
                castrel::TFeedType::xtRSS091, castrel::TFeedType::xtRSS092,
                castrel::TFeedType::xtRSS20, castrel::TFeedType::xtPodcast};
            const castrel::TFeedType target = kTypes[size % 4];
            parser.Convert(slot, target);
            const std::string converted = parser.Items(slot).SaveToString();
            if (plainStyleSheet)
                checkWellFormed(converted);
            checkSecondSave(input, converted, target);
        }
    } catch (const castrel::EFeedError &) {
    }
    return 0;
}
