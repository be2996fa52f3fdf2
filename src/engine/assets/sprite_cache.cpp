/*
 * Turns sprite paths into sprites through three maps: the sheets that were read, the textures by
 * image, and the finished sprites. `Get` goes from the path to its sheet entry, then to the
 * texture, and reads only what is not at hand. A sprite shares ownership of its texture, which
 * decides the order in which unused things can be dropped. Sheets are kept once read.
 */
#include "engine/assets/sprite_cache.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/json_files.h"
#include "engine/platform/platform.h"

namespace Engine::Internal {
namespace {

std::string Join(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).generic_string();
}

}  // namespace

Sprite SpriteCache::Get(const std::string& path) {
    if (const auto found = sprites.find(path); found != sprites.end()) return found->second;

    // The reference stays good, since map entries do not move and no sheet is ever removed.
    const Entry& entry = EntryOf(path);
    auto texture = FindTexture(entry.image);
    if (!texture) texture = AddTexture(entry.image, Platform::Current().codecs->ReadImage(Assets::File(entry.image)));
    const Vec2 whole = texture->Size();
    // Pixels become fractions of the image: in one of 128 by 64, a 32 by 32 part at (64, 0) starts
    // at (0.5, 0) and measures 0.25 by 0.5.
    const Rect uv{entry.pixels.min / whole, entry.pixels.size / whole};
    return sprites[path] = std::make_shared<const SpriteData>(SpriteData{path, texture, uv, entry.size, entry.border});
}

std::vector<std::string> SpriteCache::PathsIn(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : SheetOf(folder)) paths.push_back(path);
    return paths;
}

std::shared_ptr<const Texture> SpriteCache::FindTexture(const std::string& image) const {
    const auto found = textures.find(image);
    return found == textures.end() ? nullptr : found->second;
}

std::shared_ptr<const Texture> SpriteCache::AddTexture(const std::string& image, Bitmap bitmap) {
    // Sprites may already use the earlier one, so the new bitmap is let go and all go on sharing a
    // single texture.
    if (auto earlier = FindTexture(image)) return earlier;
    return textures[image] = std::make_shared<const Texture>(std::move(bitmap), TextureUse::Zoomed);
}

void SpriteCache::DropUnused() {
    // A count of one is the cache's own hold.
    const auto isUnused = [](const auto& cached) { return cached.second.use_count() == 1; };
    // Sprites go first, because each holds its texture; the other way round, the textures would
    // stay until the next call.
    std::erase_if(sprites, isUnused);
    std::erase_if(textures, isUnused);
}

void SpriteCache::DropUnused(const std::vector<std::string>& paths) {
    const auto dropUnused = [](auto& cache, const std::string& key) {
        const auto found = cache.find(key);
        if (found != cache.end() && found->second.use_count() == 1) cache.erase(found);
    };
    for (const std::string& path : paths) dropUnused(sprites, path);
    // A second loop, since several of the paths may share an image, which is free only when the
    // last of its sprites has gone.
    for (const std::string& path : paths) dropUnused(textures, ImageOf(path));
}

const SpriteCache::Sheet& SpriteCache::SheetOf(const std::string& folder) {
    if (const auto found = sheets.find(folder); found != sheets.end()) return found->second;

    const std::string file = Join(folder, "sprites");
    const Json document = Assets::LoadJson(file);
    Sheet sheet;
    BlameJsonFile(file, [&] {
        for (const auto& [name, entry] : document.items()) {
            const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
            const auto size = entry.at("size").get<std::array<float, 2>>();
            // The border may be left out and is then zero; the other fields are required, and `at`
            // throws without them.
            const auto [left, bottom, right, top] = entry.value("border", std::array<float, 4>{});
            sheet[Join(folder, name)] = {.image = Join(folder, entry.at("image").get<std::string>()),
                                         .pixels = {{x, y}, {width, height}},
                                         .size = {size[0], size[1]},
                                         .border = {left, bottom, right, top}};
        }
    });
    // Stored only when it is complete, so a damaged file leaves no sheet behind and the next
    // request reads it again.
    return sheets[folder] = std::move(sheet);
}

const SpriteCache::Entry& SpriteCache::EntryOf(const std::string& path) {
    // "maps/yard/cow" gives "maps/yard", while the sheet's keys are whole paths.
    const std::string folder = std::filesystem::path(path).parent_path().generic_string();
    const Sheet& sheet = SheetOf(folder);
    const auto found = sheet.find(path);
    if (found == sheet.end()) {
        throw std::runtime_error(
            fmt::format("No sprite {} in {}", path, Assets::File(Join(folder, "sprites.json")).string()));
    }
    return found->second;
}

}  // namespace Engine::Internal
