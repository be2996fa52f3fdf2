#include "engine/ui/graphic.h"

namespace Engine {
namespace {

/// How much of its alpha a graphic loses under the full effect.
constexpr float kEffectFade = 0.4F;

}  // namespace

bool Graphic::IsHit(Vec2 localPoint) const {
    const Engine::RectTransform* rect = Transform().AsRect();
    if (!rect) return false;
    const Edges outwards{-hitPadding.left, -hitPadding.bottom, -hitPadding.right, -hitPadding.top};
    return outwards.Shrink(rect->LocalRect()).Contains(localPoint) && (!hitTest || hitTest(localPoint));
}

Brush Graphic::MakeBrush(TextureId texture, Color base) const {
    const float effect = Clamp01(effectFactor);
    const float grey = material == Material::Grey || material == Material::GreyMask ? 1 : effect;
    const Color own = base * tint;
    // The renderer drains the texture; the colour that multiplies it is drained here.
    const float luma = 0.299F * own.r + 0.587F * own.g + 0.114F * own.b;
    return {texture, Lerp(own, Color{luma, luma, luma}, grey).WithAlpha(own.a * (1 - kEffectFade * effect)), grey};
}

void Graphic::CopyLookTo(Graphic& copy) const {
    copy.color = color;
    copy.tint = tint;
    copy.material = material;
    copy.effectFactor = effectFactor;
    copy.touchTarget = false;
}

}  // namespace Engine
