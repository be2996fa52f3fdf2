#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_load.h"
#include "engine/scene/template.h"

namespace Engine {

/// An object tree on its way in, and afterwards the handle that releases it. Dropping the handle leaves the tree.
class Instantiation : public AssetLoad {
public:
    /// Null until it is done, when it has failed, and once the tree is destroyed.
    SceneObject* Result() const { return instance; }
    /// Destroys the tree, or sees that it is never built, and lets go of what was preloaded for it.
    void Release();

protected:
    Ref<SceneObject> instance;
    std::shared_ptr<const AssetLoad> preload;
};

namespace Assets {

void RegisterTemplate(const std::string& path, Template recipe);
/// No template when none is registered under this path.
Template LoadTemplate(const std::string& path);

/// Waits for `preload`, then builds the tree under `parent` with its local placement, in the next frame at the
/// earliest. It fails when the preload or the builder does; when the parent has gone, it ends without a result.
///
///     auto map = Assets::InstantiateAsync(recipe, container, Assets::LoadFolderAsync("maps/yard"));
///     co_await map;
std::shared_ptr<Instantiation> InstantiateAsync(Template recipe, Transform& parent,
                                                std::shared_ptr<const AssetLoad> preload = nullptr);

}  // namespace Assets
}  // namespace Engine
