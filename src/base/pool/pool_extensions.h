#pragma once

#include "base/pool/pool_manager.h"

/// The operations of `PoolManager`, on its instance.
namespace Zeltor::Base::PoolExtensions {

inline void RegisterPool(const Engine::Template& recipe, int initialPoolSize = 0) {
    PoolManager::Instance()->RegisterPool(recipe, initialPoolSize);
}
inline void UnRegisterPool(const Engine::Template& recipe) {
    PoolManager::Instance()->UnRegisterPool(recipe);
}

inline Engine::SceneObject* Spawn(const Engine::Template& recipe, const Placement& placement = {},
                                  bool registerPoolIfNeed = true) {
    return PoolManager::Instance()->Spawn(recipe, placement, registerPoolIfNeed);
}
template <class T>
T* Spawn(const Engine::Template& recipe, const Placement& placement = {}, bool registerPoolIfNeed = true) {
    return PoolManager::Instance()->Spawn<T>(recipe, placement, registerPoolIfNeed);
}

template <class Copy>
void Recycle(Copy& copy) {
    PoolManager::Instance()->Recycle(copy);
}
inline void RecycleAll(const Engine::Template& recipe) {
    PoolManager::Instance()->RecycleAll(recipe);
}

template <class TemplateOrCopy>
bool IsRegistered(const TemplateOrCopy& subject) {
    return PoolManager::Instance()->IsRegistered(subject);
}
inline bool HasPooled(const Engine::Template& recipe) {
    return PoolManager::Instance()->HasPooled(recipe);
}
inline bool HasSpawned(const Engine::SceneObject& copy) {
    return PoolManager::Instance()->HasSpawned(copy);
}

}  // namespace Zeltor::Base::PoolExtensions
