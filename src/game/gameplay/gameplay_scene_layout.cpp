/*
 * Assembles the scene of a level and hands its parts to the manager that holds them together.
 * Sorting orders separate the screens. Some parts are shared: the map container serves both
 * panning and the level's initialisation, and the sub-picture holder serves both the manager and
 * the back key. Parts are built in the order in which they need each other.
 */
#include "game/data/configs/data_configs.h"
#include "game/gameplay/board/pan_zoom.h"
#include "game/gameplay/challenge/refill_life_popup.h"
#include "game/gameplay/gameplay_scene.h"
#include "game/gameplay/gameplay_theme.h"
#include "game/gameplay/hud/back_key_layer.h"
#include "game/gameplay/popups/complete_daily_popup.h"
#include "game/gameplay/popups/complete_level_popup.h"
#include "game/gameplay/session/gameplay_scene_initializable.h"
#include "game/gameplay/side_features/ads_break_popup.h"
#include "game/gameplay/side_features/balloon_offer.h"
#include "game/gameplay/side_features/experiment_fx_manager.h"
#include "game/gameplay/side_features/gameplay_coffe_time.h"
#include "game/gameplay/tutorials/lesson_plan.h"
#include "game/shell/hud/stage_layout.h"
#include "game/shell/prize/prize_button_gui.h"
#include "game/shell/screenshot/screen_shot.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {

using namespace Gameplay::Scripts;

void BuildGameplayScene(Engine::Scene& scene) {
    BuildCamera(scene);
    // A reference, so that the templates land in the layer's own list. The builder functions are
    // passed on and not called here.
    auto& popups = BuildPopupLayer(scene).templateFrames;
    popups.push_back(FrameTemplate::Of<CompleteLevelPopup>(BuildCompleteLevelPopup));
    popups.push_back(FrameTemplate::Of<CompleteDailyPopup>(BuildCompleteDailyPopup));
    popups.push_back(FrameTemplate::Of<RefillLifePopup>(BuildRefillLifePopup));
    popups.push_back(FrameTemplate::Of<RetryPopup>(BuildRetryPopup));
    popups.push_back(FrameTemplate::Of<AdsBreakPopup>(BuildAdsBreakPopup));

    Engine::SceneObject& board = Ui::SafeArea(Ui::Screen(scene, "Board", Theme::kBoardOrder));
    // Only the header's height is left free. The hearts and the footer lie over the map, and
    // GameplayUI::CoveredEdges tells how much they hide.
    Engine::SceneObject& mapContainer = Ui::Group(board, "MapContainer", At::Fill({.top = Theme::kHeaderHeight}));

    Engine::SceneObject& root = scene.AddRoot("Gameplay", Engine::ObjectKind::Plain);
    auto& manager = root.Add<GameplayManager>();
    manager._setting = DataConfigs::GameplaySetting();
    manager._ui = BuildGameplayUI(scene);
    manager.subPictureHolder = BuildSubPictureHolder(scene);
    manager.completedLevelLogic = BuildCompletionSweep(board);
    manager.screenShot = BuildScreenShot(scene);
    manager.balloon = BuildBalloon(Ui::Screen(scene, "Air", Theme::kPanelOrder));

    Engine::SceneObject& overlay = Ui::Screen(scene, "Overlay", Theme::kOverlayOrder);
    // The setting and the HUD must be assigned by now, because the stars and the lessons are given
    // references into them.
    manager.experimentMng = BuildStars(overlay, *manager._setting, manager._ui->_prizeButtonGUI->boxAnim->Transform());
    manager._tutorial = BuildLessons(overlay, *manager._ui);
    manager.coffeTime = BuildCoffeeTime(overlay);

    root.Add<PanZoom>().area = mapContainer.Transform();
    // Takes the holder from the manager, so it has to come after BuildSubPictureHolder.
    root.Add<BackKeyLayer>().subPictureHolder = manager.subPictureHolder;
    auto& initializable = root.Add<GameplaySceneInitializable>();
    initializable.tfMapContainer = mapContainer.Transform();
    initializable.gameManager = manager;
}

}  // namespace Mosaiq
