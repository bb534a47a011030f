// Conversions between model dates and the RFC 822 texts of feed files.
#pragma once

#include "feed_model.h"

#include <optional>
#include <string>
#include <string_view>

namespace castrel {

/// The machine's current offset of local time from UTC, in minutes (east positive).
int CurrentUtcOffsetMinutes();
/// The current local date-time.
TDateTime NowLocal();

/// A UTC date-time as local time with the offset in force at that instant.
TDateTime LocalFromUtc(TDateTime utc);
/// The local zone's offset from UTC at a local date-time, daylight saving included.
int UtcOffsetMinutesAt(TDateTime value);

/// "Tue, 5 Feb 2008 14:30:00 +0100": the value unchanged plus the offset the local zone
/// has on that date.
std::string DateTimeToRFC822(TDateTime value);
/// The instant of a date as read, in the zone it was read with.
std::string DateTimeToRFC822(const TDateAsRead &date);
/// Parses an internet date (RFC 822 with numeric or named zone, or W3C) into local time
/// and what it stated; nothing for empty text or text that is not a date.
std::optional<TDateAsRead> ReadFeedDate(std::string_view text);
/// The local time of ReadFeedDate, or 0 (no date) for empty text and text that is no date.
TDateTime RFC822ToDateTime(std::string_view text);

struct DateTimeParts
{
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0, millisecond = 0;
};
/// Splits a value into its calendar parts, rounded to the nearest millisecond.
DateTimeParts DecodeDateTime(TDateTime value);
/// Builds a value from calendar parts (no range checks beyond the calendar's).
TDateTime EncodeDateTime(const DateTimeParts &parts);
/// True when the parts name a real calendar date and time of day.
bool IsValidDateTime(const DateTimeParts &parts);

} // namespace castrel
