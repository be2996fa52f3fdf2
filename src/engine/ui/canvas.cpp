#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

void VisitRootCanvases(const SceneObject& object, const std::function<void(Canvas&)>& visit) {
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (component->RoleInUi() == UiRole::Canvas) return visit(static_cast<Canvas&>(*component));
    }
    for (const Transform* child : object.Transform().Children()) VisitRootCanvases(child->Owner(), visit);
}

}  // namespace

bool Canvas::IsRoot() const {
    const SceneObject* parent = Owner().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::Fit(Vec2i pixels) const {
    if (!IsRoot()) return;
    const auto* scaler = Owner().Get<CanvasScaler>();
    const Vec2 size = Vec2(pixels) / (scaler && scaler->IsEnabled() ? scaler->PixelsPerUnit(pixels) : 1.0F);
    Engine::RectTransform& rect = RectTransform();
    rect.SetPivot({0.5F, 0.5F});
    rect.SetSize(size);
    rect.SetLocalScale(Screen::kWorldHeight / size.y);
    rect.SetPosition({});
}

void Canvas::OnCreate() {
    Fit(Screen::Size());
}

float CanvasScaler::PixelsPerUnit(Vec2 pixels) const {
    const Vec2 ratio = pixels / glm::max(referenceResolution, Vec2(1));
    if (mode == Mode::Expand) return std::min(ratio.x, ratio.y);
    // Blended as factors: half as wide and twice as high cancel out at the middle.
    return ratio.x * std::pow(ratio.y / ratio.x, matchWidthOrHeight);
}

// The canvas may have been sized before this scaler was added.
void CanvasScaler::OnEnable() {
    if (const auto* canvas = Owner().Get<Canvas>()) canvas->Fit(Screen::Size());
}

Canvas& AddScreenCanvas(SceneObject& root, int sortingOrder) {
    auto& canvas = root.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    root.Add<CanvasScaler>();
    root.Add<Raycaster>();
    // Layouts can then measure against it while the scene is still being built.
    canvas.Fit(Screen::Size());
    return canvas;
}

void ForEachRootCanvas(const std::function<void(Canvas&)>& visit) {
    for (const SceneObject* root : Scenes::Roots()) VisitRootCanvases(*root, visit);
}

}  // namespace Engine
