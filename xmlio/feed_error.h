// The errors of the feed core: a code with its arguments for the interface, which shows
// them in its own language, and the German text of the program for everyone else.
#pragma once

#include "xmlio/core_error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace castrel {

/// What went wrong; the arguments each code carries are named beside it.
enum class FeedErrorCode : std::uint8_t {
    Other,           ///< a text of its own: {text}
    StreamLoad,      ///< a stream could not be read completely: {}
    InvalidInteger,  ///< a skip hour that is not a number: {text}
    CDataEnd,        ///< "]]>" in a text written as a CDATA section: {}
    FileOpen,        ///< {file name, system reason}
    FileRead,        ///< {file name, system reason}
    FileSave,        ///< {file name, system reason}
    FileWrite,       ///< a write failed without a reason of the system: {file name}
    UnknownFeedType, ///< a feed to convert that is no RSS feed: {}
    UnknownEncoding, ///< the file declares an encoding that is not known: {encoding name}
};
inline constexpr FeedErrorCode kLastFeedErrorCode = FeedErrorCode::UnknownEncoding;

/// Errors of the feed layer (unreadable stream, unwritable file, "]]>" in a CDATA text,
/// a skip hour that is not a number). what() is the text shown to the user.
class EFeedError : public CoreError
{
public:
    EFeedError(FeedErrorCode code, std::vector<std::string> arguments);
    /// An error with a text of its own (code Other).
    explicit EFeedError(const std::string &text);

    FeedErrorCode code() const { return static_cast<FeedErrorCode>(CoreError::code()); }
};

/// The German text of a code with "%1", "%2" for its arguments.
const char *FeedErrorTemplate(FeedErrorCode code);

/// The text of a CDATA section may not hold "]]>".
extern const char *const kCDataEndError;

} // namespace castrel
