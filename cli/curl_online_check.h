// Asks the addresses of an online check plan over HTTP with libcurl, a few at a time,
// bounded in time and cancellable, for the command-line tool.
#pragma once

#include "check/online_check.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace castrel {

struct CurlOnlineOptions
{
    OnlineLimits limits;
    /// A proxy as libcurl takes it ("http://host:port"); empty for the environment's own
    /// (http_proxy, https_proxy, no_proxy).
    std::string proxy;
    /// Set from another thread to stop: what has been asked is judged, the rest is not.
    const std::atomic<bool> *cancel = nullptr;
    /// Told after each address with the number done and the number planned.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

/// Asks each probe of the plan and returns what the answers say. Only http and https are
/// followed, redirects included.
std::vector<FeedFinding> RunOnlineProbes(const OnlinePlan &plan, const CurlOnlineOptions &options);

} // namespace castrel
