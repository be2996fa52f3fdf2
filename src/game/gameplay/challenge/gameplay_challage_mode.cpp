/*
 * Runs the board in reverse: the stickers start on the picture, and a tap on one whose id waits in
 * the tray peels it off. When the peel is over, the next silhouette is dealt. A tap on any other
 * slot goes to PlayWrongPiece, and taps are ignored once the hearts are gone or enough stickers
 * are found.
 */
#include "game/gameplay/challenge/gameplay_challage_mode.h"

#include <algorithm>

#include "game/shell/sound/mq_sound_manager.h"
#include "game/shell/sound/mq_vibration.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

using Engine::Vec2;

bool IsOnSticker(const StickerPiece& slot, Vec2 localPoint) {
    const Engine::Rect rect = slot.RectTransform().LocalRect();
    // The point is rescaled to 0..1 across the rectangle: with a corner at (-100, -50) and a size
    // of 200 by 100, (50, 0) becomes (0.75, 0.5).
    return rect.Contains(localPoint) && slot.pictureSprite->IsOpaqueAt((localPoint - rect.min) / rect.size);
}

}  // namespace

void GameplayChallageMode::Setup(const GameplaySetting& setting, GameplayUI& ui, SubPictureHolder& holder,
                                 ModePlay modePlay) {
    GameplayMap::Setup(setting, ui, holder, modePlay);
    for (int id = 0; id < TotalPiece(); ++id) {
        pieceData[id]->Setup(id, *this, ModePlay::Challenge, false);
        TouchByShape(*pieceData[id]);
    }
    for (int place = 0; place < setting.totalWaitingPieceSpawn; ++place) DealSilhouette();
}

// Hearts are at stake, so a tap means the sticker that is seen under the finger. Only the one that is sought also takes
// the near misses within its rectangle.
void GameplayChallageMode::TouchByShape(StickerPiece& slot) const {
    slot.itemImg->hitTest = [&slot](Vec2 point) { return IsOnSticker(slot, point); };
    slot.myHitbox->Owner().Get<Engine::Image>()->hitTest = [this, &slot](Vec2 point) {
        // The hitbox lies above the neighbours, so it must let a tap through where another sticker
        // is seen, or that tap would wrongly count for the sought one.
        return slot.myHitbox->overrideSorting && !IsOnAnotherSticker(slot, slot.myHitbox->Transform().ToWorld(point));
    };
}

bool GameplayChallageMode::IsOnAnotherSticker(const StickerPiece& slot, Vec2 worldPoint) const {
    return std::ranges::any_of(pieceData, [&](const auto& other) {
        // Peeled stickers have their image disabled by TakeOut and no longer block the spot.
        return other != &slot && other->itemImg->IsEnabled() &&
               IsOnSticker(*other, other->Transform().ToLocal(worldPoint));
    });
}

void GameplayChallageMode::DealSilhouette() {
    CreateNextPiece();
    ShufflePiece();
    ArrowNavigateToNextPiece();
}

void GameplayChallageMode::GetClickObject(Engine::Transform& tapped) {
    auto* slot = tapped.Owner().Get<StickerPiece>();
    const bool isDecided = _ui->HeartsLeft() == 0 || TotalStickerCompleted() >= PiecesToComplete();
    if (!slot || isDecided) return;

    const auto sought = std::ranges::find(WaitingPieces(), slot->Id(), [](const auto& piece) { return piece->Id(); });
    if (sought == WaitingPieces().end() || (*sought)->IsCompleted()) return PlayWrongPiece(nullptr);

    const auto afterPeel = [this, piece = *sought] {
        GameplayEventManager::Get().OnClickCorrectPiece.Raise(piece->Transform());
        DealSilhouette();
    };
    // Counted before the peel starts, so that taps made while the last sticker folds already find
    // the round decided.
    SetTotalStickerCompleted(TotalStickerCompleted() + 1);
    findingCircle->Stop(slot->Id());
    slot->TakeOut({this, afterPeel});
    (*sought)->OnFound();
    ArrowNavigateToNextPiece();
    MQSoundManager::Instance()->PlayCorrectSticker();
    MQVibration::PlayCorrectSticker();
}

void GameplayChallageMode::OnClickFindPiece() {
    if (const StickerPiece* slot = GetNextPiece().second) Encircle(*slot);
}

}  // namespace Mosaiq::Gameplay::Scripts
