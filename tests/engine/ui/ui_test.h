/*
 * Base fixture for UI tests: it creates a root object with a canvas and a raycaster and offers
 * helpers to place boxes, read them back and compare them. Boxes are given in units from the
 * parent's bottom left corner and read back as pixels.
 */
#pragma once

#include <string>

#include "engine/app/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace Testing {

/// A 540 x 960 screen with one canvas whose units are pixels.
class UiTest : public EngineTest {
protected:
    // The screen member is initialised before this body runs, and derived fixtures build their own
    // members after it, so they can rely on the canvas.
    UiTest() {
        screen.Add<Engine::Canvas>();
        screen.Add<Engine::Raycaster>();
    }

    /// `rect` is measured from the parent's bottom left corner.
    static Engine::SceneObject& Box(Engine::SceneObject& parent, Engine::Rect rect, std::string name = "Box") {
        Engine::SceneObject& box = parent.AddChild(std::move(name));
        // With both anchors on one corner the offsets are plain coordinates, and the box does not
        // stretch with its parent.
        box.RectTransform().SetAnchors({0, 0}, {0, 0});
        box.RectTransform().SetOffsets(rect.min, rect.Max());
        return box;
    }

    /// A box that is drawn and touched.
    static Engine::SceneObject& Panel(Engine::SceneObject& parent, Engine::Rect rect, std::string name = "Panel") {
        return Box(parent, rect, std::move(name)).Add<Engine::Image>().Owner();
    }

    // The upright rectangle around the object's four corners, so a turned object gives its
    // bounding box.
    static Engine::Rect OnScreen(const Engine::SceneObject& object) {
        const auto world = Engine::Rect::Around(object.RectTransform().WorldCorners());
        return Engine::Rect::Between(Engine::Screen::FromWorld(world.min), Engine::Screen::FromWorld(world.Max()));
    }

    static testing::Matcher<Engine::Rect> IsRect(float x, float y, float width, float height) {
        return testing::AllOf(testing::Field("min", &Engine::Rect::min, Near(x, y)),
                              testing::Field("size", &Engine::Rect::size, Near(width, height)));
    }

    Engine::SceneObject& screen = Engine::SceneObject::Create("Screen");
};

}  // namespace Testing
