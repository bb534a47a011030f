// Writing a file so that the old one survives any failure.
#pragma once

#include <string>
#include <string_view>

namespace castrel {

/// Writes the bytes beside the target and renames them over it only when complete.
/// A symbolic link is followed, the old file's permissions are kept. Raises EFeedError.
void WriteFileAtomically(const std::string &fileName, std::string_view bytes);

/// Reads a whole file. Raises EFeedError when it cannot be opened or read.
std::string ReadWholeFile(const std::string &fileName);

} // namespace castrel
