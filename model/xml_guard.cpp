#include "xml_guard.h"

#include <cstring>

namespace castrel {

namespace {

// Characters of the text by index, one byte each or one UTF-16 unit each.
struct ByteUnits
{
    std::string_view data;
    std::size_t size() const { return data.size(); }
    char32_t operator[](std::size_t i) const { return static_cast<unsigned char>(data[i]); }
    // memchr makes the scan over text and CDATA run at memory speed.
    std::size_t find(char32_t c, std::size_t from) const
    {
        if (from >= data.size())
            return std::string_view::npos;
        const void *hit = std::memchr(data.data() + from, static_cast<int>(c), data.size() - from);
        return hit ? static_cast<std::size_t>(static_cast<const char *>(hit) - data.data())
                   : std::string_view::npos;
    }
};

struct Utf16Units
{
    std::string_view data; // after the byte-order mark
    bool littleEndian;
    std::size_t size() const { return data.size() / 2; }
    char32_t operator[](std::size_t i) const
    {
        const auto a = static_cast<unsigned char>(data[2 * i]);
        const auto b = static_cast<unsigned char>(data[2 * i + 1]);
        return littleEndian ? a | (b << 8) : (a << 8) | b;
    }
    std::size_t find(char32_t c, std::size_t from) const
    {
        for (std::size_t i = from; i < size(); ++i) {
            if ((*this)[i] == c)
                return i;
        }
        return std::string_view::npos;
    }
};

template <typename Units> bool startsWith(const Units &u, std::size_t at, std::string_view text)
{
    if (at + text.size() > u.size())
        return false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (u[at + k] != static_cast<unsigned char>(text[k]))
            return false;
    }
    return true;
}

// The index just past the next occurrence of the ASCII text, or npos.
template <typename Units>
std::size_t pastNext(const Units &u, std::size_t from, std::string_view text)
{
    for (std::size_t i = u.find(static_cast<unsigned char>(text[0]), from);
         i != std::string_view::npos; i = u.find(static_cast<unsigned char>(text[0]), i + 1)) {
        if (startsWith(u, i, text))
            return i + text.size();
    }
    return std::string_view::npos;
}

// Past the document type declaration that starts at i: its internal subset may hold
// quoted texts, comments and instructions with ">" in them.
template <typename Units> std::size_t pastDoctype(const Units &u, std::size_t i)
{
    int brackets = 0;
    for (i += 2; i < u.size(); ++i) {
        const char32_t c = u[i];
        if (c == '"' || c == '\'') {
            i = u.find(c, i + 1);
        } else if (startsWith(u, i, "<!--")) {
            i = pastNext(u, i + 4, "-->");
            i = i == std::string_view::npos ? i : i - 1;
        } else if (startsWith(u, i, "<?")) {
            i = pastNext(u, i + 2, "?>");
            i = i == std::string_view::npos ? i : i - 1;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            return i + 1;
        }
        if (i == std::string_view::npos)
            return i;
    }
    return std::string_view::npos;
}

// Past the start tag at i, or npos when it has too many attributes or no end. Each "="
// outside a quoted value starts one attribute.
template <typename Units> std::size_t pastStartTag(const Units &u, std::size_t i, bool &tooMany)
{
    std::size_t attributes = 0;
    for (++i; i < u.size(); ++i) {
        const char32_t c = u[i];
        if (c == '"' || c == '\'') {
            i = u.find(c, i + 1);
            if (i == std::string_view::npos)
                return i;
        } else if (c == '=') {
            if (++attributes > kMaxAttributesPerTag) {
                tooMany = true;
                return std::string_view::npos;
            }
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// The index of the first start tag with too many attributes, or the size.
template <typename Units> std::size_t guardedUnits(const Units &u)
{
    std::size_t i = 0;
    while ((i = u.find('<', i)) != std::string_view::npos) {
        const std::size_t tag = i;
        bool tooMany = false;
        if (startsWith(u, i, "<!--"))
            i = pastNext(u, i + 4, "-->");
        else if (startsWith(u, i, "<![CDATA["))
            i = pastNext(u, i + 9, "]]>");
        else if (startsWith(u, i, "<?"))
            i = pastNext(u, i + 2, "?>");
        else if (startsWith(u, i, "<!"))
            i = pastDoctype(u, i);
        else if (startsWith(u, i, "</"))
            i = u.find('>', i);
        else
            i = pastStartTag(u, i, tooMany);
        if (tooMany)
            return tag;
        if (i == std::string_view::npos)
            break;
    }
    return u.size();
}

} // namespace

std::size_t GuardedXmlLength(std::string_view data)
{
    const auto byteAt = [&](std::size_t i) {
        return i < data.size() ? static_cast<unsigned char>(data[i]) : 0x100;
    };
    // UTF-16 by its byte-order mark or by "<?" written in it.
    const bool bomLE = byteAt(0) == 0xFF && byteAt(1) == 0xFE;
    const bool bomBE = byteAt(0) == 0xFE && byteAt(1) == 0xFF;
    const bool bareLE = byteAt(0) == '<' && byteAt(1) == 0 && byteAt(2) == '?' && byteAt(3) == 0;
    const bool bareBE = byteAt(0) == 0 && byteAt(1) == '<' && byteAt(2) == 0 && byteAt(3) == '?';
    if (bomLE || bomBE || bareLE || bareBE) {
        const std::size_t skip = bomLE || bomBE ? 2 : 0;
        const Utf16Units units{data.substr(skip), bomLE || bareLE};
        const std::size_t cut = guardedUnits(units);
        return cut == units.size() ? data.size() : skip + 2 * cut;
    }
    return guardedUnits(ByteUnits{data});
}

} // namespace castrel
