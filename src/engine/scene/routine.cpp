/*
 * Runs coroutines in steps: StartRoutine takes the first step at once, and the Resume functions
 * later step the runs whose wait is over. A step ends when the coroutine finishes or when Suspend
 * has recorded where to go on and what to wait for. The global list owns the runs between steps,
 * while handles refer to them weakly and do not keep a routine alive.
 */
#include "engine/scene/routine.h"

#include <optional>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace Internal {

/// A started routine together with the routines it is awaiting.
struct RoutineRun {
    /// Empty once it has ended.
    std::optional<Routine> routine;
    /// The innermost routine, where the next step begins.
    std::coroutine_handle<> resumeAt;
    Wait::Kind waitKind = Wait::Kind::GameSeconds;
    double deadline = 0;
    std::int64_t waitingSinceFrame = 0;
    std::shared_ptr<const Operation> operation;
    bool stepping = false;
    bool stopped = false;

    explicit RoutineRun(Routine started) : routine(std::move(started)), resumeAt(routine->frame) {
        routine->frame.promise().run = this;
    }

    void Step() {
        // Dropped first, because a timed Suspend does not clear it and IsDueThisFrame looks at it
        // before the wait kind.
        operation = nullptr;
        stepping = true;
        resumeAt.resume();
        stepping = false;

        const Routine::Frame frame = routine->frame;
        if (frame.promise().error) Guarded([&] { std::rethrow_exception(frame.promise().error); });
        if (stopped || frame.done()) Stop();
    }

    void Stop() {
        stopped = true;
        // A coroutine must not be destroyed while it runs, so a stop from inside a step only sets
        // the flag, and Step calls Stop again once control is back.
        if (!stepping) routine.reset();
    }

    bool IsDueThisFrame() const {
        if (operation) return operation->IsDone();
        // A timed wait that begins in frame 10 goes on in frame 11 at the earliest, even if its
        // deadline has already passed. Operations are not held back like this.
        if (waitingSinceFrame == Time::FrameCount()) return false;
        if (waitKind == Wait::Kind::GameSeconds) return Time::HasReached(Time::GameSeconds(), deadline);
        return waitKind == Wait::Kind::RealSeconds && Time::HasReached(Time::RealSeconds(), deadline);
    }

    bool WaitsFor(Wait::Kind kind) const { return !operation && waitKind == kind; }
};

namespace {

struct Routines {
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

/// Routines that start on the way are left for the next round.
template <class IsDue>
void Resume(IsDue isDue) {
    auto& runs = Global<Routines>().runs;
    // Goes by index, since a step may append to the list and move its storage.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (!run.stopped && isDue(run)) run.Step();
    }
    std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

}  // namespace

void Suspend(RoutineRun& run, std::coroutine_handle<> at, Wait wait) {
    run.resumeAt = at;
    run.waitKind = wait.kind;
    run.deadline = wait.seconds + (wait.kind == Wait::Kind::RealSeconds ? Time::RealSeconds() : Time::GameSeconds());
    run.waitingSinceFrame = Time::FrameCount();
}

void Suspend(RoutineRun& run, std::coroutine_handle<> at, std::shared_ptr<const Operation> operation) {
    run.resumeAt = at;
    run.operation = std::move(operation);
}

RoutineHandle StartRoutine(Routine routine, std::vector<RoutineHandle>& ownersRoutines) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    Global<Routines>().runs.push_back(run);
    std::erase_if(ownersRoutines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    // Listed before the first step, so that StopAllRoutines called from within that step reaches
    // this routine too.
    ownersRoutines.emplace_back(run);
    run->Step();
    return RoutineHandle(run);
}

void ResumeFrameRoutines() {
    Resume([](const RoutineRun& run) { return run.IsDueThisFrame(); });
}

void ResumeFixedStepRoutines() {
    Resume([](const RoutineRun& run) { return run.WaitsFor(Wait::Kind::FixedStep); });
}

void ResumeEndOfFrameRoutines() {
    Resume([](const RoutineRun& run) { return run.WaitsFor(Wait::Kind::EndOfFrame); });
}

}  // namespace Internal

bool RoutineHandle::IsRunning() const {
    const auto live = run.lock();
    // A stopped run can stay in the global list until the next Resume, so a successful lock is not
    // enough.
    return live && !live->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto live = run.lock(); live && !live->stopped) live->Stop();
}

}  // namespace Engine
