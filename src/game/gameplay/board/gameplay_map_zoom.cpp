// How the picture is zoomed and moved.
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

float OwnOr(float own, float usual) {
    return own > 0 ? own : usual;
}

}  // namespace

void GameplayMap::SetupZoom() {
    minScale = OwnOr(minZoomMapValue, _setting->minZoomMapValue);
    maxScale = OwnOr(maxZoomMapValue, _setting->maxZoomMapValue);
    speedScale = _setting->SpeedScaleValue;
    scroller->RectTransform().Stretch(_ui->CoveredEdges());
    ZoomWithScale(OwnOr(defaultZoomMapValue, _setting->defaultZoomMapValue));
}

void GameplayMap::ZoomWithScale(float scale) {
    currentScale = std::max(std::min(scale, maxScale), minScale);
    map->SetLocalScale(currentScale);
    scroller->content->SetSize(map->Size() * currentScale + Vec2{widthExtend, topExtend + botExtend});
    KeepViewOnPicture();
}

void GameplayMap::KeepViewOnPicture() const {
    scroller->SetNormalizedPosition(glm::clamp(scroller->NormalizedPosition(), 0.0F, 1.0F));
}

void GameplayMap::GetPanZoom(float value) {
    if (isViewLocked) return;
    // The finger that carries a piece is no half of a pinch.
    if (std::ranges::any_of(waitingPieces, [](const auto& piece) { return piece->IsHeld(); })) return;
    const Vec2 focus = PanZoom::Focus();
    const Vec2 pinched = map->ToLocal(focus);
    ZoomWithScale(currentScale + speedScale * value);
    scroller->content->SetPosition(scroller->content->Position() + focus - map->ToWorld(pinched));
    KeepViewOnPicture();
}

void GameplayMap::OnEndZoom() const {
    SetActiveScoller(!isViewLocked);
    GameplayEventManager::Get().OnEndZoomScroll.Raise(*map);
}

void GameplayMap::ScrollTo(const Engine::Transform& target) const {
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
    if (!isMoveMap) return;
    Engine::RectTransform& content = *scroller->content;
    if (glm::length(content.LocalPosition()) < kRestDistance) isMoveMap = false;
    content.SetPosition(Engine::Lerp(content.Position(), Transform().Position(), kEaseBackPerFrame));
}

}  // namespace Mosaiq::Gameplay::Scripts
