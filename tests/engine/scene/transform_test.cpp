/*
 * Checks where anchored rectangles end up when their parent changes size or is exchanged for
 * another, by world positions, local placement and bounds.
 */
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace Engine {
namespace {

using Testing::Near;
using Transforms = Testing::EngineTest;

TEST_F(Transforms, AnchoredChildrenFollowTheirParentsRectangle) {
    RectTransform& parent = SceneObject::Create("parent").RectTransform();
    RectTransform& bar = parent.Owner().AddChild("bar").RectTransform();
    RectTransform& corner = bar.Owner().AddChild("corner").RectTransform();
    bar.Stretch({.left = 10, .right = 30, .top = 20});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({-5, 0});
    // The parent spans -50 to 50, so the bar's right edge is at 50 - 30 = 20 and the corner stands
    // 5 left of it; the bar's top is 50 - 20 = 30.
    EXPECT_THAT(corner.Position(), Near(15, 30));

    parent.SetSizeDelta({400, 200});
    EXPECT_THAT(corner.Position(), Near(165, 80));
    EXPECT_THAT(bar.Size(), Near(360, 180));
    EXPECT_THAT(corner.BoundsIn(parent).min, Near(65, -20));
}

TEST_F(Transforms, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    RectTransform& home = SceneObject::Create("home").RectTransform();
    RectTransform& away = SceneObject::Create("away").RectTransform();
    away.SetSizeDelta({700, 300});
    away.SetLocalPosition({40, -7});
    away.SetLocalRotation(30);
    // Equal on both axes, since an uneven scale with these rotations would skew the child, which
    // no position, rotation and scale can express.
    away.SetLocalScale(0.25F);
    RectTransform& child = home.Owner().AddChild("child").RectTransform();
    child.Stretch(Edges::All(10));
    child.SetLocalRotation(45);

    const Quad before = child.WorldCorners();
    child.SetParent(&away);
    for (int i = 0; i < 4; ++i) EXPECT_THAT(child.WorldCorners()[i], Near(before[i]));

    const Vec2 anchored = child.AnchoredPosition();
    child.SetParent(&home, Keep::LocalPlacement);
    EXPECT_EQ(child.AnchoredPosition(), anchored);
    // A quarter-size parent needed a scale of 4 to keep the child's size, and the local placement
    // carries it home.
    EXPECT_THAT(child.LocalScale(), Near(4, 4));
    EXPECT_THROW(home.SetParent(&child), std::logic_error);
}

}  // namespace
}  // namespace Engine
