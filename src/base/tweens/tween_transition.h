#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Zeltor::Base {

/// One animated property, set up in a layout. See transitions.h for the kinds.
class TweenTransition : public Engine::Component {
public:
    /// After the group's own delay.
    float delay = 0;
    /// Seconds, or units a second with `isSpeedBase`.
    float duration = 0.5F;
    bool isSpeedBase = false;
    bool ignoreTimeScale = false;
    /// 0 and 1 play once; a negative number loops for ever.
    int loopNumber = 1;
    Engine::LoopType loopType = Engine::LoopType::Restart;
    Engine::Ease ease = Engine::Ease::Linear;
    /// For `Ease::Custom`.
    Engine::Curve curve;

    const Engine::Tween& Tween() const { return tween; }
    bool IsCompleted() const { return isCompleted; }
    float TotalDuration() const { return delay + duration * static_cast<float>(loopNumber); }

    /// Puts the target into its start state.
    virtual void ResetState() = 0;
    virtual void ToEndState() = 0;
    virtual void DoTransition(Engine::Delegate<> onCompleted, bool restart);
    virtual void CreateTween(Engine::Delegate<> onCompleted = {});
    /// With `onComplete` it jumps to its end, and reports that unless it loops for ever.
    void Stop(bool onComplete);

protected:
    /// The kind's own tween, which `CreateTween` then configures.
    virtual Engine::Tween MakeTween() = 0;
    /// Destroyed while its tween runs, it counts as completed, though its target stays where the tween left it: its
    /// group would otherwise wait for it for ever.
    void OnDestroy() override;

private:
    void Completed();

    Engine::Tween tween;
    /// Of the tween that runs.
    Engine::Delegate<> onCompleted;
    bool isCompleted = false;
};

}  // namespace Zeltor::Base
