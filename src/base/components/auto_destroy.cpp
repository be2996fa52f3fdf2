/*
 * Arms a delayed call to `Destroy`, which then hides or destroys the object according to `type`.
 * `isDestroyed` is the guard: arming clears it, and a finished `Destroy` sets it again.
 */
#include "base/components/auto_destroy.h"

#include "base/helpers/engine_helper.h"
#include "engine/scene/scene_object.h"

namespace Zeltor::Base::Helper {
namespace {

constexpr EngineHelper::Task<AutoDestroy> kDestroy{"Destroy", &AutoDestroy::Destroy};

}  // namespace

void AutoDestroy::OnEnable() {
    // True here means that nothing is armed, so `Destroy` does nothing until `StartAutoDestroy`
    // clears it.
    isDestroyed = true;
    if (activeWhenEnabled) StartAutoDestroy(timeLife, type);
}

void AutoDestroy::StartAutoDestroy(float seconds, DestroyType newType) {
    type = newType;
    isDestroyed = false;
    EngineHelper::InvokeExtension(*this, kDestroy, seconds);
}

// Cancels only the delayed call; the guard stays clear, so `ForceDestroy` can still act
// afterwards.
void AutoDestroy::StopAutoDestroy() {
    EngineHelper::CancelInvokeExtension(*this, kDestroy);
}

void AutoDestroy::ForceDestroy() {
    StopAutoDestroy();
    Destroy();
}

void AutoDestroy::ForceDestroy(DestroyType newType) {
    type = newType;
    ForceDestroy();
}

void AutoDestroy::Destroy() {
    if (isDestroyed) return;
    OnPreDestroy();
    if (type == DestroyType::Disable) SetObjectActive(false);
    if (type == DestroyType::Destroy) Owner().Destroy();
    isDestroyed = true;
}

}  // namespace Zeltor::Base::Helper
