// Hints to the system about how large buffers will be used.
#pragma once

#include <cstddef>

namespace castrel {

/// Asks for transparent huge pages for a large buffer that is filled once from start to
/// end: on virtual machines the page faults of a 160 MB feed otherwise dominate reading
/// and writing. Small buffers and systems without the hint are left alone.
void AdviseHugePages(const void *data, std::size_t size);

/// Hands memory that was freed (a closed large feed) back to the system; the allocator
/// otherwise keeps it for the process.
void ReleaseFreedMemory();

} // namespace castrel
