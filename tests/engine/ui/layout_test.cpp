/*
 * Places children under a fixed 300 by 100 group and checks the rectangles, sizes and heights that
 * the layout components give them. A test sets fields on the layout, then has a step or a direct
 * rebuild apply them, and only then reads the result. Screen y rises from the bottom, so the
 * group's top edge is at 100.
 */
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/ui_test.h"

namespace Engine {
namespace {

class Layouts : public Testing::UiTest {
protected:
    SceneObject& Child(Vec2 size = {50, 20}) { return Box(group, {{}, size}); }

    SceneObject& group = Box(screen, {{0, 0}, {300, 100}});
};

TEST_F(Layouts, ARowAlignsTheChildrenThatTakePart) {
    auto& row = group.Add<HorizontalLayout>();
    row.spacing = 10;
    row.padding = {.left = 20, .top = 5};
    // The inactive child and the one that ignores layout take neither room nor spacing, so the
    // second starts at 20 + 50 + 10 = 80.
    SceneObject& first = Child();
    Child().SetActive(false);
    Child().Add<LayoutElement>().ignoreLayout = true;
    SceneObject& second = Child({70, 40});
    second.RectTransform().SetPivot({1, 0});
    Step();
    EXPECT_THAT(OnScreen(first), IsRect(20, 75, 50, 20));
    EXPECT_THAT(OnScreen(second), IsRect(80, 55, 70, 40));

    row.childAlignment = Align::BottomRight;
    Step();
    EXPECT_THAT(OnScreen(first), IsRect(170, 0, 50, 20));

    row.padding = {};
    row.childAlignment = Align::Centre;
    // The children use 130 of 300, so each slot grows by 85. The first is 135 wide and centres its
    // child at (135 - 50) / 2 = 42.5.
    row.expandChildWidth = row.expandChildHeight = true;
    Step();
    EXPECT_THAT(OnScreen(first), IsRect(42.5F, 40, 50, 20));
}

TEST_F(Layouts, RoomGoesToMinimumsThenPreferencesThenShares) {
    group.Add<HorizontalLayout>().controlChildWidth = true;
    SceneObject& a = Child();
    SceneObject& b = Child();
    a.Add<LayoutElement>().width = {.min = 50, .preferred = 150, .flexible = 1};
    b.Add<LayoutElement>().width = {.min = 50, .flexible = 3};
    // 60 is less than both minimums, which hold anyway. 150 leaves 50 for a's preference. 400
    // leaves 200 beyond 150 and 50, split 1 to 3.
    for (const auto [room, widthA, widthB] : {std::array{60, 50, 50}, {150, 100, 50}, {400, 200, 200}}) {
        group.RectTransform().SetWidth(static_cast<float>(room));
        Layout::Rebuild(group);
        EXPECT_FLOAT_EQ(a.RectTransform().Size().x, widthA) << room;
        EXPECT_FLOAT_EQ(b.RectTransform().Size().x, widthB) << room;
    }
}

TEST_F(Layouts, AFittedColumnGrowsWithWrappedTextInOnePassEvenWhileHidden) {
    group.SetActive(false);
    auto& column = group.Add<VerticalLayout>();
    column.controlChildWidth = column.controlChildHeight = true;
    column.padding = Edges::All(100);
    column.spacing = 6;
    group.Add<SizeFitter>().vertical = SizeFitter::Fit::Preferred;
    // The padding leaves 100 units, ten letters at size 20, so each word gets its own line of 24.
    Child({999, 1}).Add<Label>("three short lines", 20, kBlack);
    SceneObject& nested = Child();
    nested.Add<HorizontalLayout>();
    Box(nested, {{}, {10, 30}});
    Layout::Rebuild(group);
    EXPECT_FLOAT_EQ(group.RectTransform().Size().y, 200 + 3 * 24 + 6 + 30);
}

TEST_F(Layouts, AGridFillsFromItsCornerAlongItsAxis) {
    using enum GridLayout::Corner;
    using enum GridLayout::Constraint;
    struct Case {
        GridLayout::Constraint constraint;
        GridLayout::Corner corner;
        Axis axis;
        Vec2 fourthCell;
        float height;
    };
    auto& grid = group.Add<GridLayout>();
    grid.cellSize = {90, 30};
    grid.spacing = {15, 5};
    for (int i = 0; i < 5; ++i) Child();
    // Three columns fit into 300, since 3 * 90 + 2 * 15 = 300. In the last case the block of 65
    // stays at the group's top, so its lower row is at 35 and the fourth cell, one row up, at 70.
    for (const Case& c : {Case{Flexible, UpperLeft, kHorizontal, {0, 35}, 65},
                          {Flexible, UpperRight, kHorizontal, {210, 35}, 65},
                          {Flexible, UpperLeft, kVertical, {105, 70}, 65},
                          {FixedColumnCount, UpperLeft, kHorizontal, {105, 35}, 100},
                          {FixedRowCount, LowerLeft, kVertical, {105, 70}, 65}}) {
        grid.constraint = c.constraint;
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        Step();
        EXPECT_THAT(OnScreen(group.Transform().Children()[3]->Owner()), IsRect(c.fourthCell.x, c.fourthCell.y, 90, 30));
        EXPECT_FLOAT_EQ(Layout::Measure(group, kVertical).preferred, c.height);
    }
}

}  // namespace
}  // namespace Engine
