/*
 * Moves the real layer at once and lets a routine carry the animated layer after it. A new target
 * replaces the running animation and starts from wherever that layer stands.
 */
#include "base/widgets/base_progress_bar.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Zeltor::Base {

void BaseProgressBar::Initialize() {
    isUseLerp = imgCurrentValueLerp;
    MaxWidth();
}

float BaseProgressBar::MaxWidth() {
    // Measured once, before a fill changes the layer: at half of 200 the width is 100, which must
    // not become the new full size.
    if (!maxWidth) maxWidth = imgCurrentValueReal->RectTransform().Size().x;
    return *maxWidth;
}

void BaseProgressBar::FillBar(Engine::Image& image, float fillAmount) {
    if (useSetWidth) {
        image.RectTransform().SetWidth(MaxWidth() * fillAmount);
    } else {
        image.fillAmount = fillAmount;
    }
}

void BaseProgressBar::FillBar(float startPct, float endPct) {
    ForceFillBar(startPct);
    StartFillBar(endPct);
}

void BaseProgressBar::ForceFillBar(float pct) {
    if (imgCurrentValueLerp) FillBar(*imgCurrentValueLerp, Engine::Clamp01(pct));
    FillBar(*imgCurrentValueReal, Engine::Clamp01(pct));
}

void BaseProgressBar::StartFillBar(float pct) {
    if (!Owner().IsActiveInHierarchy()) return;
    if (isUseLerp) {
        StopAllRoutines();
        StartRoutine(ChangingBar(pct));
    }
    FillBar(*imgCurrentValueReal, pct);
}

Engine::Routine BaseProgressBar::ChangingBar(float pct) {
    constexpr float kStepSeconds = Engine::Time::kFixedStepSeconds;
    isCompleted = false;
    co_await Engine::Seconds(kStepSeconds);

    const float current =
        useSetWidth ? imgCurrentValueLerp->RectTransform().Size().x / MaxWidth() : imgCurrentValueLerp->fillAmount;
    const float distance = std::abs(pct - current);
    const float speed = updateSecondSpeedRange.GetRatioValue(distance);
    // Without a distance the loop is skipped, so nothing is divided by zero and completion is
    // still reported.
    for (float covered = 0; covered < distance;) {
        covered += speed * kStepSeconds;
        // With 0.5 to cover at speed 1 this takes about half a second; the clamp keeps the last
        // step from overshooting.
        FillBar(*imgCurrentValueLerp, Engine::Lerp(current, pct, Engine::Clamp01(covered / distance)));
        co_await Engine::Seconds(kStepSeconds);
    }
    FillBar(*imgCurrentValueLerp, pct);
    LerpCompleted();
}

void BaseProgressBar::LerpCompleted() {
    isCompleted = true;
    // Emptied before the call, so the callback may register another.
    if (onCompleted) std::exchange(onCompleted, nullptr)();
}

}  // namespace Zeltor::Base
