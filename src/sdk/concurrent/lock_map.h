#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace Vantor {

template <class T>
class LockMap;

/// One hold of one key. It lets go when it ends.
template <class T>
class [[nodiscard]] LockKey {
public:
    LockKey(LockKey&& other) noexcept : lockMap(std::exchange(other.lockMap, nullptr)), key(std::move(other.key)) {}
    ~LockKey() {
        if (lockMap) lockMap->Unlock(key);
    }

private:
    friend class LockMap<T>;
    LockKey(LockMap<T>& lockMap, T key) : lockMap(&lockMap), key(std::move(key)) {}

    LockMap<T>* lockMap;
    T key;
};

/// A hold of every key. It lets go when it ends.
template <class T>
class [[nodiscard]] LockAllKey {
public:
    LockAllKey(const LockAllKey&) = delete;
    ~LockAllKey() { lockMap.UnlockAll(); }

private:
    friend class LockMap<T>;
    explicit LockAllKey(LockMap<T>& lockMap) : lockMap(lockMap) {}

    LockMap<T>& lockMap;
};

/// A re-entrant lock for each key. Locks are held briefly, so waiting for one spins.
template <class T>
class LockMap {
public:
    std::optional<LockKey<T>> TryLock(const T& key) {
        const std::scoped_lock guard(mutex);
        // Who already holds the key goes on: a lock-all is waiting for that very thread to finish.
        if (lockAll && !dictionary.contains(key)) return std::nullopt;
        Holder& holder = dictionary[key];
        if (holder.threadId != std::this_thread::get_id()) return std::nullopt;
        ++holder.codeDepth;
        return LockKey<T>(*this, key);
    }

    LockKey<T> Lock(const T& key) {
        for (;; std::this_thread::yield()) {
            if (auto held = TryLock(key)) return std::move(*held);
        }
    }

    /// Waits until no key is held, so the caller must hold none.
    LockAllKey<T> LockAll() {
        SpinUntil([this] { return !std::exchange(lockAll, true); });
        SpinUntil([this] { return dictionary.empty(); });
        return LockAllKey<T>(*this);
    }

private:
    friend class LockKey<T>;
    friend class LockAllKey<T>;

    struct Holder {
        std::thread::id threadId = std::this_thread::get_id();
        int codeDepth = 0;
    };

    void Unlock(const T& key) {
        const std::scoped_lock guard(mutex);
        if (--dictionary.at(key).codeDepth == 0) dictionary.erase(key);
    }

    void UnlockAll() {
        const std::scoped_lock guard(mutex);
        lockAll = false;
    }

    template <class Condition>
    void SpinUntil(Condition condition) {
        for (;; std::this_thread::yield()) {
            const std::scoped_lock guard(mutex);
            if (condition()) return;
        }
    }

    std::mutex mutex;
    /// The keys that are held now.
    std::map<T, Holder> dictionary;
    bool lockAll = false;
};

}  // namespace Vantor
