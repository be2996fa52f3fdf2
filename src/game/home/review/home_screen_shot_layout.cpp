#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/home/review/home_screen_shot.h"

namespace Mosaiq {

void BuildHomeScreenShot(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.AddRoot("HomeScreenShot");
    root.Add<Engine::Canvas>();
    // The map waits here while the gallery asks for its permission.
    root.Add<Engine::CanvasGroup>().alpha = 0;
    root.Add<HomeScreenShot>().screenShot = BuildScreenShot(scene);
}

}  // namespace Mosaiq
