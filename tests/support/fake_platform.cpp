/*
 * Keeps in memory what the engine hands to its platform, so that tests can read it back from
 * public fields. Textures, sounds and voices get ids by counting up, pictures come back plain
 * white, and failures are thrown as exceptions.
 */
#include "support/fake_platform.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Testing {
namespace {

Engine::Bitmap WhiteBitmap(Engine::Vec2i size) {
    // Four channels a pixel, all 255: opaque white. The product starts as `std::size_t`, so it is
    // not worked out in `int`.
    return {size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y, 255)};
}

struct FakeFont : Engine::FontFace {
    float Ascent() const override { return 1; }
    float LineHeight() const override { return 1.2F; }
    float Advance(char32_t, char32_t) override { return 0.5F; }
    Engine::GlyphImage Rasterize(char32_t character, int fontPixels) override {
        // A space has no picture, yet it still advances by 0.5 like other characters.
        if (character == U' ') return {};
        return {WhiteBitmap({fontPixels / 2, fontPixels}), {0, fontPixels}};
    }
};

}  // namespace

bool FakeDevice::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

void FakePreferences::Commit(const Changes& changes) {
    // Throws before anything changes, so a failed commit leaves the count and the values as they
    // were.
    if (failing) throw std::runtime_error("the disk is full");
    ++commits;
    for (const auto& [key, value] : changes) {
        // `emplace` keeps a value that is already there, so the old one is erased first. A change
        // without a value is thereby a removal.
        values.erase(key);
        if (value) values.emplace(key, *value);
    }
}

Engine::TextureId FakeRenderer::CreateTexture(Engine::Bitmap bitmap, Engine::TextureUse) {
    // Ids only count up from `kNoTexture`, so the id of a destroyed texture is not given out
    // again.
    textures[++lastTexture] = bitmap.size;
    return lastTexture;
}

void FakeRenderer::Present(const Engine::DrawList& list, Engine::Vec2i, std::span<const Engine::Rect> areas) {
    presented = list;
    changed.assign(areas.begin(), areas.end());
    ++presents;
}

Engine::Bitmap FakeRenderer::Capture(const Engine::DrawList& list) {
    captured = list;
    return WhiteBitmap(list.size);
}

Engine::Bitmap FakeCodecs::ReadImage(const std::filesystem::path& file) {
    // The content is ignored, but a missing file must fail as a real one would.
    if (!std::filesystem::exists(file)) throw std::runtime_error("Can't read " + file.string());
    return WhiteBitmap({64, 64});
}

std::string FakeCodecs::EncodePng(const Engine::Bitmap& bitmap) {
    return fmt::format("PNG {}x{}", bitmap.size.x, bitmap.size.y);
}

std::unique_ptr<Engine::FontFace> FakeCodecs::ReadFont(const std::filesystem::path&) {
    return std::make_unique<FakeFont>();
}

FakeAudio::SoundId FakeAudio::Load(const std::filesystem::path& file) {
    sounds.push_back(file.stem());
    // The id is the index in `sounds`: the first file is 0, and loading a file twice gives two
    // ids.
    return static_cast<SoundId>(sounds.size()) - 1;
}

FakeAudio::VoiceId FakeAudio::Play(SoundId sound, float gain, bool loop) {
    // `at` throws for a sound id that was never loaded. The voice keeps the name, so tests need
    // not look up ids.
    voices.push_back({sounds.at(sound), gain, loop});
    return static_cast<VoiceId>(voices.size()) - 1;
}

}  // namespace Testing
