#include "game/data/configs/data_configs.h"
#include "game/gameplay/board/pan_zoom.h"
#include "game/gameplay/gameplay_scene.h"
#include "game/gameplay/hud/back_key_layer.h"
#include "game/gameplay/popups/complete_level_popup.h"
#include "game/gameplay/session/gameplay_scene_initializable.h"
#include "game/shell/hud/stage_layout.h"
#include "game/shell/screenshot/screen_shot.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {

using namespace Gameplay::Scripts;

void BuildGameplayScene(Engine::Scene& scene) {
    BuildCamera(scene);
    BuildPopupLayer(scene).templateFrames.push_back(FrameTemplate::Of<CompleteLevelPopup>(BuildCompleteLevelPopup));

    Engine::SceneObject& board = Ui::SafeArea(Ui::Screen(scene, "Board", Theme::kBoardOrder));
    Engine::SceneObject& mapContainer = Ui::Group(board, "MapContainer", At::Fill({.top = Theme::kHeaderHeight}));

    Engine::SceneObject& root = scene.AddRoot("Gameplay", Engine::ObjectKind::Plain);
    auto& manager = root.Add<GameplayManager>();
    manager._setting = DataConfigs::GameplaySetting();
    manager._ui = BuildGameplayUI(scene);
    manager.subPictureHolder = BuildSubPictureHolder(scene);
    manager.completedLevelLogic = BuildCompletionSweep(board);
    manager.screenShot = BuildScreenShot(scene);

    root.Add<PanZoom>().area = mapContainer.Transform();
    root.Add<BackKeyLayer>().subPictureHolder = manager.subPictureHolder;
    auto& initializable = root.Add<GameplaySceneInitializable>();
    initializable.tfMapContainer = mapContainer.Transform();
    initializable.gameManager = manager;
}

}  // namespace Mosaiq
