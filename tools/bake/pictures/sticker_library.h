#pragma once

#include <map>
#include <mutex>
#include <string>

#include "bake/pictures/svg.h"

namespace Bake {

/// A sticker's art in one pose.
class Sticker {
public:
    Sticker(Svg art, bool flip, float turnDegrees);

    /// The size of the box around its ink when the longer side is `longSide`.
    glm::vec2 Size(float longSide) const;

    /// The sticker centred in an image that leaves `margin` free pixels around it.
    Image Render(float longSidePixels, int margin) const;

private:
    /// Draws it turned but not yet mirrored, about one unit wide, around the origin.
    void Draw(const Canvas& canvas) const;

    Svg art;
    bool flip;
    float turnDegrees;
    Rect ink;
};

/// Our own drawings in `stickers/` and, behind them, the installed emoji set. Any thread may use it.
class StickerLibrary {
public:
    explicit StickerLibrary(Path sources) : sources(std::move(sources)) {}

    /// Throws when no sticker has that name.
    Sticker Get(const std::string& name, bool flip = false, float turnDegrees = 0) const;

private:
    Path sources;
    mutable std::mutex emojiMutex;
    mutable std::map<std::string, std::string> emoji;
};

}  // namespace Bake
