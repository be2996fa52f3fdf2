#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/inspect.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Testing {

/// The real game on a fresh data folder, on 5 March 2026 at 14:07:09. A test sets what it needs on `game`, calls
/// `game.Start()`, and plays as a person would. It fails when an error was logged that it did not take; a step that
/// cannot be done ends it, with the texts that were on the screen.
///
/// Objects are asked for by name ("Play"), by the end of their path ("Header/Back") or by a label's whole text.
class PlayTest : public testing::Test {
protected:
    static constexpr double kPatienceSeconds = 20;

    PlayTest();

    /// The visible matches, back to front.
    static std::vector<Engine::SceneObject*> FindAll(std::string_view what);
    static bool Sees(std::string_view what) { return !FindAll(what).empty(); }
    /// The frontmost visible match.
    static Engine::SceneObject& Find(std::string_view what);
    /// Those of the visible labels, back to front.
    static std::vector<std::string> VisibleTexts();
    static Engine::Vec2 CentreOf(const Engine::SceneObject& object) { return Drive::WindowRect(object).Centre(); }
    /// Whether a finger on its centre would reach it, or the control that it is part of.
    static bool CanTouch(const Engine::SceneObject& object);

    /// Touches its centre, and fails when something else is in the way.
    void Tap(const Engine::SceneObject& object);
    /// Waits until a match has come to rest where a finger can reach it, and taps the frontmost such.
    void Tap(std::string_view what);

    /// Runs frames until the condition holds.
    void WaitUntil(const std::function<bool()>& condition, std::string_view meaning = "the condition",
                   double seconds = kPatienceSeconds);
    Engine::SceneObject& WaitFor(std::string_view what, double seconds = kPatienceSeconds);
    void WaitUntilGone(std::string_view what, double seconds = kPatienceSeconds);

    /// Quits, lets this much time pass, and starts again on the same data folder.
    void Restart(Engine::TimeSpan away = {});
    /// Saves the screen as NAME.png in the folder that MOSAIQ_SHOTS names, for a person to look at; else nothing.
    void Shot(const std::string& name);

    LogCapture log;
    TempFolder dataFolder;
    Drive::Driver game;

private:
    static std::string DescribeObstacle(const Engine::SceneObject& object);
    [[noreturn]] static void GiveUp(const std::string& reason);
};

}  // namespace Testing
