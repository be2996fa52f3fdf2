/*
 * Builds the loading scene: a camera, then a full sheet with the logo and three dots. Each dot
 * adds one vertical track to a shared looping animation, which is handed to an animator and played
 * at once.
 */
#include "engine/effects/animator.h"
#include "game/shell/hud/stage_layout.h"
#include "game/shell/scenes/scene_loader.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

void BuildLoaderScene(Engine::Scene& scene) {
    BuildCamera(scene);
    auto& screen = Ui::Screen(scene, "Loader", Theme::kLoaderOrder);
    Ui::Sheet(screen, "Paper", At::Fill(), Theme::kPaper);
    Ui::Logo(screen);

    // Three dots that hop in turn.
    Engine::Animation hop{.loop = true};
    constexpr float kRest = -120;
    float start = 0;
    for (float x = -80; const Engine::Color color : {Theme::kReward, Theme::kProgress, Theme::kAction}) {
        auto& dot = Ui::Icon(screen, "circle", At::Centre(x, kRest, {48, 48}), color);
        // The last key at 0.8 gives the tracks one common end, so the loop keeps the dots in step.
        // The dots start at 0, 0.14 and 0.28, and the third lands at 0.64, inside that time.
        hop.tracks.push_back(Engine::Track::Y(dot.Transform(), {{start, kRest},
                                                                {start + 0.1F, kRest + 32},
                                                                {start + 0.18F, kRest + 40},
                                                                {start + 0.26F, kRest + 32},
                                                                {start + 0.36F, kRest},
                                                                {0.8F, kRest}}));
        x += 80;
        start += 0.14F;
    }
    auto& animator = screen.Add<Engine::Animator>();
    animator.states["Hop"] = std::move(hop);
    animator.Play("Hop");
}

}  // namespace Mosaiq
