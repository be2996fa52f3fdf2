#pragma once

#include <cstdint>
#include <string>

#include "base/events/event_params.h"

namespace Zeltor::OtherModules::Inventory::EventKey {

struct OnAddItemInventory : Base::IEventParams {
    int id = 0;
    /// The item's name key in lower case.
    std::string name;
    std::int64_t value = 0;
    std::string source;
};

/// Screens push this after a grant or a payment; the inventory itself never does.
struct OnItemInventoryChanged : Base::IEventParams {};

}  // namespace Zeltor::OtherModules::Inventory::EventKey
