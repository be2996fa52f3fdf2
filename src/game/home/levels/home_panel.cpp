/*
 * Fills and scrolls the lists of levels, and tells which pictures they need. Two grids serve three
 * tabs, since the normal and the hard levels take turns in one of them. A change of tab leads to
 * ShowTab, which fills the grid and brings the default level to the middle, and ActiveFrame may
 * then scroll on to the level that the player comes home from. A tap goes through TapLevel, which
 * gets back from here how to play the level and how to redraw the list. CellsInSight and
 * ThumbnailsInReach only read the grids, and change nothing.
 */
#include "game/home/levels/home_panel.h"

#include "game/data/home_input_transporter.h"
#include "game/home/levels/level_tap.h"
#include "game/shell/scenes/level_starts.h"

namespace Mosaiq {

namespace {

constexpr auto kPurchaseSource = "list_map";
/// Rows beyond those in sight whose pictures are kept decoded, so that a scroll finds them ready.
constexpr int kRowsAhead = 2;

// Both ends count. The default, from 0 to -1, is empty.
struct Span {
    int first = 0;
    int last = -1;
};

/// What a list that opens at `level` may show: a screen each way, since at its ends it cannot bring the level to the
/// middle.
template <class Level>
Span OpeningAt(const Engine::RecyclingGrid& grid, const std::vector<std::shared_ptr<Level>>& levels,
               const std::shared_ptr<Level>& level) {
    const int index = std::max(static_cast<int>(std::ranges::find(levels, level) - levels.begin()), 0);
    // At least 1, so that a grid whose cells have no size yet does not lead to a division by zero.
    const float pitch = std::max(grid.cellSize.y + grid.spacing.y, 1.0F);
    const int rowsEachWay = static_cast<int>(std::ceil(grid.RectTransform().Size().y / pitch));
    const int columns = std::max(grid.columns, 1);
    // With a view 1500 high, a pitch of 500 and 3 columns, that is 3 rows each way: level 20 gives
    // 11 to 29. The span may run past either end of the list, and AddInReach cuts it.
    return {index - rowsEachWay * columns, index + rowsEachWay * columns};
}

// Widens the span by the rows ahead and cuts it to the list. With 3 columns, 0 to 8 becomes 0 to
// 14 in a list of 40, and 0 to 9 in a list of 10. An empty list makes the last index -1, so that
// nothing is added.
template <class Level>
void AddInReach(const Engine::RecyclingGrid& grid, const std::vector<std::shared_ptr<Level>>& levels, Span span,
                std::vector<std::string>& paths) {
    const int ahead = kRowsAhead * std::max(grid.columns, 1);
    const int last = std::min(span.last + ahead, static_cast<int>(levels.size()) - 1);
    for (int index = std::max(span.first - ahead, 0); index <= last; ++index)
        paths.push_back(ThumbnailOf(*levels[index]));
}

}  // namespace

// The paths come in the order of the lists, and one that several levels share comes several times.
// Each depends on the level's state at the time of the call, since a completed level has another
// picture.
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

const Engine::RecyclingGrid& HomePanel::ShownGrid() const {
    if (tabControl->CurTabIndex() == kMedal) return *medalMapCollector;
    return *levelMapCollector;
}

HomePanel::InSight HomePanel::CellsInSight() const {
    const int tab = tabControl->CurTabIndex();
    const Engine::RecyclingGrid& shown = ShownGrid();
    // Those that the view keeps just outside it count too.
    InSight cells{tab, shown.ItemCount(), -1};
    // The first index starts at the item count, so that any visible cell lowers it. With cells 6
    // to 17 of 40 visible, this ends at 6 and 17; with none, at 40 and -1, and that -1 is how
    // ThumbnailsInReach knows that there are no cells.
    for (int index = 0; index < shown.ItemCount(); ++index) {
        if (shown.VisibleCell(index)) cells = {tab, std::min(cells.first, index), std::max(cells.last, index)};
    }
    return cells;
}

// The list on show counts from the cells in sight, and the other two from the level that they
// would open at.
std::vector<std::string> HomePanel::ThumbnailsInReach() const {
    const NormalModeSaveData& normal = Saved<NormalModeSaveData>();
    const MedalModeSaveData& medal = Saved<MedalModeSaveData>();
    const bool onMedals = tabControl->CurTabIndex() == kMedal;
    const Engine::RecyclingGrid& shown = ShownGrid();
    const InSight cells = CellsInSight();
    const Span inSight{cells.first, cells.last};
    if (inSight.last < 0) return {};

    // The lists are laid out alike, so the one on show measures the others.
    std::vector<std::string> paths;
    for (const bool hard : {false, true}) {
        // True for one of the two lists at most: on the hard tab for the hard one, on the normal
        // tab for the normal one, and on the medal tab for neither.
        const bool isShown = !onMedals && (tabControl->CurTabIndex() == kHard) == hard;
        // The indices in sight were counted on the grid's own items, so they are looked up there
        // and not in the save data.
        const auto& levels = isShown ? levelMapCollector->Data() : normal.ListOf(hard).All();
        AddInReach(shown, levels, isShown ? inSight : OpeningAt(shown, levels, normal.GetDefaulLevel(hard)), paths);
    }
    AddInReach(shown, medal.Levels(), onMedals ? inSight : OpeningAt(shown, medal.Levels(), medal.GetDefaulLevel()),
               paths);
    // std::unique drops only equal neighbours, so the sort has to come first.
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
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
        // The tab comes before the scroll: its change fills the list and scrolls to the default
        // level, which would undo a scroll made earlier.
        tabControl->ForceSelectTab(kMedal);
        if (from.ScrollToMedalLevel) medalMapCollector->ScrollTo(from.ScrollToMedalLevel);
    } else {
        const auto& level = from.ScrollToNormalLevel;
        // Without a level to return to, the normal tab opens and stays at its default level.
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
        // The items come before the scroll, which looks the level up among them. A hard level
        // sought among the normal ones would not be found, and the list would go to its first
        // cell.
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
    // The callback keeps the level and not the cell, because UpdateView gives a recycled cell
    // another model.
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
