// Which piece comes into the tray next.
#include "engine/core/random.h"
#include "game/gameplay/board/gameplay_map.h"

namespace Mosaiq::Gameplay::Scripts {

// Runs for each tray place at the start and again after each accepted drop. Outside the challenge
// a dealt slot lies behind `curPieceId`, so the loop doesn't count it a second time after its
// drop. With five slots of which 0 and 1 are stuck, the first call raises the count to 2, deals
// slot 2 and leaves `curPieceId` at 3.
void GameplayMap::CreateNextPiece() {
    while (curPieceId < TotalPiece() && pieceData[curPieceId]->IsCompleted()) {
        SetTotalStickerCompleted(totalStickerCompleted + 1);
        if (pieceData[curPieceId]->HasSubPiece()) CreateSubPicture(curPieceId);
        ++curPieceId;
    }

    if (totalStickerCompleted >= PiecesToComplete()) {
        // The exchange raises the event only once, though `Setup` may come here several times when
        // the picture is already finished.
        if (!std::exchange(hasAnnouncedCompletion, true)) GameplayEventManager::Get().OnPictureCompleted.Raise();
    } else if (mode == ModePlay::Challenge) {
        // Deals the drawn slot without moving on: `ShufflePiece` records it and draws the next.
        if (std::ssize(spawnedIds) < TotalPiece()) CreateChallengePiece();
    } else if (curPieceId < TotalPiece()) {
        OnCreatePiece();
        ++curPieceId;
        PreloadNextPiece();
    }
    UpdateSubPictureHints();
}

WaitingPiece& GameplayMap::AddTrayPiece() {
    // The reference is to the piece itself and not to the vector's element, so it outlasts later
    // growth of the list.
    return *waitingPieces.emplace_back(waitingPiecePb.Instantiate<WaitingPiece>(&_ui->WaitingPieceArea()));
}

void GameplayMap::OnCreatePiece() {
    const StickerPiece& slot = *pieceData[curPieceId];
    WaitingPiece& piece = AddTrayPiece();
    if (slot.IsSubSticker()) {
        CreateSubPiece(piece);
    } else {
        piece.Setup(curPieceId, slot.Sprite(), map, slot.WaitingIndexObj(), mode, false);
    }
    piece.AssignSize(slot.itemImg->RectTransform().Size(), slot.pictureSprite, slot.emptySprite);
    piece.Assign(isHardMode);
    piece.Spawn();
}

void GameplayMap::CreateChallengePiece() {
    const StickerPiece& slot = *pieceData[curPieceId];
    slot.myHitbox->overrideSorting = true;
    WaitingPiece& piece = AddTrayPiece();
    piece.Setup(curPieceId, slot.Sprite(), nullptr, slot.WaitingIndexObj(), ModePlay::Challenge, false);
    piece.Spawn();
}

void GameplayMap::ShufflePiece() {
    spawnedIds.push_back(curPieceId);
    // Once every slot has been dealt, none is left to draw.
    if (std::ssize(spawnedIds) >= TotalPiece()) return;
    while (std::ranges::count(spawnedIds, curPieceId) > 0) curPieceId = Engine::Random::Int(0, TotalPiece());
    PreloadNextPiece();
}

void GameplayMap::PreloadNextPiece() {
    // After the last slot is dealt, `curPieceId` equals `TotalPiece()` and there is nothing to
    // load.
    if (curPieceId < TotalPiece()) {
        nextTraySprite = Engine::Assets::LoadSpritesAsync({pieceData[curPieceId]->whiteBorderSpritePath});
    }
}

std::pair<WaitingPiece*, StickerPiece*> GameplayMap::GetNextPiece() const {
    for (const auto& piece : waitingPieces) {
        if (!piece->IsCompleted()) return {piece, pieceData[piece->Id()]};
    }
    return {};
}

}  // namespace Mosaiq::Gameplay::Scripts
