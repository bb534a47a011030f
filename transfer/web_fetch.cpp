#include "web_fetch.h"

#include "xmlio/feed_error.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <mutex>

namespace castrel {

namespace {

const char *const kUserAgent = "Mozilla/3.0 (compatible; Orvanta Castrel)";
// What a notification's answer may hold before it is cut: its body says nothing we use.
constexpr std::size_t kAnswerBytes = 64 * 1024;

void ensureGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string hostOf(const std::string &address)
{
    std::string host;
    CURLU *url = curl_url();
    char *part = nullptr;
    if (curl_url_set(url, CURLUPART_URL, address.c_str(), 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &part, 0) == CURLUE_OK && part)
        host = part;
    curl_free(part);
    curl_url_cleanup(url);
    return host;
}

struct Transfer
{
    const WebFetchOptions *options = nullptr;
    std::string body;
    std::uint64_t limit = 0;
    bool tooLarge = false;
};

std::size_t onBody(char *data, std::size_t size, std::size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const std::size_t bytes = size * count;
    if (t->body.size() + bytes > t->limit) {
        t->tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    t->body.append(data, bytes);
    return bytes;
}

int onProgress(void *user, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t)
{
    auto *t = static_cast<Transfer *>(user);
    if (t->options->cancel && t->options->cancel->load())
        return 1; // ends the transfer with CURLE_ABORTED_BY_CALLBACK
    if (t->options->progress && done > 0)
        t->options->progress(static_cast<std::uint64_t>(done),
                             total > 0 ? static_cast<std::uint64_t>(total) : 0);
    return 0;
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// The rules every read of a web address follows.
Easy prepare(const std::string &address, const WebFetchOptions &options, Transfer &transfer,
             char *errorBuffer)
{
    ensureGlobalInit();
    Easy easy(curl_easy_init(), curl_easy_cleanup);
    CURL *c = easy.get();
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // A move from https to http is followed as the link check follows it: only web
    // addresses, and not endlessly.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxWebRedirects);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, options.stallTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, ""); // whatever libcurl can unpack
    curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");      // cookies kept across the redirects
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limit));
    if (!options.proxy.empty())
        curl_easy_setopt(c, CURLOPT_PROXY, options.proxy.c_str());
    if (!options.caFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, options.caFile.c_str());
    return easy;
}

[[noreturn]] void raise(CURLcode result, const std::string &address, const Transfer &transfer,
                        const char *errorBuffer)
{
    const std::string host = hostOf(address);
    const std::string detail = *errorBuffer ? errorBuffer : curl_easy_strerror(result);
    switch (result) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        // A redirect to another protocol lands here too; then the address itself was fine.
        if (hostOf(address).empty() || !IsWebAddress(address))
            throw EWebFetchError(WebFetchErrorCode::InvalidAddress, {address});
        throw EWebFetchError(WebFetchErrorCode::Failed, {address, detail});
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        throw EWebFetchError(WebFetchErrorCode::HostNotFound, {host});
    case CURLE_COULDNT_CONNECT:
        throw EWebFetchError(WebFetchErrorCode::Refused, {host});
    case CURLE_OPERATION_TIMEDOUT:
        throw EWebFetchError(WebFetchErrorCode::TimedOut, {host});
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        throw EWebFetchError(WebFetchErrorCode::Certificate, {host, detail});
    case CURLE_TOO_MANY_REDIRECTS:
        throw EWebFetchError(WebFetchErrorCode::TooManyRedirects, {address});
    case CURLE_FILESIZE_EXCEEDED:
        throw EWebFetchError(WebFetchErrorCode::TooLarge,
                             {address, std::to_string(transfer.limit >> 20)});
    case CURLE_WRITE_ERROR:
        if (transfer.tooLarge)
            throw EWebFetchError(WebFetchErrorCode::TooLarge,
                                 {address, std::to_string(transfer.limit >> 20)});
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        throw EWebFetchError(WebFetchErrorCode::Cancelled, {});
    default:
        break;
    }
    throw EWebFetchError(WebFetchErrorCode::Failed, {address, detail});
}

} // namespace

bool IsWebAddress(std::string_view text)
{
    const auto startsWith = [&](std::string_view prefix) {
        if (text.size() < prefix.size())
            return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
                return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

const char *WebFetchErrorTemplate(WebFetchErrorCode code)
{
    switch (code) {
    case WebFetchErrorCode::InvalidAddress:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages", "\"%1\" ist keine gültige Web-Adresse (http:// oder https://).");
    case WebFetchErrorCode::HostNotFound:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Der Server %1 wurde nicht gefunden. Stimmt die Adresse?");
    case WebFetchErrorCode::Refused:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Der Server %1 hat die Verbindung abgelehnt.");
    case WebFetchErrorCode::TimedOut:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Der Server %1 antwortet nicht (Zeitüberschreitung).");
    case WebFetchErrorCode::Certificate:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages", "Das Zertifikat des Servers %1 ist nicht vertrauenswürdig: %2");
    case WebFetchErrorCode::NotFound:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages",
            "Unter der Adresse %1 gibt es nichts (HTTP-Status %2). Stimmt die Adresse?");
    case WebFetchErrorCode::HttpStatus:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Der Server antwortet auf %1 mit dem HTTP-Status %2.");
    case WebFetchErrorCode::TooManyRedirects:
        return CASTREL_TRANSLATE_NOOP("TransferMessages", "Die Adresse %1 leitet zu oft weiter.");
    case WebFetchErrorCode::TooLarge:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages", "Die Datei unter %1 ist größer als %2 MB und wird nicht gelesen.");
    case WebFetchErrorCode::Cancelled:
        return CASTREL_TRANSLATE_NOOP("TransferMessages", "Das Lesen wurde abgebrochen.");
    case WebFetchErrorCode::Failed:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Die Adresse %1 kann nicht gelesen werden: %2");
    }
    return "%1";
}

EWebFetchError::EWebFetchError(WebFetchErrorCode code, std::vector<std::string> args)
    : CoreError(ErrorDomain::WebFetch, static_cast<int>(code), WebFetchErrorTemplate(code),
                std::move(args))
{}

WebFetchResult FetchWebAddress(const std::string &address, const WebFetchOptions &options)
{
    if (!IsWebAddress(address) || hostOf(address).empty())
        throw EWebFetchError(WebFetchErrorCode::InvalidAddress, {address});
    Transfer transfer;
    transfer.options = &options;
    transfer.limit = options.maxBytes;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const Easy easy = prepare(address, options, transfer, errorBuffer);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPGET, 1L);
    const CURLcode result = curl_easy_perform(easy.get());
    if (result != CURLE_OK)
        raise(result, address, transfer, errorBuffer);
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    WebFetchResult fetched;
    const char *effective = nullptr;
    if (curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        fetched.finalAddress = effective;
    else
        fetched.finalAddress = address;
    if (status == 404 || status == 410)
        throw EWebFetchError(WebFetchErrorCode::NotFound,
                             {fetched.finalAddress, std::to_string(status)});
    if (status < 200 || status >= 300)
        throw EWebFetchError(WebFetchErrorCode::HttpStatus,
                             {fetched.finalAddress, std::to_string(status)});
    const char *type = nullptr;
    if (curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        fetched.contentType = type;
    fetched.body = std::move(transfer.body);
    return fetched;
}

long SendWebRequest(const std::string &address, const std::string &form,
                    const WebFetchOptions &options)
{
    if (!IsWebAddress(address) || hostOf(address).empty())
        throw EWebFetchError(WebFetchErrorCode::InvalidAddress, {address});
    Transfer transfer;
    transfer.options = &options;
    transfer.limit = kAnswerBytes;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const Easy easy = prepare(address, options, transfer, errorBuffer);
    // The answer's body is of no use: a long one is cut rather than failing the request.
    curl_easy_setopt(easy.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(0));
    if (form.empty()) {
        curl_easy_setopt(easy.get(), CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(form.size()));
        curl_easy_setopt(easy.get(), CURLOPT_COPYPOSTFIELDS, form.c_str());
    }
    const CURLcode result = curl_easy_perform(easy.get());
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK && !(result == CURLE_WRITE_ERROR && transfer.tooLarge && status > 0))
        raise(result, address, transfer, errorBuffer);
    return status;
}

std::string FormEncode(std::string_view text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool letterOrDigit =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (letterOrDigit || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

} // namespace castrel
