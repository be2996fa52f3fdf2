/*
 * Runs work on threads that are started on demand, and hands work back to the main thread through
 * a locked list. `Run` queues an action, and a thread in `Serve` takes it and runs it outside the
 * lock. `unfinished` counts queued and running work together; both the growth of the pool and the
 * waiting for idleness rest on it. `StartWorkers` has to run on the main thread before
 * `IsMainThread` can recognise it.
 */
#include "engine/core/workers.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxThreads = 32;

class Pool {
public:
    ~Pool() { Stop(); }

    void Run(Action work) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(work));
        ++unfinished;
        // With 2 threads and 1 piece running, a new piece makes 2 and the idle thread takes it;
        // one more makes 3 and adds a thread. At the limit, work waits in the queue.
        if (unfinished > threads.size() && threads.size() < kMaxThreads) threads.emplace_back(&Pool::Serve, this);
        workArrived.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        becameIdle.wait(lock, [this] { return unfinished == 0; });
    }

    void Stop() {
        // Set before the wait, so that blocking work can see it and give up instead of holding up
        // the end.
        stopping = true;
        WaitUntilIdle();
        SetClosed(true);
        for (std::thread& thread : threads) thread.join();
        threads.clear();
        // Open again, so that a thread started by a later `Run` waits for more work instead of
        // ending when the queue is empty. `stopping` stays true.
        SetClosed(false);
    }

    bool IsStopping() const { return stopping; }

private:
    void SetClosed(bool value) {
        const std::scoped_lock lock(mutex);
        closed = value;
        workArrived.notify_all();
    }

    void Serve() {
        while (Action work = Take()) {
            Guarded(work);
            work = nullptr;  // What it captured ends before the pool counts as idle.
            const std::scoped_lock lock(mutex);
            if (--unfinished == 0) becameIdle.notify_all();
        }
    }

    /// Nothing once the pool is closed.
    Action Take() {
        std::unique_lock lock(mutex);
        workArrived.wait(lock, [this] { return closed || !queue.empty(); });
        // Closing alone ends no thread while work is queued; the queue is emptied first.
        if (queue.empty()) return nullptr;
        Action work = std::move(queue.front());
        queue.pop_front();
        return work;
    }

    std::mutex mutex;
    std::condition_variable workArrived;
    std::condition_variable becameIdle;
    std::deque<Action> queue;
    std::vector<std::thread> threads;
    std::size_t unfinished = 0;
    bool closed = false;
    std::atomic<bool> stopping = false;
};

struct MainThread {
    std::thread::id id;
    std::mutex mutex;
    std::vector<Action> posted;
};

}  // namespace

namespace Workers {

void Run(Action work) {
    // An empty action must not enter the queue, since `Serve` takes one as the sign to end its
    // thread.
    if (work) Global<Pool>().Run(std::move(work));
}

void PostToMainThread(Action work) {
    auto& main = Global<MainThread>();
    const std::scoped_lock lock(main.mutex);
    main.posted.push_back(std::move(work));
}

bool IsMainThread() {
    return std::this_thread::get_id() == Global<MainThread>().id;
}

bool IsStopping() {
    return Global<Pool>().IsStopping();
}

void WaitUntilIdle() {
    Global<Pool>().WaitUntilIdle();
}

}  // namespace Workers

namespace Internal {

void StartWorkers() {
    Global<MainThread>().id = std::this_thread::get_id();
}

void RunPostedWork() {
    auto& main = Global<MainThread>();
    std::unique_lock lock(main.mutex);
    // Taken out under the lock but run without it, so that work can post more without a deadlock.
    // What it posts waits for the next call.
    const std::vector<Action> posted = std::exchange(main.posted, {});
    lock.unlock();
    for (const Action& work : posted) Guarded(work);
}

void StopWorkers() {
    Global<Pool>().Stop();
}

}  // namespace Internal
}  // namespace Engine
