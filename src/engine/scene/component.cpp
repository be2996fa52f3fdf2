/*
 * Forwards a component's requests to its owner, to the Lifecycle or to the routine runner.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace Engine {

Transform& Component::Transform() const {
    return owner->Transform();
}

RectTransform& Component::RectTransform() const {
    return owner->RectTransform();
}

const std::string& Component::Name() const {
    return owner->Name();
}

void Component::SetObjectActive(bool active) const {
    owner->SetActive(active);
}

void Component::SetEnabled(bool value) {
    // Before OnCreate only the flag changes; Lifecycle reads it when the object first becomes
    // active.
    if (std::exchange(enabled, value) != value && created) Internal::Lifecycle::Get().Sync(*this);
}

void Component::DestroyComponent() {
    Internal::Lifecycle::Get().Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (ending) return {};
    if (!owner->IsActiveInHierarchy()) {
        Log::Error("Can't start a routine on {}, which is inactive", owner->Path());
        return {};
    }
    return Internal::StartRoutine(std::move(routine), routines);
}

void Component::StopAllRoutines() {
    // The list is emptied first, because Stop can destroy a routine's locals, and their
    // destructors may call back into this component.
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

}  // namespace Engine
