#include "game/home/levels/home_panel.h"

#include "game/data/home_input_transporter.h"
#include "game/home/levels/level_tap.h"
#include "game/shell/scenes/level_starts.h"

namespace Mosaiq {

namespace {

constexpr auto kPurchaseSource = "list_map";

}  // namespace

std::vector<std::string> HomePanel::Thumbnails() {
    std::vector<std::string> paths;
    const auto add = [&paths](const auto& levels) {
        for (const auto& level : levels) paths.push_back(ThumbnailOf(*level));
    };
    add(Saved<NormalModeSaveData>().NormalLevels());
    add(Saved<NormalModeSaveData>().HardLevels());
    add(Saved<MedalModeSaveData>().Levels());
    return paths;
}

void HomePanel::OnCreate() {
    tabControl->Init();
    tabControl->AddOnTabChanged({this, &HomePanel::OnChangedTab});
    levelMapCollector->SetOnSelected({this, &HomePanel::OnSelectedLevelMap});
    medalMapCollector->SetOnSelected({this, &HomePanel::OnSelectedMedalMap});
}

// The list is filled as the panel starts to fade in, so that it is never seen empty.
void HomePanel::ActiveFrame() {
    BasePanel::ActiveFrame();
    const HomeInputTransporter& from = HomeInputTransporter::Current();
    if (from.PreModePlay == ModePlay::Medal) {
        tabControl->ForceSelectTab(kMedal);
        if (from.ScrollToMedalLevel) medalMapCollector->ScrollTo(from.ScrollToMedalLevel);
    } else {
        const auto& level = from.ScrollToNormalLevel;
        tabControl->ForceSelectTab(level && level->IsHardMode() ? kHard : kNormal);
        if (level) levelMapCollector->ScrollTo(level);
    }
}

void HomePanel::ShowTab(int tabId) {
    levelMapCollector->SetObjectActive(tabId != kMedal);
    medalMapCollector->SetObjectActive(tabId == kMedal);
    if (tabId == kMedal) {
        medalMapCollector->SetItems(Saved<MedalModeSaveData>().Levels());
        MedalDefaultScrollTo();
    } else {
        levelMapCollector->SetItems(Saved<NormalModeSaveData>().ListOf(tabId == kHard).All());
        DefaultScrollTo(tabId);
    }
}

void HomePanel::DefaultScrollTo(int tab) {
    levelMapCollector->ScrollTo(Saved<NormalModeSaveData>().GetDefaulLevel(tab == kHard));
}

void HomePanel::MedalDefaultScrollTo() {
    medalMapCollector->ScrollTo(Saved<MedalModeSaveData>().GetDefaulLevel());
}

void HomePanel::OnSelectedLevelMap(LevelMapDisplayer& cell) {
    TapLevel(cell.Model, {.source = kPurchaseSource,
                          .play = {this, [level = cell.Model] { GotoGameplay(level); }},
                          .redraw = {levelMapCollector.Get(), &LevelMapGrid::Refresh}});
}

void HomePanel::OnSelectedMedalMap(MedalMapDisplayer& cell) {
    TapLevel(cell.Model, {.source = kPurchaseSource,
                          .play = {this, [level = cell.Model] { GotoMedalGameplay(level); }},
                          .redraw = {medalMapCollector.Get(), &MedalMapGrip::Refresh}});
}

void HomePanel::GotoGameplay(const std::shared_ptr<NormalLevelSaveData>& level) {
    LevelStarts::Normal(level, LevelStarts::Lessons::Drag);
}

void HomePanel::GotoMedalGameplay(const std::shared_ptr<MedalLevelSaveData>& level) {
    LevelStarts::Medal(level);
}

}  // namespace Mosaiq
