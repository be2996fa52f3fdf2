/*
 * Carries a slot from empty through matched to completed, and decides in each state whether a tap
 * on it is passed on as OnClickObject. Either Setup has to run first, since Join gives the slot
 * its id, its map and the scale that its animations return to. The map is then asked to bring the
 * slot into view while a hand taps at it. The folding and bouncing effects are instantiated as
 * children of the slot, so they live no longer than it does.
 */
#include "game/gameplay/board/sticker_piece.h"

#include "engine/assets/assets.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/gameplay/board/gameplay_map.h"
#include "game/gameplay/drag_mode.h"
#include "game/gameplay/feedback/correct_sticker_anim.h"
#include "game/gameplay/fold/sticker_fold_animation.h"
#include "game/gameplay/gameplay_event_manager.h"
#include "game/gameplay/gameplay_theme.h"
#include "game/gameplay/subpictures/sub_sticker_piece.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

/// The white slot warms to the progress gold, so that it stands out as the glass's sparkles do.
constexpr Engine::Color kFindingColor = Theme::kProgress;
constexpr float kBlinkSeconds = 0.5F;
constexpr float kPunchSeconds = 0.5F;
/// About as often as the hand of the drag lesson sets off again.
constexpr float kRemindSeconds = 3;

}  // namespace

void StickerPiece::Join(int id, GameplayMap& map) {
    _id = id;
    myMap = map;
    startScale = Transform().LocalScale();
    if (subPieceHint) subPieceHint->SetActive(false);
    if (spineObj) spineObj->SetActive(false);
    // Ids count from 0 and the printed numbers from 1, so slot 11 reads 12.
    circleIndexTxt->text = myNumberTxt->text = std::to_string(id + 1);
    WaitingIndexObj().SetActive(false);
}

void StickerPiece::Setup(int id, GameplayMap& map, ModePlay mode, bool isTicked) {
    Join(id, map);
    _canClick = mode == ModePlay::Challenge;
    if (!IsDragMode(mode) || map.IsHardMode()) HideNumber();
    if (mode == ModePlay::Preview || (IsDragMode(mode) && isTicked)) SetCompleted();
    // The challenge starts with the stickers on the picture, for the player to tap them off. They
    // are not marked completed, because OnPointerClick would then swallow those taps.
    if (mode == ModePlay::Challenge) {
        itemImg->sprite = pictureSprite;
        if (_animator) _animator->SetEnabled(false);
    }
}

void StickerPiece::Setup(GameplayMap& map) {
    Join(customId, map);
}

void StickerPiece::HideNumber() const {
    myNumberTxt->SetObjectActive(false);
}

Engine::Sprite StickerPiece::Sprite() const {
    return pictureSprite ? Engine::Assets::LoadSprite(whiteBorderSpritePath) : itemImg->sprite;
}

void StickerPiece::SetMatch() {
    _isMatched = true;
    HideNumber();
}

void StickerPiece::SetCompleted() {
    _isMatched = isCompleted = true;
    itemImg->sprite = pictureSprite;
    // Walks a copy of the child list, so that nothing a deactivation sets off can change the list
    // under the loop.
    for (const Engine::Transform* child : std::vector(Transform().Children())) child->Owner().SetActive(false);
    // Has to follow the loop, which would switch the animated sticker off again where it is a
    // child of the slot.
    if (spineObj) {
        spineObj->SetActive(true);
        itemImg->SetEnabled(false);
    }
}

void StickerPiece::Dancing() {
    const bool dances = _animator && !animDacingName.empty();
    // Setup switches the animator off for the challenge, so it is enabled here before it plays.
    // One without a dance is kept off while the bounce runs.
    if (_animator) _animator->SetEnabled(dances);
    if (dances) return _animator->Play(animDacingName);
    if (!myMap->correctStickerAnim) return Engine::Log::Error("Null");

    auto& effect = myMap->correctStickerAnim.Instantiate<CorrectStickerAnim>(&Transform());
    effect.Init();
    effect.Play(Transform(), Engine::Delegate<>{&effect, [&effect] { effect.Owner().Destroy(); }});
}

// The image goes at once because the fold draws the same sprite in its place, and
// IsOnAnotherSticker then stops counting this slot. The slot itself is deactivated only when the
// fold ends, since the fold is its child and would vanish with it.
void StickerPiece::TakeOut(Engine::Delegate<> onCompleted) {
    itemImg->SetEnabled(false);
    auto& fold = stickerFoldPb.Instantiate<StickerFoldAnimation>(&Transform());
    fold.Init();
    fold.SetBack(emptySprite);
    fold.Fold(itemImg->sprite, false, FoldDirection::TopLeft, {this, [this, onCompleted] {
                                                                   SetObjectActive(false);
                                                                   onCompleted();
                                                               }});
    fold.Setup(itemImg->RectTransform().Size());
}

void StickerPiece::PlayAnimFinding() {
    StopAnimFinding();
    _tweenColor = Engine::ColorTo(*itemImg, kFindingColor, kBlinkSeconds).Loops(Engine::Tween::kForever);
}

void StickerPiece::StopAnimFinding() const {
    _tweenColor.Kill();
    // The blink may be cut off halfway to gold, so the tint is put back by hand.
    itemImg->color = Engine::kWhite;
}

void StickerPiece::AssignSubPicture(int id) {
    idStickerPicture = id;
    if (subPieceHint) subPieceHint->SetActive(true);
    Beckon(false);
}

void StickerPiece::Beckon(bool wanted) {
    if (!subPieceHint) return;
    subPieceHint->Get<Engine::Animator>()->Play(wanted ? kHintBeckons : kHintRests);
    if (wanted) {
        KeepInView(*hintReach);
    } else {
        StopKeepingInView();
    }
}

void StickerPiece::KeepInView(const Engine::RectTransform& hand) {
    // Asking again for the same hand leaves the running routine alone; restarting it would move
    // the view at every call instead of every three seconds.
    if (tappingHand == &hand && keepingInView.IsRunning()) return;
    tappingHand = hand;
    keepingInView.Stop();
    keepingInView = StartRoutine(StayInView());
}

void StickerPiece::StopKeepingInView() {
    tappingHand = nullptr;
    keepingInView.Stop();
}

Engine::Routine StickerPiece::StayInView() {
    // The player may look elsewhere in between, but not lose the slot for long.
    while (myMap) {
        // This only leaves a request, which the map serves once no touch, zoom or scrolling is
        // moving the view, so the reminder doesn't pull the board from under a finger.
        myMap->BringIntoView(*this);
        co_await Engine::RealSeconds(kRemindSeconds);
    }
}

SubStickerPiece* StickerPiece::Picture() const {
    return myPicture;
}

void StickerPiece::AssignPicture(SubStickerPiece& picture) {
    myPicture = picture;
}

bool StickerPiece::IsPictureActive(int id) const {
    const bool active = myPicture && myPicture->IsActive() && myPicture->Id() == id;
    Engine::Log::Info("Sub-picture of slot {} is {}", _id, active ? "open" : "closed");
    return active;
}

void StickerPiece::Hide() const {
    itemImg->SetEnabled(false);
    Transform().Children().front()->Owner().SetActive(false);
    SetObjectActive(false);
}

void StickerPiece::PlayAnimScale() {
    _tweenScale.Kill();
    // A punch that is cut short leaves the scale off its rest value, and without this reset
    // repeated calls would build on that.
    Transform().SetLocalScale(startScale);
    _tweenScale = Engine::PunchScale(Transform(), {0.5F, 0.5F}, kPunchSeconds, {.vibrato = 1});
}

void StickerPiece::OnPointerClick(const Engine::PointerEvent& /*event*/) {
    const bool drag = myMap && IsDragMode(myMap->CurrentMode());
    if (!drag && !_canClick && !_isMatched) return;
    // A slot with a sub-picture stays tappable after completion. Any other goes quiet once
    // completed, and in drag mode as soon as it is matched, while its piece is still folding.
    if (!HasSubPiece() && (isCompleted || (drag && _isMatched))) return;
    GameplayEventManager::Get().OnClickObject.Raise(Transform());
}

}  // namespace Mosaiq::Gameplay::Scripts
