/*
 * Builds an XML tree in flat vectors and writes it out as indented text with CR LF line ends.
 * Nodes and attributes refer to each other by index rather than by pointer, so an id stays good
 * while the vectors grow, until Clear empties them. The Add methods append in call order, and an
 * element must be added before its attributes and children, since its id is their way in.
 * Serialise then walks the links from the top-level list down and leaves the tree unchanged.
 */
#include "xml_document.h"

namespace castrel {

namespace {
constexpr std::uint32_t kNoAttr = 0xffffffffu;

// Starts a new line two spaces deep per level: depth 2 gives CR LF and four spaces, depth 0 the
// line break alone.
void appendIndent(std::string &out, int depth)
{
    out.append("\r\n");
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

// Every line end of a text (LF, CR LF or a lone CR, as pasted text may hold) is written as
// CR LF: a CR kept as it is would come back as an extra line break on reading.
void appendTextLines(std::string &out, std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = text.find_first_of("\r\n"); i != std::string_view::npos;
         i = text.find_first_of("\r\n", start)) {
        AppendEscaped(out, text.substr(start, i - start));
        out.append("\r\n");
        // Steps over CR LF as one break. In "a\r\nb\rc" the break at 1 moves start to 3 and the
        // lone CR at 4 moves it to 5, so "c" is left for the final append.
        start = i + (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1);
    }
    AppendEscaped(out, text.substr(start));
}
} // namespace

// Copies unchanged runs whole and puts an entity between them. For "a<b", start moves to 2 after
// "a" and "&lt;" are written, and the last append adds "b". The input counts as plain text, so
// "&amp;" becomes "&amp;amp;".
void AppendEscaped(std::string &out, std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char *entity = nullptr;
        switch (text[i]) {
        case '"': entity = "&quot;"; break;
        case '&': entity = "&amp;"; break;
        case '\'': entity = "&apos;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        // Continues the for loop, not just the switch, so an ordinary character stays in the
        // pending run.
        default: continue;
        }
        out.append(text.substr(start, i - start));
        out.append(entity);
        start = i + 1;
    }
    out.append(text.substr(start));
}

void XmlWriteDocument::Clear()
{
    m_nodes.clear();
    m_attrs.clear();
    m_topLevel.clear();
    m_lastAttr.clear();
}

void XmlWriteDocument::Reserve(std::size_t nodes)
{
    m_nodes.reserve(nodes);
    m_lastAttr.reserve(nodes);
}

XmlNodeId XmlWriteDocument::newNode(Kind kind, std::string_view name, std::string_view value)
{
    Node node{kind, name, value};
    node.firstAttr = kNoAttr;
    m_nodes.push_back(node);
    // Keeps m_lastAttr parallel to m_nodes; AddAttribute indexes it with the node id.
    m_lastAttr.push_back(kNoAttr);
    return static_cast<XmlNodeId>(m_nodes.size() - 1);
}

void XmlWriteDocument::append(XmlNodeId parent, XmlNodeId child)
{
    if (parent == kNoNode) {
        m_topLevel.push_back(child);
        return;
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
    // Taken before the push, so it is the new attribute's own slot.
    const auto index = static_cast<std::uint32_t>(m_attrs.size());
    m_attrs.push_back(Attr{name, value, kNoAttr});
    Node &node = m_nodes[element];
    if (node.firstAttr == kNoAttr)
        node.firstAttr = index;
    else
        m_attrs[m_lastAttr[element]].next = index;
    m_lastAttr[element] = index;
}

void XmlWriteDocument::AddText(XmlNodeId element, std::string_view text)
{
    append(element, newNode(Kind::Text, {}, text));
}

void XmlWriteDocument::AddCData(XmlNodeId element, std::string_view text)
{
    append(element, newNode(Kind::CData, {}, text));
}

std::string XmlWriteDocument::Serialise() const
{
    std::string out;
    Serialise(out);
    return out;
}

void XmlWriteDocument::Serialise(std::string &out) const
{
    bool first = true;
    for (XmlNodeId id : m_topLevel) {
        // The break goes before each item but the first, so the output has no trailing line end.
        if (!first)
            out.append("\r\n");
        first = false;
        const Node &node = m_nodes[id];
        if (node.kind == Kind::ProcessingInstruction) {
            out.append("<?");
            out.append(node.name);
            out.push_back(' ');
            out.append(node.value);
            out.append("?>");
        } else {
            writeElement(out, id, 0);
        }
    }
}

void XmlWriteDocument::writeElement(std::string &out, XmlNodeId id, int depth) const
{
    const Node &node = m_nodes[id];
    out.push_back('<');
    out.append(node.name);
    for (std::uint32_t a = node.firstAttr; a != kNoAttr; a = m_attrs[a].next) {
        out.push_back(' ');
        out.append(m_attrs[a].name);
        out.append("=\"");
        AppendEscaped(out, m_attrs[a].value);
        out.push_back('"');
    }
    // An element given an empty text still has a child and is written as a start and end tag, not
    // in this short form.
    if (node.firstChild == kNoNode) {
        out.append(" />");
        return;
    }
    out.push_back('>');
    // A single text child sits directly between the tags, because indentation there would be read
    // back as part of the text.
    const bool onlyText =
        node.firstChild == node.lastChild && m_nodes[node.firstChild].kind == Kind::Text;
    for (XmlNodeId c = node.firstChild; c != kNoNode; c = m_nodes[c].next) {
        const Node &child = m_nodes[c];
        switch (child.kind) {
        case Kind::Element:
            appendIndent(out, depth + 1);
            writeElement(out, c, depth + 1);
            break;
        case Kind::Text:
            appendTextLines(out, child.value);
            break;
        case Kind::CData:
            appendIndent(out, depth + 1);
            out.append("<![CDATA[");
            out.append(child.value);
            out.append("]]>");
            break;
        // Not reached from AddProcessingInstruction, which files its nodes at top level only.
        case Kind::ProcessingInstruction:
            break;
        }
    }
    if (!onlyText)
        appendIndent(out, depth);
    out.append("</");
    out.append(node.name);
    out.push_back('>');
}

} // namespace castrel
