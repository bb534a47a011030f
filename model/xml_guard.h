// Cuts a feed text before markup that would make libxml2 work for a very long time.
#pragma once

#include <cstddef>
#include <string_view>

namespace castrel {

/// The most attributes one start tag may carry. libxml2 checks each attribute of a tag
/// against all earlier ones, so a tag with hundreds of thousands of them takes minutes;
/// real feeds use a handful.
inline constexpr std::size_t kMaxAttributesPerTag = 256;

/// The length of the part of an XML text that comes before the first start tag with more
/// than kMaxAttributesPerTag attributes (the whole length when there is none). Reading
/// then ends there as at a well-formedness error. Understands UTF-16 and the
/// ASCII-compatible encodings; comments, CDATA sections, processing instructions and the
/// document type declaration are skipped.
std::size_t GuardedXmlLength(std::string_view data);

} // namespace castrel
