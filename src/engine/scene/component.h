#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace Engine {

class SceneObject;
namespace Internal {
class Lifecycle;
}

/// What a component is to drawing and layout, which visit every object each frame and cannot afford to cast.
enum class UiRole { None, Graphic, Canvas, Raycaster, CanvasGroup, Mask, Layout };

/// A behaviour on a scene object, made by `SceneObject::Add`. Its constructor runs before it has an object.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner; }
    Engine::Transform& Transform() const;
    /// Throws on a plain object, which has no rectangle.
    Engine::RectTransform& RectTransform() const;
    const std::string& Name() const;

    /// Shows or hides the whole object.
    void SetObjectActive(bool active) const;
    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no frame hooks; its routines go on.
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running; }
    /// Removes this component and leaves its object.
    void DestroyComponent();

    /// Runs the first step at once. The routine ends when the object is deactivated or this component is destroyed;
    /// on an inactive object it is not started, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `delaySeconds` of game time, then every `repeatSeconds` when that is above 0.
    /// Timers go on while the object is inactive, and several may share a name.
    void StartTimer(std::string name, Action action, float delaySeconds, float repeatSeconds = 0);
    void CancelTimers(const std::string& name);

    /// Only the toolkit's own base classes override this.
    virtual UiRole RoleInUi() const { return UiRole::None; }

protected:
    /// Once, when the object first becomes active, whether or not this component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame hook.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After routines and tweens, before layout and drawing.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles to the objects that end together with this one still work.
    virtual void OnDestroy() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class Internal::Lifecycle;

    SceneObject* owner = nullptr;
    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool listed = false;
    bool ending = false;
};

}  // namespace Engine
