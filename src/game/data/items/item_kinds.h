#pragma once

#include <string>
#include <vector>

#include "game/data/items/items.h"
#include "game/data/json/json_reader.h"
#include "modules/inventory/item_config.h"

namespace Mosaiq {

/// An item of the game's database. Its pictures are loaded when they are first shown.
class GameItemConfig : public Inventory::ItemConfig {
public:
    virtual void ReadFields(const JsonReader& in);

    Engine::Sprite Icon() const override;
    Engine::Sprite Sprite() const override;

private:
    std::string iconPath;
    std::string spritePath;
};

class IngameItemConfig : public GameItemConfig {};

/// An item whose amounts are shown as money.
class CurrencyConfig : public GameItemConfig {};

/// Collected once; it may open a piece of the big picture.
class AlbumStickerConfig : public GameItemConfig {
public:
    void Claim(std::int64_t amount, const std::string& source, const Inventory::Tags& tags) override;
    bool CanClaim(std::int64_t /*amount*/) const override { return GetAvaliable() == 0; }
};

/// Turns into one of `ids`, drawn once for the whole amount.
class RandomIngameItemConfig : public GameItemConfig {
public:
    std::vector<int> ids;

    void ReadFields(const JsonReader& in) override;
    void Claim(std::int64_t amount, const std::string& source, const Inventory::Tags& tags) override;
};

/// Turns into all of its rewards.
class DailyBoxRewardConfig : public GameItemConfig {
public:
    Inventory::ItemList Rewards;

    void ReadFields(const JsonReader& in) override;
    void Claim(std::int64_t amount, const std::string& source, const Inventory::Tags& tags) override;
};

}  // namespace Mosaiq
