/*
 * Builds the exclusive panel, a heading over a grid whose cells come from `BuildCell`. Each cell
 * contains both a level's view and a chest's, and `UpdateView` switches between them.
 */
#include "game/home/common/widgets.h"
#include "game/home/exclusive/exclusive_panel.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

using Engine::SceneObject;

namespace {

void BuildCell(SceneObject& root) {
    auto& cell = root.Add<ExclusiveLevelDisplayer>();
    const BuiltLevelCard card = BuildLevelCard(cell, root);
    cell.btnSelect = card.button;
    cell.goLevelInfo = card.levelInfo;

    // Stands under `goView` beside the level's info, so the chest branch has to activate `goView`
    // for it to be seen.
    SceneObject& chest = Ui::Group(*cell.goView, "Chest", At::Fill());
    cell.goRandomInfo = chest;
    Ui::Rays(chest, At::Centre(0, 84, {350, 350}));
    Ui::Icon(chest, "chest", At::Centre(0, 84, {220, 220}));
    cell.randomPriceDisplayer = BuildPriceTag(chest, At::Bottom(0, 176));
    Ui::Text(chest, "Name", "Surprise Picture", At::BottomRow(54, 92, 24));
}

}  // namespace

void BuildExclusivePanel(SceneObject& root) {
    auto& panel = root.Add<ExclusivePanel>();
    SceneObject& body = Ui::PanelBody(panel);
    Ui::Heading(body, "Exclusive", "Open a picture, or try your luck with the chest");
    // The grid starts below the height that `Heading` takes.
    panel.exclusiveLevelGrid = BuildLevelGrid<ExclusiveLevelGrid>(body, "Levels", Ui::kHeadingHeight, BuildCell);
}

}  // namespace Mosaiq
