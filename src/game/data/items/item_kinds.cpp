/*
 * Implements how each kind of item reads its fields, finds its pictures and is claimed. Kinds with
 * fields of their own call the base `ReadFields` first and then add theirs. Claiming is where they
 * differ: a sticker also triggers an unlock check, a random item adds another item in its place,
 * and a daily box claims its list of rewards.
 */
#include "game/data/items/item_kinds.h"

#include "base/helpers/random_helper.h"
#include "engine/assets/assets.h"
#include "game/data/saves/levels/picture_mode_save_data.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq {
namespace {

/// A sprite that was set in code comes first.
Engine::Sprite OrLoaded(Engine::Sprite sprite, const std::string& path) {
    // With no path the sprite is returned as it is, even if unset, and no load is tried.
    return sprite || path.empty() ? sprite : Engine::Assets::LoadSprite(path);
}

}  // namespace

void GameItemConfig::ReadFields(const JsonReader& in) {
    in.Read("id", id);
    SetNameKey(in.Get<std::string>("nameKey"));
    in.Read("descriptionKey", descriptionKey);
    in.Read("icon", iconPath);
    in.Read("sprite", spritePath);
    in.Read("sellPrice", sellPrice);
}

Engine::Sprite GameItemConfig::Icon() const {
    return OrLoaded(ItemConfig::Icon(), iconPath);
}

Engine::Sprite GameItemConfig::Sprite() const {
    return OrLoaded(ItemConfig::Sprite(), spritePath);
}

void AlbumStickerConfig::Claim(std::int64_t amount, const std::string& source, const Inventory::Tags& tags) {
    GameItemConfig::Claim(amount, source, tags);
    // Comes after the base claim, so that the check follows the sticker's own claim.
    Saved<PictureModeSaveData>().CheckUnlock(true);
}

void RandomIngameItemConfig::ReadFields(const JsonReader& in) {
    GameItemConfig::ReadFields(in);
    in.Read("ids", ids);
    // `Claim` draws from this list, so it must hold at least one id.
    if (ids.empty()) in.Reject("ids", "is empty");
}

void RandomIngameItemConfig::Claim(std::int64_t amount, const std::string& source, const Inventory::Tags& tags) {
    // One draw covers the whole amount: with ids 3 and 5 and an amount of 4, the player gets four
    // of 3 or four of 5, not a mix.
    const int drawn = Zeltor::Base::Helper::RandomHelper::RandomInCollection(ids);
    Inventory::ItemInventoryController::Instance().Add(drawn, amount, source, tags);
}

void DailyBoxRewardConfig::ReadFields(const JsonReader& in) {
    GameItemConfig::ReadFields(in);
    in.Read("Rewards", Rewards);
}

void DailyBoxRewardConfig::Claim(std::int64_t amount, const std::string& source, const Inventory::Tags& tags) {
    // An amount of 3 claims the whole list three times, so a random reward in it is drawn anew for
    // each box. Zero or less claims nothing.
    for (std::int64_t box = 0; box < amount; ++box) ClaimAll(Rewards, source, tags);
}

}  // namespace Mosaiq
