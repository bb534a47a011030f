/*
 * Turns the text of a folder listing into entries with name, kind, size and time.
 * ParseRemoteListing cuts the text into lines and offers each to unixEntry first and then to
 * windowsEntry; a line that neither accepts is dropped. Both split the line with tokens, convert
 * fields strictly with number, and check the date with validDate before secondsOf turns it into
 * seconds. Nothing is kept between lines, and the current time comes in as a parameter, so the
 * same input gives the same result.
 */
#include "remote_listing.h"

#include <array>
#include <cctype>
#include <charconv>

namespace castrel {

namespace {

struct Token
{
    std::string_view text;
    // Lets the callers take the name from the line itself, so that spaces inside a name survive.
    std::size_t end; // position after the token in its line
};

// Stops after limit tokens; the rest of the line stays unsplit and is reached through the last
// token's end.
std::vector<Token> tokens(std::string_view line, std::size_t limit)
{
    std::vector<Token> found;
    std::size_t i = 0;
    while (i < line.size() && found.size() < limit) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            found.push_back({line.substr(start, i - start), i});
    }
    return found;
}

// The whole text has to be a number: "12a", "+5", an empty text and a value too large for the type
// all give nothing.
template <typename Number> std::optional<Number> number(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Ignores case and returns 1 to 12, or 0 when the text is no English month abbreviation.
int monthOf(std::string_view name)
{
    static constexpr std::array<std::string_view, 12> months = {
        "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    if (name.size() != 3)
        return 0;
    for (std::size_t m = 0; m < months.size(); ++m) {
        bool same = true;
        for (std::size_t k = 0; k < 3; ++k)
            same = same && std::tolower(static_cast<unsigned char>(name[k])) == months[m][k];
        if (same)
            return static_cast<int>(m) + 1;
    }
    return 0;
}

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, int month, int day)
{
    // Years are counted from March here, so a leap day falls at the end of its year. January and
    // February therefore belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // Rounds down for negative years too, which keeps yoe within 0 to 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yoe = static_cast<std::int64_t>(year - era * 400);
    // Day within the March-based year, from 0. For 1970-01-01 the year is 1969, era 4, yoe 369 and
    // doy 306; doe is then 135080, and 4 * 146097 + 135080 - 719468 gives 0.
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t secondsOf(int year, int month, int day, int hour, int minute)
{
    return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60;
}

bool validDate(int month, int day, int hour, int minute)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour < 24 &&
           minute >= 0 && minute < 60;
}

int currentYear(std::time_t now)
{
    std::tm parts{};
    gmtime_r(&now, &parts);
    return parts.tm_year + 1900;
}

// "drwxr-xr-x 2 owner group 4096 Dec 15 09:20 name", group and link count optional.
std::optional<RemoteEntry> unixEntry(std::string_view line, std::time_t now)
{
    // The first character is the file type, and ten characters are the type plus nine permission
    // letters. A Windows line starts with a digit and is turned away here.
    if (line.size() < 10 || std::string_view("-dlbcps").find(line[0]) == std::string_view::npos)
        return std::nullopt;
    // With group and link count present, the date's last part is the eighth token and the name
    // begins with the ninth.
    const std::vector<Token> parts = tokens(line, 9);
    // The columns before the date vary, so the month is searched for: it needs a size on its left
    // and a day on its right. An owner called "may" is passed over because its neighbours are not
    // both numbers.
    for (std::size_t i = 2; i + 2 < parts.size(); ++i) {
        const int month = monthOf(parts[i].text);
        const auto size = number<std::uint64_t>(parts[i - 1].text);
        const auto day = number<int>(parts[i + 1].text);
        if (month == 0 || !size || !day)
            continue;
        const std::string_view when = parts[i + 2].text;
        int year = 0;
        int hour = 0;
        int minute = 0;
        const std::size_t colon = when.find(':');
        if (colon != std::string_view::npos) {
            const auto h = number<int>(when.substr(0, colon));
            const auto m = number<int>(when.substr(colon + 1));
            if (!h || !m)
                continue;
            hour = *h;
            minute = *m;
            // Only the recent half year is listed without a year.
            year = currentYear(now);
            // With now at 10 January 2024, "Dec 15 09:20" would lie months ahead in 2024, so it
            // becomes 2023. The extra day leaves room for a server whose clock or time zone runs
            // ahead.
            if (validDate(month, *day, hour, minute) &&
                secondsOf(year, month, *day, hour, minute) > now + 86400)
                --year;
        } else if (const auto y = number<int>(when); y && when.size() == 4) {
            year = *y;
        } else {
            continue;
        }
        if (!validDate(month, *day, hour, minute))
            continue;
        // Skips exactly one separator after the date, so further spaces count as part of the name.
        const std::size_t nameStart = parts[i + 2].end + 1;
        if (nameStart >= line.size())
            return std::nullopt;
        RemoteEntry entry;
        entry.name = std::string(line.substr(nameStart));
        if (line[0] == 'l') {
            // A link is listed as "name -> target"; only the name is kept. The entry is not marked
            // as a folder, whatever the target is.
            const std::size_t arrow = entry.name.find(" -> ");
            if (arrow != std::string::npos)
                entry.name.resize(arrow);
        }
        entry.isFolder = line[0] == 'd';
        entry.size = *size;
        entry.modified = secondsOf(year, month, *day, hour, minute);
        return entry;
    }
    return std::nullopt;
}

// "12-31-23  10:15AM       <DIR>          name" or with a size instead of <DIR>.
std::optional<RemoteEntry> windowsEntry(std::string_view line)
{
    const std::vector<Token> parts = tokens(line, 3);
    // A length of at least 8 keeps the fixed positions used for month, day and year inside the
    // text.
    if (parts.size() < 3 || parts[0].text.size() < 8 || parts[0].text[2] != '-')
        return std::nullopt;
    const std::string_view date = parts[0].text;
    const auto month = number<int>(date.substr(0, 2));
    const auto day = number<int>(date.substr(3, 2));
    auto year = number<int>(date.substr(6));
    const std::string_view time = parts[1].text;
    const std::size_t colon = time.find(':');
    // Demands two characters after the colon, so the minute and the AM or PM part can be cut out
    // without leaving the text.
    if (!month || !day || !year || colon == std::string_view::npos || time.size() < colon + 3)
        return std::nullopt;
    const auto hour12 = number<int>(time.substr(0, colon));
    const auto minute = number<int>(time.substr(colon + 1, 2));
    if (!hour12 || !minute)
        return std::nullopt;
    int hour = *hour12;
    const std::string_view half = time.substr(colon + 3);
    // 12:15AM becomes hour 0, 12:15PM stays 12 and 1:15PM becomes 13. Without AM or PM the hour is
    // taken as a 24-hour one.
    if ((half == "PM" || half == "pm") && hour < 12)
        hour += 12;
    else if ((half == "AM" || half == "am") && hour == 12)
        hour = 0;
    // Eight characters mean a two-digit year: 23 becomes 2023 and 70 becomes 1970. A longer date
    // keeps its year as written.
    if (date.size() == 8)
        *year += *year < 70 ? 2000 : 1900;
    if (!validDate(*month, *day, hour, *minute))
        return std::nullopt;

    RemoteEntry entry;
    std::size_t rest = parts[2].end;
    if (parts[2].text == "<DIR>") {
        entry.isFolder = true;
    } else if (const auto size = number<std::uint64_t>(parts[2].text)) {
        entry.size = *size;
    } else {
        return std::nullopt;
    }
    // Here the spaces before the name are column padding, so all of them are skipped.
    while (rest < line.size() && line[rest] == ' ')
        ++rest;
    if (rest >= line.size())
        return std::nullopt;
    entry.name = std::string(line.substr(rest));
    entry.modified = secondsOf(*year, *month, *day, hour, *minute);
    return entry;
}

} // namespace

std::vector<RemoteEntry> ParseRemoteListing(std::string_view text, std::time_t now)
{
    std::vector<RemoteEntry> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last line may lack a line break; it then runs to the end of the text, and start
        // moves past the end and finishes the loop.
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        start = end + 1;
        std::optional<RemoteEntry> entry = unixEntry(line, now);
        if (!entry)
            entry = windowsEntry(line);
        if (entry && entry->name != "." && entry->name != "..")
            entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace castrel
