#pragma once

#include <optional>

#include "engine/ui/events/pointer.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class ControlState { Normal, Pressed, Disabled };

/// What the player operates. It is touched through a graphic on its object or below it.
/// An override of any hook here calls the base.
class Control : public Component, public PressHandler {
public:
    /// Optional: tinted to show the state.
    Ref<Graphic> targetGraphic;
    Color pressedTint{0.85F, 0.85F, 0.85F, 1};
    Color disabledTint{0.8F, 0.8F, 0.8F, 0.5F};

    /// Its own flag, and that of every canvas group above it.
    bool IsInteractable() const;
    /// A control that is not interactable still catches touches, and does nothing with them.
    void SetInteractable(bool value);
    ControlState State() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    /// When the control is first enabled, and after every change of state.
    virtual void OnStateChanged(ControlState state);
    void OnEnable() override;

private:
    friend class CanvasGroup;

    void ShowState();

    bool interactable = true;
    bool pressed = false;
    std::optional<ControlState> shownState;
};

}  // namespace Engine
