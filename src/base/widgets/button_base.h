#pragma once

#include "engine/ui/controls/button.h"

namespace Zeltor::Base {

/// A button that shrinks under the finger.
class ButtonBase : public Engine::Button {
public:
    static constexpr float ZoomInTime = 0.1F;

    float clickScale = 0.95F;
    /// What shrinks; it must be set.
    Engine::Ref<Engine::Transform> tfScale;

    /// Never registers an action twice. `resetAll` first removes every listener.
    void AddListener(const Engine::Delegate<>& action, bool resetAll = false);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnStateChanged(Engine::ControlState state) override;

    virtual void SetState(bool /*enable*/) {}
    /// After the click listeners.
    virtual void InvokeOnClick() {}

private:
    Engine::Routine Shrink();

    Engine::Vec2 originScale{1, 1};
    Engine::RoutineHandle pressRoutine;
    bool pointerDown = false;
};

}  // namespace Zeltor::Base
