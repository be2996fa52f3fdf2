#pragma once

#include <memory>

#include "engine/assets/template_assets.h"
#include "game/gameplay/session/gameplay_manager.h"
#include "game/shell/scenes/scene_initializable.h"

namespace Mosaiq {

/// Brings in the map that the hand-over record names. Without one, it sends the player home.
class GameplaySceneInitializable : public SceneInitializable {
public:
    Engine::Ref<Engine::Transform> tfMapContainer;
    Engine::Ref<Gameplay::Scripts::GameplayManager> gameManager;

    Engine::Routine IInitialize() override;
    Engine::Routine Release() override;

private:
    std::shared_ptr<Engine::Instantiation> operation;
};

}  // namespace Mosaiq
