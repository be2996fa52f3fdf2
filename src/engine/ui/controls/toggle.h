#pragma once

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"

namespace Engine {

/// A box that a tap ticks and unticks.
class Toggle : public Control, public ClickHandler {
public:
    /// Active exactly while the toggle is on.
    Ref<SceneObject> checkmark;
    Signal<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void ShowValue() const;

    bool on = false;
};

}  // namespace Engine
