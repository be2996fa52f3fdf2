#include "game/home/header/header_panel.h"
#include "game/shell/theme/buttons.h"

namespace Mosaiq {

void BuildHeaderPanel(Engine::SceneObject& root) {
    auto& header = root.Add<HeaderPanel>();
    At::TopRow(-Theme::kHeaderHeight / 2, Theme::kHeaderHeight, Theme::kMargin).ApplyTo(root.RectTransform());

    constexpr Engine::Vec2 kMedalsSize{290, 84};
    constexpr float kPrizeWidth = 340;
    constexpr float kGap = 24;
    Engine::SceneObject& medals =
        Ui::Card(root, "Medals", At::Left(30 + kMedalsSize.x / 2, 0, kMedalsSize), {.radius = 42});
    Ui::Icon(medals, "medal", At::Left(16, 0, {112, 112}));
    header.txtMedal = Ui::Text(medals, "Count", "", At::Fill({.left = 66, .right = 80}), 48);
    header.txtMedal->wrap = false;
    header._btnAddMedal = Ui::RoundButton(medals, "plus", At::Right(-42, 0, {72, 72}));

    // Next to the count, as in a level, so that on a wide screen it does not stand alone in the middle.
    constexpr float prizeX = 30 + kMedalsSize.x + kGap + kPrizeWidth / 2;
    header._prizeButtonGUI = Ui::PrizeButton(root, At::Left(prizeX, 0, {kPrizeWidth, Theme::kTouchSize}));
    header._btnCheating = Ui::IconButton(root, "wrench", At::Right(-Theme::kTouchSize * 1.5F - 16, 0));
    header._btnSetting = Ui::IconButton(root, "gear", At::Right(-Theme::kTouchSize / 2, 0));
}

}  // namespace Mosaiq
