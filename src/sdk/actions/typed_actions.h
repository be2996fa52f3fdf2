#pragma once

#include <functional>
#include <optional>
#include <thread>

#include "engine/core/workers.h"
#include "sdk/actions/chain_actions.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/vantor_main.h"

namespace Vantor {

/// An action with a result, which may be read once the action is done.
template <class T>
class IResult {
public:
    virtual ~IResult() = default;
    virtual const T& Result() const = 0;
};

/// A start action with a result.
template <class T>
class StartActionOf : public StartAction, public IResult<T> {
public:
    const T& Result() const override { return result; }
    T InvokeAndGet() {
        Invoke();
        return result;
    }

protected:
    T result{};
};

/// Unlike other start actions, it also lets its function's failure through to the caller.
template <class T>
class UnitActionOf : public StartActionOf<T> {
public:
    explicit UnitActionOf(std::function<T()> action) : action(std::move(action)) {}

    void Invoke() override {
        if (!this->Try([this] { this->result = action(); })) std::rethrow_exception(this->Exception());
        this->SetDone();
    }

private:
    std::function<T()> action;
};

/// A chain action around an action with a result, or around a function that returns one.
template <class Chain, class T>
class ChainActionOf : public Chain, public IResult<T> {
public:
    template <std::derived_from<IResult<T>> Action, class... Args>
    explicit ChainActionOf(std::shared_ptr<Action> action, Args... args) : Chain(action, args...), source(action) {}
    template <class... Args>
    explicit ChainActionOf(std::function<T()> function, Args... args)
        : ChainActionOf(std::make_shared<UnitActionOf<T>>(std::move(function)), args...) {}

    const T& Result() const override { return source->Result(); }

    /// Nothing when the action is not ready.
    virtual std::optional<T> TryInvoke() {
        if (!this->CanInvoke()) return std::nullopt;
        this->Invoke();
        return Result();
    }

protected:
    /// For worker threads: what it waits for takes frames. Throws when the application quits first.
    static void SpinUntil(const std::function<bool()>& condition) {
        for (; !condition(); std::this_thread::yield()) {
            if (Engine::Workers::IsStopping()) throw VSdkException("The application has quit");
        }
    }

private:
    std::shared_ptr<const IResult<T>> source;
};

template <class T>
using DelayActionOf = ChainActionOf<DelayAction, T>;

template <class T>
class WaitInitOf : public ChainActionOf<WaitInit, T> {
public:
    using ChainActionOf<WaitInit, T>::ChainActionOf;

    /// Blocks until the SDK has started.
    T InvokeAndGet() {
        this->SpinUntil([this] { return this->CanInvoke(); });
        this->Invoke();
        return this->Result();
    }
};

template <class T>
class MainThreadActionOf : public ChainActionOf<MainThreadAction, T> {
public:
    using ChainActionOf<MainThreadAction, T>::ChainActionOf;

    /// Blocks until the main thread has run the action, and throws what that threw. Nothing before the SDK's start-up.
    std::optional<T> TryInvoke() override {
        if (!VantorMain::MainThreadId()) return std::nullopt;
        this->Invoke();
        this->SpinUntil([this] { return this->HasEnded(); });
        if (const auto failure = this->Exception()) std::rethrow_exception(failure);
        return this->Result();
    }
};

}  // namespace Vantor
