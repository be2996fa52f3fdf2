/*
 * Finds a sticker's drawing by name, measures its visible ink once and renders it at any size. The
 * constructor draws the art into a probe image and keeps the box around the visible pixels. Size
 * and Render work from that box and not from the SVG's view box, so empty margins in the art don't
 * count. Both drawings go through Draw, which keeps the measured and the rendered pose the same.
 */
#include "bake/pictures/sticker_library.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

namespace Bake {
namespace {

constexpr auto kEmojiSet = "node_modules/@iconify-json/fluent-emoji-flat/icons.json";
// A unit square turned by 45 degrees is 1.414 * 200 = 283 pixels wide, which the probe can hold.
constexpr float kProbePixelsPerUnit = 200;
/// Wide enough for a square turned by 45 degrees.
constexpr int kProbePixels = 290;

// The set stores only the inner markup of each icon, so an svg element is put around it. An icon
// without its own width or height takes the set's, which must be there in any case, as the
// fallback is looked up for every icon.
std::map<std::string, std::string> ReadEmoji(const Path& file) {
    const auto set = ReadJson(file);
    std::map<std::string, std::string> emoji;
    for (const auto& [name, icon] : set.at("icons").items()) {
        emoji[name] =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)",
                        icon.value("width", set.at("width").get<int>()),
                        icon.value("height", set.at("height").get<int>()), icon.at("body").get<std::string>());
    }
    return emoji;
}

}  // namespace

Sticker::Sticker(Svg art, bool flip, float turnDegrees) : art(std::move(art)), flip(flip), turnDegrees(turnDegrees) {
    Image probe(kProbePixels, kProbePixels);
    const auto canvas = DrawOn(probe);
    cairo_translate(canvas.get(), kProbePixels / 2.0, kProbePixels / 2.0);
    cairo_scale(canvas.get(), kProbePixelsPerUnit, kProbePixelsPerUnit);
    Draw(canvas);

    // The box starts inside out, so the first visible pixel sets both corners. If it is still
    // inside out at the end, nothing was visible.
    glm::vec2 low(kProbePixels), high(0);
    probe.ForEach([&](int x, int y) {
        if (Alpha(probe.At(x, y)) < 0.05f) return;
        low = glm::min(low, glm::vec2(x, y));
        high = glm::max(high, glm::vec2(x + 1, y + 1));
    });
    if (high.x < low.x) throw std::invalid_argument("the sticker draws nothing");
    // Visible pixels from 45 to 244 give low = 45 and high = 245, hence a corner at (45 - 145) /
    // 200 = -0.5 and a size of 1.
    ink = {(low - kProbePixels / 2.0f) / kProbePixelsPerUnit, (high - low) / kProbePixelsPerUnit};
}

glm::vec2 Sticker::Size(float longSide) const {
    return ink.size * longSide / std::max(ink.size.x, ink.size.y);
}

Image Sticker::Render(float longSidePixels, int margin) const {
    const auto size = Size(longSidePixels);
    Image image(std::lround(size.x) + 2 * margin, std::lround(size.y) + 2 * margin);
    const auto canvas = DrawOn(image);
    // Cairo applies the last transform first: the ink's centre goes to the origin, is scaled to
    // pixels and then moves to the middle of the image. Being centred, the ink keeps its margins
    // when mirrored.
    cairo_translate(canvas.get(), image.width / 2.0, image.height / 2.0);
    cairo_scale(canvas.get(), size.x / ink.size.x, size.y / ink.size.y);
    cairo_translate(canvas.get(), -ink.Centre().x, -ink.Centre().y);
    Draw(canvas);
    // Mirrored afterwards: librsvg can't apply a filter through a mirroring transform.
    for (int y = 0; flip && y < image.height; ++y) std::reverse(&image.At(0, y), &image.At(0, y) + image.width);
    return image;
}

void Sticker::Draw(const Canvas& canvas) const {
    const auto size = art.Size();
    const float scale = 1 / std::max(size.x, size.y);
    // Mirroring reverses a turn. Drawing a flipped sticker turned the other way makes the finished
    // picture turn by turnDegrees again.
    cairo_rotate(canvas.get(), (flip ? -turnDegrees : turnDegrees) * std::numbers::pi / 180);
    cairo_scale(canvas.get(), scale, scale);
    cairo_translate(canvas.get(), -size.x / 2, -size.y / 2);
    art.Draw(canvas);
}

Sticker StickerLibrary::Get(const std::string& name, bool flip, float turnDegrees) const {
    const Path own = sources / "stickers" / (name + ".svg");
    if (std::filesystem::exists(own)) return {Svg(ReadFile(own), own), flip, turnDegrees};

    // The lock covers only the filling. A filled map isn't changed again, so the search below can
    // do without it.
    std::unique_lock lock(emojiMutex);
    if (emoji.empty()) emoji = ReadEmoji(sources / kEmojiSet);
    lock.unlock();
    const auto found = emoji.find(name);
    if (found == emoji.end()) throw std::invalid_argument("unknown sticker '" + name + "'");
    return {Svg(found->second, sources / kEmojiSet), flip, turnDegrees};
}

}  // namespace Bake
