/*
 * Checks dates and time spans by parsing texts, doing arithmetic and writing them back. A ticks
 * value counts steps of 100 ns from the start of year 1. Tests that depend on local time set the
 * zone first, because texts with an offset are shown in that zone.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

namespace Engine {
namespace {

TEST(DateTime, KnowsTheCalendar) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    const DateTime leapDay = DateTime::Parse("2024-02-28T14:07:09.5")->AddDays(1);
    EXPECT_EQ(leapDay.Format("dd MMMM yyyy, MM_HH-mm-ss.fff"), "29 February 2024, 02_14-07-09.500");
    // Sunday is 0, so 4 is a Thursday.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    // A default DateTime is the earliest one, so going back a day throws instead of wrapping
    // round.
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
}

TEST(DateTime, TextsReadBackAsWrittenEvenInTheHourThatComesTwice) {
    const Testing::TimeZone zone("Europe/Berlin");
    // In Berlin 02:30 on 25 October 2026 occurs twice, first at +02:00 and then at +01:00; the
    // written offset alone tells them apart. In March the clock skips from 02:00 to 03:00.
    for (const char* text : {"0001-01-01T00:00:00.0000000", "9999-12-31T23:59:59.9999999Z",
                             "2026-03-29T01:59:00.0000000+01:00", "2026-03-29T03:00:00.0000000+02:00",
                             "2026-10-25T02:30:00.0000000+02:00", "2026-10-25T02:30:00.0000000+01:00"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    // Midnight at -03:30 is 03:30 UTC, which is 05:30 in Berlin's summer time.
    EXPECT_EQ(DateTime::Parse("2026-07-01T00:00:00-03:30")->Format("HH:mm"), "05:30");
    for (const char* text : {"", "2026-02-30T00:00:00", "2026-03-05", "2026-03-05T24:00:00", "2026-03-05T10:00:00Zx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(TimeSpan, TextsReadBackAsWritten) {
    for (const char* text : {"00:00:00", "-3.04:05:06", "00:00:01.5000000"}) {
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    }
    EXPECT_EQ(TimeSpan::Parse("1.00:00:00.5")->TotalSeconds(), 86400.5);
    // Well formed, but so many days make about 8.6e19 ticks, more than 64 bits can hold.
    EXPECT_FALSE(TimeSpan::Parse("99999999.00:00:00"));
    EXPECT_FALSE(TimeSpan::Parse("soon"));
}

}  // namespace
}  // namespace Engine
