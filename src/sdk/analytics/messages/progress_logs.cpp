/*
 * Builds funnel and level records and marks the step or the pass in `VData` while doing so. Making
 * one of these objects can therefore change the stored progress whether or not it is sent, so
 * build one only for something that happened. The marks are compared just for logging; a mismatch
 * does not stop the record.
 */
#include "sdk/analytics/messages/progress_logs.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "sdk/core/v_time.h"
#include "sdk/storage/player_params.h"
#include "sdk/storage/v_data.h"

namespace Vantor {
namespace {

void MarkLevel(int level, const std::string& difficulty, LevelStatus status) {
    const std::string key = fmt::format("HasPassedLevel_{}_Difficulty_{}", level, difficulty);
    VData::Instance().Compute<std::int64_t>(key, [&](std::optional<std::int64_t> passedAt) {
        if (passedAt) AnalyticLogger::Error("Vantor Log detect error : Already passed the level before");
        // Hands back what was there, so a fail neither sets a mark nor erases an earlier pass. A
        // fail after a pass is logged all the same.
        if (status == LevelStatus::Fail) return passedAt;
        PlayerParams::SetMaxPassedLevel(level);
        return std::optional(VTime::CurrentTimeSec());
    });
}

}  // namespace

DwhFunnelLog::DwhFunnelLog(const std::string& funnelName, const std::string& action, int priority,
                           std::int64_t clientCreateDate)
    : DwhMessage("DwhFunnelLog", "/funnel-log", clientCreateDate),
      action(CheckStringLength(action, "action", 200)),
      funnelName(CheckStringLength(funnelName, "funnelName", 200)),
      priority(CheckNumberNonNegative(priority, "priority")) {
    // Has to come before GetOrSet: for step 0 it stores the current time, which GetOrSet then
    // finds. A later step with no stored step 0 puts the start of today there instead, and the
    // steps after it read that day.
    MarkStep();
    const Engine::DateTime today = Engine::Time::Now().Date().ToUtc();
    // A step 0 stored at 20:00 UTC gives the next day's date on a device at UTC+7.
    funnelDay = VTime::DateToString(VData::Instance().GetOrSet(StepKey(0), today).ToLocal());
}

void DwhFunnelLog::MarkStep() const {
    // Step 2 of a funnel named Intro looks for `Intro1` and then writes `Intro2`. The subtraction
    // is done in 64 bits because a negative priority is kept, and the lowest int minus 1 would
    // overflow.
    if (priority != 0 && !VData::Instance().HasKey(StepKey(std::int64_t{priority} - 1))) {
        AnalyticLogger::Error("Dwh Log invalid logic : Funnel " + funnelName +
                              " not created in order in this device instance");
    }
    VData::Instance().Compute<Engine::DateTime>(StepKey(priority), [this](auto joinedAt) {
        if (joinedAt) {
            AnalyticLogger::Error(
                fmt::format("Dwh Log invalid logic : This device already joined the funnel {0} of the priority {1}",
                            funnelName, priority));
        }
        return Engine::Time::UtcNow();
    });
}

Engine::Json DwhFunnelLog::Fields() const {
    return {{"action", action}, {"funnelName", funnelName}, {"priority", priority}, {"funnelDay", funnelDay}};
}

DwhLevelLog::DwhLevelLog(int level, int duration, int wave, const std::string& difficulty, LevelStatus status,
                         std::int64_t clientCreateDate)
    : DwhMessage("DwhLevelLog", "/level-log", clientCreateDate),
      level(CheckNumberNonNegative(level, "level")),
      duration(CheckNumberNonNegative(duration, "duration")),
      wave(CheckNumberNonNegative(wave, "wave")),
      difficulty(CheckStringLength(difficulty, "difficulty", 20)),
      status(status) {
    MarkLevel(level, difficulty, status);
}

Engine::Json DwhLevelLog::Fields() const {
    return {
        {"level", level},           {"duration", duration},     {"wave", wave},
        {"difficulty", difficulty}, {"status", NameOf(status)},
    };
}

}  // namespace Vantor
