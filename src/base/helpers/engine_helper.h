#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace Engine {
class Collider;
class ParticleSystem;
class Trail;
}  // namespace Engine

namespace Zeltor::Base::Helper::EngineHelper {

/// A method without arguments, under the name that its timers go by.
template <class T>
struct Task {
    const char* name;
    void (T::*method)();
};

template <class T>
void InvokeRepeatExtension(T& component, Task<T> task, float delay, float repeatRate) {
    component.StartTimer(task.name, std::bind_front(task.method, &component), delay, repeatRate);
}
template <class T>
void InvokeExtension(T& component, Task<T> task, float delay) {
    InvokeRepeatExtension(component, task, delay, 0);
}
template <class T>
void CancelInvokeExtension(T& component, Task<T> task) {
    component.CancelTimers(task.name);
}

// Both run as routines of the component, and end with it.
void DelayWait(Engine::Component& component, float delay, Engine::Action onComplete);
/// With no frames to wait, `onComplete` runs before this returns.
void DelayFrame(Engine::Component& component, int numberFrame, Engine::Action onComplete);

template <class Graphic>
Graphic& ChangeAlpha(Graphic& graphic, float newAlpha) {
    graphic.SetAlpha(newAlpha);
    return graphic;
}
template <class Graphic>
Graphic& ChangeColor(Graphic& graphic, Engine::Color color) {
    graphic.color = color;
    return graphic;
}
/// Keeps the alpha.
void ChangeColorParticle(Engine::ParticleSystem& particles, Engine::Color color);

/// For a list of pointers to things that can `Clone()` themselves.
template <class Pointer>
auto Clone(const std::vector<Pointer>& list) {
    std::vector<decltype(list.front()->Clone())> clones;
    clones.reserve(list.size());
    for (const Pointer& element : list) clones.push_back(element->Clone());
    return clones;
}

void HideTrail(Engine::Trail& trail);
void ShowTrail(Engine::Trail& trail);

void Scale(Engine::Transform& transform, float scale);
void RotateLocalEuler(Engine::Transform& transform, float angle);
void CopyRectLayout(const Engine::RectTransform& from, Engine::RectTransform& to);

/// From seconds since 1970, in UTC.
Engine::DateTime ConvertToDateTime(std::int64_t time);
std::int64_t ConvertToTotalSeconds(Engine::DateTime date);

bool IsPointWithinCollider(const Engine::Collider& collider, Engine::Vec2 point);
/// An empty tag ends the list.
bool CompareTag(const Engine::Collider* collider, const std::vector<std::string>& tags);

}  // namespace Zeltor::Base::Helper::EngineHelper
