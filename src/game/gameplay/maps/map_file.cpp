/*
 * Turns the JSON document of one map into plain structs that the layout code can build from. Load
 * fetches the document by map id, and the readers walk it downwards: the main picture, its slots,
 * then the sub-pictures, which share the main picture's format. Nothing is returned until the
 * whole document has been read.
 */
#include "game/gameplay/maps/map_file.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/json_files.h"
#include "game/data/json/json_reader.h"

namespace Mosaiq::MapFile {
namespace {

Engine::Vec2 ReadVector(const JsonReader& in, const std::string& name) {
    const auto numbers = in.Get<std::vector<float>>(name);
    // The indexing below relies on Reject not returning: a list of one number has no numbers[1].
    if (numbers.size() != 2) in.Reject(name, "is not a pair of numbers");
    return {numbers[0], numbers[1]};
}

Slot ReadSlot(const JsonReader& in) {
    Slot slot{.centre = ReadVector(in, "centre"),
              .size = ReadVector(in, "size"),
              .numberOffset = ReadVector(in, "numberOffset")};
    in.Read("name", slot.name);
    in.Read("order", slot.order);
    in.Read("pictureSprite", slot.pictureSprite);
    in.Read("emptySprite", slot.emptySprite);
    in.Read("whiteBorderSprite", slot.whiteBorderSprite);
    in.Read("numberSize", slot.numberSize);
    in.Read("subPicture", slot.subPicture);
    in.Read("isSubSticker", slot.isSubSticker);
    // Without the key the struct's -1 stays, and the slot layout takes a negative id to mean that
    // the slot lies on the board itself.
    in.ReadIfPresent("customId", slot.customId);
    return slot;
}

Picture ReadPicture(const JsonReader& in) {
    Picture picture{.size = ReadVector(in, "size")};
    in.Read("background", picture.background);
    in.Read("cover", picture.cover);
    for (const JsonReader& slot : in.Objects("slots")) picture.slots.push_back(ReadSlot(slot));
    if (picture.slots.empty()) in.Reject("slots", "is empty");
    return picture;
}

}  // namespace

Map Load(const std::string& mapId) {
    const std::string path = "maps/" + mapId + "/map";
    const Engine::Json document = Engine::Assets::LoadJson(path);
    Map map{};
    // Reading happens inside the callback so that an error from any depth is tied to this path.
    Engine::BlameJsonFile(path, [&] {
        const JsonReader in(document);
        map.picture = ReadPicture(in);
        for (const JsonReader& picture : in.Objects("subPictures")) map.subPictures.push_back(ReadPicture(picture));
        in.Read("spriteFolder", map.spriteFolder);
        in.Read("minZoomMapValue", map.minZoomMapValue);
        in.Read("defaultZoomMapValue", map.defaultZoomMapValue);
        in.Read("maxZoomMapValue", map.maxZoomMapValue);
    });
    return map;
}

}  // namespace Mosaiq::MapFile
