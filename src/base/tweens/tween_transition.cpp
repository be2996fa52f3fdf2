/*
 * Configures and starts a kind's tween, then records its completion and calls the stored delegate.
 */
#include "base/tweens/tween_transition.h"

namespace Zeltor::Base {

void TweenTransition::DoTransition(Engine::Delegate<> onCompleted, bool restart) {
    isCompleted = false;
    if (restart) ResetState();
    CreateTween(std::move(onCompleted));
}

void TweenTransition::CreateTween(Engine::Delegate<> onCompleted) {
    this->onCompleted = std::move(onCompleted);
    tween = MakeTween().SpeedBased(isSpeedBase).RealTime(ignoreTimeScale).Delay(delay).Loops(loopNumber, loopType);
    ease == Engine::Ease::Custom ? tween.Ease(curve) : tween.Ease(ease);
    tween.OnComplete(this, &TweenTransition::Completed);
}

void TweenTransition::OnDestroy() {
    // Without an active tween there is nothing left to report.
    if (!tween.IsActive()) return;
    tween.Kill();
    Completed();
}

void TweenTransition::Completed() {
    isCompleted = true;
    onCompleted();
}

void TweenTransition::Stop(bool onComplete) {
    onComplete ? tween.Complete() : tween.Kill();
    // An endless loop has no last pass to jump to, so with `loopNumber` -1 the end state is set
    // directly.
    if (onComplete && loopNumber < 0) ToEndState();
}

}  // namespace Zeltor::Base
