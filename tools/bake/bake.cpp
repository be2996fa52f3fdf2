/*
 * Turns the source folders into a list of jobs and lets `RunJobs` bring the output up to date. A
 * job names its inputs and folders and carries the function that does the work. Maps and stickers
 * are read before that, because the list has one job for each map and several jobs share them.
 */
#include "bake/bake.h"

#include <vector>

#include "bake/data/designer_data.h"
#include "bake/maps/map_baker.h"
#include "bake/pictures/ui_sprites.h"
#include "bake/sounds/score.h"

namespace Bake {
namespace {

constexpr auto kFont = "node_modules/@fontsource/fredoka/files/fredoka-latin-600-normal.woff";

}  // namespace

Report BakeAll(const Path& sources, const Path& output, std::uint64_t toolVersion) {
    const StickerLibrary stickers(sources);
    const auto maps = ReadMaps(sources / "maps");
    const Path props = sources / "props";
    // The lock file stands for the installed packages, which are too large to read on every build.
    const Path packages = sources / "package-lock.json";
    const Path ownStickers = sources / "stickers";

    std::vector<Job> jobs;
    std::vector<Path> dataInputs{sources / "data", packages, ownStickers};
    for (const auto& map : maps) {
        // `map` refers to an element of `maps`, not to a copy in the loop, so this capture still
        // holds when `RunJobs` calls it after the loop has ended.
        jobs.push_back({map.id, {map.file.parent_path(), props, packages, ownStickers}, MapFolders(map), [&] {
                            BakeMap(map, props, stickers, output);
                        }});
        // The designer data is baked from the maps too, so a change to one map's file has to bring
        // it up to date as well.
        dataInputs.push_back(map.file);
    }
    jobs.push_back(
        {"data", dataInputs, {"data", "items"}, [&] { BakeDesignerData(sources / "data", maps, stickers, output); }});
    jobs.push_back({"ui", {sources / "ui", packages, ownStickers}, {"ui"}, [&] {
                        BakeUiSprites(sources / "ui", stickers, output);
                    }});
    jobs.push_back({"sounds", {sources / "sounds"}, {"sounds"}, [&] { BakeSounds(sources / "sounds", output); }});
    jobs.push_back(
        {"fonts", {packages}, {"fonts"}, [&] { WriteFile(output / "fonts/text.woff", ReadFile(sources / kFont)); }});
    // The jobs hold references to locals of this function, so they have to run before it returns.
    return RunJobs(jobs, output, toolVersion);
}

}  // namespace Bake
