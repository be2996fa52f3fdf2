#pragma once

#include <vector>

#include "base/tweens/tween_transition.h"
#include "engine/scene/scene_object.h"

namespace Zeltor::Base {

enum class TweenLoadType { AutoInit, ManualInit, AutoPlay };

/// Starts its transitions together, and reports when all of them have completed. A transition that has been
/// destroyed counts as completed; a group that is destroyed reports nothing.
class TweenAnimation : public Engine::Component {
public:
    /// In real time.
    float delay = 0;
    std::vector<Engine::Ref<TweenTransition>> transitions;
    /// `AutoPlay` plays while the component is enabled; the other two wait for `Play`.
    TweenLoadType loadType = TweenLoadType::AutoInit;

    /// For layouts: a new transition of the group, on the group's object.
    template <class Transition, class Target>
    Transition& Add(Target& target, float duration, Engine::Ease ease = Engine::Ease::Linear) {
        auto& transition = Owner().Add<Transition>();
        transition.target = target;
        transition.duration = duration;
        transition.ease = ease;
        transitions.emplace_back(transition);
        return transition;
    }

    /// Screens call this before their first play; a group needs no preparation.
    void Initialize() {}
    /// Takes every transition on this object and below it.
    void LoadTransitions();

    /// A delayed start that is still pending is not cancelled.
    void Play(Engine::Action onCompleted = {}, bool restart = true);
    void PlayImmediate(Engine::Action onCompleted, bool restart);
    void Stop(bool onComplete);
    void ResetState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTransitionCompleted() const;

    Engine::Action onAllCompleted;
    Engine::Tween delayTween;
};

}  // namespace Zeltor::Base
