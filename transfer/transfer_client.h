// Uploading to, downloading from and listing folders on FTP, FTPS and SFTP servers.
#pragma once

#include "remote_listing.h"
#include "transfer_address.h"
#include "transfer_error.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// How long a transfer waits for a server before it gives up with TimedOut.
struct TransferTimeouts
{
    long connectSeconds = 20;  ///< name lookup, connection, TLS or SSH handshake and login
    long responseSeconds = 30; ///< the answer to one command
    long stallSeconds = 60;    ///< no byte moved in either direction
};

/// A local file and the remote path it goes to.
struct UploadItem
{
    std::string localFile;
    std::string remotePath;
};

/// Told how many bytes moved of how many (total 0: not known).
using TransferProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;
/// Takes the next bytes of a download; may raise to end it.
using TransferSink = std::function<void(std::string_view bytes)>;

/// One connection's worth of transfers with one server, run on the calling thread.
///
/// Uploads go to a temporary name beside the target and take the target's name only when
/// complete, so that a failed or cancelled upload leaves the file on the server as it was.
/// Certificates and host keys are always checked: an unknown one ends the transfer with
/// its fingerprint (HostKeyUnknown, CertificateUntrusted) so that the caller can ask the
/// user and try again with TransferServer::acceptedFingerprint; a host key that differs
/// from the one known ends with HostKeyChanged and is never accepted here.
///
/// A failed upload's ETransferError tells what each remote file it touched now holds. A remote
/// name that is a folder is never replaced. A key, known-hosts or certificate file whose
/// path begins with "~/" is looked for in the home folder.
///
/// Every failure raises ETransferError; failures of local files raise EFeedError.
class TransferClient
{
public:
    explicit TransferClient(TransferServer server, TransferTimeouts timeouts = {});
    ~TransferClient();
    TransferClient(const TransferClient &) = delete;
    TransferClient &operator=(const TransferClient &) = delete;

    const TransferServer &Server() const { return m_server; }
    void SetProgressHandler(TransferProgress handler) { m_progress = std::move(handler); }
    /// Ends the running transfer (and every later one) with Cancelled; safe from any thread.
    void Cancel() { m_cancelled = true; }
    bool IsCancelled() const { return m_cancelled; }

    /// Logs in and reads the folder: the check behind "Verbindung testen".
    void TestConnection(const std::string &folder);
    /// The entries of a folder, in the server's order.
    std::vector<RemoteEntry> List(const std::string &folder);
    /// Whether a file of that path exists.
    bool Exists(const std::string &path);

    void Upload(std::string_view bytes, const std::string &path);
    void UploadFile(const std::string &localFile, const std::string &path);
    /// Uploads the files as one step (a feed and its archive): all go up under temporary
    /// names first, then all take their names. When any step fails, what was renamed is put
    /// back, so that the server keeps every old file.
    void UploadTogether(const std::vector<UploadItem> &items);

    /// Hands the file's bytes to the sink; more than maxBytes (0: no bound) ends with TooLarge.
    void Download(const std::string &path, const TransferSink &sink, std::uint64_t maxBytes);
    std::string DownloadToString(const std::string &path, std::uint64_t maxBytes);
    /// Replaces the local file only once the download is complete.
    void DownloadFile(const std::string &path, const std::string &localFile,
                      std::uint64_t maxBytes);

    /// The temporary name an upload to name uses until it is complete.
    static std::string TemporaryName(const std::string &name);
    /// The name an old file has while a new one takes its place.
    static std::string BackupName(const std::string &name);

    struct Request;
    struct Trust;
    struct UploadSource;

private:
    void uploadFrom(UploadSource &source, const std::string &path);
    void sendTemporary(UploadSource &source, const std::string &folder, const std::string &temp,
                       const std::string &path);
    void replace(const std::string &folder, const std::string &temp, const std::string &name);
    bool isFolder(const std::string &folder, const std::string &name);
    bool rename(const std::string &folder, const std::string &from, const std::string &to);
    bool renameQuietly(const std::string &folder, const std::string &from, const std::string &to);
    void removeQuietly(const std::string &folder, const std::string &name);
    void checkFiles() const;
    void perform(Request &request);
    void prepare(Request &request);
    [[noreturn]] void fail(int code, const Request &request);
    std::string folderUrl(const std::string &folder) const;
    std::string fileUrl(const std::string &path) const;
    std::string quotedPath(const std::string &folder, const std::string &name) const;

    TransferServer m_server;
    TransferTimeouts m_timeouts;
    TransferProgress m_progress;
    std::atomic<bool> m_cancelled{false};
    bool m_ignoreCancel = false;
    void *m_curl = nullptr;
    int m_lastCode = 0;
    bool m_reachedTransfer = false; // the last request got past login and commands
    std::string m_lastError;
    std::unique_ptr<Trust> m_trust;
};

} // namespace castrel
