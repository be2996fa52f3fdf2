/*
 * Links the bottom bar to the home scene's panels. OpenBottomTab dispatches an event, so callers
 * need no reference to the bar; an enabled BottomTabControl hears it and forces the selection.
 * ChangeTab then shows the panel that belongs to the index.
 */
#include "game/home/tabs/bottom_tabs.h"

#include "base/events/event_dispatcher.h"
#include "game/home/challenge/daily_challenge_panel.h"
#include "game/home/levels/home_panel.h"
#include "game/home/picture/picture_panel.h"
#include "game/home/shop/shop_panel.h"
#include "game/shell/hud/hud_layers.h"

namespace Mosaiq {

using Zeltor::Base::EventDispatcher;

namespace {

template <class Panel>
void ShowPanel() {
    PanelHUD::Instance()->HideAndShow(PanelHUD::Instance()->GetFrame<Panel>());
}

}  // namespace

// The flag reads the other way round from its name: true stops the show animation and plays the
// hide one, so the selected tab is the one given false. Both animations move the same plate and
// icon, so one is stopped before the other plays.
void BottomTabButton::SetActiveTab(bool isActive) {
    TabButton::SetActiveTab(isActive);
    (isActive ? daShow : daHide)->Stop(false);
    (isActive ? daHide : daShow)->Play();
}

void BottomTabControl::Init() {
    TabControl::Init();
    btnComingSoon->SetInteractable(false);
    imgComingSoonIcon->sprite = spLocked;
}

void BottomTabControl::OnEnable() {
    EventDispatcher::Instance().AddListener<EventKey::SwitchBottomTab>(this, &BottomTabControl::OnSwitchBottomTab);
}

void BottomTabControl::OnStart() {
    TabControl::OnStart();
    Init();
}

// Mirrors OnEnable, so a disabled bar does not answer requests for a tab.
void BottomTabControl::OnDisable() {
    EventDispatcher::Instance().RemoveListener<EventKey::SwitchBottomTab>(this, &BottomTabControl::OnSwitchBottomTab);
}

void BottomTabControl::ChangeTab(int index, bool forceChange) {
    TabControl::ChangeTab(index, forceChange);
    switch (index) {
        case kShopTab: return ShowPanel<ShopPanel>();
        case kPictureTab: return ShowPanel<PicturePanel>();
        case kHomeTab: return ShowPanel<HomePanel>();
        case kChallengeTab: return ShowPanel<DailyChallengePanel>();
        // The coming-soon tab has no panel and ends here, leaving the current one in place.
        default: return;
    }
}

void OpenBottomTab(BottomTab tab) {
    EventDispatcher::Instance().Dispatch(EventKey::SwitchBottomTab{.TabIndex = tab});
}

}  // namespace Mosaiq
