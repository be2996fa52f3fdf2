#include "base/pool/pool_manager.h"

#include <algorithm>
#include <utility>

namespace Zeltor::Base {

using Engine::SceneObject;
using Engine::Template;

namespace {

bool RefuseNothing() {
    Engine::Log::Error("[PoolManager] Cannot check 'IsPoolable' with null game object.");
    return false;
}

}  // namespace

void PoolManager::RegisterPool(const Template& recipe, int initialPoolSize) {
    if (!recipe) return;
    auto& idle = pooledObjects[recipe.Id()];
    while (std::ssize(idle) < initialPoolSize) idle.emplace_back(recipe.InstantiateInactive(&Transform()));
}

void PoolManager::UnRegisterPool(const Template& recipe) {
    if (!IsRegistered(recipe)) return;
    RecycleAll(recipe);
    DestroyPooled(recipe);
}

SceneObject* PoolManager::Spawn(const Template& recipe, const Placement& placement, bool createPoolIfNeed) {
    if (!recipe) {
        Engine::Log::Error("[PoolManager] Cannot spawn a null prefab!");
        return nullptr;
    }
    SceneObject* copy = TakeIdle(recipe);
    if (!copy) copy = &recipe.InstantiateInactive(placement.parent);
    auto* poolable = copy->Get<IPoolable>();
    if (createPoolIfNeed || poolable) RegisterPool(recipe);

    Engine::Transform& transform = copy->Transform();
    transform.SetParent(placement.parent, Engine::Keep::LocalPlacement);
    transform.SetPosition(placement.position);
    transform.SetLocalScale(placement.scale);
    transform.SetLocalRotation(placement.rotation);
    copy->SetActive(true);

    std::erase_if(spawnedObjects, [](const Spawned& entry) { return !entry.copy; });
    if (HasPooled(recipe)) spawnedObjects.push_back({copy, recipe.Id()});
    if (poolable) poolable->OnSpawnCallback();
    return copy;
}

SceneObject* PoolManager::TakeIdle(const Template& recipe) {
    if (!HasPooled(recipe)) return nullptr;
    auto& idle = pooledObjects[recipe.Id()];
    SceneObject* copy = nullptr;
    for (; !copy && !idle.empty(); idle.pop_front()) copy = idle.front();
    return copy;
}

void PoolManager::Recycle(SceneObject& copy) {
    const auto entry = std::ranges::find_if(spawnedObjects, [&](const Spawned& it) { return it.copy == &copy; });
    if (entry == spawnedObjects.end()) {
        Engine::Log::Info("[PoolManager] Destroy '{}' cause of it never register with pooled.", copy.Name());
        copy.Destroy();
        return;
    }
    pooledObjects[entry->templateId].emplace_back(copy);
    spawnedObjects.erase(entry);
    copy.Transform().SetParent(&Transform());
    if (auto* poolable = copy.Get<IPoolable>()) poolable->OnRecycleCallback();
    copy.SetActive(false);
}

void PoolManager::RecycleAll(const Template& recipe) {
    for (const Spawned& entry : std::vector(spawnedObjects)) {
        if (entry.copy && entry.templateId == recipe.Id()) Recycle(*entry.copy);
    }
}

void PoolManager::RecycleAll() {
    for (const Spawned& entry : std::vector(spawnedObjects)) {
        if (entry.copy) Recycle(*entry.copy);
    }
}

void PoolManager::DestroyPooled(const Template& recipe) {
    if (HasPooled(recipe)) DestroyIdle(pooledObjects[recipe.Id()]);
}

void PoolManager::DestroyIdle(std::deque<Copy>& idle) {
    for (const Copy& copy : std::exchange(idle, {})) {
        if (copy) copy->Destroy();
    }
}

void PoolManager::DestroyAll() {
    try {
        RecycleAll();
        for (auto& [id, idle] : pooledObjects) DestroyIdle(idle);
    } catch (const std::exception&) {
        // This is for shutting down, when nobody can act on an error any more.
    }
}

bool PoolManager::IsRegistered(const Template& recipe) {
    if (!recipe) return RefuseNothing();
    if (HasPooled(recipe)) return true;
    // Only a copy can tell what a template holds; an inactive one runs no hooks.
    SceneObject& sample = recipe.InstantiateInactive(&Transform());
    const bool poolable = IsRegistered(&sample);
    sample.Destroy();
    return poolable;
}

bool PoolManager::IsRegistered(const SceneObject* copy) const {
    return copy ? HasSpawned(*copy) || copy->Get<IPoolable>() != nullptr : RefuseNothing();
}

bool PoolManager::HasSpawned(const SceneObject& copy) const {
    return std::ranges::any_of(spawnedObjects, [&](const Spawned& entry) { return entry.copy == &copy; });
}

}  // namespace Zeltor::Base
