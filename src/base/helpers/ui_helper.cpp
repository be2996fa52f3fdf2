/*
 * Adjusts images, graphics, rectangles and buttons, and computes scroll positions. The scroll
 * functions build on each other: the content's bounds in the viewport's space give the hidden
 * length, a distance becomes a fraction of it, and that fraction shifts the current position
 * toward centring the target. They only return the position, so the caller has to apply it.
 */
#include "base/helpers/ui_helper.h"

#include <stdexcept>

namespace Zeltor::Base::Utilities::UIHelper {
namespace {

float PositionThatCentres(const Engine::ScrollView& scroll, const Engine::RectTransform& target, int axis) {
    const Engine::RectTransform& viewport = scroll.Viewport();
    const Engine::Vec2 offCentre = viewport.LocalRect().Centre() - target.BoundsIn(viewport).Centre();
    // The offset is how far the content has to move, and the position changes the opposite way,
    // hence the subtraction. With 400 hidden, an offset of -100 and a position of 0.25, the result
    // is 0.25 + 0.25 = 0.5. Clamping stops at the content's end when a target near it can't be
    // centred.
    return Engine::Clamp01(scroll.NormalizedPosition()[axis] - NormalizeScrollDistance(scroll, axis, offCentre[axis]));
}

}  // namespace

void SetPerfectSize(Engine::Image& image, Engine::Vec2 size) {
    const Engine::Sprite& sprite = image.ShownSprite();
    if (!sprite) return;
    Engine::RectTransform& rect = image.RectTransform();
    // With both anchors at one point the size delta is the size itself; with anchors apart it
    // would be added to the span between them.
    rect.SetAnchorMax(rect.AnchorMin());
    // The smaller ratio makes both sides fit. A 200 by 100 sprite in 100 by 100 has ratios 0.5 and
    // 1, and so becomes 100 by 50.
    rect.SetSizeDelta(sprite->size * std::min(size.x / sprite->size.x, size.y / sprite->size.y));
}

void SetAlpha(Engine::Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

void SetGray(Engine::Graphic& graphic, bool isOn, bool isMask) {
    const std::string_view grey = isMask ? UIFastGreyMaskMaterial : UIFastGreyMaterial;
    const std::string_view plain = isMask ? UIFastMaskMaterial : UIFastDefaultMaterial;
    graphic.material = Engine::LoadMaterial(isOn ? grey : plain).value();
}

Engine::Rect TransformBoundsTo(const Engine::RectTransform* source, const Engine::Transform& target) {
    return source ? source->BoundsIn(target) : Engine::Rect{};
}

float NormalizeScrollDistance(const Engine::ScrollView& scroll, int axis, float distance) {
    if (axis < 0 || axis > 2) throw std::out_of_range("A scroll view has no such axis");
    const Engine::Vec2 hidden = TransformBoundsTo(scroll.content, scroll.Viewport()).size - scroll.Viewport().Size();
    // Depth is tested first because the two-component vector has no element 2. The zero test
    // avoids a division by zero when the content is exactly as long as the viewport.
    return axis == 2 || hidden[axis] == 0 ? 0 : distance / hidden[axis];
}

float GetVerticalNormalizedPositionAt(const Engine::ScrollView& scroll, const Engine::RectTransform& target) {
    return PositionThatCentres(scroll, target, 1);
}

float GetHorizotalNormalizedPositionAt(const Engine::ScrollView& scroll, const Engine::RectTransform& target) {
    return PositionThatCentres(scroll, target, 0);
}

Engine::RectTransform* RectOf(const Engine::Component& component) {
    return component.Transform().AsRect();
}

void SetLeft(Engine::RectTransform& rect, float value) {
    rect.SetOffsetMin({value, rect.OffsetMin().y});
}

void SetRight(Engine::RectTransform& rect, float value) {
    rect.SetOffsetMax({value, rect.OffsetMax().y});
}

void SetTop(Engine::RectTransform& rect, float value) {
    rect.SetOffsetMax({rect.OffsetMax().x, value});
}

void SetBottom(Engine::RectTransform& rect, float value) {
    rect.SetOffsetMin({rect.OffsetMin().x, value});
}

void SetStateButton(Engine::Button* button, bool interacable, bool show) {
    if (!button) return;
    button->SetObjectActive(show);
    if (show) button->SetInteractable(interacable);
}

}  // namespace Zeltor::Base::Utilities::UIHelper
