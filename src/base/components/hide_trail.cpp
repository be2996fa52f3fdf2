/*
 * Hides a trail by clearing it and making its duration negative, then restores the duration saved
 * at creation.
 */
#include "base/components/hide_trail.h"

#include "base/helpers/yielder.h"
#include "engine/scene/scene_object.h"

namespace Zeltor::Base::Helper {

Engine::Trail& HideTrail::Trail() const {
    return *Engine::Ref(Owner().Get<Engine::Trail>());
}

void HideTrail::Hide() {
    Trail().Clear();
    Trail().durationSeconds = -1;
}

void HideTrail::Show() {
    // On an inactive object nothing is restored, and `Show` has to be called again later.
    if (Owner().IsActiveInHierarchy()) StartRoutine(Restore());
}

Engine::Routine HideTrail::Restore() {
    co_await Yielder::EndOfFrame;
    co_await Yielder::EndOfFrame;
    if (time) Trail().durationSeconds = *time;
}

}  // namespace Zeltor::Base::Helper
