#pragma once

#include <map>
#include <memory>
#include <typeindex>

/// A machine whose states are switched by code.
namespace Zeltor::OtherModules::SimpleFsm {

/// Marks the data that states work on.
struct ISimpleContext {
    virtual ~ISimpleContext() = default;
};

/// `SimpleStateMachine<>` is what an owner drives, whatever the context.
template <class T = void>
class SimpleStateMachine;

template <>
class SimpleStateMachine<void> {
public:
    virtual ~SimpleStateMachine() = default;
    virtual void Initialize(std::shared_ptr<ISimpleContext> context) = 0;
    virtual void Updating() = 0;
    virtual void Destroy() {}
};

template <class T>
class SimpleState {
public:
    virtual ~SimpleState() = default;

    void StartState(SimpleStateMachine<T>& machine) { DoStart(machine); }
    void UpdateState(SimpleStateMachine<T>& machine) { DoUpdate(machine); }
    void EndState(SimpleStateMachine<T>& machine) { DoEnd(machine); }

protected:
    virtual void DoStart(SimpleStateMachine<T>& machine) = 0;
    virtual void DoUpdate(SimpleStateMachine<T>& machine) = 0;
    virtual void DoEnd(SimpleStateMachine<T>& machine) = 0;
};

template <class T>
class SimpleStateMachine : public SimpleStateMachine<> {
public:
    T* Context() const { return context.get(); }

    void Initialize(std::shared_ptr<ISimpleContext> given) override { context = std::dynamic_pointer_cast<T>(given); }
    void Updating() override {
        DoAlwaysActions();
        if (currentState) currentState->UpdateState(*this);
    }

    /// The first state of a class stays.
    void AddState(std::shared_ptr<SimpleState<T>> state) {
        if (const SimpleState<T>* added = state.get()) states.try_emplace(typeid(*added), std::move(state));
    }

protected:
    virtual void DoAlwaysActions() = 0;

    /// A class that was never added changes nothing; the current one ends and starts again.
    void SetCurrentState(std::type_index keyState) {
        const auto next = states.find(keyState);
        if (next == states.end()) return;
        if (currentState) currentState->EndState(*this);
        currentState = next->second;
        currentState->StartState(*this);
    }

private:
    std::shared_ptr<T> context;
    std::map<std::type_index, std::shared_ptr<SimpleState<T>>> states;
    std::shared_ptr<SimpleState<T>> currentState;
};

}  // namespace Zeltor::OtherModules::SimpleFsm
