/*
 * Cuts HTML text into coloured pieces in a single forward pass, without building a tree or
 * rejecting malformed input. The main loop looks at the byte at the current position and hands "<"
 * and "&" to their own routines; everything else is plain text. These routines share the position
 * and the token list and add to both through emit, which keeps the tokens in order and without
 * gaps. A tag runs from its name through its attributes and, for script and style, on into its raw
 * content.
 */
#include "html_tokenizer.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace castrel::html {

namespace {

// Names must be in lower case, since IsHtmlKeyword lowers only the name it is asked about. The
// search is linear, so the order is free.
constexpr std::string_view kElements[] = {
    "a",          "abbr",     "acronym",  "address",    "applet",   "area",      "article",
    "aside",      "audio",    "b",        "base",       "basefont", "bdi",       "bdo",
    "bgsound",    "big",      "blink",    "blockquote", "body",     "br",        "button",
    "canvas",     "caption",  "center",   "cite",       "code",     "col",       "colgroup",
    "data",       "datalist", "dd",       "del",        "details",  "dfn",       "dialog",
    "dir",        "div",      "dl",       "dt",         "em",       "embed",     "fieldset",
    "figcaption", "figure",   "font",     "footer",     "form",     "frame",     "frameset",
    "h1",         "h2",       "h3",       "h4",         "h5",       "h6",        "head",
    "header",     "hgroup",   "hr",       "html",       "i",        "iframe",    "ilayer",
    "img",        "input",    "ins",      "isindex",    "kbd",      "label",     "layer",
    "legend",     "li",       "link",     "listing",    "main",     "map",       "mark",
    "marquee",    "menu",     "meta",     "meter",      "multicol", "nav",       "nobr",
    "noembed",    "noframes", "nolayer",  "noscript",   "object",   "ol",        "optgroup",
    "option",     "output",   "p",        "param",      "picture",  "plaintext", "pre",
    "progress",   "q",        "rp",       "rt",         "ruby",     "s",         "samp",
    "script",     "section",  "select",   "small",      "source",   "span",      "strike",
    "strong",     "style",    "sub",      "summary",    "sup",      "table",     "tbody",
    "td",         "template", "textarea", "tfoot",      "th",       "thead",     "time",
    "title",      "tr",       "track",    "tt",         "u",        "ul",        "var",
    "video",      "wbr",
};

// Changes ASCII letters only and does not depend on the locale, so the bytes of multi-byte UTF-8
// characters pass through untouched.
char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool isNameChar(char c)
{
    return isAlpha(c) || isDigit(c) || c == '-' || c == ':' || c == '_' || c == '.';
}

// pos must not lie behind the end of text: the unsigned subtraction would wrap to a huge number
// and the length check would let the loop read outside.
bool startsWithNoCase(std::string_view text, std::size_t pos, std::string_view prefix)
{
    if (text.size() - pos < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lower(text[pos + i]) != lower(prefix[i]))
            return false;
    return true;
}

class Tokenizer
{
public:
    explicit Tokenizer(std::string_view text) : m_text(text) {}

    std::vector<Token> run()
    {
        // Each branch consumes at least one byte, which is what ends this loop. A new branch must
        // do the same.
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == '<')
                lexAngle();
            else if (c == '&')
                lexReference(TokenKind::DefaultText);
            else
                emit(TokenKind::DefaultText, 1);
        }
        // Moves the list out, so a Tokenizer is good for one run.
        return std::move(m_tokens);
    }

private:
    std::size_t remaining() const { return m_text.size() - m_pos; }

    void emit(TokenKind kind, std::size_t length)
    {
        // Cuts a length that reaches beyond the text, so no token ends behind it and m_pos never
        // passes the end.
        length = std::min(length, remaining());
        if (length == 0)
            return;
        // Extends the last token when kind and position join on, so "abc", emitted byte by byte,
        // becomes one DefaultText token of length 3. Two comments that touch also become one.
        if (!m_tokens.empty() && m_tokens.back().kind == kind &&
            m_tokens.back().start + m_tokens.back().length == m_pos)
            m_tokens.back().length += length;
        else
            m_tokens.push_back({kind, m_pos, length});
        m_pos += length;
    }

    // Everything up to and including `terminator`, or to the end of the text.
    void emitUntil(TokenKind kind, std::string_view terminator, std::size_t skip)
    {
        // skip steps over the opening characters so that they can't serve as part of the
        // terminator. In "<!-->" the "-->" at offset 2 is not accepted, because the search starts
        // at offset 4.
        const std::size_t found = m_text.find(terminator, m_pos + skip);
        const std::size_t end =
            found == std::string_view::npos ? m_text.size() : found + terminator.size();
        emit(kind, end - m_pos);
    }

    // "&name;", "&#123;" or "&#x1F;" become one SpecialChars token; a lone "&" is `plain`.
    void lexReference(TokenKind plain)
    {
        // Looks ahead without moving m_pos, so a failed attempt costs nothing. For "&amp;" i stops
        // at 4 on the ";" and 4 + 1 - 0 = 5 bytes are emitted. Without the ";" only the "&" is
        // consumed and the name is read again as ordinary text.
        std::size_t i = m_pos + 1;
        if (i < m_text.size() && m_text[i] == '#') {
            ++i;
            const bool hex = i < m_text.size() && (m_text[i] == 'x' || m_text[i] == 'X');
            if (hex)
                ++i;
            const std::size_t digitsStart = i;
            while (i < m_text.size() && (hex ? isHexDigit(m_text[i]) : isDigit(m_text[i])))
                ++i;
            // At least one digit is required, so "&#;" and "&#x;" stay plain text.
            if (i > digitsStart && i < m_text.size() && m_text[i] == ';') {
                emit(TokenKind::SpecialChars, i + 1 - m_pos);
                return;
            }
        } else if (i < m_text.size() && isAlpha(m_text[i])) {
            while (i < m_text.size() && (isAlpha(m_text[i]) || isDigit(m_text[i])))
                ++i;
            if (i < m_text.size() && m_text[i] == ';') {
                emit(TokenKind::SpecialChars, i + 1 - m_pos);
                return;
            }
        }
        emit(plain, 1);
    }

    void lexAngle()
    {
        // Must be tested before the "<!" case below, which would otherwise take every comment for
        // a declaration.
        if (startsWithNoCase(m_text, m_pos, "<!--")) {
            emitUntil(TokenKind::HtmlComment, "-->", 4);
            return;
        }
        if (startsWithNoCase(m_text, m_pos, "<?")) {
            emitUntil(TokenKind::PerlScript, "?>", 2);
            return;
        }
        if (startsWithNoCase(m_text, m_pos, "<%")) {
            emitUntil(TokenKind::PerlScript, "%>", 2);
            return;
        }
        if (startsWithNoCase(m_text, m_pos, "<!")) {
            // A declaration such as <!DOCTYPE html> or <![CDATA[ ... ]]>.
            emit(TokenKind::Bracket, 2);
            while (m_pos < m_text.size() && m_text[m_pos] != '>' && m_text[m_pos] != '<')
                emit(TokenKind::HtmlTag, 1);
            if (m_pos < m_text.size() && m_text[m_pos] == '>')
                emit(TokenKind::Bracket, 1);
            return;
        }
        const bool closing = remaining() > 1 && m_text[m_pos + 1] == '/';
        const std::size_t nameStart = m_pos + (closing ? 2 : 1);
        // A "<" with no letter behind it, as in "a < b" or "<3", is text. Only this one byte is
        // taken, and the main loop goes on behind it.
        if (nameStart >= m_text.size() || !isAlpha(m_text[nameStart])) {
            emit(TokenKind::DefaultText, 1);
            return;
        }
        emit(TokenKind::Bracket, closing ? 2 : 1);
        // emit has moved m_pos past the bracket, so it now stands on the first letter of the name.
        std::size_t nameEnd = m_pos;
        while (nameEnd < m_text.size() && isNameChar(m_text[nameEnd]))
            ++nameEnd;
        const std::string_view name = m_text.substr(m_pos, nameEnd - m_pos);
        std::string lowered(name);
        std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
        const bool rawText = lowered == "script" || lowered == "style";
        emit(rawText               ? TokenKind::ScriptTag
             : IsHtmlKeyword(name) ? TokenKind::HtmlKeyword
                                   : TokenKind::UnknownTag,
             name.size());
        // End tags go through here as well, because this is also what consumes the closing ">".
        const bool selfClosed = lexAttributes();
        // Only an opening tag has content. After "</script>" or "<script/>" the text is read as
        // normal HTML again.
        if (rawText && !closing && !selfClosed)
            lexRawText(lowered);
    }

    // The attributes up to the tag's ">". Returns true for a tag closed by "/>".
    bool lexAttributes()
    {
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == '>') {
                emit(TokenKind::Bracket, 1);
                return false;
            }
            if (c == '/' && remaining() > 1 && m_text[m_pos + 1] == '>') {
                emit(TokenKind::Bracket, 2);
                return true;
            }
            if (c == '<')
                return false; // an unclosed tag: let the next tag start here
            if (isSpace(c) || c == '/') {
                emit(TokenKind::HtmlTag, 1);
            } else if (c == '=') {
                emit(TokenKind::HtmlTag, 1);
                while (m_pos < m_text.size() && isSpace(m_text[m_pos]))
                    emit(TokenKind::HtmlTag, 1);
                lexAttributeValue();
            } else {
                // The character here is no blank, "=", "<", ">" or "/", so the name has at least
                // one byte and the loop gets on.
                std::size_t end = m_pos;
                while (end < m_text.size() && !isSpace(m_text[end]) && m_text[end] != '=' &&
                       m_text[end] != '>' && m_text[end] != '<' &&
                       !(m_text[end] == '/' && end + 1 < m_text.size() && m_text[end + 1] == '>'))
                    ++end;
                emit(TokenKind::HtmlAttribute, end - m_pos);
            }
        }
        return false;
    }

    void lexAttributeValue()
    {
        if (m_pos >= m_text.size())
            return;
        const char quote = m_text[m_pos];
        if (quote == '"' || quote == '\'') {
            // Searches for the same kind of quote only, so title="it's" is one value. With no
            // closing quote the value runs to the end of the text.
            const std::size_t close = m_text.find(quote, m_pos + 1);
            const std::size_t end = close == std::string_view::npos ? m_text.size() : close + 1;
            emit(TokenKind::HtmlAttributeValue, end - m_pos);
            return;
        }
        // For "<a href=>" nothing stands before the ">", and emit ignores the zero length.
        std::size_t end = m_pos;
        while (end < m_text.size() && !isSpace(m_text[end]) && m_text[end] != '>' &&
               m_text[end] != '<')
            ++end;
        emit(TokenKind::HtmlAttributeValue, end - m_pos);
    }

    // Script and style content runs to the matching end tag; nothing inside is a tag.
    void lexRawText(const std::string &name)
    {
        // Stops in front of the end tag and leaves it to the main loop, which lexes it like any
        // other. Without an end tag the rest of the text is content.
        std::size_t end = m_pos;
        while (end < m_text.size()) {
            if (m_text[end] == '<' && end + 1 < m_text.size() && m_text[end + 1] == '/' &&
                startsWithNoCase(m_text, end + 2, name))
                break;
            ++end;
        }
        emit(TokenKind::ScriptContent, end - m_pos);
    }

    // Only a view: the caller's text must stay alive while run() works. The tokens hold offsets
    // and need it no longer.
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::vector<Token> m_tokens;
};

} // namespace

bool IsHtmlKeyword(std::string_view name)
{
    // Spares long names the copy and the search. The longest entries, such as "blockquote", have
    // 10 letters; a longer element than 12 would need this limit raised.
    if (name.empty() || name.size() > 12)
        return false;
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
    return std::find(std::begin(kElements), std::end(kElements), std::string_view(lowered)) !=
           std::end(kElements);
}

std::vector<Token> TokenizeHtml(std::string_view text)
{
    return Tokenizer(text).run();
}

} // namespace castrel::html
