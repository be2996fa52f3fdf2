#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/watched_renderer.h"
#include "drive/driver.h"
#include "support/temp_folder.h"

namespace Bench {

constexpr Engine::Vec2i kWindowSize = Launcher::Options::kDefaultWindowSize;

/// One that needs no display, so that the figures are those of the game and not of a desktop.
std::shared_ptr<Host::GlWindow> OpenWindow();

/// The whole game with its real renderer, store and mixer, on a data folder of its own.
class Rig {
    Testing::TempFolder dataFolder;

public:
    std::shared_ptr<Host::GlWindow> window;
    std::shared_ptr<WatchedRenderer> renderer;
    Drive::Driver game;

    explicit Rig(std::shared_ptr<Host::GlWindow> window = OpenWindow());

    /// As a player who has had every lesson and today's reward, and has unlocked everything. `prepare` may then change
    /// the saves before the first scene reads them.
    void StartAtHome(const std::function<void()>& prepare = {});
    /// The levels are given by their place in the normal list.
    static int LargestLevel();
    static std::string MapOf(int level);
    static void AskForLevel(int level);
    // Each returns when its scene has come to rest and has been drawn.
    void OpenLevel(int level);
    void GoHome();
    void AwaitScene(int sceneIndex);

    /// Calls `take` after each frame that `play` runs, with its cost.
    void Watch(const Engine::Action& play, const std::function<void(const Cost&)>& take);
    /// Leaves the game to the window's own loop until it has come to rest and another thread has run `meanwhile`.
    void Idle(const Engine::Action& meanwhile);
    void StepUntil(const std::function<bool()>& condition);
};

}  // namespace Bench
