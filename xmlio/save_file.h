// Writing a file so that the old one survives any failure.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace castrel {

/// Takes the next bytes of a file; raises EFeedError when they cannot be written.
using FileSink = std::function<void(std::string_view bytes)>;

/// Writes the bytes beside the target and renames them over it only when complete.
/// A symbolic link is followed, the old file's permissions are kept. Raises EFeedError.
void WriteFileAtomically(const std::string &fileName, std::string_view bytes);
/// The same for content made while it is written: produce hands it to the sink piece by
/// piece. Whatever produce raises leaves the old file as it was, removes the new one and
/// is passed on unchanged.
void WriteFileAtomically(const std::string &fileName,
                         const std::function<void(const FileSink &sink)> &produce);

/// Reads a whole file. Raises EFeedError when it cannot be opened or read.
std::string ReadWholeFile(const std::string &fileName);

} // namespace castrel
