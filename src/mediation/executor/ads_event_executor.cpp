/*
 * Carries actions from any thread to the frame loop and drives delay tasks on the fixed step.
 * ExecuteInUpdate appends to a queue under a mutex, and OnFrame takes the whole queue and runs it.
 * The task list has no lock, so AddTask and Remove belong on the thread that runs OnFixedStep.
 * Queue, tasks and instance sit in one global state, so work can be added before Initialize has
 * created the component.
 */
#include "mediation/executor/ads_event_executor.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Zeltor::Mediation {
namespace {

struct ExecutorState {
    Engine::Ref<AdsEventExecutor> instance;
    std::vector<std::shared_ptr<DelayTask>> tasks;

    std::mutex mutex;
    std::vector<Engine::Action> adEventsQueue;
    /// Spares most frames the lock.
    std::atomic<bool> adEventsQueueEmpty = true;

    std::vector<Engine::Action> TakeQueue() {
        // Read without the lock: a value that is just going stale only leaves the new actions for
        // a later frame.
        if (adEventsQueueEmpty) return {};
        const std::scoped_lock lock(mutex);
        adEventsQueueEmpty = true;
        // Handing the queue over lets the actions run without the mutex, so one of them may queue
        // another, which then runs in a later frame.
        return std::exchange(adEventsQueue, {});
    }
};

ExecutorState& State() {
    return Engine::Global<ExecutorState>();
}

}  // namespace

void AdsEventExecutor::Initialize() {
    if (IsActive()) return;
    auto& object = Engine::SceneObject::Create("AdsMainThreadExecuter", Engine::ObjectKind::Plain);
    State().instance = object.Add<AdsEventExecutor>();
}

bool AdsEventExecutor::IsActive() {
    return State().instance;
}

void AdsEventExecutor::ExecuteInUpdate(Engine::Action action) {
    ExecutorState& state = State();
    const std::scoped_lock lock(state.mutex);
    state.adEventsQueue.push_back(std::move(action));
    state.adEventsQueueEmpty = false;
}

void AdsEventExecutor::InvokeInUpdate(std::shared_ptr<const Engine::Signal<>> event) {
    ExecuteInUpdate([event = std::move(event)] { event->Raise(); });
}

void AdsEventExecutor::AddTask(std::shared_ptr<DelayTask> task) {
    auto& tasks = State().tasks;
    if (task && std::ranges::count(tasks, task) == 0) tasks.push_back(std::move(task));
}

void AdsEventExecutor::Remove(const std::shared_ptr<DelayTask>& task) {
    std::erase(State().tasks, task);
}

void AdsEventExecutor::OnCreate() {
    Owner().KeepAcrossScenes();
}

void AdsEventExecutor::OnFrame() {
    for (const Engine::Action& action : State().TakeQueue()) Engine::Guarded(action);
}

void AdsEventExecutor::OnFixedStep() {
    // A task that fires may change the list and drop the last other hold on itself.
    const auto& tasks = State().tasks;
    // The size is read again each round, as a firing task may add or remove entries.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const std::shared_ptr<DelayTask> task = tasks[i];
        task->Update(Engine::Time::kFixedStepSeconds);
    }
}

void AdsEventExecutor::OnDisable() {
    State().instance = nullptr;
}

}  // namespace Zeltor::Mediation
