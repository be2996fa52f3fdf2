/*
 * Binds two remote version strings to their keys, prints how the application's version compares
 * with the target, and polls the SDK once a frame until it has started.
 */
#include "game/data/analytics/remote_vantor.h"

#include <iostream>

#include "engine/app/app.h"
#include "sdk/core/vantor_main.h"

namespace Mosaiq {

std::vector<Vantor::RemoteKey> RemoteVantorConfig::Keys() {
    // The entries hold addresses of this object's members, so they are valid only while it lives.
    return {
        {"v_core_popupUpdate_targetVersion_android", &v_core_popupUpdate_targetVersion_android},
        {"v_core_popupUpdate_minVersion_android", &v_core_popupUpdate_minVersion_android},
    };
}

void RemoteVantor::UpdatePlatformVersion() {
    const auto config = Vantor::VantorConfig::Instance<RemoteVantorConfig>();
    const bool isLess = Engine::App::Version() < config->v_core_popupUpdate_targetVersion_android;
    std::cout << (isLess ? "myVer is lesster" : "myVer is greater") << std::endl;
}

void RemoteVantor::OnFrame() {
    // The flag is only raised here, so once set it stays set.
    if (Vantor::VantorMain::InitComplete()) isVantorInit = true;
}

}  // namespace Mosaiq
