/*
 * Builds the bottom bar and its tabs from a table of captions and icons. Each tab has a plate and
 * an icon, with two animations that carry them between a resting and a selected pose. The tabs
 * join the control in index order, and the coming-soon one is also handed over separately so that
 * the control can lock it.
 */
#include "base/tweens/transitions.h"
#include "game/home/tabs/bottom_tabs.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

using Engine::Ease;
using Engine::SceneObject;
using Engine::Vec2;

namespace {

struct TabLook {
    const char* caption;
    const char* icon;
};
// The rows follow the order of BottomTab, since the tab's index picks the row: kPictureTab is 1
// and gets "Picture". A tab added to the enum without a row here would have null strings.
constexpr TabLook kTabs[kBottomTabCount] = {
    {"Shop", "shop"}, {"Picture", "picture"}, {"Home", "home"}, {"Soon", "album"}, {"Daily", "calendar"}};

/// How a tab stands: at rest, or lifted on its plate.
struct Pose {
    float plateAlpha;
    float iconLift;
    float iconScale;
    // The time and the ease are for the icon; the plate has its own.
    float seconds;
    Ease ease;
};
constexpr Pose kSelected{1, 42, 1.15F, 0.25F, Ease::OutBack};
constexpr Pose kResting{0, 0, 1, 0.12F, Ease::OutQuad};

template <class Transition, class Target, class Value>
void Approach(Zeltor::Base::TweenAnimation& animation, Target& target, Value to, float seconds, Ease ease) {
    auto& transition = animation.Add<Transition>(target, seconds, ease);
    // Starting from the present value lets a tab that is switched back halfway turn round without
    // a jump.
    transition.fromCurrent = true;
    transition.to = to;
}

auto& Strike(SceneObject& tab, std::string name, Engine::CanvasGroup& plate, Engine::RectTransform& icon, Pose pose) {
    using namespace Zeltor::Base;
    auto& animation = Ui::Animation(tab, std::move(name));
    // The plate takes 0.12 s in both directions, even when the icon takes 0.25 s to rise. It fades
    // linearly because OutBack overshoots its end, which suits a lift but not an alpha that ends
    // at 1.
    Approach<TweenFade>(animation, plate, pose.plateAlpha, kResting.seconds, Ease::Linear);
    Approach<TweenAnchorPosition>(animation, icon, Vec2{0, pose.iconLift}, pose.seconds, pose.ease);
    Approach<TweenScale>(animation, icon, Vec2(pose.iconScale), pose.seconds, pose.ease);
    return animation;
}

ThemedButton& BuildTab(BottomTabControl& control, int index) {
    const auto [caption, icon] = kTabs[index];
    auto& button = Ui::BareButton(control.Owner(), caption, At::Column(index, kBottomTabCount));
    SceneObject& plate = Ui::Panel(button.Face(), "Plate", At::Centre(0, 22, {196, 198}), Theme::kAction, 44).Owner();
    Ui::Text(plate, "Caption", caption, At::BottomRow(38, 50), 38, Engine::kWhite);
    auto& fade = plate.Add<Engine::CanvasGroup>();
    // Matches the resting pose, so the plate stays hidden until the show animation runs.
    fade.alpha = 0;
    // The plate lies on the button's face and must leave the touches to the button.
    fade.blocksTouches = false;
    button.icon = Ui::Icon(button.Face(), icon, At::Centre(0, 0, {100, 100}));

    auto& tab = button.Owner().Add<BottomTabButton>();
    tab.btnTab = button;
    tab.tabIndex = index;
    // Both animations hold the fade and the icon, so these have to exist by now.
    tab.daShow = Strike(tab.Owner(), "Show", fade, button.icon->RectTransform(), kSelected);
    tab.daHide = Strike(tab.Owner(), "Hide", fade, button.icon->RectTransform(), kResting);
    control.tabButtons.emplace_back(tab);
    return button;
}

}  // namespace

void BuildBottomTabs(SceneObject& safeArea) {
    // The row is placed by its middle: 85 up with a height of 170 stands it on the bottom edge of
    // the safe area.
    SceneObject& bar = Ui::Group(safeArea, "Tabs", At::BottomRow(kBottomTabsHeight / 2, kBottomTabsHeight));
    // It runs on to the edge of the screen, for the times when there is no banner.
    Ui::Panel(bar, "Bar", At::Fill({.bottom = -500}), Theme::kPanel, 56);
    auto& control = bar.Add<BottomTabControl>();
    control.spLocked = Ui::IconSprite("lock");
    for (int index = 0; index < kBottomTabCount; ++index) {
        ThemedButton& button = BuildTab(control, index);
        if (index != kComingSoonTab) continue;
        control.btnComingSoon = button;
        control.imgComingSoonIcon = button.icon;
    }
}

}  // namespace Mosaiq
