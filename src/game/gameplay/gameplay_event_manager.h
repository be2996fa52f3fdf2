#pragma once

#include "engine/core/global.h"
#include "engine/core/signal.h"
#include "engine/scene/transform.h"

namespace Mosaiq::Gameplay::Scripts {

enum class UIButtonName { Setting, FindItem, NavigatorItem, Shop, Home, Reward, Save };

/// How the board, the controller, the HUD and the side features talk to each other.
struct GameplayEventManager {
    static GameplayEventManager& Get() { return Engine::Global<GameplayEventManager>(); }

    Engine::Signal<> OnPictureCompleted;
    /// Whether the player took the refill.
    Engine::Signal<bool> OnConfirmRefillLife;
    /// A piece was let go above the tray.
    Engine::Signal<Engine::Transform&> OnEndDrag;
    /// An accepted piece has folded down on this place, which has this id. The board has not counted it yet.
    Engine::Signal<Engine::Transform&, int> OnDistanceVerified;
    /// With the board.
    Engine::Signal<Engine::Transform&> OnWrongPiece;
    /// With the tray piece that was found in the challenge.
    Engine::Signal<Engine::Transform&> OnClickCorrectPiece;
    Engine::Signal<Engine::Vec2> OnScrollChanged;
    /// With the picture.
    Engine::Signal<Engine::RectTransform&> OnEndZoomScroll;
    /// With the slot that was tapped.
    Engine::Signal<Engine::Transform&> OnClickObject;
    Engine::Signal<UIButtonName> OnClickButton;
    /// An item's id and its amount.
    Engine::Signal<int, int> OnClickBalloon;
};

}  // namespace Mosaiq::Gameplay::Scripts
