/*
 * Builds records that link each action to the one before it, with the time between them. The links
 * come from one ActionTrail shared through `Engine::Global`, which the constructors first reach
 * for `sessionUid`. Making the trail also hooks the stop and continue events, whose handlers build
 * further records of this kind.
 */
#include "sdk/analytics/messages/action_log.h"

#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "sdk/analytics/counters/play_time_counter.h"
#include "sdk/analytics/message_sender.h"
#include "sdk/core/v_time.h"
#include "sdk/core/vantor_main.h"
#include "sdk/storage/player_params.h"

namespace Vantor {
namespace {

void LogGameContinue() {
    // The time is taken now and the record is built later, so `clientCreateDate` is the moment of
    // the continue, while the trail moves on only when the record is built.
    MessageSender::Instance().EnqueueOnceStarted(
        [now = VTime::CurrentTimeMillis()] { return DwhActionLog("GameContinue", now).Wrap(); });
}

void LogGameStop() {
    DwhActionLog("GameStop", VTime::CurrentTimeMillis()).Wrap().SendInBackground();
}

struct ActionTrail {
    ActionTrail() {
        VantorMain::OnGameContinue().Add(LogGameContinue);
        VantorMain::OnGameStop().Add(LogGameStop);
    }

    const std::string SessionGuid = Engine::Random::Guid();
    std::mutex mutex;
    std::string LastAction = "GameStart";
    /// In `VTime::NanoTimeSec`, so that setting the device's clock changes no time between two actions.
    std::optional<std::int64_t> LastActionTime;
};

}  // namespace

DwhActionLog::DwhActionLog(const std::string& actionName, std::int64_t clientCreateDate)
    : DwhActionLog("", 0, PlayerParams::SessionId(), 0, "", clientCreateDate) {
    aTo = CheckStringLength(actionName, "aTo", 50);
    const std::int64_t sessionStart = PlayTimeCounter::SessionStartTime();

    auto& trail = Engine::Global<ActionTrail>();
    // Covers the clock reading and both exchanges, so that records built on two threads still form
    // one chain, each with the time that belongs to its `aFrom`.
    const std::scoped_lock lock(trail.mutex);
    const std::int64_t now = VTime::NanoTimeSec();
    aFrom = std::exchange(trail.LastAction, aTo);
    // With a session start of 100, a first action at 130 gets 30 and the next one, at 145, gets
    // 15.
    aTime = static_cast<int>(now - std::exchange(trail.LastActionTime, now).value_or(sessionStart));
}

DwhActionLog::DwhActionLog(std::string aFrom, int priority, int sessionId, int aTime, std::string aTo,
                           std::int64_t clientCreateDate)
    : DwhMessage(kType, "/action-log", clientCreateDate),
      aFrom(std::move(aFrom)),
      priority(priority),
      sessionId(sessionId),
      aTime(aTime),
      aTo(std::move(aTo)),
      sessionUid(Engine::Global<ActionTrail>().SessionGuid) {}

Engine::Json DwhActionLog::Fields() const {
    return {
        {"aFrom", aFrom}, {"priority", priority}, {"sessionId", sessionId},
        {"aTime", aTime}, {"aTo", aTo},           {"sessionUid", sessionUid},
    };
}

}  // namespace Vantor
