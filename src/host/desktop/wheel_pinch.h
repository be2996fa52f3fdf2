#pragma once

#include "engine/app/application.h"

namespace Host {

/// Turns the mouse wheel into two fingers that spread or close around the pointer, over a few frames. They come
/// down in one frame, which the toolkit takes for a pinch, so they press, drop and fling nothing.
class WheelPinch {
public:
    static constexpr int kLeftFinger = 1;
    static constexpr int kRightFinger = 2;

    explicit WheelPinch(Engine::Application& app) : app(app) {}

    /// Away from the player is positive and zooms in.
    void Turn(float notches, Engine::Vec2 windowPoint);
    /// Once before every frame.
    void Advance();
    /// Lifts the fingers and forgets the rest of the turn.
    void Stop();
    /// While its fingers are down, a further turn goes on with the pinch wherever the pointer is.
    bool IsDown() const { return gapPixels != 0; }

private:
    void Lift();
    void Send(Engine::Touch::Phase phase) const;

    Engine::Application& app;
    Engine::Vec2 centre;
    float pendingPixels = 0;
    /// Between the fingers; 0 while they are up.
    float gapPixels = 0;
};

}  // namespace Host
