/*
 * Does the arithmetic on an item's amount, its JSON form, and the calls that it forwards to its
 * config. The config is looked up by id in the controller's database on each call, so an item
 * stores only its id and amount.
 */
#include "modules/inventory/item_data.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "base/prefs/json_integer.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Zeltor::OtherModules::Inventory {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

struct EmptyItem {
    ItemPtr item = MakeItem(0, 0);
};

}  // namespace

const ItemPtr& ItemData::Empty() {
    // Callers share this one item, so changing its amount would change it for all of them.
    return Engine::Global<EmptyItem>().item;
}

void ItemData::Stack(std::int64_t amount) {
    // On overflow the builtin stores the wrapped value, which is replaced here. Both operands then
    // have the same sign, so the sign of amount tells which end was passed: 10 added to the
    // maximum less 5 gives the maximum.
    if (__builtin_add_overflow(a, amount, &a)) a = amount > 0 ? Limits::max() : Limits::min();
}

void ItemData::Destack(std::int64_t amount) {
    // The lowest 64-bit value has no positive counterpart, so amount is raised by one in that case
    // before it is negated. Taking 5 from 3 gives -2, which the next line turns into 0.
    Stack(-std::max(amount, -Limits::max()));
    a = std::max<std::int64_t>(a, 0);
}

ItemConfig* ItemData::ItemConfig() const {
    const ItemDatabase* database = ItemInventoryController::Instance().ItemDatabase();
    return database ? database->TryGetItem(i) : nullptr;
}

std::string ItemData::NameKey() const {
    return ItemConfig() ? ItemConfig()->NameKey() : "";
}

std::string ItemData::DescriptionKey() const {
    return ItemConfig() ? ItemConfig()->descriptionKey : "";
}

Engine::Sprite ItemData::Icon() const {
    return ItemConfig() ? ItemConfig()->Icon() : nullptr;
}

Engine::Sprite ItemData::Sprite() const {
    return ItemConfig() ? ItemConfig()->Sprite() : nullptr;
}

bool ItemData::CanClaim() const {
    return ItemConfig() && ItemConfig()->CanClaim(a);
}

void ItemData::Claim(const std::string& source, const Tags& tags) const {
    if (ItemConfig()) ItemConfig()->Claim(a, source, tags);
}

void ItemData::Remove() const {
    if (ItemConfig()) ItemConfig()->Remove(a);
}

std::string ItemData::ToString() const {
    return fmt::format("{} - {}", NameKey(), a);
}

void to_json(Engine::Json& json, const ItemPtr& item) {
    json = {{"i", item->Id()}, {"a", item->Amount()}};
}

void from_json(const Engine::Json& json, ItemPtr& item) {
    item = MakeItem(Base::ReadInteger<int>(json.at("i")), Base::ReadInteger<std::int64_t>(json.at("a")));
}

}  // namespace Zeltor::OtherModules::Inventory
