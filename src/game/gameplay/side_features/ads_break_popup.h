#pragma once

#include "game/shell/hud/hud_layers.h"
#include "game/shell/items/item_displayers.h"

namespace Mosaiq {

/// The coffee break's question: a rewarded ad for a gift, or not.
class AdsBreakPopup : public Popup {
public:
    Engine::Ref<Engine::Button> confirmBtn;
    Engine::Ref<SimpleItemDataDisplayer> rewardDisplayer;
    /// The player declined.
    Engine::Delegate<> OnClaimReward;
    /// The player watched the ad.
    Engine::Delegate<> OnClaimX2Reward;

    void SetReward(Inventory::ItemPtr item) const { rewardDisplayer->SetModel(std::move(item)).Show(); }
    /// The back key is no answer.
    Frame* Back() override { return nullptr; }

protected:
    void OnStart() override;
    void OnCloseButtonClicked() override { CloseWith(OnClaimReward); }

private:
    void OnClickConfirmBtn();
    void CloseWith(const Engine::Delegate<>& answer);
};

void BuildAdsBreakPopup(Engine::SceneObject& root);

}  // namespace Mosaiq
