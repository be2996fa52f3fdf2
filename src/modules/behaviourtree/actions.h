#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "modules/behaviourtree/decorators.h"

namespace Zeltor::Quenwick::BT {

class Log : public Cloneable<Log, ActionNode> {
public:
    std::string message;

private:
    State OnUpdate() override {
        Engine::Log::Info(message);
        return State::Success;
    }
};

/// A place for a debugger to stop at.
class Breakpoint : public Cloneable<Breakpoint, ActionNode> {
    void OnStart() override { Engine::Log::Info("Trigging Breakpoint"); }
    State OnUpdate() override { return State::Success; }
};

class RandomFailure : public Cloneable<RandomFailure, ActionNode> {
public:
    /// It fails on a draw above this, so a larger value fails less often.
    float chanceOfFailure = 0.5F;

private:
    State OnUpdate() override {
        return Engine::Random::Float(0, 1) > chanceOfFailure ? State::Failure : State::Success;
    }
};

class Wait : public Cloneable<Wait, Timed<ActionNode>> {
    State OnUpdate() override { return IsOverdue() ? State::Success : State::Running; }
};

}  // namespace Zeltor::Quenwick::BT
