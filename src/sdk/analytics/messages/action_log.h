#pragma once

#include <cstdint>
#include <string>

#include "sdk/analytics/messages/dwh_message.h"

namespace Vantor {

/// The way from the player's last action to this one. Once a run has made one, its stops and continues are actions too.
class DwhActionLog : public DwhMessage {
public:
    static constexpr const char* kType = "DwhActionLog";

    DwhActionLog(const std::string& actionName, std::int64_t clientCreateDate);
    /// Takes everything as it is given, and is no part of the run's trail of actions.
    DwhActionLog(std::string aFrom, int priority, int sessionId, int aTime, std::string aTo,
                 std::int64_t clientCreateDate);

private:
    Engine::Json Fields() const override;

    std::string aFrom;
    int priority;
    int sessionId;
    /// Seconds since the last action.
    int aTime;
    std::string aTo;
    std::string sessionUid;
};

}  // namespace Vantor
