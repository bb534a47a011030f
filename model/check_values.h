// The value rules of the feed check: what makes an address, an e-mail field, a language
// code, a duration or a media type acceptable to feed readers and podcast directories.
#pragma once

#include <string>
#include <string_view>

namespace castrel {

enum class UrlVerdict {
    Ok,          ///< an absolute http or https address
    Empty,       ///< nothing given
    Blank,       ///< blanks or control characters in it
    Relative,    ///< no scheme: a relative address or a bare host name
    OtherScheme, ///< absolute, but not a web address (ftp:, mailto:, file: ...)
};
/// Judges an address that readers fetch or open.
UrlVerdict JudgeUrl(std::string_view url);
/// The scheme of an absolute address ("ftp"), or empty.
std::string_view UrlScheme(std::string_view url);
/// The lower-case extension of the address's last path segment ("mp3"), or empty.
std::string UrlExtension(std::string_view url);

/// True when the text holds an e-mail address, alone or beside a name
/// ("redaktion@example.org (Redaktion)").
bool ContainsEmailAddress(std::string_view text);
/// True when the text is one e-mail address and nothing else.
bool IsEmailAddress(std::string_view text);

enum class LanguageVerdict {
    Ok,          ///< an ISO 639-1 code, optionally with a region ("de", "de-AT", "en-us")
    ThreeLetter, ///< a three-letter code: valid ISO 639-2 perhaps, but not what readers expect
    Invalid,
};
LanguageVerdict JudgeLanguage(std::string_view code);

/// Seconds ("3725"), MM:SS ("62:05" is not) or HH:MM:SS, as podcast apps read a duration.
bool IsPodcastDuration(std::string_view text);
/// A whole number of bytes: digits only.
bool IsByteCount(std::string_view text);
/// True for digits that make a number above zero ("1", "012"); no sign, no blanks.
bool IsPositiveInteger(std::string_view text);
/// "type/subtype" with optional parameters, of a registered top-level type.
bool IsMediaType(std::string_view text);
/// The media type without parameters, in lower case.
std::string BareMediaType(std::string_view text);
/// The media types that fit a file extension, separated by blanks, the usual one first;
/// empty for an extension the check does not know.
std::string_view MediaTypesForExtension(std::string_view extension);

/// True for a date in the form RFC 822 gives it and RSS asks for: an optional day name and
/// comma, day, English month abbreviation, a two- or four-digit year, HH:MM or HH:MM:SS and
/// a zone ("+0100", "GMT", "EST", "Z" ...), separated by blanks.
bool IsRfc822Date(std::string_view text);

/// Number of characters of a UTF-8 text (bytes that do not continue a character).
std::size_t Utf8Length(std::string_view text);

/// A character that XML cannot carry (the writer drops it) or a C1 control, which in a
/// feed nearly always is a character that went through the wrong code page.
struct ControlCharacter
{
    std::size_t position = std::string_view::npos;
    unsigned code = 0;
};
ControlCharacter FindControlCharacter(std::string_view text);

} // namespace castrel
