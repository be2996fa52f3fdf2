#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"

namespace Engine::Internal {

/// The sprite sheets that have been read, and the sprites and textures that have been made from them.
class SpriteCache {
public:
    /// Reads the sprite's image unless it is at hand.
    Sprite Get(const std::string& path);
    std::vector<std::string> PathsIn(const std::string& folder);
    /// The path of the image file that holds a sprite.
    const std::string& ImageOf(const std::string& path) { return EntryOf(path).image; }

    std::shared_ptr<const Texture> FindTexture(const std::string& image) const;
    /// Keeps the earlier texture when two loads of one image have crossed.
    std::shared_ptr<const Texture> AddTexture(const std::string& image, Bitmap bitmap);
    void DropUnused();
    /// Only these sprites and their textures.
    void DropUnused(const std::vector<std::string>& paths);

private:
    struct Entry {
        std::string image;
        /// From the image's top left corner.
        Rect pixels;
        Vec2 size;
        Edges border;
    };
    /// By sprite path.
    using Sheet = std::map<std::string, Entry>;

    const Sheet& SheetOf(const std::string& folder);
    const Entry& EntryOf(const std::string& path);

    std::map<std::string, Sheet> sheets;
    std::map<std::string, std::shared_ptr<const Texture>> textures;
    std::map<std::string, Sprite> sprites;
};

}  // namespace Engine::Internal
