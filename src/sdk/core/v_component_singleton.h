#pragma once

#include "engine/core/global.h"
#include "sdk/core/vantor_main.h"

namespace Vantor {

/// A component that is found or made on the SDK's root object. Main thread only.
template <class T>
class VComponentSingleton : public Engine::Component {
public:
    static T& Instance() {
        auto& instance = Engine::Global<Slot>()._instance;
        if (!instance) instance = VantorMain::AddIfNotExist<T>();
        return *instance;
    }

protected:
    void OnCreate() override {
        Owner().KeepAcrossScenes();
        const T* registered = Engine::Global<Slot>()._instance;
        if (registered && registered != this) DestroyComponent();
    }

private:
    struct Slot {
        Engine::Ref<T> _instance;
    };
};

}  // namespace Vantor
