#include "bake/maps/map_baker.h"

#include <numbers>

#include <nlohmann/json.hpp>

#include "bake/core/source_error.h"
#include "bake/maps/look_alikes.h"
#include "bake/pictures/effects.h"
#include "bake/pictures/scenery.h"
#include "bake/pictures/sprite_folder.h"

namespace Bake {
namespace {

/// What the header and the tray leave of the screen.
const glm::vec2 kFreeArea(1080, 1400);
constexpr float kZoomOutShare = 0.85f;
constexpr float kZoomInFactor = 1.6f;
constexpr float kLeastMaxZoom = 1.05f;
/// At the closest zoom the smallest number of any map is as large as the largest of the first, smallest map at its
/// opening zoom, and its digits are well above the smallest type of the look.
constexpr float kClosestNumberDiameter = 78;

// The cover is looked at closely for the whole level; the coloured background mostly from afar.
constexpr float kCoverSharpness = 1.35f;
constexpr float kBackgroundSharpness = 1;
constexpr float kTrayPixels = 260;
/// As wide as a level's card shows it. The home screen holds all of them at once.
constexpr float kThumbnailPixels = 460;
constexpr float kBigPicturePixels = 1000;

std::string PlayFolder(const std::string& id) {
    return "maps/" + id;
}

std::string TrayFolder(const MapSource& map) {
    return "trays/" + map.id;
}

std::string ThumbnailFolder(const MapSource& map) {
    return "thumbnails/" + map.id;
}

float WholePictureZoom(glm::vec2 size) {
    return std::min(kFreeArea.x / size.x, kFreeArea.y / size.y);
}

/// How far the stickers are drawn sharp. On a large map it stays below the closest zoom, since its stickers would not
/// fit into its memory at that size; on a screen up to 720 pixels across they are still sharp there.
float SharpZoom(glm::vec2 size) {
    return std::max(kLeastMaxZoom, kZoomInFactor * WholePictureZoom(size));
}

struct Picture {
    Framing framing;
    std::vector<Slot> slots;
    Image background;
    Image cover;
};

/// Close enough to read the smallest number.
float MaxZoom(const Picture& picture) {
    float zoom = SharpZoom(picture.framing.Size());
    for (const auto& slot : picture.slots) zoom = std::max(zoom, kClosestNumberDiameter / slot.numberDiameter);
    return zoom;
}

void DrawShadows(Picture& picture, float horizon) {
    const auto canvas = DrawOn(picture.background);
    const float pixelsPerUnit = picture.background.width / picture.framing.Size().x;
    for (const auto& slot : picture.slots) {
        if (slot.placement.inAir || slot.placement.foot.y < horizon) continue;
        const auto foot = (slot.placement.foot - picture.framing.view.corner) * picture.framing.scale * pixelsPerUnit;
        const float radius = 0.46f * slot.place.size.x * pixelsPerUnit;
        cairo_identity_matrix(canvas.get());
        cairo_translate(canvas.get(), foot.x, foot.y - 0.05f * radius);
        cairo_scale(canvas.get(), radius, 0.16f * radius);
        cairo_arc(canvas.get(), 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_set_source_rgba(canvas.get(), 0.15, 0.1, 0.2, 0.14);
        cairo_fill(canvas.get());
    }
}

Picture DrawPicture(const MapSource& map, int index, const Path& props, const StickerLibrary& stickers) {
    const auto& source = map.pictures[index];
    const auto scenery = ReadScenery(source.background, props);
    Picture picture{.framing = {{{}, scenery.Size()}}};
    auto& framing = picture.framing;
    // A sub-picture is shown at its own size and never zoomed.
    float backgroundPixels = 1, coverPixels = 1;
    if (index == 0) {
        framing = {{map.crop.corner * scenery.Size(), map.crop.size * scenery.Size()}, map.scale};
        framing.pixelsPerUnit = SharpZoom(framing.Size());
        backgroundPixels = kBackgroundSharpness * WholePictureZoom(framing.view.size);
        coverPixels = kCoverSharpness * WholePictureZoom(framing.view.size);
    }
    picture.slots = LayOut(source, framing, stickers, map.file);
    picture.cover = Pale(scenery.Render(framing.view, coverPixels));
    picture.background = scenery.Render(framing.view, backgroundPixels);
    DrawShadows(picture, source.horizon);
    return picture;
}

Image Thumbnail(const Picture& picture, const Image& backdrop, Image Slot::*look, float widthPixels) {
    const auto size = picture.framing.Size();
    Image thumbnail(widthPixels, std::lround(widthPixels * size.y / size.x));
    const auto canvas = DrawOn(thumbnail);
    cairo_scale(canvas.get(), thumbnail.width / size.x, thumbnail.height / size.y);
    Paint(canvas, backdrop, {{}, size});
    for (const auto* slot : BackToFront(picture.slots)) Paint(canvas, slot->*look, slot->place);
    return thumbnail;
}

void WriteThumbnails(const MapSource& map, const Picture& picture, const Path& output) {
    const float width = map.pieceIds.empty() ? kThumbnailPixels : kBigPicturePixels;
    const auto colour = Thumbnail(picture, picture.background, &Slot::colour, width);
    SpriteFolder sprites(ThumbnailFolder(map));
    sprites.Add({"colour", colour, colour.Size(), Storage::Jpeg});
    sprites.Add({"white", Thumbnail(picture, picture.cover, &Slot::empty, width), colour.Size(), Storage::Jpeg});
    sprites.Write(output);
}

/// Adds the picture's sprites to the folders and describes it, with its slots in the order of their placements.
Json Describe(const Picture& picture, const std::string& name, SpriteFolder& play, SpriteFolder& tray) {
    const auto size = picture.framing.Size();
    const auto prefix = name.empty() ? "" : name + "_";
    const glm::vec2 yUp(1, -1);
    Json json{{"size", ToJson(size)},
              {"background", play.Add({prefix + "background", picture.background, size, Storage::Jpeg})},
              {"cover", play.Add({prefix + "cover", picture.cover, size, Storage::Jpeg})}};
    for (const auto& slot : picture.slots) {
        const auto& sticker = slot.placement.sticker;
        const auto cutOut = CutOut(slot.sticker, kTrayPixels);
        json["slots"].push_back({
            {"name", sticker},
            {"centre", ToJson((slot.place.Centre() - size / 2.0f) * yUp)},
            {"size", ToJson(slot.place.size)},
            {"order", slot.order},
            {"pictureSprite", play.Add({sticker, slot.colour, slot.place.size})},
            {"emptySprite", play.Add({sticker + "_empty", slot.empty, slot.place.size})},
            {"whiteBorderSprite", tray.Add({sticker, cutOut, cutOut.Size(), Storage::Png})},
            {"numberOffset", ToJson((slot.numberCentre - slot.place.Centre()) * yUp)},
            {"numberSize", slot.numberDiameter},
            {"isSubSticker", false},
            {"subPicture", slot.placement.opens.value_or(0) - 1},
        });
    }
    return json;
}

/// The board with its slots in the given order, which also decides the ids of the inner slots.
Json Board(const MapSource& map, const std::vector<SlotSource>& order, std::vector<Json> pictures) {
    auto slots = Json::array();
    for (const auto& [picture, placement] : order) {
        auto slot = pictures[picture]["slots"][placement];
        if (picture > 0) {
            pictures[picture]["slots"][placement]["customId"] = slots.size();
            // The twin is never drawn. It waits on its opener, where the compass and the glass should lead.
            const auto& main = map.pictures[0].placements;
            const auto& opener =
                pictures[0]["slots"][std::ranges::find(main, picture, &Placement::opens) - main.begin()];
            slot.update({{"isSubSticker", true}, {"centre", opener["centre"]}, {"order", -1}});
        }
        slots.push_back(slot);
    }
    auto board = pictures[0];
    board["slots"] = slots;
    board["subPictures"] = std::vector(pictures.begin() + 1, pictures.end());
    return board;
}

}  // namespace

std::vector<std::string> MapFolders(const MapSource& map) {
    std::vector folders{PlayFolder(map.id), TrayFolder(map), ThumbnailFolder(map)};
    if (map.hasHardOrder) folders.push_back(PlayFolder(map.HardId()));
    return folders;
}

std::string ColourThumbnail(const MapSource& map) {
    return ThumbnailFolder(map) + "/colour";
}

std::string WhiteThumbnail(const MapSource& map) {
    return ThumbnailFolder(map) + "/white";
}

void BakeMap(const MapSource& map, const Path& props, const StickerLibrary& stickers, const Path& output) {
    std::vector<Picture> pictures;
    for (int i = 0; i < std::ssize(map.pictures); ++i) pictures.push_back(DrawPicture(map, i, props, stickers));
    std::vector<const Slot*> slots;
    for (const auto& [picture, placement] : map.slots) slots.push_back(&pictures[picture].slots[placement]);
    RejectLookAlikes(map, slots);

    SpriteFolder play(PlayFolder(map.id)), tray(TrayFolder(map));
    std::vector<Json> described;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        described.push_back(
            Blaming(map.file, "", [&] { return Describe(pictures[i], map.pictures[i].name, play, tray); }));
    }
    const auto size = pictures[0].framing.Size();
    described[0].update({{"name", map.name},
                         {"spriteFolder", PlayFolder(map.id)},
                         {"minZoomMapValue", kZoomOutShare * WholePictureZoom(size)},
                         {"defaultZoomMapValue", WholePictureZoom(size)},
                         {"maxZoomMapValue", MaxZoom(pictures[0])}});

    play.Write(output);
    tray.Write(output);
    WriteThumbnails(map, pictures[0], output);
    WriteJson(output / PlayFolder(map.id) / "map.json", Board(map, map.slots, described));
    if (map.hasHardOrder)
        WriteJson(output / PlayFolder(map.HardId()) / "map.json", Board(map, HardOrder(map), described));
}

}  // namespace Bake
