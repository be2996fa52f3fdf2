#pragma once

#include "engine/scene/component.h"

namespace Mosaiq {

/// Gives the button on its object the click sound and a haptic pop.
class ClickSoundTrigger : public Engine::Component {
public:
    static void OnClickTrigger();

protected:
    void OnCreate() override;
};

}  // namespace Mosaiq
