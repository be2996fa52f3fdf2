#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A recipe for an object tree: a function that adds components and children to a fresh root.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    /// No template.
    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return recipe != nullptr; }
    /// The same for copies of one template, different for any other; 0 for none.
    int Id() const { return recipe ? recipe->id : 0; }
    bool operator==(const Template&) const = default;

    /// Builds a tree under `parent`, or as a root of the newest scene, then runs its hooks unless it is inactive.
    /// Throws without a template, and when the builder throws; nothing is left behind then.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    /// The same, but the root is left inactive and no hook runs yet.
    SceneObject& InstantiateInactive(Transform* parent = nullptr) const;

    /// The first `T` of the new tree; throws when it has none.
    template <class T>
    T& Instantiate(Transform* parent = nullptr) const {
        return *Ref<T>(Instantiate(parent).GetInChildren<T>());
    }

private:
    struct Recipe {
        int id;
        std::string name;
        Builder build;
    };

    SceneObject& Build(Transform* parent, bool mayActivate) const;

    std::shared_ptr<const Recipe> recipe;
};

}  // namespace Engine
