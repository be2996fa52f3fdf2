/*
 * Makes the drawn variants of stickers and backgrounds pixel by pixel, and measures distances on a
 * grid. Grown widens a shape for outlines and paper borders, and Lines finds the edges between
 * colours for inner lines and pencil strokes. The results are layered with Over on premultiplied
 * colours and packed again. DistanceTo stands apart from the drawing and works on marks alone.
 */
#include "bake/pictures/effects.h"

#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Bake {
namespace {

const Colour kWhite(1);
// These colours are opaque, so their premultiplied and plain values are the same.
const Colour kOutline = Unpack(0xff6b5646);
const Colour kInnerLine = Unpack(0xffb9ab9b);
const Colour kCutEdge = Unpack(0xffd9c7a8);
const Colour kPaleShadow = Unpack(0xffc4bbac);
const Colour kPaleLight = Unpack(0xfff8f3e8);
const Colour kPencil = Unpack(0xffb3a794);
/// How much of its true colour a pale background keeps, so that water still reads as water.
constexpr float kPaleTint = 0.09f;
constexpr float kBorderShare = 0.04f;

Colour Over(Colour top, Colour bottom) {
    return top + bottom * (1 - top.a);
}

/// The coverage of the image's shape grown by `radius`, with a smooth edge.
Grid<float> Grown(const Image& image, float radius) {
    const int reach = std::ceil(radius) + 1;
    Grid<float> brush(2 * reach + 1, 2 * reach + 1);
    // Holds the radius less the distance from the middle. For radius 5.2 and a solid pixel, a cell
    // 5 away gets 0.2 + 1, capped at 1, and one 6 away gets -0.8 + 1 = 0.2, which makes the soft
    // edge.
    brush.ForEach([&](int x, int y) { brush.At(x, y) = radius - std::hypot(x - reach, y - reach); });

    Grid<float> grown(image.width, image.height);
    image.ForEach([&](int x, int y) {
        const float alpha = Alpha(image.At(x, y));
        if (alpha < 0.1f) return;
        grown.At(x, y) = 1;
        // Alpha is the top byte of a pixel, so the smallest number also has the lowest alpha.
        const auto faintest = std::min(
            {image.Nearest(x - 1, y), image.Nearest(x + 1, y), image.Nearest(x, y - 1), image.Nearest(x, y + 1)});
        // Only pixels near the shape's edge need the brush; inner ones would add nothing but time.
        if (Alpha(faintest) > 0.9f) return;
        brush.ForEach([&](int brushX, int brushY) {
            const int toX = x + brushX - reach, toY = y + brushY - reach;
            if (!grown.Contains(toX, toY)) return;
            // The current value is the lower bound, so overlapping brushes keep the strongest
            // coverage and never lower it.
            grown.At(toX, toY) = std::clamp(brush.At(brushX, brushY) + alpha, grown.At(toX, toY), 1.0f);
        });
    });
    return grown;
}

/// How much the colour changes across a pixel.
float Contrast(const Image& image, int x, int y) {
    auto change = [&](int dx, int dy) {
        return glm::distance(Unpack(image.Nearest(x - dx, y - dy)), Unpack(image.Nearest(x + dx, y + dy)));
    };
    const float across = change(1, 0), down = change(0, 1);
    return std::sqrt(across * across + down * down);
}

/// Near 1 only where two colours meet. Measured against the strongest contrast nearby, so that strong and weak
/// edges both give a smooth line of one width.
Grid<float> Lines(const Image& image) {
    constexpr float kFaintest = 0.16f;
    Grid<float> contrast(image.width, image.height);
    image.ForEach([&](int x, int y) { contrast.At(x, y) = Contrast(image, x, y); });
    Grid<float> lines(image.width, image.height);
    image.ForEach([&](int x, int y) {
        // The divisor includes the pixel's own contrast, so the result stays within 1. An edge of
        // 0.8 beside 0.4 gives 1 and 0.5, and so does 0.4 beside 0.2. The floor keeps faint noise
        // faint: 0.04 gives at most 0.25.
        lines.At(x, y) = contrast.At(x, y) /
                         std::max({kFaintest, contrast.At(x, y), contrast.Nearest(x - 1, y), contrast.Nearest(x + 1, y),
                                   contrast.Nearest(x, y - 1), contrast.Nearest(x, y + 1)});
    });
    return lines;
}

}  // namespace

Image EmptySlot(const Image& sticker, float outlinePixels) {
    const auto outline = Grown(sticker, outlinePixels);
    const auto lines = Lines(sticker);
    Image slot(sticker.width, sticker.height);
    slot.ForEach([&](int x, int y) {
        const auto inside =
            glm::mix(kWhite, kInnerLine, lines.At(x, y)) * std::min(1.0f, 1.5f * Alpha(sticker.At(x, y)));
        slot.At(x, y) = Pack(Over(inside, kOutline * outline.At(x, y)));
    });
    return slot;
}

Image CutOut(const Sticker& sticker, float longSidePixels) {
    constexpr float kEdgePixels = 2;
    const float border = longSidePixels * kBorderShare;
    // The margin must hold the wider of the two growths. A long side of 500 has a border of 20 and
    // an edge out to 22, and gets a margin of 24.
    auto image = sticker.Render(longSidePixels, std::ceil(border + kEdgePixels) + 2);
    // Both shapes are taken before the loop below overwrites the image they come from.
    const auto paper = Grown(image, border), edge = Grown(image, border + kEdgePixels);
    image.ForEach([&](int x, int y) {
        image.At(x, y) = Pack(Over(Unpack(image.At(x, y)), Over(kWhite * paper.At(x, y), kCutEdge * edge.At(x, y))));
    });
    return image;
}

Image Pale(const Image& background) {
    const auto lines = Lines(background);
    Image pale(background.width, background.height);
    pale.ForEach([&](int x, int y) {
        const auto colour = Unpack(background.At(x, y));
        // The weights add up to 1, so a grey equals its own light and gets no tint. The zero
        // leaves alpha out.
        const float light = glm::dot(colour, Colour(0.3f, 0.59f, 0.11f, 0));
        const auto paper = glm::mix(kPaleShadow, kPaleLight, light) + (colour - light) * kPaleTint;
        auto shown = glm::mix(paper, kPencil, 0.45f * lines.At(x, y));
        // The tint above also shifted alpha, so it is set back to opaque.
        shown.a = 1;
        pale.At(x, y) = Pack(shown);
    });
    return pale;
}

Grid<float> DistanceTo(const Grid<char>& marked) {
    // The start value exceeds every distance in the grid, and stays in all cells if nothing is
    // marked.
    Grid<float> distance(marked.width, marked.height, marked.width + marked.height);
    // One sweep carries distances down and to the right, a second one carries them back.
    auto relax = [&](int x, int y, int back) {
        // Paths go by straight and diagonal steps, so a mark 3 across and 1 down counts as 2 +
        // 1.41 = 3.41 instead of 3.16.
        constexpr float kDiagonal = std::numbers::sqrt2;
        distance.At(x, y) =
            marked.At(x, y)
                ? 0
                : std::min({distance.At(x, y), distance.Nearest(x + back, y) + 1, distance.Nearest(x, y + back) + 1,
                            distance.Nearest(x - 1, y + back) + kDiagonal,
                            distance.Nearest(x + 1, y + back) + kDiagonal});
    };
    marked.ForEach([&](int x, int y) { relax(x, y, -1); });
    // Flipping both coordinates visits the cells from the bottom right, so the neighbours read
    // have already been updated by this sweep.
    marked.ForEach([&](int x, int y) { relax(marked.width - 1 - x, marked.height - 1 - y, 1); });
    return distance;
}

}  // namespace Bake
