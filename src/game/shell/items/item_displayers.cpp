/*
 * Copies items into the widgets that show them. A displayer is given its model first and then told
 * to Show, which skips the parts that were not wired up. Without a usable model Show returns early
 * and leaves the old contents standing.
 */
#include "game/shell/items/item_displayers.h"

#include "base/helpers/number_text.h"
#include "modules/inventory/item_inventory.h"

namespace Mosaiq {

void SimpleItemDataDisplayer::Show() {
    const Inventory::ItemPtr& item = Model();
    if (!item) return;
    if (imgBigIcon) imgBigIcon->sprite = item->Sprite();
    if (imgSmallIcon) imgSmallIcon->sprite = item->Icon();
    if (txtAmount) txtAmount->text = fmt::format("{}{}", XAmount ? "x" : "", item->Amount());
    if (txtAvaliable && item->ItemConfig()) txtAvaliable->text = std::to_string(item->ItemConfig()->GetAvaliable());
}

void CurrencyItemDisplayer::Show() {
    using Zeltor::Base::Helper::StringHelper::ToCurrencyFormat;
    // The cast gives null for an item of another kind, which is then treated like no item at all.
    const auto* config = Model() ? dynamic_cast<const CurrencyConfig*>(Model()->ItemConfig()) : nullptr;
    if (!config) return;
    if (imgIcon) imgIcon->sprite = config->Icon();
    if (imgSprite) imgSprite->sprite = config->Sprite();
    if (txtAmount) txtAmount->text = ToCurrencyFormat(Model()->Amount());
    if (txtAvaliable) txtAvaliable->text = ToCurrencyFormat(config->GetAvaliable());
}

// With three views and two items the third view is hidden; with five items the last two are not
// shown.
void ShowItemsIn(const std::vector<Engine::Ref<SimpleItemDataDisplayer>>& views, const Inventory::ItemList& items) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->SetObjectActive(i < items.size());
        if (i < items.size()) views[i]->SetModel(items[i]).Show();
    }
}

void AnnounceInventoryChange() {
    Inventory::ItemInventory::PushEvent(Inventory::NotifyType::InventoryChanged);
}

}  // namespace Mosaiq
