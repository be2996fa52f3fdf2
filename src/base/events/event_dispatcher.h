#pragma once

#include "base/events/event_observer.h"
#include "base/singletons/singleton.h"

namespace Zeltor::Base {

/// What `Engine::Delegate` is made from, for a callback that takes a `T` or nothing.
template <class T, class... Callback>
concept CallbackOf = std::is_invocable_v<Callback...> || std::is_invocable_v<Callback..., const T&>;

/// The event bus: a typed channel, and a second one keyed by integers. Main thread only.
///
///     EventDispatcher::Instance().AddListener<UseGlass>(this, &Board::OnClickFindPiece);
///
/// A callback is an owner with a method or a lambda, or a plain function; it takes the event or nothing.
class EventDispatcher : public Singleton<EventDispatcher> {
public:
    template <std::derived_from<IEventParams> T, class Owner, class Function>
    requires CallbackOf<T, Function, Owner*> || CallbackOf<T, Function>
    void AddListener(Owner* owner, Function function) {
        paramsEventObserver.AddListener(typeid(T), {owner, std::move(function)});
    }
    template <std::derived_from<IEventParams> T, class Function>
    requires CallbackOf<T, Function*>
    void AddListener(Function* function) { paramsEventObserver.AddListener(typeid(T), function); }
    /// Without a callback, removes every listener of `T`.
    template <std::derived_from<IEventParams> T, class... Callback>
    void RemoveListener(Callback... callback) {
        if constexpr (sizeof...(callback) == 0) {
            paramsEventObserver.RemoveListener(typeid(T));
        } else {
            paramsEventObserver.RemoveListener(typeid(T), {callback...});
        }
    }
    template <std::derived_from<IEventParams> T>
    void Dispatch(T eventParams) {
        paramsEventObserver.Dispatch(typeid(T), {&eventParams});
    }
    /// For events without fields.
    template <std::derived_from<IEventParams> T>
    void Dispatch() {
        paramsEventObserver.Dispatch(typeid(T), {nullptr});
    }

    void AddListener(int key, IntEventObserver::Listener listener) {
        intEventObserver.AddListener(key, std::move(listener));
    }
    void RemoveListener(int key, const IntEventObserver::Listener& listener) {
        intEventObserver.RemoveListener(key, listener);
    }
    void RemoveListener(int key) { intEventObserver.RemoveListener(key); }
    void Dispatch(int key, const std::any& value = {}) { intEventObserver.Dispatch(key, value); }

    /// Of the typed channel only.
    void RemoveAllListener() { paramsEventObserver.RemoveAllListener(); }

protected:
    void OnDispose() override { RemoveAllListener(); }

private:
    friend class EventListenerBase;

    IntEventObserver intEventObserver;
    ParamsEventObserver paramsEventObserver;
};

}  // namespace Zeltor::Base
