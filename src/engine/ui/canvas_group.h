#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades, locks or lets touches through everything on its object and below it. Nested groups combine.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// When off, touches pass through to what lies behind.
    bool blocksTouches = true;

    bool IsInteractable() const { return interactable; }
    /// When off, the controls inside are disabled.
    void SetInteractable(bool value);

    UiRole RoleInUi() const final { return UiRole::CanvasGroup; }

private:
    bool interactable = true;
};

}  // namespace Engine
