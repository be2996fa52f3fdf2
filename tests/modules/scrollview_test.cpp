/*
 * Taps the middle of a grid or list to learn which number is drawn there after scrolling,
 * inserting and removing. Make fills the view before it starts, and a tapped cell reports the
 * number it shows. A view of 600 x 1000 with cells of 200 gives the grid three columns and five
 * rows in sight, from which the expected numbers follow.
 */
#include "engine/ui/mask.h"
#include "modules/scrollview/model_views.h"
#include "support/canvas_test.h"

namespace Zeltor::OtherModules::ScrollView {
namespace {

struct Number : IScrollViewItemModel {
    explicit Number(int value) : value(value) {}
    int value;
};

struct Cell : SelectableViewHolderComponent<Number> {
    int shown = -1;
    void UpdateView(int, const std::shared_ptr<Number>& model) override { shown = model->value; }
};

struct ModelViews : Testing::CanvasTest {
    int tapped = -1;

    static auto Numbers(int first, int count) {
        std::vector<std::shared_ptr<Number>> numbers;
        for (int i = 0; i < count; ++i) numbers.push_back(std::make_shared<Number>(first + i));
        return numbers;
    }

    /// Cells of 200 x 200 in a view of 600 x 1000, filled before it has started.
    template <class View>
    View& Make(int count) {
        auto& view = Build<View>([](View& it) {
            it.RectTransform().SetSizeDelta({600, 1000});
            it.Owner().template Add<Engine::Mask>();
            it.Owner().template Add<Engine::ScrollView>().content = it.Owner().AddChild("Content").RectTransform();
            it.cellSize = {200, 200};
            it.cellTemplate = {"Cell", [](Engine::SceneObject& root) {
                                   root.Add<Engine::Image>();
                                   root.Add<Cell>().btnSelect = root.Add<Engine::Button>();
                               }};
        });
        view.SetOnSelected({this, [this](Cell& cell) { tapped = cell.shown; }}).SetItems(Numbers(0, count));
        Step();
        return view;
    }

    int TapTheMiddle() {
        Step();
        // tapped is not reset, so a tap that hits no cell returns the earlier number. Successive
        // checks therefore need different values.
        Tap(canvas.RectTransform());
        return tapped;
    }
};

TEST_F(ModelViews, AGridOfTenThousandHoldsOnlyTheCellsInSight) {
    auto& grid = Make<SelectableBaseGrid<Number, Cell>>(10'000);
    // Row 2 and column 1, both counted from 0: 2 * 3 + 1 = 7.
    EXPECT_EQ(TapTheMiddle(), 7);
    for (int fling = 0; fling < 5; ++fling) Drag({270, 300}, {270, 700});
    // 5002 = 1667 * 3 + 1 lies in the middle column, so centring its row puts it under the tap.
    grid.ScrollTo(5002, 0.5F, 0.5F);
    EXPECT_EQ(TapTheMiddle(), 5002);
    // Five rows are in sight; the bound allows three more.
    EXPECT_LE(grid.Owner().GetAllInChildren<Cell>().size(), 3U * 8);

    grid.SetObjectActive(false);
    grid.SetObjectActive(true);
    grid.RemoveItemsFrom(0, 9'990);
    // The ten numbers left fill four rows, which fit in the view, so it is back at the top and
    // index 7 is 9'997.
    EXPECT_EQ(TapTheMiddle(), 9'997);
    // 5 + 6 = 11 goes past the ten items that are left.
    EXPECT_THROW(grid.RemoveItemsFrom(5, 6), std::out_of_range);
}

TEST_F(ModelViews, AListShowsWhatIsInsertedAndForgetsWhatIsRemoved) {
    auto& list = Make<SelectableBaseList<Number, Cell>>(50);
    // The list now starts 0, 1, 100, 101, 2. The middle of five rows is index 2, which is 100.
    list.AddItemsAt(2, Numbers(100, 2));
    EXPECT_EQ(TapTheMiddle(), 100);
    // Takes away 1, 100, 101 and 2, so the list starts 0, 3, 4 and index 2 is 4.
    list.RemoveItemsFrom(1, 4);
    EXPECT_EQ(TapTheMiddle(), 4);
}

}  // namespace
}  // namespace Zeltor::OtherModules::ScrollView
