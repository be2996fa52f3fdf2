#pragma once

#include <memory>
#include <string>

#include "engine/assets/template_assets.h"
#include "game/gameplay/board/gameplay_map.h"

namespace Mosaiq {

/// Puts one kind of board on the root of a map.
using BoardKind = Gameplay::Scripts::GameplayMap& (*)(Engine::SceneObject& root);

template <class Board>
Gameplay::Scripts::GameplayMap& AddBoard(Engine::SceneObject& root) {
    return root.Add<Board>();
}

/// When the picture's coloured background is read: with the rest of the map, or once it is about to show, which in
/// a level that is played with its cover whole is at the sweep (see `Underlay`).
enum class BackgroundLoad { WithMap, WhenShown };

/// Loads a map's sprites in the background, then builds it so that it fills `parent`; its root carries the board.
/// A map that is missing or damaged ends without a result, and with an error in the log.
std::shared_ptr<Engine::Instantiation> InstantiateMap(const std::string& mapId, Engine::Transform& parent,
                                                      BoardKind kind = AddBoard<Gameplay::Scripts::GameplayMap>,
                                                      BackgroundLoad background = BackgroundLoad::WithMap);

}  // namespace Mosaiq
