/*
 * Lays out real canvas objects and compares the resulting anchors, sizes and positions with values
 * worked out by hand. The tests resize the screen, add items or scroll, and then step the engine
 * so that the layouts can react. Most of them build one layout on the fixture's canvas; the
 * occlusion test also needs a scrolling list, which the fixture assembles.
 */
#include "base/helpers/ui_helper.h"
#include "base/layout/auto_canvas_scaler.h"
#include "base/layout/auto_expand_grid_layout_group.h"
#include "base/layout/safe_area.h"
#include "base/layout/scroll_view_occlusion.h"
#include "base/layout/trellis_layout.h"
#include "engine/render/camera.h"
#include "engine/ui/layout/layout_element.h"
#include "support/canvas_test.h"
#include "support/near.h"

namespace Zeltor::Base {
namespace {

using Engine::SceneObject;
using Testing::Near;

struct Layouts : Testing::CanvasTest {
    /// 600 high, over twenty items of 200.
    Engine::ScrollView& LongList() {
        SceneObject& view = Box(canvas, {}, {400, 600});
        SceneObject& content = view.AddChild("Content");
        content.Add<Engine::VerticalLayout>();
        // Lets the content grow with its items, to 20 * 200 = 4000, which is what leaves something
        // to scroll.
        content.Add<Engine::SizeFitter>().vertical = Engine::SizeFitter::Fit::Preferred;
        for (int i = 0; i < 20; ++i) Box(content);
        auto& scroll = view.Add<Engine::ScrollView>();
        scroll.horizontal = false;
        scroll.content = content.RectTransform();
        return scroll;
    }
};

TEST_F(Layouts, TheSafeAreaFollowsOnlyTheEdgesThatConform) {
    // The bottom edge is told not to conform, so the inset of 100 there is ignored, while the one
    // at the top moves the upper anchor to 2300 / 2400.
    auto& area = Build<SafeArea>([](SafeArea& it) { it.ConformBottom = 0; });
    app->Resize({1080, 2400}, {.bottom = 100, .top = 100});
    Step();
    EXPECT_THAT(area.RectTransform().AnchorMin(), Near(0, 0));
    EXPECT_THAT(area.RectTransform().AnchorMax(), Near(1, 2300.0F / 2400, 1e-5F));

    const Engine::Ref<SceneObject> plain = SceneObject::Create("plain", Engine::ObjectKind::Plain);
    plain->Add<SafeArea>();
    // Without a rect transform the component logs an error and takes its whole object with it.
    EXPECT_FALSE(plain);
    EXPECT_EQ(log.TakeErrors("no rect transform: plain"), 1);
}

TEST_F(Layouts, TheScalerIsWrittenOnlyWhenTheAspectChanges) {
    SceneObject::Create("Camera").Add<Engine::Camera>();
    auto& scaler = *canvas.Get<Engine::CanvasScaler>();
    Build<AutoCanvasScaler>([&](AutoCanvasScaler& it) {
        it.canvasScaler = scaler;
        it.curve = {{{0.5F, 0}, {0.75F, 1}}};
    });
    // A result of 0.25 lies a quarter of the way along the curve, at an aspect of 0.5 + 0.25 *
    // 0.25 = 0.5625, which is 9 to 16.
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 0.25F);
    // A value set by hand shows whether the scaler is written again; it has to survive as long as
    // the aspect stays the same.
    scaler.matchWidthOrHeight = 0;
    Wait(2);
    EXPECT_EQ(scaler.matchWidthOrHeight, 0);
    // 768 / 1024 is 0.75, the end of the curve.
    app->Resize({768, 1024});
    Wait(1.1);
    EXPECT_EQ(scaler.matchWidthOrHeight, 1);
}

TEST_F(Layouts, ATrellisAlternatesLongAndShortRows) {
    auto& trellis = Build<TrellisLayout>([](TrellisLayout& it) {
        it.numberHigh = 3;
        it.sizeItem = {100, 50};
        it.spacingX = 10;
        it.trellisHorizontalTemplate = {"Row", [](SceneObject& root) {
                                            auto& row = root.Add<TrellisHorizontal>();
                                            row.myRect = root.RectTransform();
                                            row.horizontalLayout = root.Add<Engine::HorizontalLayout>();
                                        }};
    });
    for (int i = 0; i < 8; ++i) trellis.AddItem(Box(canvas).Transform());
    // Too small for rows that alternate with shorter ones: the next item is refused with an error
    // and appears in no row.
    trellis.numberHigh = 1;
    trellis.AddItem(Box(canvas).Transform());
    EXPECT_EQ(log.TakeErrors("numberHigh"), 1);

    std::vector<std::pair<std::size_t, float>> rows;
    for (Engine::Transform* row : trellis.Transform().Children())
        rows.emplace_back(row->Children().size(), row->AsRect()->Size().x);
    // A long row is 3 * 100 + 2 * 10 = 320 wide and a short one 2 * 100 + 10 = 210. Eight items
    // fill three rows as 3, 2 and 3.
    EXPECT_EQ(rows, (decltype(rows){{3, 320}, {2, 210}, {3, 320}}));
}

TEST_F(Layouts, AnExpandingGridSharesItsWidth) {
    auto& grid = Box(canvas, {}, {420, 500}).Add<AutoExpandGridLayoutGroup>();
    grid.constraint = Engine::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.spacing = {20, 0};
    for (int i = 0; i < 8; ++i) Box(grid.Owner());
    Step();
    const Engine::Rect last = grid.Transform().Children().back()->AsRect()->BoundsIn(grid.Transform());
    // Three gaps of 20 leave 360 of the 420 for four columns, 90 each. The last cell ends at the
    // right edge, 420 / 2 = 210, and one row of 100 below the top edge, 250 - 100 = 150.
    EXPECT_THAT(last.size, Near(90, 100));
    EXPECT_THAT(last.Max(), Near(210, 150));
}

TEST_F(Layouts, OcclusionHidesWhatIsFarOutOfSightWithoutMovingTheRest) {
    Engine::ScrollView& scroll = LongList();
    auto& occlusion = scroll.Owner().Add<ScrollViewOcclusion>();
    const auto activeItems = [&] {
        std::string marks;
        for (Engine::Transform* item : scroll.content->Children()) marks += item->Owner().IsActiveSelf() ? '#' : '.';
        return marks;
    };
    Step();
    scroll.SetVerticalPosition(
        Utilities::UIHelper::GetVerticalNormalizedPositionAt(scroll, *scroll.content->Children()[5]->AsRect()));
    Step(2);
    // With item 5 in the middle, the view of 600 shows items 4 to 6. One more on either side stays
    // active, which makes 3 to 7.
    EXPECT_EQ(activeItems(), "...#####............");
    EXPECT_NEAR(scroll.content->Children()[5]->Position().y, 0, 0.05);

    // Brings every item back for a moment; the hiding resumes shortly after.
    occlusion.Reload();
    Step();
    EXPECT_EQ(activeItems(), std::string(20, '#'));
    Wait(0.1);
    EXPECT_EQ(activeItems(), "...#####............");
}

}  // namespace
}  // namespace Zeltor::Base
