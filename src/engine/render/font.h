#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/assets/sprite.h"
#include "engine/platform/codecs.h"

namespace Engine {

/// The glyphs drawn so far, in one texture.
class GlyphAtlas {
public:
    struct Glyph {
        /// From the pen on the baseline, in fractions of the font size; empty for a character without ink.
        Rect box;
        Rect uv;
    };

    /// The size to rasterise at for text this many pixels high. There are few such sizes, so that text which keeps
    /// zooming reuses its glyphs.
    static int RasterPixels(float screenPixels);

    TextureId Id();
    /// A glyph for which there is no room is empty.
    Glyph Find(char32_t character, int rasterPixels);
    /// Whether a glyph was refused. Whoever is painting then clears the atlas and starts again.
    bool IsFull() const { return full; }
    void Clear();
    /// Clears it and doubles its sides, for a picture whose glyphs alone fill it. False when it is as large as it gets.
    bool Grow();

private:
    std::optional<Vec2i> Reserve(Vec2i size);

    int sidePixels = 1024;
    std::unique_ptr<Texture> texture;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    /// Glyphs stand side by side on shelves: the next free place, and the height of the shelf it is on.
    Vec2i cursor;
    int shelfHeight = 0;
    bool full = false;
};

/// The game's one typeface, read on first use. Without it the application fails.
FontFace& Font();

}  // namespace Engine
