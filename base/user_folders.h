// Folders that belong to the user alone: the temporary folder of the previews and the
// logo download, and the folder of the single-instance lock. Other local users must
// neither read nor plant files there.
#pragma once

#include <QString>

/// Makes sure `path` is a folder only this user can enter: creates it with mode 0700, or
/// accepts the one there when it is a real folder (no link) owned by this user, whose
/// mode is then narrowed to 0700. False (with the reason in `error`) otherwise.
bool MakePrivateFolder(const QString &path, QString *error = nullptr);

/// The folder of the single-instance lock and of the socket through which a second start
/// hands its files over. It depends on the user alone, not on the environment (a start
/// through sudo or ssh may lack XDG_RUNTIME_DIR): the user's runtime folder under
/// /run/user when the system keeps one, else a private folder in /tmp named after the
/// user id. Empty when neither can be had safely.
QString InstanceFolder();
