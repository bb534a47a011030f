/*
 * Judges and takes apart the text values of a podcast feed: addresses, e-mail, languages, dates,
 * durations, media types, places, hashes, recurrence rules and shares. The public functions are
 * free functions without shared mutable state, so they can be called in whatever order; they rest
 * on a few character and digit tests in the unnamed namespaces and on constant tables. Where a
 * value is computed, a form test comes first: PodcastDurationSeconds asks IsPodcastDuration,
 * AddShares asks IsShareCount. Returned views and spans point either into the argument, which must
 * then outlive them, or into static tables.
 */
#include "check_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace castrel {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes of UTF-8 text become where char is signed.
char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Compares ranges instead of calling std::isalpha, so the answer does not depend on the locale and
// bytes above 0x7F are not letters.
bool isAsciiAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The sizes are compared first because std::equal with three iterators reads as many characters
// from b as a has.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// False for empty text. Many callers rely on this to refuse a missing part, such as the digits
// after the point in "5." or the number after "#" in "N12#".
bool allDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// ISO 639-1, the two-letter language codes.
constexpr std::string_view kIso6391 =
    "aa ab ae af ak am an ar as av ay az ba be bg bh bi bm bn bo br bs ca ce ch co cr cs cu cv "
    "cy da de dv dz ee el en eo es et eu fa ff fi fj fo fr fy ga gd gl gn gu gv ha he hi ho hr "
    "ht hu hy hz ia id ie ig ii ik io is it iu ja jv ka kg ki kj kk kl km kn ko kr ks ku kv kw "
    "ky la lb lg li ln lo lt lu lv mg mh mi mk ml mn mr ms mt my na nb nd ne ng nl nn no nr nv "
    "ny oc oj om or os pa pi pl ps pt qu rm rn ro ru rw sa sc sd se sg si sk sl sm sn so sq sr "
    "ss st su sv sw ta te tg th ti tk tl tn to tr ts tt tw ty ug uk ur uz ve vi vo wa wo xh yi "
    "yo za zh zu";

// Expects at least two characters, since code[0] and code[1] are read unchecked; JudgeLanguage
// tests the size before calling.
bool isIso6391(std::string_view code)
{
    // Entries lie three characters apart, two letters and a blank, so the table must keep exactly
    // one blank between codes, also across the joined literals. Stepping by three keeps a match
    // from starting inside an entry: "ba" cannot be found in the middle of "ab ae".
    for (std::size_t i = 0; i + 1 < kIso6391.size(); i += 3) {
        if (kIso6391[i] == lower(code[0]) && kIso6391[i + 1] == lower(code[1]))
            return true;
    }
    return false;
}

// Characters allowed before the "@". Bytes from 0x80 up are accepted so that UTF-8 letters in an
// address do not end the scan.
bool isEmailLocalChar(char c)
{
    return isAsciiAlpha(c) || isDigit(c) ||
           std::string_view("!#$%&'*+-/=?^_`{|}~.").find(c) != std::string_view::npos ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool isEmailDomainChar(char c)
{
    return isAsciiAlpha(c) || isDigit(c) || c == '-' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The address around the '@' at position at: [begin, end), or begin == end when there is none.
std::pair<std::size_t, std::size_t> addressAround(std::string_view text, std::size_t at)
{
    std::size_t begin = at;
    while (begin > 0 && isEmailLocalChar(text[begin - 1]))
        --begin;
    std::size_t end = at + 1;
    while (end < text.size() && isEmailDomainChar(text[end]))
        ++end;
    while (end > at + 1 && text[end - 1] == '.') // a sentence's full stop
        --end;
    const std::string_view local = text.substr(begin, at - begin);
    const std::string_view domain = text.substr(at + 1, end - at - 1);
    const std::size_t dot = domain.rfind('.');
    const bool valid = !local.empty() && local.front() != '.' && local.back() != '.' &&
                       dot != std::string_view::npos && dot > 0 && domain.size() - dot - 1 >= 2 &&
                       domain.front() != '-' && domain.find("..") == std::string_view::npos;
    // A valid range holds at least the "@" and its neighbours, so begin == end can stand for
    // "none" without ambiguity.
    return valid ? std::pair{begin, end} : std::pair{at, at};
}

// One part of a media type name; empty text, blanks and non-ASCII bytes are refused.
bool isToken(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return isAsciiAlpha(c) || isDigit(c) ||
               std::string_view("!#$&^_.+-").find(c) != std::string_view::npos;
    });
}

// One row of the table that links a file extension to the media types accepted for it.
struct ExtensionTypes
{
    std::string_view extension;
    // Several types in one string, separated by single blanks.
    std::string_view types;
};

// Extensions are written in lower case because MediaTypesForExtension compares them exactly; a new
// row in upper case would not match what UrlExtension returns.
constexpr ExtensionTypes kExtensionTypes[] = {
    {"mp3", "audio/mpeg audio/mp3 audio/mpeg3 audio/x-mpeg audio/x-mp3"},
    {"m4a", "audio/x-m4a audio/mp4 audio/m4a audio/aac"},
    {"mp4", "video/mp4 audio/mp4 audio/x-m4a"},
    {"m4v", "video/x-m4v video/mp4"},
    {"mov", "video/quicktime"},
    {"pdf", "application/pdf"},
    {"ogg", "audio/ogg application/ogg video/ogg"},
    {"oga", "audio/ogg"},
    {"opus", "audio/opus audio/ogg"},
    {"wav", "audio/wav audio/x-wav audio/wave"},
    {"flac", "audio/flac audio/x-flac"},
    {"aac", "audio/aac audio/x-aac"},
    {"webm", "video/webm audio/webm"},
    {"mkv", "video/x-matroska"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"png", "image/png"},
};

} // namespace

// Returns the part before the first colon if it starts with a letter and holds just letters,
// digits, "+", "-" and ".". The first other character ends the search, so "/a:b" and "a/b:c" have
// no scheme. The result is a view into url with its case kept.
std::string_view UrlScheme(std::string_view url)
{
    if (url.empty() || !isAsciiAlpha(url[0]))
        return {};
    for (std::size_t i = 1; i < url.size(); ++i) {
        const char c = url[i];
        if (c == ':')
            return url.substr(0, i);
        if (!isAsciiAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.')
            return {};
    }
    return {};
}

// Runs from the coarse tests to the fine ones, and the first that fails decides the verdict: a
// blank in an ftp address gives Blank, not OtherScheme. Relative also covers http addresses
// without "//", without a host or with a port that is not a number.
UrlVerdict JudgeUrl(std::string_view url)
{
    if (url.empty())
        return UrlVerdict::Empty;
    // Catches blanks, control characters and DEL anywhere in the address. The cast matters: with a
    // signed char, UTF-8 bytes would be negative and count as blanks.
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
        return UrlVerdict::Blank;
    const std::string_view scheme = UrlScheme(url);
    if (scheme.empty())
        return UrlVerdict::Relative;
    if (!equalsIgnoringCase(scheme, "http") && !equalsIgnoringCase(scheme, "https"))
        return UrlVerdict::OtherScheme;
    std::string_view rest = url.substr(scheme.size() + 1);
    if (rest.substr(0, 2) != "//")
        return UrlVerdict::Relative;
    rest.remove_prefix(2);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    // A host with "]" is an IPv6 literal such as "[::1]", whose own colons are not port
    // separators, so it is left whole. Otherwise "example.org:8080" is cut to "example.org".
    if (const std::size_t colon = host.rfind(':');
        colon != std::string_view::npos && host.find(']') == std::string_view::npos) {
        if (!allDigits(host.substr(colon + 1)) && colon + 1 != host.size())
            return UrlVerdict::Relative;
        host = host.substr(0, colon);
    }
    if (host.empty())
        return UrlVerdict::Relative;
    return UrlVerdict::Ok;
}

std::string UrlExtension(std::string_view url)
{
    // Query and fragment go first, because they may hold slashes and dots that would be taken for
    // the file name.
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = path.find("://");
    if (scheme != std::string_view::npos) {
        path.remove_prefix(scheme + 3);
        const std::size_t slash = path.find('/');
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash);
    }
    const std::size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = last.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == last.size())
        return {};
    std::string extension(last.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(), lower);
    return extension;
}

bool ContainsEmailAddress(std::string_view text)
{
    for (std::size_t at = text.find('@'); at != std::string_view::npos;
         at = text.find('@', at + 1)) {
        const auto [begin, end] = addressAround(text, at);
        if (begin != end)
            return true;
    }
    return false;
}

// Demands that the address found around the single "@" spans the whole text. Surrounding blanks, a
// "mailto:" in front or a full stop at the end therefore make it false.
bool IsEmailAddress(std::string_view text)
{
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos)
        return false;
    const auto [begin, end] = addressAround(text, at);
    return begin == 0 && end == text.size() && begin != end;
}

// Judges the code by its first part, then lets the subtags spoil the verdict but not improve it.
// Two letters must be in the ISO 639-1 table; three letters are reported as ThreeLetter without a
// lookup. An empty code passes the letter test and is refused by its length.
LanguageVerdict JudgeLanguage(std::string_view code)
{
    const std::size_t dash = code.find('-');
    const std::string_view primary = code.substr(0, dash);
    if (!std::all_of(primary.begin(), primary.end(), isAsciiAlpha))
        return LanguageVerdict::Invalid;
    LanguageVerdict verdict;
    if (primary.size() == 2 && isIso6391(primary))
        verdict = LanguageVerdict::Ok;
    else if (primary.size() == 3)
        verdict = LanguageVerdict::ThreeLetter;
    else
        return LanguageVerdict::Invalid;
    // Subtags: a region ("de-AT", "es-419"), a script or a variant, 1 to 8 letters or digits.
    std::string_view rest = dash == std::string_view::npos ? std::string_view() : code.substr(dash);
    // At the start of each round rest begins with a "-", which is removed before the subtag is
    // cut. "de-" and "de--AT" therefore leave an empty subtag and are invalid.
    while (!rest.empty()) {
        rest.remove_prefix(1);
        const std::string_view subtag = rest.substr(0, rest.find('-'));
        if (subtag.empty() || subtag.size() > 8 ||
            !std::all_of(subtag.begin(), subtag.end(),
                         [](char c) { return isAsciiAlpha(c) || isDigit(c); }))
            return LanguageVerdict::Invalid;
        rest.remove_prefix(subtag.size());
    }
    return verdict;
}

// Accepts plain seconds of whatever size ("5400"), "MM:SS" and "HH:MM:SS". "100:00:00" passes
// because hours may have more digits, while "100:00" fails.
bool IsPodcastDuration(std::string_view text)
{
    if (allDigits(text))
        return true;
    std::array<std::string_view, 3> parts;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        // The test stands before the store because parts has room for three; a fourth part as in
        // "1:02:03:04" ends here.
        if (count == parts.size())
            return false;
        parts[count++] =
            text.substr(start, colon == std::string_view::npos ? colon : colon - start);
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    if (count < 2)
        return false;
    // The leading part (hours or minutes) has one or two digits, or more for hours; every
    // later part exactly two and below 60.
    if (!allDigits(parts[0]) || (count == 2 && parts[0].size() > 2))
        return false;
    for (std::size_t i = 1; i < count; ++i) {
        // The size test comes first so that parts[i][0] exists. With two digits certain, a first
        // digit up to 5 means a value below 60.
        if (parts[i].size() != 2 || !allDigits(parts[i]) || parts[i][0] > '5')
            return false;
    }
    return true;
}

bool IsByteCount(std::string_view text)
{
    return allDigits(text);
}

// Works on the digits without converting them, so long numbers cannot overflow. Leading zeros are
// accepted: "007" passes, "000" does not.
bool IsPositiveInteger(std::string_view text)
{
    return allDigits(text) && text.find_first_not_of('0') != std::string_view::npos;
}

// Looks at the part before ";" and leaves parameters unchecked. The top-level type must be one of
// the listed names in whatever case; the subtype is checked for its form alone.
bool IsMediaType(std::string_view text)
{
    const std::string_view bare = text.substr(0, text.find(';'));
    const std::size_t slash = bare.find('/');
    if (slash == std::string_view::npos)
        return false;
    const std::string_view top = bare.substr(0, slash);
    const std::string_view sub = bare.substr(slash + 1);
    if (!isToken(sub))
        return false;
    static constexpr std::string_view kTopLevel[] = {
        "application", "audio", "font", "image", "message", "model", "multipart", "text", "video"};
    return std::any_of(std::begin(kTopLevel), std::end(kTopLevel),
                       [&](std::string_view t) { return equalsIgnoringCase(t, top); });
}

// Reduces a type to a form fit for comparing: "Audio/MPEG ; a=b" becomes "audio/mpeg". It does not
// check that the result is a media type.
std::string BareMediaType(std::string_view text)
{
    std::string_view bare = text.substr(0, text.find(';'));
    while (!bare.empty() && bare.back() == ' ')
        bare.remove_suffix(1);
    std::string result(bare);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

// Expects the extension in lower case and without a dot, as UrlExtension returns it. The result is
// a blank-separated list, empty for an unknown extension.
std::string_view MediaTypesForExtension(std::string_view extension)
{
    for (const ExtensionTypes &e : kExtensionTypes) {
        if (e.extension == extension)
            return e.types;
    }
    return {};
}

// Strips an optional weekday, cuts five words and tests each by itself, as in "Mon, 02 Jan 2006
// 15:04:05 GMT". The weekday is not compared with the date.
bool IsRfc822Date(std::string_view text)
{
    auto trimBlanks = [](std::string_view &t) {
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
    };
    // Returns an empty word once the text is used up. A date with missing parts thus needs no
    // count of words: the tests on the later words refuse empty ones.
    auto nextWord = [&](std::string_view &t) {
        trimBlanks(t);
        const std::string_view word = t.substr(0, t.find(' '));
        t.remove_prefix(word.size());
        return word;
    };
    auto isOneOf = [](std::string_view word, std::string_view list) {
        // Names are three letters and a blank, so the step is four; the bound i + 3 still reaches
        // the last name, which has no blank after it.
        for (std::size_t i = 0; i + 3 <= list.size(); i += 4) {
            if (equalsIgnoringCase(word, list.substr(i, 3)))
                return true;
        }
        return false;
    };
    std::string_view rest = text;
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    trimBlanks(rest);
    if (rest.size() >= 4 && rest[3] == ',') {
        if (!isOneOf(rest.substr(0, 3), "Mon Tue Wed Thu Fri Sat Sun"))
            return false;
        rest.remove_prefix(4);
    }
    const std::string_view day = nextWord(rest);
    const std::string_view month = nextWord(rest);
    const std::string_view year = nextWord(rest);
    const std::string_view time = nextWord(rest);
    const std::string_view zone = nextWord(rest);
    trimBlanks(rest);
    // Text left over after the fifth word makes the date invalid.
    if (!rest.empty() || !allDigits(day) || day.size() > 2 || day == "0" || day == "00")
        return false;
    if (month.size() != 3 || !isOneOf(month, "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"))
        return false;
    if (!allDigits(year) || (year.size() != 2 && year.size() != 4))
        return false;
    const bool hhmm = time.size() == 5 && time[2] == ':';
    const bool hhmmss = time.size() == 8 && time[2] == ':' && time[5] == ':';
    // The form is tested first because substr would throw for a start beyond the end of a short
    // time. Once two digits are certain, comparing as text gives the same order as comparing
    // numbers. Seconds go up to 60 to admit a leap second.
    if (!(hhmm || hhmmss) || !allDigits(time.substr(0, 2)) || !allDigits(time.substr(3, 2)) ||
        (hhmmss && !allDigits(time.substr(6, 2))) || time.substr(0, 2) > "23" ||
        time.substr(3, 2) > "59" || (hhmmss && time.substr(6, 2) > "60"))
        return false;
    if (zone.size() == 5 && (zone[0] == '+' || zone[0] == '-'))
        return allDigits(zone.substr(1));
    static constexpr std::string_view kZones[] = {"UT",  "GMT", "EST", "EDT", "CST",
                                                  "CDT", "MST", "MDT", "PST", "PDT"};
    if (std::any_of(std::begin(kZones), std::end(kZones),
                    [&](std::string_view z) { return equalsIgnoringCase(z, zone); }))
        return true;
    // What remains are the one-letter military zones of RFC 822, in which J is not used.
    return zone.size() == 1 && isAsciiAlpha(zone[0]) && zone[0] != 'j' && zone[0] != 'J';
}

// Counts the bytes that are not continuation bytes (binary 10xxxxxx), which gives the number of
// code points in valid UTF-8: "ä" is 0xC3 0xA4 and counts as one. The text is not validated.
std::size_t Utf8Length(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Returns the byte offset and code point of the first character found among these: C0 controls
// except tab, line feed and carriage return, DEL, the C1 controls, and U+FFFE and U+FFFF.
ControlCharacter FindControlCharacter(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = bytes[i];
        // Quick way past ordinary bytes; 0xC2 and 0xEF go on because they can begin one of the
        // longer sequences sought below.
        if (c >= 0x20 && c != 0x7f && c != 0xC2 && c != 0xEF)
            continue;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return {i, c};
        if (c == 0x7f)
            return {i, c};
        // U+0080 to U+009F are encoded as 0xC2 and a second byte equal to the code point, so that
        // byte can be returned as it is. The size test keeps a cut-off sequence from being read
        // past the end.
        if (c == 0xC2 && i + 1 < size && bytes[i + 1] >= 0x80 && bytes[i + 1] <= 0x9F)
            return {i, bytes[i + 1]};
        // U+FFFE and U+FFFF are encoded as 0xEF 0xBF 0xBE and 0xEF 0xBF 0xBF, so the last byte
        // supplies the difference of 0 or 1.
        if (c == 0xEF && i + 2 < size && bytes[i + 1] == 0xBF &&
            (bytes[i + 2] == 0xBE || bytes[i + 2] == 0xBF))
            return {i, 0xFFFEu + (bytes[i + 2] - 0xBEu)};
    }
    return {};
}

namespace {

// Pairs of group and role. A role name can stand in more than one group: "editor" belongs to
// "writing" and to "video post-production", so a role alone does not determine its group.
constexpr PersonRole kPersonRoles[] = {
    {"creative direction", "director"},
    {"creative direction", "assistant director"},
    {"creative direction", "executive producer"},
    {"creative direction", "senior producer"},
    {"creative direction", "producer"},
    {"creative direction", "associate producer"},
    {"creative direction", "development producer"},
    {"creative direction", "creative director"},
    {"cast", "host"},
    {"cast", "co-host"},
    {"cast", "guest host"},
    {"cast", "guest"},
    {"cast", "voice actor"},
    {"cast", "narrator"},
    {"cast", "announcer"},
    {"cast", "reporter"},
    {"writing", "author"},
    {"writing", "editorial director"},
    {"writing", "co-writer"},
    {"writing", "writer"},
    {"writing", "songwriter"},
    {"writing", "guest writer"},
    {"writing", "story editor"},
    {"writing", "managing editor"},
    {"writing", "script editor"},
    {"writing", "script coordinator"},
    {"writing", "researcher"},
    {"writing", "editor"},
    {"writing", "fact checker"},
    {"writing", "translator"},
    {"writing", "transcriber"},
    {"writing", "logger"},
    {"audio production", "studio coordinator"},
    {"audio production", "technical director"},
    {"audio production", "technical manager"},
    {"audio production", "audio engineer"},
    {"audio production", "remote recording engineer"},
    {"audio production", "post production engineer"},
    {"audio post-production", "audio editor"},
    {"audio post-production", "sound designer"},
    {"audio post-production", "foley artist"},
    {"audio post-production", "composer"},
    {"audio post-production", "theme music"},
    {"audio post-production", "music production"},
    {"audio post-production", "music contributor"},
    {"administration", "production coordinator"},
    {"administration", "booking coordinator"},
    {"administration", "production assistant"},
    {"administration", "content manager"},
    {"administration", "marketing manager"},
    {"administration", "sales representative"},
    {"administration", "sales manager"},
    {"visuals", "graphic designer"},
    {"visuals", "cover art designer"},
    {"community", "social media manager"},
    {"misc.", "consultant"},
    {"misc.", "intern"},
    {"video production", "camera operator"},
    {"video production", "lighting designer"},
    {"video production", "camera grip"},
    {"video production", "assistant camera"},
    {"video post-production", "editor"},
    {"video post-production", "assistant editor"},
};

// "-"? digits ("." digits)?, the number form of RFC 5870.
std::optional<double> geoNumber(std::string_view text)
{
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    // The form is checked by hand because std::from_chars accepts more than is wanted here, such
    // as "1e5", "inf" and ".5".
    const std::size_t point = digits.find('.');
    if (!allDigits(digits.substr(0, point)) ||
        (point != std::string_view::npos && !allDigits(digits.substr(point + 1))))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number outside the range of a double is reported through error and gives nullopt.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Takes the characters of both Base64 alphabets, the usual one with "+" and "/" and the URL form
// with "-" and "_". Padding is not included; IsSriHash removes it beforehand.
bool isBase64Char(char c)
{
    return isAsciiAlpha(c) || isDigit(c) || c == '+' || c == '/' || c == '-' || c == '_';
}

// Two digits within [low, high].
bool twoDigits(std::string_view text, int low, int high)
{
    if (text.size() != 2 || !allDigits(text))
        return false;
    const int value = (text[0] - '0') * 10 + (text[1] - '0');
    return value >= low && value <= high;
}

// "Z", "+01:00", "-0130".
bool isZoneOffset(std::string_view text)
{
    if (text == "Z" || text == "z")
        return true;
    if (text.empty() || (text[0] != '+' && text[0] != '-'))
        return false;
    // Without the sign, the length tells the forms apart: five characters for "01:00", four for
    // "0130", two for "01".
    text.remove_prefix(1);
    if (text.size() == 5 && text[2] == ':')
        return twoDigits(text.substr(0, 2), 0, 23) && twoDigits(text.substr(3), 0, 59);
    if (text.size() == 4)
        return twoDigits(text.substr(0, 2), 0, 23) && twoDigits(text.substr(2), 0, 59);
    return text.size() == 2 && twoDigits(text, 0, 23);
}

} // namespace

std::span<const PersonRole> PodcastPersonRoles()
{
    return kPersonRoles;
}

bool IsPodcastPersonRole(std::string_view role)
{
    return std::any_of(std::begin(kPersonRoles), std::end(kPersonRoles),
                       [&](const PersonRole &r) { return equalsIgnoringCase(r.role, role); });
}

bool IsPodcastPersonGroup(std::string_view group)
{
    return std::any_of(std::begin(kPersonRoles), std::end(kPersonRoles),
                       [&](const PersonRole &r) { return equalsIgnoringCase(r.group, group); });
}

// Both names must match in the same row. Asking IsPodcastPersonRole and IsPodcastPersonGroup
// separately would accept "host" with "writing", since each exists somewhere in the table.
bool IsPodcastPersonRoleOfGroup(std::string_view role, std::string_view group)
{
    return std::any_of(std::begin(kPersonRoles), std::end(kPersonRoles), [&](const PersonRole &r) {
        return equalsIgnoringCase(r.role, role) && equalsIgnoringCase(r.group, group);
    });
}

// Checks "geo:" in whatever case, then the coordinates up to the first ";", then the parameters,
// as in "geo:52.52,13.40;u=35".
bool IsGeoUri(std::string_view text)
{
    if (text.size() < 4 || !equalsIgnoringCase(text.substr(0, 4), "geo:"))
        return false;
    text.remove_prefix(4);
    const std::size_t semicolon = text.find(';');
    std::string_view coordinates = text.substr(0, semicolon);
    std::string_view parameters =
        semicolon == std::string_view::npos ? std::string_view() : text.substr(semicolon);
    std::array<std::optional<double>, 3> values;
    std::size_t count = 0;
    while (count < values.size()) {
        const std::size_t comma = coordinates.find(',');
        values[count++] = geoNumber(coordinates.substr(0, comma));
        if (!values[count - 1])
            return false;
        if (comma == std::string_view::npos) {
            // Emptying coordinates marks the list as fully read; the test after the loop takes
            // remaining text as a further value and refuses it.
            coordinates = {};
            break;
        }
        coordinates.remove_prefix(comma + 1);
    }
    if (count < 2 || !coordinates.empty())
        return false;
    // Latitude and longitude have limits; an optional third value, the altitude, has none. The
    // dereference relies on count being at least 2.
    if (*values[0] < -90 || *values[0] > 90 || *values[1] < -180 || *values[1] > 180)
        return false;
    // Each round starts on a ";", which is dropped before the parameter is cut. An empty
    // parameter, as after a ";" at the end, fails through its empty name.
    while (!parameters.empty()) {
        parameters.remove_prefix(1);
        const std::string_view parameter = parameters.substr(0, parameters.find(';'));
        parameters.remove_prefix(parameter.size());
        const std::size_t equals = parameter.find('=');
        const std::string_view name = parameter.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : parameter.substr(equals + 1);
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) {
                return isAsciiAlpha(c) || isDigit(c) || c == '-';
            }))
            return false;
        // A parameter may stand without "=", but once there is one a value must follow.
        if (equals != std::string_view::npos &&
            (value.empty() || std::any_of(value.begin(), value.end(), [](char c) {
                 return static_cast<unsigned char>(c) <= ' ' || c == ',';
             })))
            return false;
        // The uncertainty "u" is stricter than other parameters: it needs a value that is a number
        // without a sign, so ";u" and ";u=-1" are refused.
        if (equalsIgnoringCase(name, "u") && (value.empty() || !UnsignedDecimal(value)))
            return false;
    }
    return true;
}

// One capital letter N, W or R, then digits, then optionally "#" and more digits: "N12" and
// "N12#3" pass, "n12" and "N12#" do not.
bool IsOsmObject(std::string_view text)
{
    if (text.empty() || (text[0] != 'N' && text[0] != 'W' && text[0] != 'R'))
        return false;
    text.remove_prefix(1);
    const std::size_t hash = text.find('#');
    return allDigits(text.substr(0, hash)) &&
           (hash == std::string_view::npos || allDigits(text.substr(hash + 1)));
}

// Tests the form alone; the two letters are not looked up in a list of countries.
bool IsCountryCodeForm(std::string_view text)
{
    return text.size() == 2 && isAsciiAlpha(text[0]) && isAsciiAlpha(text[1]);
}

// The minus sign is refused here because geoNumber would accept it; "-0" is thus no unsigned
// number either.
std::optional<double> UnsignedDecimal(std::string_view text)
{
    if (text.empty() || text.front() == '-')
        return std::nullopt;
    return geoNumber(text);
}

std::optional<double> PodcastDurationSeconds(std::string_view text)
{
    if (!IsPodcastDuration(text))
        return std::nullopt;
    double seconds = 0;
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find(':'));
        // Each further part moves the sum one unit down, so two and three parts need no separate
        // cases: "1:02:03" gives 1, then 62, then 3723.
        seconds = seconds * 60 + *UnsignedDecimal(part);
        // The extra character is the colon. The last part has none, and std::min keeps
        // remove_prefix within the text.
        text.remove_prefix(std::min(text.size(), part.size() + 1));
    }
    return seconds;
}

// Takes one or more hashes separated by blanks, and a single malformed one makes the whole text
// false. Text that is empty or just blanks is false as well, which is what any records.
bool IsSriHash(std::string_view text)
{
    bool any = false;
    while (!text.empty()) {
        const std::string_view token = text.substr(0, text.find(' '));
        text.remove_prefix(std::min(text.size(), token.size() + 1));
        if (token.empty())
            continue;
        const std::size_t dash = token.find('-');
        if (dash == std::string_view::npos)
            return false;
        const std::string_view algorithm = token.substr(0, dash);
        std::string_view digest = token.substr(dash + 1);
        digest = digest.substr(0, digest.find('?')); // options follow a "?"
        while (!digest.empty() && digest.back() == '=')
            digest.remove_suffix(1);
        // The length of the digest in Base64 without padding: 32 bytes are 256 bits, and at 6 bits
        // a character that takes 43; 48 bytes take 64 and 64 bytes take 86. Zero is kept for an
        // unknown algorithm.
        std::size_t length = 0;
        if (equalsIgnoringCase(algorithm, "sha256"))
            length = 43;
        else if (equalsIgnoringCase(algorithm, "sha384"))
            length = 64;
        else if (equalsIgnoringCase(algorithm, "sha512"))
            length = 86;
        if (length == 0 || digest.size() != length ||
            !std::all_of(digest.begin(), digest.end(), isBase64Char))
            return false;
        any = true;
    }
    return any;
}

// Checks an iCalendar recurrence rule part by part, as in "FREQ=WEEKLY;COUNT=3". Names must be
// known and FREQ must occur exactly once, at whatever place. Values are checked closely for FREQ,
// COUNT and INTERVAL; the others must just be non-empty and free of blanks.
bool IsRecurrenceRule(std::string_view text)
{
    static constexpr std::string_view kNames[] = {
        "FREQ",  "UNTIL",      "COUNT",     "INTERVAL", "BYSECOND", "BYMINUTE", "BYHOUR",
        "BYDAY", "BYMONTHDAY", "BYYEARDAY", "BYWEEKNO", "BYMONTH",  "BYSETPOS", "WKST"};
    static constexpr std::string_view kFrequencies[] = {"SECONDLY", "MINUTELY", "HOURLY", "DAILY",
                                                        "WEEKLY",   "MONTHLY",  "YEARLY"};
    int frequencies = 0;
    std::string_view rest = text;
    while (true) {
        const std::string_view part = rest.substr(0, rest.find(';'));
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == part.size())
            return false;
        const std::string_view name = part.substr(0, equals);
        const std::string_view value = part.substr(equals + 1);
        if (std::none_of(std::begin(kNames), std::end(kNames),
                         [&](std::string_view n) { return equalsIgnoringCase(n, name); }))
            return false;
        if (std::any_of(value.begin(), value.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
            return false;
        if (equalsIgnoringCase(name, "FREQ")) {
            ++frequencies;
            if (std::none_of(std::begin(kFrequencies), std::end(kFrequencies),
                             [&](std::string_view f) { return equalsIgnoringCase(f, value); }))
                return false;
        } else if (equalsIgnoringCase(name, "COUNT") || equalsIgnoringCase(name, "INTERVAL")) {
            if (!IsPositiveInteger(value))
                return false;
        }
        // A part as long as the rest means that no ";" follows. After a ";" at the end, the next
        // round sees an empty part without "=" and returns false.
        if (part.size() == rest.size())
            break;
        rest.remove_prefix(part.size() + 1);
    }
    return frequencies == 1;
}

// Accepts a date alone ("2024-05-01") or a date with a time of at least hours and minutes,
// followed by an optional zone. The length is tested first because the later tests read fixed
// positions.
bool IsIso8601DateTime(std::string_view text)
{
    if (text.size() < 10 || !allDigits(text.substr(0, 4)) || text[4] != '-' || text[7] != '-' ||
        !twoDigits(text.substr(5, 2), 1, 12) || !twoDigits(text.substr(8, 2), 1, 31))
        return false;
    if (text.size() == 10)
        return true;
    if (text[10] != 'T' && text[10] != 't')
        return false;
    std::string_view time = text.substr(11);
    if (time.size() < 5 || !twoDigits(time.substr(0, 2), 0, 23) || time[2] != ':' ||
        !twoDigits(time.substr(3, 2), 0, 59))
        return false;
    time.remove_prefix(5);
    // Seconds and their fraction are peeled off from the front until just the zone is left:
    // ":30.25Z" becomes ".25Z" and then "Z". A fraction is accepted only after seconds.
    if (!time.empty() && time[0] == ':') {
        if (!twoDigits(time.substr(1, 2), 0, 60))
            return false;
        time.remove_prefix(3);
        if (!time.empty() && (time[0] == '.' || time[0] == ',')) {
            // Starts at 1 to count the "." or "," itself, so a value still 1 after the loop means
            // that no digit follows the mark.
            std::size_t digits = 1;
            while (digits < time.size() && isDigit(time[digits]))
                ++digits;
            if (digits == 1)
                return false;
            time.remove_prefix(digits);
        }
    }
    return time.empty() || isZoneOffset(time);
}

std::span<const std::string_view> PodcastMedia()
{
    static constexpr std::string_view kMedia[] = {
        "podcast", "music",      "video",       "film",     "audiobook", "newsletter",
        "blog",    "publisher",  "course",      "podcastL", "musicL",    "videoL",
        "filmL",   "audiobookL", "newsletterL", "blogL",    "courseL",   "mixed"};
    return kMedia;
}

// Compares with the case kept, unlike the tests for roles and groups: "podcastL" is an entry of
// its own, and "Podcast" is not accepted.
bool IsPodcastMedium(std::string_view text)
{
    const auto media = PodcastMedia();
    return std::find(media.begin(), media.end(), text) != media.end();
}

bool IsShareCount(std::string_view text)
{
    // Nine digits keep every sum of a realistic block far from overflowing.
    return allDigits(text) && text.size() <= 9;
}

// Adds up the splits of the recipients and, separately, those marked as a fee, which count in the
// total too: splits of 90 and 10 with the second a fee give a total of 100 and fees of 10.
ValueShares AddShares(std::span<const ShareOfRecipient> recipients)
{
    ValueShares shares;
    for (const ShareOfRecipient &r : recipients) {
        // An unreadable split is left out and clears the flag, while the others are still added;
        // the sums then cover just the readable part.
        if (!IsShareCount(r.split)) {
            shares.readable = false;
            continue;
        }
        // std::stoull throws on text that is not a number or is too large; the check above has
        // already limited the split to one to nine digits.
        const unsigned long long count = std::stoull(std::string(r.split));
        shares.total += count;
        if (equalsIgnoringCase(r.fee, "true"))
            shares.fees += count;
    }
    return shares;
}

} // namespace castrel
