/*
 * Sends presses of the overlay's buttons to the tutorial controller, or to the action that the
 * current step has stored, and lifts a target above the dimming or puts it back. Completion
 * callbacks run before the call that brings them returns. OnStart does the wiring, so the button
 * references must be set before it.
 */
#include "game/shell/tutorial/tutorial_ui.h"

#include "engine/ui/events/event_system.h"
#include "modules/tutorial/tutorial_controller.h"

namespace Mosaiq {

using Zeltor::OtherModules::Tutorial::TutorialController;

namespace {

constexpr int kHighlightLift = 5;

/// By value, since the action may replace the one that it was copied from.
void Run(Engine::Action action) {
    if (action) action();
}

}  // namespace

void TutorialUI::OnStart() {
    btnSkip->onClick.Add(&OnSkipButtonClicked);
    btnTapContinue->onClick.Add(this, &TutorialUI::OnTapContinueButtonClicked);
    btnSkipAll->onClick.Add(&OnSkipAllButtonClicked);
}

void TutorialUI::Init(Engine::Action onCompleted) {
    Run(std::move(onCompleted));
}

void TutorialUI::SetOnShowTextBoxCompleted(Engine::Action onCompleted) {
    Run(std::move(onCompleted));
}

void TutorialUI::IgnoreInput(bool ignore) {
    Engine::EventSystem::Current().SetEnabled(!ignore);
}

void TutorialUI::HighlightObject(Engine::SceneObject& target) {
    auto& canvas = target.Add<Engine::Canvas>();
    canvas.overrideSorting = true;
    // Counted from the overlay's own order: at 100 the target is drawn at 105, in front of the
    // dimming.
    canvas.sortingOrder = tutorialCanvas->sortingOrder + kHighlightLift;
    target.Add<Engine::Raycaster>();
}

void TutorialUI::LowlightObject(Engine::SceneObject& target) {
    // Each part is looked up first, so a target that has neither is left as it is.
    if (auto* raycaster = target.Get<Engine::Raycaster>()) raycaster->DestroyComponent();
    if (auto* canvas = target.Get<Engine::Canvas>()) canvas->DestroyComponent();
}

void TutorialUI::OnTapContinueButtonClicked() const {
    Run(onTapContinue);
}

void TutorialUI::OnSkipButtonClicked() {
    TutorialController::Instance().Skip();
}

void TutorialUI::OnSkipAllButtonClicked() {
    TutorialController::Instance().SkipAll();
}

}  // namespace Mosaiq
