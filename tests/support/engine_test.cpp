/*
 * Drives an application through frames of virtual time, so that input takes effect before a call
 * returns. Touch helpers meet in one private method, which remembers where each finger was, sends
 * the event and steps a frame; key presses step too. The platform is put together once from the
 * fakes, and each restart builds on it again.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/app/screen.h"
#include "engine/core/workers.h"

namespace Testing {

using Engine::Vec2;
using Phase = Engine::Touch::Phase;

EngineTest::EngineTest()
    : platform{MOSAIQ_ASSET_DIR, dataFolder.Path(), fake.device, fake.preferences,
               fake.renderer,    fake.codecs,       fake.audio} {
    Restart();
}

// Members end in reverse order of declaration: the application goes first, then the platform and
// the fakes, and the log last, so errors logged while quitting still count.
EngineTest::~EngineTest() = default;

void EngineTest::Restart() {
    // Assignment alone would end the old application only after the new one was built on the same
    // store and folder.
    Quit();
    app = std::make_unique<Engine::Application>(platform, settings);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (waitForWorkers) Engine::Workers::WaitUntilIdle();
        fake.device->Advance(Engine::TimeSpan::FromSeconds(kFrameSeconds));
        app->RunFrame(kFrameSeconds);
    }
    // The loop waits before each frame; this wait covers work that the last frame began.
    if (waitForWorkers) Engine::Workers::WaitUntilIdle();
}

void EngineTest::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds runs 30, and less than half a frame runs none.
    Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void EngineTest::Down(Vec2 at, int finger) {
    Touch(finger, Phase::Began, at);
}

void EngineTest::Move(Vec2 to, int finger) {
    Touch(finger, Phase::Held, to);
}

void EngineTest::Up(int finger) {
    Touch(finger, Phase::Ended, fingers[finger]);
}

void EngineTest::Tap(Vec2 at) {
    Down(at);
    Up();
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Down(from);
    // Counts from 1 because `Down` already sent `from`. With 10 frames the moves are at 0.1, 0.2
    // and so on to 1, and the drag takes 12 frames in all.
    for (int i = 1; i <= frames; ++i) Move(Engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Up();
}

void EngineTest::Press(Engine::Key key) {
    app->SendKey(key);
    Step();
}

Vec2 EngineTest::CentreOf(const Engine::RectTransform& target) {
    return Engine::Screen::FromWorld(target.ToWorld(target.LocalRect().Centre()));
}

void EngineTest::Touch(int finger, Phase phase, Vec2 at) {
    fingers[finger] = at;
    app->SendTouch(finger, phase, Engine::Screen::ToWindow(at));
    Step();
}

}  // namespace Testing
