// Reads a published feed from its web address with libcurl, for the command-line tool:
// http and https only, redirects followed as the link check follows them, bounded in size
// and time, cancellable. The editor reads the same addresses through its own HTTP client
// and shares the rules stated here.
#pragma once

#include "xmlio/core_error.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// How many redirects a web address may go through before it counts as broken.
inline constexpr long kMaxWebRedirects = 20;
/// The most bytes a feed read from the web may have: the largest feeds anyone publishes
/// are a few dozen megabytes, and the bound stops a server that sends without end.
inline constexpr std::uint64_t kMaxWebFeedBytes = std::uint64_t{256} << 20;

/// True for a text that starts with "http://" or "https://" (any letter case): an address
/// to read from the web rather than a file name.
bool IsWebAddress(std::string_view text);

/// Why reading an address failed. The arguments of each code are listed beside it.
enum class WebFetchErrorCode {
    InvalidAddress,   ///< address
    HostNotFound,     ///< host
    Refused,          ///< host
    TimedOut,         ///< host
    Certificate,      ///< host, the TLS library's reason
    NotFound,         ///< address, status
    HttpStatus,       ///< address, status
    TooManyRedirects, ///< address
    TooLarge,         ///< address, limit in megabytes
    Cancelled,        ///< (none)
    Failed,           ///< address, the transfer library's own description
};
inline constexpr WebFetchErrorCode kLastWebFetchErrorCode = WebFetchErrorCode::Failed;

/// A failed read of a web address; what() is the German message.
class EWebFetchError : public CoreError
{
public:
    EWebFetchError(WebFetchErrorCode code, std::vector<std::string> args);
    WebFetchErrorCode code() const { return static_cast<WebFetchErrorCode>(CoreError::code()); }
};

/// The German text of a code with "%1", "%2" for its arguments.
const char *WebFetchErrorTemplate(WebFetchErrorCode code);

struct WebFetchOptions
{
    /// A proxy as libcurl takes it ("http://user:password@host:port"); empty for the
    /// environment's own (http_proxy, https_proxy, no_proxy).
    std::string proxy;
    /// A file of certificates trusted beside the system's.
    std::string caFile;
    std::uint64_t maxBytes = kMaxWebFeedBytes;
    long connectTimeoutSeconds = 30;
    /// No byte for this long ends the read as timed out.
    long stallTimeoutSeconds = 60;
    /// Set from another thread (or a signal handler) to stop.
    const std::atomic<bool> *cancel = nullptr;
    /// Told as bytes arrive, with the size the server announced (0 when unknown).
    std::function<void(std::uint64_t done, std::uint64_t total)> progress;
};

struct WebFetchResult
{
    std::string body;
    /// Where the redirects ended.
    std::string finalAddress;
    std::string contentType;
};

/// Reads the address with GET. Raises EWebFetchError; a final status other than 2xx is a
/// failure (NotFound for 404 and 410).
WebFetchResult FetchWebAddress(const std::string &address, const WebFetchOptions &options);

/// Sends a form (application/x-www-form-urlencoded) with POST, or a GET when form is
/// empty, and returns the final HTTP status (2xx means taken). Raises EWebFetchError for
/// failures before an answer. The answer's body is read up to a small bound and dropped.
long SendWebRequest(const std::string &address, const std::string &form,
                    const WebFetchOptions &options);

/// A text encoded for a form value or a query parameter (RFC 3986 unreserved kept).
std::string FormEncode(std::string_view text);

} // namespace castrel
