#include "sdk/analytics/counters/play_time_counter.h"

#include <atomic>

#include "sdk/analytics/messages/plain_logs.h"
#include "sdk/core/v_time.h"
#include "sdk/core/vantor_log.h"
#include "sdk/core/vantor_main.h"

namespace Vantor {
namespace {

struct SessionStart {
    /// 0 until the SDK starts.
    std::atomic<std::int64_t> seconds = 0;
};

}  // namespace

std::int64_t PlayTimeCounter::SessionStartTime() {
    const std::int64_t seconds = Engine::Global<SessionStart>().seconds;
    return seconds != 0 ? seconds : VTime::CurrentTimeSec();
}

Steps PlayTimeCounter::Init() {
    BeginStretch();
    Engine::Global<SessionStart>().seconds = startTime;
    VantorMain::OnGameStop().Add(this, &PlayTimeCounter::SaveTotalTime);
    VantorMain::OnGameContinue().Add(this, &PlayTimeCounter::BeginStretch);
    co_yield nullptr;
}

void PlayTimeCounter::BeginStretch() {
    startTime = VTime::CurrentTimeSec();
}

void PlayTimeCounter::SaveTotalTime() const {
    const auto seconds = static_cast<int>(VTime::CurrentTimeSec() - startTime);
    DwhSessionLog(seconds, TotalTimeKey, VTime::CurrentTimeMillis()).Wrap().SendInBackground();
    AnalyticLogger::Info(fmt::format("Current session time : {}", seconds));
}

}  // namespace Vantor
