#pragma once

#include <memory>
#include <string>

#include "engine/platform/audio_device.h"

namespace Engine {

struct AudioClipData {
    std::string name;
    AudioDevice::SoundId sound;
    double lengthSeconds;
};

/// Empty means no clip.
using AudioClip = std::shared_ptr<const AudioClipData>;

namespace Assets {

/// Reads sounds/NAME.wav, once. Throws an error that names the file.
AudioClip LoadClip(const std::string& name);

}  // namespace Assets
}  // namespace Engine
