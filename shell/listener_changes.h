// The step before an upload to a server: the server's copy is read through the same profile
// and compared with the feed going up, and what changes for listeners is shown as the
// settings ask (a dialog, or a line in the status bar).
#pragma once

#include <QString>

class TfrmMain;
struct FtpProfile;

/// True to go on with the upload. False when the user cancelled, chose an entry to look at
/// (it is then selected), or the server could not be asked (the message was shown). A file
/// on the server that is no feed read whole is told in the status bar and replaced.
/// The document's feed must be stored and written as it goes up.
bool ConfirmListenerChanges(TfrmMain &main, FtpProfile &profile, const QString &remotePath);
