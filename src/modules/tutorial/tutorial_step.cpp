#include "modules/tutorial/tutorial_step.h"

#include <utility>

#include "base/helpers/coroutine_helper.h"
#include "modules/tutorial/tutorial_controller.h"

namespace Zeltor::OtherModules::Tutorial {

void TutorialStep::Init() {
    tutorialUI = TutorialController::Instance().UI();
}

ITutorialUI& TutorialStep::UI() const {
    if (!tutorialUI) throw Engine::NullReference();
    return *tutorialUI;
}

void TutorialStep::AssignCallback(Engine::Action onStart, Engine::Action onEnd) {
    onStartCallback = std::move(onStart);
    onEndCallback = std::move(onEnd);
}

void TutorialStep::ShowStep(Engine::Action onCompleted) {
    onStepCompleted = std::move(onCompleted);
    if (onStartCallback) onStartCallback();
    if (DelayShow <= 0) return OnShow();
    delay.Stop();
    delay = Base::Helper::CoroutineHelper::Start(ShowAfterDelay());
}

Engine::Routine TutorialStep::ShowAfterDelay() {
    UI().IgnoreInput(true);
    co_await Engine::RealSeconds(DelayShow);
    UI().IgnoreInput(false);
    OnShow();
}

void TutorialStep::OnShow() {
    UI().SetShowBG(IsShowBg);
    if (IsShowBg) {
        if (!previousColor) previousColor = UI().GetBgImage().color;
        UI().SetBgColor(BgColor);
    }
    if (IsShowTextBox) {
        UI().SetDescriptionText(UI().GetTranslate(DescriptionKey));
        if (UseCustomTextBoxPosition) {
            UI().SetDescriptionAutoPosition();
        } else {
            UI().SetDescriptionCustomPosition(MinAnchor, MaxAnchor, TextBoxPosition);
        }
        UI().ShowDescription();
        UI().IgnoreInput(true);
        UI().SetOnShowTextBoxCompleted([this] { OnShowTextBoxCompleted(); });
    }
    if (CanSkip) UI().SetShowSkipButton(true);
}

void TutorialStep::OnShowTextBoxCompleted() {
    UI().IgnoreInput(false);
}

void TutorialStep::OnSkip() {
    onStepCompleted = nullptr;
    EndStep();
}

void TutorialStep::EndStep() {
    // A step that ends before it has fully appeared must neither appear later nor leave input off.
    delay.Stop();
    UI().IgnoreInput(false);

    if (previousColor) UI().SetBgColor(*std::exchange(previousColor, std::nullopt));
    UI().SetShowBG(false);
    if (IsShowTextBox) {
        UI().HideDescription(IsHideImmediate);
        UI().SetOnShowTextBoxCompleted(nullptr);
    }
    if (CanSkip) UI().SetShowSkipButton(false);
    if (onStepCompleted) std::exchange(onStepCompleted, nullptr)();
    if (onEndCallback) onEndCallback();
}

}  // namespace Zeltor::OtherModules::Tutorial
