#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class RectTransform;
class SceneObject;
namespace Internal {
class Lifecycle;
}

/// What stays as it is when a transform changes its parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// An object's place in the hierarchy and in space. World space has its origin at the screen's centre, y up.
class Transform : public Object {
public:
    explicit Transform(SceneObject& owner) : owner(owner) {}

    SceneObject& Owner() const { return owner; }
    /// Null on a plain object.
    virtual RectTransform* AsRect() { return nullptr; }
    const RectTransform* AsRect() const { return const_cast<Transform*>(this)->AsRect(); }

    /// Null at a scene's root.
    Transform* Parent() const { return parent; }
    /// Becomes the last child, or a root of its scene. Throws when the new parent lies below this transform.
    void SetParent(Transform* newParent, Keep keep = Keep::WorldPlacement);
    /// In drawing order. Walk a copy when the loop adds, moves or destroys children.
    const std::vector<Transform*>& Children() const { return children; }
    /// True for `ancestor` itself too.
    bool IsWithin(const Transform& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// From the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + offset; }
    void SetLocalPosition(Vec2 position) { Change(offset, position - AnchorPoint()); }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees) { Change(rotation, degrees); }
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value) { Change(scale, value); }
    void SetLocalScale(float value) { SetLocalScale({value, value}); }

    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    /// The sum of the local rotations from the root down.
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the local scales from the root down.
    Vec2 WorldScale() const;

    const Affine& LocalToWorld() const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

protected:
    /// The point of the parent that `offset` is measured from.
    virtual Vec2 AnchorPoint() const { return {}; }
    /// Brings what is derived from the placement up to date; the parent already is.
    virtual void Recompute() const;
    void Refresh() const;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

    Vec2 offset;

private:
    friend class SceneObject;
    friend class Internal::Lifecycle;

    void Invalidate();
    std::vector<Transform*>& Siblings() const;

    SceneObject& owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    float rotation = 0;
    Vec2 scale{1, 1};
    mutable Affine localToWorld;
    /// Whenever this is set, it is set on every transform below too.
    mutable bool stale = true;
};

/// A transform with a rectangle that hangs between two anchors, given as fractions of the parent's rectangle.
/// A new one is 100 x 100 at its parent's centre.
class RectTransform final : public Transform {
public:
    using Transform::Transform;

    RectTransform* AsRect() override { return this; }

    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 value) { Change(anchorMin, value); }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 value) { Change(anchorMax, value); }
    void SetAnchors(Vec2 min, Vec2 max);
    /// The point of its own rectangle, as fractions, that it is placed, turned and scaled by.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Change(pivot, value); }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vec2 value) { Change(offset, value); }
    /// How much larger the rectangle is than the space between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }

    /// From the lower anchor to the bottom left corner.
    Vec2 OffsetMin() const { return offset - sizeDelta * pivot; }
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    /// From the upper anchor to the top right corner.
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent up to these margins.
    void Stretch(Edges margins = {});

    Vec2 Size() const;
    /// Leaves the anchors as they are.
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({sizeDelta.x, height - AnchorSpan().y}); }
    /// In its own space, where the pivot is at zero.
    Rect LocalRect() const { return {-pivot * Size(), Size()}; }
    Quad WorldCorners() const { return LocalToWorld().Corners(LocalRect()); }
    /// The upright box around this rectangle, seen from another transform.
    Rect BoundsIn(const Transform& space) const;

private:
    Vec2 AnchorPoint() const override;
    void Recompute() const override;
    Rect ParentRect() const;
    Vec2 AnchorSpan() const { return ParentRect().size * (anchorMax - anchorMin); }

    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 sizeDelta{100, 100};
    mutable Vec2 size;
};

}  // namespace Engine
