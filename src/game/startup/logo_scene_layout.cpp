/*
 * Builds the first scene: the managers on root objects, then the console, the loading screen and
 * the tutorial overlay. The managers are added before LogoSceneStart, whose start-up reaches
 * several of them through their Instance. Its references are filled in here, since its routines
 * use the bar and the overlay without checking them.
 */
#include "game/data/analytics/remote_vantor.h"
#include "game/data/configs/data_configs.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/hud/stage_layout.h"
#include "game/shell/scenes/others_service.h"
#include "game/shell/scenes/scene_loader.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "game/shell/theme/frames.h"
#include "game/startup/cheats.h"
#include "game/startup/logo_scene_start.h"
#include "mediation/iron_source_mediation.h"

namespace Mosaiq {
namespace {

using Engine::SceneObject;

template <class Manager>
void AddManager(Engine::Scene& scene) {
    // The object takes the class's name, so the managers can be told apart in the scene.
    scene.AddRoot(Engine::TypeName(typeid(Manager)), Engine::ObjectKind::Plain).Add<Manager>();
}

LogoLoadingProgressBar& LoadingBar(SceneObject& screen) {
    // The bar's 64 and the text's 72 fit into the height of 160 with 24 to spare.
    SceneObject& root = Ui::Group(screen, "Loading", At::Centre(0, -160, {720, 160}));
    auto& bar = root.Add<LogoLoadingProgressBar>();
    bar.imgCurrentValueReal = Ui::Bar(root, "Bar", At::TopRow(-32, 64));
    bar.txtProgressValue = Ui::Text(root, "Percent", "", At::BottomRow(36, 72), Theme::kButtonText, Theme::kSoftInk);
    return bar;
}

}  // namespace

void BuildStartUpScene(Engine::Scene& scene) {
    BuildCamera(scene);
    AddManager<DataConfigs>(scene);
    AddManager<SceneLoader>(scene);
    AddManager<OthersService>(scene);
    AddManager<Zeltor::Mediation::IronSourceMediation>(scene);
    AddManager<AdsManager>(scene);
    AddManager<RemoteVantor>(scene);
    BuildSoundManager(scene.AddRoot("MQSoundManager", Engine::ObjectKind::Plain));
    BuildConsole(scene);

    SceneObject& screen = Ui::Screen(scene, "StartUp", Theme::kPanelOrder);
    Ui::Logo(screen);
    auto& start = screen.Add<LogoSceneStart>();
    start.pbLoading = LoadingBar(screen);
    start.tutorialUI = BuildTutorialUI(scene);
}

}  // namespace Mosaiq
