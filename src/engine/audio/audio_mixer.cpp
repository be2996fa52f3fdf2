/*
 * Turns the decibels of named groups into linear gain; a changed level raises the global audio
 * signal, on which sources send their new gain to the device.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_state.h"
#include "engine/core/global.h"

namespace Engine {

float AudioGroup::Gain() const {
    if (decibels <= kSilentDecibels) return 0;
    // Every 20 decibels are a factor of ten, and factors multiply up the tree: -20 under a parent
    // at -20 gives 0.1 * 0.1 = 0.01.
    return std::pow(10.0F, decibels / 20) * (parent ? parent->Gain() : 1);
}

std::shared_ptr<const AudioGroup> AudioMixer::AddGroup(const std::string& volumeName,
                                                       std::shared_ptr<const AudioGroup> parent) {
    return groups[volumeName] = std::make_shared<AudioGroup>(AudioGroup{std::move(parent)});
}

void AudioMixer::SetDecibels(const std::string& volumeName, float decibels) {
    Group(volumeName).decibels = decibels;
    Global<Internal::AudioState>().changed.Raise();
}

AudioGroup& AudioMixer::Group(const std::string& volumeName) const {
    const auto found = groups.find(volumeName);
    if (found == groups.end()) throw std::out_of_range("The mixer exposes no volume " + volumeName);
    return *found->second;
}

}  // namespace Engine
