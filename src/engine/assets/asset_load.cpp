/*
 * Logs and keeps the first failure, then marks the load as done.
 */
#include "engine/assets/asset_load.h"

#include "engine/core/log.h"

namespace Engine {

void AssetLoad::Fail(std::string reason) {
    if (error) return;
    Log::Error("[Assets] {}", reason);
    error = std::move(reason);
    Finish();
}

}  // namespace Engine
