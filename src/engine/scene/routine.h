#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// What a routine waits for: `co_await Seconds(0.5F)`. A timed wait lasts at least until the next frame.
struct Wait {
    enum class Kind { GameSeconds, RealSeconds, FixedStep, EndOfFrame };

    Kind kind = Kind::GameSeconds;
    float seconds = 0;
};

constexpr Wait NextFrame() {
    return {};
}
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::GameSeconds, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
constexpr Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
/// After drawing, in this very frame.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Work that takes frames, such as a load. A routine waits for it with `co_await operation`.
class Operation {
public:
    virtual ~Operation() = default;
    virtual bool IsDone() const = 0;
};

namespace Internal {
struct RoutineRun;
void Suspend(RoutineRun& run, std::coroutine_handle<> at, Wait wait);
void Suspend(RoutineRun& run, std::coroutine_handle<> at, std::shared_ptr<const Operation> operation);
}  // namespace Internal

/// A routine that has been started. It stays safe to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Internal::RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on up to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Internal::RoutineRun> run;
};

/// A function that spreads over frames. Nothing runs until `Component::StartRoutine` takes it or another routine
/// awaits it; an awaited routine runs as part of its caller, which also sees what it throws.
///
/// Routines take parameters by value and are never capturing lambdas. Do not write a capturing lambda inside a
/// `co_await` expression either: g++ 12 destroys it twice. Name the routine in a statement of its own.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend struct Internal::RoutineRun;
    Frame frame;
};

struct Routine::promise_type {
    Internal::RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct Waiting : std::suspend_always {
        Wait wait;
        void await_suspend(Frame self) const { Internal::Suspend(*self.promise().run, self, wait); }
    };
    struct Polling : std::suspend_always {
        std::shared_ptr<const Operation> operation;
        bool await_ready() const { return !operation || operation->IsDone(); }
        void await_suspend(Frame self) const { Internal::Suspend(*self.promise().run, self, operation); }
    };
    struct Calling : std::suspend_always {
        Frame callee;
        Frame await_suspend(Frame self) const {
            callee.promise().run = self.promise().run;
            callee.promise().caller = self;
            return callee;
        }
        void await_resume() const {
            if (callee.promise().error) std::rethrow_exception(callee.promise().error);
        }
    };
    struct Returning : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame self) const noexcept { return self.promise().caller; }
    };

    Waiting await_transform(Wait wait) { return {{}, wait}; }
    Polling await_transform(std::shared_ptr<const Operation> operation) { return {{}, std::move(operation)}; }
    Calling await_transform(const Routine& callee) { return {{}, callee.frame}; }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    Returning final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
};

namespace Internal {

/// Adds the routine to its owner's list, then runs its first step.
RoutineHandle StartRoutine(Routine routine, std::vector<RoutineHandle>& ownersRoutines);
void ResumeFrameRoutines();
void ResumeFixedStepRoutines();
void ResumeEndOfFrameRoutines();

}  // namespace Internal
}  // namespace Engine
