#pragma once

#include "base/tweens/tween_animation.h"
#include "base/widgets/tab_control.h"
#include "engine/ui/image.h"
#include "game/data/event_key.h"

namespace Mosaiq {

enum BottomTab { kShopTab, kPictureTab, kHomeTab, kComingSoonTab, kChallengeTab, kBottomTabCount };

class BottomTabButton : public Zeltor::Base::TabButton {
public:
    /// Plays when the tab is selected.
    Engine::Ref<Zeltor::Base::TweenAnimation> daShow;
    Engine::Ref<Zeltor::Base::TweenAnimation> daHide;

    void SetActiveTab(bool isActive) override;
};

/// The bar at the bottom of the home scene, which chooses the panel.
class BottomTabControl : public Zeltor::Base::TabControl {
public:
    Engine::Ref<Engine::Button> btnComingSoon;
    Engine::Ref<Engine::Image> imgComingSoonIcon;
    Engine::Sprite spLocked;

    void Init() override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void ChangeTab(int index, bool forceChange) override;

private:
    void OnSwitchBottomTab(const EventKey::SwitchBottomTab& event) { ForceSelectTab(event.TabIndex); }
};

/// Asks the bar for this tab.
void OpenBottomTab(BottomTab tab);

/// The height that the bar takes from the bottom of the safe area.
constexpr float kBottomTabsHeight = 170;
void BuildBottomTabs(Engine::SceneObject& safeArea);

}  // namespace Mosaiq
