/*
 * Stores typed values as preferences and checks both the text they are kept as and how they are
 * read back, including values that do not fit the type asked for. A second test takes a date
 * through its JSON form and across two time zones. Preferences share one set of keys, so a value
 * written as one type can be read as another.
 */
#include <nlohmann/json.hpp>

#include "base/prefs/json_date_time.h"
#include "base/prefs/prefs_extension.h"
#include "support/engine_test.h"
#include "support/time_zone.h"

namespace Zeltor::Base {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using namespace PrefsExtension;
using TypedPrefs = Testing::EngineTest;

enum class Tool { Glass, Compass };
// Supplies the names under which the enumerators are stored, so changing one here changes the
// stored form.
auto MemberNames(Tool) {
    return std::array{std::pair{Tool::Glass, "Glass"}, std::pair{Tool::Compass, "Compass"}};
}

TEST_F(TypedPrefs, EachTypeHasItsStoredForm) {
    SetEnum("tool", Tool::Compass);
    SetULong("big", 18'446'744'073'709'551'615U);
    // 25 hours are written as one day and one hour, 1.01:00:00.
    SetTimeSpan("span", Engine::TimeSpan::FromHours(25));
    SetDateTime("date", DateTime::UnixEpoch());
    EXPECT_EQ(GetString("tool") + GetString("span") + GetString("date"),
              "Compass1.01:00:001970-01-01T00:00:00.0000000Z");
    EXPECT_EQ(GetEnum("tool", Tool::Glass), Tool::Compass);
    EXPECT_EQ(GetULong("big"), 18'446'744'073'709'551'615U);
    EXPECT_EQ(GetDateTime("date").Kind(), DateTimeKind::Utc);

    SetInt("two", 2);
    // The stored 2 does not count as true, and because the key exists the default is not used
    // either.
    EXPECT_FALSE(GetBool("two", true));
    SetString("empty", "");
    EXPECT_EQ(GetUInt("empty", 9), 9U);
    // The number needs 64 bits, so it is refused instead of being cut.
    EXPECT_THROW(GetUInt("big"), std::invalid_argument);
    EXPECT_THROW(GetDateTime("tool"), std::invalid_argument);
    EXPECT_THROW(GetEnum("big", Tool::Glass), std::invalid_argument);
}

TEST(JsonDateTime, ALocalDateIsTheSameInstantInAnotherZone) {
    // The number is 2^62 + 5: the kind sits above the ticks.
    EXPECT_EQ(Engine::Json(JsonDateTime(DateTime(5, DateTimeKind::Utc))).dump(), R"({"v":4611686018427387909})");

    JsonDateTime saved;
    {
        const Testing::TimeZone zone("Europe/Berlin");
        // Midnight in Berlin is 22:00 UTC on the day before, which is 18:00 in New York.
        saved = DateTime::FromDate(2026, 7, 1, DateTimeKind::Local);
        // Berlin is ahead of UTC, so this instant lies before tick zero in UTC and still has to
        // come back as zero.
        const DateTime beforeTickZero = JsonDateTime(DateTime(0, DateTimeKind::Local));
        EXPECT_EQ(beforeTickZero.Ticks(), 0);
    }
    const Testing::TimeZone zone("America/New_York");
    EXPECT_EQ(DateTime(saved).ToString(), "2026-06-30T18:00:00.0000000-04:00");

    // The field accepts any number; it is the conversion to a date that refuses it.
    saved.v = -4'000'000'000'000'000'000 - 1'300'000'000'000'000'000;
    EXPECT_THROW(static_cast<void>(DateTime(saved)), std::out_of_range);
}

}  // namespace
}  // namespace Zeltor::Base
