/*
 * Keeps the HUD in step with the mode, the inventory and the hearts. Init chooses which areas
 * show, and CoveredEdges answers from that, so it should be asked after Init. The hearts left are
 * counted in totalHeart, and the pictures follow it by their scale.
 */
#include "game/gameplay/hud/gameplay_ui.h"

#include "engine/tween/transform_tweens.h"
#include "game/data/items/items.h"
#include "game/gameplay/gameplay_theme.h"
#include "game/shell/prize/prize_button_gui.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

constexpr float kPrizeButtonDelaySeconds = 0.2F;
constexpr float kHeartSeconds = 0.5F;
constexpr int kToolsWithoutInventory = 2;

void ShowTool(const GameplayUI::Tool& tool, int itemId) {
    const bool hasInventory = Inventory::ItemInventoryController::Instance().IsInitialized();
    // Without an inventory a tool shows 2. A count of 0 swaps the number for the ad badge, while
    // the button stays usable.
    const std::int64_t count = hasInventory ? OwnedAmount(itemId) : kToolsWithoutInventory;
    tool.countTxt->text = std::to_string(count);
    tool.button->SetInteractable(true);
    tool.adBadge->SetActive(count == 0);
    tool.countBadge->SetActive(count != 0);
}

}  // namespace

void GameplayUI::Init(ModePlay mode) {
    userLifeArea->SetActive(mode == ModePlay::Challenge);
    ResetTotalHeart(TotalHeart());
    if (mode == ModePlay::Preview) HideFooter();
    Engine::DelayedCall(this, kPrizeButtonDelaySeconds, [this] { _prizeButtonGUI->Show(); });
}

void GameplayUI::Setup() const {
    ShowTool(find, ItemInventoryConstantID::GLASS_ID);
    ShowTool(navigator, ItemInventoryConstantID::COMPASS_ID);
}

void GameplayUI::DecreaseLife() {
    if (totalHeart == 0) return;
    // Decrements before indexing: with three hearts left, the one at index 2 shrinks.
    Engine::Transform& heart = heartFilledImgs[--totalHeart]->Transform();
    _tweenHeart = Engine::ScaleTo(heart, 0.0F, kHeartSeconds).Ease(Engine::Ease::OutBack);
}

void GameplayUI::ResetTotalHeart(int count) {
    // A heart that is still shrinking would overwrite the scale set below. The count must lie
    // between 0 and TotalHeart, as DecreaseLife derives an index from it.
    _tweenHeart.Kill();
    totalHeart = count;
    for (int i = 0; i < TotalHeart(); ++i) heartFilledImgs[i]->Transform().SetLocalScale(i < count ? 1 : 0);
}

Engine::Edges GameplayUI::CoveredEdges() const {
    // A challenge with its footer gives 220 at the bottom and 100 at the top; a preview gives 0
    // for both.
    return {.bottom = footerArea->IsActiveSelf() ? Theme::kFooterHeight : 0,
            .top = userLifeArea->IsActiveSelf() ? Theme::kHeartsHeight : 0};
}

void GameplayUI::MoveWaitingAreaTo(Engine::Transform& area) const {
    bgWaitingArea->SetParent(&area, Engine::Keep::LocalPlacement);
}

}  // namespace Mosaiq::Gameplay::Scripts
