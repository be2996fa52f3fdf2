#pragma once

#include <memory>
#include <string_view>

#include <librsvg/rsvg.h>

#include "bake/pictures/image.h"

namespace Bake {

/// A parsed drawing. One thread at a time may use it.
class Svg {
public:
    /// `file` is the place blamed for malformed text.
    Svg(std::string_view text, const Path& file);

    /// The size of its view box.
    glm::vec2 Size() const { return size; }

    /// Draws from (0, 0) to `Size()` in the canvas's present coordinates.
    void Draw(const Canvas& canvas) const;

    /// The part `view` of the drawing as an image.
    Image Render(Rect view, float pixelsPerUnit) const;

private:
    std::shared_ptr<RsvgHandle> handle;
    Path file;
    glm::vec2 size;
};

}  // namespace Bake
