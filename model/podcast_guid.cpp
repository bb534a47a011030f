/*
 * Turns a feed address into its GUID. PodcastGuidForFeedUrl shortens the address with
 * PodcastGuidName and passes the result to UuidV5, which hashes the namespace bytes and then the
 * name, and writes the first 16 digest bytes as text. Sha1State does the hashing: update may be
 * called repeatedly, finish once at the end. A change to the shortening or to the namespace gives
 * feeds a different GUID.
 */
#include "podcast_guid.h"

#include "text_rules.h"

namespace castrel {

namespace {

// The namespace the Podcast Index set for feed GUIDs.
constexpr std::array<std::uint8_t, 16> kPodcastGuidNamespace = {
    0xea, 0xd4, 0xc2, 0x36, 0xbf, 0x58, 0x58, 0xc6, 0xa2, 0xc6, 0xa6, 0xb2, 0x8d, 0x12, 0x8c, 0xb6};

// Bits must lie between 1 and 31: with 0 the right shift would be by 32, which is undefined. The
// callers pass 1, 5 and 30.
std::uint32_t rotateLeft(std::uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

class Sha1State
{
public:
    void update(std::string_view bytes)
    {
        for (const char c : bytes) {
            m_block[m_used++] = static_cast<std::uint8_t>(c);
            if (m_used == 64) {
                compress();
                m_used = 0;
            }
        }
        m_length += bytes.size();
    }

    // Ends the hash and may be called once per object: the final block leaves m_used at 64, with
    // no room for further input.
    std::array<std::uint8_t, 20> finish()
    {
        // Padding goes straight into m_block, so m_length still counts message bytes only.
        const std::uint64_t bits = m_length * 8;
        m_block[m_used++] = 0x80;
        // The length needs bytes 56 to 63 of a block. After 55 buffered bytes the marker makes 56
        // and it still fits; after 56 it makes 57, so this block is filled with zeros and the
        // length goes into another.
        if (m_used > 56) {
            while (m_used < 64)
                m_block[m_used++] = 0;
            compress();
            m_used = 0;
        }
        while (m_used < 56)
            m_block[m_used++] = 0;
        // Highest byte first, as SHA-1 demands; the message words and the digest use the same
        // order on every machine.
        for (int i = 7; i >= 0; --i)
            m_block[m_used++] = static_cast<std::uint8_t>(bits >> (i * 8));
        compress();
        std::array<std::uint8_t, 20> digest{};
        for (std::size_t i = 0; i < 5; ++i) {
            for (std::size_t b = 0; b < 4; ++b)
                digest[i * 4 + b] = static_cast<std::uint8_t>(m_h[i] >> (24 - 8 * b));
        }
        return digest;
    }

private:
    void compress()
    {
        std::uint32_t w[80];
        for (std::size_t i = 0; i < 16; ++i) {
            w[i] = static_cast<std::uint32_t>(m_block[i * 4]) << 24 |
                   static_cast<std::uint32_t>(m_block[i * 4 + 1]) << 16 |
                   static_cast<std::uint32_t>(m_block[i * 4 + 2]) << 8 |
                   static_cast<std::uint32_t>(m_block[i * 4 + 3]);
        }
        for (std::size_t i = 16; i < 80; ++i)
            w[i] = rotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        std::uint32_t a = m_h[0], b = m_h[1], c = m_h[2], d = m_h[3], e = m_h[4];
        for (std::size_t i = 0; i < 80; ++i) {
            std::uint32_t f, k;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5a827999;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ed9eba1;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8f1bbcdc;
            } else {
                f = b ^ c ^ d;
                k = 0xca62c1d6;
            }
            const std::uint32_t next = rotateLeft(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = rotateLeft(b, 30);
            b = a;
            a = next;
        }
        // Added to the old state, not put in its place, so each block's result depends on all
        // blocks before it.
        m_h[0] += a;
        m_h[1] += b;
        m_h[2] += c;
        m_h[3] += d;
        m_h[4] += e;
    }

    std::uint32_t m_h[5] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    std::uint8_t m_block[64] = {};
    // Below 64 whenever update returns, so finish has room for its marker byte.
    std::size_t m_used = 0;
    std::uint64_t m_length = 0;
};

bool isSchemeCharacter(char c, bool first)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first)
        return letter;
    return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

} // namespace

std::array<std::uint8_t, 20> Sha1(std::string_view bytes)
{
    Sha1State state;
    state.update(bytes);
    return state.finish();
}

std::string UuidV5(const std::array<std::uint8_t, 16> &nameSpace, std::string_view name)
{
    Sha1State state;
    // The namespace goes in as its 16 raw bytes, not as text, and before the name.
    state.update(
        std::string_view(reinterpret_cast<const char *>(nameSpace.data()), nameSpace.size()));
    state.update(name);
    std::array<std::uint8_t, 20> hash = state.finish();
    hash[6] = static_cast<std::uint8_t>((hash[6] & 0x0f) | 0x50); // version 5
    hash[8] = static_cast<std::uint8_t>((hash[8] & 0x3f) | 0x80); // RFC 4122 variant
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    // The last 4 of the 20 digest bytes are dropped. 32 digits and 4 dashes make the 36 characters
    // reserved above.
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text.push_back('-');
        text.push_back(digits[hash[i] >> 4]);
        text.push_back(digits[hash[i] & 0x0f]);
    }
    return text;
}

std::string PodcastGuidName(std::string_view feedUrl)
{
    std::string_view name = TrimControl(feedUrl);
    const auto separator = name.find("://");
    if (separator != std::string_view::npos && separator > 0) {
        bool scheme = true;
        for (std::size_t i = 0; i < separator && scheme; ++i)
            scheme = isSchemeCharacter(name[i], i == 0);
        if (scheme)
            name.remove_prefix(separator + 3);
    }
    while (!name.empty() && name.back() == '/')
        name.remove_suffix(1);
    return std::string(name);
}

std::string PodcastGuidForFeedUrl(std::string_view feedUrl)
{
    const std::string name = PodcastGuidName(feedUrl);
    if (name.empty())
        return {};
    return UuidV5(kPodcastGuidNamespace, name);
}

} // namespace castrel
