/*
 * Builds the tutorial overlay as a screen of its own, fills in the references that TutorialUI
 * works through, and returns it with its dimming and buttons hidden until they are asked for.
 */
#include "game/shell/theme/frames.h"
#include "game/shell/tutorial/tutorial_ui.h"

namespace Mosaiq {

TutorialUI& BuildTutorialUI(Engine::Scene& scene) {
    Engine::SceneObject& screen = Ui::Screen(scene, "Tutorial", Theme::kTutorialOrder);
    auto& overlay = screen.Add<TutorialUI>();
    overlay.tutorialCanvas = screen.Get<Engine::Canvas>();
    overlay.imgBG = Ui::Sheet(screen, "Dimming", At::Fill(), Theme::kBackdrop);
    overlay.btnTapContinue = Ui::BareButton(screen, "TapToContinue", At::Fill());

    Engine::SceneObject& safe = Ui::SafeArea(screen);
    constexpr Engine::Vec2 kButtonSize{280, Theme::kTouchSize};
    overlay.btnSkip = Ui::PlainButton(safe, "Skip", At::BottomRight(-180, 110, kButtonSize));
    overlay.btnSkipAll = Ui::PlainButton(safe, "Skip All", At::BottomLeft(180, 110, kButtonSize));

    // These setters follow the references, so they must come after the buttons and the dimming are
    // assigned.
    overlay.SetShowBG(false);
    overlay.SetShowTapScreenButton(false);
    overlay.SetShowSkipButton(false);
    overlay.SetShowSkipAllButton(false);
    return overlay;
}

}  // namespace Mosaiq
