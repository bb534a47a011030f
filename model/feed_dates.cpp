#include "feed_dates.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>

namespace castrel {

namespace {
constexpr long long kMsPerDay = 86'400'000;
constexpr long long kUnixEpochDays = 25569; // 1 January 1970 as a model date
constexpr std::array<const char *, 7> kWeekDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char *, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char *, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Days since 1 January 1970 of a proleptic Gregorian date.
long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int &year, int &month, int &day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return 29;
    return days[static_cast<std::size_t>(month - 1)];
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Takes the text up to the separator (or the end) and drops it and the separator.
std::string_view takeField(std::string_view &s, char separator)
{
    const auto pos = s.find(separator);
    std::string_view field = s.substr(0, pos);
    s = pos == std::string_view::npos ? std::string_view{} : s.substr(pos + 1);
    s = trimBlanks(s);
    return field;
}

std::optional<int> toNumber(std::string_view s)
{
    if (s.empty() || s.size() > 9)
        return std::nullopt;
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

int monthOf(std::string_view s)
{
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        if (equalsIgnoringCase(s, kMonths[i]) || equalsIgnoringCase(s, kMonthNames[i]))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool isDayName(std::string_view s)
{
    for (const char *day : kWeekDays) {
        if (equalsIgnoringCase(s, day))
            return true;
    }
    return false;
}

// Hours, minutes and seconds joined by colons, with an optional AM or PM.
void parseTime(std::string_view text, DateTimeParts &parts)
{
    bool am = false;
    bool pm = false;
    std::string_view t = trimBlanks(text);
    if (t.size() >= 2) {
        const std::string_view suffix = t.substr(t.size() - 2);
        if (equalsIgnoringCase(suffix, "AM"))
            am = true;
        else if (equalsIgnoringCase(suffix, "PM"))
            pm = true;
        if (am || pm)
            t = trimBlanks(t.substr(0, t.size() - 2));
    }
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3 && !t.empty(); ++i)
        values[i] = toNumber(takeField(t, ':')).value_or(0);
    parts.hour = values[0];
    parts.minute = values[1];
    parts.second = values[2];
    if (am && parts.hour == 12)
        parts.hour = 0;
    if (pm && parts.hour < 12)
        parts.hour += 12;
}

// The zone names RFC 822 and RFC 5322 define, and the North American and European
// abbreviations feeds are written with, in minutes east of UTC.
struct NamedZone
{
    const char *name;
    int minutes;
};
constexpr NamedZone kNamedZones[] = {
    {"UT", 0},     {"UTC", 0},    {"GMT", 0},    {"Z", 0},      {"EST", -300},  {"EDT", -240},
    {"CST", -360}, {"CDT", -300}, {"MST", -420}, {"MDT", -360}, {"PST", -480},  {"PDT", -420},
    {"AST", -240}, {"ADT", -180}, {"NST", -210}, {"NDT", -150}, {"AKST", -540}, {"AKDT", -480},
    {"HST", -600}, {"HDT", -540}, {"WET", 0},    {"WEST", 60},  {"BST", 60},    {"CET", 60},
    {"CEST", 120}, {"MET", 60},   {"MEST", 120}, {"MEZ", 60},   {"MESZ", 120},  {"EET", 120},
    {"EEST", 180}, {"MSK", 180},
};

// A single military letter as RFC 822 defines it: A to M (without J) west, N to Y east.
std::optional<int> militaryZone(std::string_view zone)
{
    if (zone.size() != 1)
        return std::nullopt;
    const char c = static_cast<char>(zone[0] & ~0x20);
    if (c >= 'A' && c <= 'I')
        return -(c - 'A' + 1) * 60;
    if (c >= 'K' && c <= 'M')
        return -(c - 'A') * 60;
    if (c >= 'N' && c <= 'Y')
        return (c - 'N' + 1) * 60;
    return std::nullopt;
}

// Minutes east of UTC of a zone text; a zone the table does not name (or none) counts as
// UTC. A signed zone whose digits are not digits makes the text no date.
std::optional<int> zoneOffsetMinutes(std::string_view zone)
{
    zone = trimBlanks(zone);
    if (zone.size() < 5 || (zone[0] != '+' && zone[0] != '-')) {
        for (const NamedZone &named : kNamedZones) {
            if (equalsIgnoringCase(zone, named.name))
                return named.minutes;
        }
        return militaryZone(zone).value_or(0);
    }
    const auto hours = toNumber(zone.substr(1, 2));
    const auto minutes = toNumber(zone.substr(3, 2));
    if (!hours || !minutes)
        return std::nullopt;
    const int offset = *hours * 60 + *minutes;
    return zone[0] == '-' ? -offset : offset;
}

bool isDigits(std::string_view s, std::size_t from, std::size_t count)
{
    if (from + count > s.size())
        return false;
    for (std::size_t i = from; i < from + count; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
    }
    return true;
}

int digitsAt(std::string_view s, std::size_t from, std::size_t count)
{
    return toNumber(s.substr(from, count)).value_or(0);
}

// The W3C form of ISO 8601 that "dc:date" elements carry: "2008-02-05", optionally with
// "T14:30", seconds, a fraction (dropped) and "Z" or a "+01:00" offset; without an offset
// it counts as UTC like an RFC 822 date without zone.
std::optional<DateTimeParts> parseIsoDate(std::string_view s, int &zoneMinutes)
{
    if (!isDigits(s, 0, 4) || s.size() < 10 || s[4] != '-' || !isDigits(s, 5, 2) || s[7] != '-' ||
        !isDigits(s, 8, 2))
        return std::nullopt;
    DateTimeParts parts;
    parts.year = digitsAt(s, 0, 4);
    parts.month = digitsAt(s, 5, 2);
    parts.day = digitsAt(s, 8, 2);
    s.remove_prefix(10);
    if (!s.empty() && (s[0] == 'T' || s[0] == 't' || s[0] == ' ')) {
        if (s.size() < 6 || !isDigits(s, 1, 2) || s[3] != ':' || !isDigits(s, 4, 2))
            return std::nullopt;
        parts.hour = digitsAt(s, 1, 2);
        parts.minute = digitsAt(s, 4, 2);
        s.remove_prefix(6);
        if (s.size() >= 3 && s[0] == ':' && isDigits(s, 1, 2)) {
            parts.second = digitsAt(s, 1, 2);
            s.remove_prefix(3);
            if (!s.empty() && (s[0] == '.' || s[0] == ',')) {
                std::size_t end = 1;
                while (isDigits(s, end, 1))
                    ++end;
                s.remove_prefix(end);
            }
        }
    }
    zoneMinutes = 0;
    if (s == "Z" || s == "z") {
        s = {};
    } else if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        const bool colon = s.size() == 6 && s[3] == ':';
        if (!(colon || s.size() == 5) || !isDigits(s, 1, 2) || !isDigits(s, colon ? 4 : 3, 2))
            return std::nullopt;
        const int offset = digitsAt(s, 1, 2) * 60 + digitsAt(s, colon ? 4 : 3, 2);
        zoneMinutes = s[0] == '-' ? -offset : offset;
        s = {};
    }
    if (!s.empty() || !IsValidDateTime(parts))
        return std::nullopt;
    return parts;
}

std::optional<DateTimeParts> parseInternetDate(std::string_view s, int &zoneMinutes)
{
    s = trimBlanks(s);
    if (s.size() >= 3 && isDayName(s.substr(0, 3))) {
        if (s.size() > 3 && s[3] == ',') {
            s = trimBlanks(s.substr(4));
        } else {
            const auto blank = s.find(' ');
            s = blank == std::string_view::npos ? std::string_view{} : trimBlanks(s.substr(blank));
        }
    }
    const auto firstBlank = s.find(' ');
    const auto dash = s.find('-');
    const char separator = dash != std::string_view::npos && dash > 0 &&
                                   (firstBlank == std::string_view::npos || dash < firstBlank)
                               ? '-'
                               : ' ';
    const std::string_view first = takeField(s, separator);
    const std::string_view second = takeField(s, separator);
    DateTimeParts parts;
    std::string_view dayField = first;
    parts.month = monthOf(first);
    if (parts.month != 0) {
        dayField = second;
    } else {
        parts.month = monthOf(second);
    }
    const auto day = toNumber(dayField);
    if (parts.month == 0 || !day)
        return std::nullopt;
    parts.day = *day;

    std::string_view yearField = takeField(s, ' ');
    std::string_view timeField;
    if (!toNumber(yearField)) {
        // "Tue Feb 5 14:30:00 2008": the time comes before the year.
        timeField = yearField;
        yearField = takeField(s, ' ');
    } else {
        timeField = takeField(s, ' ');
    }
    const auto year = toNumber(yearField);
    if (!year)
        return std::nullopt;
    parts.year = *year;
    if (yearField.size() == 2)
        parts.year += parts.year < 80 ? 2000 : 1900;
    // "14:30:00 PM" keeps its marker as a field of its own.
    if (s.size() >= 2 &&
        (equalsIgnoringCase(s.substr(0, 2), "AM") || equalsIgnoringCase(s.substr(0, 2), "PM")) &&
        (s.size() == 2 || s[2] == ' ')) {
        std::string timeWithMarker(timeField);
        timeWithMarker.append(s.substr(0, 2));
        s = trimBlanks(s.substr(2));
        parseTime(timeWithMarker, parts);
    } else {
        parseTime(timeField, parts);
    }
    const auto zone = zoneOffsetMinutes(s);
    if (!zone || !IsValidDateTime(parts))
        return std::nullopt;
    zoneMinutes = *zone;
    return parts;
}
} // namespace

namespace {

long long secondsOfTm(const std::tm &t)
{
    return daysFromCivil(t.tm_year + 1900, static_cast<unsigned>(t.tm_mon + 1),
                         static_cast<unsigned>(t.tm_mday)) *
               86400LL +
           t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

// The local zone's offset at an instant, in minutes east of UTC. Outside what time_t and
// the zone tables reach, the offset of now stands in.
int offsetAtInstant(long long utcSeconds)
{
    const auto instant = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
#ifdef _WIN32
    if (utcSeconds < 0 || localtime_s(&local, &instant) != 0)
        return CurrentUtcOffsetMinutes();
#else
    if (static_cast<long long>(instant) != utcSeconds || !localtime_r(&instant, &local))
        return CurrentUtcOffsetMinutes();
#endif
    return static_cast<int>((secondsOfTm(local) - utcSeconds) / 60);
}

// Seconds since 1970 of a model value's calendar parts (the fraction of a second dropped).
long long civilSeconds(const DateTimeParts &p)
{
    return daysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day)) *
               86400LL +
           p.hour * 3600LL + p.minute * 60LL + p.second;
}

TDateTime valueOfCivilSeconds(long long seconds)
{
    const long long dayCount = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const long long secondOfDay = seconds - dayCount * 86400;
    DateTimeParts parts;
    civilFromDays(dayCount, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(secondOfDay / 3600);
    parts.minute = static_cast<int>(secondOfDay / 60 % 60);
    parts.second = static_cast<int>(secondOfDay % 60);
    return EncodeDateTime(parts);
}

std::string formatRfc822(long long civil, int offset)
{
    const long long dayCount = civil >= 0 ? civil / 86400 : -((-civil + 86399) / 86400);
    const long long secondOfDay = civil - dayCount * 86400;
    int year = 0, month = 0, day = 0;
    civilFromDays(dayCount, year, month, day);
    const auto weekDay = static_cast<std::size_t>(((dayCount % 7) + 7 + 4) % 7);
    const int absOffset = offset < 0 ? -offset : offset;
    char buffer[64];
    // UTC is "+0000": "-0000" says that the zone is unknown.
    std::snprintf(buffer, sizeof buffer, "%s, %d %s %04d %02d:%02d:%02d %c%02d%02d",
                  kWeekDays[weekDay], day, kMonths[static_cast<std::size_t>(month - 1)], year,
                  static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60), offset < 0 ? '-' : '+', absOffset / 60,
                  absOffset % 60);
    return buffer;
}

} // namespace

int CurrentUtcOffsetMinutes()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
#ifdef _WIN32
    localtime_s(&local, &now);
    gmtime_s(&utc, &now);
#else
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
#endif
    return static_cast<int>((secondsOfTm(local) - secondsOfTm(utc)) / 60);
}

TDateTime LocalFromUtc(TDateTime utc)
{
    const long long seconds = civilSeconds(DecodeDateTime(utc));
    return utc + offsetAtInstant(seconds) / 1440.0;
}

int UtcOffsetMinutesAt(TDateTime value)
{
    // The local time names an instant only through the offset in force then: start from the
    // offset now and settle on the one that holds at the instant it gives. Around a change
    // (a local hour that is skipped or comes twice) the first of two fitting offsets wins.
    const long long local = civilSeconds(DecodeDateTime(value));
    int offset = CurrentUtcOffsetMinutes();
    for (int round = 0; round < 3; ++round) {
        const int atInstant = offsetAtInstant(local - offset * 60LL);
        if (atInstant == offset)
            break;
        offset = atInstant;
    }
    return offset;
}

TDateTime NowLocal()
{
    using namespace std::chrono;
    const long long ms =
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() +
        CurrentUtcOffsetMinutes() * 60'000LL;
    return static_cast<double>(kUnixEpochDays) + static_cast<double>(ms) / kMsPerDay;
}

DateTimeParts DecodeDateTime(TDateTime value)
{
    // Outside years 1 to 9999 (or not a number at all) a value names no calendar day;
    // converting it to whole days would overflow.
    constexpr double kFirstDay = -693593.0; // 1 January 0001
    constexpr double kLastDay = 2958466.0;  // the day after 31 December 9999
    if (!(value > kFirstDay - 1 && value < kLastDay))
        value = 0;
    // The integral part counts days, the fraction is the time of day even for
    // values before 1899 (where the fraction is taken as positive).
    double whole = std::trunc(value);
    long long ms = std::llround(std::fabs(value - whole) * kMsPerDay);
    long long days = static_cast<long long>(whole);
    if (ms >= kMsPerDay) {
        // Rounded up to the next midnight, which lies further from 1899 on either side.
        ms -= kMsPerDay;
        days += value < 0 ? -1 : 1;
    }
    DateTimeParts parts;
    civilFromDays(days - kUnixEpochDays, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(ms / 3'600'000);
    parts.minute = static_cast<int>(ms / 60'000 % 60);
    parts.second = static_cast<int>(ms / 1000 % 60);
    parts.millisecond = static_cast<int>(ms % 1000);
    return parts;
}

TDateTime EncodeDateTime(const DateTimeParts &p)
{
    const double date = static_cast<double>(
        daysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day)) +
        kUnixEpochDays);
    const double time =
        static_cast<double>(((p.hour * 60LL + p.minute) * 60 + p.second) * 1000 + p.millisecond) /
        kMsPerDay;
    return date >= 0 ? date + time : date - time;
}

bool IsValidDateTime(const DateTimeParts &p)
{
    return p.year >= 1 && p.year <= 9999 && p.month >= 1 && p.month <= 12 && p.day >= 1 &&
           p.day <= daysInMonth(p.year, p.month) && p.hour >= 0 && p.hour < 24 && p.minute >= 0 &&
           p.minute < 60 && p.second >= 0 && p.second < 60 && p.millisecond >= 0 &&
           p.millisecond < 1000;
}

std::string DateTimeToRFC822(TDateTime value)
{
    return formatRfc822(civilSeconds(DecodeDateTime(value)), UtcOffsetMinutesAt(value));
}

std::string DateTimeToRFC822(const TDateAsRead &date)
{
    return formatRfc822(date.utcSeconds + date.offsetMinutes * 60LL, date.offsetMinutes);
}

std::optional<TDateAsRead> ReadFeedDate(std::string_view text)
{
    const std::string_view trimmed = trimBlanks(text);
    if (trimmed.empty())
        return std::nullopt;
    int zone = 0;
    auto parts = parseIsoDate(trimmed, zone);
    if (!parts)
        parts = parseInternetDate(trimmed, zone);
    if (!parts)
        return std::nullopt;
    TDateAsRead date;
    date.offsetMinutes = zone;
    date.utcSeconds = civilSeconds(*parts) - zone * 60LL;
    // Local time as it was at that instant, not with today's offset: a summer date stays
    // at its hour in winter.
    date.value = valueOfCivilSeconds(date.utcSeconds + offsetAtInstant(date.utcSeconds) * 60LL);
    return date;
}

TDateTime RFC822ToDateTime(std::string_view text)
{
    const std::optional<TDateAsRead> date = ReadFeedDate(text);
    return date ? date->value : 0;
}

} // namespace castrel
