/*
 * Records where the object has been and paints a ribbon through those points, oldest first. Each
 * late frame adds a point if the object moved and drops expired ones from the front; `Paint` joins
 * neighbours, with `Freshness` setting both width and opacity.
 */
#include "engine/effects/trail.h"

#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace Engine {

float Trail::Freshness(const Point& point) const {
    // Keeps the division below from a zero duration; at 0 freshness `OnLateFrame` drops every
    // point.
    if (durationSeconds <= 0) return 0;
    return Clamp01(1 - static_cast<float>(Time::GameSeconds() - point.bornSeconds) / durationSeconds);
}

void Trail::OnLateFrame() {
    const Vec2 position = Transform().Position();
    if (points.empty() || points.back().position != position) points.push_back({position, Time::GameSeconds()});
    while (!points.empty() && Freshness(points.front()) == 0) points.pop_front();
}

void Trail::Paint(Painter& painter) {
    // The points are already in world space.
    painter.SetTransform({});
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& older = points[i - 1];
        const Point& newer = points[i];
        // Half the width to each side: 0.1 at freshness 0.5 reaches 0.025 from the middle.
        const Vec2 side = Direction(AngleOf(newer.position - older.position) + 90) * (width / 2);
        const auto corner = [&](const Point& point, float sign) {
            return PaintPoint{point.position + side * sign * Freshness(point), {}, Freshness(point)};
        };
        painter.FillPolygon(std::array{corner(older, -1), corner(older, 1), corner(newer, 1), corner(newer, -1)},
                            MakeBrush(kNoTexture));
    }
}

}  // namespace Engine
