/*
 * Loads the data files of a folder into memory, completes and checks them there, and writes the
 * result with the item icons. BakeDesignerData takes one DesignerData object through a fixed
 * order: lists, then items, then the check of item ids, which reads the id table that the item
 * step fills. Nothing is written before the checks have passed. Checks throw plain exceptions, and
 * Blaming adds the file and the place in it, the innermost place winning.
 */
#include "bake/data/designer_data.h"

#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/core/source_error.h"
#include "bake/data/data_rules.h"
#include "bake/maps/map_baker.h"
#include "bake/pictures/effects.h"
#include "bake/pictures/ui_sprites.h"

namespace Bake {
namespace {

constexpr float kItemPixels = 240;
constexpr auto kAlbumSticker = "AlbumStickerConfig";
const std::set<std::string> kItemTypes{"IngameItemConfig", kAlbumSticker, "RandomIngameItemConfig",
                                       "DailyBoxRewardConfig"};

class DesignerData {
public:
    DesignerData(const Path& folder, const std::vector<MapSource>& maps) : folder(folder), maps(maps) {
        for (const auto& file : FilesIn(folder)) files[file.stem()] = ReadJson(file);
        // Called only for its throw when a file is missing.
        for (const auto& name : PlainFiles()) File(name);
    }

    void CompleteLists() {
        for (const auto& rule : ListRules()) {
            Blaming(Source(rule.file), rule.pointer, [&] { CompleteList(rule); });
        }
        // Must follow the loop: the images copied here exist only once DescribeMap has filled in
        // the entries.
        auto& picture = File("PictureModeConfigData")["Picture"];
        picture["ColorMap"] = picture["BigPiece"]["MapImage"];
        picture["WhiteMap"] = picture["BigPiece"]["WhiteMapImage"];
        for (auto& map : File("DailyChallengeModeConfigData")["MapConfigs"]) {
            map["CompletedMapImage"] = map["MapImage"];
            map.erase("WhiteMapImage");
            map.erase("GetMaxStickerNumber");
        }
    }

    SpriteFolder CompleteItems(const StickerLibrary& stickers) {
        SpriteFolder icons("items");
        ForEachObject("ItemDatabase", [&](Json& object) {
            if (object.contains("nameCollector")) {
                object.emplace("collectors", Json::array());
                object.emplace("items", Json::array());
            }
            if (object.contains("id")) CompleteItem(object, stickers, icons);
        });
        return icons;
    }

    // Takes two passes, since a sticker needed in one file may be granted in a file that comes
    // later. The first also throws on an unknown item, through ItemsIn. CompleteItems must have
    // run before.
    void CheckItemIds() {
        std::set<int> granted;
        for (const auto& file : files) {
            ForEachObject(file.first, [&](Json& object) {
                for (int id : ItemsIn(object)) granted.insert(id);
            });
        }
        for (const auto& file : files) {
            ForEachObject(file.first, [&](Json& object) {
                for (int id : object.value("NeedStickers", std::vector<int>())) {
                    if (TypeOf(id) != kAlbumSticker)
                        throw std::invalid_argument(fmt::format("item {} is no sticker", id));
                    if (!granted.contains(id))
                        throw std::invalid_argument(fmt::format("nothing grants sticker {}", id));
                }
            });
        }
    }

    void Write(const Path& output) const {
        for (const auto& [name, json] : files) WriteJson(output / "data" / (name + ".json"), json);
    }

private:
    Path Source(const std::string& name) const { return folder / (name + ".json"); }

    Json& File(const std::string& name) {
        // Without this check the map would create an empty entry for the missing name.
        if (!files.contains(name)) throw SourceError(Source(name), "", "is missing");
        return files[name];
    }

    /// Visits every object of a file, blaming it for what `visit` throws.
    template <class Visit>
    void ForEachObject(const std::string& name, const Visit& visit,
                       const Json::json_pointer& at = Json::json_pointer()) {
        // The object is visited before its children, so fields that the visit adds or erases are
        // settled before the loop walks over them. Arrays are walked but not visited themselves.
        auto& json = File(name)[at];
        if (json.is_object()) Blaming(Source(name), at.to_string(), [&] { visit(json); });
        for (const auto& child : json.items()) {
            if (child.value().is_structured()) ForEachObject(name, visit, at / child.key());
        }
    }

    void CompleteList(const ListRule& rule) {
        auto& list = File(rule.file).at(Json::json_pointer(rule.pointer));
        // BigPiece is one entry rather than a list, so the count doesn't apply.
        if (list.is_object() && rule.pointer.ends_with("BigPiece")) return CompleteEntry(list, rule);
        if (!list.is_array() || std::ssize(list) < rule.fewest) {
            throw std::invalid_argument(fmt::format("needs at least {} entries", rule.fewest));
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            Blaming(Source(rule.file), fmt::format("{}/{}", rule.pointer, i), [&] {
                CompleteEntry(list[i], rule);
                // Equal values fail too: days 1, 2, 2 are refused at index 2, while a gap such as
                // 1, 3 passes. Both sides have the field because CompleteEntry has already
                // demanded it.
                if (i > 0 && !rule.ascending.empty() && list[i][rule.ascending] <= list[i - 1][rule.ascending]) {
                    throw std::invalid_argument(rule.ascending + " must be above the one before");
                }
            });
        }
    }

    // Works once per entry: DescribeMap adds fields such as MapName that the defaults don't know,
    // so a second call would refuse the entry.
    void CompleteEntry(Json& entry, const ListRule& rule) const {
        const auto defaults = Json::parse(rule.defaults);
        for (const auto& field : entry.items()) {
            if (!defaults.contains(field.key())) throw std::invalid_argument("unknown field '" + field.key() + "'");
        }
        for (const auto& [field, value] : defaults.items()) {
            // emplace keeps a value that the entry has and otherwise puts in the default, so null
            // means a required field was left out or written as null.
            if (entry.emplace(field, value).first->is_null()) throw std::invalid_argument("needs '" + field + "'");
        }
        if (entry.contains("UnlockType")) CheckUnlock(entry, rule);
        if (entry.contains("GameplayMap")) DescribeMap(entry);
    }

    static void CheckUnlock(const Json& entry, const ListRule& rule) {
        const std::string type = entry["UnlockType"];
        if (!std::ranges::count(rule.unlockTypes, type))
            throw std::invalid_argument("unknown UnlockType '" + type + "'");
        // A missing key is undefined behaviour when read through a const reference, so a rule that
        // allows Ads or Buy must give AdsNumber and UnlockPrice defaults.
        if (type == "Ads" && entry["AdsNumber"] < 1) throw std::invalid_argument("needs an AdsNumber to open");
        if (type == "Buy" && entry["UnlockPrice"].at("a") < 1) throw std::invalid_argument("needs an UnlockPrice");
    }

    // An entry may name a map by its usual id or its hard id; both get the same name, pictures and
    // slot count.
    void DescribeMap(Json& entry) const {
        const std::string id = entry["GameplayMap"];
        const auto map = std::ranges::find_if(
            maps, [&](const MapSource& map) { return map.id == id || (map.hasHardOrder && map.HardId() == id); });
        if (map == maps.end()) throw std::invalid_argument("unknown map '" + id + "'");
        entry.update({{"MapName", map->name},
                      {"MapImage", ColourThumbnail(*map)},
                      {"WhiteMapImage", WhiteThumbnail(*map)},
                      {"GetMaxStickerNumber", map->slots.size()}});
    }

    void CompleteItem(Json& item, const StickerLibrary& stickers, SpriteFolder& icons) {
        const int id = item["id"];
        const std::string type = item.at("type"), art = item.at("sticker"), name = item.at("nameKey");
        if (!kItemTypes.contains(type)) throw std::invalid_argument("unknown type '" + type + "'");
        // emplace fails for an id already taken. Ids start at 1, which leaves 0 free to mean no
        // item.
        if (id <= 0 || !itemTypes.emplace(id, type).second) throw std::invalid_argument("needs an id of its own");

        const auto sticker = stickers.Get(art);
        const auto image = type == kAlbumSticker ? CutOut(sticker, kItemPixels) : sticker.Render(kItemPixels, 2);
        // A screen shows few items, so each is an image of its own.
        auto icon = Icon(std::to_string(id), image);
        icon.storage = Storage::Png;
        item["icon"] = item["sprite"] = icons.Add(std::move(icon));
        item.erase("sticker");
        // This and the price are only defaults; values in the data stay.
        item.emplace("descriptionKey", name);
        item.emplace("sellPrice", Json{{"i", 0}, {"a", 0}});
    }

    const std::string& TypeOf(int id) const {
        if (!itemTypes.contains(id)) throw std::invalid_argument(fmt::format("unknown item {}", id));
        return itemTypes.at(id);
    }

    /// The items that the object itself hands over, all known.
    std::vector<int> ItemsIn(const Json& object) const {
        auto ids = object.value("StampRewards", object.value("ids", std::vector<int>()));
        // Two zeros mean nothing, so {"i": 0, "a": 0} adds no item. With "i": 0 and "a": 5, item 0
        // is looked up and refused, as no item can have that id.
        if (object.contains("i") && (object["i"] != 0 || object.at("a") != 0)) ids.push_back(object["i"]);
        for (int id : ids) TypeOf(id);
        return ids;
    }

    Path folder;
    // Only referred to, so the caller's maps must outlive this object.
    const std::vector<MapSource>& maps;
    std::map<std::string, Json> files;
    // Filled by CompleteItem; before that every item counts as unknown.
    std::map<int, std::string> itemTypes;
};

}  // namespace

void BakeDesignerData(const Path& folder, const std::vector<MapSource>& maps, const StickerLibrary& stickers,
                      const Path& output) {
    DesignerData data(folder, maps);
    data.CompleteLists();
    const auto icons = data.CompleteItems(stickers);
    data.CheckItemIds();
    data.Write(output);
    icons.Write(output);
}

}  // namespace Bake
