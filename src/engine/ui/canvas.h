#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Engine {

/// A canvas with none above it is a root: it fills the screen, in the units that its scaler gives it or else in pixels.
/// A canvas inside another changes nothing unless it overrides the sorting.
class Canvas final : public Component {
public:
    /// Higher is drawn later and touched first; equal orders follow the hierarchy.
    int sortingOrder = 0;
    /// Lifts a nested canvas out of its parent's order. It then needs a raycaster of its own to be touched.
    bool overrideSorting = false;
    /// The masks above this canvas do not cut what is inside it.
    bool ignoreMasks = false;
    /// A root canvas that names an off-screen camera shows only in that camera's pictures.
    Ref<Camera> camera;

    bool IsRoot() const;
    /// Makes a root canvas fill a picture of this many pixels. The engine does so for the screen, every frame.
    void Fit(Vec2i pixels) const;

    UiRole RoleInUi() const final { return UiRole::Canvas; }

private:
    void OnCreate() override;
};

/// Beside a root canvas: chooses how many canvas units the screen measures.
class CanvasScaler final : public Component {
public:
    enum class Mode {
        MatchWidthOrHeight,
        /// The whole reference resolution fits, and the canvas is larger on one axis.
        Expand,
    };

    Vec2 referenceResolution{1080, 1920};
    Mode mode = Mode::Expand;
    /// From 0, which keeps the reference width, to 1, which keeps its height.
    float matchWidthOrHeight = 0;

    float PixelsPerUnit(Vec2 pixels) const;

private:
    void OnEnable() override;
};

/// Beside a canvas: lets its graphics be touched.
class Raycaster final : public Component {
public:
    /// Takes touches even while the event system is off: for what stands above the game, such as an ad.
    bool alwaysOn = false;

    UiRole RoleInUi() const final { return UiRole::Raycaster; }
};

/// Adds a canvas with a scaler and a raycaster, as most screens want them.
Canvas& AddScreenCanvas(SceneObject& root, int sortingOrder = 0);

/// The active canvases that have none above them.
void ForEachRootCanvas(const std::function<void(Canvas&)>& visit);

}  // namespace Engine
