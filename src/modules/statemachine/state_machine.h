#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

/// A machine whose states change through transitions with conditions.
namespace Zeltor::OtherModules::Fsm {

/// Marks the data that states work on.
struct IContext {
    virtual ~IContext() = default;
};

/// `StateMachine<>` is what an owner drives, whatever the context.
template <class T = void>
class StateMachine;
template <class T>
class State;

template <>
class StateMachine<void> {
public:
    virtual ~StateMachine() = default;
    virtual void Initialize(std::shared_ptr<IContext> context) = 0;
    virtual void Updating(float deltaTime) = 0;
    virtual void Destroy() {}
    virtual void Start() = 0;
};

template <class T>
class Transition {
public:
    virtual ~Transition() = default;

    State<T>* To() const { return to; }
    void SetStateTo(State<T>* state) { to = state; }

    /// Whether the condition holds, even when the machine then stays where it is.
    bool CheckTransition(StateMachine<T>& machine) {
        if (!CheckCondition(machine)) return false;
        machine.TransitionToState(to, this);
        return true;
    }

    virtual bool CheckCondition(StateMachine<T>& machine) = 0;
    // Before the old state ends, between the two states, and after the new one has started.
    virtual void DoBeforeTransitionActions(StateMachine<T>& machine) = 0;
    virtual void DoWhileTransitionActions(StateMachine<T>& machine) = 0;
    virtual void DoAfterTransitionActions(StateMachine<T>& machine) = 0;

private:
    Engine::Ref<State<T>> to;
};

template <class T>
using Transitions = std::vector<std::shared_ptr<Transition<T>>>;

template <class T>
void TakeFirstThatHolds(const Transitions<T>& transitions, StateMachine<T>& machine) {
    for (const auto& transition : transitions) {
        if (transition->CheckTransition(machine)) return;
    }
}

/// States point at each other, so whoever builds the machine keeps them: usually as members of its subclass.
template <class T>
class State : public Engine::Object {
public:
    void AddTransition(std::shared_ptr<Transition<T>> transition) { transitions.push_back(std::move(transition)); }

    void StartState(StateMachine<T>& machine) { DoStart(machine); }
    void UpdateState(StateMachine<T>& machine) {
        DoUpdate(machine);
        TakeFirstThatHolds(transitions, machine);
    }
    void EndState(StateMachine<T>& machine) { DoEnd(machine); }

protected:
    virtual void DoStart(StateMachine<T>& machine) = 0;
    virtual void DoUpdate(StateMachine<T>& machine) = 0;
    virtual void DoEnd(StateMachine<T>& machine) = 0;

private:
    Transitions<T> transitions;
};

template <class T>
class StateMachine : public StateMachine<> {
public:
    T* Context() const { return context.get(); }

    void Initialize(std::shared_ptr<IContext> given) override { context = std::dynamic_pointer_cast<T>(given); }
    void Start() override {
        if (!startState) return;
        currentState = startState;
        currentState->StartState(*this);
    }
    void Updating(float /*deltaTime*/) override {
        DoAlwaysActions();
        TakeFirstThatHolds(anyStateTransitions, *this);
        if (currentState) currentState->UpdateState(*this);
    }

    /// Nothing happens before `Start`, or without another state to go to.
    void TransitionToState(State<T>* nextState, Transition<T>* transition = nullptr) {
        if (!nextState || !currentState || nextState == currentState) return;
        if (transition) transition->DoBeforeTransitionActions(*this);
        currentState->EndState(*this);
        if (transition) transition->DoWhileTransitionActions(*this);
        currentState = nextState;
        currentState->StartState(*this);
        if (transition) transition->DoAfterTransitionActions(*this);
    }

protected:
    virtual void DoAlwaysActions() = 0;

    Engine::Ref<State<T>> startState;
    /// Checked in every state, before that state's update.
    Transitions<T> anyStateTransitions;

private:
    std::shared_ptr<T> context;
    Engine::Ref<State<T>> currentState;
};

}  // namespace Zeltor::OtherModules::Fsm
