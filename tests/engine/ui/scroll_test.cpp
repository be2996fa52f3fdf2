/*
 * Drives a scroll view with simulated fingers and checks where its content comes to rest, then
 * puts recycling grids and lists on the same view. The recycling tests count created and bound
 * cells and read cell names at screen points, which shows both what is visible and how much work
 * it took. Time passes only through the fixture's steps and waits, so coasting and springing back
 * need a wait before the position is read.
 */
#include <numeric>
#include <stdexcept>

#include "engine/ui/scroll/recycling_view.h"
#include "engine/ui/ui_test.h"

namespace Engine {
namespace {

using Testing::Near;

/// A 400 x 400 view in the screen's corner, on the middle of a content of 2000 x 2000.
class Scrolling : public Testing::UiTest {
protected:
    // Runs after the member initialisers, so both references are bound by now.
    Scrolling() { view.content = content; }

    // How far the content has moved from its start: zero means centred, and the ends are at 800
    // either way, half of 2000 - 400.
    Vec2 Position() const { return content.AnchoredPosition() - Vec2(200, 200); }

    ScrollView& view = Panel(screen, {{0, 0}, {400, 400}}).Add<ScrollView>();
    // Declared after the view because its initialiser uses it.
    RectTransform& content = Box(view.Owner(), {{-800, -800}, {2000, 2000}}).RectTransform();
};

TEST_F(Scrolling, FollowsTheFingerAndCoastsUntilItIsCaught) {
    view.horizontal = false;
    Drag({100, 100}, {200, 220}, 10);
    EXPECT_NEAR(view.velocity.y, 700, 50);
    Wait(0.1);
    // 120 from the drag itself and about 70 from coasting a tenth of a second at some 700 a
    // second. The sideways part of the drag is dropped.
    EXPECT_THAT(Position(), Near(0, 190, 10));
    Tap({100, 100});
    const Vec2 caught = Position();
    Wait(0.5);
    EXPECT_EQ(Position(), caught);

    Down({100, 300});
    Move({100, 200});
    Wait(0.3);
    Up();
    Wait(0.5);
    EXPECT_THAT(Position(), Near(0, caught.y - 100)) << "a finger that rests before it lifts does not fling";
}

TEST_F(Scrolling, EndsHoldOrSpringBack) {
    for (const auto movement : {ScrollView::Movement::Clamped, ScrollView::Movement::Elastic}) {
        view.movement = movement;
        view.SetNormalizedPosition({0, 1});
        EXPECT_THAT(Position(), Near(800, -800));
        Down({100, 100});
        Move({200, 100});
        Move({300, 100});
        // The finger pulls 200 past the left end. Clamped content stays put, while elastic content
        // gives way by only 86.
        EXPECT_NEAR(Position().x - 800, movement == ScrollView::Movement::Clamped ? 0 : 86, 1);
        Up();
        Wait(1.5);
        EXPECT_THAT(Position(), Near(800, -800));

        // Fast enough to reach the other end, where the speed has to become exactly zero and not
        // merely small.
        view.velocity = {0, 9000};
        Wait(3);
        EXPECT_THAT(view.NormalizedPosition(), Near(0, 0, 0.001F));
        EXPECT_EQ(view.velocity, Vec2());
    }
}

TEST_F(Scrolling, SmallContentRestsAtItsPivotAndChangesAreAnnouncedOnce) {
    std::vector<Vec2> announced;
    // This step comes before the listener is added, so what the view does at its start is not
    // recorded.
    Step();
    view.onValueChanged.Add(&screen, [&](Vec2 position) { announced.push_back(position); });
    screen.Transform().SetLocalScale(0);
    view.SetVerticalPosition(0.25F);
    Step(5);
    EXPECT_THAT(announced, testing::ElementsAre(Near(0.5F, 0.25F)));

    content.SetPivot({0.5F, 1});
    content.SetSize({100, 100});
    Wait(1.5);
    // Smaller than the view, the content goes where its pivot points: centred across at (400 -
    // 100) / 2 = 150, and against the top at 400 - 100 = 300.
    EXPECT_THAT(OnScreen(content.Owner()), IsRect(150, 300, 100, 100));
}

TEST_F(Scrolling, APinchNeitherFlingsNorJumps) {
    Down({100, 100}, 0);
    Move({150, 100}, 0);
    Down({300, 300}, 1);
    Move({350, 350}, 1);
    EXPECT_THAT(Position(), Near(50, 0)) << "the second finger does not steal the drag";

    view.SetEnabled(false);
    Move({20, 20}, 0);
    Move({390, 390}, 1);
    Up(0);
    view.SetEnabled(true);
    // Two units are too little to start a drag, so the content stays at 50. The next move counts
    // from 388, and 50 - 30 gives 20.
    Move({388, 390}, 1);
    Wait(0.2);
    EXPECT_THAT(Position(), Near(50, 0));

    Move({358, 390}, 1);
    Up(1);
    Wait(0.5);
    EXPECT_THAT(Position(), Near(20, 0)) << "the finger that is left pans from where it is";
}

// Each item starts out as its own index and each cell is named after its item, so a name on screen
// tells which item was bound there.
template <class Base>
struct Numbers : Base {
    std::vector<int> items;
    int created = 0;
    int bound = 0;

    void Show(int count) {
        items.resize(count);
        std::iota(items.begin(), items.end(), 0);
        // The items must be filled first, as binding reads them. The base depends on a template
        // parameter, so its method is only found through "this".
        this->ResetItems(count);
    }
    void OnCellCreated(CellHolder&) override { ++created; }
    void BindCell(CellHolder& cell) override {
        ++bound;
        cell.root->SetName(std::to_string(items.at(cell.itemIndex)));
    }
};

class Recycling : public Scrolling {
protected:
    template <class Base>
    Numbers<Base>& Make() {
        content.SetAnchoredPosition({});
        auto& numbers = view.Owner().Add<Numbers<Base>>();
        numbers.cellTemplate = Template("Cell", [](SceneObject&) {});
        numbers.cellSize = {110, 90};
        numbers.spacing = {10, 10};
        numbers.margin = 0;
        return numbers;
    }

    // Joins the names of the active cells under the point. An empty string means no cell, and two
    // overlapping cells would show as a longer name.
    std::string NameAt(Vec2 screenPoint) const {
        std::string names;
        for (const Transform* cell : content.Children()) {
            if (cell->Owner().IsActiveSelf() && OnScreen(cell->Owner()).Contains(screenPoint))
                names += cell->Owner().Name();
        }
        return names;
    }
};

TEST_F(Recycling, AGridKeepsOnlyTheCellsInSight) {
    auto& grid = Make<RecyclingGrid>();
    grid.Show(3000);
    // Three columns take 350 of 400, which leaves 25 at each side. Item 4 is in the second column
    // and row: x is 25 + 120, and y is 400 - 100 - 90.
    EXPECT_THAT(OnScreen(*grid.VisibleCell(4)->root), IsRect(145, 210, 110, 90));

    grid.ScrollTo(1501, 0.5F, 0.5F);
    EXPECT_THAT(CentreOf(grid.VisibleCell(1501)->root->RectTransform()), Near(200, 200, 0.1F));
    EXPECT_EQ(grid.VisibleCell(4), nullptr);
    Down({200, 10});
    Move({200, 310});
    // Item 1501 is in the middle of row 500, and row 502 lies under the finger. Dragging up by 300
    // brings on row 505, whose middle item is 3 * 505 + 1 = 1516.
    EXPECT_EQ(NameAt({200, 10}), "1516") << "in the very frame of the move";
    Wait(0.3);
    Up();
    // Rows are 100 apart, so a view of 400 touches at most five rows of three.
    EXPECT_LE(grid.created, 15);

    const int bound = grid.bound;
    Step(5);
    EXPECT_EQ(grid.bound, bound);
    const CellHolder* cell = grid.VisibleCell(1516);
    grid.items[1516] = -1;
    grid.Refresh();
    EXPECT_EQ(cell->root->Name(), "-1");

    grid.Show(2);
    EXPECT_EQ(NameAt({200, 390}), "1");
    EXPECT_EQ(NameAt({320, 390}) + NameAt({200, 290}), "");
}

TEST_F(Recycling, ItemsSetWhileHiddenShowLaterAndScrollingStopsAtTheEnds) {
    screen.SetActive(false);
    auto& grid = Make<RecyclingGrid>();
    grid.columns = 2;
    grid.Show(100);
    grid.ScrollTo(99, 0.5F, 0.5F);
    screen.SetActive(true);
    Step();
    // Centring the last item would pull the content past its end, so it rests at the bottom edge
    // instead.
    EXPECT_EQ(NameAt({250, 1}), "99");

    grid.SmoothScrollTo(0, 0.5F, 0.5F, 0.5F);
    Wait(0.25);
    EXPECT_NEAR(view.VerticalPosition(), 0.5F, 0.1F);
    Wait(0.3);
    EXPECT_EQ(NameAt({150, 399}), "0");
}

TEST_F(Recycling, AListBindsOnlyWhatAChangeBringsIntoSight) {
    auto& list = Make<RecyclingList>();
    list.Show(100);
    list.ScrollTo(50, 0, 0.5F);
    list.bound = 0;
    list.items.erase(list.items.begin(), list.items.begin() + 3);
    list.RemoveItems(0, 3);
    // Old item 50 now has index 47 but keeps its place and its cell, so nothing is bound for the
    // removal.
    EXPECT_EQ(NameAt({399, 399}), "50");
    list.items.insert(list.items.begin() + 48, 777);
    list.InsertItems(48, 1);
    EXPECT_EQ(NameAt({1, 300}) + " " + NameAt({1, 200}), "777 51");
    EXPECT_EQ(list.bound, 1);
    // 98 items are left, so a range of two from 97 reaches one too far.
    EXPECT_THROW(list.RemoveItems(97, 2), std::out_of_range);
}

}  // namespace
}  // namespace Engine
