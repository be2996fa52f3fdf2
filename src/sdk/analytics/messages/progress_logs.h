#pragma once

#include <cstdint>
#include <string>

#include "sdk/analytics/analytic_enums.h"
#include "sdk/analytics/messages/dwh_message.h"

// The records that leave a mark in the store. One that contradicts the marks is logged, and still sent.
namespace Vantor {

/// One step, numbered from 0 by `priority`, of a funnel that a device goes through once and in order.
class DwhFunnelLog : public DwhMessage {
public:
    DwhFunnelLog(const std::string& funnelName, const std::string& action, int priority, std::int64_t clientCreateDate);

private:
    Engine::Json Fields() const override;
    void MarkStep() const;
    std::string StepKey(std::int64_t step) const { return funnelName + std::to_string(step); }

    std::string action;
    std::string funnelName;
    int priority;
    /// The day of step 0.
    std::string funnelDay;
};

/// A pass raises the player's highest level.
class DwhLevelLog : public DwhMessage {
public:
    DwhLevelLog(int level, int duration, int wave, const std::string& difficulty, LevelStatus status,
                std::int64_t clientCreateDate);

private:
    Engine::Json Fields() const override;

    int level;
    /// Seconds.
    int duration;
    int wave;
    std::string difficulty;
    LevelStatus status;
};

}  // namespace Vantor
