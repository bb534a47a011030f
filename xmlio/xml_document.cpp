#include "xml_document.h"

#include "memory_advice.h"

#include <array>
#include <stdexcept>

namespace castrel {

namespace {
constexpr std::uint32_t kNoAttr = 0xffffffffu;

void appendIndent(std::string &out, std::string_view lineEnd, int depth)
{
    out.append(lineEnd);
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

// What a character becomes on writing: itself (0), one of the five entities (1 to 5), or
// a line end (CR, LF) that texts write as CR LF. One table look-up per character keeps
// the writer at memory speed on large feeds.
enum : std::uint8_t { kPlain = 0, kCarriageReturn = 6, kLineFeed = 7 };
constexpr std::string_view kEntities[] = {{}, "&quot;", "&amp;", "&apos;", "&lt;", "&gt;"};
constexpr auto kCharClass = [] {
    std::array<std::uint8_t, 256> table{};
    table['"'] = 1;
    table['&'] = 2;
    table['\''] = 3;
    table['<'] = 4;
    table['>'] = 5;
    table['\r'] = kCarriageReturn;
    table['\n'] = kLineFeed;
    return table;
}();

// Every line end of a text (LF, CR LF or a lone CR, as pasted text may hold) is written as
// the file's line end: a CR kept as it is would come back as an extra line break on reading.
void appendTextLines(std::string &out, std::string_view text, std::string_view lineEnd)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    const char *run = p;
    for (; p != end; ++p) {
        const std::uint8_t kind = kCharClass[static_cast<unsigned char>(*p)];
        if (kind == kPlain)
            continue;
        out.append(run, static_cast<std::size_t>(p - run));
        if (kind == kCarriageReturn || kind == kLineFeed) {
            out.append(lineEnd);
            if (kind == kCarriageReturn && p + 1 != end && p[1] == '\n')
                ++p;
        } else {
            out.append(kEntities[kind]);
        }
        run = p + 1;
    }
    out.append(run, static_cast<std::size_t>(end - run));
}

// Texts are held with 32-bit lengths; a single text of 4 GiB is beyond any feed.
std::uint32_t checkedSize(std::string_view text)
{
    if (text.size() > 0xffffffffu)
        throw std::length_error("XML text too long");
    return static_cast<std::uint32_t>(text.size());
}

// Raw XML keeps everything but its line ends, which become those of the rest of the file.
void appendRawLines(std::string &out, std::string_view xml, std::string_view lineEnd)
{
    for (std::size_t lf = xml.find('\n'); lf != std::string_view::npos; lf = xml.find('\n')) {
        out.append(xml.substr(0, lf));
        out.append(lineEnd);
        xml.remove_prefix(lf + 1);
    }
    out.append(xml);
}

// An upper estimate of an element's written size without looking at the characters of
// its texts (escapes and CR LF make the real size a little larger): the output buffer
// is reserved once instead of growing and copying itself.
template <typename Nodes, typename Attrs>
std::size_t estimateElement(const Nodes &nodes, const Attrs &attrs, XmlNodeId id, std::size_t depth)
{
    const auto &node = nodes[id];
    std::size_t size = 2 * std::size_t{node.nameSize} + 6 + node.valueSize;
    for (std::uint32_t a = node.firstAttr; a != kNoAttr; a = attrs[a].next)
        size += std::size_t{attrs[a].nameSize} + attrs[a].valueSize + 4;
    const std::size_t childIndent = 4 + 2 * depth;
    for (XmlNodeId c = node.firstChild; c != kNoNode; c = nodes[c].next) {
        const auto &child = nodes[c];
        using Kind = XmlWriteDocument::Kind;
        if (child.kind == Kind::Element)
            size += childIndent + estimateElement(nodes, attrs, c, depth + 1);
        else if (child.kind == Kind::CData)
            size += childIndent + 12 + child.valueSize;
        else if (child.kind == Kind::Raw)
            size += childIndent * 4 + child.valueSize + child.valueSize / 16;
        else
            size += child.valueSize;
    }
    return size + 2 + 2 * depth;
}
} // namespace

void AppendEscaped(std::string &out, std::string_view text)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    const char *run = p;
    for (; p != end; ++p) {
        const std::uint8_t kind = kCharClass[static_cast<unsigned char>(*p)];
        if (kind == kPlain || kind >= kCarriageReturn)
            continue;
        out.append(run, static_cast<std::size_t>(p - run));
        out.append(kEntities[kind]);
        run = p + 1;
    }
    out.append(run, static_cast<std::size_t>(end - run));
}

std::optional<LineEnds> FindLineEnds(std::string_view bytes)
{
    const std::size_t lf = bytes.find('\n');
    if (lf == std::string_view::npos)
        return std::nullopt;
    return lf > 0 && bytes[lf - 1] == '\r' ? LineEnds::CrLf : LineEnds::Lf;
}

std::string_view XmlWriteDocument::lineEndText() const
{
    return m_lineEnds == LineEnds::Lf ? std::string_view("\n") : std::string_view("\r\n");
}

void XmlWriteDocument::Clear()
{
    // Released, not just emptied: the document of a large feed is as big as the file and
    // nothing needs it once written.
    // (Assigning {} would pick the initializer-list assignment and keep the capacity.)
    m_nodes.clear();
    m_nodes.shrink_to_fit();
    m_attrs.clear();
    m_attrs.shrink_to_fit();
    m_topLevel.clear();
    m_topLevel.shrink_to_fit();
    m_lastAttr.clear();
    m_lastAttr.shrink_to_fit();
    m_rawEnds.clear();
    m_rawEnds.shrink_to_fit();
    m_childMakers.clear();
    m_childMakers.shrink_to_fit();
}

void XmlWriteDocument::Reset()
{
    m_nodes.clear();
    m_attrs.clear();
    m_topLevel.clear();
    m_lastAttr.clear();
    m_rawEnds.clear();
    m_childMakers.clear();
}

void XmlWriteDocument::Reserve(std::size_t nodes)
{
    m_nodes.reserve(nodes);
    m_lastAttr.reserve(nodes);
    AdviseHugePages(m_nodes.data(), m_nodes.capacity() * sizeof(Node));
}

void XmlWriteDocument::Node::setValue(std::string_view text)
{
    valueData = text.data();
    valueSize = checkedSize(text);
}

XmlNodeId XmlWriteDocument::newNode(Kind kind, std::string_view name, std::string_view value)
{
    Node node;
    node.kind = kind;
    node.nameData = name.data();
    node.nameSize = checkedSize(name);
    node.setValue(value);
    node.firstAttr = kNoAttr;
    m_nodes.push_back(node);
    m_lastAttr.push_back(kNoAttr);
    return static_cast<XmlNodeId>(m_nodes.size() - 1);
}

void XmlWriteDocument::append(XmlNodeId parent, XmlNodeId child)
{
    if (parent == kNoNode) {
        m_topLevel.push_back(child);
        return;
    }
    if (m_nodes[parent].kind == Kind::Element && m_nodes[parent].valueData != nullptr) {
        // A second child after a text kept on the element: the text becomes a node first.
        const std::string_view text = m_nodes[parent].value();
        m_nodes[parent].setValue({});
        const XmlNodeId textNode = newNode(Kind::Text, {}, text);
        m_nodes[parent].firstChild = textNode;
        m_nodes[parent].lastChild = textNode;
    }
    Node &p = m_nodes[parent];
    if (p.lastChild == kNoNode)
        p.firstChild = child;
    else
        m_nodes[p.lastChild].next = child;
    p.lastChild = child;
}

void XmlWriteDocument::AddProcessingInstruction(std::string_view target, std::string_view data)
{
    append(kNoNode, newNode(Kind::ProcessingInstruction, target, data));
}

XmlNodeId XmlWriteDocument::AddElement(std::string_view name, XmlNodeId parent)
{
    const XmlNodeId id = newNode(Kind::Element, name, {});
    append(parent, id);
    return id;
}

void XmlWriteDocument::AddAttribute(XmlNodeId element, std::string_view name,
                                    std::string_view value)
{
    const auto index = static_cast<std::uint32_t>(m_attrs.size());
    m_attrs.push_back(
        Attr{name.data(), value.data(), checkedSize(name), checkedSize(value), kNoAttr});
    Node &node = m_nodes[element];
    if (node.firstAttr == kNoAttr)
        node.firstAttr = index;
    else
        m_attrs[m_lastAttr[element]].next = index;
    m_lastAttr[element] = index;
}

bool XmlWriteDocument::HasAttribute(XmlNodeId element, std::string_view name) const
{
    for (std::uint32_t a = m_nodes[element].firstAttr; a != kNoAttr; a = m_attrs[a].next) {
        if (m_attrs[a].name() == name)
            return true;
    }
    return false;
}

void XmlWriteDocument::AddText(XmlNodeId element, std::string_view text)
{
    // Nearly every element of a feed holds one text and nothing else: that text is kept on
    // the element itself (an element's value is otherwise unused), which halves the nodes.
    Node &node = m_nodes[element];
    if (node.kind == Kind::Element && node.firstChild == kNoNode && node.valueData == nullptr &&
        text.data() != nullptr) {
        node.setValue(text);
        return;
    }
    append(element, newNode(Kind::Text, {}, text));
}

void XmlWriteDocument::AddCData(XmlNodeId element, std::string_view text)
{
    append(element, newNode(Kind::CData, {}, text));
}

void XmlWriteDocument::AddRawNodes(XmlNodeId element, std::string_view xml,
                                   std::span<const std::uint32_t> ends)
{
    if (xml.empty())
        return;
    const XmlNodeId id = newNode(Kind::Raw, {}, xml);
    m_nodes[id].firstAttr = static_cast<std::uint32_t>(m_rawEnds.size());
    m_rawEnds.push_back(ends);
    append(element, id);
}

void XmlWriteDocument::AddDeferredChildren(XmlNodeId element, ChildMaker make)
{
    const XmlNodeId id = newNode(Kind::Deferred, {}, {});
    m_nodes[id].firstAttr = static_cast<std::uint32_t>(m_childMakers.size());
    m_childMakers.push_back(std::move(make));
    append(element, id);
}

// The bytes written so far, and where they go once enough have gathered. Checked between
// elements only: the appends of names and texts stay plain string appends.
struct XmlWriteDocument::Output
{
    std::string &bytes;
    std::string_view lineEnd;
    const XmlSink *sink = nullptr; // none: everything stays in bytes
    std::size_t chunkSize = 0;

    void FlushWhenFull()
    {
        if (sink != nullptr && bytes.size() >= chunkSize) {
            (*sink)(bytes);
            bytes.clear(); // keeps the capacity: the next piece fills the same pages
        }
    }
};

std::string XmlWriteDocument::Serialise() const
{
    std::string out;
    Serialise(out);
    return out;
}

void XmlWriteDocument::Serialise(std::string &out) const
{
    std::size_t estimate = 0;
    for (XmlNodeId id : m_topLevel) {
        const Node &node = m_nodes[id];
        estimate += node.kind == Kind::Element ? estimateElement(m_nodes, m_attrs, id, 0)
                                               : std::size_t{node.nameSize} + node.valueSize + 7;
    }
    // Some room for escapes and line ends: pages never written stay unused.
    out.reserve(out.size() + estimate + estimate / 8 + 256);
    AdviseHugePages(out.data() + out.size(), out.capacity() - out.size());
    Output output{out, lineEndText()};
    writeTopLevel(output);
}

void XmlWriteDocument::Serialise(const XmlSink &sink, std::size_t chunkSize) const
{
    std::string buffer;
    // A piece ends after the element that fills it: room for a typical last element.
    buffer.reserve(chunkSize + chunkSize / 8 + 256);
    Output output{buffer, lineEndText(), &sink, chunkSize};
    writeTopLevel(output);
    if (!buffer.empty())
        sink(buffer);
}

void XmlWriteDocument::writeTopLevel(Output &output) const
{
    std::string &out = output.bytes;
    bool first = true;
    for (XmlNodeId id : m_topLevel) {
        if (!first)
            out.append(output.lineEnd);
        first = false;
        const Node &node = m_nodes[id];
        if (node.kind == Kind::ProcessingInstruction) {
            out.append("<?");
            out.append(node.name());
            out.push_back(' ');
            out.append(node.value());
            out.append("?>");
        } else if (node.kind == Kind::Raw) {
            // Comments and processing instructions beside the root, each on a line.
            std::uint32_t start = 0;
            const auto ends = m_rawEnds[node.firstAttr];
            for (std::size_t i = 0; i < ends.size(); ++i) {
                if (i > 0)
                    out.append(output.lineEnd);
                appendRawLines(out, node.value().substr(start, ends[i] - start), output.lineEnd);
                start = ends[i];
            }
            if (start < node.valueSize) {
                if (start > 0)
                    out.append(output.lineEnd);
                appendRawLines(out, node.value().substr(start), output.lineEnd);
            }
        } else {
            writeElement(output, id, 0);
        }
    }
}

void XmlWriteDocument::writeElement(Output &output, XmlNodeId id, int depth) const
{
    std::string &out = output.bytes;
    const Node &node = m_nodes[id];
    out.push_back('<');
    out.append(node.name());
    for (std::uint32_t a = node.firstAttr; a != kNoAttr; a = m_attrs[a].next) {
        out.push_back(' ');
        out.append(m_attrs[a].name());
        out.append("=\"");
        AppendEscaped(out, m_attrs[a].value());
        out.push_back('"');
    }
    if (node.firstChild == kNoNode) {
        if (node.valueData == nullptr) {
            out.append(" />");
            return;
        }
        out.push_back('>');
        appendTextLines(out, node.value(), output.lineEnd);
        out.append("</");
        out.append(node.name());
        out.push_back('>');
        return;
    }
    out.push_back('>');
    const bool onlyText =
        node.firstChild == node.lastChild && m_nodes[node.firstChild].kind == Kind::Text;
    for (XmlNodeId c = node.firstChild; c != kNoNode; c = m_nodes[c].next) {
        const Node &child = m_nodes[c];
        switch (child.kind) {
        case Kind::Element:
            appendIndent(out, output.lineEnd, depth + 1);
            writeElement(output, c, depth + 1);
            output.FlushWhenFull();
            break;
        case Kind::Text:
            appendTextLines(out, child.value(), output.lineEnd);
            break;
        case Kind::CData:
            appendIndent(out, output.lineEnd, depth + 1);
            out.append("<![CDATA[");
            out.append(child.value());
            out.append("]]>");
            break;
        case Kind::Raw: {
            std::uint32_t start = 0;
            for (const std::uint32_t end : m_rawEnds[child.firstAttr]) {
                appendIndent(out, output.lineEnd, depth + 1);
                appendRawLines(out, child.value().substr(start, end - start), output.lineEnd);
                start = end;
            }
            if (start < child.valueSize) {
                appendIndent(out, output.lineEnd, depth + 1);
                appendRawLines(out, child.value().substr(start), output.lineEnd);
            }
            output.FlushWhenFull();
            break;
        }
        case Kind::Deferred: {
            XmlWriteDocument part;
            const ChildMaker &make = m_childMakers[child.firstAttr];
            for (std::size_t index = 0;; ++index) {
                part.Reset();
                if (!make(index, part))
                    break;
                for (const XmlNodeId top : part.m_topLevel) {
                    appendIndent(out, output.lineEnd, depth + 1);
                    part.writeElement(output, top, depth + 1);
                }
                output.FlushWhenFull();
            }
            break;
        }
        case Kind::ProcessingInstruction:
            break;
        }
    }
    if (!onlyText)
        appendIndent(out, output.lineEnd, depth);
    out.append("</");
    out.append(node.name());
    out.push_back('>');
}

} // namespace castrel
