#pragma once

#include <string>
#include <vector>

#include "engine/effects/animator.h"
#include "game/shell/hud/hud_layers.h"
#include "game/shell/items/item_displayers.h"

namespace Mosaiq {

/// What the popups at the end of a level share: the finished picture, the rewards so far, and the way out past an ad.
class CompletionPopup : public Popup {
public:
    static constexpr auto kPlayState = "CompleteLevelPopup-Play";

    Engine::Ref<Engine::Button> nextBtn;
    Engine::Ref<Engine::Image> pictureImg;
    /// The card around the picture takes the picture's shape, as large as fits into this.
    Engine::Vec2 largestFrame;
    Engine::Ref<Engine::Label> pictureTxt;
    /// Rewards beyond these are granted unseen.
    std::vector<Engine::Ref<SimpleItemDataDisplayer>> ClaimItemDisplayers;
    /// Optional.
    Engine::Ref<Engine::Animator> anim;

    void Setup(Engine::Sprite completedPicture, std::string pictureName) const;

protected:
    void ActiveFrame() override;

    /// The whole picture is shown, however wide it is.
    void FitFrameToPicture() const;
    static Inventory::ItemList RewardsInCart();
    void ShowRewards() const { ShowItemsIn(ClaimItemDisplayers, RewardsInCart()); }
    /// Only the first call counts. A player who has just watched an ad is spared the interstitial.
    void Leave(const std::string& adPlacement, const Engine::Delegate<>& step);
    static void GoToHome();

    bool usedMultiRewards = false;

private:
    bool isLeaving = false;
};

}  // namespace Mosaiq
