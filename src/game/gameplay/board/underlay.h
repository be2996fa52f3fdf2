#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/ui/image.h"

namespace Mosaiq::Gameplay::Scripts {

/// The coloured background of a picture, under its pale cover. It shows only where the cover has gone, and it may be
/// built without its sprite, which it then holds only from when it is about to show: `Load` reads it on a worker, and
/// should the cover begin to go before that is done, the sprite is read at once.
class Underlay : public Engine::Image {
public:
    using Image::Image;

    Engine::Ref<Engine::Image> cover;
    std::string spritePath;

    /// Starts reading the sprite on a worker unless it is at hand or on its way. Done, or null, once it can be shown,
    /// and also once it is known that it can't: that has been logged, and nothing then shows under the cover.
    std::shared_ptr<const Engine::AssetLoad> Load();

    void Paint(Engine::Painter& painter) override;
    void CopyTo(Engine::SceneObject& target) const override;

protected:
    void OnLateFrame() override;

private:
    std::shared_ptr<Engine::SpriteLoad> loading;
    bool isUnreadable = false;
};

}  // namespace Mosaiq::Gameplay::Scripts
