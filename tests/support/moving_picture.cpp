/*
 * Paints the same small scene for a run of frames and presents each either whole or by its changed
 * areas, so that the two results can be compared. The list shown last is kept and compared with
 * the next one to find the areas. A second function then names the pixels where two captures
 * differ by more than rounding.
 */
#include "support/moving_picture.h"

#include <cstdlib>

#include "engine/app/screen.h"
#include "engine/render/changed_areas.h"
#include "engine/render/painter.h"

namespace Testing {
namespace {

using namespace Engine;

// Fills row by row, as the index gives the place: in a picture 16 wide, pixel 18 is x 2, y 1.
Bitmap Fill(Vec2i size, const std::function<std::array<std::uint8_t, 4>(int x, int y)>& colorAt) {
    Bitmap bitmap{size};
    for (int i = 0; i < size.x * size.y; ++i)
        std::ranges::copy(colorAt(i % size.x, i / size.x), back_inserter(bitmap.pixels));
    return bitmap;
}

constexpr std::array<std::uint8_t, 4> kBlue{0, 0, 255, 255};
constexpr std::array<std::uint8_t, 4> kIvory{255, 250, 230, 255};

}  // namespace

int PresentMovingPicture(Renderer& renderer, Vec2i windowSize, bool inPart,
                         const std::function<void(int frame, const DrawList& list)>& check) {
    constexpr int kFrames = 10;
    constexpr int kNewBadgeFrame = 7;
    const TextureId cloth = renderer.CreateTexture(
        Fill({16, 16}, [](int x, int y) { return (x + y) % 3 ? kBlue : kIvory; }), TextureUse::AtSize);
    const TextureId badge = renderer.CreateTexture(Fill({4, 4}, [](int, int) { return kIvory; }), TextureUse::AtSize);

    // In pixels of a 32 x 32 picture, from its bottom left corner.
    const auto paint = [&](int frame) {
        DrawList list{.size = {32, 32}, .background = {0.2F, 0.3F, 0.4F, 1}};
        Painter painter;
        painter.Begin(list);
        const float toWorld = Screen::kWorldHeight / 32;
        // Moves the origin to the picture's corner and scales pixels to world units: pixel (16,
        // 16) lands on world (0, 0), and 32 pixels span the world's height.
        const Affine pixels = Affine::From(Vec2(-16 * toWorld), 0, Vec2(toWorld));
        const auto place = [&](Vec2 at, float degrees) {
            painter.SetTransform(pixels * Affine::From(at, degrees, {1, 1}));
        };
        const auto t = static_cast<float>(frame);
        place({}, 0);
        painter.FillRect({{2, 2}, {28, 28}}, {.texture = cloth, .color = kWhite});
        painter.FillRect({{24, 24}, {5, 5}}, {.texture = badge, .color = kWhite});
        painter.FillRoundedRect({{1 + 2.3F * t, 3}, {9, 7}}, 2, {.color = {1, 1, 0, 0.6F}});
        place({20, 10}, 17 * t);
        painter.FillRect({{-4, -4}, {8, 8}}, {.color = {0, 1, 0, 0.8F}});
        place({}, 0);
        // The mask spans x 6 to 18. The cloth below starts at x 3, partly outside on the left, and
        // by frame 9 stands at 18.3, wholly outside on the right.
        painter.PushMask(pixels.Corners({{6, 14}, {12, 10}}));
        painter.FillRect({{3 + 1.7F * t, 15}, {8, 8}}, {.texture = cloth, .color = kWhite, .grey = 1});
        painter.PopMask();
        // Drawn in frames 3, 4 and 5 with its lower edge at 17, 16 and 15, so it stays within the
        // card's 13 to 25.
        if (frame >= 3 && frame < 6) painter.FillRect({{14, 20 - t}, {6, 6}}, {.color = {1, 0, 1, 1}});
        // An opaque card hides the square as it comes and goes, and all beneath it there; a band that is nearly
        // opaque hides nothing of what moves under it.
        painter.FillRect({{13, 13}, {9, 12}}, {.texture = cloth, .color = kWhite});
        painter.FillRect({{0, 1}, {32, 16}}, {.texture = cloth, .color = {1, 1, 1, 0.97F}});
        return list;
    };

    int partial = 0;
    DrawList shown;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The badge's rectangle is the same in every frame; from here on only the content of its
        // texture differs.
        if (frame == kNewBadgeFrame)
            renderer.UpdateTexture(badge, {1, 1}, Fill({2, 2}, [](int, int) { return kBlue; }));
        const DrawList list = paint(frame);
        // No value means a repaint of the whole picture, as the first frame has nothing to be
        // compared with.
        const std::optional<std::vector<Rect>> changed =
            frame == 0 || !inPart ? std::nullopt : Internal::ChangedAreas(shown, list);
        shown = list;
        // Without areas `Present` takes it that all may have changed, so an empty result must not
        // be passed on. Such a frame is skipped, and `check` does not hear of it.
        if (changed && changed->empty()) continue;
        if (changed) ++partial;
        renderer.Present(list, windowSize, changed ? std::span<const Rect>(*changed) : std::span<const Rect>());
        check(frame, list);
    }
    return partial;
}

std::string PixelsApart(std::span<const std::uint8_t> inPart, std::span<const std::uint8_t> whole, int width) {
    constexpr int kRounding = 2;
    if (inPart.size() != whole.size()) return "all: the pictures differ in size";
    std::string apart;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Bytes widen to `int` before the subtraction, so the difference may be negative. 100
        // against 102 passes, 100 against 103 does not.
        if (std::abs(inPart[i] - whole[i]) <= kRounding) continue;
        const std::size_t pixel = i / 4;
        apart += "(" + std::to_string(pixel % width) + ", " + std::to_string(pixel / width) + ") ";
        // Jumps to the pixel's last channel so that it is listed once. At width 32, byte 266
        // belongs to pixel 66, which is (2, 2), and `i` becomes 267.
        i = 4 * pixel + 3;
    }
    return apart;
}

}  // namespace Testing
