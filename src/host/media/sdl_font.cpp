#include "host/media/sdl_font.h"

#include <map>
#include <utility>

#include <SDL_ttf.h>

#include "engine/core/utf8.h"
#include "host/sdl.h"

namespace Host {
namespace {

using Engine::Vec2i;

/// SDL measures in whole pixels; at this size they are as good as fractions.
constexpr int kMeasuringPixels = 1000;
/// A character that no font has, and so kerns with none.
constexpr char32_t kFence = U'\uFDD0';
constexpr char32_t kNoLigature = U'\u200C';

float Fraction(int measuredPixels) {
    return static_cast<float>(measuredPixels) / kMeasuringPixels;
}

struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0) ThrowSdlError("Cannot read fonts");
    }
    ~FontLibrary() { TTF_Quit(); }
};

Owned<TTF_Font> OpenFont(const std::filesystem::path& file) {
    Owned<TTF_Font> font(TTF_OpenFont(file.c_str(), kMeasuringPixels), TTF_CloseFont);
    if (!font) ThrowSdlError("Cannot read the font " + file.string());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    // A font lists its kerning by script.
    TTF_SetFontScriptName(font.get(), "Latn");
    return font;
}

/// Cuts the ink out of a rendered line on which the pen stood at `pen`, counted from the top left.
Engine::GlyphImage CutOutInk(const SDL_Surface& line, Vec2i pen) {
    const auto coverage = [&line](int x, int y) {
        const auto* row = static_cast<const std::uint32_t*>(line.pixels) + y * line.pitch / 4;
        return static_cast<std::uint8_t>(row[x] >> line.format->Ashift);
    };
    Vec2i first{line.w, line.h};
    Vec2i last{-1, -1};
    for (int y = 0; y < line.h; ++y) {
        for (int x = 0; x < line.w; ++x) {
            if (coverage(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    Engine::GlyphImage glyph{.bitmap = {.size = last - first + 1}, .bearing = {first.x - pen.x, pen.y - first.y}};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x)
            glyph.bitmap.pixels.insert(glyph.bitmap.pixels.end(), 4, coverage(x, y));
    }
    return glyph;
}

class SdlFont : public Engine::FontFace {
public:
    explicit SdlFont(const std::filesystem::path& file) : measuring(OpenFont(file)), drawing(OpenFont(file)) {}

    float Ascent() const override { return Fraction(TTF_FontAscent(measuring.get())); }
    float LineHeight() const override { return Fraction(TTF_FontLineSkip(measuring.get())); }

    float Advance(char32_t character, char32_t next) override {
        const auto [known, isNew] = advances.try_emplace({character, next});
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
            known->second = Fraction(advance + (next ? Kerning(character, next) : 0));
        }
        return known->second;
    }

    Engine::GlyphImage Rasterize(char32_t character, int fontPixels) override {
        if (std::exchange(drawingPixels, fontPixels) != fontPixels) TTF_SetFontSize(drawing.get(), fontPixels);
        const auto line = Own(TTF_RenderGlyph32_Blended(drawing.get(), character, {255, 255, 255, 255}));
        if (!line) return {};
        // SDL moves the pen in when ink would leave the line to the left or at the top.
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(drawing.get(), character, &left, nullptr, nullptr, &top, nullptr);
        return CutOutInk(*line, {std::max(0, -left), std::max(TTF_FontAscent(drawing.get()), top)});
    }

private:
    /// Only shaping a text reads the kerning of an OpenType font, so the pair is measured together and apart.
    int Kerning(char32_t character, char32_t next) const {
        return Width({character, kNoLigature, next}) - Width({character}) - Width({next}) + Width({});
    }

    /// Between two fences, so that ink which overhangs the ends does not count.
    int Width(const std::u32string& text) const {
        int pixels = 0;
        TTF_SizeUTF8(measuring.get(), Engine::Utf8::Encode(kFence + text + kFence).c_str(), &pixels, nullptr);
        return pixels;
    }

    FontLibrary library;
    Owned<TTF_Font> measuring;
    Owned<TTF_Font> drawing;
    int drawingPixels = kMeasuringPixels;
    std::map<std::pair<char32_t, char32_t>, float> advances;
};

}  // namespace

std::unique_ptr<Engine::FontFace> OpenSdlFont(const std::filesystem::path& file) {
    return std::make_unique<SdlFont>(file);
}

}  // namespace Host
