#include "game/data/saves/player/inventory_save_data.h"

#include <cstdint>

namespace Mosaiq {
namespace {

// An empty list is stored as null.

std::size_t LengthOf(const JsonReader& in, const std::string& name) {
    return in.IsNull(name) ? 0 : in.Length(name);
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
    // The two lists pair each id with its amount, so they must be as long as each other. Then each item is read
    // alone: an id that can't be read loses its item, and an amount that can't, or that is below zero, reads as 0.
    in.Salvage([&] {
        const std::size_t count = LengthOf(in, "ids");
        if (LengthOf(in, "ams") != count) throw BadDocument("ids and ams differ in length");
        for (std::size_t i = 0; i < count; ++i) {
            in.Salvage([&] {
                const int id = in.Get<int>("ids", i);
                std::int64_t amount = 0;
                in.Salvage([&] { amount = in.GetAmount<std::int64_t>("ams", i); });
                items.push_back(Inventory::MakeItem(id, amount));
            });
        }
    });
    if (!in.Has("iii")) return;
    in.Salvage([&] {
        for (std::size_t i = 0; i < in.Length("iii"); ++i)
            in.Salvage([&] { infiniteIds.push_back(in.Get<int>("iii", i)); });
    });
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
