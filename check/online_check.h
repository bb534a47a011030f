// The online part of the feed check: which addresses of a feed to ask over HTTP, and what
// the answers say about the feed. The asking itself is done by a transport (libcurl for
// the command-line tool, the editor's network client in the windows).
#pragma once

#include "feed_check.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// One address to ask, with what the feed says about the file behind it.
struct OnlineProbe
{
    enum class Kind : std::uint8_t {
        Enclosure, ///< HEAD; a ranged GET when the answer does not announce byte ranges
        Artwork,   ///< HEAD, then the start of the image to read its size and colours
        Logo,      ///< HEAD
        Companion, ///< HEAD: an episode's chapters file or transcript
    };
    Kind kind = Kind::Enclosure;
    int item = -1;
    std::string field;
    std::string where;
    std::string url;
    std::string length; ///< the enclosure's length as the feed gives it
    std::string type;   ///< the enclosure's type as the feed gives it

    /// A later entry whose enclosure has the same address: the server is asked once, and
    /// the answer is judged against each entry's own length and type.
    struct SharedBy
    {
        int item = -1;
        std::string length;
        std::string type;
    };
    std::vector<SharedBy> sharedBy;
    /// For a field holding records (an episode's transcripts): the member and the record.
    std::string member;
    int row = -1;
};

/// How much the online check may do: it asks each address once, at most maxProbes of them.
struct OnlineLimits
{
    std::size_t maxProbes = 200;
    int parallel = 4;
    long connectTimeoutSeconds = 10;
    long timeoutSeconds = 30;
    /// Bytes of an image read to learn its format, size and colours.
    std::size_t imageBytes = 256 * 1024;
};

struct OnlinePlan
{
    std::vector<OnlineProbe> probes;
    /// Addresses left out because of maxProbes (a hint says so).
    std::size_t skipped = 0;
};

/// The addresses of the feed that the chosen profiles want asked: enclosures and the logo
/// for RSS, enclosures (byte ranges) and the cover for Apple, the episodes' chapters files
/// and transcripts for Podcast Index. Each address once, and only absolute http(s)
/// addresses (the offline check reports the others); the entries that share an
/// enclosure's address are listed in its probe.
OnlinePlan PlanOnlineProbes(const FeedCheckInput &input, CheckProfiles profiles,
                            const OnlineLimits &limits);

/// What the server answered.
struct ProbeAnswer
{
    bool reached = false;
    std::string failure; ///< why the server could not be asked (DNS, refused, timeout ...)
    long status = 0;     ///< final status after redirects
    std::optional<unsigned long long> contentLength;
    std::string contentType;
    std::string acceptRanges;
    /// The answer to a ranged GET of the first byte: 206 or not; unset when not asked.
    std::optional<bool> rangeHonoured;
    /// The first bytes of an image (artwork only).
    std::string imageStart;
    /// The status of the GET that fetched imageStart.
    long imageStatus = 0;
};

/// True when the HEAD answer leaves open whether the server serves byte ranges.
bool NeedsRangeRequest(const OnlineProbe &probe, const ProbeAnswer &head);

/// Adds what the answer says about the probe's address to the findings: what concerns an
/// entry's enclosure at each entry that shares the address, what concerns the server once.
void JudgeProbe(const OnlineProbe &probe, const ProbeAnswer &answer,
                std::vector<FeedFinding> &findings);
/// The hint that not every address was asked.
void AddSkippedProbesHint(std::size_t skipped, std::size_t asked,
                          std::vector<FeedFinding> &findings);

/// Format, size and colour model of a PNG or JPEG image from its first bytes.
struct ImageFacts
{
    std::string format; ///< "PNG", "JPEG", or empty when neither
    int width = 0;
    int height = 0;
    bool rgb = false;
    bool complete = false; ///< the size was found in the bytes given
};
ImageFacts ReadImageFacts(std::string_view bytes);

} // namespace castrel
