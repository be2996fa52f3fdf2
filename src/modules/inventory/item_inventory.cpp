/*
 * Holds the player's finite amounts in entries and the ids of unlimited items in iii, which
 * GetItem checks first. Changes made through these methods set isDirty, and Save reads and clears
 * it to decide whether there is anything to write.
 */
#include "modules/inventory/item_inventory.h"

#include <algorithm>
#include <utility>

#include "base/events/event_dispatcher.h"
#include "engine/core/strings.h"
#include "modules/inventory/inventory_events.h"
#include "modules/inventory/item_config.h"

namespace Zeltor::OtherModules::Inventory {

void ItemInventory::Add(int id, std::int64_t amount, const std::string& source) {
    const ItemConfig* config = ItemData(id, amount).ItemConfig();
    // An id that the database lacks is dropped, with no entry and no event.
    if (!config) return;
    Stack(id, amount);
    isDirty = true;
    Base::EventDispatcher::Instance().Dispatch(EventKey::OnAddItemInventory{
        .id = id, .name = Engine::Strings::Lower(config->NameKey()), .value = amount, .source = source});
}

void ItemInventory::Remove(const ItemList& items) {
    for (const ItemPtr& item : items) Remove(item->Id(), item->Amount());
}

void ItemInventory::Remove(int id, std::int64_t amount) {
    const ItemPtr entry = Find(id);
    if (!entry) return;
    // An entry that reaches 0 stays in the list.
    entry->Destack(amount);
    isDirty = true;
}

ItemPtr ItemInventory::GetItem(int id) const {
    // This item and the one for a missing id are made for the call, so changing them does not
    // reach the inventory.
    if (std::ranges::count(iii, id) > 0) return MakeItem(id, INFINITE_AMOUNT);
    const ItemPtr entry = Find(id);
    return entry ? entry : MakeItem(id, 0);
}

void ItemInventory::AddInfiniteItem(int id) {
    // The finite amount is given up: after RemoveInfiniteItem the item counts as 0, unless more
    // was added meanwhile.
    std::erase(entries, Find(id));
    if (std::ranges::count(iii, id) == 0) iii.push_back(id);
    isDirty = true;
}

void ItemInventory::RemoveInfiniteItem(int id) {
    std::erase(iii, id);
    isDirty = true;
}

void ItemInventory::PushEvent(NotifyType notifyType) {
    if (notifyType == NotifyType::InventoryChanged)
        Base::EventDispatcher::Instance().Dispatch<EventKey::OnItemInventoryChanged>();
}

void ItemInventory::Load(const ItemList& items, std::vector<int> infiniteItemIds) {
    entries.clear();
    // Stacking merges repeated ids, so 3 and 4 of one id load as 7, and makes entries that are not
    // shared with the caller's list.
    for (const ItemPtr& item : items) Stack(item->Id(), item->Amount());
    iii = std::move(infiniteItemIds);
    isDirty = false;
}

void ItemInventory::Save(const OnSave& onSave) {
    // Cleared before the callback, so a change made during it counts for the next save.
    if (std::exchange(isDirty, false)) {
        onSave(true, entries, iii);
    } else {
        // The empty lists mean that nothing has changed, not that the inventory is empty.
        onSave(false, {}, {});
    }
}

ItemPtr ItemInventory::Find(int id) const {
    const auto found = std::ranges::find(entries, id, &ItemData::Id);
    return found == entries.end() ? nullptr : *found;
}

void ItemInventory::Stack(int id, std::int64_t amount) {
    if (!Find(id)) entries.push_back(MakeItem(id, 0));
    Find(id)->Stack(amount);
}

}  // namespace Zeltor::OtherModules::Inventory
