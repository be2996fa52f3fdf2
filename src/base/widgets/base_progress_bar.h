#pragma once

#include <optional>

#include "base/helpers/ranges.h"
#include "engine/ui/image.h"

namespace Zeltor::Base {

/// A bar of two layers: the real one jumps, and an optional animated one follows it. Fractions run from 0 to 1.
class BaseProgressBar : public Engine::Component {
public:
    Engine::Ref<Engine::Image> imgCurrentValueLerp;
    Engine::Ref<Engine::Image> imgCurrentValueReal;
    /// Bars a second, for the smallest jump and for a whole bar.
    Helper::RangeFloatValue updateSecondSpeedRange{1, 1};
    /// Resizes the layers instead of filling them; the real layer's first width is that of a full bar.
    bool useSetWidth = false;

    /// The bar does this when it starts; call it earlier to animate earlier.
    void Initialize();
    bool IsCompleted() const { return isCompleted; }

    /// Not clamped.
    void FillBar(Engine::Image& image, float fillAmount);
    void FillBar(float startPct, float endPct);
    /// Not clamped. Nothing happens while the bar is inactive.
    virtual void StartFillBar(float pct);
    /// Clamped. A running animation goes on.
    virtual void ForceFillBar(float pct);

    /// Called once, when the animated layer next arrives.
    void AddOnComplete(Engine::Action callback) { onCompleted = std::move(callback); }
    void RemoveOnComplete() { onCompleted = nullptr; }

protected:
    void OnStart() override { Initialize(); }
    virtual Engine::Routine ChangingBar(float pct);
    virtual void LerpCompleted();

private:
    float MaxWidth();

    std::optional<float> maxWidth;
    Engine::Action onCompleted;
    bool isUseLerp = false;
    bool isCompleted = false;
};

}  // namespace Zeltor::Base
