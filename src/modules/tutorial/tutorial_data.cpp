#include "modules/tutorial/tutorial_data.h"

#include <utility>

#include "modules/tutorial/tutorial_controller.h"

namespace Zeltor::OtherModules::Tutorial {
namespace {

TutorialController& Controller() {
    return TutorialController::Instance();
}

}  // namespace

void TutorialData::Init() const {
    for (const auto& step : steps) step->Init();
}

bool TutorialData::CanShowTutorial() const {
    if (Controller().CheckTutorialCompleted({Key})) {
        Controller().Log(fmt::format("Is Completed: {}", Key));
    } else if (Controller().CheckTutorialCompleted(NotShowWhenDoneKeys)) {
        Controller().Log(fmt::format("tutorial {} can't show because NotShowWhenDoneKeys", Key));
    } else if (!NeedDoneKeys.empty() && !Controller().CheckTutorialCompleted(NeedDoneKeys)) {
        Controller().Log(fmt::format("tutorial {} Need to done one of NeedDoneKeys first!", Key));
    } else {
        return true;
    }
    return false;
}

void TutorialData::Show(Engine::Action callback) {
    isShowingStep = false;
    stepIndex = 0;
    onCompleted = std::move(callback);
    ShowCurrentStep();
    if (SaveAtStep <= 0) RecordKey();
}

void TutorialData::ShowCurrentStep() {
    if (isShowingStep) return Controller().Log("Can't show next step because current step is showing");
    ForceShowCurrentStep();
}

void TutorialData::ForceShowCurrentStep() {
    if (stepIndex >= std::ssize(steps)) return;
    isShowingStep = true;
    steps[stepIndex]->ShowStep([this] { OnStepCompleted(); });
}

void TutorialData::EndCurrentStep() {
    if (isShowingStep) steps[stepIndex]->EndStep();
}

void TutorialData::OnStepCompleted() {
    isShowingStep = false;
    if (++stepIndex == SaveAtStep) RecordKey();
    if (AutoNextStep) ShowCurrentStep();
    if (stepIndex >= std::ssize(steps)) End();
}

void TutorialData::Skip() {
    if (stepIndex + 1 < SaveAtStep) RecordKey();
    if (std::exchange(isShowingStep, false)) steps[stepIndex]->OnSkip();
    if (onSkipCallback) onSkipCallback();
    End();
}

void TutorialData::End() {
    if (onCompleted) std::exchange(onCompleted, nullptr)();
}

TutorialStep* TutorialData::GetTutorialStep(int index) const {
    if (index >= 0 && index < std::ssize(steps)) return steps[index].get();
    Controller().Log("Get step out of range");
    return nullptr;
}

void TutorialData::RemoveReference() const {
    for (const auto& step : steps) step->RemoveReferences();
}

void TutorialData::RecordKey() const {
    Controller().SaveKeys({Key});
}

}  // namespace Zeltor::OtherModules::Tutorial
