// Protection of the stored proxy password: libsodium secretbox with a per-user key that
// lives in the desktop's Secret Service, or where none runs in a user-only key file.
#pragma once

#include <QString>

namespace PasswordProtection {

/// The stored form of a password: "sodium:" + base64(nonce + cipher text). Empty stays empty.
QString protect(const QString &plain);
/// The password of a stored form; a value that cannot be unprotected (a plain value of an
/// earlier version, another user's key) is answered unchanged.
QString unprotect(const QString &stored);

/// Where the key file goes when no Secret Service answers (beside the settings file).
QString keyFilePath();
/// Tests and machines without a session bus keep the key in the file only.
void setUseKeychain(bool use);

} // namespace PasswordProtection
