#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/gameplay_input_transporter.h"
#include "game/shell/hud/hud_layers.h"
#include "game/shell/scenes/scene_loader.h"
#include "play/game_test.h"

namespace Testing {

/// Starts at home on a fresh account.
class HomeTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override { StartAtHome(); }

    /// Waits until the home scene has settled, and closes the daily reward if that comes up.
    void ArriveHome();
    /// Abandons whatever is being played.
    void GoHome();
    /// Waits for the gameplay scene, and tells what it was asked to play.
    const Mosaiq::GameplayInputTransporter& ArriveInLevel();

    /// The visible texts on the object and below it.
    static Texts TextsOn(const Engine::SceneObject& object);
    /// The cell of the level that has this name.
    static Engine::SceneObject& CardOf(std::string_view name);
    static std::string HeaderMedals() { return TextsOn(Find("Medals")).at(0); }
    static bool IsAnyPopupOpen() { return Mosaiq::PopupHUD::Instance()->GetActiveFrameCount() > 0; }
    /// Two taps, as fast as a finger can.
    void DoubleTap(const Engine::SceneObject& object);

    static void SetMedals(std::int64_t amount);
    static void Grant(int sticker) { Give(sticker, 1); }
    /// The parameters of the analytics events of this name, as JSON, the oldest first.
    static Texts Events(std::string_view name);
};

}  // namespace Testing
