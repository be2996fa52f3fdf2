// What becomes of a piece that is let go.
#include "game/gameplay/board/gameplay_map.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "game/shell/sound/mq_vibration.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

/// The zoom at which the setting states the drop distance.
constexpr float kReferenceZoom = 3;
/// In world units. A sub-picture is never zoomed.
constexpr float kSubPictureReach = 0.5F;

}  // namespace

void GameplayMap::GetEndDragItem(Engine::Transform& released) {
    if (auto* piece = released.Owner().Get<WaitingPiece>()) OnCompareDistance(*piece);
}

StickerPiece* GameplayMap::PlaceUnder(const WaitingPiece& piece) const {
    const auto within = [&piece](float reach, StickerPiece* place) {
        return glm::distance(piece.Transform().Position(), place->Transform().Position()) < reach ? place : nullptr;
    };
    StickerPiece& slot = *pieceData[piece.Id()];
    if (slot.IsSubSticker()) {
        if (!slot.IsPictureActive(piece.IdPicture())) return nullptr;
        return within(kSubPictureReach, slot.Picture()->OrderPiece(piece.Id()));
    }
    if (subPictureHolder->IsActive()) return nullptr;
    return within(_setting->distanceVerified * (currentScale / kReferenceZoom), &slot);
}

void GameplayMap::OnCompareDistance(WaitingPiece& piece) {
    StickerPiece* place = PlaceUnder(piece);
    if (!place) {
        PlayWrongPiece(subPictureHolder->IsActive() ? &subPictureHolder->Transform() : map.Get());
        return piece.OnWrong();
    }

    StickerPiece* slot = pieceData[piece.Id()];
    const auto afterFold = [this, place, slot] {
        GameplayEventManager::Get().OnDistanceVerified.Raise(place->Transform(), slot->Id());
        OnDistanceVerified(*slot);
    };
    slot->SetMatch();
    piece.Transform().SetParent(&place->Transform());
    piece.OnVerified({this, afterFold});
    MQSoundManager::Instance()->PlayCorrectSticker();
    MQVibration::PlayCorrectSticker();
}

void GameplayMap::PlayWrongPiece(Engine::Transform* spawnArea) const {
    if (spawnArea) wrongSignalItem->Transform().SetParent(spawnArea);
    wrongSignalItem->PlayAnim();
    GameplayEventManager::Get().OnWrongPiece.Raise(Transform());
}

void GameplayMap::OnDistanceVerified(StickerPiece& slot) {
    SetTotalStickerCompleted(totalStickerCompleted + 1);
    findingCircle->Stop(slot.Id());
    slot.SetCompleted();
    slot.StopAnimFinding();
    slot.Dancing();
    if (slot.HasSubPiece()) CreateSubPicture(slot.Id());
    if (slot.IsSubSticker()) OnCheckSubSticker(slot);
    CreateNextPiece();
    // Only now is there a piece for a running compass to turn to.
    ArrowNavigateToNextPiece();
}

void GameplayMap::FinishFolds() const {
    for (const auto& piece : std::vector(waitingPieces)) {
        if (const auto* fold = piece->Owner().GetInChildren<StickerFoldAnimation>()) fold->Finish();
    }
    // A find in the challenge is peeled off its slot, and may be the one that wins it.
    for (const auto& slot : pieceData) {
        if (const auto* fold = slot->Owner().GetInChildren<StickerFoldAnimation>()) fold->Finish();
    }
}

}  // namespace Mosaiq::Gameplay::Scripts
