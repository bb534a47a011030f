#include "check_values.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace castrel {

namespace {

char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool isAsciiAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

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

bool isIso6391(std::string_view code)
{
    for (std::size_t i = 0; i + 1 < kIso6391.size(); i += 3) {
        if (kIso6391[i] == lower(code[0]) && kIso6391[i + 1] == lower(code[1]))
            return true;
    }
    return false;
}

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
    return valid ? std::pair{begin, end} : std::pair{at, at};
}

bool isToken(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return isAsciiAlpha(c) || isDigit(c) ||
               std::string_view("!#$&^_.+-").find(c) != std::string_view::npos;
    });
}

struct ExtensionTypes
{
    std::string_view extension;
    std::string_view types;
};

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

UrlVerdict JudgeUrl(std::string_view url)
{
    if (url.empty())
        return UrlVerdict::Empty;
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

bool IsEmailAddress(std::string_view text)
{
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos)
        return false;
    const auto [begin, end] = addressAround(text, at);
    return begin == 0 && end == text.size() && begin != end;
}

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

bool IsPodcastDuration(std::string_view text)
{
    if (allDigits(text))
        return true;
    std::array<std::string_view, 3> parts;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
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
        if (parts[i].size() != 2 || !allDigits(parts[i]) || parts[i][0] > '5')
            return false;
    }
    return true;
}

bool IsByteCount(std::string_view text)
{
    return allDigits(text);
}

bool IsPositiveInteger(std::string_view text)
{
    return allDigits(text) && text.find_first_not_of('0') != std::string_view::npos;
}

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

std::string BareMediaType(std::string_view text)
{
    std::string_view bare = text.substr(0, text.find(';'));
    while (!bare.empty() && bare.back() == ' ')
        bare.remove_suffix(1);
    std::string result(bare);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

std::string_view MediaTypesForExtension(std::string_view extension)
{
    for (const ExtensionTypes &e : kExtensionTypes) {
        if (e.extension == extension)
            return e.types;
    }
    return {};
}

bool IsRfc822Date(std::string_view text)
{
    auto trimBlanks = [](std::string_view &t) {
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
    };
    auto nextWord = [&](std::string_view &t) {
        trimBlanks(t);
        const std::string_view word = t.substr(0, t.find(' '));
        t.remove_prefix(word.size());
        return word;
    };
    auto isOneOf = [](std::string_view word, std::string_view list) {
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
    if (!rest.empty() || !allDigits(day) || day.size() > 2 || day == "0" || day == "00")
        return false;
    if (month.size() != 3 || !isOneOf(month, "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"))
        return false;
    if (!allDigits(year) || (year.size() != 2 && year.size() != 4))
        return false;
    const bool hhmm = time.size() == 5 && time[2] == ':';
    const bool hhmmss = time.size() == 8 && time[2] == ':' && time[5] == ':';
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
    return zone.size() == 1 && isAsciiAlpha(zone[0]) && zone[0] != 'j' && zone[0] != 'J';
}

std::size_t Utf8Length(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

ControlCharacter FindControlCharacter(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = bytes[i];
        if (c >= 0x20 && c != 0x7f && c != 0xC2 && c != 0xEF)
            continue;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return {i, c};
        if (c == 0x7f)
            return {i, c};
        if (c == 0xC2 && i + 1 < size && bytes[i + 1] >= 0x80 && bytes[i + 1] <= 0x9F)
            return {i, bytes[i + 1]};
        if (c == 0xEF && i + 2 < size && bytes[i + 1] == 0xBF &&
            (bytes[i + 2] == 0xBE || bytes[i + 2] == 0xBF))
            return {i, 0xFFFEu + (bytes[i + 2] - 0xBEu)};
    }
    return {};
}

} // namespace castrel
