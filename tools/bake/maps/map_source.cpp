/*
 * Reads each map.json into a MapSource, and cuts a map that lists pieces into six that become maps
 * of their own. Picture 0 is the main picture and the others are sub-pictures; a slot on the board
 * is a pair of picture number and placement number. Sub-pictures are parsed before the main
 * stickers, whose entries refer to them by name. Once ParseMap returns, each sub-picture has an
 * opener and each inner slot a twin on the board, which HardOrder relies on.
 */
#include "bake/maps/map_source.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/core/source_error.h"
#include "bake/pictures/svg.h"

namespace Bake {
namespace {

using Words = std::vector<std::string>;

constexpr int kPieceColumns = 2;
constexpr int kPieceRows = 3;
constexpr float kPieceWidth = 1080;

// The search starts past the main picture, so the result is never 0.
int SubPictureNamed(const MapSource& map, const std::string& name) {
    const auto found = std::ranges::find(map.pictures.begin() + 1, map.pictures.end(), name, &PictureSource::name);
    if (found == map.pictures.end()) throw std::invalid_argument("unknown sub-picture '" + name + "'");
    return found - map.pictures.begin();
}

bool IsOpened(const MapSource& map, int picture) {
    return std::ranges::count(map.pictures[0].placements, picture, &Placement::opens) > 0;
}

bool HasTwin(const MapSource& map, int picture, int placement) {
    return std::ranges::any_of(map.slots,
                               [&](SlotSource slot) { return slot.picture == picture && slot.placement == placement; });
}

Placement ParsePlacement(const Words& words, const MapSource& map) {
    if (words.size() < 4) throw std::invalid_argument("expected 'sticker x y size'");
    Placement placement{words[0], {ParseNumber(words[1]), ParseNumber(words[2])}, ParseNumber(words[3])};
    if (placement.longSide < 10) throw std::invalid_argument("too small to see");
    for (auto option = words.begin() + 4; option != words.end(); ++option) {
        // Without '=' find gives npos, and adding 1 wraps to 0, so the value is the whole word,
        // which flip and air ignore. "turn=15" gives "15".
        const auto value = option->substr(option->find('=') + 1);
        if (*option == "flip") {
            placement.flip = true;
        } else if (*option == "air") {
            placement.inAir = true;
        } else if (option->starts_with("turn=")) {
            placement.turnDegrees = ParseNumber(value);
        } else if (option->starts_with("opens=")) {
            placement.opens = SubPictureNamed(map, value);
        } else {
            throw std::invalid_argument("unknown option '" + *option + "'");
        }
    }
    return placement;
}

void AddSlot(MapSource& map, const Words& words) {
    const auto placement = ParsePlacement(words, map);
    if (placement.opens && IsOpened(map, *placement.opens)) {
        throw std::invalid_argument("another slot already opens that sub-picture");
    }
    // The size before the placement is added is the index it will get, so these two lines can't be
    // swapped.
    map.slots.push_back({0, static_cast<int>(map.pictures[0].placements.size())});
    map.pictures[0].placements.push_back(placement);
}

/// "kitchen: teapot cat" puts the twins of those inner slots on the board.
void AddTwins(MapSource& map, const Words& words) {
    const int picture = SubPictureNamed(map, words[0].substr(0, words[0].size() - 1));
    // Keeps an opener ahead of its twins on the board, and makes sure that each twin has one.
    if (!IsOpened(map, picture)) throw std::invalid_argument("comes before the slot that opens its sub-picture");
    const auto& inner = map.pictures[picture].placements;
    for (auto name = words.begin() + 1; name != words.end(); ++name) {
        const int placement = std::ranges::find(inner, *name, &Placement::sticker) - inner.begin();
        if (placement == std::ssize(inner)) throw std::invalid_argument("the sub-picture has no '" + *name + "'");
        if (HasTwin(map, picture, placement)) throw std::invalid_argument("'" + *name + "' already has a twin");
        map.slots.push_back({picture, placement});
    }
}

template <class Add>
void ForEachEntry(const MapSource& map, const Json& picture, Add add) {
    const auto entries = picture.at("stickers").get<Words>();
    // Also keeps an empty sub-picture without an opener from passing the twin check in ParseMap,
    // which would find nothing to test there.
    if (entries.empty()) throw SourceError(map.file, "stickers", "a picture needs at least one");
    for (const auto& entry : entries) Blaming(map.file, entry, [&] { add(Split(entry)); });
}

MapSource ParseMap(const Path& file, const Json& json) {
    const Path folder = file.parent_path();
    MapSource map{.id = folder.filename(),
                  .name = json.at("name"),
                  .file = file,
                  .scale = json.value("scale", 1.0f),
                  .hasHardOrder = json.value("hard", false),
                  .isChallenge = json.value("challenge", false)};
    if (map.scale < 0.5f || map.scale > 3) throw SourceError(file, "scale", "must be between 0.5 and 3");
    // Without a horizon every foot counts as above it, and DrawShadows then draws no shadow.
    map.pictures.push_back({"", folder / "background.svg", json.value("horizon", INFINITY)});

    const auto subPictures = json.value("subPictures", Json::object());
    for (const auto& [name, sub] : subPictures.items()) {
        PictureSource picture{name, folder / (name + ".svg"), sub.value("horizon", INFINITY)};
        ForEachEntry(map, sub, [&](const Words& words) {
            if (picture.placements.emplace_back(ParsePlacement(words, map)).opens) {
                throw std::invalid_argument("an inner slot can't open a sub-picture");
            }
        });
        map.pictures.push_back(picture);
    }
    // A first word ending in a colon marks an entry of twins; any other entry is a slot of the
    // main picture.
    ForEachEntry(map, json, [&](const Words& words) {
        (!words.empty() && words[0].ends_with(':') ? AddTwins : AddSlot)(map, words);
    });

    // Starts at 1 because AddSlot gives each main placement its slot. As AddTwins insists on an
    // opener, a twin for each inner slot also proves that each sub-picture can be opened.
    for (int picture = 1; picture < std::ssize(map.pictures); ++picture) {
        for (int placement = 0; placement < std::ssize(map.pictures[picture].placements); ++placement) {
            if (HasTwin(map, picture, placement)) continue;
            throw SourceError(file, map.At({picture, placement}).sticker, "has no twin on the board");
        }
    }
    return map;
}

/// The cells of the picture, in rows from the top left, each with the stickers that stand in it.
std::vector<MapSource> CutPieces(const MapSource& map, const Words& names) {
    if (names.size() != kPieceColumns * kPieceRows) throw SourceError(map.file, "pieces", "needs six names");
    if (map.pictures.size() > 1) throw SourceError(map.file, "pieces", "can't hold sub-pictures");
    const auto& whole = map.pictures[0];
    const auto size = Svg(ReadFile(whole.background), whole.background).Size();
    const glm::vec2 cell(1.0f / kPieceColumns, 1.0f / kPieceRows);

    std::vector<MapSource> pieces;
    for (int i = 0; i < std::ssize(names); ++i) {
        // For i = 3 the cell is column 1, row 1, so the crop starts at (1/2, 1/3) and the id ends
        // in 4. The scale brings each piece to a width of 1080: a picture 1440 wide has cells of
        // 720 and gets 1.5.
        MapSource piece{.id = fmt::format("{}-{}", map.id, i + 1),
                        .name = names[i],
                        .file = map.file,
                        .scale = kPieceWidth / (size.x * cell.x),
                        .crop = {cell * glm::vec2(i % kPieceColumns, i / kPieceColumns), cell},
                        .pictures = {{"", whole.background, whole.horizon}}};
        for (const auto& placement : whole.placements) {
            // The foot decides, so a sticker that reaches across a border belongs to the piece it
            // stands in.
            if (!piece.crop.Contains(placement.foot / size)) continue;
            piece.slots.push_back({0, static_cast<int>(piece.slots.size())});
            piece.pictures[0].placements.push_back(placement);
        }
        if (piece.slots.empty()) throw SourceError(map.file, names[i], "no sticker stands in this piece");
        pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

std::vector<MapSource> ReadMaps(const Path& folder) {
    std::vector<MapSource> maps;
    for (const auto& file : FilesIn(folder)) {
        if (file.filename() != "map.json") continue;
        Blaming(file, "", [&] {
            const auto json = ReadJson(file);
            auto map = ParseMap(file, json);
            const auto pieces = json.contains("pieces") ? CutPieces(map, json["pieces"]) : std::vector<MapSource>();
            // The ids must be in before push_back copies the map. WriteThumbnails draws a map that
            // has them at the larger size.
            for (const auto& piece : pieces) map.pieceIds.push_back(piece.id);
            maps.push_back(map);
            maps.insert(maps.end(), pieces.begin(), pieces.end());
        });
    }
    return maps;
}

// Sorts by hashes of names, so the order looks shuffled yet stays the same from bake to bake. A
// twin takes its opener's first key, which keeps the group together; the second key is 0 for the
// opener and a hash for a twin. The map's id goes into the first key, so the same stickers can
// fall in another order on another map.
std::vector<SlotSource> HardOrder(const MapSource& map) {
    auto rank = [&](SlotSource slot) {
        const auto& main = map.pictures[0].placements;
        // The opener is sure to be found, since AddTwins takes no twin without one.
        const auto& leader = slot.picture ? *std::ranges::find(main, slot.picture, &Placement::opens) : map.At(slot);
        return std::pair(Hash(map.id, Hash(leader.sticker)), slot.picture ? Hash(map.At(slot).sticker) : 0);
    };
    auto slots = map.slots;
    std::ranges::sort(slots, {}, rank);
    return slots;
}

}  // namespace Bake
