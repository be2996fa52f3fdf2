#pragma once

#include <optional>
#include <stdexcept>

#include "drive/driver.h"
#include "game/gameplay/board/gameplay_map.h"

namespace Drive {

/// The built-in player has no move to make, or the game did not take the one it made.
class PlayerIsStuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the level that is on the screen. It reads the board to know where things are, and acts by touches alone.
class Player {
public:
    explicit Player(Driver& game) : game(game) {}

    /// Places, or in a challenge finds, the next pieces, and returns when the last of them is counted.
    /// Throws when it can't get on, and when the picture is complete before then.
    void Place(int count = 1);
    /// All that are left.
    void Finish();
    /// Gets past whatever stands in the way, opens or closes a sub-picture and pans, until the next move can be made.
    /// Returns the window point at which to drop the piece, or in a challenge to tap.
    Engine::Vec2 Prepare();

    /// That of the running level, or null.
    static Mosaiq::Gameplay::Scripts::GameplayMap* Board();

private:
    using StickerPiece = Mosaiq::Gameplay::Scripts::StickerPiece;

    /// Does one thing towards `Prepare`.
    std::optional<Engine::Vec2> Approach();
    /// Pans once when the point can't be used yet.
    std::optional<Engine::Vec2> InView(const StickerPiece& slot, std::optional<Engine::Vec2> point);
    void PlaceOne();

    Driver& game;
};

}  // namespace Drive
