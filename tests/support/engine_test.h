#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "engine/app/application.h"
#include "support/fake_platform.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Testing {

/// A running application without a game, on a fake platform and a virtual clock of 60 frames a second.
/// The test fails when an error was logged that it did not take.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Quits, and starts a new application on the same preferences and data folder.
    void Restart();
    void Quit() { app.reset(); }

    /// Background work finishes between frames, unless `waitForWorkers` is off.
    void Step(int frames = 1);
    void Wait(double seconds);

    // One finger event, then one frame. Positions are screen pixels from the bottom left.
    void Down(Engine::Vec2 at, int finger = 0);
    void Move(Engine::Vec2 to, int finger = 0);
    void Up(int finger = 0);
    void Tap(Engine::Vec2 at);
    void Tap(const Engine::RectTransform& target) { Tap(CentreOf(target)); }
    /// Down, an even move over these frames, and up.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);
    void Press(Engine::Key key);
    static Engine::Vec2 CentreOf(const Engine::RectTransform& target);

    LogCapture log;
    TempFolder dataFolder;
    FakePlatform fake;
    /// What `Restart` starts the application with; a test may put real parts in.
    Engine::Platform platform;
    Engine::Application::Settings settings;
    std::unique_ptr<Engine::Application> app;
    bool waitForWorkers = true;

private:
    void Touch(int finger, Engine::Touch::Phase phase, Engine::Vec2 at);

    std::map<int, Engine::Vec2> fingers;
};

}  // namespace Testing
