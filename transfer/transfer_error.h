// Failures of transfers to and from a server, with a cause the user can act on.
#pragma once

#include "xmlio/core_error.h"

#include <string>
#include <vector>

namespace castrel {

/// What went wrong in a transfer. The arguments of each code are listed beside it.
enum class TransferErrorCode {
    InvalidAddress,       ///< the faulty part of the address
    Unreachable,          ///< server
    LoginRefused,         ///< server, user
    FolderMissing,        ///< server, folder
    FileMissing,          ///< server, path
    AccessDenied,         ///< server, path
    DiskFull,             ///< server
    TimedOut,             ///< server
    RenameRefused,        ///< server, temporary name, target name
    Cancelled,            ///< (none)
    HostKeyUnknown,       ///< server, fingerprint, key type
    HostKeyChanged,       ///< server, fingerprint, key type
    CertificateUntrusted, ///< server, fingerprint, reason (German)
    TlsUnavailable,       ///< server
    KeyFileUnreadable,    ///< key file
    TooLarge,             ///< server, path, limit in bytes
    TargetIsFolder,       ///< server, path
    WriteAborted,         ///< server, path, the transfer library's own description
    Failed,               ///< server, the transfer library's own description
};
inline constexpr TransferErrorCode kLastTransferErrorCode = TransferErrorCode::Failed;

/// What a remote file holds after an upload that failed.
enum class RemoteFileState {
    Unchanged, ///< as before the upload (also: still absent)
    New,       ///< the new content, although the upload as a whole failed
    Missing,   ///< nothing under the name; the old content lies beside it (aside)
};

/// One file an upload was to replace, and what became of it.
struct RemoteFileOutcome
{
    std::string path;
    RemoteFileState state = RemoteFileState::Unchanged;
    /// Where the old content lies when it could not be put back; empty when it needs no word.
    std::string aside;
};

/// Why a server's certificate is not trusted.
enum class CertificateProblem {
    None,
    SelfSigned,
    UnknownIssuer,
    Expired,
    NotYetValid,
    WrongHost,
    Other
};

/// The German reason text of a certificate problem, as it appears in the message.
const char *CertificateProblemText(CertificateProblem problem);

/// A failed transfer. what() is the German message; the code and arguments let a window
/// show the same message in its own language. A failed upload also tells what each remote
/// file it touched now holds.
class ETransferError : public CoreError
{
public:
    ETransferError(TransferErrorCode code, std::vector<std::string> args,
                   CertificateProblem problem = CertificateProblem::None);

    TransferErrorCode code() const { return static_cast<TransferErrorCode>(CoreError::code()); }
    CertificateProblem certificateProblem() const { return m_problem; }
    /// The fingerprint of the key or certificate the user may be asked to accept; empty
    /// for every other failure.
    std::string fingerprint() const;

    /// The remote files an upload was to replace and what they hold now; empty for
    /// failures that change nothing on a server (downloads, listings).
    const std::vector<RemoteFileOutcome> &serverFiles() const { return m_serverFiles; }
    /// Sets the files and adds a line for each below the German message.
    void setServerFiles(std::vector<RemoteFileOutcome> files);

private:
    CertificateProblem m_problem;
    std::vector<RemoteFileOutcome> m_serverFiles;
};

/// The German text of a code with "%1", "%2" for its arguments. The certificate's reason
/// (argument 3 of CertificateUntrusted) is CertificateProblemText, itself a template of
/// the same context.
const char *TransferErrorTemplate(TransferErrorCode code);
/// The German message of a code with its arguments. Text of the transfer library stands on
/// a line of its own below the German sentence.
std::string TransferErrorText(TransferErrorCode code, const std::vector<std::string> &args);
/// The German sentence saying what one remote file holds after a failed upload, "%1" for
/// its path and "%2" for where the old content lies.
const char *RemoteFileOutcomeTemplate(const RemoteFileOutcome &file);
/// The sentence with the file's path and the place of the old content filled in.
std::string RemoteFileOutcomeText(const RemoteFileOutcome &file);

} // namespace castrel
