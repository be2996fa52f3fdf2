#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

class Camera;
class Graphic;
class Raycaster;

/// The active objects of the screen, back to front.
std::vector<SceneObject*> ObjectsInDrawOrder();

namespace Internal {

/// The scenes as one flat list, back to front, which drawing and hit testing share. It is stale once the scenes change.
class DrawOrder {
public:
    static constexpr int kNoMask = -1;

    /// What an object takes over from those above it.
    struct Context {
        int sortingOrder = 0;
        float alpha = 1;
        /// The innermost, as an index into `Masks()`.
        int mask = kNoMask;
        const Raycaster* raycaster = nullptr;
        bool blocksTouches = true;
        bool inCanvas = false;
        const Camera* offScreenCamera = nullptr;
    };
    struct Item {
        SceneObject* object;
        /// Null on an object that draws nothing.
        Graphic* graphic;
        Context context;
    };
    struct MaskLink {
        const RectTransform* rect;
        int outer;
    };

    /// What this off-screen camera sees, or the screen for null.
    void Collect(const Camera* camera);
    const std::vector<Item>& Items() const { return items; }
    const std::vector<MaskLink>& Masks() const { return masks; }

private:
    void Visit(SceneObject& object, Context context, const Camera* camera);
    void SortItems();

    std::vector<Item> items;
    std::vector<Item> unsorted;
    std::vector<MaskLink> masks;
};

}  // namespace Internal
}  // namespace Engine
