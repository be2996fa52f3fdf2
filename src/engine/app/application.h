#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"

namespace Engine {

/// The game, as the engine sees it.
struct GameDefinition {
    /// The application starts in the first.
    std::vector<SceneBuilder> scenes;
    std::vector<Action> beforeFirstScene;
    std::vector<Action> afterFirstScene;
};

/// The engine as a host drives it. There is one at a time, and all process-wide state ends with it.
class Application {
public:
    struct Settings {
        Vec2i windowSize{540, 960};
        std::uint64_t seed = 0;
        std::string version = MOSAIQ_VERSION;
    };

    /// Outside services are plugged in between this and `Start`.
    Application(Platform platform, Settings settings);
    /// Quits: the quit hooks run, the scenes end, background work finishes and the preferences are committed.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void Start(GameDefinition game);
    /// One frame, this long after the last.
    void RunFrame(double realSeconds);

    /// Whether the game has asked to end, and why when it could not go on.
    bool WantsToQuit() const;
    std::optional<std::string> Failure() const;

    // What the host reports. Positions are window pixels from the top left; a move is `Phase::Held`.
    void SendTouch(int id, Touch::Phase phase, Vec2 windowPoint);
    void SendKey(Key key);
    void SendText(std::string text);
    /// Scrolls what would scroll at this point, at once, and tells whether there was such a thing; the host may
    /// then do something else with the wheel.
    bool SendWheel(float notches, Vec2 windowPoint);
    void Resize(Vec2i windowSize, Edges unsafeEdges = {});
    /// The window has lost its picture, so the next frame is drawn even when nothing changed.
    void Redraw();
    void SetPaused(bool value);
    void SetFocused(bool value);

private:
    /// Clears the registry even when the constructor throws.
    struct Registry {
        Registry();
        ~Registry();
    } registry;
    bool paused = false;
    bool focused = true;
};

}  // namespace Engine
