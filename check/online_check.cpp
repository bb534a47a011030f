/*
 * Decides which addresses of a feed deserve an HTTP request and turns the answers into findings;
 * no request is sent from here. PlanOnlineProbes builds the list of probes, NeedsRangeRequest
 * tells from a HEAD answer whether a ranged GET is due, and JudgeProbe takes a probe with its
 * complete answer and appends to the caller's findings. Entries that share an enclosure address
 * travel inside one probe, so one answer can yield findings at several entries. Artwork is judged
 * from its first bytes, which ReadImageFacts decodes by hand. Nothing is kept between calls: the
 * plan and the findings vector carry the state.
 */
#include "online_check.h"

#include "model/check_values.h"

#include <algorithm>
#include <unordered_map>

namespace castrel {

namespace {

// Takes a zero-based entry index, or a negative one for the channel: itemPlace(2,
// "enclosure/@url") gives /rss/channel/item[3]/enclosure/@url. The slash before rest is added
// here, so rest comes without one.
std::string itemPlace(int item, std::string_view rest)
{
    std::string where =
        item < 0 ? "/rss/channel" : "/rss/channel/item[" + std::to_string(item + 1) + "]";
    where += '/';
    where += rest;
    return where;
}

// Copies the finding's place from the probe, so a caller that means another field or path passes
// an altered copy of the probe. The id has to be one that FindCheckRule resolves, because
// FeedFinding::Severity() reads through the rule pointer without a test.
void add(std::vector<FeedFinding> &findings, const char *rule, const OnlineProbe &probe,
         std::vector<std::string> arguments)
{
    FeedFinding f;
    f.rule = FindCheckRule(rule);
    f.arguments = std::move(arguments);
    f.where = probe.where;
    f.item = probe.item;
    f.field = probe.field;
    f.member = probe.member;
    f.row = probe.row;
    findings.push_back(std::move(f));
}

bool on(CheckProfiles profiles, CheckProfile p)
{
    return profiles.test(static_cast<std::size_t>(p));
}

// Lowercases the header but not the token, so the token has to be given in lower case. This is a
// substring search; an empty header holds no token.
bool containsToken(std::string_view header, std::string_view token)
{
    std::string lower(header);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(token) != std::string::npos;
}

// Reads two bytes, high byte first, as PNG and JPEG store their sizes: 0x05 0x78 gives 1400. The
// casts keep bytes above 0x7F from turning negative, and the caller makes sure that at + 1 lies
// inside b.
unsigned readBig16(std::string_view b, std::size_t at)
{
    return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}

unsigned long readBig32(std::string_view b, std::size_t at)
{
    return (static_cast<unsigned long>(readBig16(b, at)) << 16) | readBig16(b, at + 2);
}

// Needs no search, because a PNG opens with its IHDR chunk: width at offset 16, height at 20,
// colour type at 25, hence the minimum of 26 bytes. With fewer bytes the format is still named but
// complete stays false, which JudgeProbe treats as undecided.
ImageFacts readPng(std::string_view b)
{
    ImageFacts facts;
    facts.format = "PNG";
    // Signature (8), chunk length (4), "IHDR", width (4), height (4), depth (1), colour type (1).
    if (b.size() < 26 || b.substr(12, 4) != "IHDR")
        return facts;
    // Capped before the cast, so a damaged header with 0xFFFFFFFF comes out as a huge side and not
    // as a negative one.
    facts.width = static_cast<int>(std::min(readBig32(b, 16), 0x7fffffffUL));
    facts.height = static_cast<int>(std::min(readBig32(b, 20), 0x7fffffffUL));
    const unsigned colourType = static_cast<unsigned char>(b[25]);
    facts.rgb = colourType == 2 || colourType == 6 || colourType == 3; // truecolour or palette
    facts.complete = true;
    return facts;
}

// Steps from marker segment to marker segment until a frame header gives the size, since segments
// of varying length may come before it. The early returns leave complete false, so a size beyond
// the bytes read leads to no finding about size or colours.
ImageFacts readJpeg(std::string_view b)
{
    ImageFacts facts;
    facts.format = "JPEG";
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF)
            return facts;
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // These markers stand alone; reading a length after one would take the following bytes for
        // it and lose the way.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const unsigned length = readBig16(b, at + 2);
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Counted from the marker: 2 bytes marker, 2 length, 1 precision, 2 height, 2 width, 1
            // component count. That makes ten bytes, with the height before the width.
            if (at + 10 > b.size())
                return facts;
            facts.height = static_cast<int>(readBig16(b, at + 5));
            facts.width = static_cast<int>(readBig16(b, at + 7));
            const unsigned components = static_cast<unsigned char>(b[at + 9]);
            facts.rgb = components == 3; // YCbCr or RGB; 1 is grey, 4 is CMYK
            facts.complete = true;
            return facts;
        }
        // After the start of a scan comes compressed data that cannot be stepped over by lengths.
        // A length below 2 cannot be right, since the field counts its own two bytes.
        if (marker == 0xD9 || marker == 0xDA || length < 2)
            return facts;
        // The length leaves out the two marker bytes: a segment at offset 2 with length 16 leads
        // to offset 20.
        at += 2 + length;
    }
    return facts;
}

// What the answer says about one entry's enclosure: whether it can be had, and whether
// its length and type are the ones the entry gives.
void judgeEnclosure(const OnlineProbe &probe, const ProbeAnswer &answer,
                    std::vector<FeedFinding> &findings)
{
    // These two cases return early, because without a file behind the answer its length and type
    // would say nothing about the entry.
    if (!answer.reached) {
        add(findings, "rss-online-unreachable", probe, {probe.url, answer.failure});
        return;
    }
    if (answer.status >= 400) {
        add(findings, "rss-online-status", probe, {probe.url, std::to_string(answer.status)});
        return;
    }
    // IsByteCount and the limit of 19 digits stand before std::stoull, which throws on text that
    // is no number or too large; the largest 19-digit number still fits into 64 bits. A served
    // length of 0 is not held against the entry.
    if (answer.contentLength && IsByteCount(probe.length) && probe.length.size() < 20 &&
        std::stoull(probe.length) != *answer.contentLength && *answer.contentLength > 0) {
        // The copy moves the finding from the address to the length attribute. The type is still
        // compared afterwards, so an entry can get both findings.
        OnlineProbe lengthProbe = probe;
        lengthProbe.field = "EnclosureSize";
        lengthProbe.where = itemPlace(probe.item, "enclosure/@length");
        add(findings, "rss-online-length", lengthProbe,
            {probe.length, std::to_string(*answer.contentLength)});
    }
    const std::string served = BareMediaType(answer.contentType);
    // application/octet-stream names no particular kind of file, so it contradicts no type the
    // entry gives.
    if (!served.empty() && served != "application/octet-stream" && IsMediaType(probe.type) &&
        served != BareMediaType(probe.type)) {
        OnlineProbe typeProbe = probe;
        typeProbe.field = "EnclosureType";
        typeProbe.where = itemPlace(probe.item, "enclosure/@type");
        add(findings, "rss-online-type", typeProbe, {probe.type, served});
    }
}

} // namespace

OnlinePlan PlanOnlineProbes(const FeedCheckInput &input, CheckProfiles profiles,
                            const OnlineLimits &limits)
{
    OnlinePlan plan;
    const bool podcast = input.type == TFeedType::xtPodcast;
    const bool apple = on(profiles, CheckProfile::Apple) && podcast;
    const bool rss = on(profiles, CheckProfile::Rss);
    const bool podcastIndex = on(profiles, CheckProfile::PodcastIndex) && podcast;
    // Each address with the probe that asks it, or none when it is beyond the limit.
    constexpr std::size_t notAsked = static_cast<std::size_t>(-1);
    // (Copies as keys: a short address lives inside its probe, which moves.)
    std::unordered_map<std::string, std::size_t> asked;
    // Adds a probe unless its address is unusable, already known or beyond the limit. The map
    // holds indexes into plan.probes, which stay valid when the vector grows.
    auto plan1 = [&](OnlineProbe probe) {
        if (JudgeUrl(probe.url) != UrlVerdict::Ok)
            return;
        const auto known = asked.find(probe.url);
        if (known != asked.end()) {
            // Asked once; the answer still has to fit each entry's enclosure.
            if (known->second != notAsked && probe.kind == OnlineProbe::Kind::Enclosure &&
                plan.probes[known->second].kind == OnlineProbe::Kind::Enclosure)
                plan.probes[known->second].sharedBy.push_back(
                    {probe.item, std::move(probe.length), std::move(probe.type)});
            return;
        }
        if (plan.probes.size() >= limits.maxProbes) {
            // Remembering the address keeps skipped a count of addresses, not of uses: one that
            // turns up again later takes the branch above and is not counted twice.
            asked.emplace(probe.url, notAsked);
            ++plan.skipped;
            return;
        }
        // Has to stand before push_back: the address is still in the probe, and the present size
        // is the index the probe is about to get.
        asked.emplace(probe.url, plan.probes.size());
        plan.probes.push_back(std::move(probe));
    };
    const TFeed &feed = input.feed;
    if (apple && !feed.PodcastImage.empty())
        plan1({OnlineProbe::Kind::Artwork,
               -1,
               "PodcastImage",
               itemPlace(-1, "itunes:image/@href"),
               feed.PodcastImage,
               {},
               {},
               {},
               {},
               -1});
    const bool logoWritten = input.type == TFeedType::xtRSS091 ||
                             input.type == TFeedType::xtRSS092 || !feed.ImageURL.empty();
    if (rss && logoWritten && !feed.ImageURL.empty())
        plan1({OnlineProbe::Kind::Logo,
               -1,
               "ImageURL",
               itemPlace(-1, "image/url"),
               feed.ImageURL,
               {},
               {},
               {},
               {},
               -1});
    // RSS 0.91 writes no enclosures
    const bool enclosures = (rss || apple) && input.type != TFeedType::xtRSS091;
    if (!enclosures && !podcastIndex)
        return plan;
    for (int i = 0; i < input.items.Count(); ++i) {
        const TFeedItem &item = input.items.Items(i);
        if (podcastIndex) {
            if (!item.PodcastChaptersURL.empty())
                plan1({OnlineProbe::Kind::Companion,
                       i,
                       "PodcastChaptersURL",
                       itemPlace(i, "podcast:chapters/@url"),
                       item.PodcastChaptersURL,
                       {},
                       {},
                       {},
                       {},
                       -1});
            for (std::size_t n = 0; n < item.PodcastTranscripts.size(); ++n) {
                const std::string &url = item.PodcastTranscripts[n].Url;
                if (url.empty())
                    continue;
                // The first transcript goes without an index, later ones count from 1: n = 1 gives
                // podcast:transcript[2], while the probe's row stays 1.
                std::string tag = "podcast:transcript";
                if (n > 0)
                    tag.append("[").append(std::to_string(n + 1)).append("]");
                OnlineProbe probe{OnlineProbe::Kind::Companion,
                                  i,
                                  "PodcastTranscripts",
                                  itemPlace(i, tag + "/@url"),
                                  url,
                                  {},
                                  {},
                                  {},
                                  "Url",
                                  static_cast<int>(n)};
                plan1(std::move(probe));
            }
        }
        // Apple's covers are not lost here: apple holds only for podcasts, and for these it makes
        // enclosures true.
        if (!enclosures)
            continue;
        if (apple && !item.PodcastImage.empty())
            plan1({OnlineProbe::Kind::Artwork,
                   i,
                   "PodcastImage",
                   itemPlace(i, "itunes:image/@href"),
                   item.PodcastImage,
                   {},
                   {},
                   {},
                   {},
                   -1});
        if (!item.EnclosureURL.empty())
            plan1({OnlineProbe::Kind::Enclosure,
                   i,
                   "EnclosureURL",
                   itemPlace(i, "enclosure/@url"),
                   item.EnclosureURL,
                   item.EnclosureSize,
                   item.EnclosureType,
                   {},
                   {},
                   -1});
    }
    return plan;
}

// Both "bytes" and "none" settle the question, so the extra request is spent where the header is
// absent or says something else.
bool NeedsRangeRequest(const OnlineProbe &probe, const ProbeAnswer &head)
{
    return probe.kind == OnlineProbe::Kind::Enclosure && head.reached && head.status < 400 &&
           !containsToken(head.acceptRanges, "bytes") && !containsToken(head.acceptRanges, "none");
}

void JudgeProbe(const OnlineProbe &probe, const ProbeAnswer &answer,
                std::vector<FeedFinding> &findings)
{
    if (probe.kind == OnlineProbe::Kind::Enclosure) {
        judgeEnclosure(probe, answer, findings);
        for (const OnlineProbe::SharedBy &other : probe.sharedBy) {
            // Each sharing entry gets a copy of the probe with its own index, path, length and
            // type. With two sharers an unreachable server gives three findings, one at each
            // entry.
            OnlineProbe use = probe;
            use.item = other.item;
            use.where = itemPlace(other.item, "enclosure/@url");
            use.length = other.length;
            use.type = other.type;
            judgeEnclosure(use, answer, findings);
        }
        // Byte ranges are the server's, not an entry's: said once.
        const bool ranges = containsToken(answer.acceptRanges, "bytes") ||
                            (answer.rangeHonoured && *answer.rangeHonoured);
        // An unset rangeHonoured counts like a refused range, so the ranged GET that
        // NeedsRangeRequest calls for has to be made before judging.
        if (answer.reached && answer.status < 400 && !ranges)
            add(findings, "apple-online-ranges", probe, {probe.url});
        return;
    }
    if (!answer.reached) {
        add(findings, "rss-online-unreachable", probe, {probe.url, answer.failure});
        return;
    }
    if (answer.status >= 400) {
        add(findings, "rss-online-status", probe, {probe.url, std::to_string(answer.status)});
        return;
    }
    if (probe.kind != OnlineProbe::Kind::Artwork)
        return;
    // The GET for the bytes can fail although the HEAD succeeded; without this test an error page
    // would be judged as an image.
    if (answer.imageStatus >= 400) {
        add(findings, "rss-online-status", probe, {probe.url, std::to_string(answer.imageStatus)});
        return;
    }
    const ImageFacts facts = ReadImageFacts(answer.imageStart);
    if (facts.format.empty()) {
        add(findings, "apple-online-artwork-format", probe, {probe.url});
        return;
    }
    if (!facts.complete)
        return; // cannot tell from the bytes read
    // The three rules that follow are independent: a grey image of 1200 by 3200 pixels breaks each
    // of them. The size limits are inclusive, so 1400 by 1400 and 3000 by 3000 pass.
    if (!facts.rgb)
        add(findings, "apple-online-artwork-rgb", probe, {probe.url});
    if (facts.width != facts.height)
        add(findings, "apple-online-artwork-square", probe,
            {std::to_string(facts.width), std::to_string(facts.height)});
    const int side = std::max(facts.width, facts.height);
    if (std::min(facts.width, facts.height) < 1400 || side > 3000)
        add(findings, "apple-online-artwork-size", probe,
            {std::to_string(facts.width), std::to_string(facts.height)});
}

void AddSkippedProbesHint(std::size_t skipped, std::size_t asked,
                          std::vector<FeedFinding> &findings)
{
    if (skipped == 0)
        return;
    // item keeps its default of -1, which places the hint at the channel; the number asked fills
    // %1 and the number skipped %2.
    FeedFinding f;
    f.rule = FindCheckRule("rss-online-limit");
    f.arguments = {std::to_string(asked), std::to_string(skipped)};
    f.where = "/rss/channel";
    findings.push_back(std::move(f));
}

ImageFacts ReadImageFacts(std::string_view bytes)
{
    if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
        return readPng(bytes);
    // The third byte opens the first marker after the start marker, which is why readJpeg can
    // begin at offset 2.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 &&
        static_cast<unsigned char>(bytes[2]) == 0xFF)
        return readJpeg(bytes);
    return {};
}

} // namespace castrel
