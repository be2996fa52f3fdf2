#pragma once

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Mosaiq {

/// Keeps its object as large as its parent allows, undistorted.
class ScaleToFit : public Engine::Component {
public:
    /// The scale at which `size` just fits into `room`.
    static float Of(Engine::Vec2 size, Engine::Vec2 room) {
        const Engine::Vec2 fit = room / size;
        return std::min(fit.x, fit.y);
    }

protected:
    void OnLateFrame() override {
        Transform().SetLocalScale(Of(RectTransform().Size(), Transform().Parent()->AsRect()->Size()));
    }
};

}  // namespace Mosaiq
