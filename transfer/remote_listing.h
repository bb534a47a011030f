// Reading the folder listings that FTP and SFTP servers send.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// One entry of a remote folder.
struct RemoteEntry
{
    std::string name;
    bool isFolder = false;
    std::uint64_t size = 0;
    /// Last change, seconds since 1970 as the server states it (usually UTC); absent
    /// when the listing gives none.
    std::optional<std::int64_t> modified;
};

/// Reads a listing in the form of "ls -l" (Unix servers, SFTP) or of Windows servers
/// ("12-31-23  10:15AM  <DIR>  name"). Lines of other forms, "." and ".." are skipped.
/// now decides the year of Unix dates that give only month and day.
std::vector<RemoteEntry> ParseRemoteListing(std::string_view text, std::time_t now);

} // namespace castrel
