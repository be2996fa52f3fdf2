#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

namespace Vantor {

/// First in, first out, for any thread.
template <class T>
class VQueue {
public:
    VQueue() = default;

    void Enqueue(T item) {
        const std::scoped_lock guard(mutex);
        if (items.size() > maxSize) items.pop_front();
        items.push_back(std::move(item));
    }

    /// Ignores the limit.
    void EnqueueAll(const std::vector<T>& more) {
        const std::scoped_lock guard(mutex);
        items.insert(items.end(), more.begin(), more.end());
    }

    std::optional<T> TryDequeue() {
        const std::scoped_lock guard(mutex);
        if (items.empty()) return std::nullopt;
        std::optional<T> first = std::move(items.front());
        items.pop_front();
        return first;
    }

    /// Empties the queue and returns what it held, in order.
    std::vector<T> Clear() {
        const std::scoped_lock guard(mutex);
        std::vector<T> all(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        items.clear();
        return all;
    }

    /// Only the first that is equal.
    void Remove(const T& item) {
        const std::scoped_lock guard(mutex);
        if (const auto found = std::ranges::find(items, item); found != items.end()) items.erase(found);
    }

    std::size_t Count() const {
        const std::scoped_lock guard(mutex);
        return items.size();
    }

protected:
    explicit VQueue(std::size_t maxSize) : maxSize(maxSize) {}

private:
    const std::size_t maxSize = std::numeric_limits<std::size_t>::max();
    mutable std::mutex mutex;
    std::deque<T> items;
};

/// A new item pushes out the oldest when the queue already holds more than `maxSize`, so it holds `maxSize` + 1.
template <class T>
class VLimitQueue : public VQueue<T> {
public:
    explicit VLimitQueue(std::size_t maxSize) : VQueue<T>(maxSize) {}
};

}  // namespace Vantor
