// The chapters of an episode in the Podcast Index JSON chapters format (version 1.2):
// reading, writing and checking a chapters file, and the chapter times as people type them.
#pragma once

#include "xmlio/core_error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace castrel {

/// Where a chapter is set ("location" of a chapter).
struct ChapterLocation
{
    std::string name;
    std::string geo; ///< a geo URI ("geo:52.52,13.40")
    std::optional<std::string> osm;
};

/// One chapter. Unset optional members are not written.
struct Chapter
{
    double startTime = 0; ///< seconds from the start of the media
    std::optional<std::string> title;
    std::optional<std::string> img; ///< address of the chapter's image
    std::optional<std::string> url; ///< address of a page about the chapter
    std::optional<bool> toc;        ///< false: not listed in the table of contents
    std::optional<double> endTime;
    std::optional<ChapterLocation> location;
    /// The chapter's object as it was read (JSON text), empty for a new chapter: members the
    /// model has no field for, the order of the members and the form of unchanged numbers
    /// are written back from it.
    std::string source;
};

/// A chapters file.
struct ChaptersDocument
{
    std::string version = "1.2.0";
    std::optional<std::string> author;
    std::optional<std::string> title;
    std::optional<std::string> podcastName;
    std::optional<std::string> description;
    std::optional<std::string> fileName;
    std::optional<bool> waypoints;
    std::vector<Chapter> chapters;
    /// The whole object as it was read, for the same purpose as Chapter::source.
    std::string source;
};

/// What was wrong with a chapters file or media file; the arguments are named beside.
enum class ChaptersErrorCode : std::uint8_t {
    JsonSyntax,      ///< {line, column}
    NotAnObject,     ///< {}
    NoVersion,       ///< {}
    NoChapterList,   ///< {}
    NotAChapter,     ///< {chapter number}
    NoStartTime,     ///< {chapter number}
    WrongType,       ///< {chapter number, member name}: a member of the wrong JSON type
    WrongTopType,    ///< {member name}
    InvalidText,     ///< {}: text that is not UTF-8
    MediaUnreadable, ///< {file name}
    NoMediaChapters, ///< {file name}
    TooDeep,         ///< {the deepest nesting read}
    NumberTooLarge,  ///< {}: a number beyond what a double holds ("1e400")
};

inline constexpr ChaptersErrorCode kLastChaptersErrorCode = ChaptersErrorCode::NumberTooLarge;

/// A chapters file or a media file that cannot be read. what() is the German text.
class EChaptersError : public CoreError
{
public:
    EChaptersError(ChaptersErrorCode code, std::vector<std::string> arguments);
    ChaptersErrorCode code() const { return static_cast<ChaptersErrorCode>(CoreError::code()); }
};

/// The German text of a code with "%1", "%2" for its arguments.
const char *ChaptersErrorTemplate(ChaptersErrorCode code);

/// Reads a chapters file's text. Raises EChaptersError.
ChaptersDocument ReadChaptersJson(std::string_view text);
/// The text of a chapters file, indented by two blanks, ending with a line end. What was read
/// and not changed is written as it was read. Raises EChaptersError on text that is not UTF-8.
std::string WriteChaptersJson(const ChaptersDocument &document);

/// A doubtful value in a chapters file that a reader may stumble over.
struct ChaptersFinding
{
    int chapter = -1;      ///< index of the chapter, -1 for the file as a whole
    const char *text = ""; ///< the German message with "%1" for the argument
    std::string argument;  ///< the chapter's number or the version
    std::string message;   ///< the text with the argument filled in
};
/// The rules of the format that reading does not enforce: times not negative and in order,
/// an end after its start, addresses of the web, locations with name and geo URI.
std::vector<ChaptersFinding> CheckChapters(const ChaptersDocument &document);

/// "HH:MM:SS" with the fraction of a second (".5", ".125") when there is one.
std::string FormatChapterTime(double seconds);
/// Seconds from "SS", "MM:SS" or "HH:MM:SS", each with an optional fraction after "." or
/// ","; nullopt for anything else.
std::optional<double> ParseChapterTime(std::string_view text);

} // namespace castrel
