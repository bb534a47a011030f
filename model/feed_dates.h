// Conversions between model dates and the RFC 822 texts of feed files.
#pragma once

#include "feed_model.h"

#include <string>
#include <string_view>

namespace castrel {

/// The machine's current offset of local time from UTC, in minutes (east positive).
int CurrentUtcOffsetMinutes();
/// The current local date-time.
TDateTime NowLocal();

/// "Tue, 5 Feb 2008 14:30:00 +0100": the value unchanged plus the current offset.
std::string DateTimeToRFC822(TDateTime value);
/// Parses an internet date into local time. Empty text gives now; text that is
/// not a date gives 0 (no date).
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
