#pragma once

#include <string>

#include "engine/effects/animator.h"
#include "engine/scene/component.h"

namespace Mosaiq {

/// The cross that shows where a drop or a tap went wrong.
class WrongSignal : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> _animator;
    std::string playingName;

    /// At the pointer.
    void PlayAnim(Engine::Delegate<> onCompleted = {});
    void OnAnimCompleted();

protected:
    void OnStart() override;

private:
    Engine::Delegate<> OnCompleted;
    Engine::Ref<Engine::Transform> startParent;
};

WrongSignal& BuildWrongSignal(Engine::SceneObject& parent);

}  // namespace Mosaiq
