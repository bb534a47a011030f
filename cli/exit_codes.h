// The exit statuses of castrel-feed, one table for every command (the README lists them).
#pragma once

namespace castrel_feed {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
/// The file is no RSS feed (Atom, RDF, another XML document).
inline constexpr int kExitUnknownType = 3;
/// diff and publish --preview: the feeds differ (the same status as a failure, as diff(1)
/// has it for "different").
inline constexpr int kExitDiffers = 1;
/// diff, publish --preview and --refuse-risky: a difference that moves, hides or
/// re-downloads episodes for listeners; publish --refuse-risky uploaded nothing.
inline constexpr int kExitRisky = 4;
/// The check found at least one error.
inline constexpr int kExitFindingsWithError = 5;
/// The file is not well-formed XML and was read only up to its error, or a mended file
/// was to be written without --repair.
inline constexpr int kExitIncomplete = 6;

} // namespace castrel_feed
