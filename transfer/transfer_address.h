// Where a server is, how to log in to it and which keys to trust.
#pragma once

#include <string>
#include <string_view>

namespace castrel {

/// FTP, FTP with explicit TLS (AUTH TLS on the ordinary port) and SFTP.
enum class TransferProtocol { Ftp, Ftps, Sftp };

/// 21 for FTP and FTPS, 22 for SFTP.
int DefaultPort(TransferProtocol protocol);
/// "ftp", "ftps", "sftp".
std::string ProtocolScheme(TransferProtocol protocol);

/// A server and the credentials and trust for one connection to it.
///
/// Remote paths are written with "/". On FTP they count from the folder the login lands in
/// (the top of the account on hosted servers), so a leading "/" changes nothing. On SFTP a
/// path that begins with "/" is absolute; any other counts from the home folder.
struct TransferServer
{
    TransferProtocol protocol = TransferProtocol::Ftp;
    std::string host;
    int port = 0; ///< 0: the protocol's default
    std::string user;
    /// The login password; with a key file, the key's passphrase. Never logged or shown.
    std::string password;
    std::string keyFile; ///< SFTP: private key; empty: log in by password
    bool passive = true; ///< FTP and FTPS: passive data connections
    std::string caFile;  ///< FTPS: trust the certificates of this file instead of the system's
    std::string knownHostsFile; ///< SFTP: OpenSSH known_hosts file; empty: none
    /// The fingerprint of a certificate or host key the user accepted for this server.
    std::string acceptedFingerprint;

    int EffectivePort() const { return port > 0 ? port : DefaultPort(protocol); }
    /// host or host:port, as messages name the server.
    std::string DisplayName() const;
};

/// A server and a path on it, read from an address such as sftp://user@host:2222/dir/file.
struct TransferUrl
{
    TransferServer server;
    std::string path;
};

/// Reads ftp://, ftps:// (explicit TLS) and sftp:// addresses. A password in the address is
/// refused (it would show in process lists and shell histories). Raises ETransferError.
TransferUrl ParseTransferUrl(std::string_view url);

/// The folder part of a remote path ("" for a bare name) and its last part.
std::string RemoteFolderOf(std::string_view path);
std::string RemoteNameOf(std::string_view path);
/// Joins a folder and a name with one "/".
std::string JoinRemotePath(std::string_view folder, std::string_view name);
/// A local path with a leading "~" (alone or before "/") standing for the home folder.
std::string ExpandHomeFolder(const std::string &path);

} // namespace castrel
