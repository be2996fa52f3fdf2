#include "game/home/header/header_panel.h"
#include "game/shell/theme/buttons.h"

namespace Mosaiq {

void BuildHeaderPanel(Engine::SceneObject& root) {
    auto& header = root.Add<HeaderPanel>();
    At::TopRow(-Theme::kHeaderHeight / 2, Theme::kHeaderHeight, Theme::kMargin).ApplyTo(root.RectTransform());

    Engine::SceneObject& medals = Ui::Card(root, "Medals", At::Left(175, 0, {290, 84}), {.radius = 42});
    Ui::Icon(medals, "medal", At::Left(16, 0, {112, 112}));
    header.txtMedal = Ui::Text(medals, "Count", "", At::Fill({.left = 66, .right = 80}), 48);
    header.txtMedal->wrap = false;
    header._btnAddMedal = Ui::RoundButton(medals, "plus", At::Right(-42, 0, {72, 72}));

    header._prizeButtonGUI = Ui::PrizeButton(root, At::Centre(20, 0));
    header._btnCheating = Ui::IconButton(root, "wrench", At::Right(-Theme::kTouchSize * 1.5F - 16, 0));
    header._btnSetting = Ui::IconButton(root, "gear", At::Right(-Theme::kTouchSize / 2, 0));
}

}  // namespace Mosaiq
