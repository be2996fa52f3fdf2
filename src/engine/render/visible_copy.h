#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// A still copy of `source` and the active objects below it, as the last child of `parent`: their local placements,
/// images, labels, masks and fades, without any behaviour. The copy's root has the size that `source` has now.
SceneObject& CopyVisibleTree(const SceneObject& source, Transform& parent);

}  // namespace Engine
