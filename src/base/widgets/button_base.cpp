/*
 * Scales `tfScale` down while the button is pressed and restores it on release, with hooks for
 * clicks and state changes.
 */
#include "base/widgets/button_base.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Zeltor::Base {

void ButtonBase::OnStart() {
    Button::OnStart();
    originScale = tfScale->LocalScale();
}

void ButtonBase::AddListener(const Engine::Delegate<>& action, bool resetAll) {
    // Removing first keeps the action registered once.
    resetAll ? onClick.Clear() : onClick.Remove(action);
    onClick.Add(action);
}

void ButtonBase::OnPointerDown(const Engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    pointerDown = true;
    if (IsInteractable()) pressRoutine = StartRoutine(Shrink());
}

void ButtonBase::OnPointerUp(const Engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    // A release without a recorded press changes nothing.
    if (!std::exchange(pointerDown, false)) return;
    // Stopped first, or a running shrink would overwrite the restored scale.
    pressRoutine.Stop();
    tfScale->SetLocalScale(originScale);
}

void ButtonBase::OnPointerClick(const Engine::PointerEvent& event) {
    Button::OnPointerClick(event);
    if (IsInteractable()) InvokeOnClick();
}

void ButtonBase::OnStateChanged(Engine::ControlState state) {
    Button::OnStateChanged(state);
    SetState(state != Engine::ControlState::Disabled);
}

Engine::Routine ButtonBase::Shrink() {
    for (float elapsed = 0; elapsed < ZoomInTime;) {
        elapsed += Engine::Time::DeltaSeconds();
        // With the default `clickScale`, half of `ZoomInTime` gives 0.975 of the original size;
        // the clamp ends it at 0.95.
        tfScale->SetLocalScale(
            Engine::Lerp(originScale, originScale * clickScale, Engine::Clamp01(elapsed / ZoomInTime)));
        co_await Engine::NextFrame();
    }
}

}  // namespace Zeltor::Base
