// The value rules of the feed check: what makes an address, an e-mail field, a language
// code, a duration or a media type acceptable to feed readers and podcast directories.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace castrel {

/// The largest logo of a channel's "image" that RSS allows, in pixels.
inline constexpr int kMaxLogoWidth = 144;
inline constexpr int kMaxLogoHeight = 400;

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

// --- the Podcast Index namespace

/// One role of the Podcast Index person taxonomy with the group it belongs to, in lower
/// case ("cast", "host"). A role may stand in more than one group ("editor").
struct PersonRole
{
    std::string_view group;
    std::string_view role;
};
/// The taxonomy, group by group in its published order.
std::span<const PersonRole> PodcastPersonRoles();
/// Apps compare roles and groups without regard to case.
bool IsPodcastPersonRole(std::string_view role);
bool IsPodcastPersonGroup(std::string_view group);
bool IsPodcastPersonRoleOfGroup(std::string_view role, std::string_view group);

/// A geo: URI as RFC 5870 writes it: "geo:" latitude "," longitude ["," altitude] and
/// parameters (";u=35", ";crs=wgs84"), latitude within ±90 and longitude within ±180 degrees.
bool IsGeoUri(std::string_view text);
/// An OpenStreetMap object: "N", "W" or "R" and its id, optionally "#" and a revision.
bool IsOsmObject(std::string_view text);
/// Two ASCII letters, the form of an ISO 3166-1 alpha-2 country code.
bool IsCountryCodeForm(std::string_view text);

/// Digits with an optional fraction after a point ("12", "12.5"), never after the
/// interface's decimal comma; nothing else. Its value, or none.
std::optional<double> UnsignedDecimal(std::string_view text);
/// The length in seconds of an itunes:duration (seconds, MM:SS or HH:MM:SS), or none.
std::optional<double> PodcastDurationSeconds(std::string_view text);

/// Subresource integrity metadata: one or more "sha256-", "sha384-" or "sha512-" followed
/// by the base64 digest of the length the hash gives, separated by blanks.
bool IsSriHash(std::string_view text);
/// An RFC 5545 recurrence rule ("FREQ=WEEKLY;BYDAY=MO"): NAME=VALUE parts of the rule's
/// names separated by ";", FREQ among them once with one of the frequencies.
bool IsRecurrenceRule(std::string_view text);
/// An ISO 8601 date or date and time ("2024-03-01", "2024-03-01T09:00:00.000Z",
/// "2024-03-01T09:00+01:00").
bool IsIso8601DateTime(std::string_view text);
/// The values of podcast:medium, in the order an editor offers them: "podcast", "music",
/// "video", "film", "audiobook", "newsletter", "blog", "publisher", "course", the list forms
/// of the content media ("podcastL", …; a publisher feed is a list already) and "mixed".
std::span<const std::string_view> PodcastMedia();
bool IsPodcastMedium(std::string_view text);

/// A split of podcast:valueRecipient: a number of shares, a whole number without sign or
/// unit. Apps pay each recipient its shares' part of all shares, fees included.
bool IsShareCount(std::string_view text);

/// The shares of a value block's recipients, added up.
struct ValueShares
{
    unsigned long long total = 0; ///< every readable split, fees included
    unsigned long long fees = 0;  ///< the splits of the recipients marked as fee
    bool readable = true;         ///< false when a split is not a share count
    /// True when nobody but the fees would be paid. A lone recipient gets everything
    /// whatever its split says.
    bool nobodyPaid(std::size_t recipients) const
    {
        return readable && recipients > 1 && total == fees;
    }
};
/// One recipient's split and fee flag (a fee when "true" in any letter case).
struct ShareOfRecipient
{
    std::string_view split;
    std::string_view fee;
};
/// Adds up the splits.
ValueShares AddShares(std::span<const ShareOfRecipient> recipients);

} // namespace castrel
