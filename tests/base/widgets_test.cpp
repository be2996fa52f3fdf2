/*
 * Drives a button, a tab control, a progress bar and a list of views through simulated touches and
 * frames, then checks the state they expose. The setup callback given to Build fills in a widget's
 * parts and settings before the test uses it. Step or Wait then advances the frames, and touches
 * go to the centre or the rectangle of a built object. Clicks are counted in the fixture, so a
 * listener called twice would show up as a wrong number.
 */
#include "base/displayers/collector.h"
#include "base/widgets/base_progress_bar.h"
#include "base/widgets/button_explorer.h"
#include "base/widgets/tab_control.h"
#include "support/canvas_test.h"

namespace Zeltor::Base {
namespace {

using Engine::Image;
using Engine::SceneObject;
using testing::ElementsAre;

// Copies the model only when shown, so a view that was created but never filled keeps an empty
// text that a test can tell apart.
struct WordView : SelectableDisplayer<std::string> {
    std::string shown;
    void Show() override { shown = Model(); }
};
struct WordList : SelectableDisplayerCollector<std::string, WordView> {};

struct Widgets : Testing::CanvasTest {
    int clicks = 0;
    void Count() { ++clicks; }
};

TEST_F(Widgets, AButtonShrinksClicksOnceAndShowsThatItIsDisabled) {
    auto& button = Build<ButtonExplorer>([](ButtonExplorer& it) {
        it.mainBg = it.Owner().Add<Image>();
        it.tfScale = it.Transform();
        it.disableType = DisableType::COLOR;
        it.clickSoundEnable = true;
        it.clickSoundEffect = Engine::Assets::LoadClip("unlock");
    });
    Widgets* test = this;
    button.AddListener({test, &Widgets::Count});
    // Repeats the target and method just added; the final count of 1 proves that a repeated
    // listener is not called twice.
    button.AddListener({test, &Widgets::Count});
    Step();

    Down(CentreOf(button.RectTransform()));
    // The shrink to 0.95 takes time, while the scale is back at exactly 1 as soon as the touch is
    // lifted.
    Wait(0.2);
    EXPECT_FLOAT_EQ(button.tfScale->LocalScale().x, 0.95F);
    Up();
    EXPECT_EQ(button.tfScale->LocalScale().x, 1);

    // From here a press must neither shrink, click nor sound: the count and the number of voices
    // both stay at the 1 left by the first press.
    button.SetInteractable(false);
    EXPECT_EQ(button.mainBg->color, Engine::kBlack);
    Down(CentreOf(button.RectTransform()));
    EXPECT_EQ(button.tfScale->LocalScale().x, 1);
    Up();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(fake.audio->voices.size(), 1U);
}

TEST_F(Widgets, TheSelectedTabCannotBePressed) {
    auto& tabs = Build<TabControl>([](TabControl& it) {
        // The order makes a button's place differ from its tab index: place 0 holds tab 4 and
        // place 1 holds tab 0.
        for (const int index : {4, 0}) {
            auto& tab = Box(it.Owner(), {index * 60, 0}).Add<TabButton>();
            tab.tabIndex = index;
            tab.btnTab = tab.Owner().Add<Engine::Button>();
            it.tabButtons.emplace_back(tab);
        }
    });
    std::vector<std::tuple<int, int, bool>> changes;
    tabs.AddOnTabChanged({this, [&](int from, int to, bool forced) { changes.emplace_back(from, to, forced); }});
    tabs.Init();
    // A forced selection is reported even when the tab does not change, hence {0, 0, true}.
    tabs.ForceSelectTab(0);
    Step();
    // Place 1 is tab 0, already selected, so nothing is reported; place 0 moves 0 to 4; the second
    // tap there is ignored; place 1 moves 4 to 0.
    for (const int place : {1, 0, 0, 1}) Tap(tabs.tabButtons[place]->RectTransform());
    EXPECT_THAT(changes, ElementsAre(std::tuple{0, 0, true}, std::tuple{0, 4, false}, std::tuple{4, 0, false}));
}

TEST_F(Widgets, ABarsAnimatedLayerFollowsTheRealOneAndReportsOnce) {
    auto& bar = Build<BaseProgressBar>([](BaseProgressBar& it) {
        it.imgCurrentValueLerp = Box(it.Owner()).Get<Image>();
        it.imgCurrentValueReal = Box(it.Owner()).Get<Image>();
        it.updateSecondSpeedRange = {0.5F, 2};
        it.useSetWidth = true;
    });
    const auto widths = [&] {
        return std::pair{bar.imgCurrentValueLerp->RectTransform().Size().x,
                         bar.imgCurrentValueReal->RectTransform().Size().x};
    };
    Step();
    bar.AddOnComplete([this] { Count(); });
    // The start of -1 shows as width 0, not as a negative width, while the real layer jumps to the
    // full 200 at once.
    bar.FillBar(-1, 1);
    EXPECT_EQ(widths(), std::pair(0.0F, 200.0F));
    Wait(0.4);
    // Near the middle of its way the animated layer should be about half of 200; the wide
    // tolerance leaves room for its pace.
    EXPECT_NEAR(widths().first, 100, 30);
    Wait(0.6);
    bar.StartFillBar(0.5F);
    Wait(1);
    EXPECT_EQ(clicks, 1);

    // Without an active object the fill to 0 has no effect, so both layers stay at 0.5 * 200 =
    // 100.
    bar.SetObjectActive(false);
    bar.StartFillBar(0);
    EXPECT_EQ(widths(), std::pair(100.0F, 100.0F));
}

TEST_F(Widgets, AListReusesItsViewsAndReportsTheTappedOne) {
    auto& list = Build<WordList>([](WordList& it) {
        it.layout = it.Transform();
        it.viewTemplate = {"Word", [](SceneObject& root) {
                               // Spacing the views by their sibling index keeps them apart, so
                               // that a tap lands on a single one.
                               root.RectTransform().SetAnchoredPosition({0, root.Transform().SiblingIndex() * 150});
                               root.Add<Image>();
                               root.Add<WordView>().btnSelect = root.Add<Engine::Button>();
                           }};
    });
    // Shared with the list, so the word pushed later is seen by the next Show without another
    // SetItems.
    const auto words = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"ant", "bee"});
    std::string tapped;
    list.SetOnSelected({this, [&](WordView& view) { tapped += view.Model(); }}).SetItems(words).SetCapacity(4).Show();
    EXPECT_EQ(list.GetDisplayer(3)->shown, "");

    words->push_back("cow");
    list.Show();
    // Lowering the capacity destroys no view: four remain, and the one that showed "cow" is
    // switched off but still found by its model.
    list.SetItems({"dog"}).SetCapacity(1).Show();
    EXPECT_EQ(list.DisplayerCount(), 4);
    EXPECT_FALSE(list.GetDisplayer(std::string("cow"))->IsActiveAndEnabled());
    EXPECT_FALSE(list.GetDisplayer(-1) || list.GetDisplayer(std::string()));

    Step();
    // Taps the places of the hidden views as well; they must report nothing, which leaves "dog"
    // alone.
    for (const auto& view : list.GetDisplayers()) Tap(view->RectTransform());
    EXPECT_EQ(tapped, "dog");
}

}  // namespace
}  // namespace Zeltor::Base
