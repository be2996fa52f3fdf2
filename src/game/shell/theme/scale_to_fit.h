#pragma once

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Mosaiq {

/// Keeps its object as large as its parent allows, undistorted.
class ScaleToFit : public Engine::Component {
protected:
    void OnLateFrame() override {
        const Engine::Vec2 fit = Transform().Parent()->AsRect()->Size() / RectTransform().Size();
        Transform().SetLocalScale(std::min(fit.x, fit.y));
    }
};

}  // namespace Mosaiq
