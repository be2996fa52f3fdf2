/*
 * Turns SDL events into the touches, keys, wheel turns, pauses and focus changes that the
 * application understands. Handle sorts the events, and positions become window pixels by the
 * sizes that SetWindowSize stored last. BeforeFrame moves the wheel's pinch on and spends the
 * redraws that a resize or an uncovered window asked for. A mouse press or a new finger ends the
 * pinch, and the wheel is ignored while either is down.
 */
#include "host/desktop/desktop_input.h"

#include <utility>

#include <SDL.h>

namespace Host {
namespace {

using Phase = Engine::Touch::Phase;

// The pinch owns ids 1 and 2 and real fingers count up from 3, so 0 is free for the mouse.
constexpr int kMouseFinger = 0;
/// A graphics driver may resize its buffers only as it swaps them, which spoils the first frames at a new size.
constexpr int kFramesToSettle = 3;

}  // namespace

void DesktopInput::SetWindowSize(Engine::Vec2i points, Engine::Vec2i pixels) {
    if (points.x <= 0 || points.y <= 0) return;
    // Renewed even when the pixels stay the same, as the points may differ. With 800 points across
    // 1600 pixels, a mouse at 100 lands on pixel 200.
    pixelsPerPoint = Engine::Vec2(pixels) / Engine::Vec2(points);
    if (std::exchange(windowPixels, pixels) == pixels) return;
    app.Resize(pixels);
    framesToRedraw = kFramesToSettle;
}

void DesktopInput::BeforeFrame() {
    pinch.Advance();
    if (framesToRedraw == 0) return;
    --framesToRedraw;
    app.Redraw();
}

void DesktopInput::Handle(const SDL_Event& event) {
    const auto finger = [&](Phase phase) {
        // A laptop's touchpad reports its fingers too, but they are not on the window.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
        HandleFinger(event.tfinger.fingerId, phase, {event.tfinger.x, event.tfinger.y});
    };
    const auto button = [&](Phase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) HandleMouse(phase, {event.button.x, event.button.y});
    };
    switch (event.type) {
        case SDL_QUIT: askedToClose = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym.sym, event.key.repeat != 0); break;
        case SDL_TEXTINPUT: app.SendText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN: button(Phase::Began); break;
        case SDL_MOUSEMOTION: HandleMouse(Phase::Held, {event.motion.x, event.motion.y}); break;
        case SDL_MOUSEBUTTONUP: button(Phase::Ended); break;
        case SDL_MOUSEWHEEL: HandleWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: finger(Phase::Began); break;
        case SDL_FINGERMOTION: finger(Phase::Held); break;
        case SDL_FINGERUP: finger(Phase::Ended); break;
        default: break;
    }
}

void DesktopInput::HandleWindow(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_EXPOSED: framesToRedraw = kFramesToSettle; break;
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetMinimised(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: app.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ForgetFingers();
            app.SetFocused(false);
            break;
        default: break;
    }
}

void DesktopInput::HandleKey(int key, bool isRepeat) {
    // Ahead of the repeat check, so a held Backspace goes on being sent, while Back and Enter go
    // out once a press.
    if (key == SDLK_BACKSPACE) app.SendKey(Engine::Key::Backspace);
    if (isRepeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) app.SendKey(Engine::Key::Back);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) app.SendKey(Engine::Key::Enter);
}

void DesktopInput::HandleMouse(Phase phase, Engine::Vec2 point) {
    // Kept even with no button down, since the wheel acts at this point.
    pointer = point * pixelsPerPoint;
    if (phase == Phase::Began) {
        pinch.Stop();
    } else if (!mouseDown) {
        // Hovering, or a release whose press was forgotten on losing focus or minimising, sends
        // nothing.
        return;
    }
    mouseDown = phase != Phase::Ended;
    app.SendTouch(kMouseFinger, phase, pointer);
}

void DesktopInput::HandleWheel(float notches) {
    if (mouseDown || !fingers.empty()) return;
    // A list under the pointer scrolls as in any desktop program; anything else is zoomed as a phone's is.
    if (!pinch.IsDown() && app.SendWheel(notches, pointer)) return;
    pinch.Turn(notches, pointer);
}

void DesktopInput::HandleFinger(std::int64_t systemId, Phase phase, Engine::Vec2 fraction) {
    // A finger already known keeps its id; the counter still moves on, which leaves a gap but
    // gives no id twice.
    if (phase == Phase::Began && fingers.try_emplace(systemId, ++lastFinger).second) pinch.Stop();
    const auto finger = fingers.find(systemId);
    if (finger == fingers.end()) return;
    app.SendTouch(finger->second, phase, fraction * Engine::Vec2(windowPixels));
    if (phase == Phase::Ended) fingers.erase(finger);
}

void DesktopInput::SetMinimised(bool value) {
    // Showing, restoring and maximising may follow each other, and only the first after minimising
    // resumes the application.
    if (std::exchange(minimised, value) == value) return;
    ForgetFingers();
    app.SetPaused(minimised);
}

void DesktopInput::ForgetFingers() {
    pinch.Stop();
    mouseDown = false;
    fingers.clear();
}

}  // namespace Host
