#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/image.h"

namespace Bake {

/// One sticker on a picture, in the units of the picture's SVG.
struct Placement {
    std::string sticker;
    glm::vec2 foot;  ///< The middle of its lower edge.
    float longSide = 0;
    bool flip = false;
    float turnDegrees = 0;
    bool inAir = false;        ///< Casts no shadow on the ground.
    std::optional<int> opens;  ///< A picture of the map.
};

struct PictureSource {
    std::string name;
    Path background;
    float horizon = INFINITY;  ///< Stickers that stand below it cast a shadow.
    std::vector<Placement> placements;
};

/// A slot of the board: a placement of the main picture, or the twin of one in a sub-picture.
struct SlotSource {
    int picture;
    int placement;
};

/// The part of the main picture that a map shows, in shares of its size.
const Rect kWholePicture{{0, 0}, {1, 1}};

struct MapSource {
    std::string id;
    std::string name;
    Path file;
    float scale = 1;  ///< Canvas units for each unit of the main picture's SVG.
    Rect crop = kWholePicture;
    bool hasHardOrder = false;
    bool isChallenge = false;             ///< Its stickers are sought by silhouette alone.
    std::vector<std::string> pieceIds;    ///< The maps cut from this one.
    std::vector<PictureSource> pictures;  ///< The main picture, then the sub-pictures.
    std::vector<SlotSource> slots;        ///< In piece order.

    std::string HardId() const { return id + "-hard"; }
    const Placement& At(SlotSource slot) const { return pictures[slot.picture].placements[slot.placement]; }
};

/// The map in each subfolder, each followed by the pieces cut from it.
std::vector<MapSource> ReadMaps(const Path& folder);

/// The slots in another order that is the same on every machine. Inner slots stay right behind their opener.
std::vector<SlotSource> HardOrder(const MapSource& map);

}  // namespace Bake
