#pragma once

#include <string>
#include <vector>

#include "sdk/remoteconfig/vantor_config.h"

/// Below the minimum version the player must update; below the target they are asked to. This build reads the Android
/// keys only.
struct ForceUpdateConfig : Vantor::VantorConfig {
    std::string v_core_popupUpdate_url_store_android;
    std::string v_core_popupUpdate_url_store_ios;
    std::string v_core_popupUpdate_minVersion_android;
    std::string v_core_popupUpdate_minVersion_ios;
    std::string v_core_popupUpdate_targetVersion_android;
    std::string v_core_popupUpdate_targetVersion_ios;

    std::vector<Vantor::RemoteKey> Keys() override {
        return {
            {"v_core_popupUpdate_url_store_android", &v_core_popupUpdate_url_store_android},
            {"v_core_popupUpdate_url_store_ios", &v_core_popupUpdate_url_store_ios},
            {"v_core_popupUpdate_minVersion_android", &v_core_popupUpdate_minVersion_android},
            {"v_core_popupUpdate_minVersion_ios", &v_core_popupUpdate_minVersion_ios},
            {"v_core_popupUpdate_targetVersion_android", &v_core_popupUpdate_targetVersion_android},
            {"v_core_popupUpdate_targetVersion_ios", &v_core_popupUpdate_targetVersion_ios},
        };
    }
};
