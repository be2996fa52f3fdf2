#pragma once

#include "engine/core/time.h"
#include "modules/behaviourtree/node.h"

namespace Zeltor::Quenwick::BT {

/// Turns the way in which its child ends into another.
class Translator : public DecoratorNode {
protected:
    State Translate(State onSuccess, State onFailure) const {
        const State result = UpdateChild();
        if (result == State::Running) return result;
        return result == State::Success ? onSuccess : onFailure;
    }
};

class Failure : public Cloneable<Failure, Translator> {
    State OnUpdate() override { return Translate(State::Failure, State::Failure); }
};

class Succeed : public Cloneable<Succeed, Translator> {
    State OnUpdate() override { return Translate(State::Success, State::Success); }
};

class Inverter : public Cloneable<Inverter, Translator> {
    State OnUpdate() override { return Translate(State::Failure, State::Success); }
};

class Repeat : public Cloneable<Repeat, Translator> {
public:
    bool restartOnSuccess = true;
    bool restartOnFailure = false;

private:
    State OnUpdate() override {
        return Translate(restartOnSuccess ? State::Running : State::Success,
                         restartOnFailure ? State::Running : State::Failure);
    }
};

/// Knows when more than `duration` of game time has passed since it started.
template <class Family>
class Timed : public Family {
public:
    float duration = 1;

protected:
    void OnStart() override { startTime = Engine::Time::GameSeconds(); }
    bool IsOverdue() const { return Engine::Time::GameSeconds() - startTime > duration; }

private:
    double startTime = 0;
};

/// Fails when its time is up, and leaves its child as it is.
class Timeout : public Cloneable<Timeout, Timed<DecoratorNode>> {
    State OnUpdate() override { return IsOverdue() ? State::Failure : UpdateChild(); }
};

}  // namespace Zeltor::Quenwick::BT
