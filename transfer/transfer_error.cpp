#include "transfer_error.h"

#include "xmlio/feed_error.h"

namespace castrel {

namespace {

const char *pattern(TransferErrorCode code)
{
    switch (code) {
    case TransferErrorCode::InvalidAddress:
        return "Die Serveradresse ist ungültig: %1";
    case TransferErrorCode::Unreachable:
        return "Der Server %1 ist nicht erreichbar.";
    case TransferErrorCode::LoginRefused:
        return "Der Server %1 hat die Anmeldung als \"%2\" abgelehnt: Benutzername, Kennwort "
               "oder Schlüssel stimmen nicht.";
    case TransferErrorCode::FolderMissing:
        return "Der Ordner \"%2\" existiert auf dem Server %1 nicht.";
    case TransferErrorCode::FileMissing:
        return "Die Datei \"%2\" existiert auf dem Server %1 nicht.";
    case TransferErrorCode::AccessDenied:
        return "Der Server %1 verweigert den Zugriff auf \"%2\".";
    case TransferErrorCode::DiskFull:
        return "Auf dem Server %1 ist kein Speicherplatz mehr frei.";
    case TransferErrorCode::TimedOut:
        return "Der Server %1 antwortet nicht (Zeitüberschreitung).";
    case TransferErrorCode::RenameRefused:
        return "Der Server %1 hat das Umbenennen von \"%2\" in \"%3\" abgelehnt.";
    case TransferErrorCode::Cancelled:
        return "Die Übertragung wurde abgebrochen.";
    case TransferErrorCode::HostKeyUnknown:
        return "Der Schlüssel des Servers %1 ist unbekannt (%3, Fingerabdruck %2).";
    case TransferErrorCode::HostKeyChanged:
        return "Der Schlüssel des Servers %1 hat sich geändert (jetzt %3, Fingerabdruck %2). "
               "Die Verbindung wurde abgelehnt: Jemand könnte sich als dieser Server ausgeben.";
    case TransferErrorCode::CertificateUntrusted:
        return "Das Zertifikat des Servers %1 ist nicht vertrauenswürdig: %3 (Fingerabdruck "
               "%2).";
    case TransferErrorCode::TlsUnavailable:
        return "Der Server %1 bietet keine verschlüsselte Verbindung (TLS) an.";
    case TransferErrorCode::KeyFileUnreadable:
        return "Die Schlüsseldatei \"%1\" kann nicht gelesen werden.";
    case TransferErrorCode::TooLarge:
        return "Die Datei \"%2\" auf dem Server %1 ist größer als %3 Bytes.";
    case TransferErrorCode::TargetIsFolder:
        return "Auf dem Server %1 ist \"%2\" ein Ordner; eine Datei kann ihn nicht ersetzen.";
    case TransferErrorCode::WriteAborted:
        return "Der Server %1 hat das Schreiben von \"%2\" abgebrochen. Meist ist dort kein "
               "Speicherplatz mehr frei oder das Kontingent erschöpft.\nEinzelheiten: %3";
    case TransferErrorCode::Failed:
        return "Die Übertragung mit dem Server %1 ist fehlgeschlagen.\nEinzelheiten: %2";
    }
    return "%1";
}

} // namespace

std::string CertificateProblemText(CertificateProblem problem)
{
    switch (problem) {
    case CertificateProblem::SelfSigned:
        return "es ist selbst signiert";
    case CertificateProblem::UnknownIssuer:
        return "es ist von einer unbekannten Stelle ausgestellt";
    case CertificateProblem::Expired:
        return "es ist abgelaufen";
    case CertificateProblem::NotYetValid:
        return "es ist noch nicht gültig";
    case CertificateProblem::WrongHost:
        return "es ist für einen anderen Servernamen ausgestellt";
    case CertificateProblem::None:
    case CertificateProblem::Other:
        break;
    }
    return "es ist ungültig";
}

std::string TransferErrorText(TransferErrorCode code, const std::vector<std::string> &args)
{
    return FillArguments(pattern(code), args);
}

std::string RemoteFileOutcomeText(const RemoteFileOutcome &file)
{
    switch (file.state) {
    case RemoteFileState::Unchanged:
        return FillArguments("Auf dem Server ist \"%1\" unverändert.", {file.path});
    case RemoteFileState::New:
        if (file.aside.empty())
            return FillArguments("Auf dem Server ist \"%1\" schon die neue Fassung.", {file.path});
        return FillArguments(
            "Auf dem Server ist \"%1\" schon die neue Fassung; die bisherige liegt "
            "daneben als \"%2\".",
            {file.path, file.aside});
    case RemoteFileState::Missing:
        break;
    }
    return FillArguments(
        "Auf dem Server fehlt \"%1\"; die bisherige Fassung liegt daneben als \"%2\".",
        {file.path, file.aside});
}

ETransferError::ETransferError(TransferErrorCode code, std::vector<std::string> args,
                               CertificateProblem problem)
    : std::runtime_error(TransferErrorText(code, args)), m_code(code), m_args(std::move(args)),
      m_problem(problem), m_message(TransferErrorText(m_code, m_args))
{}

void ETransferError::setServerFiles(std::vector<RemoteFileOutcome> files)
{
    m_serverFiles = std::move(files);
    m_message = TransferErrorText(m_code, m_args);
    for (const RemoteFileOutcome &file : m_serverFiles) {
        m_message.push_back('\n');
        m_message.append(RemoteFileOutcomeText(file));
    }
}

std::string ETransferError::arg(std::size_t index) const
{
    return index < m_args.size() ? m_args[index] : std::string();
}

std::string ETransferError::fingerprint() const
{
    switch (m_code) {
    case TransferErrorCode::HostKeyUnknown:
    case TransferErrorCode::HostKeyChanged:
    case TransferErrorCode::CertificateUntrusted:
        return arg(1);
    default:
        return {};
    }
}

} // namespace castrel
