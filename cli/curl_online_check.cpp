/*
 * Works through the probes of a plan with one libcurl multi handle, keeping a limited number of
 * transfers open. Each probe starts with a HEAD request; its answer may queue one further request,
 * for a single byte or for the start of an image, and the probe is judged once the last of them
 * has ended. What the stages learn collects in one answer record per probe, while each transfer
 * has its own short-lived record, which the callbacks fill through a raw pointer. Cancelling is
 * noticed between rounds and drops whatever is still open.
 */
#include "curl_online_check.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <memory>
#include <mutex>

namespace castrel {

namespace {

const char *const kUserAgent = "Mozilla/3.0 (compatible; Orvanta Castrel)";

enum class Stage { Head, Range, Image };

// The state of one request. libcurl holds its address for the callbacks, so it lives on the heap
// and must not move or go away before the easy handle is cleaned up.
struct Transfer
{
    std::size_t probe = 0;
    Stage stage = Stage::Head;
    CURL *easy = nullptr;
    std::string acceptRanges;
    std::string body;
    std::size_t bodyLimit = 0;
    bool bodyCut = false;
};

// curl_global_init() has to come before the other libcurl calls; call_once keeps it to a single
// run however many runners are created.
void ensureGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Called for each header line, those of redirects included. Of "Accept-Ranges: bytes" and its line
// end, "bytes" is kept.
std::size_t onHeader(char *data, std::size_t size, std::size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const std::string_view line(data, size * count);
    if (line.substr(0, 5) == "HTTP/") {
        t->acceptRanges.clear(); // a new answer after a redirect
    } else if (line.size() > 14) {
        // 14 is the length of "accept-ranges:" with its colon. Header names may come in any case,
        // hence the lowering.
        std::string name(line.substr(0, 14));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name == "accept-ranges:") {
            std::string_view value = line.substr(14);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                value.remove_prefix(1);
            while (!value.empty() &&
                   (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
                value.remove_suffix(1);
            t->acceptRanges.assign(value);
        }
    }
    // Any other count would make libcurl abort the transfer.
    return size * count;
}

std::size_t onBody(char *data, std::size_t size, std::size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const std::size_t bytes = size * count;
    // The inner minimum keeps the unsigned subtraction from wrapping. With a limit of 10 and 8
    // bytes held, a block of 5 adds 2 bytes and ends the transfer.
    const std::size_t room = t->bodyLimit - std::min(t->bodyLimit, t->body.size());
    t->body.append(data, std::min(room, bytes));
    if (t->body.size() >= t->bodyLimit) {
        t->bodyCut = true;
        return 0; // enough: ends the transfer
    }
    return bytes;
}

class Runner
{
public:
    Runner(const OnlinePlan &plan, const CurlOnlineOptions &options)
        : m_plan(plan), m_options(options), m_answers(plan.probes.size())
    {
        ensureGlobalInit();
        m_multi = curl_multi_init();
    }
    // After a cancel, transfers may still be open; they have to leave the multi handle before it
    // is cleaned up itself.
    ~Runner()
    {
        for (auto &t : m_running) {
            curl_multi_remove_handle(m_multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
        curl_multi_cleanup(m_multi);
    }
    Runner(const Runner &) = delete;
    Runner &operator=(const Runner &) = delete;

    std::vector<FeedFinding> run()
    {
        for (std::size_t i = 0; i < m_plan.probes.size(); ++i)
            m_queue.push_back({i, Stage::Head});
        // At least 1, because with 0 nothing would start and the loop would not end.
        const std::size_t parallel =
            static_cast<std::size_t>(std::max(1, m_options.limits.parallel));
        std::vector<FeedFinding> findings;
        while (!m_queue.empty() || !m_running.empty()) {
            if (cancelled())
                break;
            while (!m_queue.empty() && m_running.size() < parallel) {
                start(m_queue.front().first, m_queue.front().second);
                m_queue.pop_front();
            }
            int stillRunning = 0;
            curl_multi_perform(m_multi, &stillRunning);
            int left = 0;
            while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
                // The result is handed over by value, since the message is no longer valid once
                // finish() has removed the handle.
                if (message->msg == CURLMSG_DONE)
                    finish(message->easy_handle, message->data.result, findings);
            }
            // Waits for network activity, but no longer than 100 ms, so that a cancel is noticed
            // soon. With nothing running it is skipped, and a follow-up request just queued starts
            // at once.
            if (!m_running.empty())
                curl_multi_poll(m_multi, nullptr, 0, 100, nullptr);
        }
        if (!cancelled())
            AddSkippedProbesHint(m_plan.skipped, m_plan.probes.size(), findings);
        std::stable_sort(
            findings.begin(), findings.end(), [](const FeedFinding &a, const FeedFinding &b) {
                // Transfers end in no fixed order, so the findings are sorted by item here: -1
                // becomes 0 and comes first, then the entries by number.
                return static_cast<unsigned>(a.item + 1) < static_cast<unsigned>(b.item + 1);
            });
        return findings;
    }

private:
    bool cancelled() const { return m_options.cancel && m_options.cancel->load(); }

    void start(std::size_t probe, Stage stage)
    {
        auto t = std::make_unique<Transfer>();
        t->probe = probe;
        t->stage = stage;
        CURL *easy = curl_easy_init();
        t->easy = easy;
        const OnlineLimits &limits = m_options.limits;
        curl_easy_setopt(easy, CURLOPT_URL, m_plan.probes[probe].url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // The two settings cover the first address and the redirects separately; both are needed
        // to keep a redirect from leading to another scheme.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, limits.timeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
        if (!m_options.proxy.empty())
            curl_easy_setopt(easy, CURLOPT_PROXY, m_options.proxy.c_str());
        switch (stage) {
        case Stage::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case Stage::Range:
            // Asks for the first byte only. A server that honours ranges replies with 206; one
            // that ignores them sends the whole file, which the limit of 1 cuts off.
            curl_easy_setopt(easy, CURLOPT_RANGE, "0-0");
            t->bodyLimit = 1;
            break;
        case Stage::Image:
            t->bodyLimit = limits.imageBytes;
            break;
        }
        curl_multi_add_handle(m_multi, easy);
        m_running.push_back(std::move(t));
    }

    void finish(CURL *easy, CURLcode result, std::vector<FeedFinding> &findings)
    {
        const auto it = std::find_if(m_running.begin(), m_running.end(),
                                     [&](const auto &t) { return t->easy == easy; });
        // Moved out before the list entry is erased, as the record is needed until the end of this
        // method.
        std::unique_ptr<Transfer> t = std::move(*it);
        m_running.erase(it);
        curl_multi_remove_handle(m_multi, easy);
        const OnlineProbe &probe = m_plan.probes[t->probe];
        ProbeAnswer &answer = m_answers[t->probe];
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // A transfer that onBody() ended on purpose reports CURLE_WRITE_ERROR and still counts as
        // good.
        const bool ok = result == CURLE_OK || (result == CURLE_WRITE_ERROR && t->bodyCut);
        bool done = true;
        switch (t->stage) {
        case Stage::Head: {
            answer.reached = ok;
            if (!ok)
                answer.failure = curl_easy_strerror(result);
            answer.status = status;
            curl_off_t length = -1;
            // libcurl gives -1 for an unknown length; contentLength is then left untouched.
            if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
                length >= 0)
                answer.contentLength = static_cast<unsigned long long>(length);
            const char *type = nullptr;
            if (curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
                answer.contentType = type;
            answer.acceptRanges = t->acceptRanges;
            // The range request takes precedence: a probe that needs one gets no image request.
            if (NeedsRangeRequest(probe, answer)) {
                m_queue.push_back({t->probe, Stage::Range});
                done = false;
            } else if (probe.kind == OnlineProbe::Kind::Artwork && ok && status < 400) {
                m_queue.push_back({t->probe, Stage::Image});
                done = false;
            }
            break;
        }
        case Stage::Range:
            answer.rangeHonoured = ok && status == 206;
            break;
        case Stage::Image:
            // 0 marks an image request that failed, whatever status had already arrived.
            answer.imageStatus = ok ? status : 0;
            answer.imageStart = std::move(t->body);
            break;
        }
        curl_easy_cleanup(easy);
        // A probe with a request still to come is neither judged nor counted, so the progress
        // moves once per probe and not once per request.
        if (!done)
            return;
        JudgeProbe(probe, answer, findings);
        ++m_done;
        if (m_options.progress)
            m_options.progress(m_done, m_plan.probes.size());
    }

    const OnlinePlan &m_plan;
    const CurlOnlineOptions &m_options;
    CURLM *m_multi = nullptr;
    // Has one place per probe, under the same index as in the plan, so that a later stage adds to
    // what the HEAD request found.
    std::vector<ProbeAnswer> m_answers;
    std::deque<std::pair<std::size_t, Stage>> m_queue;
    std::vector<std::unique_ptr<Transfer>> m_running;
    std::size_t m_done = 0;
};

} // namespace

std::vector<FeedFinding> RunOnlineProbes(const OnlinePlan &plan, const CurlOnlineOptions &options)
{
    return Runner(plan, options).run();
}

} // namespace castrel
