#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

/// A baked map, as docs/maps.md describes it. Sprites are given by their paths.
namespace Mosaiq::MapFile {

struct Slot {
    std::string name;
    Engine::Vec2 centre;
    Engine::Vec2 size;
    int order;
    std::string pictureSprite;
    std::string emptySprite;
    std::string whiteBorderSprite;
    Engine::Vec2 numberOffset;
    float numberSize;
    int subPicture;
    bool isSubSticker;
    int customId = -1;
};

struct Picture {
    Engine::Vec2 size;
    std::string background;
    std::string cover;
    std::vector<Slot> slots;
};

struct Map {
    Picture picture;
    std::vector<Picture> subPictures;
    std::string spriteFolder;
    float minZoomMapValue;
    float defaultZoomMapValue;
    float maxZoomMapValue;
};

/// Throws an error that names the file when that is missing or damaged.
Map Load(const std::string& mapId);

}  // namespace Mosaiq::MapFile
