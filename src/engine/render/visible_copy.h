#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// A still copy of `source` and the active objects below it, as the last child of `parent`: their local placements,
/// images, labels, masks and fades, without any behaviour. Sizes are fixed as they are now.
/// `parent` must lie outside `source`.
SceneObject& CopyVisibleTree(const SceneObject& source, Transform& parent);

}  // namespace Engine
