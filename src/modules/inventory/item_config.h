#pragma once

#include "engine/assets/data_asset.h"
#include "modules/inventory/item_data.h"

namespace Zeltor::OtherModules::Inventory {

/// One kind of item. The game derives kinds that grant something other than themselves.
class ItemConfig : public Engine::DataAsset {
public:
    int id = 1;
    std::string descriptionKey;
    ItemPtr sellPrice;

    /// Also its name in the analytics.
    virtual std::string NameKey() const { return nameKey; }
    virtual void SetNameKey(std::string value) { nameKey = std::move(value); }
    virtual Engine::Sprite Icon() const { return icon; }
    virtual void SetIcon(Engine::Sprite value) { icon = std::move(value); }
    virtual Engine::Sprite Sprite() const { return sprite; }
    virtual void SetSprite(Engine::Sprite value) { sprite = std::move(value); }

    virtual void Claim(std::int64_t amount, const std::string& source, const Tags& tags);
    virtual void Remove(std::int64_t amount);
    /// How many the player holds.
    virtual std::int64_t GetAvaliable() const;
    virtual bool CanClaim(std::int64_t /*amount*/) const { return true; }

private:
    std::string nameKey;
    Engine::Sprite icon;
    Engine::Sprite sprite;
};

}  // namespace Zeltor::OtherModules::Inventory
