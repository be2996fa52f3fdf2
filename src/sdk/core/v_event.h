#pragma once

#include <mutex>
#include <vector>

#include "engine/core/delegate.h"

namespace Vantor {

/// An event that the main thread raises and that any thread may add to and remove from.
class VEvent {
public:
    using Handler = Engine::Delegate<>;

    void Add(Handler handler) { Insert({std::move(handler), false}); }
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }
    /// For the next raise only.
    void AddOnce(Handler handler) { Insert({std::move(handler), true}); }
    void Remove(const Handler& handler);

    /// Calls the handlers that there are at this moment. One that throws is logged, and the others still run.
    void Raise();

private:
    struct Entry {
        Handler handler;
        bool once;
    };

    void Insert(Entry entry);

    std::mutex mutex;
    std::vector<Entry> entries;
};

}  // namespace Vantor
