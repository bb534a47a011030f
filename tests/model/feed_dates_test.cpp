// Date texts in both directions, with the offset the local zone has on each date.

#include "model/feed_dates.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace castrel;
using castrel::test::ScopedTimeZone;
namespace tz = castrel::test;

namespace {

// Omitted time parts mean midnight, so at(2008, 2, 5) is a whole day number and at(2008, 2, 5, 12)
// the same number plus 0.5.
TDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    return EncodeDateTime({year, month, day, hour, minute, second, ms});
}

// Results are compared as text because a TDateTime is a floating day count: two values for the
// same moment can differ in their last bits, and a failed comparison of doubles would not show
// which date came out. The milliseconds are printed too, so a fraction that should have been
// dropped or rounded away shows up.
std::string partsText(TDateTime value)
{
    const DateTimeParts p = DecodeDateTime(value);
    // The expected form takes 23 characters and the terminator. snprintf cuts anything longer
    // instead of writing past the end.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", p.year, p.month,
                  p.day, p.hour, p.minute, p.second, p.millisecond);
    return buffer;
}

// One day is 1.0, so a second is 1/86400 of it. Tests add or subtract multiples of this to get
// values that at() cannot express.
constexpr double kSecond = 1.0 / 86400;

} // namespace

TEST(FeedDates, ZoneIsTheCurrentOffset)
{
    // The offset is counted in minutes and is positive east of UTC: +05:30 is 5 * 60 + 30 = 330,
    // and five hours behind is -300.
    const std::pair<const char *, int> cases[] = {
        {tz::kWinterBerlin, 60},    {tz::kSummerBerlin, 120}, {tz::kWinterNewYork, -300},
        {tz::kSummerNewYork, -240}, {tz::kIndia, 330},        {tz::kUtc, 0},
    };
    for (const auto &[zone, minutes] : cases) {
        // Declared inside the loop, so one case's zone ends before the next one begins.
        ScopedTimeZone scoped(zone);
        EXPECT_EQ(CurrentUtcOffsetMinutes(), minutes) << zone;
    }
}

// The value is taken as local time and its clock reading is printed unshifted; only the offset
// behind it depends on the zone. The same 14:30 therefore gives 14:30:00 in the first six cases,
// with six different offsets.
TEST(FeedDates, DateTimeToRFC822)
{
    struct Case
    {
        const char *zone;
        TDateTime value;
        const char *text;
    };
    // The rounding cases need the whole value rounded to milliseconds before it is split into day
    // and time. -2 + 1e-11 split first would be day -1 with nearly 24 hours of time, which is the
    // wrong day; rounded first it is exactly day -2, 28 Dec 1899. 23:59:59 plus 0.9996 s rounds to
    // 24:00:00.000 and so carries into 6 Feb, while 59.600 s is already whole in milliseconds and
    // only loses its fraction.
    const Case cases[] = {
        {tz::kWinterBerlin, at(2008, 2, 5, 14, 30), "Tue, 5 Feb 2008 14:30:00 +0100"},
        // In a zone whose summer lasts all year, a February date has the summer offset too.
        {tz::kSummerBerlin, at(2008, 2, 5, 14, 30), "Tue, 5 Feb 2008 14:30:00 +0200"},
        {tz::kWinterNewYork, at(2008, 2, 5, 14, 30), "Tue, 5 Feb 2008 14:30:00 -0500"},
        {tz::kSummerNewYork, at(2008, 2, 5, 14, 30), "Tue, 5 Feb 2008 14:30:00 -0400"},
        {tz::kIndia, at(2008, 2, 5, 14, 30), "Tue, 5 Feb 2008 14:30:00 +0530"},
        {tz::kUtc, at(2008, 2, 5, 14, 30), "Tue, 5 Feb 2008 14:30:00 +0000"},
        {tz::kUtc, at(2024, 12, 31, 23, 59, 59), "Tue, 31 Dec 2024 23:59:59 +0000"},
        {tz::kUtc, at(2000, 1, 1, 0, 0, 7), "Sat, 1 Jan 2000 00:00:07 +0000"},
        // Not 0, so a date: noon of the first day.
        {tz::kUtc, 0.5, "Sat, 30 Dec 1899 12:00:00 +0000"},
        // Before 1899 the fraction still counts forward from midnight.
        {tz::kUtc, -1.25, "Fri, 29 Dec 1899 06:00:00 +0000"},
        {tz::kUtc, at(1850, 3, 1, 6, 0), "Fri, 1 Mar 1850 06:00:00 +0000"},
        {tz::kUtc, at(1, 1, 1), "Mon, 1 Jan 0001 00:00:00 +0000"},
        {tz::kUtc, at(9999, 12, 31, 23, 59, 59), "Fri, 31 Dec 9999 23:59:59 +0000"},
        // A value a hair below a whole second (as day arithmetic leaves it) is rounded
        // to the millisecond first, so it does not print a second early.
        {tz::kUtc, at(2008, 2, 5, 14, 30) - 1e-10, "Tue, 5 Feb 2008 14:30:00 +0000"},
        {tz::kUtc, 39483 + (14 * 3600 + 30 * 60) * kSecond, "Tue, 5 Feb 2008 14:30:00 +0000"},
        {tz::kUtc, at(2008, 2, 5, 23, 59, 59) + 0.9996 * kSecond, "Wed, 6 Feb 2008 00:00:00 +0000"},
        {tz::kUtc, -2 + 1e-11, "Thu, 28 Dec 1899 00:00:00 +0000"},
        // The fraction of a second itself is dropped, not rounded.
        {tz::kUtc, at(2008, 2, 5, 14, 29, 59, 600), "Tue, 5 Feb 2008 14:29:59 +0000"},
    };
    for (const Case &c : cases) {
        ScopedTimeZone scoped(c.zone);
        EXPECT_EQ(DateTimeToRFC822(c.value), c.text) << c.zone << ' ' << partsText(c.value);
    }
}

// The result is local time: the text's clock time less its own offset, plus the offset of the
// current zone. 14:30 +0100 is 13:30 UTC, which reads as 13:30 in the UTC zone and as 15:30 where
// the offset is +0200.
TEST(FeedDates, RFC822ToDateTime)
{
    struct Case
    {
        const char *zone;
        const char *text;
        const char *expected; // as partsText
    };
    // Rules the cases pin down: two-digit years from 80 belong to the 1900s and those up to 79 to
    // the 2000s; a missing or unknown zone counts as UTC; the letter A means -0100 and Y +1200.
    // The pair at 30 Dec 1899 guards the sign change at day 0. 23:30 on the day before is -1.979,
    // and plainly adding 1/24 gives -1.9375, which is 22:30 on that day and not 00:30 on the next,
    // so an offset cannot simply be added across that day.
    const Case cases[] = {
        {tz::kWinterBerlin, "Tue, 5 Feb 2008 14:30:00 +0100", "2008-02-05 14:30:00.000"},
        {tz::kUtc, "Tue, 5 Feb 2008 14:30:00 +0100", "2008-02-05 13:30:00.000"},
        {tz::kUtc, "Tue, 5 Feb 2008 14:30:00 GMT", "2008-02-05 14:30:00.000"},
        {tz::kWinterBerlin, "Tue, 5 Feb 2008 14:30:00 GMT", "2008-02-05 15:30:00.000"},
        {tz::kSummerBerlin, "Tue, 5 Feb 2008 14:30:00 +0100", "2008-02-05 15:30:00.000"},
        {tz::kWinterBerlin, "5 Feb 2008 14:30:00 +0100", "2008-02-05 14:30:00.000"},
        {tz::kWinterBerlin, "Tue,5 Feb 2008 14:30:00 +0100", "2008-02-05 14:30:00.000"},
        {tz::kWinterBerlin, "  Tue, 05 Feb 2008 14:30:00 +0100  ", "2008-02-05 14:30:00.000"},
        {tz::kWinterBerlin, "tue, 5 feb 2008 14:30:00 +0100", "2008-02-05 14:30:00.000"},
        {tz::kWinterBerlin, "Tuesday, 5 Feb 2008 14:30:00 +0100", "2008-02-05 14:30:00.000"},
        {tz::kWinterBerlin, "05-Feb-08 14:30:00 +0100", "2008-02-05 14:30:00.000"},
        {tz::kUtc, "05 Feb 85 10:00:00 +0000", "1985-02-05 10:00:00.000"},
        {tz::kUtc, "05 Feb 79 10:00:00 +0000", "2079-02-05 10:00:00.000"},
        {tz::kUtc, "05 Feb 80 10:00:00 +0000", "1980-02-05 10:00:00.000"},
        {tz::kUtc, "Feb 5 2008 14:30:00 +0000", "2008-02-05 14:30:00.000"},
        {tz::kUtc, "Tue Feb 5 14:30:00 2008", "2008-02-05 14:30:00.000"},
        {tz::kUtc, "5 Feb 2008 12:15:00 AM +0000", "2008-02-05 00:15:00.000"},
        {tz::kUtc, "5 Feb 2008 02:15:00 PM +0000", "2008-02-05 14:15:00.000"},
        {tz::kUtc, "5 Feb 2008 12:15:00 PM +0000", "2008-02-05 12:15:00.000"},
        {tz::kUtc, "5 Feb 2008 14:30 +0000", "2008-02-05 14:30:00.000"},
        {tz::kUtc, "5 Feb 2008", "2008-02-05 00:00:00.000"},
        {tz::kUtc, "5 Feb 2008 14:30:00 -0500", "2008-02-05 19:30:00.000"},
        {tz::kUtc, "5 Feb 2008 14:30:00 +0530", "2008-02-05 09:00:00.000"},
        {tz::kUtc, "5 Feb 2008 14:30:00 EST", "2008-02-05 19:30:00.000"},
        {tz::kUtc, "5 Feb 2008 14:30:00 edt", "2008-02-05 18:30:00.000"},
        {tz::kUtc, "5 Feb 2008 14:30:00 CEST", "2008-02-05 12:30:00.000"},
        {tz::kUtc, "5 Feb 2008 14:30:00 A", "2008-02-05 15:30:00.000"},
        {tz::kUtc, "5 Feb 2008 14:30:00 M", "2008-02-06 02:30:00.000"},
        {tz::kUtc, "5 Feb 2008 14:30:00 Y", "2008-02-05 02:30:00.000"},
        {tz::kUtc, "5 Feb 2008 14:30:00 XYZ", "2008-02-05 14:30:00.000"},
        {tz::kUtc, "5 Feb 2008 14:30:00 Z", "2008-02-05 14:30:00.000"},
        {tz::kUtc, "1 Jan 2008 00:30:00 +0100", "2007-12-31 23:30:00.000"},
        {tz::kIndia, "31 Dec 2008 20:00:00 +0000", "2009-01-01 01:30:00.000"},
        {tz::kUtc, "Wed, 31 Dec 1800 23:59:59 +0000", "1800-12-31 23:59:59.000"},
        {tz::kWinterBerlin, "Sat, 30 Dec 1899 00:30:00 +0100", "1899-12-30 00:30:00.000"},
        {tz::kUtc, "Sat, 30 Dec 1899 00:30:00 +0100", "1899-12-29 23:30:00.000"},
        // The W3C dates of "dc:date" elements.
        {tz::kWinterBerlin, "2008-02-05T14:30:00+01:00", "2008-02-05 14:30:00.000"},
        {tz::kUtc, "2008-02-05T14:30:00+01:00", "2008-02-05 13:30:00.000"},
        {tz::kUtc, "2008-02-05T14:30:00.123-0500", "2008-02-05 19:30:00.000"},
        {tz::kUtc, "2008-02-05T14:30:07Z", "2008-02-05 14:30:07.000"},
        {tz::kWinterBerlin, " 2008-02-05T14:30Z ", "2008-02-05 15:30:00.000"},
        {tz::kUtc, "2008-02-05 14:30:00", "2008-02-05 14:30:00.000"},
        {tz::kWinterBerlin, "2008-02-05", "2008-02-05 01:00:00.000"},
    };
    for (const Case &c : cases) {
        ScopedTimeZone scoped(c.zone);
        EXPECT_EQ(partsText(RFC822ToDateTime(c.text)), c.expected)
            << c.zone << " \"" << c.text << '"';
    }
}

// Failure is reported as exactly 0, which is also the number of midnight on 30 Dec 1899. The zone
// is an hour off UTC on purpose: a failure value that went through the zone shift would come back
// as 1/24 and look like a date.
TEST(FeedDates, TextThatIsNoDateGivesNoDate)
{
    ScopedTimeZone scoped(tz::kWinterBerlin);
    // The texts fail for different reasons: no date at all, a day or hour out of range, an unknown
    // month, a missing year, or characters left over after a valid start. The W3C form also needs
    // two-digit months and days, and minutes once there is a time.
    for (const char *text :
         {"kein Datum", "gestern", "32 Feb 2008", "5 Foo 2008 14:30:00", "5 Feb",
          "5 Feb 2008 25:00:00 +0000", " ", "5 Feb 2008 14:30:00 +01xx", "2008-02-30",
          "2008-02-05T14:30:00+0100x", "2008-02-05T14", "2008-2-5", "2008-02-05 kurz"}) {
        EXPECT_EQ(RFC822ToDateTime(text), 0) << '"' << text << '"';
    }
}

TEST(FeedDates, EmptyTextIsNoDate)
{
    // Not now: an empty date read as the time of reading makes old episodes look new.
    ScopedTimeZone scoped(tz::kWinterBerlin);
    EXPECT_EQ(RFC822ToDateTime(""), 0);
    // ReadFeedDate tests false when there is no date, so its caller need not compare with 0.
    EXPECT_FALSE(ReadFeedDate(""));
}

TEST(FeedDates, NowIsLocalTime)
{
    ScopedTimeZone scoped(tz::kWinterBerlin);
    // One hour ahead of UTC in this zone.
    const auto utcNow = static_cast<double>(std::time(nullptr)) / 86400 + 25569;
    // 25569 is the day number of 1 Jan 1970, where time() starts counting. The five seconds allow
    // for the two clock readings being taken one after the other and for time() giving whole
    // seconds.
    EXPECT_NEAR(NowLocal() - utcNow, 1.0 / 24, 5 * kSecond);
}

// The offset written and the offset applied on reading cancel out as long as the zone stays the
// same. The values are whole seconds because the text holds nothing finer; they include a negative
// day number, the first day and a leap day.
TEST(FeedDates, WrittenAndReadOnTheSameMachineComesBack)
{
    for (const char *zone : {tz::kWinterBerlin, tz::kSummerNewYork, tz::kIndia, tz::kUtc}) {
        ScopedTimeZone scoped(zone);
        for (TDateTime value : {at(2008, 2, 5, 14, 30), at(2024, 7, 1, 0, 0, 1), 0.5,
                                at(1850, 3, 1, 6, 7, 8), at(2000, 2, 29, 23, 59, 59)}) {
            EXPECT_EQ(partsText(RFC822ToDateTime(DateTimeToRFC822(value))), partsText(value))
                << zone;
        }
    }
}

TEST(FeedDates, WrittenInWinterReadInSummerIsAnHourLater)
{
    std::string text;
    {
        // The inner block ends the winter zone before the summer zone is set up, so the two do not
        // overlap.
        ScopedTimeZone winter(tz::kWinterBerlin);
        text = DateTimeToRFC822(at(2008, 2, 5, 14, 30));
    }
    ScopedTimeZone summer(tz::kSummerBerlin);
    // The text says 14:30 +0100, which is 13:30 UTC; at +0200 that is 15:30. The moment is kept,
    // the clock reading is not.
    EXPECT_EQ(partsText(RFC822ToDateTime(text)), "2008-02-05 15:30:00.000");
}

// 1e-10 of a day is about 9 microseconds and disappears in the rounding, while one millisecond has
// to survive it.
TEST(FeedDates, DecodeRoundsToTheMillisecond)
{
    EXPECT_EQ(partsText(at(2008, 2, 5, 14, 30) - 1e-10), "2008-02-05 14:30:00.000");
    EXPECT_EQ(partsText(at(2008, 2, 5, 14, 30, 0, 1)), "2008-02-05 14:30:00.001");
    EXPECT_EQ(partsText(-1.25), "1899-12-29 06:00:00.000");
    EXPECT_EQ(partsText(0), "1899-12-30 00:00:00.000");
    EXPECT_EQ(partsText(at(1, 1, 1, 12)), "0001-01-01 12:00:00.000");
    // Values that name no day of years 1 to 9999 do not overflow.
    EXPECT_EQ(partsText(1e300), "1899-12-30 00:00:00.000");
    // NaN compares false with any number, so a range check has to be phrased to reject it. Like
    // the values out of range, it decodes as day 0.
    EXPECT_EQ(partsText(std::nan("")), "1899-12-30 00:00:00.000");
    EXPECT_EQ(partsText(-1e12), "1899-12-30 00:00:00.000");
}
