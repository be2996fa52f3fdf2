/*
 * Carries a tray piece from its spawn to its slot. A press lifts it and shows the coloured sprite;
 * letting go either sends it back through OnWrong or raises OnEndDrag with its transform.
 * OnVerified then folds it down, and OnAnimCompleted clears the entry and tells the caller. In
 * modes without dragging the piece is a black shape that OnFound colours. Setup has to come first,
 * as it records the tray parent that the return and the clearing depend on.
 */
#include "game/gameplay/tray/waiting_piece.h"

#include "base/helpers/random_helper.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/gameplay/drag_mode.h"
#include "game/gameplay/gameplay_event_manager.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

constexpr float kNumberScale = 0.8F;
constexpr float kColourSeconds = 1;
constexpr float kChangeSeconds = 0.5F;
constexpr std::array kCorners{FoldDirection::BotLeft, FoldDirection::BotRight, FoldDirection::TopLeft,
                              FoldDirection::TopRight};

}  // namespace

void WaitingPiece::Setup(int id, Engine::Sprite sprite, Engine::Transform* mapParent, Engine::SceneObject& indexObj,
                         ModePlay mode, bool isSubPiece) {
    _id = id;
    _dragingParent = mapParent;
    // Read while the piece still sits in the tray; later it may hang under another parent.
    _myParent = Transform().Parent();
    subPiece = isSubPiece;
    canDrag = IsDragMode(mode);
    itemImg->sprite = coverBlurImg->sprite = borderSprite = std::move(sprite);
    itemImg->color = canDrag ? Engine::kWhite : Engine::kBlack;
    coverBlurImg->SetEnabled(canDrag);
    // Without dragging no number is taken, and ShowNumber then does nothing.
    if (canDrag) TakeNumber(indexObj);
}

void WaitingPiece::TakeNumber(Engine::SceneObject& indexObj) {
    Engine::RectTransform& marker = indexObj.RectTransform();
    // The marker's place becomes a fraction of this rectangle. If it runs from -115 to 115, a
    // marker at x = 46 gives (46 + 115) / 230 = 0.7, and one at 200 is first pulled in to 115 and
    // gives 1.
    const Engine::Rect backing = coverBlurImg->RectTransform().LocalRect();
    // As an anchor, the place holds when the tray makes room for more pieces.
    const Engine::Vec2 place = (backing.ClosestPoint(marker.LocalPosition()) - backing.min) / backing.size;
    marker.SetParent(&Transform(), Engine::Keep::LocalPlacement);
    marker.SetAnchors(place, place);
    marker.SetAnchoredPosition({});
    marker.SetLocalScale(kNumberScale);
    myIndexObj = indexObj;
    ShowNumber(true);
}

void WaitingPiece::ShowNumber(bool show) const {
    if (myIndexObj) myIndexObj->SetActive(show && !_isHardMode);
}

void WaitingPiece::AssignSize(Engine::Vec2 stickerSize, Engine::Sprite colorSprite, Engine::Sprite backSprite) {
    _stickerSize = stickerSize;
    _colorSprite = std::move(colorSprite);
    _backSprite = std::move(backSprite);
}

void WaitingPiece::Assign(bool isHardMode) {
    _isHardMode = isHardMode;
    // Applies the new mode at once: in hard mode this call hides the number.
    ShowNumber(true);
}

void WaitingPiece::Spawn() const {
    SetObjectActive(true);
    _animator->SetEnabled(true);
    _animator->Play(animSpawnName);
}

void WaitingPiece::SetHeld(bool held) {
    isHeld = heldCanvas->overrideSorting = held;
    // The spawn animation drives the sticker's scale, which OnPointerDown sets itself, so the
    // animator rests while the piece is held.
    _animator->SetEnabled(!held);
    ShowNumber(!held);
}

void WaitingPiece::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    if (!canDrag) return;
    SetHeld(true);
    // The piece is matched to the board's zoom, here and again on each drag event, as the zoom may
    // change meanwhile.
    if (_dragingParent) Transform().SetLocalScale(_dragingParent->LocalScale());
    itemImg->sprite = _colorSprite;
    itemImg->SetNativeSize();
    // A quick hand may catch it before it has grown to its size.
    itemImg->Transform().SetLocalScale(1);
    // A zero size means that none was assigned, and the native size stands.
    if (_stickerSize != Engine::Vec2{}) itemImg->RectTransform().SetSize(_stickerSize);
}

void WaitingPiece::OnDrag(const Engine::PointerEvent& event) {
    // A press that was refused never sets isHeld, so its drag and release are ignored as well.
    if (!isHeld) return;
    Transform().SetPosition(event.worldPosition);
    if (_dragingParent) Transform().SetLocalScale(_dragingParent->LocalScale());
}

void WaitingPiece::OnPointerUp(const Engine::PointerEvent& event) {
    if (!isHeld) return;
    SetHeld(false);
    // A cancelled touch counts as a miss wherever it ends.
    if (event.cancelled || Transform().Position().y <= tfWrongLine->Position().y) return OnWrong();
    GameplayEventManager::Get().OnEndDrag.Raise(Transform());
}

void WaitingPiece::OnWrong() const {
    // Undoes all that the press and drag changed: parent, place, scale, sprite and size.
    Transform().SetParent(_myParent);
    Transform().SetLocalPosition({});
    Transform().SetLocalScale(1);
    itemImg->sprite = borderSprite;
    itemImg->RectTransform().Stretch();
}

void WaitingPiece::OnVerified(Engine::Delegate<> onCompleted) {
    // Kept until the fold is over, when OnAnimCompleted calls it.
    OnVerifiedCompleted = std::move(onCompleted);
    canDrag = false;
    isCompleted = true;
    ShowNumber(false);
    // The caller must have put the piece under its slot by now, for zero is the middle of whatever
    // parent it has.
    Transform().SetLocalPosition({});
    Transform().SetLocalScale(1);
    // Only the drawing stops; the fold still takes its sprite and size from this image.
    itemImg->SetEnabled(false);

    auto& fold = stickerFoldPb.Instantiate<StickerFoldAnimation>(&Transform());
    fold.Init();
    fold.SetBack(_backSprite);
    fold.Fold(itemImg->sprite, true, GetFoldDirection(), {this, &WaitingPiece::OnAnimCompleted});
    fold.Setup(itemImg->RectTransform().Size());
}

void WaitingPiece::OnAnimCompleted() const {
    _animator->SetEnabled(false);
    // Reached through the remembered tray parent, since the piece itself now hangs under the slot.
    // That is also why the piece has to be switched off separately.
    TrayEntry().SetActive(false);
    SetObjectActive(false);
    OnVerifiedCompleted();
}

void WaitingPiece::OnFound() {
    isCompleted = true;
    // Setup tinted the sticker black, so moving to white brings out the sprite's own colours.
    Engine::ColorTo(*itemImg, Engine::kWhite, kColourSeconds).OnComplete(this, [this] {
        TrayEntry().SetActive(false);
    });
}

void WaitingPiece::ChangeSprite(Engine::Sprite sprite) {
    // Read before shrinking, so that the new sprite grows back to the scale the old one had.
    const float scale = Transform().LocalScale().x;
    Engine::ScaleTo(Transform(), 0.0F, kChangeSeconds).Ease(Engine::Ease::Flash).OnComplete(this, [=, this] {
        itemImg->sprite = sprite;
        itemImg->SetNativeSize();
        Engine::ScaleTo(Transform(), scale, kChangeSeconds).Ease(Engine::Ease::OutBack);
    });
}

FoldDirection WaitingPiece::GetFoldDirection() {
    return Zeltor::Base::Helper::RandomHelper::RandomInCollection(kCorners);
}

}  // namespace Mosaiq::Gameplay::Scripts
