/*
 * Finds a material by comparing the whole path, case included, with a fixed table, and returns an
 * empty optional when no entry matches.
 */
#include "engine/ui/material.h"

#include <array>
#include <utility>

namespace Engine {

std::optional<Material> LoadMaterial(std::string_view path) {
    constexpr std::array<std::pair<std::string_view, Material>, 4> kMaterials{{
        {"Materials/UIFastDefault", Material::Default},
        {"Materials/UIFastMask", Material::Mask},
        {"Materials/UIFastGrey", Material::Grey},
        {"Materials/UIFastGreyMask", Material::GreyMask},
    }};
    // Names are unique, so the order of the entries does not matter.
    for (const auto& [name, material] : kMaterials) {
        if (name == path) return material;
    }
    return std::nullopt;
}

}  // namespace Engine
