/*
 * Folds a sticker by moving one marker and working out the flap and the mask from it at each step.
 * Fold restores the saved layout, sets the image, the markers and the pivots, and then lets a
 * tween drive UpdateMove. Save must have run before, because Load copies from the rectangles that
 * it creates.
 */
#include "game/gameplay/fold/sticker_fold_animation.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

using Engine::Vec2;

namespace {

/// In the order of `FoldDirection`.
constexpr std::array<Vec2, 8> kSigns{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

}  // namespace

void StickerFoldAnimation::Fold(Engine::Sprite sprite, bool stick, FoldDirection direction,
                                Engine::Delegate<> onCompleted) {
    // An earlier tween would go on moving the marker, so it ends first. The next steps build on
    // each other: the markers need the image's size, and the pivots need the start marker.
    movingTween.Kill();
    Load();
    SetImage(sprite);
    SetUpMove(stick, direction);
    SetupPivot();
    frontPage->Owner().SetActive(true);
    UpdateMove();
    movingTween = Engine::AnchoredMoveTo(*movePoint, endPoint->AnchoredPosition(), moveSpeed)
                      .Ease(moveEase)
                      .OnStep(this, &StickerFoldAnimation::UpdateMove)
                      .OnComplete(this, [this, onCompleted] {
                          UpdateMove();
                          onCompleted();
                      });
}

void StickerFoldAnimation::Setup(Vec2 size) const {
    for (const auto& image : {imgFront, imgBack, imgShadow}) image->RectTransform().SetSize(size);
}

std::array<Engine::RectTransform*, 4> StickerFoldAnimation::MovingParts() const {
    return {mask, mainRect, frontPage, &imgBack->RectTransform()};
}

void StickerFoldAnimation::Save() {
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (!saved[i]) saved[i] = Owner().AddChild("Saved").RectTransform();
        Copy(*MovingParts()[i], *saved[i]);
    }
}

void StickerFoldAnimation::Load() const {
    for (std::size_t i = 0; i < saved.size(); ++i) Copy(*saved[i], *MovingParts()[i]);
}

void StickerFoldAnimation::SetImage(const Engine::Sprite& sprite) const {
    for (const auto& image : {imgFront, imgBack, imgShadow}) image->sprite = sprite;
    imgFront->SetNativeSize();
    Setup(imgFront->RectTransform().Size());
    rtHolder->SetSize(imgFront->RectTransform().Size());
}

void StickerFoldAnimation::SetUpMove(bool stick, FoldDirection direction) const {
    const auto index = static_cast<std::size_t>(direction);
    if (index >= kSigns.size()) return;
    // For Top and a sticker 100 high, the edge is at 50, the start at 57.5, flat at 52.5 and
    // peeled at -100. Flat puts the fold line at 55, outside the sticker, so nothing is cut.
    const Vec2 edge = kSigns[index] * imgFront->RectTransform().Size() * 0.5F;
    const Vec2 flat = edge * nearOffset;
    const Vec2 peeled = -edge * farOffet;
    startPoint->SetAnchoredPosition(edge * startOffset);
    movePoint->SetAnchoredPosition(stick ? peeled : flat);
    endPoint->SetAnchoredPosition(stick ? flat : peeled);
}

void StickerFoldAnimation::SetupPivot() const {
    const Vec2 pivot = (startPoint->AnchoredPosition() - mainRect->AnchoredPosition()) / mainRect->Size() + 0.5F;
    SetPivot(mainRect, pivot);
    // The flap's pictures are upside down, so the same point has its height mirrored: 1.075
    // becomes -0.075.
    SetPivot(frontPage, {pivot.x, 1 - pivot.y});
}

void StickerFoldAnimation::UpdateMove() const {
    frontPage->SetPosition(movePoint->Position());
    // When the marker lies straight to the right of the start, the angle is 0: the flap turns by
    // -180 degrees and the mask by -90, which keeps the right-hand part.
    const float degrees = (90 - Engine::AngleOf(frontPage->LocalPosition())) * -2;
    frontPage->SetRotation(degrees);

    // The page steps out of the mask while that moves, so that it stays where it lies.
    mainRect->SetParent(rtHolder);
    mask->SetPosition((mainRect->Position() + frontPage->Position()) * 0.5F);
    mask->SetRotation(degrees * 0.5F);
    mainRect->SetParent(mask);
}

void StickerFoldAnimation::Copy(const Engine::RectTransform& from, Engine::RectTransform& to) {
    // Pivot and anchors go first, because the anchored position and the size delta are measured
    // against them.
    to.SetPivot(from.Pivot());
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetSizeDelta(from.SizeDelta());
}

void StickerFoldAnimation::SetPivot(Engine::RectTransform* rectangle, Vec2 pivot) {
    if (!rectangle) return;
    // For a width of 100, a pivot moved from 0.5 to 1 shifts the position by 50. Rotation and
    // scale are left out, so this has to run before UpdateMove turns the flap.
    const Vec2 shift = rectangle->Size() * (pivot - rectangle->Pivot());
    rectangle->SetPivot(pivot);
    rectangle->SetLocalPosition(rectangle->LocalPosition() + shift);
}
