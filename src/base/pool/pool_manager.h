#pragma once

#include <deque>
#include <map>
#include <vector>

#include "base/pool/poolable.h"
#include "base/singletons/singleton_component.h"
#include "engine/scene/template.h"

namespace Zeltor::Base {

/// Where a spawned copy goes; name only what differs: `{.parent = tray, .scale = {2, 2}}`.
struct Placement {
    Engine::Transform* parent = nullptr;
    /// In the world; scale and rotation are local.
    Engine::Vec2 position;
    Engine::Vec2 scale{1, 1};
    float rotation = 0;
};

/// Keeps idle copies of templates, so that what comes and goes often is not built each time.
class PoolManager : public SingletonFreeAlive<PoolManager> {
public:
    /// Tops the idle copies up to this number.
    void RegisterPool(const Engine::Template& recipe, int initialPoolSize = 0);
    /// Recycles and destroys all copies; the empty pool stays.
    void UnRegisterPool(const Engine::Template& recipe);

    /// A template without a pool gets one when `createPoolIfNeed` is set or it is poolable; otherwise its copy is
    /// not tracked, and recycling destroys it. Null, with an error, without a template.
    Engine::SceneObject* Spawn(const Engine::Template& recipe, const Placement& placement = {},
                               bool createPoolIfNeed = true);
    template <class T>
    T* Spawn(const Engine::Template& recipe, const Placement& placement = {}, bool createPoolIfNeed = true) {
        if (recipe) return Spawn(recipe, placement, createPoolIfNeed)->Get<T>();
        Engine::Log::Error("[PoolManager] Cannot spawn a null object. Return value=null");
        return nullptr;
    }

    void Recycle(Engine::SceneObject& copy);
    void Recycle(const Engine::Component& copy) { Recycle(copy.Owner()); }
    void RecycleAll(const Engine::Template& recipe);
    void RecycleAll();
    /// The idle copies.
    void DestroyPooled(const Engine::Template& recipe);
    void DestroyAll();

    /// It has a pool or would get one; an error without a template.
    bool IsRegistered(const Engine::Template& recipe);
    /// It is handed out or poolable; an error without an object.
    bool IsRegistered(const Engine::SceneObject* copy) const;
    bool HasPooled(const Engine::Template& recipe) const { return pooledObjects.contains(recipe.Id()); }
    bool HasSpawned(const Engine::SceneObject& copy) const;

private:
    using Copy = Engine::Ref<Engine::SceneObject>;

    struct Spawned {
        Copy copy;
        int templateId;
    };

    Engine::SceneObject* TakeIdle(const Engine::Template& recipe);
    static void DestroyIdle(std::deque<Copy>& idle);

    /// The idle copies, by template id.
    std::map<int, std::deque<Copy>> pooledObjects;
    std::vector<Spawned> spawnedObjects;
};

}  // namespace Zeltor::Base
