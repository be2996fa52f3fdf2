/*
 * Builds object trees from a recipe that all copies of a `Template` share, which is why copies
 * have the same id and compare equal.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/lifecycle.h"

namespace Engine {
namespace {

struct TemplateIds {
    int last = 0;
};

}  // namespace

Template::Template(std::string name, Builder build)
    : recipe(std::make_shared<Recipe>(Recipe{++Global<TemplateIds>().last, std::move(name), std::move(build)})) {}

SceneObject& Template::Instantiate(Transform* parent) const {
    return Build(parent, true);
}

SceneObject& Template::InstantiateInactive(Transform* parent) const {
    return Build(parent, false);
}

SceneObject& Template::Build(Transform* parent, bool mayActivate) const {
    if (!recipe) throw std::invalid_argument("There is no template to instantiate");
    SceneObject& root = parent ? parent->Owner().AddChild(recipe->name) : SceneObject::Create(recipe->name);
    Internal::Lifecycle::Get().Construct(root, [&] {
        recipe->build(root);
        // Done inside `Construct`, while the tree still counts as inactive, so no hook runs for a
        // root that is to stay inactive.
        if (!mayActivate) root.SetActive(false);
    });
    return root;
}

}  // namespace Engine
