// The podcast:guid of a feed: a name-based UUID (version 5) of the feed's address, the same
// value every podcast app computes, so that a show keeps its identity when it moves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace castrel {

/// SHA-1 digest of bytes (the hash that name-based UUIDs of version 5 are made with).
std::array<std::uint8_t, 20> Sha1(std::string_view bytes);

/// A version 5 UUID in its lower-case text form (8-4-4-4-12) of a name in a namespace.
std::string UuidV5(const std::array<std::uint8_t, 16> &nameSpace, std::string_view name);

/// The address as the podcast GUID is computed from it: without blanks around it, without
/// its scheme ("https://") and without trailing slashes.
std::string PodcastGuidName(std::string_view feedUrl);

/// The podcast:guid for a feed address; empty when the address is empty.
std::string PodcastGuidForFeedUrl(std::string_view feedUrl);

} // namespace castrel
