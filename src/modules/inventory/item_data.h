#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/json.h"

namespace Zeltor::OtherModules::Inventory {

class ItemConfig;
class ItemData;

/// Items are shared: a screen that holds an inventory entry sees its amount change.
using ItemPtr = std::shared_ptr<ItemData>;
using ItemList = std::vector<ItemPtr>;
/// The names of the carts that a grant is also recorded in.
using Tags = std::vector<std::string>;

/// An amount of one kind of item: a price, a reward or an entry of the inventory.
class ItemData {
public:
    ItemData(int itemId, std::int64_t amount) : i(itemId), a(amount) {}
    virtual ~ItemData() = default;

    static const ItemPtr& Empty();

    int Id() const { return i; }
    std::int64_t Amount() const { return a; }
    void SetAmount(std::int64_t amount) { a = amount; }
    bool IsEmpty() const { return i == 0 || a <= 0; }
    /// Stops at the ends of 64 bits.
    void Stack(std::int64_t amount);
    /// Stops at 0.
    void Destack(std::int64_t amount);

    /// Null for an id that the database lacks; what follows is then empty, or does nothing.
    Inventory::ItemConfig* ItemConfig() const;
    std::string NameKey() const;
    std::string DescriptionKey() const;
    virtual Engine::Sprite Icon() const;
    virtual Engine::Sprite Sprite() const;

    bool CanClaim() const;
    void Claim(const std::string& source, const Tags& tags = {}) const;
    void Remove() const;

    std::string ToString() const;

private:
    int i;
    std::int64_t a;
};

inline ItemPtr MakeItem(int itemId, std::int64_t amount) {
    return std::make_shared<ItemData>(itemId, amount);
}

// As {"i": id, "a": amount}. Reading throws unless both are integers.
void to_json(Engine::Json& json, const ItemPtr& item);
void from_json(const Engine::Json& json, ItemPtr& item);

}  // namespace Zeltor::OtherModules::Inventory
