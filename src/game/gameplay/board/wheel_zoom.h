#pragma once

#include "engine/ui/events/pointer.h"
#include "game/gameplay/board/gameplay_map.h"

namespace Mosaiq::Gameplay::Scripts {

/// Zooms the board by the same factor for every notch of the mouse wheel, about the pointer, over a few frames, so that
/// a notch takes the player as far when close to the picture as when far from it. A touchpad's fraction of a notch
/// zooms by that fraction of the factor.
class WheelZoom : public Engine::Component, public Engine::ScrollHandler {
public:
    static constexpr float kZoomPerNotch = 1.13F;

    Engine::Ref<GameplayMap> board;

    void OnScroll(const Engine::PointerEvent& event, float notches) override;

protected:
    void OnFrame() override;

private:
    float pendingNotches = 0;
    /// In the world, where the pointer was at the last notch.
    Engine::Vec2 focus;
};

}  // namespace Mosaiq::Gameplay::Scripts
