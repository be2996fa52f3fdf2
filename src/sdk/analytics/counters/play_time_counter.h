#pragma once

#include <cstdint>

#include "sdk/core/modules.h"

namespace Vantor {

/// Sends the length of each stretch of play when the game stops.
class PlayTimeCounter : public IVInit {
public:
    static constexpr const char* TotalTimeKey = "USER_TOTAL_TIME";

    /// When the SDK started, in `VTime::NanoTimeSec`; now, as long as it has not. Any thread.
    static std::int64_t SessionStartTime();

    Steps Init() override;
    void SaveTotalTime() const;

private:
    void BeginStretch();

    /// On the clock of `VTime::NanoTime`, so that setting the device's clock changes no stretch.
    std::int64_t startTime = 0;
};

}  // namespace Vantor
