/*
 * Keeps the switch's state and its animation together: a click slides and calls back, while
 * ForceSetState jumps in silence, so that showing a saved value does not count as a change.
 */
#include "game/shell/settings/toggle_switch.h"

namespace Mosaiq {

void ToggleSwitch::OnCreate() {
    daOff->Initialize();
    if (daOn) daOn->Initialize();
    btn->onClick.Add(this, &ToggleSwitch::OnButtonClicked);
}

void ToggleSwitch::SetState(bool state) {
    _curState = state;
    UpdateState();
}

void ToggleSwitch::UpdateState() const {
    if (auto* animation = TakeAnimation()) animation->Play();
    OnChangeSwitch(_curState);
}

void ToggleSwitch::ForceSetState(bool state) {
    _curState = state;
    if (auto* animation = TakeAnimation()) {
        animation->PlayImmediate(nullptr, true);
        animation->Stop(true);
    }
}

Zeltor::Base::TweenAnimation* ToggleSwitch::TakeAnimation() const {
    // Both animations move the same knob, so the other must stop before this one plays.
    if (const auto& other = _curState ? daOff : daOn) other->Stop(false);
    return _curState ? daOn : daOff;
}

}  // namespace Mosaiq
