// What a feed file holds beyond the model's fields: kept as read, so that saving writes
// it back. The reader takes what the model knows; everything else lands here.
#pragma once

#include "xmlio/xml_reader.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

struct KeptAttribute
{
    std::string Name; ///< as written, prefix included
    std::string Value;

    bool operator==(const KeptAttribute &) const = default;
};

/// The kept parts of one element: the channel or entry itself, the root, or an element
/// below them whose content the model reads.
struct KeptPlace
{
    /// The element's path from the record's element: "rss", "channel", "channel/image",
    /// "item", "item/enclosure"; repeated elements that the model reads one by one carry
    /// their position from the second on: "item/category[2]".
    std::string Element;
    /// Attributes the model does not read, in their original order.
    std::vector<KeptAttribute> Attributes;
    /// The element's text as written where the model keeps only its meaning (a flag such
    /// as "Yes" or "no"): written again as long as it still means what the model holds.
    std::string Text;

    /// Appends a complete XML node (an element with its content, a comment, a processing
    /// instruction, a text) in the form KeptXmlWriter gives it.
    void AddNode(std::string_view xml);
    std::size_t NodeCount() const { return m_nodeEnds.size(); }
    std::string_view Node(std::size_t index) const;
    /// The nodes one after another.
    std::string_view NodesXml() const { return m_xml; }
    /// Where each node ends in NodesXml().
    std::span<const std::uint32_t> NodeEnds() const { return m_nodeEnds; }
    void RemoveNode(std::size_t index);
    void ClearNodes();
    /// For the reader, which writes a node straight into the place: the text to append to,
    /// and the end of the node once it is complete.
    std::string &NodeBuffer() { return m_xml; }
    void EndNode();

    bool Empty() const { return Attributes.empty() && Text.empty() && m_xml.empty(); }
    bool operator==(const KeptPlace &) const = default;

private:
    std::string m_xml;
    std::vector<std::uint32_t> m_nodeEnds;
};

/// Everything kept of one channel or entry. Copying a record copies its parts; a new
/// record has none.
class KeptPartList
{
public:
    bool Empty() const { return m_places.empty(); }
    const std::vector<KeptPlace> &Places() const { return m_places; }
    const KeptPlace *Find(std::string_view element) const;
    KeptPlace *Find(std::string_view element);
    /// The place of the element, made when missing.
    KeptPlace &Place(std::string_view element);
    /// Drops places that hold nothing and gives back spare room.
    void Compact();
    void Clear() { m_places.clear(); }

    bool operator==(const KeptPartList &) const = default;

private:
    std::vector<KeptPlace> m_places;
};

/// Writes XML nodes in the form kept parts hold them: names and attributes as read,
/// texts escaped, CDATA sections and comments as they were, line ends as LF. An element
/// without content ends as " />".
class KeptXmlWriter
{
public:
    void StartElement(std::string &out, std::string_view name, const XmlAttribute *attributes,
                      std::size_t count);
    void EndElement(std::string &out);
    void Text(std::string &out, std::string_view text);
    void CData(std::string &out, std::string_view text);
    void Comment(std::string &out, std::string_view text);
    void ProcessingInstruction(std::string &out, std::string_view target, std::string_view data);
    /// The elements open.
    std::size_t Depth() const { return m_openNames.size(); }

private:
    void closeStartTag(std::string &out);

    // Where the open elements' names stand in the output: the end tags copy them.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_openNames;
    bool m_startTagOpen = false;
};

/// Appends text escaped for a kept element's content.
void AppendKeptText(std::string &out, std::string_view text);
/// Appends text escaped for an attribute value in double quotes: line ends and tabs as
/// character references, so that reading gives them back.
void AppendKeptAttributeValue(std::string &out, std::string_view value);

/// Says whether an element or attribute name is carried by the format being written.
using KeptNameFilter = std::function<bool(std::string_view name)>;

/// The nodes of an XML text such as KeptXML of castrel-feed: every top-level element,
/// comment, processing instruction and non-blank text, each in the kept form. Prefixes
/// need no declaration. With carries, elements (with all inside) and attributes whose
/// names it refuses are left out. Raises std::invalid_argument for a text that is not
/// well-formed.
std::vector<std::string> ParseKeptNodes(std::string_view xml,
                                        const KeptNameFilter *carries = nullptr);

/// The prefix of a name ("itunes" of "itunes:image"), empty without one.
std::string_view NamePrefix(std::string_view name);

} // namespace castrel
