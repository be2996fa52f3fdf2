#include "base/pool/pool_register.h"

#include "base/pool/pool_extensions.h"

namespace Zeltor::Base {

void PoolRegister::OnCreate() {
    if (startupPoolMode == StartupPoolMode::Created) RegisterPools();
}

void PoolRegister::OnStart() {
    if (startupPoolMode == StartupPoolMode::Started) RegisterPools();
}

void PoolRegister::RegisterPools(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) PoolExtensions::RegisterPool(entry.recipe, entry.size);
}

void PoolRegister::UnRegisterPools(bool destroyOnFinished) {
    for (const Entry& entry : pools) {
        if (entry.recipe) PoolExtensions::UnRegisterPool(entry.recipe);
    }
    destroyOnFinished ? Owner().Destroy() : SetEnabled(false);
}

}  // namespace Zeltor::Base
