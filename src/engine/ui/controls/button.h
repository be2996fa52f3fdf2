/*
 * A control that adds a click signal to the press handling it inherits.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"

namespace Engine {

class Button : public Control, public ClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Engine
