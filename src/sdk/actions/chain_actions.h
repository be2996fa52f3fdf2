#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "sdk/actions/v_action.h"

namespace Vantor {

/// Ready once the SDK has started.
class WaitInit : public ChainAction {
public:
    using ChainAction::ChainAction;

    bool CanInvoke() const override;
};

/// Runs at once when invoked on the main thread, and otherwise there in the next frame.
class MainThreadAction : public ChainAction {
public:
    using ChainAction::ChainAction;

    void Invoke() override;
};

/// Ready this long after it was made.
class DelayAction : public ChainAction {
public:
    DelayAction(Wrapped action, Engine::TimeSpan delayTime);

    bool CanInvoke() const override;

private:
    /// On the clock of `VTime::NanoTime`, which the player cannot set.
    std::int64_t dueTime;
};

}  // namespace Vantor
