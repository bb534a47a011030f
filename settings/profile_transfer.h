// Transfers with the server of a profile: progress, trust questions, messages.
#pragma once

#include "base/transfer_job.h"
#include "ftp_profiles.h"

class QWidget;

/// Runs work against the profile's server with a progress window. An unknown SFTP host key
/// or a certificate the system does not trust is shown with its fingerprint and asked about
/// once; a yes is kept with the profile (in the store too when storeTrust is set) and the
/// work runs again. A changed host key is refused with a warning. Failures other than a
/// cancel are shown in the standard error box.
TransferOutcome RunProfileTransfer(QWidget *parent, FtpProfile &profile, const QString &label,
                                   const TransferJob::Work &work, bool storeTrust = true);

/// Asks whether to trust the key or certificate the failure names; true on yes.
bool AskToTrust(QWidget *parent, const FtpProfile &profile, const castrel::ETransferError &error);
