#pragma once

#include "game/gameplay/board/gameplay_map.h"

namespace Mosaiq::Gameplay::Scripts {

/// The board of the daily challenge: the tray shows a silhouette, and the player taps that sticker on the picture.
class GameplayChallageMode : public GameplayMap {
public:
    void Setup(const GameplaySetting& setting, GameplayUI& ui, SubPictureHolder& holder, ModePlay modePlay) override;
    void GetClickObject(Engine::Transform& tapped) override;
    /// Nothing blinks: the sticker keeps its colours.
    void OnClickFindPiece() override;

private:
    void TouchByShape(StickerPiece& slot) const;
    bool IsOnAnotherSticker(const StickerPiece& slot, Engine::Vec2 worldPoint) const;
    void DealSilhouette();
};

}  // namespace Mosaiq::Gameplay::Scripts
