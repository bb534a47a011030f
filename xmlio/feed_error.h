// The errors of the feed core: a code with its arguments for the interface, which shows
// them in its own language, and the German text of the program for everyone else.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// What went wrong; the arguments each code carries are named beside it.
enum class FeedErrorCode : std::uint8_t {
    Other,          ///< a text of its own: {text}
    StreamLoad,     ///< a stream could not be read completely: {}
    InvalidInteger, ///< a skip hour that is not a number: {text}
    CDataEnd,       ///< "]]>" in a text written as a CDATA section: {}
    FileOpen,       ///< {file name, system reason}
    FileRead,       ///< {file name, system reason}
    FileSave,       ///< {file name, system reason}
    FileWrite,      ///< a write failed without a reason of the system: {file name}
};

/// Errors of the feed layer (unreadable stream, unwritable file, "]]>" in a CDATA text,
/// a skip hour that is not a number). what() is the text shown to the user.
class EFeedError : public std::runtime_error
{
public:
    EFeedError(FeedErrorCode code, std::vector<std::string> arguments);
    /// An error with a text of its own (code Other).
    explicit EFeedError(const std::string &text);

    FeedErrorCode Code() const { return m_code; }
    const std::vector<std::string> &Arguments() const { return m_arguments; }

private:
    FeedErrorCode m_code;
    std::vector<std::string> m_arguments;
};

/// The German text of a code with "%1", "%2" for its arguments.
const char *FeedErrorTemplate(FeedErrorCode code);
/// A message template with "%1" … "%9" replaced by its arguments, in one pass, so that an
/// argument holding "%2" stays as it is. Every error class of the core words itself with it.
std::string FillArguments(std::string_view text, const std::vector<std::string> &arguments);
/// The template with its arguments filled in.
std::string FeedErrorText(FeedErrorCode code, const std::vector<std::string> &arguments);

/// The text of a CDATA section may not hold "]]>".
extern const char *const kCDataEndError;

} // namespace castrel
