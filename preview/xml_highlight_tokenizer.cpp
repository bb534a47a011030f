/*
 * Cuts XML text into runs of highlight styles with a stack of open regions driven by two tables.
 * HighlightXml walks the text and pushes or pops table indexes on the XmlHighlightState it is
 * given, which is left as it stands at the end so that a later call can go on from there. encode
 * and decode turn that state into one int and back. Context numbers link the tables: a row that
 * requires one applies while a region with that context is innermost.
 */
#include "xml_highlight_tokenizer.h"

namespace castrel {

const std::vector<XmlHighlightRegion> &XmlHighlightRegions()
{
    // Tried in this order at each position; the first that may begin there wins. CDATA
    // comes before the tag, whose start character it shares, and carries the only level
    // above 0, so it may begin anywhere except inside another CDATA section.
    static const std::vector<XmlHighlightRegion> regions = {
        {"<![CDATA[", "]]>", 0, 5, false, 15, xsCData},
        {" ", "", 2, 0, true, 4, xsAttrName},
        {"\"", "\"", 2, 0, false, 3, xsAttrValue},
        {"<", ">", 0, 0, false, 2, xsTag},
        {"&", ";", 0, 0, true, 1, xsEntity},
    };
    return regions;
}

const std::vector<XmlHighlightKeyword> &XmlHighlightKeywords()
{
    static const std::vector<XmlHighlightKeyword> keywords = {
        {">", 2, 11, xsKeyGrey},
        {"<", 2, 11, xsKeyGrey},
        {"=", 2, 10, xsKeyEquals},
        {"\"", 2, 11, xsKeyQuote},
    };
    return keywords;
}

bool IsXmlHighlightSeparator(char c)
{
    switch (c) {
    case ' ':
    case '"':
    case '&':
    case '\'':
    case '/':
    case '<':
    case '=':
    case '>':
    case '\\':
        return true;
    default:
        return false;
    }
}

int XmlHighlightState::context() const
{
    return m_depth == 0 ? 0 : XmlHighlightRegions()[static_cast<std::size_t>(top())].context;
}

int XmlHighlightState::level() const
{
    return m_depth == 0 ? 0 : XmlHighlightRegions()[static_cast<std::size_t>(top())].level;
}

void XmlHighlightState::push(int region)
{
    // The rules nest at most three deep (tag, value, CDATA); deeper input cannot occur.
    if (m_depth < kMaxDepth)
        m_regions[m_depth++] = static_cast<std::uint8_t>(region);
}

int XmlHighlightState::encode() const
{
    // Each open region takes four bits as index plus 1, so 0 means no region, and the outermost
    // ends up lowest. A value inside a tag (indexes 3, then 2) gives 0x34, that is 52. Indexes
    // must stay below 15, and reordering the region table changes what stored values mean.
    int value = 0;
    for (int i = m_depth - 1; i >= 0; --i)
        value = (value << 4) | (m_regions[i] + 1);
    return value;
}

XmlHighlightState XmlHighlightState::decode(int value)
{
    XmlHighlightState state;
    const int regionCount = static_cast<int>(XmlHighlightRegions().size());
    while (value > 0 && state.m_depth < kMaxDepth) {
        // An index outside the table discards the whole state, as if no region were open.
        const int region = (value & 0xF) - 1;
        if (region < 0 || region >= regionCount)
            return {};
        state.m_regions[state.m_depth++] = static_cast<std::uint8_t>(region);
        value >>= 4;
    }
    return state;
}

namespace {

bool matchesAt(std::string_view text, std::size_t pos, std::string_view token)
{
    // An empty token would match without advancing. The subtraction needs pos no greater than the
    // text size, which the loop in HighlightXml keeps.
    if (token.empty() || text.size() - pos < token.size())
        return false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        char a = text[pos + i];
        char b = token[i];
        if (a >= 'A' && a <= 'Z')
            a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = static_cast<char>(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

bool mayBegin(const XmlHighlightRegion &region, const XmlHighlightState &state)
{
    // A space needs context 2, so it opens an attribute name inside a tag but is plain text
    // outside. Without a required context the level decides: an ampersand inside a quoted value
    // compares 0 with 0 and opens nothing.
    if (region.requiredContext != 0)
        return state.context() == region.requiredContext;
    return state.empty() || state.level() < region.level;
}

XmlHighlightStyle currentStyle(const XmlHighlightState &state)
{
    return state.empty() ? xsDefault
                         : XmlHighlightRegions()[static_cast<std::size_t>(state.top())].style;
}

} // namespace

std::vector<XmlStyleRun>
HighlightXml(std::string_view text, XmlHighlightState &state,
             const std::function<void(std::size_t, const XmlHighlightState &)> &onLineEnd)
{
    const auto &regions = XmlHighlightRegions();
    const auto &keywords = XmlHighlightKeywords();
    std::vector<XmlStyleRun> runs;
    // Neighbouring runs of one style are joined. The lengths add up to the text size: a b="c"
    // between angle brackets gives tag 2, name 2, equals 1, value 3, tag 1.
    auto emit = [&runs](std::size_t length, XmlHighlightStyle style) {
        if (length == 0)
            return;
        if (!runs.empty() && runs.back().style == style)
            runs.back().length += static_cast<int>(length);
        else
            runs.push_back({static_cast<int>(length), style});
    };

    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        const bool lineBreak = c == '\r' || c == '\n';

        // The innermost region may end here.
        if (!state.empty()) {
            const XmlHighlightRegion &open = regions[static_cast<std::size_t>(state.top())];
            if (open.endsAtSeparator) {
                if (lineBreak || IsXmlHighlightSeparator(c)) {
                    // pos stays put, so the same character is looked at again one level further
                    // out.
                    state.pop(); // the separator belongs to the enclosing region
                    continue;
                }
            } else if (matchesAt(text, pos, open.stop)) {
                emit(open.stop.size(), open.style);
                pos += open.stop.size();
                state.pop();
                continue;
            }
        }

        if (lineBreak) {
            std::size_t length = 1;
            if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
                length = 2;
            // A break inside an open region takes its style. The callback gets the position after
            // the break, where a later call can resume with that state.
            emit(length, currentStyle(state));
            pos += length;
            if (onLineEnd)
                onLineEnd(pos, state);
            continue;
        }

        bool matched = false;
        // The loop stops at the first match, because push has already changed the state that
        // mayBegin would test next.
        for (std::size_t r = 0; r < regions.size() && !matched; ++r) {
            if (mayBegin(regions[r], state) && matchesAt(text, pos, regions[r].start)) {
                emit(regions[r].start.size(), regions[r].style);
                pos += regions[r].start.size();
                state.push(static_cast<int>(r));
                matched = true;
            }
        }
        for (std::size_t k = 0; k < keywords.size() && !matched; ++k) {
            if (keywords[k].requiredContext == state.context() &&
                matchesAt(text, pos, keywords[k].text)) {
                emit(keywords[k].text.size(), keywords[k].style);
                pos += keywords[k].text.size();
                matched = true;
            }
        }
        if (!matched) {
            emit(1, currentStyle(state));
            ++pos;
        }
    }
    return runs;
}

} // namespace castrel
