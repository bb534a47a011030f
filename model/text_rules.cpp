#include "text_rules.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace castrel {

namespace {
// Bytes that may start a character XML cannot carry: the control characters other than
// tab and line ends, and EF, the first byte of U+FFFE and U+FFFF. One look-up per byte.
constexpr auto kSuspect = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[static_cast<std::size_t>(c)] = c != '\t' && c != '\n' && c != '\r';
    table[0xEF] = true;
    return table;
}();
} // namespace

std::size_t FindXmlForbidden(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const auto forbiddenAt = [&](std::size_t i) {
        if (!kSuspect[bytes[i]])
            return false;
        if (bytes[i] != 0xEF)
            return true;
        // U+FFFE and U+FFFF: EF BF BE and EF BF BF.
        return i + 2 < text.size() && bytes[i + 1] == 0xBF && (bytes[i + 2] & 0xFE) == 0xBE;
    };
    // Eight bytes at a time: every text of a feed is looked at on saving, and nearly all
    // words hold no byte below 0x20 (but for line ends) and no EF.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        const std::uint64_t below20 = (word - kOnes * 0x20) & ~word & kHighs;
        const std::uint64_t ef = word ^ (kOnes * 0xEF);
        const std::uint64_t isEf = (ef - kOnes) & ~ef & kHighs;
        if ((below20 | isEf) == 0)
            continue;
        for (std::size_t j = i; j < i + 8; ++j) {
            if (forbiddenAt(j))
                return j;
        }
    }
    for (; i < text.size(); ++i) {
        if (forbiddenAt(i))
            return i;
    }
    return std::string_view::npos;
}

std::string WithoutXmlForbidden(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = FindXmlForbidden(text); i != std::string_view::npos;
         i = FindXmlForbidden(text)) {
        clean.append(text.substr(0, i));
        text.remove_prefix(i + (static_cast<unsigned char>(text[i]) == 0xEF ? 3 : 1));
    }
    clean.append(text);
    return clean;
}

std::string_view TrimControl(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) < 33)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) < 33)
        text.remove_suffix(1);
    return text;
}

bool NeedsCDATA(std::string_view text)
{
    bool lt = false, gt = false, amp = false, semi = false;
    for (char c : text) {
        switch (c) {
        case '&':
            amp = true;
            break;
        case ';':
            if (amp && !lt)
                semi = true;
            break;
        case '<':
            lt = true;
            break;
        case '>':
            if (lt && !amp)
                gt = true;
            break;
        default:
            break;
        }
        if ((lt && gt) || (amp && semi))
            return true;
    }
    return false;
}

namespace {
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}
} // namespace

bool IsXmlName(std::string_view name)
{
    if (name.empty())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool start =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
        const bool later = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!start && !(i > 0 && later))
            return false;
    }
    return true;
}

bool FlagFromText(std::string_view text)
{
    const std::string_view word = TrimControl(text);
    return equalsIgnoringCase(word, "yes") || equalsIgnoringCase(word, "true") ||
           equalsIgnoringCase(word, "explicit");
}

} // namespace castrel
