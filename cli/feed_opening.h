// How every command of castrel-feed opens a feed file and tells what the model does not
// hold of it: one wording for the whole tool.
#pragma once

#include "model/feed_parser.h"

#include <ostream>
#include <string>

namespace castrel_feed {

/// Tells on standard error what of the file the model does not carry as it stands: a
/// version that is saved as RSS 2.0, and where reading of a malformed file stopped.
void TellReading(const castrel::TParser &feed, const std::string &fileName);

/// One repair as a line of a list: where, what stood there, what was made of it, and why.
std::string RepairLine(const castrel::XmlRepair &repair);
/// What reading mended: a count and one line per repair (nothing when nothing was mended).
void PrintRepairs(std::ostream &out, const std::string &fileName, const castrel::TParser &feed);
/// The refusal of a command that would write a mended feed that nobody asked for.
std::string NothingWrittenRepaired(const castrel::TParser &feed);

/// The refusal of a command that would write what was read only in part.
inline constexpr const char *kNothingWrittenIncomplete =
    "Nichts geschrieben: Mit --partial wird das bis zum Fehler Gelesene geschrieben.";

} // namespace castrel_feed
