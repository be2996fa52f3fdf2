#pragma once

#include "base/events/event_observer.h"
#include "base/singletons/singleton.h"

namespace Zeltor::Base {

/// What `Engine::Delegate` is made from, for a callback that takes a `T` or nothing.
template <class T, class... Callback>
concept CallbackOf = std::is_invocable_v<Callback...> || std::is_invocable_v<Callback..., const T&>;

/// A listener of the typed channel for the events `T`. It takes no callback that is written for another type,
/// which the channel would hand an event that it then reads as its own.
template <std::derived_from<IEventParams> T>
struct ListenerFor {
    template <class Owner, class Function>
    ListenerFor(Owner* owner, Function function) requires(CallbackOf<T, Function, Owner*> || CallbackOf<T, Function>)
        : listener(owner, std::move(function)) {}
    template <class Function>
    ListenerFor(Function* function) requires CallbackOf<T, Function*> : listener(function) {}

    ParamsEventObserver::Listener listener;
};

/// The event bus: a typed channel, and a second one keyed by integers. Main thread only.
///
///     EventDispatcher::Instance().AddListener<UseGlass>(this, &Board::OnClickFindPiece);
///
/// A callback is an owner with a method or a lambda, or a plain function; it takes the event or nothing.
class EventDispatcher : public Singleton<EventDispatcher> {
public:
    template <std::derived_from<IEventParams> T, class... Callback>
    requires std::constructible_from<ListenerFor<T>, Callback...>
    void AddListener(Callback... callback) {
        paramsEventObserver.AddListener(typeid(T), ListenerFor<T>(std::move(callback)...).listener);
    }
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
