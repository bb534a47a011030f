// Splits HTML source into the categories the description's code editor colours.
// Qt-free so that it can be tested on plain strings; positions are byte offsets into
// the UTF-8 text, which is what the code editor counts in.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace castrel::html {

enum class TokenKind {
    Bracket,            ///< "<", "</", ">", "/>" of a tag
    DefaultText,        ///< text between tags
    HtmlKeyword,        ///< the name of a known HTML element
    HtmlTag,            ///< the rest of a tag: blanks, "=", declarations like <!DOCTYPE ...>
    HtmlComment,        ///< <!-- ... -->
    HtmlAttribute,      ///< an attribute name
    HtmlAttributeValue, ///< an attribute value, quoted or not
    PerlScript,         ///< server-side blocks <? ... ?> and <% ... %>
    ScriptTag,          ///< the name in <script>, </script>, <style>, </style>
    ScriptContent,      ///< what stands between the script or style tags
    SpecialChars,       ///< character references such as &amp; or &#8364;
    UnknownTag,         ///< an element name HTML does not know
};

struct Token
{
    TokenKind kind;
    std::size_t start;
    std::size_t length;
};

/// The tokens of the whole text, in order, without gaps; adjacent pieces of the same
/// kind are merged.
std::vector<Token> TokenizeHtml(std::string_view text);

/// True for the names of HTML elements (compared without regard to case).
bool IsHtmlKeyword(std::string_view name);

} // namespace castrel::html
