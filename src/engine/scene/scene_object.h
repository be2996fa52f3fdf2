#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

class Scene;

enum class ObjectKind { Rect, Plain };
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene. It owns its children and its components.
///
/// While a scene or a template is being built its objects count as inactive, so every field is set before any hook
/// runs. A component added to an object that is already active gets its hooks inside `Add`.
class SceneObject final : public Object {
public:
    /// A new root of the scene that was loaded last.
    static SceneObject& Create(std::string name, ObjectKind kind = ObjectKind::Rect);
    SceneObject& AddChild(std::string childName, ObjectKind kind = ObjectKind::Rect);
    /// Takes effect at once; the memory stays until the end of the frame, so a callback may destroy its own object.
    void Destroy();
    /// Becomes a root that no scene takes with it when it is unloaded.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    Engine::Transform& Transform() const { return *transform; }
    /// Throws on a plain object.
    Engine::RectTransform& RectTransform() const;
    SceneObject* Parent() const;

    bool IsActiveSelf() const { return activeSelf; }
    /// Itself and every object above it.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    /// From the moment that its destruction begins, and so in the hooks that this runs.
    bool IsEnding() const { return ending; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// In the order in which they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// The first component that is a `T`, which may be an interface; null without one.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !Parent() ? found : Parent()->GetInParents<T>();
    }
    /// On this object or below it, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::IncludeInactive) const {
        if (search == Search::ActiveOnly && !activeInHierarchy) return nullptr;
        if (T* found = Get<T>()) return found;
        for (const Engine::Transform* child : transform->Children()) {
            if (T* found = child->Owner().GetInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::IncludeInactive) const {
        std::vector<T*> all;
        Collect(all, search);
        return all;
    }

private:
    friend class Engine::Transform;
    friend class Scene;
    friend class Internal::Lifecycle;

    SceneObject(std::string name, ObjectKind kind);
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    void Collect(std::vector<T*>& all, Search search) const {
        if (search == Search::ActiveOnly && !activeInHierarchy) return;
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const Engine::Transform* child : transform->Children()) child->Owner().Collect(all, search);
    }

    std::string name;
    std::string tag;
    std::unique_ptr<Engine::Transform> transform;
    std::vector<std::unique_ptr<Component>> components;
    /// Set on roots only.
    Scene* scene = nullptr;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool underConstruction = false;
    bool ending = false;
};

}  // namespace Engine
