#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/scenes.h"

namespace Engine::Internal {

/// Holds the memory of every scene object, and is the only caller of component hooks.
/// Any hook may create, move, hide or destroy any object, so each step settles all flags before it runs one.
class Lifecycle {
public:
    static Lifecycle& Get() { return Global<Lifecycle>(); }

    /// Under `parent`, or as a root of `scene` without one.
    SceneObject& CreateObject(std::string name, ObjectKind kind, Transform* parent, Scene* scene);
    /// Holds back the hooks of everything that `build` puts on or under `root`, or into `scene`.
    void Construct(SceneObject& root, const Action& build);
    void Construct(Scene& scene, const Action& build);

    /// Runs the hooks that a change of activity, parent or enabling calls for.
    void Sync(SceneObject& object);
    void Sync(Component& component);

    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void Destroy(Scene& scene);

    void RunStartHooks();
    void RunFixedStepHooks() { RunFrameHook(&Component::OnFixedStep); }
    void RunFrameHooks() { RunFrameHook(&Component::OnFrame); }
    void RunLateFrameHooks() { RunFrameHook(&Component::OnLateFrame); }
    void RunPauseHooks(bool paused);
    void RunFocusHooks(bool focused);
    void RunQuitHooks();
    /// Releases the memory of what was destroyed; no game code may be on the stack.
    void Free();

private:
    static void UpdateActivity(SceneObject& object, std::vector<Component*>& affected);
    static void MarkEnding(SceneObject& object, std::vector<Component*>& affected);
    void Sync(const std::vector<Component*>& affected);
    void End(const std::vector<Component*>& components);
    void Bury(SceneObject& object);
    void RunFrameHook(void (Component::*hook)());
    template <class Hook>
    void RunOnEnabled(Hook hook);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    /// In the order in which they were enabled. Disabled ones stay until `Free`.
    std::vector<Component*> enabled;
    std::vector<std::unique_ptr<Object>> graveyard;
    bool anyUnstarted = false;
    bool anyDisabled = false;
};

}  // namespace Engine::Internal
