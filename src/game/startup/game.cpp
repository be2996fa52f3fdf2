#include "game/startup/game.h"

#include "engine/app/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Mosaiq {
namespace {

void BuildTitleScene(Engine::Scene& scene) {
    auto& root = scene.AddRoot("Title");
    Engine::AddScreenCanvas(root);

    auto& paper = root.AddChild("Paper");
    paper.RectTransform().Stretch();
    paper.Add<Engine::Image>(Engine::Color::Rgb(0xfff6e5));

    auto& name = root.AddChild("Name");
    name.RectTransform().Stretch();
    name.Add<Engine::Label>(std::string(Engine::App::kProductName), 200, Engine::Color::Rgb(0x4a3426));
}

}  // namespace

Engine::GameDefinition DefineGame() {
    return {.scenes = {BuildTitleScene}};
}

}  // namespace Mosaiq
