/*
 * Switches a group on or off and has the active controls below show it at once.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/controls/control.h"

namespace Engine {

void CanvasGroup::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    for (Control* control : Owner().GetAllInChildren<Control>(Search::ActiveOnly)) control->ShowState();
}

}  // namespace Engine
