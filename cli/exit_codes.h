// The exit statuses of castrel-feed, one table for every command (the README lists them).
#pragma once

namespace castrel_feed {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
/// The file is no RSS feed (Atom, RDF, another XML document).
inline constexpr int kExitUnknownType = 3;
/// The check found at least one error.
inline constexpr int kExitFindingsWithError = 5;
/// The file is not well-formed XML and was read only up to its error, or a mended file
/// was to be written without --repair.
inline constexpr int kExitIncomplete = 6;

} // namespace castrel_feed
