#pragma once

#include <deque>

#include "engine/ui/graphic.h"

namespace Engine {

/// A fading ribbon along the way that its object has come.
class Trail final : public Graphic {
public:
    /// How long a point of the way stays; at 0 or less there is no trail.
    float durationSeconds = 0.5F;
    /// In world units.
    float width = 0.1F;

    Trail() { touchTarget = false; }

    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }

    void Paint(Painter& painter) override;

private:
    struct Point {
        Vec2 position;
        double bornSeconds;
    };

    void OnLateFrame() override;
    /// From 1 when it is new to 0 when it goes.
    float Freshness(const Point& point) const;

    std::deque<Point> points;
};

}  // namespace Engine
