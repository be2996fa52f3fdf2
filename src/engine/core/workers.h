#pragma once

#include "engine/core/delegate.h"

/// The thread pool, and the way back from it. Any thread may call these; what the work throws is logged.
namespace Engine::Workers {

/// The pool grows while all its threads are busy, so work may block.
void Run(Action work);
/// Runs at the start of the next frame.
void PostToMainThread(Action work);
bool IsMainThread();
/// True once the application has quit and waits for the pool: work that blocks should give up.
bool IsStopping();
/// Blocks until no work is queued or running. For runs on a virtual clock, between frames.
void WaitUntilIdle();

}  // namespace Engine::Workers

namespace Engine::Internal {

/// The calling thread is the main thread.
void StartWorkers();
void RunPostedWork();
/// Lets queued work finish, then ends the threads.
void StopWorkers();

}  // namespace Engine::Internal
