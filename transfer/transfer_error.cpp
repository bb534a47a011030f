/*
 * Turns transfer error codes, certificate problems and the state of remote files into German
 * message templates and fills in their arguments. An ETransferError hands its code, the matching
 * template and the arguments to CoreError when it is built. Once the state of the server's files
 * is known, setServerFiles builds the message again from the same code and arguments and adds one
 * entry per file. Templates and argument lists are tied together by position only, so a change to
 * one has to be matched in the other.
 */
#include "transfer_error.h"

#include "xmlio/feed_error.h"

namespace castrel {

// The meaning of a placeholder depends on the code: %1 is mostly the server, but the address for
// InvalidAddress and the key file for KeyFileUnreadable. Whoever raises an error must pass its
// arguments in the order used here.
const char *TransferErrorTemplate(TransferErrorCode code)
{
    // Without a default label, a compiler with switch warnings on can point out an enumerator that
    // has no text yet.
    switch (code) {
    case TransferErrorCode::InvalidAddress:
        return CASTREL_TRANSLATE_NOOP("TransferMessages", "Die Serveradresse ist ungültig: %1");
    case TransferErrorCode::Unreachable:
        return CASTREL_TRANSLATE_NOOP("TransferMessages", "Der Server %1 ist nicht erreichbar.");
    case TransferErrorCode::LoginRefused:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages",
            "Der Server %1 hat die Anmeldung als \"%2\" abgelehnt: Benutzername, Kennwort "
            "oder Schlüssel stimmen nicht.");
    case TransferErrorCode::FolderMissing:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Der Ordner \"%2\" existiert auf dem Server %1 nicht.");
    case TransferErrorCode::FileMissing:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Die Datei \"%2\" existiert auf dem Server %1 nicht.");
    case TransferErrorCode::AccessDenied:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Der Server %1 verweigert den Zugriff auf \"%2\".");
    case TransferErrorCode::DiskFull:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Auf dem Server %1 ist kein Speicherplatz mehr frei.");
    case TransferErrorCode::TimedOut:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Der Server %1 antwortet nicht (Zeitüberschreitung).");
    case TransferErrorCode::RenameRefused:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages", "Der Server %1 hat das Umbenennen von \"%2\" in \"%3\" abgelehnt.");
    case TransferErrorCode::Cancelled:
        return CASTREL_TRANSLATE_NOOP("TransferMessages", "Die Übertragung wurde abgebrochen.");
    // The fingerprint must stay %2 in this template and the next two, because fingerprint()
    // fetches it by position.
    case TransferErrorCode::HostKeyUnknown:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages",
            "Der Schlüssel des Servers %1 ist unbekannt (%3, Fingerabdruck %2).");
    case TransferErrorCode::HostKeyChanged:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages",
            "Der Schlüssel des Servers %1 hat sich geändert (jetzt %3, Fingerabdruck %2). "
            "Die Verbindung wurde abgelehnt: Jemand könnte sich als dieser Server ausgeben.");
    case TransferErrorCode::CertificateUntrusted:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages",
            "Das Zertifikat des Servers %1 ist nicht vertrauenswürdig: %3 (Fingerabdruck "
            "%2).");
    case TransferErrorCode::TlsUnavailable:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages", "Der Server %1 bietet keine verschlüsselte Verbindung (TLS) an.");
    case TransferErrorCode::KeyFileUnreadable:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Die Schlüsseldatei \"%1\" kann nicht gelesen werden.");
    // %3 is the limit that was exceeded, not the size of the file.
    case TransferErrorCode::TooLarge:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages", "Die Datei \"%2\" auf dem Server %1 ist größer als %3 Bytes.");
    case TransferErrorCode::TargetIsFolder:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages",
            "Auf dem Server %1 ist \"%2\" ein Ordner; eine Datei kann ihn nicht ersetzen.");
    case TransferErrorCode::WriteAborted:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages",
            "Der Server %1 hat das Schreiben von \"%2\" abgebrochen. Meist ist dort kein "
            "Speicherplatz mehr frei oder das Kontingent erschöpft.\nEinzelheiten: %3");
    // The details are %2 here but %3 for WriteAborted, where %2 is the path.
    case TransferErrorCode::Failed:
        return CASTREL_TRANSLATE_NOOP(
            "TransferMessages",
            "Die Übertragung mit dem Server %1 ist fehlgeschlagen.\nEinzelheiten: %2");
    }
    // Reached only by a value that matches no case, such as a number cast to the enum; the first
    // argument then becomes the whole message.
    return "%1";
}

// Gives a clause rather than a sentence: it starts in lower case to follow the colon before %3 in
// the CertificateUntrusted template.
const char *CertificateProblemText(CertificateProblem problem)
{
    switch (problem) {
    case CertificateProblem::SelfSigned:
        return CASTREL_TRANSLATE_NOOP("TransferMessages", "es ist selbst signiert");
    case CertificateProblem::UnknownIssuer:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "es ist von einer unbekannten Stelle ausgestellt");
    case CertificateProblem::Expired:
        return CASTREL_TRANSLATE_NOOP("TransferMessages", "es ist abgelaufen");
    case CertificateProblem::NotYetValid:
        return CASTREL_TRANSLATE_NOOP("TransferMessages", "es ist noch nicht gültig");
    case CertificateProblem::WrongHost:
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "es ist für einen anderen Servernamen ausgestellt");
    // Both share the general wording after the switch.
    case CertificateProblem::None:
    case CertificateProblem::Other:
        break;
    }
    return CASTREL_TRANSLATE_NOOP("TransferMessages", "es ist ungültig");
}

std::string TransferErrorText(TransferErrorCode code, const std::vector<std::string> &args)
{
    return FillArguments(TransferErrorTemplate(code), args);
}

// The state alone does not decide the text: New has a second wording for when the old file is
// still kept under another name. Missing always names that file, so its aside has to be filled.
const char *RemoteFileOutcomeTemplate(const RemoteFileOutcome &file)
{
    switch (file.state) {
    case RemoteFileState::Unchanged:
        return CASTREL_TRANSLATE_NOOP("TransferMessages", "Auf dem Server ist \"%1\" unverändert.");
    case RemoteFileState::New:
        if (file.aside.empty())
            return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                          "Auf dem Server ist \"%1\" schon die neue Fassung.");
        return CASTREL_TRANSLATE_NOOP("TransferMessages",
                                      "Auf dem Server ist \"%1\" schon die neue Fassung; die "
                                      "bisherige liegt daneben als \"%2\".");
    case RemoteFileState::Missing:
        break;
    }
    return CASTREL_TRANSLATE_NOOP(
        "TransferMessages",
        "Auf dem Server fehlt \"%1\"; die bisherige Fassung liegt daneben als \"%2\".");
}

// Both values are passed every time; a template without %2 leaves aside unused.
std::string RemoteFileOutcomeText(const RemoteFileOutcome &file)
{
    return FillArguments(RemoteFileOutcomeTemplate(file), {file.path, file.aside});
}

// The problem is stored but not worded here, so its text must already be among args to appear in
// the message.
ETransferError::ETransferError(TransferErrorCode code, std::vector<std::string> args,
                               CertificateProblem problem)
    : CoreError(ErrorDomain::Transfer, static_cast<int>(code), TransferErrorTemplate(code),
                std::move(args)),
      m_problem(problem)
{}

void ETransferError::setServerFiles(std::vector<RemoteFileOutcome> files)
{
    m_serverFiles = std::move(files);
    // Starting from the code and arguments, not from the current message, means a second call
    // replaces the earlier file entries instead of adding to them. A one-line error with two files
    // gives three lines.
    std::string message = TransferErrorText(code(), arguments());
    for (const RemoteFileOutcome &file : m_serverFiles) {
        message.push_back('\n');
        message.append(RemoteFileOutcomeText(file));
    }
    setMessage(std::move(message));
}

// Other codes yield an empty string because their second argument is something else, such as the
// user name for LoginRefused or a path for FileMissing.
std::string ETransferError::fingerprint() const
{
    switch (code()) {
    case TransferErrorCode::HostKeyUnknown:
    case TransferErrorCode::HostKeyChanged:
    case TransferErrorCode::CertificateUntrusted:
        return argument(1);
    default:
        return {};
    }
}

} // namespace castrel
