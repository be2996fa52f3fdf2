#pragma once

#include <vector>

#include "base/displayers/collector.h"
#include "game/data/items/item_kinds.h"
#include "game/shell/theme/widgets.h"
#include "modules/inventory/item_displayers.h"

namespace Mosaiq {

/// The small view of one item. Each part is optional.
class SimpleItemDataDisplayer : public Zeltor::Base::Displayer<Inventory::ItemPtr> {
public:
    Engine::Ref<Engine::Image> imgBigIcon;
    Engine::Ref<Engine::Image> imgSmallIcon;
    Engine::Ref<Engine::Label> txtAmount;
    /// How many the player holds.
    Engine::Ref<Engine::Label> txtAvaliable;
    /// "x3" in place of "3".
    bool XAmount = false;

    void Show() override;
};

class SimpleItemDataCollector : public Zeltor::Base::DisplayerCollector<Inventory::ItemPtr, SimpleItemDataDisplayer> {};

/// The same for money, whose amounts have separators.
class CurrencyItemDisplayer : public Inventory::UI::BaseItemDisplayerOf<CurrencyConfig> {
public:
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Image> imgSprite;
    Engine::Ref<Engine::Label> txtAmount;
    Engine::Ref<Engine::Label> txtAvaliable;

    void Show() override;
};

/// Shows as many of the items as there are views, in order, and hides the views that are left.
void ShowItemsIn(const std::vector<Engine::Ref<SimpleItemDataDisplayer>>& views, const Inventory::ItemList& items);
/// Has every count on the screen redrawn, after a grant or a payment.
void AnnounceInventoryChange();

namespace Ui {

/// A white card with the item's picture, and "x3" on a badge astride its bottom edge unless that is left out.
SimpleItemDataDisplayer& ItemTile(Engine::SceneObject& parent, At at, bool withAmount = true);
/// The item's icon with its amount to the right, on no background: for prices and short lists.
SimpleItemDataDisplayer& ItemLine(Engine::SceneObject& parent, At at, Engine::Color ink = Theme::kInk);
/// Makes an existing object, which has its size, such a line.
SimpleItemDataDisplayer& MakeItemLine(Engine::SceneObject& object, Engine::Color ink = Theme::kInk);
/// A centred row of this many tiles, which closes up over those that are hidden.
std::vector<Engine::Ref<SimpleItemDataDisplayer>> ItemTiles(Engine::SceneObject& parent, At at, int count,
                                                            bool withAmount = true);

}  // namespace Ui
}  // namespace Mosaiq
