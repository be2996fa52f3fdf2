/*
 * Load gives each sound the index of its length as id, and LengthSeconds looks it up there.
 */
#pragma once

#include <vector>

#include "engine/platform/audio_device.h"

namespace Host {

/// Reads sounds for their length and plays nothing.
class SilentAudio : public Engine::AudioDevice {
public:
    SoundId Load(const std::filesystem::path& file) override;
    // Throws std::out_of_range for an id that Load never gave.
    double LengthSeconds(SoundId sound) const override { return lengthsSeconds.at(sound); }

    VoiceId Play(SoundId, float, bool) override { return 0; }
    void SetGain(VoiceId, float) override {}
    void SetPaused(VoiceId, bool) override {}
    void Stop(VoiceId) override {}

private:
    std::vector<double> lengthsSeconds;
};

}  // namespace Host
