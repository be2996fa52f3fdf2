#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace Zeltor::Base {

enum class StartupPoolMode { None, Created, Started };

/// Fills the pools that a scene needs.
class PoolRegister : public Engine::Component {
public:
    struct Entry {
        Engine::Template recipe;
        int size = 0;
    };

    StartupPoolMode startupPoolMode = StartupPoolMode::None;
    std::vector<Entry> pools;

    void RegisterPools() const { RegisterPools(pools); }
    static void RegisterPools(const std::vector<Entry>& entries);
    /// Afterwards it destroys its object, or else disables itself.
    void UnRegisterPools(bool destroyOnFinished);

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Zeltor::Base
