/*
 * Holds the shared queue behind scheduled actions and the loop that drains it. Schedule puts an
 * action in, the loop moves a ready one to a worker and puts an unready one back, and Cancel takes
 * out one that is still waiting. Failures of start actions end up in Try, under a lock of their
 * own.
 */
#include "sdk/actions/v_action.h"

#include "engine/core/global.h"
#include "engine/core/workers.h"
#include "sdk/concurrent/v_queue.h"
#include "sdk/core/vantor_main.h"

namespace Vantor {
namespace {

constexpr float kCycleSeconds = 1;

VQueue<std::shared_ptr<VAction>>& ActionQueue() {
    return Engine::Global<VQueue<std::shared_ptr<VAction>>>();
}

void DispatchReadyActions() {
    for (auto& action : ActionQueue().Clear()) {
        if (action->CanInvoke()) {
            // The action has left the queue by now, so the base Cancel no longer reaches it, and
            // it runs again only if something schedules it again.
            Engine::Workers::Run([action = std::move(action)] { action->Invoke(); });
        } else {
            ActionQueue().Enqueue(std::move(action));
        }
    }
}

Engine::Routine CheckLoop() {
    while (VantorMain::ApplicationRunning()) {
        DispatchReadyActions();
        co_await Engine::Seconds(kCycleSeconds);
    }
}

}  // namespace

void VAction::InitVAction() {
    VantorMain::Instance().StartRoutine(CheckLoop());
}

void VAction::Schedule() {
    ActionQueue().Enqueue(shared_from_this());
}

void VAction::Cancel() {
    ActionQueue().Remove(shared_from_this());
}

std::exception_ptr StartAction::Exception() const {
    const std::scoped_lock lock(mutex);
    return exception;
}

bool StartAction::Try(const Engine::Action& work) {
    // The work runs without the lock, so another thread can call Exception meanwhile without
    // waiting for it.
    std::exception_ptr failure;
    try {
        work();
        return true;
    } catch (...) {
        failure = std::current_exception();
    }
    const std::scoped_lock lock(mutex);
    exception = std::move(failure);
    return false;
}

}  // namespace Vantor
