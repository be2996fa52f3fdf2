/*
 * Stores the item inventory for its controller, which registers with `AddOnInit`, takes the lists
 * with `Load` and hands back complete new ones with `PushSave`.
 */
#pragma once

#include <vector>

#include "game/data/items/items.h"
#include "game/data/saves/player/saver_module.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq {

class InventorySaveData final : public SaverModule, public Inventory::IItemInventorySaver {
public:
    // The key differs from the class name.
    static constexpr auto KEY = "ItemInventorySaveData";

    InventorySaveData() : SaverModule(KEY) {}

    void AddOnInit(Engine::Action onCompleted) override { WhenInitialized(std::move(onCompleted)); }
    // Answers at once from memory, so the lists are only meaningful after the module has been
    // initialised.
    void Load(OnLoaded onLoaded) override { onLoaded(true, items, infiniteIds); }
    void PushSave(const Inventory::ItemList& newItems, const std::vector<int>& newInfiniteIds,
                  std::function<void(bool)> onResult) override;

    /// One compass and one glass.
    void CreateData() override;

private:
    void Read(const JsonReader& in) override;
    void Write(const JsonWriter& out) const override;
    /// The gift is for a first launch only.
    void OnNoDocument() override {}

    Inventory::ItemList items;
    // Ids alone, without amounts.
    std::vector<int> infiniteIds;
};

}  // namespace Mosaiq
