// How far a long file operation got, for a window that shows it while it runs.
#pragma once

#include <cstdint>
#include <functional>

namespace castrel {

/// Told after each piece of a feed file read or written on this thread: the bytes done so
/// far and the whole size, or 0 when it is not known in advance (writing).
using ProgressListener = std::function<void(std::uint64_t done, std::uint64_t total)>;

/// Sets the listener of this thread (an empty one for none); answers the one before.
ProgressListener SetProgressListener(ProgressListener listener);
/// Tells the listener of this thread, if any.
void ReportProgress(std::uint64_t done, std::uint64_t total);

} // namespace castrel
