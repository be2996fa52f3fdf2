/*
 * Does calendar and clock arithmetic on ticks of 100 ns. Calendar parts come from std::chrono
 * after a shift to the Unix epoch, and zone offsets from the C library. Both Parse functions read
 * through a Scanner whose failure sticks, so they can read on and ask once at the end. ToLocal
 * notes which pass of a repeated hour it landed in, and LocalOffset uses that to lead ToUtc and
 * ToString back to the same instant.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/core.h>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int kFractionDigits = 7;
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// The division drops the time of day. It rounds towards zero, which is the start of the day
// because a DateTime holds no negative ticks.
chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

TimeSpan OffsetAtInstant(std::int64_t utcTicks) {
    const std::time_t unixSeconds =
        (utcTicks - kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    tzset();  // The player may have crossed into another zone.
    localtime_r(&unixSeconds, &local);
    // Historic zones are odd numbers of seconds, which no text form can hold.
    return {local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute};
}

// Applying an offset near either end of the calendar can step outside it, where the constructor
// would throw; this stops at the end instead.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks), kind);
}

/// Reads a text from the left. After the first mismatch it yields zeros and `IsComplete` is false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool IsComplete() const { return !failed && rest.empty(); }

    bool Take(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }
    void Expect(char expected) { failed |= !Take(expected); }

    // Reads up to `maxDigits` digits and leaves their count in `digits`, which Clock needs to
    // scale a fraction. Callers ask for 8 digits at most, which fit an int.
    int Number(int minDigits, int maxDigits, int limit) {
        int value = 0;
        for (digits = 0; digits < maxDigits && !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; ++digits) {
            value = value * 10 + (rest[0] - '0');
            rest.remove_prefix(1);
        }
        failed |= digits < minDigits || value > limit;
        return failed ? 0 : value;
    }

    /// hh:mm
    std::int64_t HoursAndMinutes() {
        const int hours = Number(2, 2, 23);
        Expect(':');
        return hours * TimeSpan::kTicksPerHour + Number(2, 2, 59) * TimeSpan::kTicksPerMinute;
    }

    /// hh:mm:ss[.fffffff]
    std::int64_t Clock() {
        std::int64_t ticks = HoursAndMinutes();
        Expect(':');
        ticks += Number(2, 2, 59) * TimeSpan::kTicksPerSecond;
        if (!Take('.')) return ticks;
        std::int64_t fraction = Number(1, kFractionDigits, 9'999'999);
        // Missing digits count as trailing zeros: ".5" reads as 5 with one digit, and six more
        // factors of ten make it 5,000,000 ticks, half a second.
        for (; digits < kFractionDigits; ++digits) fraction *= 10;
        return ticks + fraction;
    }

private:
    std::string_view rest;
    int digits = 0;
    bool failed = false;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {std::llround(seconds * kTicksPerSecond)};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    // 64 bits of ticks hold 10,675,199 whole days; stopping one short leaves room for the clock
    // time added below.
    constexpr int kMaxDays = 10'675'198;
    Scanner scanner(text);
    const bool negative = scanner.Take('-');
    std::int64_t ticks = 0;
    // A dot before the first colon ends a count of days, while a later one starts the fraction:
    // "1.02:00:00" has days, "02:00:00.5" has none.
    if (text.find('.') < text.find(':')) {
        ticks = scanner.Number(1, 8, kMaxDays) * kTicksPerDay;
        scanner.Expect('.');
    }
    ticks += scanner.Clock();
    if (!scanner.IsComplete()) return std::nullopt;
    return TimeSpan{negative ? -ticks : ticks};
}

std::string TimeSpan::ToString() const {
    // Division rounds towards zero, so the parts of a negative span are negative or zero. The sign
    // is written once and each part without it: -90 minutes gives "-01:30:00".
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const auto fraction = std::abs(ticks % kTicksPerSecond)) text += fmt::format(".{:07}", fraction);
    return text;
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("The date lies outside the years 1 to 9999");
}

DateTime DateTime::FromDate(int year, int month, int day, DateTimeKind kind) {
    // The month is checked before DaysInMonth is asked about it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        throw std::out_of_range(fmt::format("{}-{}-{} is not a date", year, month, day));
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    return DateTime((date.time_since_epoch().count() + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay, kind);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(4, 4, 9999);
    scanner.Expect('-');
    const int month = scanner.Number(2, 2, 12);
    scanner.Expect('-');
    const int day = scanner.Number(2, 2, 31);
    scanner.Expect('T');
    const std::int64_t clock = scanner.Clock();

    const bool utc = scanner.Take('Z');
    std::optional<std::int64_t> offset;
    if (!utc && scanner.Take('+')) {
        offset = scanner.HoursAndMinutes();
    } else if (!utc && scanner.Take('-')) {
        offset = -scanner.HoursAndMinutes();
    }
    // The scanner's limits let zeros through, and a day up to 31 in any month, so "2023-02-30" is
    // turned away here. After this FromDate cannot throw.
    if (!scanner.IsComplete() || year == 0 || month == 0 || day == 0 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }

    const std::int64_t read = FromDate(year, month, day).ticks + clock;
    // The offset is taken off to reach UTC: 12:00+02:00 is 10:00 UTC, which is then shown in the
    // device's zone.
    if (offset) return Clamped(read - *offset, DateTimeKind::Utc).ToLocal();
    return DateTime(read, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(CalendarDay(ticks)).c_encoding());
}

TimeSpan DateTime::LocalOffset() const {
    if (kind == DateTimeKind::Utc) return OffsetAtInstant(ticks);
    // A local reading does not tell its instant, so the offsets a day before and a day after are
    // the candidates. The later one holds if the instant it leads to really has it. Say clocks go
    // back at 03:00 from +02:00 to +01:00: 02:30 less one hour is 01:30 UTC, after the change, so
    // +01:00 fits. On the first pass the flag picks +02:00 instead, which gives 00:30 UTC.
    const TimeSpan earlier = OffsetAtInstant(ticks - TimeSpan::kTicksPerDay);
    const TimeSpan later = OffsetAtInstant(ticks + TimeSpan::kTicksPerDay);
    return beforeClocksWentBack || OffsetAtInstant(ticks - later.ticks) != later ? earlier : later;
}

DateTime DateTime::ToUtc() const {
    return kind == DateTimeKind::Utc ? *this : Clamped(ticks - LocalOffset().ticks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (kind == DateTimeKind::Local) return *this;
    const TimeSpan offset = OffsetAtInstant(ticks);
    DateTime local = Clamped(ticks + offset.ticks, DateTimeKind::Local);
    // The flag is still unset during this call, so a repeated hour is taken for its second pass; a
    // different answer from the true offset means that this is the first.
    local.beforeClocksWentBack = local.LocalOffset() != offset;
    return local;
}

std::string DateTime::ToString() const {
    std::string text = Format("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (kind == DateTimeKind::Unspecified) return text;
    if (kind == DateTimeKind::Utc) return text + 'Z';
    const TimeSpan offset = LocalOffset();
    return fmt::format("{}{}{:02}:{:02}", text, offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string DateTime::Format(std::string_view pattern) const {
    const TimeSpan clock = TimeOfDay();
    const std::int64_t fraction = ticks % TimeSpan::kTicksPerSecond;
    // The first match wins, so "fffffff" must stand before "fff". For the same reason "MMMM" is
    // tested ahead of this table, or it would be read as "MM" twice.
    const std::pair<std::string_view, std::int64_t> numbers[] = {
        {"yyyy", Year()},        {"MM", Month()},
        {"dd", Day()},           {"HH", clock.Hours()},
        {"mm", clock.Minutes()}, {"ss", clock.Seconds()},
        {"fffffff", fraction},   {"fff", fraction / TimeSpan::kTicksPerMillisecond},
    };

    std::string text;
    while (!pattern.empty()) {
        const auto* number =
            std::ranges::find_if(numbers, [&](auto& entry) { return pattern.starts_with(entry.first); });
        std::size_t used = 1;
        if (pattern.starts_with("MMMM")) {
            used = 4;
            text += kMonthNames[Month() - 1];
        } else if (number != std::end(numbers)) {
            used = number->first.size();
            // The placeholder's length is also the width to pad to: March is "03" for "MM", and
            // year 33 is "0033" for "yyyy".
            text += fmt::format("{:0{}}", number->second, used);
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(used);
    }
    return text;
}

}  // namespace Engine
