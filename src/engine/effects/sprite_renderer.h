#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/painter.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite centred on an object of the world, which needs neither a canvas nor a rectangle.
class SpriteRenderer final : public Graphic {
public:
    Sprite sprite;
    /// How many of the sprite's own units make one of the world.
    float spriteUnitsPerUnit = 100;

    SpriteRenderer() { touchTarget = false; }

    void Paint(Painter& painter) override {
        if (!sprite) return;
        const Vec2 size = sprite->size / spriteUnitsPerUnit;
        painter.FillRect({size * -0.5F, size}, MakeBrush(sprite->texture->Id()), sprite->uv);
    }
};

}  // namespace Engine
