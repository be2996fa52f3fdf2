#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "sdk/concurrent/lock_map.h"

namespace Vantor {

/// A map for any thread. Each change holds the lock of its key while its function runs, so changes of one key never
/// interleave and other keys go on. The function may use the map, but must not wait for a thread that needs its key.
/// Reads never wait for a key.
template <class T, class V>
class VConcurrentDict {
public:
    /// Whether the function ran, and what it gave.
    using Outcome = std::pair<bool, std::optional<V>>;

    VConcurrentDict() = default;
    explicit VConcurrentDict(std::map<T, V> entries) : entries(std::move(entries)) {}

    std::optional<V> TryGet(const T& key) const {
        const std::scoped_lock guard(mutex);
        const auto found = entries.find(key);
        return found == entries.end() ? std::nullopt : std::optional(found->second);
    }
    bool ContainsKey(const T& key) const { return TryGet(key).has_value(); }
    V GetOrDefault(const T& key, V orDefault) const { return TryGet(key).value_or(std::move(orDefault)); }
    /// Throws on a missing key.
    V operator[](const T& key) const { return TryGet(key).value(); }
    std::map<T, V> Snapshot() const {
        const std::scoped_lock guard(mutex);
        return entries;
    }

    /// Stores what `function` makes of the value. No value, in or out, means no entry.
    template <class Function>
    std::optional<V> Compute(const T& key, Function function) {
        const auto held = lockMap.Lock(key);
        std::optional<V> result = function(TryGet(key));
        Put(key, result);
        return result;
    }

    /// With a function that returns nothing, the entry is only looked at.
    template <class Function>
    Outcome ComputeIfPresent(const T& key, Function ifPresent) {
        const auto held = lockMap.Lock(key);
        const auto current = TryGet(key);
        return current ? Run(key, [&] { return ifPresent(*current); }) : Outcome{};
    }

    template <class Function>
    Outcome ComputeIfAbsent(const T& key, Function ifAbsent) {
        const auto held = lockMap.Lock(key);
        return ContainsKey(key) ? Outcome{} : Run(key, ifAbsent);
    }

    V GetOrSet(const T& key, V orSet) {
        if (auto present = TryGet(key)) return *present;
        return *Compute(key, [&](std::optional<V> current) { return current.value_or(orSet); });
    }

    /// False, with nothing stored, when the key is missing.
    bool Replace(const T& key, V value) {
        return ComputeIfPresent(key, [&](const V&) { return value; }).first;
    }

    /// Overwrites.
    void Add(const T& key, V value) {
        const auto held = lockMap.Lock(key);
        Put(key, std::move(value));
    }

    bool Remove(const T& key) {
        return ComputeIfPresent(key, [](const V&) { return std::nullopt; }).first;
    }

    bool Contains(const T& key, const V& value) {
        const auto held = lockMap.Lock(key);
        return TryGet(key) == value;
    }

    /// Not from inside one of the functions above.
    void Clear() {
        const auto held = lockMap.LockAll();
        const std::scoped_lock guard(mutex);
        entries.clear();
    }

private:
    template <class Function>
    Outcome Run(const T& key, Function function) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function>>) {
            function();
            return {true, std::nullopt};
        } else {
            std::optional<V> result = function();
            Put(key, result);
            return {true, std::move(result)};
        }
    }

    void Put(const T& key, std::optional<V> value) {
        const std::scoped_lock guard(mutex);
        if (value) {
            entries.insert_or_assign(key, std::move(*value));
        } else {
            entries.erase(key);
        }
    }

    LockMap<T> lockMap;
    /// Guards the tree alone, and is never held while a caller's function runs.
    mutable std::mutex mutex;
    std::map<T, V> entries;
};

}  // namespace Vantor
