/*
 * Raises OnConfirmRefillLife with true when the reward video calls back, or with false when the
 * offer is declined, and then closes the popup.
 */
#include "game/gameplay/challenge/refill_life_popup.h"

#include "game/gameplay/gameplay_event_manager.h"
#include "game/shell/ads/ads_manager.h"

namespace Mosaiq {

void RefillLifePopup::OnStart() {
    Popup::OnStart();
    confirmBtn->onClick.Add(this, &RefillLifePopup::OnClickConfirmBtn);
}

void RefillLifePopup::OnClickConfirmBtn() {
    AdsManager::Instance()->ShowRewardVideo(AdPlacement(), Engine::Delegate<>{this, [this] { Answer(true); }});
}

void RefillLifePopup::Answer(bool accepted) {
    // The ad may call back while the popup is already closing; that late answer is dropped.
    if (IsHidding()) return;
    Gameplay::Scripts::GameplayEventManager::Get().OnConfirmRefillLife.Raise(accepted);
    Close();
}

}  // namespace Mosaiq
