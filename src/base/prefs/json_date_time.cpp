#include "base/prefs/json_date_time.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "base/prefs/json_integer.h"

namespace Zeltor::Base {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

constexpr std::int64_t kUtcBit = std::int64_t{1} << 62;
constexpr std::int64_t kLocalBit = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kTicksMask = kUtcBit - 1;

std::int64_t ReadV(const Engine::Json& json) {
    return ReadInteger<std::int64_t>(json.at("v"));
}

}  // namespace

JsonDateTime::JsonDateTime(DateTime date) : v(date.Ticks()) {
    if (date.Kind() == DateTimeKind::Utc) v |= kUtcBit;
    // The first hours of year 1 lie before tick 0 in UTC; the mask wraps them round.
    if (date.Kind() == DateTimeKind::Local) v = ((v - date.LocalOffset().ticks) & kTicksMask) | kLocalBit;
}

JsonDateTime::operator DateTime() const {
    std::int64_t ticks = v & kTicksMask;
    if ((v & kLocalBit) == 0)
        return DateTime(ticks, (v & kUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);

    if (ticks > kUtcBit - TimeSpan::kTicksPerDay) ticks -= kUtcBit;
    const DateTime instant(std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks), DateTimeKind::Utc);
    ticks += instant.LocalOffset().ticks;
    const DateTime local(ticks < 0 ? ticks + TimeSpan::kTicksPerDay : ticks, DateTimeKind::Local);
    // The converted instant also knows which of two like hours it is in.
    return instant.ToLocal() == local ? instant.ToLocal() : local;
}

void to_json(Engine::Json& json, JsonDateTime date) {
    json = {{"v", date.v}};
}

void from_json(const Engine::Json& json, JsonDateTime& date) {
    date.v = ReadV(json);
}

void to_json(Engine::Json& json, JsonTimeSpan span) {
    json = {{"v", span.v}};
}

void from_json(const Engine::Json& json, JsonTimeSpan& span) {
    span.v = ReadV(json);
}

}  // namespace Zeltor::Base
