/*
 * Measures play in stretches: Init and each continue event set the start, and each stop event
 * sends the seconds since then as a session record. The SDK's own start time is kept apart, in a
 * global atomic, because any thread may ask for it.
 */
#include "sdk/analytics/counters/play_time_counter.h"

#include <atomic>

#include "sdk/analytics/messages/plain_logs.h"
#include "sdk/core/v_time.h"
#include "sdk/core/vantor_log.h"
#include "sdk/core/vantor_main.h"

namespace Vantor {
namespace {

struct SessionStart {
    /// -1 until the SDK starts.
    std::atomic<std::int64_t> seconds = -1;
};

}  // namespace

std::int64_t PlayTimeCounter::SessionStartTime() {
    const std::int64_t seconds = Engine::Global<SessionStart>().seconds;
    return seconds >= 0 ? seconds : VTime::NanoTimeSec();
}

Steps PlayTimeCounter::Init() {
    BeginStretch();
    Engine::Global<SessionStart>().seconds = VTime::NanoTimeSec();
    VantorMain::OnGameStop().Add(this, &PlayTimeCounter::SaveTotalTime);
    VantorMain::OnGameContinue().Add(this, &PlayTimeCounter::BeginStretch);
    co_yield nullptr;
}

void PlayTimeCounter::BeginStretch() {
    startTime = VTime::NanoTime();
}

void PlayTimeCounter::SaveTotalTime() const {
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    // Integer division drops the fraction, so a stretch of 90.9 seconds is sent as 90.
    const auto seconds = static_cast<int>((VTime::NanoTime() - startTime) / kNanosecondsPerSecond);
    // Goes out in a single background attempt, without passing through the queue.
    DwhSessionLog(seconds, TotalTimeKey, VTime::CurrentTimeMillis()).Wrap().SendInBackground();
    AnalyticLogger::Info(fmt::format("Current session time : {}", seconds));
}

}  // namespace Vantor
