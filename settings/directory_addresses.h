// The addresses of the podcast directories: where a changed feed is announced and where a
// new one is submitted. Kept in the settings store (group "Directories") so that a moved
// page needs no new program; a missing or empty value is the built-in one.
#pragma once

#include <QString>

struct DirectoryAddresses
{
    /// Podcast Index's notification address; "?url=" and the feed's address are added.
    QString PodcastIndexNotify;
    /// The submission pages opened from "Feed veröffentlichen".
    QString AppleSubmit;
    QString SpotifySubmit;
    QString PodcastIndexSubmit;
};

/// The built-in addresses.
DirectoryAddresses DefaultDirectoryAddresses();
/// The stored addresses, the built-in ones where none is stored.
DirectoryAddresses LoadDirectoryAddresses();
/// Stores the addresses; throws std::runtime_error with a message for the user.
void SaveDirectoryAddresses(const DirectoryAddresses &addresses);
