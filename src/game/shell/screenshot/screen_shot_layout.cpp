/*
 * Builds the screenshot object with its off-screen camera, canvas and scaler on a single root,
 * whose transform is also the parent for staged pictures.
 */
#include "game/shell/screenshot/screen_shot.h"

namespace Mosaiq {

ScreenShot& BuildScreenShot(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.AddRoot("ScreenShot");
    auto& shot = root.Add<ScreenShot>();
    shot.tfScreeShot = root.Transform();
    shot._camera = root.Add<Engine::Camera>();
    shot._camera->offScreen = true;
    shot._camera->background = Engine::kWhite;
    root.Add<Engine::Canvas>().camera = shot._camera;
    shot.canvasScaler = root.Add<Engine::CanvasScaler>();
    return shot;
}

}  // namespace Mosaiq
