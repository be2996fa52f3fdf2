#pragma once

#include <string>
#include <vector>

#include "base/widgets/tab_control.h"
#include "engine/ui/label.h"
#include "game/shell/theme/at.h"

namespace Mosaiq {

/// The tabs above the level lists.
class HomeTabControl : public Zeltor::Base::TabControl {};

class HomeTabButton : public Zeltor::Base::TabButton {
public:
    // The selected tab shows the first two, and the others the third.
    Engine::Ref<Engine::SceneObject> goCurrent;
    Engine::Ref<Engine::Label> txtOn;
    Engine::Ref<Engine::Label> txtOff;

    void SetActiveTab(bool isActive) override;
};

/// One tab for each caption, counted from 0.
HomeTabControl& BuildHomeTabs(Engine::SceneObject& parent, At at, const std::vector<std::string>& captions);

}  // namespace Mosaiq
