#include "modules/tutorial/step_kinds.h"

#include "engine/scene/scene_object.h"
#include "modules/tutorial/tutorial_controller.h"

namespace Zeltor::OtherModules::Tutorial {
namespace {

constexpr auto kNoTarget = "Target assgin is null";

void Log(std::string_view line) {
    TutorialController::Instance().Log(line);
}

}  // namespace

void FocusButtonStep::AssignTarget(Engine::SceneObject* target) {
    if (!target) {
        Log(kNoTarget);
        btnTarget = nullptr;
    } else if (auto* button = target->Get<Engine::Button>()) {
        btnTarget = button;
    } else {
        Log("Target assgin is not Button");
    }
}

void FocusButtonStep::OnShow() {
    TutorialStep::OnShow();
    if (!btnTarget) return Log("Target is null in show step");
    if (std::exchange(highlighted, true)) return;
    UI().HighlightObject(btnTarget->Owner());
    btnTarget->onClick.Add(this, &FocusButtonStep::OnTargetClicked);
    if (auto* effect = btnTarget->Owner().GetInChildren<IHighlightComponent>()) effect->Show();
}

void FocusButtonStep::OnTargetClicked() {
    useManualEndStep ? TakeHighlightDown() : EndStep();
}

void FocusButtonStep::EndStep() {
    // A manual step that is skipped before its click still has its highlight up.
    if (!useManualEndStep || highlighted) TakeHighlightDown();
    TutorialStep::EndStep();
}

void FocusButtonStep::TakeHighlightDown() {
    const bool wasHighlighted = std::exchange(highlighted, false);
    if (!btnTarget) return Log("Target is null in end step");
    if (!wasHighlighted) return;
    UI().LowlightObject(btnTarget->Owner());
    btnTarget->onClick.Remove(this, &FocusButtonStep::OnTargetClicked);
    if (auto* effect = btnTarget->Owner().GetInChildren<IHighlightComponent>()) effect->Hide();
}

void TapScreenStep::AssignTarget(Engine::SceneObject* value) {
    if (!value) Log(kNoTarget);
    target = value;
}

void TapScreenStep::OnShow() {
    TutorialStep::OnShow();
    UI().SetOnTapScreenButton([this] { EndStep(); });
    if (!target) return;
    UI().HighlightObject(*target);
    for (auto* effect : target->GetAllInChildren<IHighlightComponent>()) effect->Show();
}

void TapScreenStep::OnShowTextBoxCompleted() {
    TutorialStep::OnShowTextBoxCompleted();
    UI().SetShowTapScreenButton(true);
}

void TapScreenStep::EndStep() {
    UI().SetShowTapScreenButton(false);
    UI().SetOnTapScreenButton(nullptr);
    if (target) {
        UI().LowlightObject(*target);
        for (auto* effect : target->GetAllInChildren<IHighlightComponent>()) effect->Hide();
    }
    TutorialStep::EndStep();
}

}  // namespace Zeltor::OtherModules::Tutorial
