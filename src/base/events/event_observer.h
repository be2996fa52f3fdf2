#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "base/events/event_params.h"
#include "engine/core/delegate.h"

namespace Zeltor::Base {

/// The listeners of one channel, by key.
template <class K, class V>
class EventObserver {
public:
    using Listener = Engine::Delegate<const V&>;

    /// A listener that is already there keeps its place; a new one takes the slot that was freed last.
    void AddListener(const K& key, Listener listener) {
        Table& table = observerDictionary[key];
        if (table.Has(listener)) return;
        table.FreeIf([](const Listener& old) { return !old; });
        if (table.freed.empty()) {
            table.slots.emplace_back(std::move(listener));
        } else {
            table.slots[table.freed.back()] = std::move(listener);
            table.freed.pop_back();
        }
    }

    void RemoveListener(const K& key, const Listener& listener) {
        if (Table* table = Find(key)) table->FreeIf([&](const Listener& old) { return old == listener; });
    }
    void RemoveListener(const K& key) { observerDictionary.erase(key); }
    void RemoveAllListener() { observerDictionary.clear(); }

    /// Calls the listeners that the key had at the start, except those removed or destroyed on the way.
    /// One that throws ends the dispatch.
    void Dispatch(const K& key, const V& value) {
        if (!Find(key)) return;
        for (const auto& slot : std::vector(Find(key)->slots)) {
            const Table* table = Find(key);
            if (slot && table && table->Has(*slot)) (*slot)(value);
        }
    }

private:
    struct Table {
        std::vector<std::optional<Listener>> slots;
        std::vector<std::size_t> freed;

        bool Has(const Listener& listener) const {
            return std::ranges::any_of(slots, [&](const auto& slot) { return slot && *slot == listener; });
        }
        template <class Predicate>
        void FreeIf(Predicate shouldGo) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (!slots[i] || !shouldGo(*slots[i])) continue;
                slots[i].reset();
                freed.push_back(i);
            }
        }
    };

    Table* Find(const K& key) {
        const auto found = observerDictionary.find(key);
        return found == observerDictionary.end() ? nullptr : &found->second;
    }

    std::map<K, Table> observerDictionary;
};

/// An event in transit. It turns back into the type that its listener takes.
struct BoxedEvent {
    /// Null for an event that was dispatched without a value.
    const IEventParams* params;

    template <std::derived_from<IEventParams> T>
    operator const T&() const {
        if (!params) throw std::invalid_argument("A listener needs the value of an event that was dispatched without");
        return static_cast<const T&>(*params);
    }
};

using IntEventObserver = EventObserver<int, std::any>;
using StringEventObserver = EventObserver<std::string, std::any>;
using ParamsEventObserver = EventObserver<std::type_index, BoxedEvent>;

}  // namespace Zeltor::Base
