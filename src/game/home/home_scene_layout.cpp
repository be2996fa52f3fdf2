/*
 * Puts the home scene together in code: a camera, the popups, the panels between the two bars, the
 * header with the bottom tabs, the screenshot part, and last the component that starts the scene.
 * The panel, header and popup layers are given templates, each of which pairs a frame's type with
 * the function that builds it. A new panel or popup therefore has to be listed here, with its own
 * builder, before its layer can know it.
 */
#include "game/home/album/album_panel.h"
#include "game/home/challenge/daily_challenge_notice_popup.h"
#include "game/home/challenge/daily_challenge_panel.h"
#include "game/home/dailyreward/daily_reward_popup.h"
#include "game/home/exclusive/exclusive_panel.h"
#include "game/home/header/header_panel.h"
#include "game/home/home_scene.h"
#include "game/home/levels/home_panel.h"
#include "game/home/picture/picture_panel.h"
#include "game/home/review/home_screen_shot.h"
#include "game/home/review/review_map_popup.h"
#include "game/home/shop/shop_panel.h"
#include "game/home/tabs/bottom_tabs.h"
#include "game/shell/hud/stage_layout.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

using Engine::SceneObject;

namespace {

void BuildPanelLayer(Engine::Scene& scene) {
    SceneObject& screen = Ui::Screen(scene, "Panels", Theme::kPanelOrder);
    auto& layer = screen.Add<PanelHUD>();
    layer.order = Theme::kPanelOrder;
    // The header and the bottom tabs live in another screen, so nothing but these margins keeps
    // the panels from lying under them. Both screens measure from their safe area, which makes the
    // heights agree.
    const At betweenBars = At::Fill({.bottom = kBottomTabsHeight, .top = Theme::kHeaderHeight});
    layer.container = Ui::Group(Ui::SafeArea(screen), "Room", betweenBars).Transform();
    layer.templateFrames = {
        FrameTemplate::Of<ShopPanel>(BuildShopPanel),
        FrameTemplate::Of<PicturePanel>(BuildPicturePanel),
        FrameTemplate::Of<HomePanel>(BuildHomePanel),
        FrameTemplate::Of<DailyChallengePanel>(BuildDailyChallengePanel),
        FrameTemplate::Of<AlbumPanel>(BuildAlbumPanel),
        FrameTemplate::Of<ExclusivePanel>(BuildExclusivePanel),
    };
}

void BuildHeaderLayer(Engine::Scene& scene) {
    SceneObject& screen = Ui::Screen(scene, "Header", Theme::kHeaderOrder);
    SceneObject& safeArea = Ui::SafeArea(screen);
    auto& layer = screen.Add<HeaderHUD>();
    layer.order = Theme::kHeaderOrder;
    layer.container = safeArea.Transform();
    layer.defaulFrame = FrameTemplate::Of<HeaderPanel>(BuildHeaderPanel);
    // The tabs are no frame of the layer but a plain part of its screen, so they share the
    // header's order and stay when the panels change.
    BuildBottomTabs(safeArea);
}

void BuildHomePopups(Engine::Scene& scene) {
    // A reference, so that the popups join the layer's own list and not a copy of it.
    auto& frames = BuildPopupLayer(scene).templateFrames;
    frames.push_back(FrameTemplate::Of<ReviewMapPopup>(BuildReviewMapPopup));
    frames.push_back(FrameTemplate::Of<DetailPieceItemPopup>(BuildDetailPieceItemPopup));
    frames.push_back(FrameTemplate::Of<DetailAlbumPopup>(BuildDetailAlbumPopup));
    frames.push_back(FrameTemplate::Of<DailyChallengeNoticePopup>(BuildDailyChallengeNoticePopup));
    frames.push_back(FrameTemplate::Of<DailyRewardPopup>(BuildDailyRewardPopup));
}

}  // namespace

void BuildHomeScene(Engine::Scene& scene) {
    BuildCamera(scene);
    BuildHomePopups(scene);
    BuildPanelLayer(scene);
    BuildHeaderLayer(scene);
    BuildHomeScreenShot(scene);
    // Added after the layers, so that they are there when the component comes to life.
    scene.AddRoot("HomeScene", Engine::ObjectKind::Plain).Add<HomeSceneInitializable>();
}

}  // namespace Mosaiq
