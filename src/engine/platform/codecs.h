#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/bitmap.h"

namespace Engine {

/// One character, white on clear. Distances are pixels.
struct GlyphImage {
    /// Empty for a character without ink.
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's top left corner, y up.
    Vec2 bearing;
};

/// Measures are fractions of the font size, so that a text is laid out alike at every size.
class FontFace {
public:
    virtual ~FontFace() = default;

    virtual float Ascent() const = 0;
    virtual float LineHeight() const = 0;
    /// How far the pen moves from `character` to `next`, kerning included; `next` is 0 at the end of a line.
    virtual float Advance(char32_t character, char32_t next) = 0;
    virtual GlyphImage Rasterize(char32_t character, int fontPixels) = 0;
};

/// File formats. Each operation throws an error that names the file; those on images run on any thread.
class Codecs {
public:
    virtual ~Codecs() = default;

    virtual Bitmap ReadImage(const std::filesystem::path& file) = 0;
    /// 24-bit: alpha is dropped.
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
    virtual std::unique_ptr<FontFace> ReadFont(const std::filesystem::path& file) = 0;
};

}  // namespace Engine
