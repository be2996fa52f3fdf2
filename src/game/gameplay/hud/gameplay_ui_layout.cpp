/*
 * Builds the HUD and stores its parts in GameplayUI. One screen holds a safe area, in which the
 * header, the hearts and the footer are placed by shared measures. The buttons are bound to static
 * functions that raise an event, so they need no GameplayUI instance. What shows at first is only
 * a default, which GameplayUI::Init and Setup settle afterwards.
 */
#include "engine/ui/layout/line_layout.h"
#include "game/gameplay/gameplay_theme.h"
#include "game/gameplay/hud/gameplay_ui.h"
#include "game/shell/prize/prize_button_gui.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

using Engine::SceneObject;
using Engine::Vec2;

// TotalHeart counts the hearts built from this, so it also sets the lives of a full row.
constexpr int kHearts = 3;
constexpr float kHeartSize = 76;
constexpr Vec2 kTraySize{340, 252};
constexpr auto kTrayColor = Engine::Color::Rgb(0xfcecce);
constexpr Vec2 kToolSize{148, 148};
constexpr float kToolFromCentre = 385;
/// Far enough to pass behind the banner and any system bar.
constexpr float kFooterOverhang = 500;

Engine::HorizontalLayout& AddCentredRow(SceneObject& row) {
    auto& layout = row.Add<Engine::HorizontalLayout>();
    layout.childAlignment = Engine::Align::Centre;
    return layout;
}

void BuildCount(GameplayUI& ui, SceneObject& header) {
    SceneObject& pill = Ui::Pill(header, "Count", At::Left(272, 0, {164, 72}), Theme::kInk).Owner();
    // The row takes over the widths, so the 60 given below does not last. The parts stand in the
    // order in which they are made.
    AddCentredRow(pill).controlChildWidth = true;
    const auto part = [&pill](std::string name, std::string text) -> Engine::Label& {
        auto& label = Ui::Text(pill, std::move(name), std::move(text), At::Centre(0, 0, {60, 72}), 42, Engine::kWhite);
        label.wrap = false;
        return label;
    };
    ui.collectedPieceTxt = part("Collected", "0");
    part("Of", "/");
    ui.totalPieceTxt = part("Total", "0");
}

void BuildHeader(GameplayUI& ui, SceneObject& safe) {
    SceneObject& header = Ui::Group(safe, "Header", At::TopRow(-Theme::kHeaderHeight / 2, Theme::kHeaderHeight));
    constexpr float kFromEdge = Theme::kMargin + Theme::kTouchSize / 2;
    Ui::IconButton(header, "home", At::Left(kFromEdge, 0)).onClick.Add(&GameplayUI::OnClickHome);
    BuildCount(ui, header);
    ui._prizeButtonGUI = Ui::PrizeButton(header, At::Centre(14, 0, {340, Theme::kTouchSize}));
    // One button's width and a gap of 20 to the left of the gear.
    Ui::IconButton(header, "shop", At::Right(-kFromEdge - Theme::kTouchSize - 20, 0))
        .onClick.Add(&GameplayUI::OnClickShop);
    Ui::IconButton(header, "gear", At::Right(-kFromEdge, 0)).onClick.Add(&GameplayUI::OnClickSetting);
}

void BuildHearts(GameplayUI& ui, SceneObject& safe) {
    // The centre lies 44 below the header and the height is 92, so the pill ends 90 below the
    // header, within the 100 that CoveredEdges reports.
    const At place = At::Top(0, -Theme::kHeaderHeight - Theme::kHeartsHeight / 2 + 6, {330, Theme::kHeartsHeight - 8});
    SceneObject& row = Ui::Pill(safe, "Hearts", place, Theme::kCard).Owner();
    AddCentredRow(row).spacing = 18;
    ui.userLifeArea = row;
    for (int i = 0; i < kHearts; ++i) {
        Engine::Image& lost = Ui::Icon(row, "heart", At::Centre(0, 0, Vec2(kHeartSize)));
        lost.effectFactor = 1;
        lost.SetAlpha(0.5F);
        // The filled heart lies on the faded one, so shrinking it uncovers the lost heart.
        ui.heartFilledImgs.emplace_back(Ui::Icon(lost.Owner(), "heart", At::Fill()));
    }
}

GameplayUI::Tool BuildTool(SceneObject& footer, const std::string& icon, float x, void (*onClick)()) {
    ThemedButton& button = Ui::IconButton(footer, icon, At::Centre(x, 0, kToolSize));
    button.onClick.Add(onClick);
    // Both badges share a corner, since ShowTool shows one at a time. The parents of their labels
    // are kept, so that the backing is hidden along with the text.
    Engine::Label& count = Ui::Badge(button.Face(), "Number", "0", At::TopRight(-6, -6, {66, 66}), Theme::kReward);
    const Engine::Label& ad = Ui::Badge(button.Face(), "Ad", "AD", At::TopRight(-6, -6, {80, 66}));
    return {button, count, count.Owner().Parent(), ad.Owner().Parent()};
}

void BuildFooter(GameplayUI& ui, SceneObject& safe) {
    SceneObject& footer = Ui::Group(safe, "Footer", At::BottomRow(Theme::kFooterHeight / 2, Theme::kFooterHeight));
    ui.footerArea = footer;
    Ui::Panel(footer, "Panel", At::Fill({.bottom = -kFooterOverhang}), Theme::kPanel, 56);
    ui.find = BuildTool(footer, "glass", -kToolFromCentre, &GameplayUI::OnClickFindPiece);
    ui.navigator = BuildTool(footer, "compass", kToolFromCentre, &GameplayUI::OnClickNavigator);

    // Half of the tray's 252 is 126, so its centre lies 70 below the footer's top and its upper
    // edge 56 above it.
    const At trayPlace = At::Top(0, Theme::kTrayRise - kTraySize.y / 2, kTraySize);
    SceneObject& tray = Ui::Card(footer, "Tray", trayPlace, {.face = kTrayColor, .radius = 48});
    ui.bgWaitingArea = tray.Transform();
    // The inset of 16 leaves 308 by 220 for the waiting pieces.
    SceneObject& places = Ui::Group(tray, "Places", At::Fill(16));
    AddCentredRow(places).controlChildWidth = true;
    ui.waitingPieceArea = places.Transform();
}

}  // namespace

GameplayUI& BuildGameplayUI(Engine::Scene& scene) {
    SceneObject& root = Ui::Screen(scene, "GameplayUI", Theme::kHeaderOrder);
    auto& ui = root.Add<GameplayUI>();
    SceneObject& safe = Ui::SafeArea(root);
    ui.navigatedArrow = BuildNavigatedArrow(safe);
    ui.findingCircle = BuildFindingCircle(safe);
    // Its own sorting order draws this above the header and the footer, although it is added
    // before them.
    ui.wrongSignal = BuildWrongSignal(safe);
    BuildHeader(ui, safe);
    BuildHearts(ui, safe);
    BuildFooter(ui, safe);
    return ui;
}

}  // namespace Mosaiq::Gameplay::Scripts
