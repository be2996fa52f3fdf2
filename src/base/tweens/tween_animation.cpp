#include "base/tweens/tween_animation.h"

#include <algorithm>

namespace Zeltor::Base {
namespace {

// A member that has been destroyed, with its object or on its own, counts as finished.

bool IsGone(const Engine::Ref<TweenTransition>& transition) {
    return !transition;
}

bool IsFinished(const Engine::Ref<TweenTransition>& transition) {
    return IsGone(transition) || transition->IsCompleted();
}

}  // namespace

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
    if (std::ranges::all_of(transitions, IsGone)) {
        if (onCompleted) onCompleted();
        return;
    }
    onAllCompleted = std::move(onCompleted);
    for (const auto& transition : transitions) {
        if (transition) transition->DoTransition({this, &TweenAnimation::OnTransitionCompleted}, restart);
    }
}

void TweenAnimation::Stop(bool onComplete) {
    delayTween.Kill();
    for (const auto& transition : transitions) {
        if (transition) transition->Stop(onComplete);
    }
}

void TweenAnimation::ResetState() {
    for (const auto& transition : transitions) {
        if (!transition) continue;
        transition->Stop(false);
        transition->ResetState();
    }
}

void TweenAnimation::OnTransitionCompleted() const {
    // A group that goes together with the member that reports, as with its frame or its scene, ends unreported.
    if (Owner().IsEnding()) return;
    if (!std::ranges::all_of(transitions, IsFinished)) return;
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
