#pragma once

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Hands touches to the handlers of pointer.h. There is one, and it outlives the scenes.
class EventSystem final : public Object {
public:
    static EventSystem& Current();

    bool IsEnabled() const { return enabled; }
    /// While it is off nothing is pressed, and the fingers that were down are released as cancelled.
    void SetEnabled(bool value) { enabled = value; }

    /// The object of the topmost graphic that catches touches at this point, switched off or not; null without one.
    SceneObject* HitAt(Vec2 screenPoint) const;
    /// How many pixels a finger moves before it drags.
    float DragThreshold() const;

private:
    bool enabled = true;
};

}  // namespace Engine
