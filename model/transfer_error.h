// Failures of transfers to and from a server, with a cause the user can act on.
#pragma once

#include <stdexcept>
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
    Failed,               ///< server, the transfer library's own description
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
std::string CertificateProblemText(CertificateProblem problem);

/// A failed transfer. what() is the German message; the code and arguments let a window
/// show the same message in its own language.
class ETransferError : public std::runtime_error
{
public:
    ETransferError(TransferErrorCode code, std::vector<std::string> args,
                   CertificateProblem problem = CertificateProblem::None);

    TransferErrorCode code() const { return m_code; }
    const std::vector<std::string> &args() const { return m_args; }
    /// The argument at index, or an empty text.
    std::string arg(std::size_t index) const;
    CertificateProblem certificateProblem() const { return m_problem; }
    /// The fingerprint of the key or certificate the user may be asked to accept; empty
    /// for every other failure.
    std::string fingerprint() const;

private:
    TransferErrorCode m_code;
    std::vector<std::string> m_args;
    CertificateProblem m_problem;
};

/// The German message of a code with its arguments.
std::string TransferErrorText(TransferErrorCode code, const std::vector<std::string> &args);

} // namespace castrel
