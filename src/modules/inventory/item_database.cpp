/*
 * Flattens the tree of collectors into a map by id for TryGetItem; a later change to the
 * collectors is not seen until OnInitialize runs again.
 */
#include "modules/inventory/item_database.h"

namespace Zeltor::OtherModules::Inventory {

void ItemDatabase::OnInitialize() {
    itemDictionary.clear();
    for (const auto& collector : collectors) Index(*collector);
}

void ItemDatabase::Index(const BaseItemCollector& collector) {
    for (const auto& child : collector.Collectors()) Index(*child);
    // try_emplace leaves an id that is already there, such as one from a subfolder, untouched.
    for (const auto& item : collector.GetItems()) itemDictionary.try_emplace(item->id, item);
}

ItemConfig* ItemDatabase::TryGetItem(int id) const {
    const auto found = itemDictionary.find(id);
    return found == itemDictionary.end() ? nullptr : found->second.get();
}

}  // namespace Zeltor::OtherModules::Inventory
