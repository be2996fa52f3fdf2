#include "engine/ui/controls/toggle.h"

namespace Engine {

void Toggle::SetOn(bool value) {
    const bool changed = on != value;
    on = value;
    ShowValue();
    if (changed) onValueChanged.RaiseGuarded(value);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) SetOn(!on);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Toggle::ShowValue() const {
    if (checkmark) checkmark->SetActive(on);
}

}  // namespace Engine
