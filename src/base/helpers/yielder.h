#pragma once

#include <algorithm>

#include "engine/scene/routine.h"

/// Waits in game time. They are plain values, so a routine allocates nothing to pause.
namespace Zeltor::Base::Helper::Yielder {

constexpr Engine::Wait EndOfFrame = Engine::EndOfFrame();

constexpr Engine::Wait Wait(float seconds) {
    return Engine::Seconds(std::max(seconds, 0.0F));
}

constexpr Engine::Wait WaitForMiliseconds(unsigned miliseconds) {
    return Wait(static_cast<float>(miliseconds) / 1000);
}

}  // namespace Zeltor::Base::Helper::Yielder
