#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

#include "engine/core/delegate.h"

namespace Vantor {

/// A piece of background work. Once a second the main thread hands every scheduled action that is ready to the thread
/// pool. An action that is to be scheduled or cancelled must be held by a `shared_ptr`.
class VAction : public std::enable_shared_from_this<VAction> {
public:
    /// Starts the loop, which ends when the application quits.
    static void InitVAction();

    virtual ~VAction() = default;

    /// The last failure, or null.
    virtual std::exception_ptr Exception() const = 0;
    /// True only after a success.
    virtual bool Done() const = 0;
    bool HasEnded() const { return Done() || Exception(); }

    // Any thread.
    void Schedule();
    virtual void Cancel();

    virtual void Invoke() = 0;
    /// Never throws.
    virtual bool CanInvoke() const = 0;
};

/// An action that another may wrap.
class IContinuableAction : public VAction {};

/// Does the work itself, and keeps its failure instead of throwing it.
class StartAction : public IContinuableAction {
public:
    std::exception_ptr Exception() const override;
    bool Done() const override { return isDone; }
    bool CanInvoke() const override { return true; }

protected:
    /// Whether `work` returned; what it throws becomes `Exception`.
    bool Try(const Engine::Action& work);
    /// Results written before this call are safe to read for a thread that sees `Done`.
    void SetDone() { isDone = true; }

private:
    std::atomic<bool> isDone = false;
    mutable std::mutex mutex;
    std::exception_ptr exception;
};

class UnitAction : public StartAction {
public:
    explicit UnitAction(Engine::Action action) : action(std::move(action)) {}

    void Invoke() override {
        if (Try(action)) SetDone();
    }

private:
    Engine::Action action;
};

/// What a chain or an end action wraps: a continuable action, or a plain function.
class Wrapped {
public:
    template <std::derived_from<IContinuableAction> Action>
    Wrapped(std::shared_ptr<Action> action) : action(std::move(action)) {}
    template <std::invocable Function>
    Wrapped(Function function) : action(std::make_shared<UnitAction>(std::move(function))) {}

    IContinuableAction* operator->() const { return action.get(); }

private:
    std::shared_ptr<IContinuableAction> action;
};

/// An action that wraps another, and answers as that one does.
template <class Base>
class IFollowAction : public Base {
public:
    explicit IFollowAction(Wrapped baseAction) : BaseAction(std::move(baseAction)) {}

    std::exception_ptr Exception() const override { return BaseAction->Exception(); }
    bool Done() const override { return BaseAction->Done(); }
    void Invoke() override { BaseAction->Invoke(); }
    bool CanInvoke() const override { return BaseAction->CanInvoke(); }

protected:
    const Wrapped BaseAction;
};

/// Adds a condition or a change of thread, and can be wrapped in turn.
class ChainAction : public IFollowAction<IContinuableAction> {
public:
    using IFollowAction::IFollowAction;

    /// Cancels the wrapped action; the chain itself stays queued.
    void Cancel() override { BaseAction->Cancel(); }
};

/// The outermost action: nothing wraps it.
class EndAction : public IFollowAction<VAction> {
public:
    using IFollowAction::IFollowAction;
};

/// Makes an action and schedules it: `Schedule<WaitInit>(SendGreeting)`.
template <class Action, class... Args>
std::shared_ptr<Action> Schedule(Args&&... args) {
    auto action = std::make_shared<Action>(std::forward<Args>(args)...);
    action->Schedule();
    return action;
}

}  // namespace Vantor
