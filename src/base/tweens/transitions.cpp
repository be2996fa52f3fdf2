/*
 * Switches an object on or off through a hundredth-second tween, acting only once progress reaches
 * 1.
 */
#include "base/tweens/transitions.h"

namespace Zeltor::Base {

Engine::Tween TweenActive::MakeTween() {
    constexpr float kSeconds = 0.01F;
    return Engine::TweenValue(*target, 0, 1, kSeconds, [object = &target->Owner(), wanted = active](float progress) {
        if (progress >= 1) object->SetActive(wanted);
    });
}

}  // namespace Zeltor::Base
