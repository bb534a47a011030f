/*
 * Keeps one listener per thread, so a report reaches only the listener set on the thread that
 * makes it.
 */
#include "progress.h"

#include <utility>

namespace castrel {

namespace {

thread_local ProgressListener t_listener;

} // namespace

ProgressListener SetProgressListener(ProgressListener listener)
{
    return std::exchange(t_listener, std::move(listener));
}

void ReportProgress(std::uint64_t done, std::uint64_t total)
{
    if (t_listener)
        t_listener(done, total);
}

} // namespace castrel
