/*
 * Holds what the end popups have in common: showing the finished picture in a frame of its shape,
 * listing the rewards in the cart, and leaving once, with or without an interstitial.
 */
#include "game/gameplay/popups/completion_popup.h"

#include "game/data/gameplay_input_transporter.h"
#include "game/shell/ads/ad_offers.h"
#include "game/shell/scenes/scene_loader.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq {

void CompletionPopup::ActiveFrame() {
    Popup::ActiveFrame();
    // Cleared on every showing, so an earlier ad doesn't count for this one.
    usedMultiRewards = false;
    if (anim) anim->Play(kPlayState);
    ShowRewards();
    if (const auto record = GameplayInputTransporter::Current().CurRecord()) {
        Setup(record->Map().CompletedMapImage(), record->Map().MapName);
    }
}

void CompletionPopup::Setup(Engine::Sprite completedPicture, std::string pictureName) const {
    pictureImg->sprite = std::move(completedPicture);
    pictureTxt->text = std::move(pictureName);
    FitFrameToPicture();
}

void CompletionPopup::FitFrameToPicture() const {
    Engine::RectTransform* frame = pictureImg->Transform().Parent()->AsRect();
    if (!pictureImg->sprite || !frame) return;
    const Engine::Vec2 margin = frame->Size() - pictureImg->RectTransform().Size();
    const Engine::Vec2 room = largestFrame - margin, shape = pictureImg->sprite->size;
    if (shape.x <= 0 || shape.y <= 0) return;
    // The smaller ratio makes both sides fit. With a margin of 36, a largest frame of 760 x 688
    // and a picture of 1000 x 500, the ratios are 0.724 and 1.304, so the frame becomes 760 x 398.
    frame->SetSize(margin + shape * std::min(room.x / shape.x, room.y / shape.y));
}

Inventory::ItemList CompletionPopup::RewardsInCart() {
    // A cart that doesn't exist counts as an empty one.
    return Inventory::ItemInventoryController::Instance().GetCart(kCompleteRewardCart).value_or(Inventory::ItemList());
}

void CompletionPopup::Leave(const std::string& adPlacement, const Engine::Delegate<>& step) {
    if (std::exchange(isLeaving, true)) return;
    usedMultiRewards ? step() : ShowInterstitialThen(adPlacement, step);
}

void CompletionPopup::GoToHome() {
    SceneLoader::Instance()->LoadHomeScene();
}

}  // namespace Mosaiq
