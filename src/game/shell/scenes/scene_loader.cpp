/*
 * Switches scenes in one routine: bring up the loader scene, release and unload the old scene,
 * load and initialize the new one, then take the loader away. A new request stops the routine
 * wherever it waits and starts another. What the stopped one had begun is kept in `leftovers` and
 * `loaderLoad`, from which the next one clears up.
 */
#include "game/shell/scenes/scene_loader.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/ui/events/event_system.h"
#include "game/shell/scenes/scene_initializable.h"
#include "modules/hud/hud_manager.h"

namespace Mosaiq {

using Engine::Routine;
namespace Scenes = Engine::Scenes;

namespace {

constexpr float kSettleSeconds = 0.5F;

void IgnoreInput(bool ignore) {
    using Zeltor::OtherModules::HUD::HUDManager;
    if (HUDManager::Initialized()) HUDManager::Instance()->IgnoreUserInput(ignore);
    Engine::EventSystem::Current().SetEnabled(!ignore);
}

void Call(const Engine::Action& callback) {
    if (callback) Engine::Guarded(callback);
}

/// A scene that fails in this must not leave the player behind the loader.
Routine DriveScene(Routine (SceneInitializable::*step)()) {
    auto* scene = Scenes::Find<SceneInitializable>();
    if (!scene) co_return;
    try {
        co_await (scene->*step)();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

}  // namespace

void SceneLoader::SwitchTo(int sceneIndex, SwitchCallbacks callbacks) {
    IgnoreInput(true);
    _sceneLoadingRoutine.Stop();
    _sceneLoadingRoutine = StartRoutine(LoadAsyncScene(sceneIndex, _curSceneIndex, std::move(callbacks)));
}

Routine SceneLoader::LoadAsyncScene(int showingSceneIndex, int hidingSceneIndex, SwitchCallbacks callbacks) {
    co_await FadeIn();
    Call(callbacks.onFadeInCompleted);
    // An interrupted switch may have left the loader up, or on its way in.
    co_await loaderLoad;
    // Held in a member, so that the next switch can wait for this load if the present one is
    // stopped.
    if (!Scenes::IsLoaded(_loaderSceneIndex)) loaderLoad = Scenes::LoadAsync(_loaderSceneIndex);
    co_await loaderLoad;

    co_await DriveScene(&SceneInitializable::Release);
    // If a switch from 1 to 2 is stopped while 2 loads, the set is {2}. The next switch adds 1 and
    // unloads both, so the half-loaded scene goes too.
    leftovers.insert(hidingSceneIndex);
    std::shared_ptr<Engine::Operation> unload;
    for (const int scene : leftovers) unload = Scenes::UnloadAsync(scene);
    co_await unload;
    // What only the scenes that went held makes room for the one that comes.
    co_await Engine::Assets::UnloadUnused();

    leftovers = {showingSceneIndex};
    co_await LoadHeld(showingSceneIndex, callbacks.progress);
    // Again, since the scene just activated may have brought an event system or HUD manager that
    // the first call did not reach.
    IgnoreInput(true);
    co_await DriveScene(&SceneInitializable::IInitialize);
    co_await Engine::RealSeconds(kSettleSeconds);

    co_await Scenes::UnloadAsync(_loaderSceneIndex);
    IgnoreInput(false);
    co_await Engine::NextFrame();
    Call(callbacks.onFadeOutStarted);
    co_await FadeOut();
    leftovers.clear();
    // Changed only at the end, so a stopped switch still counts as being in the old scene, and
    // before the callback, which then sees the new one.
    _curSceneIndex = showingSceneIndex;
    Call(callbacks.onCompleted);
}

Routine SceneLoader::LoadHeld(int sceneIndex, std::function<void(float)> progress) const {
    const auto load = Scenes::LoadAsync(sceneIndex);
    load->allowActivation = false;
    float elapsed = 0;
    while (load->Progress() < Engine::SceneLoad::kReady) {
        elapsed += Engine::Time::DeltaSeconds();
        if (progress) progress(load->Progress());
        co_await Engine::NextFrame();
    }
    // The time counts from the start of the load: with the default of 0.5, a scene that is ready
    // after 0.2 is held for 0.3 more.
    if (elapsed < _minTimeLoading) {
        if (progress) progress(load->Progress());
        co_await Engine::RealSeconds(_minTimeLoading - elapsed);
    }
    if (progress) progress(1);
    load->allowActivation = true;
    co_await load;
}

Routine SceneLoader::FadeIn() {
    co_await Engine::NextFrame();
}

Routine SceneLoader::FadeOut() {
    co_await Engine::NextFrame();
}

}  // namespace Mosaiq
