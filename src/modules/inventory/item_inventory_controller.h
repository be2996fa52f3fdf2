#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "base/singletons/singleton.h"
#include "engine/core/delegate.h"
#include "modules/inventory/item_database.h"
#include "modules/inventory/item_inventory.h"

namespace Zeltor::OtherModules::Inventory {

/// Where the inventory is stored.
class IItemInventorySaver {
public:
    using OnLoaded = std::function<void(bool success, const ItemList& items, const std::vector<int>& infiniteIds)>;

    virtual ~IItemInventorySaver() = default;
    /// Calls back whenever the saver is ready to be loaded from.
    virtual void AddOnInit(Engine::Action onCompleted) = 0;
    virtual void Load(OnLoaded onLoaded) = 0;
    virtual void PushSave(const ItemList& items, const std::vector<int>& infiniteIds,
                          std::function<void(bool)> onResult) = 0;
};

/// Records the grants that name its tag, so that a screen can show what the player has just received.
struct ItemCart {
    std::string Tag;
    ItemList Items;
};

/// The only way to add, remove and save items. Until its saver has loaded, it ignores every call.
class ItemInventoryController : public Base::Singleton<ItemInventoryController> {
public:
    void Init(Inventory::ItemDatabase& database, std::shared_ptr<IItemInventorySaver> saver);

    /// Null before `Init`.
    Inventory::ItemDatabase* ItemDatabase() const { return itemDatabase; }
    Inventory::ItemInventory& ItemInventory() { return itemInventory; }
    IItemInventorySaver* Saver() const { return inventorySaver.get(); }
    bool IsInitialized() const { return isInitialized; }

    void Add(int id, std::int64_t amount, const std::string& source, const Tags& tags = {});
    void Remove(const ItemList& items);
    void Remove(int id, std::int64_t amount);
    /// With nothing changed it answers true without asking the saver.
    void Save(std::function<void(bool)> onSaveResult = {});

    /// Opens a cart, or empties the one that is open. Elsewhere a tag without an open cart is skipped.
    void StartUseCart(const std::string& tag);
    /// Stacked, it has one new item for each id; otherwise the entries themselves. Nothing without such a cart.
    std::optional<ItemList> GetCart(const std::string& tag, bool isStackCart = true) const;
    void AddCart(int id, std::int64_t amount, const Tags& tags);
    void AddCart(const Tags& tags, const ItemList& items);
    void RemoveCart(const ItemPtr& item, const Tags& tags);
    void ClearCart(const Tags& tags);
    void EndUseCart(const Tags& tags);

    void Log(std::string_view message) const;

private:
    void LoadFromSaver();
    std::vector<ItemCart*> OpenCarts(const Tags& tags);

    Engine::Ref<Inventory::ItemDatabase> itemDatabase;
    Inventory::ItemInventory itemInventory;
    std::shared_ptr<IItemInventorySaver> inventorySaver;
    std::map<std::string, ItemCart> carts;
    bool isInitialized = false;
};

}  // namespace Zeltor::OtherModules::Inventory
