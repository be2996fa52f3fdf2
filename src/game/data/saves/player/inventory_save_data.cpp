#include "game/data/saves/player/inventory_save_data.h"

#include <cstdint>

namespace Mosaiq {
namespace {

// An empty list is stored as null.

template <class T>
std::vector<T> ReadList(const JsonReader& in, const std::string& name) {
    return in.IsNull(name) ? std::vector<T>() : in.Get<std::vector<T>>(name);
}

template <class T>
void WriteList(const JsonWriter& out, const std::string& name, const std::vector<T>& list) {
    list.empty() ? out.Write(name, nullptr) : out.Write(name, list);
}

}  // namespace

void InventorySaveData::PushSave(const Inventory::ItemList& newItems, const std::vector<int>& newInfiniteIds,
                                 std::function<void(bool)> onResult) {
    items = newItems;
    infiniteIds = newInfiniteIds;
    SaveData();
    if (onResult) onResult(true);
}

void InventorySaveData::CreateData() {
    using namespace ItemInventoryConstantID;
    items = {Inventory::MakeItem(COMPASS_ID, 1), Inventory::MakeItem(GLASS_ID, 1)};
    infiniteIds.clear();
}

void InventorySaveData::Read(const JsonReader& in) {
    // The two lists pair each id with its amount, so they are read together or not at all.
    in.Salvage([&] {
        const auto ids = ReadList<int>(in, "ids");
        const auto amounts = ReadList<std::int64_t>(in, "ams");
        if (ids.size() != amounts.size()) throw BadDocument("ids and ams differ in length");
        for (std::size_t i = 0; i < ids.size(); ++i) items.push_back(Inventory::MakeItem(ids[i], amounts[i]));
    });
    in.ReadIfPresent("iii", infiniteIds);
}

void InventorySaveData::Write(const JsonWriter& out) const {
    std::vector<int> ids;
    std::vector<std::int64_t> amounts;
    for (const Inventory::ItemPtr& item : items) {
        ids.push_back(item->Id());
        amounts.push_back(item->Amount());
    }
    WriteList(out, "ids", ids);
    WriteList(out, "ams", amounts);
    WriteList(out, "iii", infiniteIds);
}

}  // namespace Mosaiq
