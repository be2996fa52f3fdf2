/*
 * Scroll events only add up notches, which OnFrame spends as zoom factors that multiply to
 * kZoomPerNotch for each whole notch.
 */
#include "game/gameplay/board/wheel_zoom.h"

#include <cmath>

namespace Mosaiq::Gameplay::Scripts {
namespace {

/// Of what is left of the turn.
constexpr float kSharePerFrame = 0.3F;
constexpr float kRestNotches = 0.002F;

}  // namespace

void WheelZoom::OnScroll(const Engine::PointerEvent& event, float notches) {
    pendingNotches += notches;
    focus = event.worldPosition;
}

void WheelZoom::OnFrame() {
    if (pendingNotches == 0) return;
    // One notch gives 0.3, then 0.21 of the 0.7 left; the last crumb goes whole, so that the
    // remainder reaches exactly zero.
    const float step = std::abs(pendingNotches) < kRestNotches ? pendingNotches : pendingNotches * kSharePerFrame;
    pendingNotches -= step;
    board->ZoomAbout(board->CurrentScale() * std::pow(kZoomPerNotch, step), focus);
}

}  // namespace Mosaiq::Gameplay::Scripts
