#pragma once

#include "bake/pictures/svg.h"

namespace Bake {

/// Reads a background: SVG with the shorthands of docs/maps.md, which may use every prop in the folder `props`.
Svg ReadScenery(const Path& file, const Path& props);

}  // namespace Bake
