/*
 * Locking and bounds of the concurrent containers are tested here, partly with racing threads and
 * partly step by step. The dictionary tests cover lost updates, re-entry and what each callback's
 * result does to an entry; the lock map is probed from a second thread, and the queue by what it
 * returns when cleared.
 */
#include <thread>

#include <gmock/gmock.h>

#include "sdk/concurrent/v_concurrent_dict.h"
#include "sdk/concurrent/v_queue.h"

namespace Vantor {
namespace {

using Dict = VConcurrentDict<std::string, int>;
using testing::ElementsAre;

TEST(VConcurrentDict, CountsEveryIncrementOfRacingThreadsWhileAnotherLocksAll) {
    Dict dict;
    Dict cleared;
    const auto increment = [](std::optional<int> count) { return count.value_or(0) + 1; };
    {
        // The threads join at the end of this scope, so the count is read after all 4 * 500 = 2000
        // increments.
        std::vector<std::jthread> threads;
        for (int id = 0; id < 4; ++id) {
            threads.emplace_back([&, id] {
                // Whichever thread comes first stores its id, and the others get that id back
                // instead of their own.
                const int winner = dict.GetOrSet("first", id);
                EXPECT_EQ(winner, dict["first"]);
                for (int i = 0; i < 500; ++i) {
                    dict.Compute("count", increment);
                    // Re-entering a key must not wait for the lock-all that waits for that key.
                    id == 0 ? cleared.Clear()
                            : void(cleared.Compute("key", [&](auto) { return cleared.Remove("key"); }));
                }
            });
        }
    }
    EXPECT_EQ(dict["count"], 2000);
}

TEST(VConcurrentDict, ChangesOnlyWhatEachOperationPromises) {
    Dict dict({{"here", 1}});
    const auto never = [](auto...) -> int { throw std::logic_error("called"); };

    EXPECT_FALSE(dict.ComputeIfPresent("gone", never).first);
    EXPECT_FALSE(dict.ComputeIfAbsent("here", never).first);
    // True says that the function was called; its empty result stores nothing.
    EXPECT_EQ(dict.ComputeIfAbsent("gone", [] { return std::nullopt; }), Dict::Outcome(true, std::nullopt));
    EXPECT_FALSE(dict.Replace("gone", 5));
    // A function that returns nothing leaves the value as it was, here 1.
    EXPECT_TRUE(dict.ComputeIfPresent("here", [](int) {}).first);
    EXPECT_EQ(dict.Snapshot(), (std::map<std::string, int>{{"here", 1}}));

    EXPECT_TRUE(dict.Replace("here", 5));
    EXPECT_TRUE(dict.Contains("here", 5));
    EXPECT_THROW(dict.Compute("here", never), std::logic_error);
    // Run on another thread to show that the exception above released the key: a lock still held
    // would block this call for good. The empty result removes the entry.
    std::jthread([&] { dict.Compute("here", [](auto) { return std::nullopt; }); }).join();
    EXPECT_EQ(dict.GetOrDefault("here", -1), -1);
}

TEST(LockMap, KeepsOtherThreadsFromHeldKeysOnly) {
    LockMap<int> locks;
    const auto othersCanLock = [&](int key) {
        bool locked = false;
        // A fresh thread is needed, since the holder itself may lock its key again. What it gets
        // is released before it ends.
        std::jthread([&] { locked = locks.TryLock(key).has_value(); }).join();
        return locked;
    };
    {
        const auto outer = locks.Lock(1);
        EXPECT_TRUE(locks.TryLock(1));
        EXPECT_FALSE(othersCanLock(1));
        EXPECT_TRUE(othersCanLock(2));
    }
    {
        const auto all = locks.LockAll();
        EXPECT_FALSE(othersCanLock(2));
    }
    EXPECT_TRUE(othersCanLock(1));
}

TEST(VLimitQueue, HoldsOneMoreThanItsLimitUnlessRefilled) {
    VLimitQueue<int> queue(2);
    for (int item = 1; item <= 5; ++item) queue.Enqueue(item);
    // With a limit of 2 the queue keeps the newest three, dropping 1 and 2.
    EXPECT_THAT(queue.Clear(), ElementsAre(3, 4, 5));

    // Adding in bulk does not trim, so all five items stay. Removing 1 then takes just the first
    // of the two, and removing the absent 9 changes nothing.
    queue.EnqueueAll({1, 2, 1, 3, 4});
    queue.Remove(1);
    queue.Remove(9);
    EXPECT_THAT(queue.Clear(), ElementsAre(2, 1, 3, 4));
}

}  // namespace
}  // namespace Vantor
