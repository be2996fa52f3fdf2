#pragma once

#include "engine/render/draw_order.h"
#include "engine/render/painter.h"

namespace Engine::Internal {

/// Turns the scenes into a draw list. It keeps its buffers from one picture to the next.
class ScenePainter {
public:
    /// What this off-screen camera sees, or the screen for null, at the size that `list` states.
    void Paint(const Camera* camera, DrawList& list);

private:
    void PaintItems(DrawList& list);
    void PushMasks(int innermost);
    void PopMasks(int innermost);

    DrawOrder order;
    Painter painter;
};

}  // namespace Engine::Internal
