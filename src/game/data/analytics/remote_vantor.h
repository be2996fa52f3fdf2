#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/remoteconfig/vantor_config.h"

namespace Mosaiq {

/// The game's own remote values. Register it with the SDK before the first scene.
struct RemoteVantorConfig : Vantor::VantorConfig {
    std::string v_core_popupUpdate_targetVersion_android = "13.0.0";
    std::string v_core_popupUpdate_minVersion_android = "7.0.0";

    std::vector<Vantor::RemoteKey> Keys() override;
};

/// For debugging the remote values.
class RemoteVantor : public Engine::Component {
public:
    bool IsVantorInit() const { return isVantorInit; }
    /// Tells the standard output how the application's version compares with the target, as plain text.
    static void UpdatePlatformVersion();

protected:
    void OnFrame() override;

private:
    bool isVantorInit = false;
};

}  // namespace Mosaiq
