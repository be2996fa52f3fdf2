#include "engine/render/font.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/app/app.h"
#include "engine/assets/assets.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

constexpr int kLargestSidePixels = 4096;
/// Clear pixels around each glyph, which its edges fade into.
constexpr int kGutter = 1;

/// No step is more than a quarter, so that a glyph is never shrunk much beyond what filtering handles.
constexpr std::array kRasterSizes{12, 15, 18, 22, 27, 33, 40, 48, 58, 70, 86, 106, 130, 160, 200, 250};
/// Small text is rasterised larger than it shows, which keeps its strokes even wherever it falls between pixels.
constexpr float kOversampling = 1.6F;
constexpr float kOversampleUpToPixels = 48;

/// Sees the last frame through when the font cannot be read.
struct BlankFace : FontFace {
    float Ascent() const override { return 1; }
    float LineHeight() const override { return 1; }
    float Advance(char32_t /*character*/, char32_t /*next*/) override { return 0; }
    GlyphImage Rasterize(char32_t /*character*/, int /*fontPixels*/) override { return {}; }
};

struct LoadedFont {
    std::unique_ptr<FontFace> face;
};

}  // namespace

int GlyphAtlas::RasterPixels(float screenPixels) {
    const float wanted = std::max(screenPixels, std::min(screenPixels * kOversampling, kOversampleUpToPixels));
    return *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, wanted);
}

TextureId GlyphAtlas::Id() {
    if (!texture) {
        Bitmap clear{Vec2i(sidePixels), std::vector<std::uint8_t>(std::size_t{4} * sidePixels * sidePixels)};
        texture = std::make_unique<Texture>(std::move(clear), TextureUse::Coverage);
    }
    return texture->Id();
}

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t character, int rasterPixels) {
    const std::uint64_t key = static_cast<std::uint64_t>(rasterPixels) << 32U | character;
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    if (full) return {};

    const GlyphImage image = Font().Rasterize(character, rasterPixels);
    if (image.bitmap.pixels.empty()) return glyphs[key] = {};
    const Vec2i size = image.bitmap.size + 2 * kGutter;
    const std::optional<Vec2i> topLeft = Reserve(size);
    full = !topLeft;
    if (full) return {};

    Platform::Current().renderer->UpdateTexture(Id(), *topLeft + kGutter, image.bitmap);
    const Vec2 bottomLeft = image.bearing - Vec2(kGutter, size.y - kGutter);
    const Vec2 em(rasterPixels);
    const Vec2 whole(sidePixels);
    return glyphs[key] = {{bottomLeft / em, Vec2(size) / em}, {Vec2(*topLeft) / whole, Vec2(size) / whole}};
}

void GlyphAtlas::Clear() {
    sidePixels = std::exchange(*this, {}).sidePixels;
}

bool GlyphAtlas::Grow() {
    if (sidePixels == kLargestSidePixels) return false;
    Clear();
    sidePixels *= 2;
    return true;
}

std::optional<Vec2i> GlyphAtlas::Reserve(Vec2i size) {
    if (cursor.x + size.x > sidePixels) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (cursor.y + size.y > sidePixels) return std::nullopt;
    const Vec2i place = cursor;
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return place;
}

FontFace& Font() {
    std::unique_ptr<FontFace>& face = Global<LoadedFont>().face;
    if (face) return *face;
    try {
        face = Platform::Current().codecs->ReadFont(Assets::File("fonts/text.woff"));
    } catch (const std::exception& error) {
        App::Fail(error.what());
        face = std::make_unique<BlankFace>();
    }
    return *face;
}

}  // namespace Engine
