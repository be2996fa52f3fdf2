#pragma once

#include <functional>
#include <set>

#include "base/singletons/singleton_component.h"

namespace Mosaiq {

/// The places of the scenes in the game's list.
enum SceneIndex { kStartUpScene, kHomeScene, kGameplayScene, kLoaderScene };

/// Each is optional.
struct SwitchCallbacks {
    /// From 0 to 1.
    std::function<void(float)> progress;
    Engine::Action onCompleted;
    Engine::Action onFadeInCompleted;
    Engine::Action onFadeOutStarted;
};

/// Switches scenes behind the loader scene. The player's input is ignored from the request until the new scene shows.
class SceneLoader : public Zeltor::Base::SingletonBindAlive<SceneLoader> {
public:
    /// The least time for which the loader is seen before the new scene is activated.
    float _minTimeLoading = 0.5F;
    int _loaderSceneIndex = kLoaderScene;

    // A request during a switch replaces that switch.
    void LoadHomeScene(SwitchCallbacks callbacks = {}) { SwitchTo(kHomeScene, std::move(callbacks)); }
    void LoadGameplayScene(SwitchCallbacks callbacks = {}) { SwitchTo(kGameplayScene, std::move(callbacks)); }

    bool IsSwitching() const { return _sceneLoadingRoutine.IsRunning(); }
    /// The scene that the last completed switch reached.
    int CurrentScene() const { return _curSceneIndex; }

private:
    void SwitchTo(int sceneIndex, SwitchCallbacks callbacks);
    Engine::Routine LoadAsyncScene(int showingSceneIndex, int hidingSceneIndex, SwitchCallbacks callbacks);
    Engine::Routine LoadHeld(int sceneIndex, std::function<void(float)> progress) const;
    static Engine::Routine FadeIn();
    static Engine::Routine FadeOut();

    Engine::RoutineHandle _sceneLoadingRoutine;
    int _curSceneIndex = kStartUpScene;
    /// What unfinished switches have loaded or begun to load, for the next one to clear away.
    std::set<int> leftovers;
    std::shared_ptr<Engine::SceneLoad> loaderLoad;
};

/// The loader scene.
void BuildLoaderScene(Engine::Scene& scene);

}  // namespace Mosaiq
