/*
 * Keeps the activity flags of the object tree in step with its structure and runs component hooks
 * from the differences. A change first walks the tree, updates the flags and gathers the affected
 * components, and only then does Sync run their hooks, reading the flags afresh for each one.
 * Destruction goes through the same Sync, then detaches the objects and moves them to a graveyard.
 * Their memory stays valid there until Free, so pointers held further up the stack survive a hook
 * that destroys things.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine::Internal {

SceneObject& Lifecycle::CreateObject(std::string name, ObjectKind kind, Transform* parent, Scene* scene) {
    if (parent && !parent->IsAlive()) throw NullReference();
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), kind));
    SceneObject& object = *owned;
    objects.emplace(&object, std::move(owned));

    // Only a root names its scene. It must not be null then, because UpdateActivity reads it for
    // objects without a parent.
    object.scene = parent ? nullptr : scene;
    object.transform->parent = parent;
    object.transform->Siblings().push_back(object.transform.get());
    Sync(object);
    return object;
}

void Lifecycle::Construct(SceneObject& root, const Action& build) {
    root.underConstruction = true;
    // The flag makes the root count as inactive, so this call switches off whatever was already
    // running there, and what is added during the build stays inactive.
    Sync(root);
    try {
        build();
    } catch (...) {
        Destroy(root);
        throw;
    }
    root.underConstruction = false;
    Sync(root);
}

void Lifecycle::Construct(Scene& scene, const Action& build) {
    scene.underConstruction = true;
    build();
    scene.underConstruction = false;

    std::vector<Component*> affected;
    for (Transform* root : scene.roots) UpdateActivity(root->owner, affected);
    Sync(affected);
}

void Lifecycle::UpdateActivity(SceneObject& object, std::vector<Component*>& affected) {
    if (object.ending) return;
    const SceneObject* parent = object.Parent();
    const bool allowed = parent ? parent->activeInHierarchy : !object.scene->underConstruction;
    const bool active = allowed && object.activeSelf && !object.underConstruction;
    // A child's state depends on its parent's, so an unchanged object means a settled subtree. If
    // a child was already hidden when its parent is hidden, the walk stops at that child and its
    // components get no second OnDisable.
    if (active == object.activeInHierarchy) return;

    object.activeInHierarchy = active;
    for (const auto& component : object.components) affected.push_back(component.get());
    for (Transform* child : object.transform->children) UpdateActivity(child->owner, affected);
}

void Lifecycle::Sync(SceneObject& object) {
    std::vector<Component*> affected;
    UpdateActivity(object, affected);
    Sync(affected);
}

void Lifecycle::Sync(const std::vector<Component*>& affected) {
    for (Component* component : affected) Sync(*component);
}

void Lifecycle::Sync(Component& component) {
    const auto isActive = [&] { return component.owner->activeInHierarchy && !component.ending; };
    if (!isActive()) {
        component.StopAllRoutines();
    } else if (!std::exchange(component.created, true)) {
        Guarded([&] { component.OnCreate(); });
    }

    // Asked again because OnCreate may have changed the answer. If it disables its own component,
    // shouldRun is false and running was never true, so neither OnEnable nor OnDisable follows.
    const bool shouldRun = component.enabled && isActive();
    if (std::exchange(component.running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        if (!std::exchange(component.listed, true)) enabled.push_back(&component);
        anyUnstarted |= !component.started;
        Guarded([&] { component.OnEnable(); });
    } else {
        anyDisabled = true;
        Guarded([&] { component.OnDisable(); });
    }
}

void Lifecycle::MarkEnding(SceneObject& object, std::vector<Component*>& affected) {
    object.ending = true;
    object.activeInHierarchy = false;
    for (const auto& component : object.components) {
        // Only components that were not yet marked are gathered, so a repeated pass over the tree
        // yields just the newcomers.
        if (!std::exchange(component->ending, true)) affected.push_back(component.get());
    }
    for (Transform* child : object.transform->children) MarkEnding(child->owner, affected);
}

void Lifecycle::End(const std::vector<Component*>& components) {
    // With ending set, Sync stops the routines and runs OnDisable where needed. The whole batch is
    // through that before the first OnDestroy.
    Sync(components);
    for (Component* component : components) {
        if (component->created) Guarded([&] { component->OnDestroy(); });
    }
}

void Lifecycle::Destroy(SceneObject& object) {
    // A hook that destroys the same object again returns here, and the outer call finishes the
    // work.
    if (object.ending) return;
    // Again for as long as the hooks put anything new into the dying tree.
    std::vector<Component*> affected;
    do {
        affected.clear();
        MarkEnding(object, affected);
        End(affected);
    } while (!affected.empty());
    Bury(object);
}

void Lifecycle::Bury(SceneObject& object) {
    // A hook may have buried this object already, for instance by destroying the scene whose roots
    // are being ended.
    if (!object.IsAlive()) return;
    Transform& transform = *object.transform;
    while (!transform.children.empty()) Bury(transform.children.back()->owner);
    // Comes before the parent and scene are cleared, since they determine which list holds this
    // transform. It also lets the loop above end when a child is buried.
    std::erase(transform.Siblings(), &transform);
    transform.parent = nullptr;
    object.scene = nullptr;

    for (const auto& component : object.components) component->EndLife();
    transform.EndLife();
    object.EndLife();
    graveyard.push_back(std::move(objects.extract(&object).mapped()));
}

void Lifecycle::Destroy(Component& component) {
    if (std::exchange(component.ending, true)) return;
    End({&component});
    component.EndLife();

    auto& siblings = component.owner->components;
    const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*slot));
    siblings.erase(slot);
}

void Lifecycle::Destroy(Scene& scene) {
    // All roots hear of their end before any of them is gone.
    while (!scene.roots.empty()) {
        // A copy, because Bury removes entries from the scene's own list. Roots that hooks add
        // meanwhile are taken in the next round.
        const std::vector<Transform*> roots = scene.roots;
        std::vector<Component*> affected;
        for (Transform* root : roots) MarkEnding(root->owner, affected);
        End(affected);
        for (Transform* root : roots) Bury(root->owner);
    }
}

template <class Hook>
void Lifecycle::RunOnEnabled(Hook hook) {
    // By index: hooks add to the list.
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        Component& component = *enabled[i];
        // Disabled and destroyed components stay listed until Free, so each is checked just before
        // its turn.
        if (component.running) Guarded([&] { hook(component); });
    }
}

void Lifecycle::RunStartHooks() {
    // The flag is cleared before the round, so an OnStart that enables an unstarted component
    // causes another one.
    while (std::exchange(anyUnstarted, false)) {
        RunOnEnabled([](Component& component) {
            if (!std::exchange(component.started, true)) component.OnStart();
        });
    }
}

void Lifecycle::RunFrameHook(void (Component::*hook)()) {
    RunOnEnabled([hook](Component& component) {
        // What was enabled after the start hooks ran waits for the next RunStartHooks.
        if (component.started) (component.*hook)();
    });
}

// Unlike the frame hooks, this also reaches components that have not started yet.
void Lifecycle::RunPauseHooks(bool paused) {
    RunOnEnabled([paused](Component& component) { component.OnAppPause(paused); });
}

void Lifecycle::RunFocusHooks(bool focused) {
    RunOnEnabled([focused](Component& component) { component.OnAppFocus(focused); });
}

void Lifecycle::RunQuitHooks() {
    RunOnEnabled([](Component& component) { component.OnAppQuit(); });
}

void Lifecycle::Free() {
    // A destructor may destroy more.
    while (anyDisabled || !graveyard.empty()) {
        // Must precede the release below, as this list holds plain pointers. Clearing listed lets
        // a component that is enabled later join again, at the end.
        std::erase_if(enabled, [](Component* component) {
            component->listed = component->running;
            return !component->listed;
        });
        anyDisabled = false;
        // Moved out first, so that whatever a destructor destroys lands in an empty graveyard and
        // is released in the next round.
        const auto dead = std::exchange(graveyard, {});
    }
}

}  // namespace Engine::Internal
