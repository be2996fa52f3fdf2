/*
 * Keeps the transform tree and derives world placement from it on demand. A setter stores the
 * local value and marks the transform and everything below as stale; a later read goes through
 * `Refresh`, which recomputes from the topmost stale ancestor down. Rectangles add a size that
 * depends on the parent's rectangle and is cached along with the matrix. `SetParent` relinks the
 * tree and then converts the old world placement into local values under the new parent.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/lifecycle.h"

namespace Engine {

void Transform::SetParent(Transform* newParent, Keep keep) {
    if (newParent == parent || owner.ending) return;
    if (newParent && !newParent->IsAlive()) throw NullReference();
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(owner.Path() + " can't be its own ancestor");

    // Read before relinking, because these values are derived from the old parent.
    const Vec2 worldPosition = Position();
    const float worldRotation = Rotation();
    const Vec2 worldScale = WorldScale();
    const Vec2 size = AsRect() ? AsRect()->Size() : Vec2{};

    const Transform* root = this;
    while (root->parent) root = root->parent;
    // `Siblings` follows `parent` and `owner.scene`, so the old list must be left before the two
    // change, and the new one is found only after both are set.
    std::erase(Siblings(), this);
    owner.scene = newParent ? nullptr : root->owner.scene;
    parent = newParent;
    Siblings().push_back(this);
    Invalidate();

    if (keep == Keep::WorldPlacement) {
        // The anchors now span another parent. With anchors 0 and 1 in a parent 300 wide, keeping
        // a width of 100 takes a size delta of -200.
        if (AsRect()) AsRect()->SetSize(size);
        // Under a parent without extent nothing has a place or a size to keep.
        const Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1, 1};
        if (parentScale.x != 0 && parentScale.y != 0) {
            SetLocalScale(worldScale / parentScale);
            SetPosition(worldPosition);
        }
        SetRotation(worldRotation);
    }
    Internal::Lifecycle::Get().Sync(owner);
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Transform*>& Transform::Siblings() const {
    if (!IsAlive()) throw NullReference();
    return parent ? parent->children : owner.scene->roots;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. The clamp
    // also lets `SetAsLastSibling` pass the full count.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

float Transform::Rotation() const {
    return parent ? parent->Rotation() + rotation : rotation;
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vec2 Transform::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

const Affine& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld;
}

void Transform::Refresh() const {
    if (!stale) return;
    // The parent goes first, since `Recompute` reads its matrix directly.
    if (parent) parent->Refresh();
    Recompute();
    stale = false;
}

void Transform::Recompute() const {
    const Affine local = Affine::From(LocalPosition(), rotation, scale);
    localToWorld = parent ? parent->localToWorld * local : local;
}

void Transform::Invalidate() {
    // Can stop at a stale transform: `Refresh` never freshens a child before its parent, so
    // everything below is stale already.
    if (std::exchange(stale, true)) return;
    for (Transform* child : children) child->Invalidate();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the size delta set just above. Offsets of 10 and -20 give a delta of -30 and, with the
    // pivot at 0.5, a position of 10 - 15 = -5.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Stretch(Edges margins) {
    SetAnchors({0, 0}, {1, 1});
    // Right and top are negated because the upper offset is measured outward from the upper
    // anchor, while a margin points inward.
    SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Vec2 RectTransform::Size() const {
    Refresh();
    return size;
}

Rect RectTransform::BoundsIn(const Transform& space) const {
    return Rect::Around((space.LocalToWorld().Inverse() * LocalToWorld()).Corners(LocalRect()));
}

Rect RectTransform::ParentRect() const {
    const RectTransform* above = Parent() ? Parent()->AsRect() : nullptr;
    return above ? above->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect area = ParentRect();
    // The pivot picks the point between the anchors: in a parent reaching from -100 to 100,
    // anchors 0 and 1 with a pivot of 0.25 give -50.
    return area.min + area.size * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::Recompute() const {
    size = AnchorSpan() + sizeDelta;
    Transform::Recompute();
}

}  // namespace Engine
