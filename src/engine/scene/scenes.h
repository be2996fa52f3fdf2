#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A set of root objects that are loaded and unloaded together.
class Scene {
public:
    SceneObject& AddRoot(std::string name, ObjectKind kind = ObjectKind::Rect);
    const std::vector<Transform*>& Roots() const { return roots; }

private:
    friend class SceneObject;
    friend class Transform;
    friend class Internal::Lifecycle;

    std::vector<Transform*> roots;
    bool underConstruction = false;
};

using SceneBuilder = std::function<void(Scene&)>;

/// A scene on its way in. From the frame after the request it stands at `kReady`; it is built and woken at the start
/// of the first frame in which activation is allowed.
class SceneLoad : public Operation {
public:
    static constexpr float kReady = 0.9F;

    bool allowActivation = true;

    float Progress() const { return progress; }
    bool IsDone() const override { return progress == 1; }

private:
    friend class SceneQueue;
    float progress = 0;
};

/// Scenes are known by their index in the application's list, and any number can be loaded side by side.
namespace Scenes {

/// Throws on an index that is not in the list.
std::shared_ptr<SceneLoad> LoadAsync(int index);
/// At the start of the next frame, unloads the scene and drops the loads of it that were asked for earlier.
std::shared_ptr<Operation> UnloadAsync(int index);
bool IsLoaded(int index);

/// Those that are kept across scenes first, then scene by scene in the order of loading.
std::vector<SceneObject*> Roots();

/// The first component that is a `T`, or null. It walks every object: keep the result.
template <class T>
T* Find(Search search = Search::ActiveOnly) {
    for (const SceneObject* root : Roots()) {
        if (T* found = root->GetInChildren<T>(search)) return found;
    }
    return nullptr;
}

}  // namespace Scenes

namespace Internal {

void SetSceneList(std::vector<SceneBuilder> builders);
void LoadSceneNow(int index);
void AdvanceSceneLoads();
Scene& NewestScene();
Scene& KeptScene();
void DestroyAllScenes();

}  // namespace Internal
}  // namespace Engine
