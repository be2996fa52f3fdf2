#pragma once

#include <memory>

#include "engine/platform/audio_device.h"

namespace Host {

/// The sound card, or silence where there is none.
std::shared_ptr<Engine::AudioDevice> OpenAudio();

}  // namespace Host
