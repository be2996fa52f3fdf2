#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/log.h"

namespace Engine {

/// Calls its listeners in the order in which they were added. A listener ends with its owner. Main thread only.
template <class... Args>
class Signal {
public:
    using Listener = Delegate<Args...>;

    /// Adding a listener twice has it called twice.
    void Add(Listener listener) {
        std::erase_if(*listeners, [](const Listener& old) { return !old; });
        listeners->push_back(std::move(listener));
    }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    void Remove(const Listener& listener) { std::erase(*listeners, listener); }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener(owner, method));
    }
    template <class Owner>
    void RemoveAllOf(const Owner* owner) {
        std::erase_if(*listeners, [owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
    }
    void Clear() { listeners->clear(); }

    /// A listener that throws ends the round, and the caller sees the error.
    void Raise(Args... args) const {
        ForEach([&](const Listener& listener) { listener(args...); });
    }
    /// A listener that throws is logged, and the others still run.
    void RaiseGuarded(Args... args) const {
        ForEach([&](const Listener& listener) { Guarded([&] { listener(args...); }); });
    }

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

private:
    /// Listeners added during the round wait for the next; those removed during it are skipped.
    template <class Visit>
    void ForEach(Visit visit) const {
        const auto current = listeners;  // A listener may end the signal itself.
        for (const Listener& listener : std::vector(*current)) {
            if (std::ranges::find(*current, listener) != current->end()) visit(listener);
        }
    }

    std::shared_ptr<std::vector<Listener>> listeners = std::make_shared<std::vector<Listener>>();
};

}  // namespace Engine
