/*
 * Bakes the SVGs of a folder at one pixel per unit, together with the icons that its list maps to
 * stickers, into one SpriteFolder. Borders and icons are read before anything is drawn, and
 * writing comes last, so an error in any sprite's drawing or name leaves the output untouched.
 */
#include "bake/pictures/ui_sprites.h"

#include <nlohmann/json.hpp>

#include "bake/core/source_error.h"

namespace Bake {
namespace {

// With the margin of 2 on each side, an icon's square is 240 pixels wide.
constexpr float kIconPixels = 236;
constexpr float kIconUnits = 128;

}  // namespace

Sprite Icon(const std::string& name, const Image& art) {
    const int side = std::max(art.width, art.height);
    Image square(side, side);
    // Whole-number division keeps the art on whole pixels: 101 pixels in 240 leave 69 before and
    // 70 behind.
    Paint(DrawOn(square), art, {glm::vec2((side - art.width) / 2, (side - art.height) / 2), art.Size()});
    return {name, square, glm::vec2(kIconUnits)};
}

void BakeUiSprites(const Path& folder, const StickerLibrary& stickers, const Path& output) {
    const Path listFile = folder / "sprites.json";
    const auto list = ReadJson(listFile);
    auto borders = Blaming(listFile, "borders",
                           [&] { return list.at("borders").get<std::map<std::string, std::array<float, 4>>>(); });
    const auto icons =
        Blaming(listFile, "icons", [&] { return list.at("icons").get<std::map<std::string, std::string>>(); });

    SpriteFolder sprites("ui");
    for (const auto& file : FilesIn(folder)) {
        if (file.extension() != ".svg") continue;
        const Svg drawing(ReadFile(file), file);
        Sprite sprite{file.stem(), drawing.Render({{}, drawing.Size()}, 1), drawing.Size()};
        // Taking the border out of the map leaves behind those that match no SVG, which the check
        // after the loop reports.
        if (auto border = borders.extract(sprite.name)) sprite.border = border.mapped();
        Blaming(file, "", [&] { sprites.Add(sprite); });
    }
    if (!borders.empty()) throw SourceError(listFile, borders.begin()->first, "a border without an SVG of that name");
    for (const auto& icon : icons) {
        Blaming(listFile, icon.first,
                [&] { sprites.Add(Icon(icon.first, stickers.Get(icon.second).Render(kIconPixels, 2))); });
    }
    sprites.Write(output);
}

}  // namespace Bake
