#pragma once

#include "base/tweens/tween_animation.h"
#include "modules/hud/frame.h"

namespace Zeltor::OtherModules::HUD {

/// A frame whose transitions are animated. Each animation is optional.
class TweenFrame : public Frame {
public:
    Engine::Ref<Base::TweenAnimation> showAnimation;
    Engine::Ref<Base::TweenAnimation> hideAnimation;
    Engine::Ref<Base::TweenAnimation> pauseAnimation;
    Engine::Ref<Base::TweenAnimation> resumeAnimation;

protected:
    void OnInitialize(HUD& layer) override;
    void ActiveFrame() override;
    void DeactiveFrame() override;
    void PauseFrame() override;
    void ResumeFrame() override;

private:
    /// False when there is nothing to play.
    bool Play(Base::TweenAnimation* animation, void (Frame::*ended)());
};

/// A screen that fills its layer.
class BasePanel : public TweenFrame {};

}  // namespace Zeltor::OtherModules::HUD
