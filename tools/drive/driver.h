#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/launch.h"
#include "app/options.h"
#include "drive/lazy_renderer.h"
#include "drive/virtual_device.h"
#include "engine/app/application.h"
#include "game/startup/game.h"
#include "host/desktop/desktop_input.h"

namespace Drive {

/// The whole game without a window, on a virtual clock of 60 frames a second that also moves the wall clock.
/// Background work finishes between frames. Positions are window pixels from the top left. Whatever cannot be done
/// throws, as does a game that fails.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    // Read by `Start`.
    Launcher::Options options;
    std::uint64_t seed = 0;
    /// Called when the outside services are in place, so a test may wrap it to prepare or replace them.
    std::function<Engine::GameDefinition()> defineGame = Mosaiq::DefineGame;
    /// Optional: may give the game a real screen or sound. What is shown is then no longer the driver's to tell.
    std::function<void(Launcher::Machine&)> equip;
    /// Optional: is handed each frame to run, without the background work that follows it.
    std::function<void(const Engine::Action& frame)> aroundFrame;
    /// Optional: called after each frame, when what that frame wrote has been saved.
    Engine::Action afterFrame;

    /// The wall clock starts at this time, local unless its kind says otherwise.
    explicit Driver(Engine::DateTime now) { device->SetNow(now); }

    /// Runs the first frame too. After `Quit` it starts the game again on the same data folder.
    void Start();
    /// As the window's close button does.
    void Quit();
    void Restart();
    /// False before the start, and once the game has quit, also by its own wish.
    bool IsRunning() const { return app != nullptr; }
    bool IsPaused() const { return paused; }

    /// While the game is paused only the clocks move.
    void Step(int frames = 1);
    void Wait(double seconds);

    // One event, then one frame.
    void Down(int finger, Engine::Vec2 at);
    void Move(int finger, Engine::Vec2 to);
    void Up(int finger);
    void Press(Engine::Key key);
    void Type(std::string text);
    /// As on a phone, the game also loses and regains the focus.
    void SetPaused(bool value);
    void Resize(Engine::Vec2i windowSize, Engine::Edges unsafeEdges = {});

    void Tap(Engine::Vec2 at);
    /// Turns the mouse wheel with the pointer here, then runs one frame. As in the window, it scrolls a list or zooms
    /// the picture.
    void Wheel(float notches, Engine::Vec2 at);
    /// Down, an even move over these frames, and up.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);

    Engine::Application& Game() const;
    /// Its clock can jump and its network can go, whether or not the game is running.
    VirtualDevice& Device() { return *device; }
    /// The last frame, before it is turned into pixels.
    const Engine::DrawList& ShownList() const { return renderer->ShownList(); }
    Engine::Bitmap Screenshot() { return renderer->Screenshot(); }
    void SaveScreenshot(const std::filesystem::path& file);

private:
    void RunFrame();
    void Touch(int finger, Engine::Touch::Phase phase, Engine::Vec2 at);
    Engine::Vec2 PositionOf(int finger) const;
    int FreeFinger() const;

    std::shared_ptr<VirtualDevice> device = std::make_shared<VirtualDevice>();
    std::shared_ptr<LazyRenderer> renderer = std::make_shared<LazyRenderer>();
    std::unique_ptr<Engine::Application> app;
    /// For the wheel, which the window's input hands to what is under the pointer, or else makes a pinch of.
    std::unique_ptr<Host::DesktopInput> desktop;
    std::map<int, Engine::Vec2> fingers;
    int starts = 0;
    int framesStill = 0;
    bool paused = false;
    double secondsSinceFrame = 0;
};

}  // namespace Drive
