#include "game/gameplay/board/underlay.h"

#include "engine/core/log.h"

namespace Mosaiq::Gameplay::Scripts {

std::shared_ptr<const Engine::AssetLoad> Underlay::Load() {
    if (!sprite && !loading && !isUnreadable) loading = Engine::Assets::LoadSpritesAsync({spritePath});
    return loading;
}

// Filling the screen twice is most of what a frame costs, so it waits while it is hidden.
void Underlay::Paint(Engine::Painter& painter) {
    if (sprite && cover->fillAmount < 1) Image::Paint(painter);
}

void Underlay::CopyTo(Engine::SceneObject& target) const {
    if (sprite) Image::CopyTo(target);
}

// Late hooks come after everything else that a frame runs before it draws, so no drawing finds the cover going and
// the sprite missing, whatever took the cover away.
void Underlay::OnLateFrame() {
    if (sprite || isUnreadable) return;
    if (loading && loading->IsDone()) {
        isUnreadable = loading->Error().has_value();
        if (!isUnreadable) sprite = loading->Sprites().front();
    } else if (cover->fillAmount < 1) {
        try {
            sprite = Engine::Assets::LoadSprite(spritePath);
        } catch (const std::exception& error) {
            isUnreadable = true;
            Engine::Log::Error("The picture's background can't be shown: {}", error.what());
        }
    }
}

}  // namespace Mosaiq::Gameplay::Scripts
