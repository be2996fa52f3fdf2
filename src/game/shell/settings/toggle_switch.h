#pragma once

#include "base/tweens/tween_animation.h"
#include "engine/ui/controls/button.h"
#include "game/shell/theme/at.h"

namespace Mosaiq {

/// A switch that slides between on and off.
class ToggleSwitch : public Engine::Component {
public:
    /// Optional.
    Engine::Ref<Zeltor::Base::TweenAnimation> daOn;
    Engine::Ref<Zeltor::Base::TweenAnimation> daOff;
    Engine::Ref<Engine::Button> btn;
    Engine::Delegate<bool> OnChangeSwitch;

    /// Slides, and calls back.
    void SetState(bool state);
    /// Jumps, and keeps quiet.
    void ForceSetState(bool state);

protected:
    void OnCreate() override;

private:
    void OnButtonClicked() { SetState(!_curState); }
    void UpdateState() const;
    /// Stops the other one, and returns the one for the present state.
    Zeltor::Base::TweenAnimation* TakeAnimation() const;

    bool _curState = false;
};

namespace Ui {
ToggleSwitch& Switch(Engine::SceneObject& parent, std::string name, At at);
}

}  // namespace Mosaiq
