#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// How a graphic is shaded. Masks cut every material, so the mask kinds look like their plain twins.
enum class Material { Default, Mask, Grey, GreyMask };

/// By a path such as "Materials/UIFastGrey"; nothing for one that names no material.
std::optional<Material> LoadMaterial(std::string_view path);

}  // namespace Engine
