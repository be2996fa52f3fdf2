/*
 * Keeps the cameras in the order of their enabling, finds the main one among them and renders
 * pictures off screen. For a picture, the canvases that name the camera are first fitted and laid
 * out at its size, then the scene is painted into a draw list, which the renderer captures.
 */
#include "engine/render/camera.h"

#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "engine/app/screen.h"
#include "engine/platform/platform.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

struct Cameras {
    /// In the order in which they were last enabled.
    std::vector<Ref<Camera>> known;
};

}  // namespace

Camera* Camera::Main() {
    const auto& known = Global<Cameras>().known;
    // Backwards, so that the camera enabled last wins. Disabled and off-screen cameras stay in the
    // list and are passed over.
    for (auto entry = known.rbegin(); entry != known.rend(); ++entry) {
        Camera* camera = *entry;
        if (camera && camera->IsActiveAndEnabled() && !camera->offScreen) return camera;
    }
    return nullptr;
}

float Camera::Aspect() const {
    const Vec2 size = Screen::Size();
    return size.x / size.y;
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    return Screen::ToWorld(screenPoint);
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return Screen::FromWorld(worldPoint);
}

Bitmap Camera::Render(Vec2i size) const {
    if (size.x <= 0 || size.y <= 0) {
        throw std::invalid_argument(fmt::format("Cannot render a picture of {} x {} pixels", size.x, size.y));
    }
    ForEachRootCanvas([&](const Canvas& canvas) {
        if (canvas.camera != this) return;
        canvas.Fit(size);
        Layout::Rebuild(canvas.Owner());
    });
    DrawList list{.size = size, .background = background};
    Internal::ScenePainter().Paint(offScreen ? this : nullptr, list);
    return Platform::Current().renderer->Capture(list);
}

std::string Camera::RenderPng(Vec2i size) const {
    return Platform::Current().codecs->EncodePng(Render(size));
}

void Camera::OnEnable() {
    auto& known = Global<Cameras>().known;
    // Drops cameras that are gone, and this one's old place, so that enabling it again moves it to
    // the end without a duplicate.
    std::erase_if(known, [this](const Camera* camera) { return !camera || camera == this; });
    known.emplace_back(this);
}

}  // namespace Engine
