#pragma once

#include <string>

#include "drive/player.h"
#include "game/data/configs/data_configs.h"
#include "game/gameplay/session/gameplay_manager.h"
#include "game/shell/scenes/level_starts.h"
#include "game/shell/scenes/scene_loader.h"
#include "play/game_test.h"

namespace Testing {

/// The game with the built-in player at hand.
class LevelTest : public GameTest {
protected:
    using GameplayMap = Mosaiq::Gameplay::Scripts::GameplayMap;

    /// Waits for the switch that is under way to end in a level, or at home.
    void AwaitLevel() { WaitForScene(Mosaiq::kGameplayScene); }
    void AwaitHome() { WaitForScene(Mosaiq::kHomeScene); }
    /// Unlocks the level of this map, "farm" or "farm-hard", and starts it without lessons.
    void Open(const std::string& mapId);
    /// Starts today's challenge on the map at this position of the list.
    void OpenChallenge(int mapIndex = 0);
    /// As a player who has had every lesson.
    void StartIn(const std::string& mapId) {
        StartAtHome();
        Open(mapId);
    }

    static std::shared_ptr<Mosaiq::NormalLevelSaveData> Record(const std::string& mapId);
    static GameplayMap& Board() { return *Engine::Ref(Drive::Player::Board()); }
    static Mosaiq::Gameplay::Scripts::GameplaySetting& Setting() { return *Mosaiq::DataConfigs::GameplaySetting(); }
    static Mosaiq::Gameplay::Scripts::WaitingPiece& Piece() { return *Engine::Ref(Board().GetNextPiece().first); }
    static Mosaiq::Gameplay::Scripts::StickerPiece& Slot() { return *Engine::Ref(Board().GetNextPiece().second); }
    /// Where the picture may be seen, between the header and the tray and within the board's margins, in window pixels.
    static Engine::Rect Room();
    /// Whether all of it shows between the header and the tray.
    static bool ShowsInRoom(const Engine::SceneObject& object);
    /// As the header shows it: "3/12".
    static std::string Count();

    /// Drags the next piece here and lets go.
    void Drop(Engine::Vec2 at) { game.Drag(CentreOf(Piece().Owner()), at, 3); }
    /// Puts finger 0 on the picture here and, for this long, draws the picture slowly along `way` and back. Tells how
    /// far, in window pixels, the picture strayed from under the finger once it followed. The finger stays down.
    float HoldPicture(Engine::Vec2 at, Engine::Vec2 way, double seconds);
    /// Two fingers side by side, which spread by this many pixels.
    void Pinch(Engine::Vec2 centre, float spread);
    void DoubleTap(std::string_view what);

    /// How many of the tracked events hold this text in their name or their parameters.
    static long Tracked(std::string_view text);

    Drive::Player player{game};
};

}  // namespace Testing
