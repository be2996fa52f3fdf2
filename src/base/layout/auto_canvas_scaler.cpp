/*
 * Sets a canvas scaler's match value from the main camera's aspect through a curve, once when
 * watching starts and again after each interval while updateRate stays above 0.
 */
#include "base/layout/auto_canvas_scaler.h"

#include "engine/render/camera.h"

namespace Zeltor::Base {

void AutoCanvasScaler::CalculatorScale() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !canvasScaler || camera->Aspect() == currentAspect) return;
    // The aspect is stored only once a camera and a scaler are there, so a check that lacked
    // either is made up for by a later one.
    currentAspect = camera->Aspect();
    canvasScaler->mode = Engine::CanvasScaler::Mode::MatchWidthOrHeight;
    canvasScaler->matchWidthOrHeight = curve.Evaluate(currentAspect);
}

Engine::Routine AutoCanvasScaler::Watch() {
    CalculatorScale();
    while (updateRate > 0) {
        co_await Engine::Seconds(updateRate);
        CalculatorScale();
    }
}

}  // namespace Zeltor::Base
