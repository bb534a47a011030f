/*
 * Moves files to and from an FTP, FTPS or SFTP server over one libcurl handle. Each step is a
 * Request that goes through perform, which checks the local files, has prepare set the options
 * afresh, runs the transfer and has fail turn an error code into an ETransferError. The callbacks
 * leave what they find in the Request and in Trust, where perform and fail read it. Uploads arrive
 * under a temporary name and are then renamed into place, with cancelling switched off for that
 * second part. The handle and these findings are shared, so a client runs one operation at a time.
 */
#include "transfer_client.h"

#include "xmlio/feed_error.h"
#include "xmlio/save_file.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <initializer_list>
#include <map>
#include <mutex>

namespace castrel {

namespace {

// Builds a text from pieces (g++ 12 warns falsely about chains of "x" + string + "y").
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

// Listings are small; a server that sends more than this is not answering a listing.
constexpr std::uint64_t kMaxListingBytes = 32u << 20;

CURL *handleOf(void *curl)
{
    return static_cast<CURL *>(curl);
}

void initialiseCurl()
{
    // curl_global_init has to come before the first handle and may not run in several threads at
    // once on every libcurl build, so the first client does it for the whole process.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool hasControl(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

[[noreturn]] void invalid(const std::string &what)
{
    throw ETransferError(TransferErrorCode::InvalidAddress, {what});
}

// FTP commands are lines of text and the names go into RNFR, RNTO and DELE as they are: a line
// break in a name would end the command and begin another.
void checkPath(const std::string &path)
{
    if (hasControl(path))
        invalid("Steuerzeichen im Pfad \"" + path + "\"");
}

// The name must be a single path part, because the temporary and backup names are built around it.
// A target such as "media/" has an empty last part and is refused here.
void checkName(const std::string &name)
{
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        hasControl(name))
        invalid(joined({"\"", name, "\" ist kein Dateiname"}));
}

bool readable(const std::string &fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return in.good();
}

// Works byte by byte, so "ü" in UTF-8 becomes "%C3%BC", and a "%" in a name becomes "%25" instead
// of starting an escape. The "/" stays, so that whole folder paths can be encoded in one go.
std::string percentEncoded(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(hex[byte >> 4]);
            encoded.push_back(hex[byte & 15]);
        }
    }
    return encoded;
}

// Gives pairs of upper-case digits with colons, such as "0A:FF". The accepted fingerprint is
// compared with this as text and must therefore have the same form.
std::string hexFingerprint(const unsigned char *digest, unsigned int length)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        if (i > 0)
            text.push_back(':');
        text.push_back(hex[digest[i] >> 4]);
        text.push_back(hex[digest[i] & 15]);
    }
    return text;
}

// As OpenSSH shows host keys: "SHA256:" and the unpadded Base64 of the key's digest.
std::string sshFingerprint(const unsigned char *key, std::size_t length)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    EVP_Digest(key, length, digest, &digestLength, EVP_sha256(), nullptr);
    // The 32 bytes of a SHA-256 digest need 4 * 11 = 44 characters, and EVP_EncodeBlock adds a
    // zero byte, so the buffer has 45. Without the one "=" of padding, 43 characters remain.
    std::string base64(4 * ((digestLength + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(base64.data()), digest,
                                        static_cast<int>(digestLength));
    base64.resize(static_cast<std::size_t>(std::max(written, 0)));
    while (!base64.empty() && base64.back() == '=')
        base64.pop_back();
    return "SHA256:" + base64;
}

std::string sshKeyType(curl_khtype type)
{
    switch (type) {
    case CURLKHTYPE_RSA1:
    case CURLKHTYPE_RSA:
        return "RSA";
    case CURLKHTYPE_DSS:
        return "DSA";
    case CURLKHTYPE_ECDSA:
        return "ECDSA";
    case CURLKHTYPE_ED25519:
        return "ED25519";
    default:
        return "SSH";
    }
}

// Groups OpenSSL's verify errors into the reasons a message can give. Codes not listed become
// Other and not None, since fail takes None to mean that the certificate was not the problem.
CertificateProblem problemOf(int verifyError)
{
    switch (verifyError) {
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        return CertificateProblem::SelfSigned;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return CertificateProblem::UnknownIssuer;
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return CertificateProblem::Expired;
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return CertificateProblem::NotYetValid;
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return CertificateProblem::WrongHost;
    default:
        return CertificateProblem::Other;
    }
}

} // namespace

// What the certificate and host key checks of the last request found.
struct TransferClient::Trust
{
    std::string host;
    std::string accepted;
    std::string seenFingerprint;
    std::string keyType;
    CertificateProblem certificate = CertificateProblem::None;
    // Unknown means that neither the known-hosts file nor an accepted fingerprint says anything
    // about the key; Changed means that one of them says something else.
    enum class HostKey { Fine, Unknown, Changed } hostKey = HostKey::Fine;

    // Clears the findings but keeps host and accepted, which the constructor fills once. Old
    // findings would be fatal for later messages: fail looks at them before the error code and
    // would report an earlier refusal again.
    void reset()
    {
        seenFingerprint.clear();
        keyType.clear();
        certificate = CertificateProblem::None;
        hostKey = HostKey::Fine;
    }
};

// Where an upload's bytes come from.
struct TransferClient::UploadSource
{
    // Fills the buffer with at most size bytes and returns how many it wrote; 0 means the end. It
    // may throw, as readCallback catches and keeps the exception.
    std::function<std::size_t(char *buffer, std::size_t size)> read;
    std::uint64_t size = 0;
};

// One request to the server and what it needs while it runs.
struct TransferClient::Request
{
    enum class Subject { Folder, File };

    std::string url;
    Subject subject = Subject::File;
    std::string named; // the folder or file messages name
    // No content is transferred: set for existence tests, renames and removals, which also report
    // no progress.
    bool nobody = false;
    // Commands libcurl runs before the transfer; postQuote holds those that run after it. Both
    // lists belong to the request and have to live until the transfer is over.
    struct curl_slist *quote = nullptr;
    struct curl_slist *postQuote = nullptr;
    UploadSource *source = nullptr;
    const TransferSink *sink = nullptr;
    // The most bytes a download may bring; 0 sets no limit.
    std::uint64_t maxBytes = 0;
    std::uint64_t received = 0;
    bool tooLarge = false;
    // An exception thrown inside a callback must not travel through libcurl's C code. It is parked
    // here, and perform raises it again once libcurl has returned.
    std::exception_ptr raised;
    // Set from the client for the time the request runs.
    const std::atomic<bool> *cancelled = nullptr;
    bool ignoreCancel = false;
    const TransferProgress *progress = nullptr;

    Request() = default;
    // A copy would free the same two command lists a second time.
    Request(const Request &) = delete;
    Request &operator=(const Request &) = delete;
    ~Request()
    {
        curl_slist_free_all(quote);
        curl_slist_free_all(postQuote);
    }
    // curl_slist_append copies the text, so a temporary string may be passed.
    void addQuote(const std::string &command) { quote = curl_slist_append(quote, command.c_str()); }
    void addPostQuote(const std::string &command)
    {
        postQuote = curl_slist_append(postQuote, command.c_str());
    }
};

namespace {

using Request = TransferClient::Request;

std::size_t writeCallback(char *data, std::size_t size, std::size_t count, void *userdata)
{
    auto *request = static_cast<Request *>(userdata);
    const std::size_t bytes = size * count;
    // Counted before the piece is handed on, so the sink gets no more than maxBytes. With a limit
    // of 100 and two pieces of 60, the first is delivered and the second, at 120, stops the
    // transfer.
    request->received += bytes;
    if (request->maxBytes > 0 && request->received > request->maxBytes) {
        request->tooLarge = true;
        // A return value other than the number of bytes offered makes libcurl give up with a write
        // error; tooLarge and raised tell later which of the two reasons it was.
        return 0;
    }
    try {
        if (request->sink)
            (*request->sink)(std::string_view(data, bytes));
    } catch (...) {
        request->raised = std::current_exception();
        return 0;
    }
    return bytes;
}

// Without a write function of its own, libcurl would print what it receives to the standard
// output.
std::size_t discardCallback(char *, std::size_t size, std::size_t count, void *)
{
    return size * count;
}

std::size_t readCallback(char *buffer, std::size_t size, std::size_t count, void *userdata)
{
    auto *request = static_cast<Request *>(userdata);
    try {
        return request->source->read(buffer, size * count);
    } catch (...) {
        // The abort comes back as the same code as a cancelled transfer. The kept exception is
        // what tells the two apart, and perform looks at it first.
        request->raised = std::current_exception();
        return CURL_READFUNC_ABORT;
    }
}

// Replaces OpenSSL's chain check: the chain and the server's name are checked as usual;
// a certificate that fails is still taken when it is the very one the user accepted.
int verifyCertificate(X509_STORE_CTX *store, void *arg)
{
    auto *trust = static_cast<TransferClient::Trust *>(arg);
    X509 *leaf = X509_STORE_CTX_get0_cert(store);
    std::string fingerprint;
    if (leaf) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (X509_digest(leaf, EVP_sha256(), digest, &length) == 1)
            fingerprint = hexFingerprint(digest, length);
    }
    // OpenSSL expects an IPv6 address without the brackets an address text needs: "[::1]" is
    // checked as "::1".
    std::string host = trust->host;
    if (host.size() > 2 && host.front() == '[')
        host = host.substr(1, host.size() - 2);
    X509_VERIFY_PARAM *param = X509_STORE_CTX_get0_param(store);
    // The first call fails for anything that is not an IP address, and the text is then set as a
    // host name. Either has to happen before X509_verify_cert, which checks the name along with
    // the chain.
    if (X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) != 1)
        X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
    if (X509_verify_cert(store) == 1)
        return 1;
    // Reached only when the regular check has failed. The test for an empty fingerprint matters:
    // without a digest it would equal an accepted value that is empty because nothing was
    // accepted.
    if (!fingerprint.empty() && fingerprint == trust->accepted) {
        // The error left by the failed check would otherwise remain as the verify result of the
        // connection.
        X509_STORE_CTX_set_error(store, X509_V_OK);
        return 1;
    }
    trust->seenFingerprint = fingerprint;
    trust->certificate = problemOf(X509_STORE_CTX_get_error(store));
    return 0;
}

// Called by libcurl while it sets up a TLS context. The Trust given as CURLOPT_SSL_CTX_DATA is
// passed on and reaches verifyCertificate as its last argument.
CURLcode sslContextCallback(CURL *, void *context, void *trust)
{
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX *>(context), verifyCertificate, trust);
    return CURLE_OK;
}

int hostKeyCallback(CURL *, const struct curl_khkey *, const struct curl_khkey *found,
                    enum curl_khmatch match, void *arg)
{
    using HostKey = TransferClient::Trust::HostKey;
    auto *trust = static_cast<TransferClient::Trust *>(arg);
    // A key that the known-hosts file confirms needs no fingerprint, so accepted is not consulted.
    if (match == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    std::string raw;
    // libcurl gives the key either as raw bytes with a length or, with length 0, as
    // zero-terminated Base64 text. The fingerprint is taken from the raw bytes, so the text is
    // decoded first.
    if (found->len > 0) {
        raw.assign(found->key, found->len);
    } else {
        const std::size_t textLength = std::strlen(found->key);
        // Base64 text decodes to three quarters of its length, so a buffer as long as the text is
        // large enough; it is cut to the decoded size below.
        raw.resize(textLength);
        const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char *>(raw.data()),
                                            reinterpret_cast<const unsigned char *>(found->key),
                                            static_cast<int>(textLength));
        raw.resize(static_cast<std::size_t>(std::max(decoded, 0)));
        // EVP_DecodeBlock keeps the zero bytes that stand for the padding.
        for (std::size_t i = textLength; i > 0 && found->key[i - 1] == '='; --i)
            raw.pop_back();
    }
    trust->seenFingerprint =
        sshFingerprint(reinterpret_cast<const unsigned char *>(raw.data()), raw.size());
    trust->keyType = sshKeyType(found->keytype);
    // An accepted fingerprint helps only when the known-hosts file has no entry for the server. If
    // the file names a different key, the connection is refused even when the fingerprint matches.
    if (match == CURLKHMATCH_MISSING && !trust->accepted.empty() &&
        trust->accepted == trust->seenFingerprint)
        return CURLKHSTAT_FINE;
    // A key other than the one known, in the known-hosts file or kept with the server.
    trust->hostKey = match == CURLKHMATCH_MISSING && trust->accepted.empty() ? HostKey::Unknown
                                                                             : HostKey::Changed;
    return CURLKHSTAT_REJECT;
}

int progressCallback(void *userdata, curl_off_t downloadTotal, curl_off_t downloaded,
                     curl_off_t uploadTotal, curl_off_t uploaded)
{
    auto *request = static_cast<Request *>(userdata);
    // A value other than 0 makes libcurl abort, which fail reports as Cancelled. The flag can be
    // set while the transfer runs and is read anew at each call.
    if (*request->cancelled && !request->ignoreCancel)
        return 1;
    const curl_off_t done = request->source ? uploaded : downloaded;
    const curl_off_t total = request->source ? uploadTotal : downloadTotal;
    // The total is passed on as 0 while it is not known. Requests without content stay silent, so
    // the renames and removals around an upload do not disturb its progress.
    if (*request->progress && !request->nobody && done >= 0)
        (*request->progress)(static_cast<std::uint64_t>(done),
                             static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0)));
    return 0;
}

} // namespace

namespace {

// A local file read as an upload's bytes.
struct LocalFileSource
{
    std::string name;
    std::ifstream in;
    TransferClient::UploadSource source;

    explicit LocalFileSource(const std::string &fileName) : name(fileName)
    {
        in.open(fileName, std::ios::binary);
        if (!in)
            throw EFeedError(FeedErrorCode::FileOpen, {fileName, std::strerror(errno)});
        // The size is found by going to the end and back. libcurl is told this number before the
        // first byte is read.
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        in.seekg(0, std::ios::beg);
        source.size = size > 0 ? static_cast<std::uint64_t>(size) : 0;
        // The function holds a pointer to this object, so the object must stay where it is until
        // the upload is over; the deleted copy operations see to that.
        source.read = [this](char *buffer, std::size_t count) {
            in.read(buffer, static_cast<std::streamsize>(count));
            // A short read at the end of the file sets eof and fail but not bad, and is no error.
            // Read in pieces of 16384, a file of 20000 bytes gives 16384, 3616 and then 0.
            if (in.bad())
                throw EFeedError(FeedErrorCode::FileRead, {name, std::strerror(errno)});
            return static_cast<std::size_t>(in.gcount());
        };
    }
    LocalFileSource(const LocalFileSource &) = delete;
    LocalFileSource &operator=(const LocalFileSource &) = delete;
};

} // namespace

TransferClient::TransferClient(TransferServer server, TransferTimeouts timeouts)
    : m_server(std::move(server)), m_timeouts(timeouts), m_trust(std::make_unique<Trust>())
{
    initialiseCurl();
    // Done once here, so that checkFiles and prepare work with the same expanded paths; libcurl
    // would take a "~" literally.
    for (std::string *file : {&m_server.keyFile, &m_server.knownHostsFile, &m_server.caFile})
        *file = ExpandHomeFolder(*file);
    m_trust->host = m_server.host;
    m_trust->accepted = m_server.acceptedFingerprint;
    m_curl = curl_easy_init();
}

TransferClient::~TransferClient()
{
    curl_easy_cleanup(handleOf(m_curl));
}

// "feed.xml" is sent as ".feed.xml.castrel-part" in the target's own folder, so putting it in
// place is a rename within one folder. The name is fixed, so a later upload of the same file meets
// any part left behind under it.
std::string TransferClient::TemporaryName(const std::string &name)
{
    return joined({".", name, ".castrel-part"});
}

std::string TransferClient::BackupName(const std::string &name)
{
    return joined({".", name, ".castrel-old"});
}

std::string TransferClient::folderUrl(const std::string &folder) const
{
    std::string url = m_server.protocol == TransferProtocol::Sftp ? "sftp://" : "ftp://";
    // An IPv6 address without brackets gets them here, as its colons would run into the port:
    // "::1" becomes "[::1]:21".
    const bool bare = m_server.host.find(':') != std::string::npos && m_server.host.front() != '[';
    url += bare ? joined({"[", m_server.host, "]"}) : m_server.host;
    url.push_back(':');
    url.append(std::to_string(m_server.EffectivePort()));
    std::string path;
    if (m_server.protocol == TransferProtocol::Sftp) {
        // On SFTP "media" becomes "/~/media", under the home folder, while "/srv/media" stays
        // absolute. An empty folder gives "/~/", the home folder itself.
        path = folder.empty() || folder.front() != '/' ? joined({"/~/", folder}) : folder;
    } else {
        const std::size_t first = folder.find_first_not_of('/');
        path = joined({"/", first == std::string::npos ? std::string_view()
                                                       : std::string_view(folder).substr(first)});
    }
    // The final "/" tells libcurl that the address is a folder: it lists it, or changes into it
    // when no content is wanted, instead of fetching a file of that name.
    if (path.back() != '/')
        path.push_back('/');
    return url + percentEncoded(path);
}

// "media/a b.mp3" gives the address of "media" followed by "a%20b.mp3". The name is encoded on its
// own because folderUrl has already encoded the rest.
std::string TransferClient::fileUrl(const std::string &path) const
{
    std::string url = folderUrl(RemoteFolderOf(path));
    return url + percentEncoded(RemoteNameOf(path));
}

// A path as SFTP commands take it, in quotes: absolute, or under the home folder.
std::string TransferClient::quotedPath(const std::string &folder, const std::string &name) const
{
    std::string path = JoinRemotePath(folder, name);
    // The same rule as in folderUrl, so that commands and transfers mean the same file. The name
    // must not be empty, as front needs a character to look at.
    if (path.front() != '/')
        path = joined({"/~/", path});
    std::string quoted = "\"";
    for (char c : path) {
        // libcurl ends the argument at a plain quote and takes a backslash as an escape, so both
        // get a backslash in front.
        if (c == '"' || c == '\\')
            quoted.push_back('\\');
        quoted.push_back(c);
    }
    return quoted + "\"";
}

void TransferClient::prepare(Request &request)
{
    CURL *curl = handleOf(m_curl);
    // Resetting drops the options of the request before, such as its commands and upload mode, but
    // keeps open connections. SFTP and plain FTP can thus go on with the same login.
    curl_easy_reset(curl);
    request.cancelled = &m_cancelled;
    request.ignoreCancel = m_ignoreCancel;
    request.progress = &m_progress;
    m_trust->reset();

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,sftp");
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, m_timeouts.connectSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, m_timeouts.responseSeconds);
    // Together with the next option this ends a transfer that stays below one byte per second for
    // stallSeconds. No limit is set on the whole duration, so a large file may take as long as it
    // needs while bytes flow.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, m_timeouts.stallSeconds);
    // libcurl calls the progress function only with this switched off, and cancelling a running
    // transfer depends on that call.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressCallback);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request);

    // Without a user name libcurl logs in to FTP anonymously; for SFTP checkFiles has already
    // refused it.
    if (!m_server.user.empty())
        curl_easy_setopt(curl, CURLOPT_USERNAME, m_server.user.c_str());

    if (m_server.protocol == TransferProtocol::Sftp) {
        // Without a known-hosts file libcurl would take any host key; an empty one makes
        // every key pass the check below.
        const std::string knownHosts =
            m_server.knownHostsFile.empty() ? std::string("/dev/null") : m_server.knownHostsFile;
        curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.c_str());
        curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, hostKeyCallback);
        curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, m_trust.get());
        // The key file decides the way to log in: without one the password methods are offered,
        // with one only the public key, and the password then serves as the key's passphrase.
        if (m_server.keyFile.empty()) {
            curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES,
                             static_cast<long>(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            curl_easy_setopt(curl, CURLOPT_PASSWORD, m_server.password.c_str());
        } else {
            curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES,
                             static_cast<long>(CURLSSH_AUTH_PUBLICKEY));
            curl_easy_setopt(curl, CURLOPT_SSH_PRIVATE_KEYFILE, m_server.keyFile.c_str());
            if (!m_server.password.empty())
                curl_easy_setopt(curl, CURLOPT_KEYPASSWD, m_server.password.c_str());
        }
    } else {
        if (!m_server.user.empty())
            curl_easy_setopt(curl, CURLOPT_PASSWORD, m_server.password.c_str());
        if (!m_server.passive) {
            // Active mode: "-" lets libcurl choose the local address the server connects back to.
            // The wait for that connection is set in milliseconds, hence the factor 1000.
            curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
            curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, m_timeouts.responseSeconds * 1000);
        }
        if (m_server.protocol == TransferProtocol::Ftps) {
            // Demands TLS for the login and for the data. A server that does not offer it ends the
            // request, which fail reports as TlsUnavailable, instead of going on unencrypted.
            curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
            // Servers that insist on the data connection resuming the login's TLS session
            // (vsftpd's default) refuse the second transfer of a connection kept open: it
            // offers the first data connection's session instead. A connection per request
            // keeps them working.
            curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
            // This has to stay on: without it OpenSSL would continue the handshake whatever
            // verifyCertificate returns.
            curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
            // The name is checked together with the chain in verifyCertificate, so that an
            // accepted certificate counts whatever name it carries.
            curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
            if (!m_server.caFile.empty())
                curl_easy_setopt(curl, CURLOPT_CAINFO, m_server.caFile.c_str());
            curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, m_trust.get());
            // A libcurl built with another TLS library does not accept this option. Going on would
            // leave the server's name unchecked, since libcurl's own name check is switched off
            // above.
            if (curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, sslContextCallback) != CURLE_OK)
                throw ETransferError(TransferErrorCode::Failed,
                                     {m_server.DisplayName(),
                                      "Die TLS-Bibliothek erlaubt keine Zertifikatsprüfung"});
        }
    }

    if (request.nobody)
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (request.quote)
        curl_easy_setopt(curl, CURLOPT_QUOTE, request.quote);
    if (request.postQuote)
        curl_easy_setopt(curl, CURLOPT_POSTQUOTE, request.postQuote);
    if (request.source) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, readCallback);
        curl_easy_setopt(curl, CURLOPT_READDATA, &request);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE,
                         static_cast<curl_off_t>(request.source->size));
    }
    if (request.sink || !request.source) {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION,
                         request.sink ? writeCallback : discardCallback);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request);
    }
    // Lets libcurl refuse a file as soon as the server tells its size. When the server does not,
    // the count in writeCallback enforces the limit.
    if (request.maxBytes > 0)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(request.maxBytes));
}

void TransferClient::perform(Request &request)
{
    // A client that was cancelled between two requests does not contact the server again, unless
    // the step has to be finished.
    if (m_cancelled && !m_ignoreCancel)
        throw ETransferError(TransferErrorCode::Cancelled, {});
    checkFiles();
    prepare(request);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handleOf(m_curl), CURLOPT_ERRORBUFFER, errorText);
    m_reachedTransfer = false;
    const CURLcode code = curl_easy_perform(handleOf(m_curl));
    // The text buffer ends with this function but the handle lives on, so the handle must let go
    // of it.
    curl_easy_setopt(handleOf(m_curl), CURLOPT_ERRORBUFFER, nullptr);
    m_lastCode = code;
    // This time is above 0 once the login and the commands before the transfer are done.
    // sendTemporary takes it as the sign that a part of the file may exist, and fail as the sign
    // that the server had begun to accept it.
    curl_off_t pretransfer = 0;
    curl_easy_getinfo(handleOf(m_curl), CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
    m_reachedTransfer = pretransfer > 0;
    if (code == CURLE_OK)
        return;
    // A callback's own exception says more than the code libcurl made of it, for example that a
    // local file could not be read.
    if (request.raised)
        std::rethrow_exception(request.raised);
    // libcurl does not fill the buffer for each error; its general text for the code then stands
    // in.
    m_lastError = errorText[0] ? errorText : curl_easy_strerror(code);
    fail(code, request);
}

// Always throws. The order matters: the trust findings come first, since libcurl's code for a
// refused key or certificate lacks the fingerprint, then the size limit, then the single codes,
// and Failed takes what is left.
void TransferClient::fail(int code, const Request &request)
{
    using Code = TransferErrorCode;
    const std::string server = m_server.DisplayName();
    const Trust &trust = *m_trust;
    if (trust.hostKey == Trust::HostKey::Unknown)
        throw ETransferError(Code::HostKeyUnknown, {server, trust.seenFingerprint, trust.keyType});
    if (trust.hostKey == Trust::HostKey::Changed)
        throw ETransferError(Code::HostKeyChanged, {server, trust.seenFingerprint, trust.keyType});
    if (trust.certificate != CertificateProblem::None)
        throw ETransferError(
            Code::CertificateUntrusted,
            {server, trust.seenFingerprint, CertificateProblemText(trust.certificate)},
            trust.certificate);
    if (request.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        throw ETransferError(Code::TooLarge,
                             {server, request.named, std::to_string(request.maxBytes)});

    long response = 0;
    curl_easy_getinfo(handleOf(m_curl), CURLINFO_RESPONSE_CODE, &response);
    const bool sftp = m_server.protocol == TransferProtocol::Sftp;
    const bool folder = request.subject == Request::Subject::Folder;
    // A missing folder is named itself; for a file the message names the folder it should lie in,
    // and an empty one is shown as "/".
    const std::string parent = folder ? request.named : RemoteFolderOf(request.named);

    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        throw ETransferError(Code::Cancelled, {});
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        throw ETransferError(Code::Unreachable, {server});
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        throw ETransferError(Code::TimedOut, {server});
    case CURLE_LOGIN_DENIED:
        throw ETransferError(Code::LoginRefused, {server, m_server.user});
    case CURLE_USE_SSL_FAILED:
        throw ETransferError(Code::TlsUnavailable, {server});
    case CURLE_REMOTE_DISK_FULL:
        throw ETransferError(Code::DiskFull, {server});
    case CURLE_REMOTE_ACCESS_DENIED:
        // FTP answers a folder it cannot change into with this; SFTP a missing permission.
        if (!sftp)
            throw ETransferError(Code::FolderMissing, {server, parent.empty() ? "/" : parent});
        throw ETransferError(Code::AccessDenied, {server, request.named});
    case CURLE_REMOTE_FILE_NOT_FOUND:
        // An upload does not need the file to exist, so "not found" can only concern its folder
        // here. For a download or an existence test it means the file.
        if (folder || request.source)
            throw ETransferError(Code::FolderMissing, {server, parent.empty() ? "/" : parent});
        throw ETransferError(Code::FileMissing, {server, request.named});
    case CURLE_UPLOAD_FAILED:
        if (response == 550 || response == 553)
            throw ETransferError(Code::AccessDenied, {server, request.named});
        break;
    default:
        break;
    }
    // FTP reply codes that servers give when they run out of space; SFTP has none, so it is left
    // out.
    if (request.source && !sftp && (response == 451 || response == 452 || response == 552))
        throw ETransferError(Code::DiskFull, {server});
    // SFTP (version 3, as OpenSSH serves it) has no word for a full disk, and an FTP server
    // that closes the data connection on a failed write is gone before it can send one: a
    // write ended by the server after the file was opened is reported as such, with its
    // most common cause.
    if (request.source && m_reachedTransfer &&
        (code == CURLE_SSH || code == CURLE_SEND_ERROR || code == CURLE_UPLOAD_FAILED ||
         code == CURLE_PARTIAL_FILE))
        throw ETransferError(Code::WriteAborted, {server, request.named, m_lastError});
    throw ETransferError(Code::Failed, {server, m_lastError});
}

// Files named for the login and the trust must be there: a missing known-hosts file would
// otherwise turn every host key into an unknown one, a missing key into a refused login.
void TransferClient::checkFiles() const
{
    for (const std::string *file :
         {&m_server.keyFile, &m_server.knownHostsFile, &m_server.caFile}) {
        if (!file->empty() && !readable(*file))
            throw ETransferError(TransferErrorCode::KeyFileUnreadable, {*file});
    }
    // Checked before connecting, so that neither a missing user nor a bad host costs a connection
    // attempt.
    if (m_server.protocol == TransferProtocol::Sftp && m_server.user.empty())
        invalid("SFTP braucht einen Benutzernamen");
    if (m_server.host.empty() || hasControl(m_server.host) || hasControl(m_server.user))
        invalid(joined({"\"", m_server.host, "\" ist kein Servername"}));
}

// A listing needs the connection, the trust check, the login and the folder, so a failure in one
// of them is raised from here; the entries are not used.
void TransferClient::TestConnection(const std::string &folder)
{
    List(folder);
}

// The text is collected whole and parsed only after the request has succeeded, so a listing that
// breaks off raises an error and is not returned as a shorter one.
std::vector<RemoteEntry> TransferClient::List(const std::string &folder)
{
    checkPath(folder);
    std::string text;
    const TransferSink sink = [&text](std::string_view bytes) { text.append(bytes); };
    Request request;
    request.url = folderUrl(folder);
    request.subject = Request::Subject::Folder;
    request.named = folder.empty() ? "/" : folder;
    request.sink = &sink;
    request.maxBytes = kMaxListingBytes;
    perform(request);
    return ParseRemoteListing(text, std::time(nullptr));
}

bool TransferClient::Exists(const std::string &path)
{
    checkPath(path);
    Request request;
    request.url = fileUrl(path);
    request.named = path;
    request.nobody = true;
    try {
        perform(request);
        return true;
    } catch (const ETransferError &e) {
        // Only a clear "not there" gives false. A lost connection or a refused login is raised, as
        // replace would otherwise take a file it could not see for a missing one.
        if (e.code() == TransferErrorCode::FileMissing)
            return false;
        throw;
    }
}

void TransferClient::Upload(std::string_view bytes, const std::string &path)
{
    UploadSource source;
    std::size_t offset = 0;
    source.size = bytes.size();
    source.read = [&](char *buffer, std::size_t size) {
        // The rest limits the last piece: 10 bytes with a buffer of 4 go out as 4, 4 and 2, and
        // the next call returns 0, the end.
        const std::size_t count = std::min(size, bytes.size() - offset);
        std::memcpy(buffer, bytes.data() + offset, count);
        offset += count;
        return count;
    };
    uploadFrom(source, path);
}

void TransferClient::UploadFile(const std::string &localFile, const std::string &path)
{
    // The file is opened before the first request, so a missing local file raises an error without
    // contacting the server.
    LocalFileSource file(localFile);
    uploadFrom(file.source, path);
}

void TransferClient::uploadFrom(UploadSource &source, const std::string &path)
{
    checkPath(path);
    const std::string folder = RemoteFolderOf(path);
    const std::string name = RemoteNameOf(path);
    checkName(name);
    const std::string temp = TemporaryName(name);
    try {
        sendTemporary(source, folder, temp, path);
        // The new content is complete on the server; from here on it is only put in place.
        m_ignoreCancel = true;
        replace(folder, temp, name);
        m_ignoreCancel = false;
    } catch (ETransferError &e) {
        // The flag must be cleared on each way out, or the next operation of this client could not
        // be cancelled.
        m_ignoreCancel = false;
        // replace has already attached an outcome when a rename was refused, possibly with the
        // place of the old file; that one is kept.
        if (e.serverFiles().empty())
            e.setServerFiles({{path, RemoteFileState::Unchanged, {}}});
        throw;
    } catch (...) {
        m_ignoreCancel = false;
        throw;
    }
}

// Sends the bytes under the temporary name; a part that arrived before a failure is removed.
void TransferClient::sendTemporary(UploadSource &source, const std::string &folder,
                                   const std::string &temp, const std::string &path)
{
    Request request;
    request.url = fileUrl(JoinRemotePath(folder, temp));
    // Messages name the target the caller asked for, not the temporary file.
    request.named = path;
    request.source = &source;
    // perform can throw before it resets this itself, for example when cancelled. A value left
    // from an earlier request would then cause a removal although nothing was sent.
    m_reachedTransfer = false;
    try {
        perform(request);
    } catch (...) {
        // No part can exist before the transfer began, and a removal would only repeat the failed
        // connection. removeQuietly lets nothing out, so the throw below still raises the first
        // error.
        if (m_reachedTransfer)
            removeQuietly(folder, temp);
        throw;
    }
}

// Gives the uploaded file the target's name. Servers that will not rename over an existing
// file (SFTP as OpenSSH serves it) get the old file moved aside first and put back when the
// new one cannot take its place. A folder of the name stays where it is.
void TransferClient::replace(const std::string &folder, const std::string &temp,
                             const std::string &name)
{
    const std::string path = JoinRemotePath(folder, name);
    // Removes the temporary file and builds the error, together with what has become of the
    // target. The callers below differ only in that outcome.
    const auto refused = [&](RemoteFileOutcome outcome) {
        removeQuietly(folder, temp);
        ETransferError error(TransferErrorCode::RenameRefused,
                             {m_server.DisplayName(), temp, name});
        error.setServerFiles({std::move(outcome)});
        return error;
    };
    // Enough when there is no old file or the server renames over it; the steps below are for a
    // refusal.
    if (rename(folder, temp, name))
        return;
    // Asked before anything is moved aside, as a folder could be renamed to the backup name just
    // like a file.
    if (isFolder(folder, name)) {
        removeQuietly(folder, temp);
        throw ETransferError(TransferErrorCode::TargetIsFolder, {m_server.DisplayName(), path});
    }
    // With no old file in the way the refusal has another cause, and moving something aside would
    // not help.
    if (!Exists(path))
        throw refused({path, RemoteFileState::Unchanged, {}});
    const std::string backup = BackupName(name);
    if (!rename(folder, name, backup))
        throw refused({path, RemoteFileState::Unchanged, {}});
    if (!rename(folder, temp, name)) {
        // The old file goes back under its name. If that fails too, the target is missing, and the
        // outcome carries the backup's path so that the old content can be found.
        if (renameQuietly(folder, backup, name))
            throw refused({path, RemoteFileState::Unchanged, {}});
        throw refused({path, RemoteFileState::Missing, JoinRemotePath(folder, backup)});
    }
    // Deleted only now, when the new file has its name; until then the backup is the only copy of
    // the old content.
    removeQuietly(folder, backup);
}

// Works in two halves. First the new files are sent under temporary names, where a failure or a
// cancel leaves the targets untouched; then each old file is moved aside and the new one renamed
// in, and a refusal undoes the renames already made. The backups stay until the last file is in
// place.
void TransferClient::UploadTogether(const std::vector<UploadItem> &items)
{
    // One file needs no undoing across files, so the simpler way does. An empty list runs through
    // below without a request.
    if (items.size() == 1) {
        UploadFile(items.front().localFile, items.front().remotePath);
        return;
    }
    // Where each file stands while the step runs, so that a failure can be undone.
    struct Step
    {
        std::string path, folder, name, temp, backup;
        bool existed = false; // the listing showed an old file
        bool sent = false;    // the temporary file may be on the server
        bool aside = false;   // the old file lies under the backup name
        bool inPlace = false; // the new file has the target's name
    };
    std::vector<Step> steps;
    // The paths are checked before the first request, so one bad name in the list stops the step
    // with nothing sent.
    for (const UploadItem &item : items) {
        checkPath(item.remotePath);
        Step step;
        step.path = item.remotePath;
        step.folder = RemoteFolderOf(item.remotePath);
        step.name = RemoteNameOf(item.remotePath);
        checkName(step.name);
        step.temp = TemporaryName(step.name);
        step.backup = BackupName(step.name);
        steps.push_back(std::move(step));
    }
    const auto unchanged = [&steps] {
        std::vector<RemoteFileOutcome> files;
        for (const Step &step : steps)
            files.push_back({step.path, RemoteFileState::Unchanged, {}});
        return files;
    };
    const auto removeSent = [&] {
        for (const Step &step : steps) {
            if (step.sent)
                removeQuietly(step.folder, step.temp);
        }
    };

    try {
        // A folder under a target's name is refused before anything moves.
        std::map<std::string, std::vector<RemoteEntry>> listings;
        for (Step &step : steps) {
            // Files in the same folder share one listing, so a feed and its archive side by side
            // cost one request and not two.
            auto listing = listings.find(step.folder);
            if (listing == listings.end())
                listing = listings.emplace(step.folder, List(step.folder)).first;
            for (const RemoteEntry &entry : listing->second) {
                if (entry.name != step.name)
                    continue;
                if (entry.isFolder)
                    throw ETransferError(TransferErrorCode::TargetIsFolder,
                                         {m_server.DisplayName(), step.path});
                // Remembered for the second half, where it decides whether a failed move aside is
                // an error.
                step.existed = true;
            }
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            LocalFileSource file(items[i].localFile);
            sendTemporary(file.source, steps[i].folder, steps[i].temp, steps[i].path);
            steps[i].sent = true;
        }
    } catch (ETransferError &e) {
        // Covers the files sent before the failure; the one that failed was tidied up by
        // sendTemporary.
        removeSent();
        e.setServerFiles(unchanged());
        throw;
    } catch (...) {
        removeSent();
        throw;
    }

    // All new content is complete on the server; from here on it is only put in place.
    m_ignoreCancel = true;
    try {
        for (Step &step : steps) {
            // Moving the old file aside works on every server; a rename over it would not
            // keep it for putting back.
            removeQuietly(step.folder, step.backup);
            // Tried even when the listing showed no such file, since a server may leave files such
            // as hidden ones out. A refusal then counts as "nothing there"; it is an error only
            // when the listing did show the file.
            step.aside = rename(step.folder, step.name, step.backup);
            if (step.existed && !step.aside)
                throw ETransferError(TransferErrorCode::RenameRefused,
                                     {m_server.DisplayName(), step.name, step.backup});
            if (!rename(step.folder, step.temp, step.name))
                throw ETransferError(TransferErrorCode::RenameRefused,
                                     {m_server.DisplayName(), step.temp, step.name});
            step.inPlace = true;
        }
    } catch (ETransferError &e) {
        // Put back in reverse order; each file is told as it ends up.
        std::vector<RemoteFileOutcome> files(steps.size());
        // With files A and B, where B's new file is refused: B gets its old file back first, then
        // A's new file returns to its temporary name and A's old file to its own. The temporary
        // files are deleted at the end of each round.
        for (std::size_t i = steps.size(); i-- > 0;) {
            Step &step = steps[i];
            RemoteFileOutcome &file = files[i];
            file.path = step.path;
            // When the new file can be moved away, the test is false and the next branch puts the
            // old one back. When it cannot, its name is still taken, so the old file stays under
            // the backup name and the outcome tells where.
            if (step.inPlace && !renameQuietly(step.folder, step.name, step.temp)) {
                file.state = RemoteFileState::New;
                if (step.aside)
                    file.aside = JoinRemotePath(step.folder, step.backup);
            } else if (step.aside && !renameQuietly(step.folder, step.backup, step.name)) {
                file.state = RemoteFileState::Missing;
                file.aside = JoinRemotePath(step.folder, step.backup);
            }
            removeQuietly(step.folder, step.temp);
        }
        // Not earlier: the renames that undo the step would otherwise stop at a pending cancel.
        m_ignoreCancel = false;
        e.setServerFiles(std::move(files));
        throw;
    }
    // Runs only after the last file has its name, because undoing needs the backup of each file
    // before it.
    for (const Step &step : steps) {
        if (step.aside)
            removeQuietly(step.folder, step.backup);
    }
    m_ignoreCancel = false;
}

bool TransferClient::isFolder(const std::string &folder, const std::string &name)
{
    try {
        for (const RemoteEntry &entry : List(folder)) {
            // A name missing from the listing gives false, like a folder that cannot be listed,
            // and replace then goes on with its other tests.
            if (entry.name == name)
                return entry.isFolder;
        }
    } catch (const ETransferError &) {
        // Not listable: the rename's own refusal is reported.
    }
    return false;
}

// Returns false only when the server refuses the rename, so that the caller can try another way.
bool TransferClient::rename(const std::string &folder, const std::string &from,
                            const std::string &to)
{
    Request request;
    request.url = folderUrl(folder);
    request.subject = Request::Subject::Folder;
    request.named = folder;
    request.nobody = true;
    if (m_server.protocol == TransferProtocol::Sftp) {
        // SFTP commands take full paths and run before the transfer, so they do not depend on the
        // folder in the address.
        request.addQuote("rename " + quotedPath(folder, from) + " " + quotedPath(folder, to));
    } else {
        // After the change into the folder, so that the names need no path.
        request.addPostQuote("RNFR " + from);
        request.addPostQuote("RNTO " + to);
    }
    try {
        perform(request);
    } catch (const ETransferError &e) {
        // A refused command arrives as a quote error. Other failures are raised, because after a
        // lost connection nobody knows whether the rename took place.
        if (e.code() == TransferErrorCode::Failed && m_lastCode == CURLE_QUOTE_ERROR)
            return false;
        throw;
    }
    return true;
}

// A rename while undoing: any failure, the connection's included, only means "not done".
bool TransferClient::renameQuietly(const std::string &folder, const std::string &from,
                                   const std::string &to)
{
    try {
        return rename(folder, from, to);
    } catch (const ETransferError &) {
        return false;
    }
}

void TransferClient::removeQuietly(const std::string &folder, const std::string &name)
{
    // Called while cancelling is already switched off and also while it is not, so the old value
    // is kept and put back. It has to be off here: after a cancel, perform would refuse the
    // request and the temporary file would stay.
    const bool ignored = m_ignoreCancel;
    m_ignoreCancel = true;
    try {
        Request request;
        request.url = folderUrl(folder);
        request.subject = Request::Subject::Folder;
        request.named = folder;
        request.nobody = true;
        if (m_server.protocol == TransferProtocol::Sftp)
            request.addQuote("rm " + quotedPath(folder, name));
        else
            request.addPostQuote("DELE " + name);
        perform(request);
    } catch (...) {
        // Only tidying up: the failure that led here is the one to report.
    }
    m_ignoreCancel = ignored;
}

void TransferClient::Download(const std::string &path, const TransferSink &sink,
                              std::uint64_t maxBytes)
{
    checkPath(path);
    // A path that ends in "/" would be the address of a folder, and the download would bring its
    // listing instead of a file.
    checkName(RemoteNameOf(path));
    Request request;
    request.url = fileUrl(path);
    request.named = path;
    // Pieces reach the sink as they arrive, so it may have received part of the file when an error
    // is raised.
    request.sink = &sink;
    request.maxBytes = maxBytes;
    perform(request);
}

std::string TransferClient::DownloadToString(const std::string &path, std::uint64_t maxBytes)
{
    std::string bytes;
    // On a failure the exception leaves before the return, so a caller gets the whole content or
    // none.
    Download(
        path, [&bytes](std::string_view piece) { bytes.append(piece); }, maxBytes);
    return bytes;
}

void TransferClient::DownloadFile(const std::string &path, const std::string &localFile,
                                  std::uint64_t maxBytes)
{
    // The pieces go straight to the writer's sink, so a large file is not held in memory here. An
    // error from Download leaves through WriteFileAtomically.
    WriteFileAtomically(localFile, [&](const FileSink &sink) {
        Download(
            path, [&sink](std::string_view bytes) { sink(bytes); }, maxBytes);
    });
}

} // namespace castrel
