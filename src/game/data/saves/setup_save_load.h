#pragma once

#include "modules/tutorial/tutorial_interfaces.h"

namespace Mosaiq {

/// Starts the inventory and the tutorial controller, then registers and installs every save module.
/// `DataConfigs` must have loaded. Without an overlay there are no tutorials.
void SetupSaveLoad(Zeltor::OtherModules::Tutorial::ITutorialUI* tutorialUI);

}  // namespace Mosaiq
