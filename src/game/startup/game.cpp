/*
 * Gathers the scene builders and the start-up hooks into the one definition that the engine runs.
 */
#include "game/startup/game.h"

#include "base/helpers/coroutine_helper.h"
#include "game/data/analytics/remote_vantor.h"
#include "game/gameplay/gameplay_scene.h"
#include "game/home/home_scene.h"
#include "game/shell/scenes/scene_loader.h"
#include "game/startup/logo_scene_start.h"
#include "sdk/sdk.h"

namespace Mosaiq {

Engine::GameDefinition DefineGame() {
    Engine::GameDefinition game;
    // The builders are stored by scene index, and kLoaderScene sets the length of the list. A
    // scene with a higher index needs a longer list before it is stored.
    game.scenes.resize(kLoaderScene + 1);
    game.scenes[kStartUpScene] = BuildStartUpScene;
    game.scenes[kHomeScene] = BuildHomeScene;
    game.scenes[kGameplayScene] = BuildGameplayScene;
    game.scenes[kLoaderScene] = BuildLoaderScene;

    game.beforeFirstScene = {Vantor::VantorConfig::Register<RemoteVantorConfig>, Vantor::BeforeFirstScene,
                             Zeltor::Base::Helper::CoroutineHelper::InitializeType};
    game.afterFirstScene = {Vantor::AfterFirstScene};
    return game;
}

}  // namespace Mosaiq
