#pragma once

#include <cstdint>
#include <map>

#include "engine/app/application.h"
#include "host/desktop/wheel_pinch.h"

union SDL_Event;

namespace Host {

/// Tells the application what happens to its window, as a phone would: the mouse is a finger, the wheel a pinch
/// (over a list it scrolls), Escape the back key and minimising a pause.
class DesktopInput {
public:
    explicit DesktopInput(Engine::Application& app) : app(app), pinch(app) {}

    /// The mouse is reported in points, and the application counts pixels.
    void SetWindowSize(Engine::Vec2i points, Engine::Vec2i pixels);
    void Handle(const SDL_Event& event);
    void BeforeFrame();

    bool IsMinimised() const { return minimised; }
    bool WasAskedToClose() const { return askedToClose; }

private:
    void HandleWindow(int change);
    void HandleKey(int key, bool isRepeat);
    void HandleMouse(Engine::Touch::Phase phase, Engine::Vec2 point);
    void HandleWheel(float notches);
    void HandleFinger(std::int64_t systemId, Engine::Touch::Phase phase, Engine::Vec2 fraction);
    void SetMinimised(bool value);
    /// The application cancels its touches itself when it loses focus or pauses.
    void ForgetFingers();

    Engine::Application& app;
    WheelPinch pinch;
    Engine::Vec2i windowPixels;
    Engine::Vec2 pixelsPerPoint{1, 1};
    Engine::Vec2 pointer;
    bool mouseDown = false;
    /// Our id for each real finger that is down.
    std::map<std::int64_t, int> fingers;
    int lastFinger = WheelPinch::kRightFinger;
    int framesToRedraw = 0;
    bool minimised = false;
    bool askedToClose = false;
};

}  // namespace Host
