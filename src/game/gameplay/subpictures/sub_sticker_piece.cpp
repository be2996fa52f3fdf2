/*
 * Tracks which slots of a sub-picture are filled and raises its coloured image from the bottom
 * once asked to. Setup empties the image; IsCompletedAllSticker decides whether OnStart shows it
 * full at once, while CheckPictureCompleted plays the reveal.
 */
#include "game/gameplay/subpictures/sub_sticker_piece.h"

#include "engine/ui/ui_tweens.h"
#include "game/data/gameplay_input_transporter.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

constexpr float kRevealSeconds = 2;
constexpr float kHoldSeconds = 1;

}  // namespace

void SubStickerPiece::Setup(int pictureId, GameplayMap& map) {
    id = pictureId;
    for (const auto& slot : stickerPieces) slot->Setup(map);
    bgImg->fillFrom = Engine::Image::FillFrom::Bottom;
    bgImg->fillAmount = 0;
}

void SubStickerPiece::OnStart() {
    if (isCompleteAll) bgImg->fillAmount = 1;
}

std::vector<int> SubStickerPiece::SubStickerIndexs() const {
    std::vector<int> ids;
    for (const auto& slot : stickerPieces) ids.push_back(slot->Id());
    return ids;
}

StickerPiece* SubStickerPiece::OrderPiece(int slotId) const {
    const auto found = std::ranges::find(stickerPieces, slotId, [](const auto& slot) { return slot->Id(); });
    return found == stickerPieces.end() ? nullptr : found->Get();
}

void SubStickerPiece::HideTextIndex() const {
    for (const auto& slot : stickerPieces) slot->HideNumber();
}

bool SubStickerPiece::IsCompletedAllSticker() {
    const auto& input = GameplayInputTransporter::Current();
    const auto level = input.CurLevel();
    isCompleteAll = true;
    for (const auto& slot : stickerPieces) {
        // A preview counts each slot as filled. Otherwise a slot stays open when there is no
        // current level or its record lacks the id.
        if (!input.PreviewGameplayMap.empty() || (level && level->IsSticked(slot->Id()))) {
            slot->SetCompleted();
        } else {
            // The loop goes on after an open slot, so that later ones in the record are still
            // completed.
            isCompleteAll = false;
        }
    }
    return isCompleteAll;
}

void SubStickerPiece::CheckPictureCompleted(Engine::Delegate<> onCompleted) {
    // _tweenFill holds first the fill and then the pause after it, so one Kill stops whichever
    // stage an earlier call had reached.
    _tweenFill.Kill();
    bgImg->fillAmount = 0;
    _tweenFill = Engine::FillTo(*bgImg, 1, kRevealSeconds).Ease(Engine::Ease::Linear).OnComplete(this, [=, this] {
        // The callback comes 3 seconds after the call: 2 of filling and 1 of rest.
        _tweenFill = Engine::DelayedCall(this, kHoldSeconds, onCompleted);
    });
}

}  // namespace Mosaiq::Gameplay::Scripts
