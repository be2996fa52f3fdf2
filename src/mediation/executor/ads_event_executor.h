#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "mediation/executor/delay_task.h"

namespace Zeltor::Mediation {

/// Runs queued actions in its next frame, and ticks delay tasks on the fixed step. Both outlive the component.
class AdsEventExecutor : public Engine::Component {
public:
    /// Creates the executor unless there is one.
    static void Initialize();
    static bool IsActive();

    /// Any thread. What an action throws is logged, and those behind it still run.
    static void ExecuteInUpdate(Engine::Action action);
    static void InvokeInUpdate(std::shared_ptr<const Engine::Signal<>> event);

    /// A task is listed once at most, and stays after it has fired until its owner removes it.
    static void AddTask(std::shared_ptr<DelayTask> task);
    static void Remove(const std::shared_ptr<DelayTask>& task);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnDisable() override;
};

}  // namespace Zeltor::Mediation
