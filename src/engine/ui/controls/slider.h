#pragma once

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"

namespace Engine {

/// A value that is dragged from left to right. The track is the handle's parent, else the fill's, else the slider.
class Slider : public Control, public DragHandler {
public:
    /// Optional: its anchors span its parent from the left up to the value.
    Ref<Engine::RectTransform> fill;
    /// Optional: anchored at the value.
    Ref<Engine::RectTransform> handle;
    float minValue = 0;
    float maxValue = 1;
    Signal<float> onValueChanged;

    float Value() const { return value; }
    /// Clamped; a change is announced.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

protected:
    void OnEnable() override;

private:
    float value = 0;
};

}  // namespace Engine
