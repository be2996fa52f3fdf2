#pragma once

#include "engine/core/delegate.h"
#include "game/data/saves/save_module.h"

namespace Mosaiq {

/// A module that stores for a controller, which waits until there is something to load.
class SaverModule : public SaveModule {
public:
    /// Runs again after a reset of the account, so that the controller reloads.
    void InitData() override {
        isInitialized = true;
        if (onIntialized) onIntialized();
    }

protected:
    using SaveModule::SaveModule;

    void WhenInitialized(Engine::Action onCompleted) {
        if (!isInitialized) {
            onIntialized = std::move(onCompleted);
        } else if (onCompleted) {
            onCompleted();
        }
    }

private:
    bool isInitialized = false;
    Engine::Action onIntialized;
};

}  // namespace Mosaiq
