#pragma once

#include <vector>

#include "bake/maps/picture_layout.h"

namespace Bake {

/// Throws when a player without numbers could mix up two of the map's slots, whatever their sizes.
void RejectLookAlikes(const MapSource& map, const std::vector<const Slot*>& slots);

}  // namespace Bake
