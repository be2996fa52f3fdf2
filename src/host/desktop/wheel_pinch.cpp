/*
 * Plays a wheel turn as two touches whose gap grows or shrinks. Turn only adds to a store of
 * pixels; Advance, frame by frame, puts the fingers down, moves them by a share of that store and
 * lifts them once it is nearly spent.
 */
#include "host/desktop/wheel_pinch.h"

#include <cmath>

namespace Host {
namespace {

using Phase = Engine::Touch::Phase;

constexpr float kPixelsPerNotch = 12;
constexpr float kStartingGapPixels = 400;
/// Of what is left of the turn.
constexpr float kSharePerFrame = 0.3F;
constexpr float kRestPixels = 0.25F;

}  // namespace

void WheelPinch::Turn(float notches, Engine::Vec2 windowPoint) {
    if (gapPixels == 0) centre = windowPoint;
    pendingPixels = std::clamp(pendingPixels + notches * kPixelsPerNotch, -kStartingGapPixels, kStartingGapPixels);
}

void WheelPinch::Advance() {
    const float step = pendingPixels * kSharePerFrame;
    if (std::abs(pendingPixels) < kRestPixels) {
        Stop();
    } else if (gapPixels == 0) {
        gapPixels = kStartingGapPixels;
        Send(Phase::Began);
    } else if (gapPixels + step <= 0) {
        // Fingers that crossed would zoom the other way; they take a new grip.
        Lift();
    } else {
        // One notch is 12 pixels: the fingers land 400 apart, then move 3.6 to 403.6, leaving 8.4.
        gapPixels += step;
        pendingPixels -= step;
        Send(Phase::Held);
    }
}

void WheelPinch::Stop() {
    pendingPixels = 0;
    Lift();
}

void WheelPinch::Lift() {
    if (gapPixels == 0) return;
    // Sent before the gap is cleared, as Send places both fingers by it.
    Send(Phase::Ended);
    gapPixels = 0;
}

void WheelPinch::Send(Phase phase) const {
    const Engine::Vec2 reach{gapPixels / 2, 0};
    app.SendTouch(kLeftFinger, phase, centre - reach);
    app.SendTouch(kRightFinger, phase, centre + reach);
}

}  // namespace Host
