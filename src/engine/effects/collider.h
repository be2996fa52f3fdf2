#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A solid shape around its object's pivot, in the object's own units.
class Collider : public Component {
public:
    /// The point itself when it lies inside or on the shape.
    Vec2 ClosestPoint(Vec2 worldPoint) const {
        const Vec2 local = Transform().ToLocal(worldPoint);
        const Vec2 closest = ClosestLocalPoint(local);
        return closest == local ? worldPoint : Transform().ToWorld(closest);
    }

private:
    virtual Vec2 ClosestLocalPoint(Vec2 point) const = 0;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};

private:
    Vec2 ClosestLocalPoint(Vec2 point) const override { return Rect{size * -0.5F, size}.ClosestPoint(point); }
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5F;

private:
    Vec2 ClosestLocalPoint(Vec2 point) const override {
        return glm::length(point) <= radius ? point : glm::normalize(point) * radius;
    }
};

}  // namespace Engine
