#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"
#include "engine/ui/alignment.h"
#include "engine/ui/material.h"

namespace Engine {

/// Anything that is drawn. The screen is painted afresh every frame, so the fields can simply be assigned.
/// A graphic outside every canvas is drawn in world units, at sorting order 0.
class Graphic : public Component {
public:
    Color color;
    /// Multiplies the colour; controls show their state with it.
    Color tint;
    Material material = Material::Default;
    /// From 0 to 1, drains the graphic to a pale grey.
    float effectFactor = 0;

    /// Whether it catches touches, for its own object or one above it. It does so even when it is transparent.
    bool touchTarget = true;
    /// How far outside its rectangle it is still touched.
    Edges hitPadding;
    /// Narrows the touch area: it is asked about the points inside, in the object's own space.
    std::function<bool(Vec2 localPoint)> hitTest;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// The painter is set to the object's own space. Painting must not change the scene.
    virtual void Paint(Painter& painter) = 0;
    virtual bool IsHit(Vec2 localPoint) const;
    /// What it asks of a layout. The height is asked once the width is set.
    virtual float PreferredLength(Axis /*axis*/) const { return 0; }
    /// Adds a graphic that looks the same to `target`; by default there is none.
    virtual void CopyTo(SceneObject& /*target*/) const {}

    UiRole RoleInUi() const final { return UiRole::Graphic; }

protected:
    /// With this graphic's colour, tint, material and effect.
    Brush MakeBrush(TextureId texture) const { return MakeBrush(texture, color); }
    Brush MakeBrush(TextureId texture, Color base) const;
    /// Gives `copy` the same, and keeps it from catching touches.
    void CopyLookTo(Graphic& copy) const;
};

}  // namespace Engine
