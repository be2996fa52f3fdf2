/*
 * Builds a pill-shaped bar of text tabs, one column for each caption, and returns its control.
 * Each tab gets two labels with the same caption in the same place, and HomeTabButton shows one of
 * them at a time.
 */
#include "game/home/tabs/home_tabs.h"
#include "game/shell/theme/buttons.h"

namespace Mosaiq {

HomeTabControl& BuildHomeTabs(Engine::SceneObject& parent, At at, const std::vector<std::string>& captions) {
    constexpr float kInset = 10;
    constexpr float kTextSize = 48;
    auto& control = Ui::Pill(parent, "Lists", at, Theme::kPanel).Owner().Add<HomeTabControl>();
    // With no captions the loop does not run, and the control comes back without tabs.
    const int count = static_cast<int>(captions.size());
    for (int index = 0; index < count; ++index) {
        const std::string& caption = captions[index];
        auto& button = Ui::BareButton(control.Owner(), caption, At::Column(index, count));
        auto& tab = button.Owner().Add<HomeTabButton>();
        tab.btnTab = button;
        tab.tabIndex = index;
        // The inset leaves a rim of the bar visible round the selected tab.
        tab.goCurrent = Ui::Pill(button.Face(), "Current", At::Fill(kInset), Theme::kAction).Owner();
        tab.txtOn = Ui::Text(button.Face(), "On", caption, At::Fill(), kTextSize, Engine::kWhite);
        tab.txtOff = Ui::Text(button.Face(), "Off", caption, At::Fill(), kTextSize);
        control.tabButtons.emplace_back(tab);
    }
    return control;
}

}  // namespace Mosaiq
