/*
 * Fills one day's cell from its model and resets its marks, after which the popup adds the marks
 * that depend on today.
 */
#include "game/home/dailyreward/daily_reward_displayer.h"

#include <fmt/format.h>

#include "game/data/items/item_kinds.h"

namespace Mosaiq {

void DailyRewardDisplayer::Show() {
    if (!Model()) return;
    const Inventory::ItemData& reward = *Model()->Config().Reward;
    const auto* box = dynamic_cast<const DailyBoxRewardConfig*>(reward.ItemConfig());
    // A day without a box passes an empty list, which hides the tiles left from an earlier model.
    ShowItemsIn(claimRewards, box ? box->Rewards : Inventory::ItemList{});
    imgIcon->sprite = reward.Icon();
    // Undoes `SetReClaim`, since a cell is drawn again on each refresh.
    imgIcon->effectFactor = 0;
    txtAmont->text = box ? "" : fmt::format("x{}", reward.Amount());
    if (txtName) txtName->text = reward.NameKey();

    txtDay->text = fmt::format("Day {}", Model()->Config().DayNumber);
    SetStateSelectButton(false);
    goHighlightCurrent->SetActive(false);
    goClaimed->SetActive(false);
}

void DailyRewardDisplayer::SetReClaim() {
    SetStateSelectButton(false);
    imgIcon->effectFactor = 1;
}

}  // namespace Mosaiq
