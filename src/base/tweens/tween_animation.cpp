#include "base/tweens/tween_animation.h"

#include <algorithm>

namespace Zeltor::Base {

void TweenAnimation::LoadTransitions() {
    const auto found = Owner().GetAllInChildren<TweenTransition>();
    transitions.assign(found.begin(), found.end());
}

void TweenAnimation::Play(Engine::Action onCompleted, bool restart) {
    if (delay <= 0) return PlayImmediate(std::move(onCompleted), restart);
    if (restart) ResetState();
    const auto start = [this, onCompleted = std::move(onCompleted), restart] { PlayImmediate(onCompleted, restart); };
    delayTween = Engine::DelayedCall(this, delay, start).RealTime();
}

void TweenAnimation::PlayImmediate(Engine::Action onCompleted, bool restart) {
    Stop(false);
    if (transitions.empty()) {
        if (onCompleted) onCompleted();
        return;
    }
    onAllCompleted = std::move(onCompleted);
    for (const auto& transition : transitions)
        transition->DoTransition({this, &TweenAnimation::OnTransitionCompleted}, restart);
}

void TweenAnimation::Stop(bool onComplete) {
    delayTween.Kill();
    for (const auto& transition : transitions) {
        // The group's callback may have destroyed them all.
        if (transition) transition->Stop(onComplete);
    }
}

void TweenAnimation::ResetState() {
    for (const auto& transition : transitions) {
        transition->Stop(false);
        transition->ResetState();
    }
}

void TweenAnimation::OnTransitionCompleted() const {
    if (!std::ranges::all_of(transitions, &TweenTransition::IsCompleted)) return;
    // A copy, since the callback may play the group again.
    if (const Engine::Action callback = onAllCompleted) callback();
}

void TweenAnimation::OnEnable() {
    if (loadType == TweenLoadType::AutoPlay) Play();
}

void TweenAnimation::OnDisable() {
    if (loadType == TweenLoadType::AutoPlay) Stop(false);
}

}  // namespace Zeltor::Base
