/*
 * Builds the item database from a JSON document: a tree of folders, each with items whose "type"
 * text picks the class to create. An item is created empty and then fills itself through its
 * virtual `ReadFields`, so this code knows no fields of any kind. The reader made here is strict,
 * so the first wrong member throws and ends the read.
 */
#include "game/data/items/game_item_database.h"

#include "game/data/items/item_kinds.h"

namespace Mosaiq {
namespace {

// `Reject` never returns, so callers need no null check. A new kind of item has to be added here
// before a document can name it.
std::shared_ptr<GameItemConfig> MakeItemOfKind(const JsonReader& in) {
    const auto type = in.Get<std::string>("type");
    if (type == "IngameItemConfig") return std::make_shared<IngameItemConfig>();
    if (type == "CurrencyConfig") return std::make_shared<CurrencyConfig>();
    if (type == "AlbumStickerConfig") return std::make_shared<AlbumStickerConfig>();
    if (type == "RandomIngameItemConfig") return std::make_shared<RandomIngameItemConfig>();
    if (type == "DailyBoxRewardConfig") return std::make_shared<DailyBoxRewardConfig>();
    in.Reject("type", "is no kind of item: " + type);
}

// Calls itself for nested folders. Even an innermost folder must hold a "collectors" list, if an
// empty one, because `Objects` rejects a missing member.
std::vector<std::shared_ptr<Inventory::ItemCollector>> ReadCollectors(const JsonReader& in) {
    std::vector<std::shared_ptr<Inventory::ItemCollector>> collectors;
    for (const JsonReader& folder : in.Objects("collectors")) {
        // Refers to the collector itself and not to its slot in the vector, so it stays valid as
        // the vector grows.
        auto& collector = *collectors.emplace_back(std::make_shared<Inventory::ItemCollector>());
        folder.Read("nameCollector", collector.nameCollector);
        collector.collectors = ReadCollectors(folder);
        for (const JsonReader& entry : folder.Objects("items")) {
            const auto item = MakeItemOfKind(entry);
            item->ReadFields(entry);
            collector.items.push_back(item);
        }
    }
    return collectors;
}

}  // namespace

void GameItemDatabase::Read(const Engine::Json& document) {
    const JsonReader in(document);
    in.Read("enableLog", enableLog);
    collectors = ReadCollectors(in);

    // Runs once the whole tree is assigned, and before the lookups by id below.
    OnInitialize();
    using namespace ItemInventoryConstantID;
    for (const int id : {MEDAL_ID, GLASS_ID, COMPASS_ID}) {
        if (!Constains(id)) in.Reject("collectors", "lack the item " + std::to_string(id));
    }
}

}  // namespace Mosaiq
