// A text in memory handed to the reader as the bytes of a file.
#pragma once

#include "xml_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace castrel {

/// Hands out a text like a file: the reader takes the one way to libxml2 with its guard in
/// front, and a feed read from it keeps the line ends the text has.
class MemorySource final : public XmlSource
{
public:
    explicit MemorySource(std::string_view text) : m_rest(text) {}
    std::size_t Read(char *buffer, std::size_t size) override
    {
        const std::size_t count = std::min(size, m_rest.size());
        if (count > 0) // an empty view may have no data pointer at all
            std::memcpy(buffer, m_rest.data(), count);
        m_rest.remove_prefix(count);
        return count;
    }

private:
    std::string_view m_rest;
};

} // namespace castrel
