#pragma once

#include <memory>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace Zeltor::Base {

/// A plain object that is made on first use and kept for the rest of the application.
template <class T>
class Singleton : public Engine::Object {
public:
    static T& Instance() {
        auto& slot = Engine::Global<Slot>();
        if (!slot.registered) {
            T& created = *slot.made.emplace_back(std::make_unique<T>());
            static_cast<Singleton&>(created).Initialize();
            Engine::Log::Info("[Singleton][{}] Initialized", Engine::TypeName(typeid(T)));
            slot.registered = &created;
        }
        return *slot.registered;
    }

    /// Never creates the instance.
    static bool Initialized() { return Engine::Global<Slot>().registered != nullptr; }

    /// Called on `Instance()` to have it created at a chosen moment.
    virtual void Preload() {}

    /// The next `Instance()` makes a new object.
    void Dispose() {
        if (!Initialized()) return;
        OnDispose();
        Engine::Global<Slot>().registered = nullptr;
    }

protected:
    /// Runs before the object is registered, so it must not use `Instance()`.
    virtual void Initialize() {}
    virtual void OnDispose() {}

private:
    struct Slot {
        T* registered = nullptr;
        /// Disposed objects stay, since their callers may still hold them.
        std::vector<std::unique_ptr<T>> made;
    };
};

}  // namespace Zeltor::Base
