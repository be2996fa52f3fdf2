/*
 * Keeps one shared clock that `AdvanceTime` moves and the getters read, so their values stand
 * still between two advances. `TakeFixedStep` then counts the same game time off in whole fixed
 * steps, one for each call that returns true. Wall time and uptime bypass the clock and come
 * straight from the device.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <atomic>

#include "engine/core/global.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

/// After a stall the game takes one long step instead of skipping what the player has not seen.
constexpr double kLongestGameStepSeconds = 0.25;

struct Clock {
    double gameSeconds = 0;
    // Atomic because other threads may read it while the main thread advances it.
    std::atomic<double> realSeconds = 0;
    float deltaSeconds = 0;
    float realDeltaSeconds = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
};

}  // namespace

namespace Time {

double GameSeconds() {
    return Global<Clock>().gameSeconds;
}

double RealSeconds() {
    return Global<Clock>().realSeconds;
}

float DeltaSeconds() {
    return Global<Clock>().deltaSeconds;
}

float RealDeltaSeconds() {
    return Global<Clock>().realDeltaSeconds;
}

std::int64_t FrameCount() {
    return Global<Clock>().frames;
}

float Scale() {
    return Global<Clock>().scale;
}

void SetScale(float scale) {
    Global<Clock>().scale = std::max(scale, 0.0F);
}

DateTime UtcNow() {
    return Platform::Current().device->UtcNow();
}

DateTime Now() {
    return UtcNow().ToLocal();
}

TimeSpan Uptime() {
    return Platform::Current().device->Uptime();
}

}  // namespace Time

void Internal::AdvanceTime(double realSeconds) {
    auto& clock = Global<Clock>();
    // The limit comes before the scale: a stall of 2 s at scale 2 adds 0.25 * 2 = 0.5 s of game
    // time, but the full 2 s of real time.
    const double gameSeconds = std::min(realSeconds, kLongestGameStepSeconds) * clock.scale;
    clock.gameSeconds += gameSeconds;
    clock.realSeconds += realSeconds;
    clock.deltaSeconds = static_cast<float>(gameSeconds);
    clock.realDeltaSeconds = static_cast<float>(realSeconds);
    ++clock.frames;
}

bool Internal::TakeFixedStep() {
    auto& clock = Global<Clock>();
    // The deadline is multiplied out from the count, so rounding does not pile up: after 2 steps
    // the next is due at 3 * 0.02 = 0.06 s.
    if (!Time::HasReached(clock.gameSeconds, static_cast<double>(clock.fixedSteps + 1) * Time::kFixedStepSeconds))
        return false;
    ++clock.fixedSteps;
    return true;
}

}  // namespace Engine
