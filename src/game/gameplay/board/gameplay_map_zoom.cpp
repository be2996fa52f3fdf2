// How the picture is zoomed and moved.
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/layout/layout.h"
#include "game/gameplay/board/gameplay_map.h"
#include "game/gameplay/board/pan_zoom.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

using Engine::Vec2;

constexpr float kZoomBackSeconds = 1;
constexpr float kEaseBackPerFrame = 0.02F;
constexpr float kRestDistance = 1e-5F;
/// The room between header and tray of a 9:16 screen, for which each map's zoom is set.
constexpr Vec2 kMapRoom{1080, 1400};

float OwnOr(float own, float usual) {
    return own > 0 ? own : usual;
}

/// The zoom at which all of the picture just fits into the room.
float FitZoom(Vec2 picture, Vec2 room) {
    const Vec2 ratio = room / picture;
    return std::min(ratio.x, ratio.y);
}

Engine::Rect Around(const Engine::Rect& one, const Engine::Rect& other) {
    return Engine::Rect::Between(glm::min(one.min, other.min), glm::max(one.Max(), other.Max()));
}

}  // namespace

Engine::Rect GameplayMap::Room() const {
    const Engine::Edges margins{
        .left = widthExtend / 2, .bottom = botExtend, .right = widthExtend / 2, .top = topExtend};
    return margins.Shrink(scroller->RectTransform().LocalRect());
}

void GameplayMap::FitZoomToView() {
    Engine::Layout::ForceUpdateCanvases();
    const Vec2 picture = map->Size();
    const Vec2 room = Room().size;
    if (picture.x <= 0 || picture.y <= 0 || room.x <= 0 || room.y <= 0) return;
    // A map's zoom is set for the room of a 9:16 screen, at which it is seen whole. On every shape a picture opens
    // whole, as it is shown when finished, so that no slot starts under the header, the tray or a side of the screen.
    const float roomGain = FitZoom(picture, room) / FitZoom(picture, kMapRoom);
    if (defaultZoomMapValue > 0) defaultZoomMapValue *= roomGain;
    if (minZoomMapValue > 0) minZoomMapValue *= roomGain;
    if (maxZoomMapValue > 0) maxZoomMapValue = std::max(maxZoomMapValue, defaultZoomMapValue);
}

void GameplayMap::SetupZoom() {
    scroller->RectTransform().Stretch(_ui->CoveredEdges());
    FitZoomToView();
    minScale = OwnOr(minZoomMapValue, _setting->minZoomMapValue);
    maxScale = OwnOr(maxZoomMapValue, _setting->maxZoomMapValue);
    speedScale = _setting->SpeedScaleValue;
    ZoomWithScale(OwnOr(defaultZoomMapValue, _setting->defaultZoomMapValue));
}

void GameplayMap::ZoomWithScale(float scale) {
    currentScale = std::max(std::min(scale, maxScale), minScale);
    map->SetLocalScale(currentScale);
    SizeContent();
}

void GameplayMap::SizeContent() const {
    // As wide on either side, so that the picture keeps its place in the content.
    const Vec2 reach = map->Size() + 2.0F * markRoom;
    scroller->content->SetSize(reach * currentScale + Vec2{widthExtend, topExtend + botExtend});
    KeepViewOnPicture();
}

void GameplayMap::KeepViewOnPicture() const {
    scroller->SetNormalizedPosition(glm::clamp(scroller->NormalizedPosition(), 0.0F, 1.0F));
}

void GameplayMap::GetPanZoom(float value) {
    ZoomAbout(currentScale + speedScale * value, PanZoom::Focus());
}

void GameplayMap::ZoomAbout(float scale, Vec2 focus) {
    if (isViewLocked) return;
    // The finger that carries a piece is no half of a pinch.
    if (std::ranges::any_of(waitingPieces, [](const auto& piece) { return piece->IsHeld(); })) return;
    lastZoomFrame = Engine::Time::FrameCount();
    const Vec2 pinched = map->ToLocal(focus);
    ZoomWithScale(scale);
    scroller->content->SetPosition(scroller->content->Position() + focus - map->ToWorld(pinched));
    KeepViewOnPicture();
}

void GameplayMap::OnEndZoom() const {
    SetActiveScoller(!isViewLocked);
    GameplayEventManager::Get().OnEndZoomScroll.Raise(*map);
}

void GameplayMap::ScrollTo(const StickerPiece& slot) {
    pendingReveal = {slot, true};
    RevealWhenFree();
}

void GameplayMap::BringIntoView(const StickerPiece& slot) {
    pendingReveal = {slot, false};
    RevealWhenFree();
}

void GameplayMap::KeepInView(const StickerPiece& slot, const Engine::RectTransform& hand) {
    keptSlot = slot;
    keptHand = hand;
    BringIntoView(slot);
}

void GameplayMap::StopKeepingInView() {
    keptSlot = nullptr;
    keptHand = nullptr;
}

Vec2 GameplayMap::WhereShown(const Engine::RectTransform& hand, Vec2 wanted) const {
    const Engine::Transform& view = scroller->Transform();
    const Engine::Rect room = Room(), shown = hand.BoundsIn(view);
    const Vec2 tip = view.ToLocal(hand.Position());
    const Vec2 lowest = room.min + (tip - shown.min), highest = room.Max() - (shown.Max() - tip);
    return view.ToWorld(glm::clamp(view.ToLocal(wanted), lowest, glm::max(lowest, highest)));
}

bool GameplayMap::MayMoveView() const {
    const bool isTouched = std::ranges::any_of(Engine::Input::Touches(), &Engine::Touch::IsDown);
    // The wheel's zoom of the last frame may go on in this one, whichever of the two comes first in the frame.
    const bool isZooming = Engine::Time::FrameCount() - lastZoomFrame < 2;
    return !isViewLocked && !isTouched && !isZooming && scroller->velocity == Vec2{};
}

Engine::Rect GameplayMap::MarkedArea(const StickerPiece& slot, const Engine::Transform& space) const {
    Engine::Rect area = slot.RectTransform().BoundsIn(space);
    if (findingCircle->IsMarking(slot.Id())) area = Around(area, findingCircle->Ring().BoundsIn(space));
    if (const Engine::RectTransform* hand = slot.TappingHand()) area = Around(area, hand->BoundsIn(space));
    if (keptSlot == &slot && keptHand) {
        // Where the hand will be once its fingertip has reached the slot's middle.
        const Engine::Rect hand = keptHand->BoundsIn(space);
        const Vec2 onSlot = space.ToLocal(slot.Transform().Position()) - space.ToLocal(keptHand->Position());
        area = Around(area, {hand.min + onSlot, hand.size});
    }
    return area;
}

void GameplayMap::RevealWhenFree() {
    if (!pendingReveal.slot || !MayMoveView()) return;
    const auto [slot, centres] = std::exchange(pendingReveal, {});
    Engine::Layout::ForceUpdateCanvases();
    // Marks around a slot at an edge reach past the picture.
    const Engine::Rect marked = MarkedArea(*slot, *map), picture = map->LocalRect();
    markRoom = glm::max(glm::max(picture.min - marked.min, marked.Max() - picture.Max()), 0.0F);
    SizeContent();

    if (centres || !IsInView(MarkedArea(*slot, scroller->Transform()))) CentreOn(slot->Transform());
}

bool GameplayMap::IsInView(const Engine::Rect& area) const {
    const Engine::Rect room = Room();
    return room.Contains(area.min) && room.Contains(area.Max());
}

void GameplayMap::CentreOn(const Engine::Transform& target) const {
    scroller->StopMovement();
    Engine::Layout::ForceUpdateCanvases();
    const Engine::Transform& view = scroller->Transform();
    Engine::RectTransform& content = *scroller->content;
    const Vec2 centred = view.ToLocal(content.Position()) - view.ToLocal(target.Position());
    const Vec2 now = content.AnchoredPosition();
    content.SetAnchoredPosition({scroller->horizontal ? centred.x : now.x, scroller->vertical ? centred.y : now.y});
    KeepViewOnPicture();
}

void GameplayMap::SetToDefaultZoom(Engine::Delegate<> onCompleted) {
    // The view grows into the footer's place as the picture shrinks; at once, it would make the picture jump.
    Engine::AnchoredMoveTo(scroller->RectTransform(), {}, kZoomBackSeconds);
    Engine::SizeDeltaTo(scroller->RectTransform(), {}, kZoomBackSeconds);
    SetActiveScoller(false);
    isMoveMap = isViewLocked = true;
    const auto zoom = [this](float scale) { ZoomWithScale(scale); };
    Engine::TweenValue(*this, currentScale, defaultZoomMapValue, kZoomBackSeconds, zoom).OnComplete(this, [=, this] {
        isMoveMap = false;
        onCompleted();
    });
}

void GameplayMap::OnFrame() {
    if (keptSlot && MayMoveView() && !IsInView(MarkedArea(*keptSlot, scroller->Transform()))) {
        BringIntoView(*keptSlot);
    }
    RevealWhenFree();
    if (!isMoveMap) return;
    Engine::RectTransform& content = *scroller->content;
    if (glm::length(content.LocalPosition()) < kRestDistance) isMoveMap = false;
    content.SetPosition(Engine::Lerp(content.Position(), Transform().Position(), kEaseBackPerFrame));
}

}  // namespace Mosaiq::Gameplay::Scripts
