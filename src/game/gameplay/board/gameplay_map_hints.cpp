// Where the glass and the compass point.
#include "game/gameplay/board/gameplay_map.h"

namespace Mosaiq::Gameplay::Scripts {

// If slot 3 opens sub-picture 7, a piece of picture 7 leads to slot 3, since its own place can't
// be seen on the main picture.
StickerPiece* GameplayMap::TargetOf(const WaitingPiece& piece) const {
    if (!piece.IsSubPiece()) return pieceData[piece.Id()];
    const auto opener = subPictureIndex.find(piece.IdPicture());
    return opener == subPictureIndex.end() ? nullptr : pieceData[opener->second].Get();
}

StickerPiece* GameplayMap::FirstTarget() const {
    for (const auto& piece : waitingPieces) {
        // An unfinished piece whose sub-picture doesn't exist yet has no target and is passed
        // over, so a later piece may supply it.
        if (StickerPiece* target = piece->IsCompleted() ? nullptr : TargetOf(*piece)) return target;
    }
    return nullptr;
}

void GameplayMap::Encircle(const StickerPiece& slot) {
    const Engine::Vec2 size = slot.RectTransform().Size();
    findingCircle->Setup(slot.Id(), slot.Transform(), size.x, size.y);
    findingCircle->Play();
    // Scrolls last, when the circle that has to show with the slot is already set up.
    ScrollTo(slot);
}

void GameplayMap::AimArrowAt(const StickerPiece& slot) const {
    arrow->Setup(_setting->navigatorTime, slot.Transform());
    // Nothing was scrolled; the event is raised so that its listeners run once for the new target.
    GetScrollDrag({});
}

void GameplayMap::OnClickFindPiece() {
    if (StickerPiece* target = FirstTarget()) {
        Encircle(*target);
        target->PlayAnimFinding();
    }
}

void GameplayMap::OnClickNavigateToNextPiece() {
    if (const StickerPiece* target = FirstTarget()) {
        BringIntoView(*target);
        AimArrowAt(*target);
        arrow->Play();
    }
}

void GameplayMap::ArrowNavigateToNextPiece() {
    // It leaves with the last piece, as the tray does, rather than point at nothing through the colour sweep.
    if (totalStickerCompleted >= PiecesToComplete()) {
        arrow->Stop();
    } else if (const StickerPiece* slot = GetNextPiece().second) {
        // The view follows only while the compass is running. Otherwise the arrow is aimed but the
        // picture stays where the player left it.
        if (arrow->IsPlaying()) BringIntoView(*slot);
        AimArrowAt(*slot);
    }
}

}  // namespace Mosaiq::Gameplay::Scripts
