#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace Testing {

/// An application with one canvas of 1080 x 1920 units.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { Engine::AddScreenCanvas(canvas); }

    /// A white rectangle that catches touches.
    static Engine::SceneObject& Box(Engine::SceneObject& parent, Engine::Vec2 centre = {},
                                    Engine::Vec2 size = {200, 200}) {
        Engine::SceneObject& box = parent.AddChild("Box");
        box.RectTransform().SetAnchoredPosition(centre);
        box.RectTransform().SetSizeDelta(size);
        box.Add<Engine::Image>();
        return box;
    }

    /// A `T` on the canvas, whose hooks run after `setUp` has filled it in.
    template <class T, class SetUp>
    T& Build(SetUp setUp) {
        return Engine::Template("Built", [&](Engine::SceneObject& root) { setUp(root.Add<T>()); })
            .template Instantiate<T>(&canvas.Transform());
    }

    Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
};

}  // namespace Testing
