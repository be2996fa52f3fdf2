#pragma once

#include "engine/scene/component.h"
#include "engine/ui/alignment.h"

namespace Engine {

/// What an object asks of a layout along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

/// A component that takes part in layout. Layout runs every frame after the late hooks, from the top down, first for
/// all widths and then for all heights; so nothing needs marking as changed, and what a layout places stays placed.
/// To animate the position of such an object, animate a child of it.
class LayoutComponent : public Component {
public:
    /// Changes what the object asks for, which starts as what its graphic prefers.
    virtual void Measure(Axis /*axis*/, LayoutSize& /*size*/) {}
    /// Has the last word on that.
    virtual void Override(Axis /*axis*/, LayoutSize& /*size*/) const {}
    /// Whether the group above leaves the object alone.
    virtual bool IsIgnored() const { return false; }
    /// Sizes the object itself.
    virtual void Resize(Axis /*axis*/) {}
    /// Places its children. It must not add, remove or reorder objects.
    virtual void Arrange(Axis /*axis*/) {}

    UiRole RoleInUi() const final { return UiRole::Layout; }
};

namespace Layout {

LayoutSize Measure(const SceneObject& object, Axis axis);
bool IsIgnored(const SceneObject& object);
/// Lays out the object and the active ones below it, at once.
void Rebuild(const SceneObject& root);
/// Fits every root canvas to the screen and lays everything out, at once.
void ForceUpdateCanvases();

}  // namespace Layout
}  // namespace Engine
