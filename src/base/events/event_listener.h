#pragma once

#include <functional>

#include "base/events/event_dispatcher.h"
#include "engine/scene/scene_object.h"

namespace Zeltor::Base {

/// Ties one listener of the bus to the life of a component.
class EventListenerBase : public Engine::Component {
public:
    // Each registers the callback at once. An earlier one stays registered, and is no longer looked after.
    void SetListener(int key, const IntEventObserver::Listener& callback) {
        Bind(&EventDispatcher::intEventObserver, key, callback);
    }
    template <std::derived_from<IEventParams> T>
    void SetListener(const ListenerFor<T>& callback) {
        Bind(&EventDispatcher::paramsEventObserver, std::type_index(typeid(T)), callback.listener);
    }

protected:
    void Listen(bool on) const {
        if (listener) listener(on);
    }

private:
    template <class Channel, class Key, class Listener>
    void Bind(Channel channel, Key key, const Listener& callback) {
        listener = [=](bool on) {
            auto& observer = EventDispatcher::Instance().*channel;
            on ? observer.AddListener(key, callback) : observer.RemoveListener(key, callback);
        };
        Listen(true);
    }

    std::function<void(bool)> listener;
};

/// Listens while it is enabled.
class EvenDisableListener : public EventListenerBase {
protected:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
};

/// Listens until it is destroyed.
class EventDestroyListener : public EventListenerBase {
protected:
    void OnCreate() override { Listen(true); }
    void OnDestroy() override { Listen(false); }
};

/// The bus, as seen from any component.
namespace EventDispatcherExtension {

template <class C>
C& GetOrAddComponent(const Engine::Component& host) {
    return host.Owner().GetOrAdd<C>();
}

inline EventListenerBase& ListenerOf(const Engine::Component& host, bool untilDisable) {
    if (untilDisable) return GetOrAddComponent<EvenDisableListener>(host);
    return GetOrAddComponent<EventDestroyListener>(host);
}

inline void AddListener(const Engine::Component& host, int key, const IntEventObserver::Listener& callback,
                        bool untilDisable) {
    ListenerOf(host, untilDisable).SetListener(key, callback);
}
template <std::derived_from<IEventParams> T>
void AddListener(const Engine::Component& host, const ListenerFor<T>& callback, bool untilDisable) {
    ListenerOf(host, untilDisable).SetListener<T>(callback);
}

inline void Dispatch(const Engine::Component& /*host*/, int key, const std::any& param = {}) {
    EventDispatcher::Instance().Dispatch(key, param);
}
template <std::derived_from<IEventParams> T>
void Dispatch(const Engine::Component& /*host*/) {
    EventDispatcher::Instance().Dispatch<T>();
}
template <std::derived_from<IEventParams> T>
void Dispatch(const Engine::Component& /*host*/, T para) {
    EventDispatcher::Instance().Dispatch(std::move(para));
}

}  // namespace EventDispatcherExtension
}  // namespace Zeltor::Base
