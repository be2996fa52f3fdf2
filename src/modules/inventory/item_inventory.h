#pragma once

#include <functional>
#include <limits>

#include "modules/inventory/item_data.h"

namespace Zeltor::OtherModules::Inventory {

enum class NotifyType { Nothing, InventoryChanged };

/// How many of each item the player holds.
class ItemInventory {
public:
    static constexpr std::int64_t INFINITE_AMOUNT = std::numeric_limits<std::int64_t>::max();

    using OnSave = std::function<void(bool changed, const ItemList& items, const std::vector<int>& infiniteIds)>;

    virtual ~ItemInventory() = default;

    /// Announces the addition, also a negative one. An id that the database lacks is ignored.
    virtual void Add(int id, std::int64_t amount, const std::string& source);
    virtual void Remove(const ItemList& items);
    /// Stops at 0.
    virtual void Remove(int id, std::int64_t amount);
    /// The live entry, or a new item when there is none or the supply is unlimited.
    virtual ItemPtr GetItem(int id) const;

    const std::vector<int>& InfiniteItemIds() const { return iii; }
    void AddInfiniteItem(int id);
    void RemoveInfiniteItem(int id);

    static void PushEvent(NotifyType notifyType);

    /// Replaces all that it holds.
    void Load(const ItemList& items, std::vector<int> infiniteItemIds);
    /// Hands over the live entries when anything has changed since the last save.
    void Save(const OnSave& onSave);
    /// For a save that did not reach the store: the next one hands everything over again.
    void MarkUnsaved() { isDirty = true; }

private:
    ItemPtr Find(int id) const;
    void Stack(int id, std::int64_t amount);

    /// In the order in which they were first held, which is the order in which they are saved.
    ItemList entries;
    std::vector<int> iii;
    bool isDirty = false;
};

}  // namespace Zeltor::OtherModules::Inventory
