/*
 * Small free functions for delayed callbacks, colours, trails, transforms, time conversion and
 * collider tests. Both delays share one coroutine, which waits a given number of times and then
 * calls the action. The others do their work before they return and keep no state here.
 */
#include "base/helpers/engine_helper.h"

#include "base/components/hide_trail.h"
#include "base/helpers/yielder.h"
#include "engine/effects/collider.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/scene_object.h"

namespace Zeltor::Base::Helper::EngineHelper {
namespace {

// The parameters are taken by value so that they live in the coroutine's frame while it is
// suspended; references could dangle by then. A count of 0 or less skips the waiting, and an empty
// action is not called.
Engine::Routine CallAfter(Engine::Wait wait, int times, Engine::Action action) {
    for (int i = 0; i < times; ++i) co_await wait;
    if (action) action();
}

}  // namespace

void DelayWait(Engine::Component& component, float delay, Engine::Action onComplete) {
    component.StartRoutine(CallAfter(Yielder::Wait(delay), 1, std::move(onComplete)));
}

void DelayFrame(Engine::Component& component, int numberFrame, Engine::Action onComplete) {
    component.StartRoutine(CallAfter(Engine::NextFrame(), numberFrame, std::move(onComplete)));
}

void ChangeColorParticle(Engine::ParticleSystem& particles, Engine::Color color) {
    particles.color = color.WithAlpha(particles.color.a);
}

// The component sits on the trail's own object and is reused once added, so hiding and showing the
// same trail reach the same one.
void HideTrail(Engine::Trail& trail) {
    trail.Owner().GetOrAdd<Helper::HideTrail>().Hide();
}

void ShowTrail(Engine::Trail& trail) {
    trail.Owner().GetOrAdd<Helper::HideTrail>().Show();
}

void Scale(Engine::Transform& transform, float scale) {
    transform.SetLocalScale(scale);
}

void RotateLocalEuler(Engine::Transform& transform, float angle) {
    transform.SetLocalRotation(angle);
}

void CopyRectLayout(const Engine::RectTransform& from, Engine::RectTransform& to) {
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetSizeDelta(from.SizeDelta());
    to.SetLocalRotation(from.LocalRotation());
    to.SetPivot(from.Pivot());
}

Engine::DateTime ConvertToDateTime(std::int64_t time) {
    return Engine::DateTime::UnixEpoch() + Engine::TimeSpan::FromSeconds(static_cast<double>(time));
}

// The result is cut toward zero: 1.9 seconds after the epoch gives 1, and 1.9 seconds before it
// gives -1.
std::int64_t ConvertToTotalSeconds(Engine::DateTime date) {
    return (date - Engine::DateTime::UnixEpoch()).ticks / Engine::TimeSpan::kTicksPerSecond;
}

// Relies on the closest point to a point inside the collider being that point itself, which is why
// an exact comparison is enough.
bool IsPointWithinCollider(const Engine::Collider& collider, Engine::Vec2 point) {
    return collider.ClosestPoint(point) == point;
}

bool CompareTag(const Engine::Collider* collider, const std::vector<std::string>& tags) {
    if (!collider) return false;
    const auto end = std::ranges::find(tags, "");
    return std::find(tags.begin(), end, collider->Owner().Tag()) != end;
}

}  // namespace Zeltor::Base::Helper::EngineHelper
