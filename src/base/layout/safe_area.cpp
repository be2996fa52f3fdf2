/*
 * Fits a panel to the screen's safe area through its anchors. On each frame Refresh compares the
 * safe area, screen size and orientation with those last applied, and calls Apply only when they
 * differ. Test forgets the last ones first, which forces a new pass.
 */
#include "base/layout/safe_area.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Zeltor::Base {

using Engine::Vec2;

void SafeArea::OnCreate() {
    if (Transform().AsRect()) return Refresh();
    Engine::Log::Error("The safe area can't be applied, because the object has no rect transform: {}", Name());
    Owner().Destroy();
}

void SafeArea::Refresh() {
    const Geometry now{GetSafeArea(), Engine::Screen::Size(), Engine::Screen::CurrentOrientation()};
    // An empty optional differs from any geometry, so the first call always applies.
    if (std::exchange(applied, now) != now) Apply(now);
}

void SafeArea::Test() {
    applied.reset();
    Refresh();
}

void SafeArea::Apply(const Geometry& geometry) const {
    const Vec2 screen = geometry.screenSize;
    const Vec2 min = geometry.safeArea.min * Vec2{ConformLeft, ConformBottom};
    // Blends from the screen's edge to the safe one: at a width of 1000, a safe right edge of 950
    // and a ConformRight of 0.5 give 975, and so an anchor of 0.975.
    const Vec2 max = glm::mix(screen, geometry.safeArea.Max(), Vec2{ConformRight, ConformTop});
    if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) RectTransform().SetAnchors(min / screen, max / screen);
    if (Logging) {
        Engine::Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Name(),
                          min.x, min.y, max.x - min.x, max.y - min.y, screen.x, screen.y);
    }
}

}  // namespace Zeltor::Base
