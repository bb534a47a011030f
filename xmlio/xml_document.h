// A small XML tree that the writers build and that serialises with the fixed layout of
// feed files: CR LF line ends (or those of the file read), two blanks per depth, no line
// break after the root.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

using XmlNodeId = std::uint32_t;
constexpr XmlNodeId kNoNode = 0xffffffffu;

/// The line ends a file is written with. New files get CR LF; a file read keeps its own.
enum class LineEnds : std::uint8_t { CrLf, Lf };

/// The line ends of a file's bytes, judged by its first line end; none when it has none.
std::optional<LineEnds> FindLineEnds(std::string_view bytes);

/// Receives serialised bytes piece by piece, in order.
using XmlSink = std::function<void(std::string_view bytes)>;

/// Holds views of the texts it is given: they must outlive the serialisation.
class XmlWriteDocument
{
public:
    enum class Kind : std::uint8_t { Element, Text, CData, ProcessingInstruction, Raw, Deferred };

    /// Makes the child with the given index as the only element of part, which it finds
    /// empty; false when there is none.
    using ChildMaker = std::function<bool(std::size_t index, XmlWriteDocument &part)>;

    void Clear();
    /// Empties the document but keeps its room, for the next document of the same size.
    void Reset();
    void Reserve(std::size_t nodes);
    /// The line end written between lines and for every line end of a text.
    void SetLineEnds(LineEnds lineEnds) { m_lineEnds = lineEnds; }
    /// A top-level processing instruction.
    void AddProcessingInstruction(std::string_view target, std::string_view data);
    /// An element; with parent kNoNode it is the document's root.
    XmlNodeId AddElement(std::string_view name, XmlNodeId parent);
    void AddAttribute(XmlNodeId element, std::string_view name, std::string_view value);
    bool HasAttribute(XmlNodeId element, std::string_view name) const;
    void AddText(XmlNodeId element, std::string_view text);
    void AddCData(XmlNodeId element, std::string_view text);
    /// Complete XML nodes as text, one after another in xml: node i ends at ends[i] (no
    /// ends: xml is one node). Each is written on a line of its own at the children's
    /// indentation, its line ends as the document's, and otherwise unchanged. With element
    /// kNoNode they stand beside the root (comments and processing instructions only).
    void AddRawNodes(XmlNodeId element, std::string_view xml,
                     std::span<const std::uint32_t> ends = {});

    /// Children made only while serialising, one at a time, after the element's other
    /// children: the document of a large feed then never holds all its entries at once.
    void AddDeferredChildren(XmlNodeId element, ChildMaker make);

    /// Appends the document's bytes to out.
    void Serialise(std::string &out) const;
    std::string Serialise() const;
    /// The same bytes, handed to the sink whenever about chunkSize of them have gathered
    /// (a single longer text makes a longer piece): a large feed's output then never sits
    /// in memory as a whole.
    void Serialise(const XmlSink &sink, std::size_t chunkSize) const;

private:
    // The two texts as pointer and 32-bit length side by side: a large feed has millions
    // of nodes, and this layout makes each 48 bytes instead of 56.
    struct Node
    {
        const char *nameData = nullptr;  // element name or PI target
        const char *valueData = nullptr; // text, CDATA or PI data; null: none
        std::uint32_t nameSize = 0;
        std::uint32_t valueSize = 0;
        XmlNodeId firstChild = kNoNode;
        XmlNodeId lastChild = kNoNode;
        XmlNodeId next = kNoNode;
        std::uint32_t firstAttr = 0;
        Kind kind = Kind::Element;

        std::string_view name() const { return {nameData, nameSize}; }
        std::string_view value() const { return {valueData, valueSize}; }
        void setValue(std::string_view text);
    };
    struct Attr
    {
        const char *nameData;
        const char *valueData;
        std::uint32_t nameSize;
        std::uint32_t valueSize;
        std::uint32_t next;

        std::string_view name() const { return {nameData, nameSize}; }
        std::string_view value() const { return {valueData, valueSize}; }
    };
    struct Output;
    XmlNodeId newNode(Kind kind, std::string_view name, std::string_view value);
    void append(XmlNodeId parent, XmlNodeId child);
    void writeTopLevel(Output &out) const;
    void writeElement(Output &out, XmlNodeId id, int depth) const;
    std::string_view lineEndText() const;

    std::vector<Node> m_nodes;
    std::vector<Attr> m_attrs;
    std::vector<XmlNodeId> m_topLevel;
    std::vector<std::uint32_t> m_lastAttr;
    std::vector<std::span<const std::uint32_t>> m_rawEnds; // by a Raw node's firstAttr
    std::vector<ChildMaker> m_childMakers;                 // by a Deferred node's firstAttr
    LineEnds m_lineEnds = LineEnds::CrLf;
};

/// Appends text escaped for XML (quote, ampersand, apostrophe, less-than, greater-than).
void AppendEscaped(std::string &out, std::string_view text);

} // namespace castrel
