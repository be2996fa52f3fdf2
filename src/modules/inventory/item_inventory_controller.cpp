/*
 * Guards the inventory with one readiness flag and copies grants into carts that callers open by
 * tag. `Init` binds the database and the saver, the saver's signal starts a load, and the load's
 * callback raises the flag; until then changes, saves and carts are refused. A grant goes first to
 * the open carts it names and then to the inventory, while removals from the inventory leave the
 * carts alone.
 */
#include "modules/inventory/item_inventory_controller.h"

#include <algorithm>

namespace Zeltor::OtherModules::Inventory {
namespace {

// Builds new items, so that stacking leaves the cart's own entries as they were. Amounts of 2, 1
// and 3 for ids 5, 7 and 5 become 5 of id 5 and 1 of id 7, in order of first appearance.
ItemList Stacked(const ItemList& items) {
    ItemList stacks;
    for (const ItemPtr& item : items) {
        const auto stack =
            std::ranges::find_if(stacks, [&](const ItemPtr& it) { return it->Id() == item->Id() && !it->IsEmpty(); });
        if (stack == stacks.end()) {
            stacks.push_back(MakeItem(item->Id(), item->Amount()));
        } else {
            (*stack)->Stack(item->Amount());
        }
    }
    return stacks;
}

}  // namespace

void ItemInventoryController::Init(Inventory::ItemDatabase& database, std::shared_ptr<IItemInventorySaver> saver) {
    isInitialized = false;
    itemDatabase = database;
    inventorySaver = std::move(saver);
    itemInventory = {};
    database.OnInitialize();
    // Without a saver nothing raises the flag, so the controller goes on ignoring calls.
    if (inventorySaver) inventorySaver->AddOnInit([this] { LoadFromSaver(); });
}

void ItemInventoryController::LoadFromSaver() {
    inventorySaver->Load([this](bool success, const ItemList& items, const std::vector<int>& infiniteIds) {
        if (success) itemInventory.Load(items, infiniteIds);
        isInitialized = true;
    });
}

void ItemInventoryController::Add(int id, std::int64_t amount, const std::string& source, const Tags& tags) {
    if (!isInitialized || id == ItemDatabase::NoneId) return;
    // Recorded first, so that a listener reacting to the announcement already finds the grant in
    // the cart.
    AddCart(id, amount, tags);
    itemInventory.Add(id, amount, source);
}

void ItemInventoryController::Remove(const ItemList& items) {
    if (isInitialized) itemInventory.Remove(items);
}

void ItemInventoryController::Remove(int id, std::int64_t amount) {
    if (isInitialized) itemInventory.Remove(id, amount);
}

void ItemInventoryController::Save(std::function<void(bool)> onSaveResult) {
    if (!onSaveResult) onSaveResult = [](bool) {};
    if (!isInitialized) return onSaveResult(false);

    itemInventory.Save([&](bool changed, const ItemList& items, const std::vector<int>& infiniteIds) {
        if (!changed) return onSaveResult(true);
        // `onSaveResult` is copied into this callback because the saver may answer after `Save`
        // has returned.
        inventorySaver->PushSave(items, infiniteIds, [this, onSaveResult](bool saved) {
            if (!saved) itemInventory.MarkUnsaved();
            onSaveResult(saved);
        });
    });
}

void ItemInventoryController::StartUseCart(const std::string& tag) {
    if (isInitialized) carts[tag] = {tag};
}

std::optional<ItemList> ItemInventoryController::GetCart(const std::string& tag, bool isStackCart) const {
    const auto cart = carts.find(tag);
    if (!isInitialized || cart == carts.end()) {
        Log("Can't GetCart Func, because Carts not contain " + tag);
        return std::nullopt;
    }
    return isStackCart ? Stacked(cart->second.Items) : cart->second.Items;
}

void ItemInventoryController::AddCart(int id, std::int64_t amount, const Tags& tags) {
    for (ItemCart* cart : OpenCarts(tags)) cart->Items.push_back(MakeItem(id, amount));
}

void ItemInventoryController::AddCart(const Tags& tags, const ItemList& items) {
    for (ItemCart* cart : OpenCarts(tags)) cart->Items.insert(cart->Items.end(), items.begin(), items.end());
}

void ItemInventoryController::RemoveCart(const ItemPtr& item, const Tags& tags) {
    for (ItemCart* cart : OpenCarts(tags)) {
        // Matches the entry itself and not its id, so an item taken from a stacked `GetCart` finds
        // nothing here.
        if (const auto entry = std::ranges::find(cart->Items, item); entry != cart->Items.end())
            cart->Items.erase(entry);
    }
}

void ItemInventoryController::ClearCart(const Tags& tags) {
    for (ItemCart* cart : OpenCarts(tags)) cart->Items.clear();
}

void ItemInventoryController::EndUseCart(const Tags& tags) {
    if (!isInitialized) return;
    for (const std::string& tag : tags) carts.erase(tag);
}

std::vector<ItemCart*> ItemInventoryController::OpenCarts(const Tags& tags) {
    std::vector<ItemCart*> open;
    for (const std::string& tag : tags) {
        // `contains` comes first because `carts[tag]` would open a missing cart. The pointer holds
        // until its tag is erased.
        if (isInitialized && carts.contains(tag)) open.push_back(&carts[tag]);
    }
    return open;
}

void ItemInventoryController::Log(std::string_view message) const {
    if (isInitialized && itemDatabase->enableLog) Engine::Log::Info("[Inventory] {}", message);
}

}  // namespace Zeltor::OtherModules::Inventory
