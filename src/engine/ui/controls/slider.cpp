#include "engine/ui/controls/slider.h"

#include <algorithm>

namespace Engine {

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueSilently(newValue);
    if (value != old) onValueChanged.RaiseGuarded(value);
}

void Slider::SetValueSilently(float newValue) {
    value = std::max(minValue, std::min(newValue, maxValue));
    const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {fraction, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Engine::RectTransform* part = handle ? handle : fill;
    const Engine::RectTransform& track = part ? part->Parent()->Owner().RectTransform() : RectTransform();
    const Rect span = track.LocalRect();
    if (span.size.x <= 0) return;
    SetValue(Lerp(minValue, maxValue, (track.ToLocal(event.worldPosition).x - span.min.x) / span.size.x));
}

void Slider::OnEnable() {
    Control::OnEnable();
    SetValueSilently(value);
}

}  // namespace Engine
