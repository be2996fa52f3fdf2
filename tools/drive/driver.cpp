/*
 * Turns scripted input into events for the game and runs it frame by frame on the device's clocks.
 * The input methods hand over their event and end in `Step`, which moves the clocks and, unless
 * paused, calls `RunFrame`. That runs the application, waits for background work, calls the hooks
 * and quits the game when it asks to. A step can therefore end the game, which leaves `app` and
 * `desktop` null and `fingers` empty.
 */
#include "drive/driver.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/workers.h"
#include "host/media/sdl_codecs.h"
#include "host/media/silent_audio.h"
#include "host/memory.h"

namespace Drive {
namespace {

using Engine::Vec2;
using Phase = Engine::Touch::Phase;

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
/// Half a second without a new picture, after which the window dozes.
constexpr int kDozeFrames = Driver::kFramesPerSecond / 2;

}  // namespace

void Driver::Start() {
    if (app) throw std::logic_error("The game is already running");
    // Only the first start applies the option, so a network switched on later through `Device`
    // stays on across `Restart`.
    if (starts == 0 && options.offline) device->online = false;
    // Each start draws other numbers, as on a real device.
    Launcher::Machine machine{.device = device,
                              .renderer = renderer,
                              .openAudio = [] { return std::make_shared<Host::SilentAudio>(); },
                              .windowSize = options.windowSize.value_or(Launcher::Options::kDefaultWindowSize),
                              .seed = seed + starts++};
    // Runs after the fields are filled and before the launch, so it can replace any of them.
    if (equip) equip(machine);
    app = Launcher::Launch(options, machine, defineGame);
    desktop = std::make_unique<Host::DesktopInput>(*app);
    Engine::Workers::WaitUntilIdle();
    Step();
}

void Driver::Quit() {
    // Made from `*app`, so it goes before the application does.
    desktop.reset();
    app.reset();
    fingers.clear();
    paused = false;
    secondsSinceFrame = 0;
}

void Driver::Restart() {
    Quit();
    Start();
}

void Driver::Step(int frames) {
    // Called for its check alone: without a running game even zero frames throw. The loop tests
    // `app` again because `RunFrame` may quit.
    Game();
    for (int frame = 0; frame < frames && app; ++frame) {
        device->Advance(Engine::TimeSpan::FromSeconds(kFrameSeconds));
        // Adds up while paused too, so the first frame after a pause is handed the whole gap: 120
        // paused steps and one more make 121/60, about 2.02 seconds.
        secondsSinceFrame += kFrameSeconds;
        if (!paused) RunFrame();
    }
}

void Driver::Wait(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds is 30 frames, 0.01 is one, and 0.008 is none.
    Step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Driver::Down(int finger, Vec2 at) {
    if (fingers.contains(finger)) throw std::invalid_argument(fmt::format("Finger {} is already down", finger));
    Touch(finger, Phase::Began, at);
}

void Driver::Move(int finger, Vec2 to) {
    // Throws unless the finger is down; the old position itself is not needed.
    PositionOf(finger);
    Touch(finger, Phase::Held, to);
}

void Driver::Up(int finger) {
    Touch(finger, Phase::Ended, PositionOf(finger));
}

void Driver::Press(Engine::Key key) {
    Game().SendKey(key);
    Step();
}

void Driver::Type(std::string text) {
    Game().SendText(std::move(text));
    Step();
}

void Driver::SetPaused(bool value) {
    paused = value;
    Game().SetFocused(!paused);
    Game().SetPaused(paused);
    // A paused `Step` runs no frame and so waits for nothing; work begun by the two calls above is
    // waited for here.
    Engine::Workers::WaitUntilIdle();
    Step();
}

void Driver::Resize(Engine::Vec2i windowSize, Engine::Edges unsafeEdges) {
    Game().Resize(windowSize, unsafeEdges);
    Step();
}

void Driver::Tap(Vec2 at) {
    const int finger = FreeFinger();
    Down(finger, at);
    Up(finger);
}

void Driver::Wheel(float notches, Vec2 at) {
    Game();
    if (paused) throw std::logic_error("A paused game takes no touches");
    // The wheel event carries no position, so the motion must go first. Fractions of a pixel are
    // cut off.
    desktop->Handle(
        {.motion = {.type = SDL_MOUSEMOTION, .x = static_cast<Sint32>(at.x), .y = static_cast<Sint32>(at.y)}});
    desktop->Handle({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}});
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    const int finger = FreeFinger();
    Down(finger, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // From x 100 to 200 in 10 frames the finger moves to 110, 120 and so on up to 200, which
        // takes 12 frames with down and up. With no frames it is lifted where it went down.
        Move(finger, Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Up(finger);
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
    Engine::Files::Write(std::filesystem::absolute(file), Host::SdlCodecs().EncodePng(Screenshot()));
}

Engine::Application& Driver::Game() const {
    if (!app) throw std::logic_error("The game is not running");
    return *app;
}

void Driver::RunFrame() {
    desktop->BeforeFrame();
    const std::int64_t pictures = renderer->PicturesShown();
    // Takes the gathered time only when it is called, so if `aroundFrame` leaves it out, that time
    // goes to the next frame.
    const auto frame = [this] { app->RunFrame(std::exchange(secondsSinceFrame, 0)); };
    aroundFrame ? aroundFrame(frame) : frame();
    Engine::Workers::WaitUntilIdle();
    // As the window gives back what the heap keeps once it dozes, so that a long run holds what a player's would.
    framesStill = renderer->PicturesShown() > pictures ? 0 : framesStill + 1;
    // Equality makes this happen once in each still spell, at its 30th frame; a new picture sets
    // the count back to 0.
    if (framesStill == kDozeFrames) Host::ReturnFreedMemory();
    if (afterFrame) afterFrame();
    if (!app->WantsToQuit()) return;
    // Copied before `Quit` destroys the application that holds it, and thrown only once everything
    // is cleared, so `Start` can follow.
    const auto failure = app->Failure();
    Quit();
    if (failure) throw std::runtime_error(*failure);
}

void Driver::Touch(int finger, Phase phase, Vec2 at) {
    if (paused) throw std::logic_error("A paused game takes no touches");
    Game().SendTouch(finger, phase, at);
    // `fingers` is updated before `Step`, which may quit and clear it; an entry written afterwards
    // would outlive the game.
    if (phase == Phase::Ended) {
        fingers.erase(finger);
    } else {
        fingers[finger] = at;
    }
    Step();
}

Vec2 Driver::PositionOf(int finger) const {
    const auto found = fingers.find(finger);
    if (found == fingers.end()) throw std::invalid_argument(fmt::format("Finger {} is not down", finger));
    return found->second;
}

int Driver::FreeFinger() const {
    // The lowest free number: with 0 and 2 down it is 1.
    int finger = 0;
    while (fingers.contains(finger)) ++finger;
    return finger;
}

}  // namespace Drive
