#pragma once

#include "game/home/dailyreward/daily_reward_displayer.h"
#include "game/shell/hud/hud_layers.h"

namespace Mosaiq {

/// The cycle of daily rewards, with today's to claim: once, or twice for an ad.
class DailyRewardPopup : public Popup {
public:
    Engine::Ref<DailyRewardCollector> dailyRewardCollector;
    Engine::Ref<Engine::Button> btnX2Reward;
    Engine::Ref<Engine::Button> btnClaim;

protected:
    void OnStart() override;
    void ActiveFrame() override;

private:
    void Refresh();
    void OnClaimRewardButtonClicked() { ClaimToday(false); }
    void OnX2RewardButtonClicked();
    void OnReclaimedDailyReward(DailyRewardDisplayer& cell);
    void ClaimToday(bool useX2);
    /// Once the player has seen the items, and perhaps an ad, it announces them and calls `onClaimed`.
    /// A day that is already claimed does nothing.
    void ClaimRewrd(int dayIndex, bool useX2, Engine::Delegate<> onClaimed);
};

void BuildDailyRewardPopup(Engine::SceneObject& root);

}  // namespace Mosaiq
