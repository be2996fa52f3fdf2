#pragma once

#include "engine/core/curve.h"
#include "engine/ui/canvas.h"

namespace Zeltor::Base {

/// Chooses between matching a canvas's width and its height by the shape of the screen.
class AutoCanvasScaler : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasScaler> canvasScaler;
    /// Seconds between checks; at 0 or less there is one check.
    float updateRate = 1;
    /// From width over height to the scaler's match.
    Engine::Curve curve{{{1.33F, 0}, {2, 1}}};

    /// Writes to the scaler only when the shape has changed.
    void CalculatorScale();

protected:
    void OnEnable() override { watching = StartRoutine(Watch()); }
    void OnDisable() override { watching.Stop(); }

private:
    Engine::Routine Watch();

    Engine::RoutineHandle watching;
    float currentAspect = 0;
};

}  // namespace Zeltor::Base
