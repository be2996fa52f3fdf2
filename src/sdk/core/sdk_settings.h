#pragma once

#include <string>

#include "engine/core/global.h"

namespace Vantor {

/// Set before the first scene and left alone afterwards. No host is built in: without one a request's address is its
/// bare path, which only the local stand-in answers.
struct SdkSettings {
    /// Scheme and host, such as "https://warehouse.example".
    std::string warehouseUrl;
    std::string gatewayUrl;

    /// What `NetCheckRequest` tries to reach: on most devices, on Persian ones and on Chinese ones.
    std::string probeUrl;
    std::string probeUrlFa;
    std::string probeUrlZh;

    static SdkSettings& Current() { return Engine::Global<SdkSettings>(); }
};

inline std::string Endpoint(const std::string& host, const std::string& path) {
    return host.substr(0, host.find_last_not_of('/') + 1) + path;
}

}  // namespace Vantor
