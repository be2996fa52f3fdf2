#pragma once

#include "game/data/items/items.h"
#include "modules/inventory/item_database.h"

namespace Mosaiq {

/// Reads its folders and items, which are of the game's kinds.
class GameItemDatabase : public Inventory::ItemDatabase {
public:
    void Read(const Engine::Json& document) override;
};

}  // namespace Mosaiq
