/*
 * Works out whether a control is normal, pressed or disabled and tints its graphic to match.
 * Presses, enabling and flag changes all lead to `ShowState`, which derives the state afresh and
 * calls the hook only if it differs from the one last shown.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas_group.h"

namespace Engine {

bool Control::IsInteractable() const {
    // Starts at the control's own object, so a group beside it counts too.
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return interactable;
}

void Control::SetInteractable(bool value) {
    interactable = value;
    // Before it is first enabled its fields may not be set yet.
    if (shownState || IsActiveAndEnabled()) ShowState();
}

ControlState Control::State() const {
    // Disabled wins over pressed, but the press is still remembered.
    if (!IsInteractable()) return ControlState::Disabled;
    return pressed ? ControlState::Pressed : ControlState::Normal;
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    pressed = true;
    ShowState();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
    ShowState();
}

void Control::OnStateChanged(ControlState state) {
    if (!targetGraphic) return;
    switch (state) {
        case ControlState::Normal: targetGraphic->tint = kWhite; break;
        case ControlState::Pressed: targetGraphic->tint = pressedTint; break;
        case ControlState::Disabled: targetGraphic->tint = disabledTint; break;
    }
}

void Control::OnEnable() {
    ShowState();
}

void Control::ShowState() {
    const ControlState state = State();
    if (shownState == state) return;
    // Stored before the hook runs, so that a nested call for the same state stops above.
    shownState = state;
    OnStateChanged(state);
}

}  // namespace Engine
