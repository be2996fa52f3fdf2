#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "engine/core/json.h"

namespace Zeltor::Base {

/// A date inside saved JSON, as `{"v": ...}`. A local date is stored as its instant, so that it reads back as that
/// instant in whichever zone the device is in by then.
struct JsonDateTime {
    /// The ticks in the low 62 bits; bit 62 marks UTC and bit 63 local time.
    std::int64_t v = 0;

    JsonDateTime() = default;
    JsonDateTime(Engine::DateTime date);
    /// Throws `std::out_of_range` when `v` is no date.
    operator Engine::DateTime() const;
};

/// A duration inside saved JSON, as `{"v": ticks}`.
struct JsonTimeSpan {
    std::int64_t v = 0;

    JsonTimeSpan() = default;
    JsonTimeSpan(Engine::TimeSpan span) : v(span.ticks) {}
    operator Engine::TimeSpan() const { return {v}; }
};

// Reading throws unless "v" is an integer.
void to_json(Engine::Json& json, JsonDateTime date);
void from_json(const Engine::Json& json, JsonDateTime& date);
void to_json(Engine::Json& json, JsonTimeSpan span);
void from_json(const Engine::Json& json, JsonTimeSpan& span);

}  // namespace Zeltor::Base
