/*
 * Queues requests to load and unload scenes and works through them in the order of asking whenever
 * `AdvanceSceneLoads` runs. One global `SceneQueue` holds the builders, the loaded scenes, the
 * kept scene and the pending requests. Queue and caller share a `SceneLoad`, and a progress of 1
 * both tells the caller that it is done and lets the queue drop it. `LoadSceneNow` goes past the
 * queue and builds at once.
 */
#include "engine/scene/scenes.h"

#include <list>
#include <stdexcept>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace Engine {

using Internal::Lifecycle;

SceneObject& Scene::AddRoot(std::string name, ObjectKind kind) {
    return Lifecycle::Get().CreateObject(std::move(name), kind, nullptr, this);
}

/// The loaded scenes, and the requests that will change them at the start of a frame.
class SceneQueue {
public:
    struct Loaded {
        int index;
        Scene scene;
    };

    std::vector<SceneBuilder> builders;
    Scene kept;
    // A list, because root objects hold a plain pointer to their `Scene`, which must keep its
    // address while others come and go.
    std::list<Loaded> loaded;

    std::shared_ptr<SceneLoad> Request(int index, bool unload) {
        if (index < 0 || index >= std::ssize(builders))
            throw std::out_of_range(fmt::format("There is no scene {}", index));
        if (unload) {
            // Marking an earlier load as done is what cancels it, since `Advance` skips finished
            // requests. Load, unload, load of one scene thus builds it once, for the last request.
            for (const Pending& earlier : pending) {
                if (earlier.index == index && !earlier.unload) earlier.operation->progress = 1;
            }
        }
        return pending.emplace_back(Pending{index, unload, std::make_shared<SceneLoad>()}).operation;
    }

    void Advance() {
        // Walks a copy, since a builder may ask for further scenes and so grow `pending`; those
        // wait for the next call. The copies share their operations, so a cancellation made
        // meanwhile still shows in `IsDone`.
        for (const Pending& request : std::vector(pending)) {
            SceneLoad& operation = *request.operation;
            if (operation.IsDone()) continue;
            // A load without permission to activate stays at 0.9, remains in `pending` and is
            // looked at again on the next call.
            operation.progress = operation.allowActivation ? 1 : SceneLoad::kReady;
            if (request.unload) {
                Unload(request.index);
            } else if (operation.allowActivation) {
                Load(request.index);
            }
        }
        std::erase_if(pending, [](const Pending& request) { return request.operation->IsDone(); });
    }

    void Load(int index) {
        // The entry is in the list before its builder runs, so `NewestScene` already returns it
        // and objects created without a parent land in this scene.
        Scene& scene = loaded.emplace_back(Loaded{index, {}}).scene;
        try {
            Lifecycle::Get().Construct(scene, [&] { builders.at(index)(scene); });
        } catch (const std::exception& error) {
            // Half a scene would leave the player with nothing to touch.
            App::Fail(error.what());
        }
    }

    void Unload(int index) {
        const auto found = std::ranges::find(loaded, index, &Loaded::index);
        // Unloading a scene that isn't loaded changes nothing, yet its request still counts as
        // done.
        if (found == loaded.end()) return;
        // The objects go before the entry, as their roots point into this scene.
        Lifecycle::Get().Destroy(found->scene);
        loaded.erase(found);
    }

private:
    struct Pending {
        int index;
        bool unload;
        std::shared_ptr<SceneLoad> operation;
    };

    std::vector<Pending> pending;
};

namespace Scenes {

std::shared_ptr<SceneLoad> LoadAsync(int index) {
    return Global<SceneQueue>().Request(index, false);
}

std::shared_ptr<Operation> UnloadAsync(int index) {
    return Global<SceneQueue>().Request(index, true);
}

bool IsLoaded(int index) {
    return std::ranges::count(Global<SceneQueue>().loaded, index, &SceneQueue::Loaded::index) > 0;
}

std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots;
    const auto add = [&roots](const Scene& scene) {
        for (const Transform* root : scene.Roots()) roots.push_back(&root->Owner());
    };
    add(Global<SceneQueue>().kept);
    for (const auto& entry : Global<SceneQueue>().loaded) add(entry.scene);
    return roots;
}

}  // namespace Scenes

namespace Internal {

void SetSceneList(std::vector<SceneBuilder> builders) {
    Global<SceneQueue>().builders = std::move(builders);
}

void LoadSceneNow(int index) {
    Global<SceneQueue>().Load(index);
}

void AdvanceSceneLoads() {
    Global<SceneQueue>().Advance();
}

Scene& NewestScene() {
    auto& queue = Global<SceneQueue>();
    return queue.loaded.empty() ? queue.kept : queue.loaded.back().scene;
}

Scene& KeptScene() {
    return Global<SceneQueue>().kept;
}

void DestroyAllScenes() {
    auto& queue = Global<SceneQueue>();
    while (!queue.loaded.empty()) queue.Unload(queue.loaded.back().index);
    Lifecycle::Get().Destroy(queue.kept);
}

}  // namespace Internal
}  // namespace Engine
