// The XML highlighting of the code preview as a region and keyword highlighter: regions
// with start and stop texts, contexts, levels and required contexts, and keywords bound
// to a context. Works on UTF-8 bytes and knows nothing of the editor control, so that the
// rules can be tested on their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace castrel {

/// Styles of the XML highlighting (the editor maps them to colours and fonts).
enum XmlHighlightStyle : int {
    xsDefault = 0,   // outside every region and keyword
    xsCData = 1,     // <![CDATA[ ... ]]>, grey
    xsAttrName = 2,  // from a space in a tag to the next separator, maroon
    xsAttrValue = 3, // "..." in a tag, navy bold
    xsTag = 4,       // < ... >, teal bold
    xsEntity = 5,    // & up to the next separator, fuchsia
    xsKeyGrey = 6,   // < and > inside a tag, grey
    xsKeyEquals = 7, // = inside a tag, maroon
    xsKeyQuote = 8,  // a double quote inside a tag, red bold
    xsStyleCount = 9,
};

/// One region of the configuration.
struct XmlHighlightRegion
{
    std::string_view start;
    std::string_view stop; // ignored when endsAtSeparator
    int requiredContext;   // 0: none
    int level;
    bool endsAtSeparator; // ends before the next separator character or the line end
    int context;
    XmlHighlightStyle style;
};

struct XmlHighlightKeyword
{
    std::string_view text;
    int requiredContext;
    int context;
    XmlHighlightStyle style;
};

/// The regions in the order they are tried, and the keywords.
const std::vector<XmlHighlightRegion> &XmlHighlightRegions();
const std::vector<XmlHighlightKeyword> &XmlHighlightKeywords();
/// Space, double quote, ampersand, apostrophe, slash, <, =, >, backslash.
bool IsXmlHighlightSeparator(char c);

/// The regions open at a position, innermost last, as indexes into XmlHighlightRegions().
class XmlHighlightState
{
public:
    static constexpr int kMaxDepth = 6;

    bool empty() const { return m_depth == 0; }
    int depth() const { return m_depth; }
    int top() const { return m_regions[m_depth - 1]; }
    /// Context of the innermost region, 0 outside every region.
    int context() const;
    int level() const;
    void push(int region);
    void pop() { --m_depth; }

    /// Packs the state into an int (for the editor's per-line state) and back.
    int encode() const;
    static XmlHighlightState decode(int value);

    bool operator==(const XmlHighlightState &) const = default;

private:
    std::uint8_t m_regions[kMaxDepth] = {};
    int m_depth = 0;
};

struct XmlStyleRun
{
    int length; // bytes
    XmlHighlightStyle style;
};

/// Styles text that begins in the given state; the runs cover the text completely and
/// neighbouring runs have different styles. The state is left as it is at the text's end.
/// onLineEnd is told the offset just past each line break and the state there.
std::vector<XmlStyleRun>
HighlightXml(std::string_view text, XmlHighlightState &state,
             const std::function<void(std::size_t, const XmlHighlightState &)> &onLineEnd = {});

} // namespace castrel
