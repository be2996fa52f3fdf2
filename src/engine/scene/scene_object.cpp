/*
 * Gives scene nodes their place, their state and their components, and leaves waking and ending
 * them to the shared `Lifecycle`. The parent is read from the transform, so the hierarchy is
 * stored in one place only. Changes here write the fields first and call `Sync` last, which then
 * finds the new state.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/scene/lifecycle.h"

namespace Engine {

using Internal::Lifecycle;

SceneObject::SceneObject(std::string name, ObjectKind kind)
    : name(std::move(name)),
      transform(kind == ObjectKind::Rect ? std::make_unique<Engine::RectTransform>(*this)
                                         : std::make_unique<Engine::Transform>(*this)) {}

SceneObject& SceneObject::Create(std::string name, ObjectKind kind) {
    return Internal::NewestScene().AddRoot(std::move(name), kind);
}

SceneObject& SceneObject::AddChild(std::string childName, ObjectKind kind) {
    return Lifecycle::Get().CreateObject(std::move(childName), kind, transform.get(), nullptr);
}

void SceneObject::Destroy() {
    Lifecycle::Get().Destroy(*this);
}

void SceneObject::KeepAcrossScenes() {
    if (ending) return;
    // Detaching comes first: a child's own `scene` is null, and `SetParent` fills it in from the
    // old root, so the erase below has a list to work on. For a root the call does nothing.
    transform->SetParent(nullptr);
    std::erase(scene->roots, transform.get());
    scene = &Internal::KeptScene();
    scene->roots.push_back(transform.get());
    // A scene that is still being built will no longer wake it.
    Lifecycle::Get().Sync(*this);
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

RectTransform& SceneObject::RectTransform() const {
    if (Engine::RectTransform* rect = transform->AsRect()) return *rect;
    throw std::logic_error(Path() + " has no rectangle");
}

SceneObject* SceneObject::Parent() const {
    return transform->Parent() ? &transform->Parent()->Owner() : nullptr;
}

void SceneObject::SetActive(bool active) {
    // `std::exchange` hands back the old value, so setting the same state twice causes no sync.
    if (std::exchange(activeSelf, active) != active) Lifecycle::Get().Sync(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw NullReference();
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    Lifecycle::Get().Sync(added);
    return added;
}

}  // namespace Engine
