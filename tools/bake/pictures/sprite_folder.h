#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/image.h"

namespace Bake {

enum class Storage {
    Atlas,  ///< Shares a PNG with others.
    Png,
    Jpeg,
};

struct Sprite {
    std::string name;
    Image image;
    glm::vec2 size;  ///< In canvas units.
    Storage storage = Storage::Atlas;
    std::optional<std::array<float, 4>> border;  ///< Left, bottom, right, top.
};

/// Collects sprites and writes them as images and a `sprites.json`.
class SpriteFolder {
public:
    /// `folder` is relative to the output folder, as sprite paths are.
    explicit SpriteFolder(std::string folder) : folder(std::move(folder)) {}

    /// Returns the path by which the game asks for the sprite.
    std::string Add(Sprite sprite);

    void Write(const Path& output) const;

private:
    std::string folder;
    std::vector<Sprite> sprites;
};

/// Rounded to two decimals, as an array.
Json ToJson(glm::vec2 vector);

}  // namespace Bake
