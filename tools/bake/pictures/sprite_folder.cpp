/*
 * Collects sprites under unique names and, on Write, turns them into image files and one JSON
 * index keyed by sprite name. Atlas sprites are sorted tallest first and packed into shared pages,
 * while the others get a file each. An index entry has the same shape either way: the image file,
 * the pixel rect inside it and the size in canvas units. Add only checks and stores, so nothing
 * reaches the disk before Write.
 */
#include "bake/pictures/sprite_folder.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Bake {
namespace {

/// The largest that every device can draw. Each further page costs draw calls wherever its sprites overlap others.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 2048;
constexpr int kLargestImage = 4096;
/// Each entry's edge pixels are repeated this far, so that neither filtering nor mipmaps reach a neighbour.
constexpr int kPadding = 4;

// The position is that of the image itself on its page, inside the padding.
struct Entry {
    const Sprite* sprite;
    int x;
    int y;
};

/// Rows of entries, filled from the left.
struct Page {
    struct Shelf {
        int y;
        int used;
    };
    std::vector<Shelf> shelves;
    std::vector<Entry> entries;
    int width = 0;
    int height = 0;

    /// Sprites must come tallest first.
    bool TryAdd(const Sprite& sprite) {
        // With the padding, an image of 100 x 60 takes a cell of 108 x 68. The first on a shelf
        // lies at x = 4, the next at 108 + 4 = 112.
        const int wide = sprite.image.width + 2 * kPadding, tall = sprite.image.height + 2 * kPadding;
        auto shelf = std::ranges::find_if(shelves, [&](Shelf shelf) { return shelf.used + wide <= kPageWidth; });
        if (shelf == shelves.end()) {
            // An empty page takes any sprite, even one larger than a page. Write relies on this
            // when it ignores the result of adding to a new page.
            if (!entries.empty() && height + tall > kPageHeight) return false;
            // The first sprite sets the height of its shelf. As later ones are no taller, only the
            // width has to be checked for them.
            shelf = shelves.insert(shelf, {height, 0});
            height += tall;
        }
        entries.push_back({&sprite, shelf->used + kPadding, shelf->y + kPadding});
        shelf->used += wide;
        width = std::max(width, shelf->used);
        return true;
    }

    Image Draw() const {
        Image page(width, height);
        for (const auto& [sprite, left, top] : entries) {
            // The loops run over the padding too and count on Nearest to give the closest edge
            // pixel for coordinates outside the image.
            for (int y = -kPadding; y < sprite->image.height + kPadding; ++y) {
                for (int x = -kPadding; x < sprite->image.width + kPadding; ++x) {
                    page.At(left + x, top + y) = sprite->image.Nearest(x, y);
                }
            }
        }
        return page;
    }
};

Json Describe(const Entry& entry, const std::string& file) {
    const auto& sprite = *entry.sprite;
    Json json{{"image", file},
              {"rect", {entry.x, entry.y, sprite.image.width, sprite.image.height}},
              {"size", ToJson(sprite.size)}};
    if (sprite.border) json["border"] = *sprite.border;
    return json;
}

}  // namespace

std::string SpriteFolder::Add(Sprite sprite) {
    // The padding counts for every kind of storage, so the longer side may have at most 4096 - 8 =
    // 4088 pixels.
    if (std::max(sprite.image.width, sprite.image.height) + 2 * kPadding > kLargestImage) {
        throw std::invalid_argument(fmt::format("'{}' is larger than {} pixels", sprite.name, kLargestImage));
    }
    if (std::ranges::count(sprites, sprite.name, &Sprite::name)) {
        throw std::invalid_argument("two sprites are named '" + sprite.name + "'");
    }
    // The name is read from the stored sprite, because the argument has been moved from.
    return folder + "/" + sprites.emplace_back(std::move(sprite)).name;
}

void SpriteFolder::Write(const Path& output) const {
    auto index = Json::object();
    std::vector<const Sprite*> shared;
    for (const auto& sprite : sprites) {
        if (sprite.storage == Storage::Atlas) {
            shared.push_back(&sprite);
            continue;
        }
        const bool isJpeg = sprite.storage == Storage::Jpeg;
        const auto file = sprite.name + (isJpeg ? ".jpg" : ".png");
        (isJpeg ? SaveJpeg : SavePng)(sprite.image, output / folder / file);
        index[sprite.name] = Describe({&sprite, 0, 0}, file);
    }

    // Stable, so sprites of equal size keep the order in which they were added and the same input
    // gives the same pages.
    std::ranges::stable_sort(shared, std::greater(),
                             [](const Sprite* sprite) { return std::pair(sprite->image.height, sprite->image.width); });
    std::vector<Page> pages;
    for (const auto* sprite : shared) {
        if (std::ranges::none_of(pages, [&](Page& page) { return page.TryAdd(*sprite); })) {
            pages.emplace_back().TryAdd(*sprite);
        }
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto file = fmt::format("atlas{}.png", i);
        SavePng(pages[i].Draw(), output / folder / file);
        for (const auto& entry : pages[i].entries) index[entry.sprite->name] = Describe(entry, file);
    }
    WriteJson(output / folder / "sprites.json", index);
}

Json ToJson(glm::vec2 vector) {
    // The division is done in double, so 12.3456 is written as 12.35 and not with the long tail of
    // a float.
    return {std::round(vector.x * 100.0) / 100, std::round(vector.y * 100.0) / 100};
}

}  // namespace Bake
