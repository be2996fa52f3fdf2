#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }
    /// Reads what `ToString` writes.
    static std::optional<TimeSpan> Parse(std::string_view text);

    // The parts of the span, as a clock would show them.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    /// The days included, for a countdown that may run longer than a day.
    int TotalHours() const { return static_cast<int>(ticks / kTicksPerHour); }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    /// [-][days.]hh:mm:ss[.fffffff]
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// What a calendar and a clock read, as ticks since 0001-01-01 00:00:00. Comparisons and differences ignore the kind.
/// Anything that would leave the years 1 to 9999 throws `std::out_of_range`.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromDate(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime UnixEpoch() { return FromDate(1970, 1, 1, DateTimeKind::Utc); }
    /// Reads yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm]. A text with an offset gives that instant in local time.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
    /// The midnight that starts this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    DateTime AddDays(int days) const { return *this + TimeSpan{days * TimeSpan::kTicksPerDay}; }

    /// The device's distance from UTC at this time, daylight saving included. Unspecified counts as local.
    TimeSpan LocalOffset() const;
    /// Unspecified counts as local.
    DateTime ToUtc() const;
    /// Unspecified counts as UTC.
    DateTime ToLocal() const;

    /// The text that `Parse` reads back with the same ticks and kind.
    std::string ToString() const;
    /// Fills in yyyy, MMMM (English), MM, dd, HH, mm, ss, fff and fffffff; all else stands as written.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks, kind); }
    DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.ticks, kind); }
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    bool operator==(DateTime other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(DateTime other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    /// When the clocks go back an hour is read twice; this is set for its first time round.
    bool beforeClocksWentBack = false;
};

}  // namespace Engine
