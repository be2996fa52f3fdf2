// The pictures inside stickers, and the pieces that go into them.
#include "game/gameplay/board/gameplay_map.h"
#include "game/gameplay/session/gameplay_manager.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

// The shortest wait before closing a sub-picture may start another coffee break.
constexpr float kAdsCooldownSeconds = 30;

}  // namespace

// Runs when the opening slot is accepted, or when `CreateNextPiece` passes one that was already
// stuck.
void GameplayMap::CreateSubPicture(int slotId) {
    StickerPiece& opener = *pieceData[slotId];
    const int id = opener.subStickerPb.Id();
    SubStickerPiece& picture = subPictureHolder->CreatePicture(id, opener.subStickerPb);
    picture.Setup(id, *this);
    if (isHardMode) picture.HideTextIndex();
    opener.AssignSubPicture(id);
    subPictures.emplace_back(picture);
    subPictureIndex[id] = slotId;
    // Pieces may have been dealt before their picture existed. They are linked now, after the
    // picture has joined `subPictures`, which `LinkSubPiece` searches.
    for (const auto& piece : waitingPieces) {
        if (piece->IsSubPiece()) LinkSubPiece(*piece);
    }
    picture.IsCompletedAllSticker();
}

void GameplayMap::CreateSubPiece(WaitingPiece& piece) const {
    const StickerPiece& slot = *pieceData[curPieceId];
    piece.Setup(curPieceId, slot.Sprite(), nullptr, slot.WaitingIndexObj(), mode, true);
    LinkSubPiece(piece);
}

// Does nothing while no existing picture has a place for the piece; `CreateSubPicture` tries again
// later.
void GameplayMap::LinkSubPiece(WaitingPiece& piece) const {
    const auto picture = std::ranges::find_if(subPictures, [&](const auto& it) { return it->OrderPiece(piece.Id()); });
    if (picture == subPictures.end()) return;
    piece.Assign((*picture)->Id());
    // Both ends are needed: the piece's picture id leads the hints to the opener, and the slot's
    // picture gives `PlaceUnder` the place to measure against.
    pieceData[piece.Id()]->AssignPicture(**picture);
}

void GameplayMap::UpdateSubPictureHints() const {
    for (const auto& [pictureId, openerId] : subPictureIndex) {
        const auto waitsForIt = [id = pictureId](const auto& it) {
            return !it->IsCompleted() && it->IdPicture() == id;
        };
        // Also passes false, so an opener stops beckoning once its last waiting piece is finished.
        pieceData[openerId]->Beckon(std::ranges::any_of(waitingPieces, waitsForIt));
    }
}

void GameplayMap::OnCheckSubSticker(const StickerPiece& slot) const {
    // The slot must have been linked to its picture, which `PlaceUnder` relies on before it
    // accepts a drop.
    SubStickerPiece& picture = *slot.Picture();
    if (picture.IsCompletedAllSticker()) subPictureHolder->PlayAnimComplete(picture.Id());
    picture.OrderPiece(slot.Id())->Dancing();
}

void GameplayMap::GetSubPictureHoldeHide() {
    _ui->MoveWaitingAreaToDefault();
    // The cooldown starts from this callback and not from the call, so `hasAdsPopup` stays true
    // until the callback runs.
    const auto coolDown = [this] { StartRoutine(CooldownTimeAdsPopup()); };
    if (hasAdsPopup) GameplayManager::Instance()->PlayCoffeTime({this, coolDown});
}

Engine::Routine GameplayMap::CooldownTimeAdsPopup() {
    hasAdsPopup = false;
    co_await Engine::Seconds(kAdsCooldownSeconds);
    hasAdsPopup = true;
}

}  // namespace Mosaiq::Gameplay::Scripts
