#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_load.h"
#include "engine/assets/sprite.h"
#include "engine/core/json.h"

namespace Engine {

/// Keeps its sprites loaded for as long as it lives.
class SpriteLoad : public AssetLoad {
public:
    /// In the order in which they were asked for; empty until the load has succeeded.
    const std::vector<Sprite>& Sprites() const { return sprites; }

protected:
    std::vector<Sprite> sprites;
};

class JsonLoad : public AssetLoad {
public:
    /// Null until the load has succeeded.
    const Json* Document() const { return document.get(); }

protected:
    std::shared_ptr<const Json> document;
};

/// Paths start in the asset folder and have no file ending. A load that does not wait throws an error that names the
/// file. Main thread only. See also data_asset.h and template_assets.h.
namespace Assets {

/// Where a file lies; this path has its ending.
std::filesystem::path File(const std::string& path);

/// "maps/yard/cow" is the entry "cow" of maps/yard/sprites.json. Only the image that holds it is read, and only once.
Sprite LoadSprite(const std::string& path);
/// Decodes the images side by side on workers. Once it is done, `LoadSprite` finds these sprites at hand.
std::shared_ptr<SpriteLoad> LoadSpritesAsync(std::vector<std::string> paths);
/// The same for every entry of the folder's sprites.json but those in `except`.
std::shared_ptr<SpriteLoad> LoadFolderAsync(const std::string& folder, const std::vector<std::string>& except = {});
/// In the next frame, when what was destroyed in this one is gone, frees the sprites and textures that nothing holds.
std::shared_ptr<Operation> UnloadUnused();
/// Frees these sprites, and their textures, at once where nothing holds them.
void UnloadUnused(const std::vector<std::string>& paths);

bool HasJson(const std::string& path);
/// Reads PATH.json anew.
Json LoadJson(const std::string& path);
std::shared_ptr<JsonLoad> LoadJsonAsync(const std::string& path);

}  // namespace Assets
}  // namespace Engine
