#pragma once

#include <memory>
#include <vector>

#include "base/components/timer.h"
#include "game/data/saves/daily/bonus_prize_save_data.h"
#include "game/shell/hud/hud_layers.h"
#include "game/shell/items/item_displayers.h"

namespace Mosaiq {

/// A gift on the track. It shows what it holds only while it can be claimed.
class PrizeMilestoneDisplayer : public Zeltor::Base::Displayer<std::shared_ptr<PrizeMilestoneSaveData>> {
public:
    Engine::Ref<Engine::Label> txtNumber;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> imgBox;
    Engine::Ref<Engine::SceneObject> goHighlightEffect;
    Engine::Ref<Engine::SceneObject> goRewards;
    Engine::Ref<SimpleItemDataCollector> rewardCollector;
    Engine::Sprite spClaimed;
    Engine::Sprite spCanClaim;
    Engine::Sprite spDisable;
    Engine::Sprite spBoxClaimed;
    Engine::Sprite spBox;

    void Show() override;
};

/// The whole track of the day. A milestone that has been reached is claimed by watching an ad.
class BonusPrizePopup : public Popup {
public:
    Engine::Ref<Engine::Label> txtTime;
    Engine::Ref<Zeltor::Base::Timer> timer;
    Engine::Ref<Engine::Button> btnClaim;
    Engine::Ref<Engine::Image> imgValueProgress;
    /// The bar's frame, along whose width the milestones stand.
    Engine::Ref<Engine::Image> imgProgress;
    Engine::Ref<Engine::Label> txtCurNumber;
    /// One for each milestone.
    std::vector<Engine::Ref<PrizeMilestoneDisplayer>> prizeMilestoneDisplayers;
    float fillDuration = 0.5F;

protected:
    void OnStart() override;
    void ActiveFrame() override;

private:
    void Refresh();
    void CheckTimeRemain();
    void OnNextDay() { Refresh(); }
    void OnClaimButtonClicked();
    void ClaimReward();

    Engine::Tween fill;
};

void BuildBonusPrizePopup(Engine::SceneObject& root);

}  // namespace Mosaiq
