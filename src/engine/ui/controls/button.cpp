/*
 * Raises the click signal, but only while the button is interactable.
 */
#include "engine/ui/controls/button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) onClick.RaiseGuarded();
}

}  // namespace Engine
