#pragma once

#include <functional>
#include <future>
#include <memory>
#include <utility>

#include "engine/core/workers.h"

namespace Engine::Internal {

/// Runs `work` on a worker, then `finish` on the main thread with a future that holds its result or what it threw.
/// `finish` also ends on the main thread, so it may own textures.
template <class Work, class Finish>
void InBackground(Work work, Finish finish) {
    const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    const auto then = std::make_shared<Action>([task, finish = std::move(finish)] { finish(task->get_future()); });
    Workers::Run([task, then] {
        (*task)();
        Workers::PostToMainThread([then] { std::exchange(*then, {})(); });
    });
}

}  // namespace Engine::Internal
