#pragma once

#include <vector>

#include "game/gameplay/board/sticker_piece.h"

namespace Mosaiq::Gameplay::Scripts {

/// A picture inside a sticker. Each of its slots stands for one of the board's.
class SubStickerPiece : public Engine::Component {
public:
    std::vector<Engine::Ref<StickerPiece>> stickerPieces;
    /// The coloured picture, which rises over the pale one when every slot is filled.
    Engine::Ref<Engine::Image> bgImg;

    void Setup(int pictureId, GameplayMap& map);

    int Id() const { return id; }
    bool IsActive() const { return IsActiveAndEnabled(); }
    std::vector<int> SubStickerIndexs() const;
    /// Its slot with this id, or null.
    StickerPiece* OrderPiece(int slotId) const;
    void HideTextIndex() const;
    /// Also completes the slots that the level's record holds.
    bool IsCompletedAllSticker();
    /// Reveals the colours, and lets the player look at them for a moment.
    void CheckPictureCompleted(Engine::Delegate<> onCompleted);

protected:
    void OnStart() override;

private:
    int id = 0;
    bool isCompleteAll = false;
    Engine::Tween _tweenFill;
};

}  // namespace Mosaiq::Gameplay::Scripts
