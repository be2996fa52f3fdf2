#pragma once

#include "engine/core/ref.h"

namespace Zeltor::OtherModules::LocalSaveLoad {

/// A part of the player's saved state.
class LocalSaveLoadable : public Engine::Object {
public:
    /// Takes the defaults of a first launch; reads nothing.
    virtual void CreateData() = 0;
    virtual void LoadData() = 0;
    /// Whether the store holds anything of this module, readable or not.
    virtual bool HasStoredData() const = 0;
    /// After every module has loaded and the migrations have run: derives state and links to the rest of the game.
    virtual void InitData() = 0;
    virtual void SaveData() = 0;
    /// Returns to the defaults, without saving.
    virtual void EaseData() = 0;
};

}  // namespace Zeltor::OtherModules::LocalSaveLoad
