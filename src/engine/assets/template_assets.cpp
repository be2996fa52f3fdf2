/*
 * Keeps object recipes by path in a global map and builds trees from them on the main thread.
 * InstantiateAsync hands out a RunningInstantiation whose step is posted again and again until a
 * later frame has come and the preload, if there is one, is done. That step then builds the tree,
 * fails, or releases itself when the parent has gone.
 */
#include "engine/assets/template_assets.h"

#include <map>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"

namespace Engine {
namespace {

struct Templates {
    std::map<std::string, Template> byPath;
};

class RunningInstantiation : public Instantiation, public std::enable_shared_from_this<RunningInstantiation> {
public:
    RunningInstantiation(Template recipe, Transform& parent, std::shared_ptr<const AssetLoad> awaited)
        : recipe(std::move(recipe)), parent(parent) {
        preload = std::move(awaited);
    }

    void TryNextFrame() {
        // The posted step shares ownership, so the build goes ahead even when the caller drops the
        // handle at once.
        Workers::PostToMainThread([self = shared_from_this()] { self->TryToBuild(); });
    }

private:
    void TryToBuild() {
        // Release may have ended this load while the step was queued, and then nothing may be
        // built any more.
        if (IsDone()) return;
        if (!parent) return Release();
        // A scene's hooks run before the posted work of the very frame in which it is loaded.
        if (Time::FrameCount() == requestFrame || (preload && !preload->IsDone())) return TryNextFrame();
        if (preload && preload->Error()) return Fail("Nothing was built: " + *preload->Error());
        try {
            instance = recipe.Instantiate(parent);
            Finish();
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    Template recipe;
    Ref<Transform> parent;
    std::int64_t requestFrame = Time::FrameCount();
};

}  // namespace

void Instantiation::Release() {
    if (instance) instance->Destroy();
    preload.reset();
    Finish();
}

void Assets::RegisterTemplate(const std::string& path, Template recipe) {
    Global<Templates>().byPath[path] = std::move(recipe);
}

Template Assets::LoadTemplate(const std::string& path) {
    const auto& byPath = Global<Templates>().byPath;
    const auto found = byPath.find(path);
    return found == byPath.end() ? Template() : found->second;
}

std::shared_ptr<Instantiation> Assets::InstantiateAsync(Template recipe, Transform& parent,
                                                        std::shared_ptr<const AssetLoad> preload) {
    auto instantiation = std::make_shared<RunningInstantiation>(std::move(recipe), parent, std::move(preload));
    // shared_from_this throws until a shared_ptr owns the object, so the first post comes after
    // make_shared and not from the constructor.
    instantiation->TryNextFrame();
    return instantiation;
}

}  // namespace Engine
