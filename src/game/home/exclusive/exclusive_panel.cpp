/*
 * Shows the exclusive levels in a grid and handles taps on them. A released chest is paid for and
 * opened here, while other cells go to the shared `TapLevel`, which receives the callbacks to play
 * and to redraw. Opening a chest unlocks a level, redraws the grid and scrolls to it, and a short
 * tween blocks further openings during the move.
 */
#include "game/home/exclusive/exclusive_panel.h"

#include "game/data/home_input_transporter.h"
#include "game/home/levels/level_tap.h"
#include "game/home/shop/payments.h"
#include "game/shell/popups/message_popups.h"
#include "game/shell/scenes/level_starts.h"

namespace Mosaiq {

namespace {

constexpr auto kPurchaseSource = "list_exclusive";

}  // namespace

void ExclusiveLevelDisplayer::UpdateView(int index, const std::shared_ptr<ExclusiveLevelSaveData>& model) {
    if (!model) return;
    const ExclusiveLevelConfigData& config = model->Config();
    // Cells are reused for other models, so both groups are set each time.
    goRandomInfo->SetActive(config.IsRandomChest);
    goLevelInfo->SetActive(!config.IsRandomChest);
    if (config.IsRandomChest) {
        // The chest skips the base class's `UpdateView`, so it must store the model itself;
        // `OnSelectedLevelMap` reads it on a tap.
        Model = model;
        goView->SetActive(true);
        SetStateSelectButton(true);
        randomPriceDisplayer->SetModel(config.UnlockPrice).Show();
    } else {
        LevelCell::UpdateView(index, model);
        if (model->State() == LevelState::Replaying) imgMap->sprite = config.MapImage();
    }
}

void ExclusivePanel::Refresh(const std::shared_ptr<ExclusiveLevelSaveData>& to, bool smooth) const {
    // The grid is redrawn first, so the scroll ends at a cell that already shows its new state.
    exclusiveLevelGrid->Refresh();
    smooth ? exclusiveLevelGrid->SmoothScrollTo(to) : exclusiveLevelGrid->ScrollTo(to);
}

void ExclusivePanel::ActiveFrame() {
    BasePanel::ActiveFrame();
    ShowLevels();
}

void ExclusivePanel::ShowLevels() {
    const auto& exclusive = Saved<ExclusiveModeSaveData>();
    exclusiveLevelGrid->SetOnSelected({this, &ExclusivePanel::OnSelectedLevelMap}).SetItems(exclusive.Levels());
    // With `ScrollToMedalLevel` set, the list isn't moved to the default level.
    if (!HomeInputTransporter::Current().ScrollToMedalLevel) exclusiveLevelGrid->ScrollTo(exclusive.GetDefaulLevel());
}

void ExclusivePanel::OnSelectedLevelMap(ExclusiveLevelDisplayer& displayer) {
    // A copy of the shared pointer, which the play callback also holds, so the level stays alive
    // even if the cell gets another model.
    const auto level = displayer.Model;
    if (level->Config().IsRandomChest && level->Config().IsReleased()) return OpenChest(*level);
    TapLevel(level, {.source = kPurchaseSource,
                     .play = {this, [level] { GotoGameplay(*level); }},
                     .redraw = {exclusiveLevelGrid.Get(), &ExclusiveLevelGrid::Refresh}});
}

void ExclusivePanel::OpenChest(const ExclusiveLevelSaveData& chest) {
    // A double tap must not buy two.
    if (reveal.IsActive()) return;
    auto& exclusive = Saved<ExclusiveModeSaveData>();
    // Asked before the payment, so nothing is charged when no level is left to open.
    if (!exclusive.CanUnlockRandomLevel()) {
        ShowNotice("Opening Box Issue", "Can not open, because all maps unlocked");
    } else if (SettlePayment(chest.BuyRandom(kPurchaseSource))) {
        Refresh(exclusive.UnlockRandomLevel(), true);
        // The call does nothing when it fires. It only keeps `reveal` active for as long as the
        // list takes to snap.
        reveal = Engine::DelayedCall(this, exclusiveLevelGrid->snapDuration, [] {});
    }
}

void ExclusivePanel::GotoGameplay(const ExclusiveLevelSaveData& level) {
    LevelStarts::WithoutRecord(level, ModePlay::Medal);
}

}  // namespace Mosaiq
