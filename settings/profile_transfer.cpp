/*
 * Runs a transfer for a profile and repeats it after the user has agreed to trust the server's key
 * or certificate. RunProfileTransfer inspects each failed outcome, lets AskToTrust put the
 * question, records the fingerprint in the caller's profile and starts the work again. Success,
 * cancelling, a refused question or any other failure ends the loop.
 */
#include "profile_transfer.h"

#include "base/message_box.h"

#include <QCoreApplication>

#include <exception>

using castrel::TransferErrorCode;

// Any code other than HostKeyUnknown gets the certificate wording, so callers must pass only the
// two kinds of failure that can be asked about.
bool AskToTrust(QWidget *parent, const FtpProfile &profile, const castrel::ETransferError &error)
{
    const QString server = QString::fromStdString(error.argument(0));
    const QString fingerprint = QString::fromStdString(error.fingerprint());
    QString text;
    if (error.code() == TransferErrorCode::HostKeyUnknown) {
        // All values go into one arg() call, so a "%1" inside a profile name is not taken for a
        // placeholder.
        text =
            QCoreApplication::translate(
                "ProfileTransfer",
                "Der Server %1 (Profil \"%2\") weist sich mit einem Schlüssel aus, den dieses "
                "Programm noch nicht kennt.\n\n%3-Schlüssel, Fingerabdruck:\n%4\n\n"
                "Vertrauen Sie ihm nur, wenn der Fingerabdruck mit dem übereinstimmt, den Ihr "
                "Anbieter nennt. Soll der Schlüssel für dieses Profil gemerkt werden?")
                .arg(server, profile.Name, QString::fromStdString(error.argument(2)), fingerprint);
    } else {
        text = QCoreApplication::translate(
                   "ProfileTransfer",
                   "Das Zertifikat des Servers %1 (Profil \"%2\") ist nicht vertrauenswürdig: "
                   "%3.\n\nFingerabdruck (SHA-256):\n%4\n\nVertrauen Sie ihm nur, wenn der "
                   "Fingerabdruck mit dem übereinstimmt, den Ihr Anbieter nennt. Soll das "
                   "Zertifikat für dieses Profil gemerkt werden?")
                   .arg(server, profile.Name, CertificateProblemMessage(error.certificateProblem()),
                        fingerprint);
    }
    // No is the default button, so a hasty Enter does not grant trust.
    return MessageBox::warning(parent, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

// The work may run several times and must tolerate a restart. The profile is changed in place, so
// the caller sees the accepted fingerprint even when storeTrust is false.
TransferOutcome RunProfileTransfer(QWidget *parent, FtpProfile &profile, const QString &label,
                                   const TransferJob::Work &work, bool storeTrust)
{
    for (;;) {
        TransferOutcome outcome = RunTransferWithProgress(parent, label, profile.Server(), work);
        if (outcome.ok || outcome.cancelled())
            return outcome;
        const bool askable =
            outcome.error && (outcome.error->code() == TransferErrorCode::HostKeyUnknown ||
                              outcome.error->code() == TransferErrorCode::CertificateUntrusted);
        // Asked once per key: the same fingerprint refused again is not asked about again.
        if (askable &&
            QString::fromStdString(outcome.error->fingerprint()) != profile.AcceptedFingerprint) {
            if (!AskToTrust(parent, profile, *outcome.error))
                return outcome;
            // Recording the fingerprint is what ends the questions: if A is accepted and refused
            // again, the comparison above fails and the error is shown; a different B is asked
            // about.
            profile.AcceptedFingerprint = QString::fromStdString(outcome.error->fingerprint());
            if (storeTrust) {
                // A failure to store is shown but does not stop the retry, since the profile in
                // memory already carries the fingerprint.
                try {
                    UpdateFtpProfile(profile);
                } catch (const std::exception &e) {
                    MessageBox::showError(parent, e);
                }
            }
            continue;
        }
        // A changed host key is not among the askable codes, so no answer given here can accept
        // it.
        if (outcome.error && outcome.error->code() == TransferErrorCode::HostKeyChanged)
            MessageBox::warning(parent, outcome.message, QMessageBox::Ok);
        else
            MessageBox::showError(parent, outcome.message);
        return outcome;
    }
}
