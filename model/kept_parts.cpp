/*
 * Stores leftover XML of a record as text and produces that text in one fixed form. A KeptPlace
 * holds its nodes back to back in one string beside a list of end offsets, and KeptPartList finds
 * or adds places by element path. KeptXmlWriter turns parser events into such text, escaping
 * through byte tables, and needs the same output string from an element's start to its end.
 * ParseKeptNodes sends a wrapped text through the parser, and KeptNodeCollector uses that writer
 * to cut what lies below the wrapper into separate nodes.
 */
#include "kept_parts.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace castrel {

// ---------------------------------------------------------------------------------------
// KeptPlace, KeptPartList

void KeptPlace::AddNode(std::string_view xml)
{
    m_xml.append(xml);
    EndNode();
}

// Records the current length of the text as the end of the node just written. When nothing was
// appended since the last end, no entry is added, so empty nodes do not exist. Adding "<a />" and
// then "<b>x</b>" leaves the ends 5 and 13.
void KeptPlace::EndNode()
{
    const std::uint32_t start = m_nodeEnds.empty() ? 0 : m_nodeEnds.back();
    if (m_xml.size() > start)
        m_nodeEnds.push_back(static_cast<std::uint32_t>(m_xml.size()));
}

std::string_view KeptPlace::Node(std::size_t index) const
{
    // A node starts where the one before it ends, the first at 0. An index out of range raises
    // std::out_of_range through at().
    const std::uint32_t start = index == 0 ? 0 : m_nodeEnds.at(index - 1);
    return std::string_view(m_xml).substr(start, m_nodeEnds.at(index) - start);
}

void KeptPlace::RemoveNode(std::size_t index)
{
    const std::uint32_t start = index == 0 ? 0 : m_nodeEnds.at(index - 1);
    // Both at() calls come before the first change, so a bad index throws and leaves the place as
    // it was.
    const std::uint32_t length = m_nodeEnds.at(index) - start;
    m_xml.erase(start, length);
    m_nodeEnds.erase(m_nodeEnds.begin() + static_cast<std::ptrdiff_t>(index));
    // The later nodes moved forward in the text, so their ends shrink by the removed length: with
    // ends 5 and 13, removing node 0 leaves the single end 8.
    for (std::size_t i = index; i < m_nodeEnds.size(); ++i)
        m_nodeEnds[i] -= length;
}

void KeptPlace::ClearNodes()
{
    // Text and ends must be emptied together, since the ends are offsets into the text.
    m_xml.clear();
    m_nodeEnds.clear();
}

const KeptPlace *KeptPartList::Find(std::string_view element) const
{
    for (const KeptPlace &place : m_places) {
        if (place.Element == element)
            return &place;
    }
    return nullptr;
}

// The pointer leads into the vector: a later Place() that adds an entry, Compact() or Clear() can
// invalidate it.
KeptPlace *KeptPartList::Find(std::string_view element)
{
    for (KeptPlace &place : m_places) {
        if (place.Element == element)
            return &place;
    }
    return nullptr;
}

KeptPlace &KeptPartList::Place(std::string_view element)
{
    if (KeptPlace *place = Find(element))
        return *place;
    // Growing the vector may move the places, so references from earlier calls must not be used
    // after a new one is added.
    m_places.emplace_back();
    m_places.back().Element.assign(element);
    return m_places.back();
}

void KeptPartList::Compact()
{
    if (m_places.empty())
        return;
    m_places.erase(std::remove_if(m_places.begin(), m_places.end(),
                                  [](const KeptPlace &place) { return place.Empty(); }),
                   m_places.end());
    // Only places that survived are trimmed. A place with an element path but no attributes, text
    // or nodes counts as empty and is gone by now.
    for (KeptPlace &place : m_places)
        place.NodeBuffer().shrink_to_fit();
    m_places.shrink_to_fit();
}

// ---------------------------------------------------------------------------------------
// Kept XML text

namespace {
// What a character becomes in kept text (0: itself) and in an attribute value in double
// quotes: one table look-up per character.
constexpr std::string_view kKeptEscapes[] = {{},      "&amp;",  "&lt;", "&gt;",
                                             "&#13;", "&quot;", "&#9;", "&#10;"};
// Maps each byte to an index into kKeptEscapes, 0 meaning that it is copied unchanged. Escaping
// '>' as well keeps "]]>" from appearing in plain text, where XML forbids it.
constexpr auto kTextClass = [] {
    std::array<std::uint8_t, 256> table{};
    table['&'] = 1;
    table['<'] = 2;
    table['>'] = 3;
    table['\r'] = 4; // the parser turned every line end into LF: a CR came as a reference
    return table;
}();
constexpr auto kAttributeClass = [] {
    // Starts from the text classes, so '&', '<', '>' and CR are escaped in values too.
    std::array<std::uint8_t, 256> table = kTextClass;
    table['"'] = 5;
    table['\t'] = 6; // white space in a value would be read back as blanks
    table['\n'] = 7;
    return table;
}();

void appendEscaped(std::string &out, std::string_view text,
                   const std::array<std::uint8_t, 256> &classes)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    // Unescaped stretches are copied in one piece: run marks the first byte not yet written. For
    // "a<b" the loop appends "a" and "&lt;", and the tail "b" follows after it.
    const char *run = p;
    for (; p != end; ++p) {
        // Where char is signed, bytes from 0x80 up would give a negative index without the cast.
        // They have class 0, so UTF-8 sequences pass through whole.
        const std::uint8_t kind = classes[static_cast<unsigned char>(*p)];
        if (kind == 0)
            continue;
        out.append(run, static_cast<std::size_t>(p - run));
        out.append(kKeptEscapes[kind]);
        run = p + 1;
    }
    out.append(run, static_cast<std::size_t>(end - run));
}
} // namespace

void AppendKeptText(std::string &out, std::string_view text)
{
    appendEscaped(out, text, kTextClass);
}

void AppendKeptAttributeValue(std::string &out, std::string_view value)
{
    appendEscaped(out, value, kAttributeClass);
}

// The '>' of a start tag is held back until content follows, because only then is it known that
// the element does not end as " />". Each method that writes content therefore calls this first.
void KeptXmlWriter::closeStartTag(std::string &out)
{
    if (m_startTagOpen) {
        out.push_back('>');
        m_startTagOpen = false;
    }
}

void KeptXmlWriter::StartElement(std::string &out, std::string_view name,
                                 const XmlAttribute *attributes, std::size_t count)
{
    closeStartTag(out);
    out.push_back('<');
    // Taken after the '<' and before the name, so the offset is where the name begins: 1 for an
    // element at the start of an empty output. Offsets stay valid when the string reallocates, but
    // not when text before them is removed.
    m_openNames.emplace_back(static_cast<std::uint32_t>(out.size()),
                             static_cast<std::uint32_t>(name.size()));
    out.append(name);
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(' ');
        out.append(attributes[i].name);
        out.append("=\"");
        AppendKeptAttributeValue(out, attributes[i].value);
        out.push_back('"');
    }
    m_startTagOpen = true;
}

// Closes the innermost open element; without one the call does nothing. A start tag still open
// belongs to that element, since starting a child closes its parent's tag.
void KeptXmlWriter::EndElement(std::string &out)
{
    if (m_openNames.empty())
        return;
    const auto [start, length] = m_openNames.back();
    m_openNames.pop_back();
    if (m_startTagOpen) {
        out.append(" />"); // as the writer ends its own empty elements
        m_startTagOpen = false;
        return;
    }
    out.append("</");
    out.append(out, start, length);
    out.push_back('>');
}

// Even an empty text closes the start tag, so the element then ends as "<a></a>" and not as "<a
// />".
void KeptXmlWriter::Text(std::string &out, std::string_view text)
{
    closeStartTag(out);
    AppendKeptText(out, text);
}

void KeptXmlWriter::CData(std::string &out, std::string_view text)
{
    closeStartTag(out);
    out.append("<![CDATA[");
    // Goes out unescaped, as CDATA knows no escapes; the text must not contain "]]>", which would
    // end the section early.
    out.append(text);
    out.append("]]>");
}

void KeptXmlWriter::Comment(std::string &out, std::string_view text)
{
    closeStartTag(out);
    out.append("<!--");
    out.append(text);
    out.append("-->");
}

void KeptXmlWriter::ProcessingInstruction(std::string &out, std::string_view target,
                                          std::string_view data)
{
    closeStartTag(out);
    out.append("<?");
    out.append(target);
    if (!data.empty()) {
        out.push_back(' ');
        out.append(data);
    }
    out.append("?>");
}

std::string_view NamePrefix(std::string_view name)
{
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view{} : name.substr(0, colon);
}

namespace {
bool isBlank(std::string_view text)
{
    // True for an empty text too, so flushText() adds no node when nothing was collected.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The nodes below a wrapper element, each in the kept form.
class KeptNodeCollector final : public XmlEventHandler
{
public:
    std::vector<std::string> nodes;

    /// Leaves out elements (with all inside) and attributes whose names it refuses.
    explicit KeptNodeCollector(const KeptNameFilter *carries = nullptr) : m_carries(carries) {}

    void StartElement(std::string_view name, const XmlAttribute *attrs, std::size_t count) override
    {
        // The depth is 1 directly inside the wrapper and 2 once a top-level element has started.
        // It is counted before any early return, so that skipped elements stay balanced with their
        // ends.
        if (m_depth++ == 0)
            return; // the wrapper
        if (m_skipFrom > 0)
            return;
        if (m_carries && !(*m_carries)(name)) {
            // Everything up to the matching end is now ignored. The pending top-level text is not
            // flushed here, so texts on both sides of a refused top-level element join into one
            // node.
            m_skipFrom = m_depth;
            return;
        }
        if (m_depth == 2)
            beginNode();
        if (m_carries) {
            m_attributes.clear();
            for (std::size_t i = 0; i < count; ++i) {
                if ((*m_carries)(attrs[i].name))
                    m_attributes.push_back(attrs[i]);
            }
            m_writer.StartElement(m_node, name, m_attributes.data(), m_attributes.size());
            return;
        }
        m_writer.StartElement(m_node, name, attrs, count);
    }
    void EndElement() override
    {
        if (--m_depth == 0)
            return;
        if (m_skipFrom > 0) {
            // The depth was already lowered, so adding 1 gives the depth of the element that ends:
            // one refused at depth 3 is matched when m_depth is back at 2.
            if (m_depth + 1 == m_skipFrom)
                m_skipFrom = 0;
            return;
        }
        m_writer.EndElement(m_node);
        if (m_depth == 1)
            endNode();
    }
    void Characters(std::string_view text) override
    {
        if (m_skipFrom > 0)
            return;
        if (m_depth == 1) {
            // Collected rather than written, so that text arriving in several calls becomes one
            // node, trimmed as a whole.
            m_pendingText.append(text);
            return;
        }
        m_writer.Text(m_node, text);
    }
    void CData(std::string_view text) override
    {
        if (m_skipFrom > 0)
            return;
        if (m_depth == 1)
            beginNode();
        m_writer.CData(m_node, text);
        if (m_depth == 1)
            endNode();
    }
    void Comment(std::string_view text) override
    {
        if (m_skipFrom > 0)
            return;
        if (m_depth == 1)
            beginNode();
        m_writer.Comment(m_node, text);
        if (m_depth == 1)
            endNode();
    }
    void ProcessingInstruction(std::string_view target, std::string_view data) override
    {
        if (m_skipFrom > 0)
            return;
        if (m_depth == 1)
            beginNode();
        m_writer.ProcessingInstruction(m_node, target, data);
        if (m_depth == 1)
            endNode();
    }
    // Needed after the last event: text behind the last node has no following node to flush it.
    void Finish() { flushText(); }

private:
    // Trims the collected text at both ends and stores it escaped, " a & b " as "a &amp; b". Blank
    // text between nodes is dropped.
    void flushText()
    {
        if (!isBlank(m_pendingText)) {
            std::string text;
            const auto first = m_pendingText.find_first_not_of(" \t\r\n");
            const auto last = m_pendingText.find_last_not_of(" \t\r\n");
            AppendKeptText(text, std::string_view(m_pendingText).substr(first, last - first + 1));
            nodes.push_back(std::move(text));
        }
        m_pendingText.clear();
    }
    void beginNode()
    {
        // The text came before the node about to start, so it must be stored first to keep the
        // order.
        flushText();
        m_node.clear();
    }
    void endNode() { nodes.push_back(m_node); }

    // Not owned; the filter must outlive the parse. Null keeps all names.
    const KeptNameFilter *m_carries;
    std::vector<XmlAttribute> m_attributes;
    KeptXmlWriter m_writer;
    std::string m_node;
    std::string m_pendingText;
    int m_depth = 0;
    int m_skipFrom = 0; // the depth of the element being left out, 0 for none
};
} // namespace

std::vector<std::string> ParseKeptNodes(std::string_view xml, const KeptNameFilter *carries)
{
    std::string wrapped;
    wrapped.reserve(xml.size() + 16);
    // A document may have only one root, so the wrapper lets the text hold several top-level nodes
    // or bare text. The two tags take 13 characters, within the 16 reserved.
    wrapped.append("<kept>").append(xml).append("</kept>");
    KeptNodeCollector collector(carries);
    if (ReadXml(wrapped, collector) != XmlReadResult::Complete)
        throw std::invalid_argument("kein wohlgeformtes XML");
    collector.Finish();
    return std::move(collector.nodes);
}

} // namespace castrel
